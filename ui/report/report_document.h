// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation report's editable copies: the figures painted as SVG and
// as PNG at 300 dpi by the same painters as the PDF, handed with the report
// to the Word (.docx) and OpenDocument (.odt) writers of presentation/.
#pragma once

#include "presentation/report/calculation_report.h"
#include "presentation/report/documents/report_pictures.h"

#include <QByteArray>

namespace settlement::ui {

// The stress diagram and the 计算简图 of the report as pictures.
ReportPictures reportPictures(const CalculationReport& report);

// The report as the bytes of a .docx or an .odt file; empty when it could
// not be made.
QByteArray reportDocx(const CalculationReport& report);
QByteArray reportOdt(const CalculationReport& report);

} // namespace settlement::ui
