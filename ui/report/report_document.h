// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation report as an editable document: the same headings,
// paragraphs and tables as the printed report, the stress diagram as a
// picture, in a QTextDocument that Qt writes as OpenDocument text (.odt),
// which office suites open, so that an institute can take it into its own
// template.
#pragma once

#include "presentation/report/calculation_report.h"

#include <QByteArray>

#include <memory>

class QTextDocument;

namespace settlement::ui {

std::unique_ptr<QTextDocument> reportDocument(const CalculationReport& report);

// The report as the bytes of an .odt file; empty when Qt could not write it.
QByteArray reportOdt(const CalculationReport& report);

} // namespace settlement::ui
