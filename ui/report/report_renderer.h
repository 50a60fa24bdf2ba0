// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation report on paper: one renderer lays out a CalculationReport
// on A4 portrait pages and paints them on a PDF writer, a print preview or a
// printer alike. Every page carries the title, the file's name (or "未保存")
// and the date in its header, the program and "第 N 页 共 M 页" in its
// footer; the result table repeats its header on every page it runs onto.
#pragma once

#include "presentation/report/calculation_report.h"

#include <QByteArray>
#include <QPageLayout>
#include <QStringList>

class QPagedPaintDevice;

namespace settlement::ui {

class ReportRenderer {
public:
    explicit ReportRenderer(const CalculationReport& report) : report_(report) {}

    // A4 portrait with the report's margins.
    static QPageLayout pageLayout();

    // Paints every page on the device, whose page layout is already set, and
    // returns the number of pages (0 when painting could not start). The
    // device should count in screen pixels (QPdfWriter at the screen's
    // resolution, QPrinter::ScreenResolution) like the stress diagram does.
    int paint(QPagedPaintDevice& device);

    // The texts painted on each page, in order, after paint().
    const QList<QStringList>& pageTexts() const { return pageTexts_; }

private:
    const CalculationReport& report_;
    QList<QStringList> pageTexts_;
};

// The whole report as a PDF document; pages receives its page count.
QByteArray reportPdf(const CalculationReport& report, int* pages = nullptr,
                     QList<QStringList>* pageTexts = nullptr);

} // namespace settlement::ui
