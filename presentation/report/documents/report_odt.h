// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation report as an OpenDocument text (.odt), from the same
// content as the PDF: styles.xml with the A4 page layout, the page header
// (the project) and footer ("第 x 页 共 y 页" as page-number and page-count
// fields), paragraph styles whose Chinese text has its own face and size
// (宋体 for the Asian script beside the Latin face), heading styles with
// outline levels, tables with their column widths and a repeated header row,
// the figures as SVG with a PNG fallback, and meta.xml with the title, the
// author and the subject. No toolkit.
#pragma once

#include "presentation/report/calculation_report.h"
#include "presentation/report/documents/report_pictures.h"

#include <string>

namespace settlement {

// The .odt file's bytes; empty when the archive could not be made.
std::string reportOdt(const CalculationReport& report, const ReportPictures& pictures);

// The content of the archive (content.xml): the body and its automatic styles.
std::string reportOdtContent(const CalculationReport& report, const ReportPictures& pictures);

} // namespace settlement
