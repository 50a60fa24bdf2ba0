// SPDX-License-Identifier: GPL-3.0-or-later
// The floor under the calculation report's time: a program that only starts
// Qt and writes a one-page PDF with one line of Chinese text, in the face the
// report uses for its text.
//
//   pdf_floor OUT.pdf
#include "ui/common/fonts.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 1;
    settlement::ui::installFontSubstitutions();
    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.setFont(settlement::ui::formFont(settlement::ui::kSongFamily, 9));
    painter.drawText(QPointF(100, 200), QStringLiteral("地基最终沉降量计算书（分层总和法）"));
    return painter.end() ? 0 : 1;
}
