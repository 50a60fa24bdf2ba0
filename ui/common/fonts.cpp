// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/fonts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

namespace settlement::ui {

QStringList substitutesFor(const QString& family) {
    if (family == kKaiFamily)
        return {QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL KaitiM GB"),
                QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")};
    if (family == kSongFamily)
        return {QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC"),
                QStringLiteral("AR PL SungtiL GB"), QStringLiteral("Noto Sans CJK SC")};
    if (family == kYouYuanFamily)
        return {QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC"),
                QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Droid Sans Fallback")};
    return {};
}

void installFontSubstitutions() {
    for (const QString& family : {kKaiFamily, kSongFamily, kYouYuanFamily})
        QFont::insertSubstitutions(family, substitutesFor(family));
}

QFont formFont(const QString& family, qreal pointSize, bool bold) {
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    // Set, not inherited: a label with a font of its own keeps smooth
    // outlines inside a window whose small Song text is drawn from bitmaps.
    font.setStyleStrategy(QFont::PreferDefault);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    return font;
}

bool songBitmapsApply(const QFont& song) {
    const QFontInfo info(song);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    return info.family().compare(kSongBitmapFace, Qt::CaseInsensitive) == 0 && ratio == 1.0 &&
           info.pixelSize() >= kSongBitmapMinPixels && info.pixelSize() <= kSongBitmapMaxPixels;
}

QFont windowFont() {
    QFont font = formFont(kSongFamily, 9);
    if (!songBitmapsApply(font))
        return font;
    // Latin letters and digits from a hinted serif face (l and 1 distinct),
    // the Chinese text from AR PL UMing's hand-drawn bitmap strike; both
    // black and one pixel wide, as the Song face is drawn on Windows.
    font.setFamilies({kLatinFamily, kSongFamily});
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace settlement::ui
