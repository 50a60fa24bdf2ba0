// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation report as a Word document (Office Open XML, .docx), from
// the same content as the PDF: styles for the title, the headings and the
// text with the Chinese face set for East Asian text (宋体, SimSun in the font
// table's fallback) beside the Latin one, tables with fixed column widths and
// their header row repeated on every page, A4 pages with the project in the
// header and "第 x 页 共 y 页" as fields in the footer, the figures as SVG
// with a PNG fallback, and the document's title, author and subject. Word,
// WPS and LibreOffice open it. No toolkit.
#pragma once

#include "presentation/report/calculation_report.h"
#include "presentation/report/documents/report_pictures.h"

#include <string>

namespace settlement {

// The .docx file's bytes; empty when the archive could not be made.
std::string reportDocx(const CalculationReport& report, const ReportPictures& pictures);

// The main part of the archive (word/document.xml): the body as Word reads it.
std::string reportDocxDocument(const CalculationReport& report, const ReportPictures& pictures);

} // namespace settlement
