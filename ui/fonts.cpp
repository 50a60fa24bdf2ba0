/*
 * Gives each of the program's three form font families an ordered list of fallback families, so
 * text set in them still finds a face when the named family is missing, and builds the fonts the
 * forms use from a family, a point size and a weight.
 */
#include "ui/fonts.h"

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
    // Any other family gets an empty list, so installFontSubstitutions adds nothing for it.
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
    return font;
}

QFont windowFont() {
    // The window font is the Song family at 9 points, passed through the same formFont as every
    // other form font.
    return formFont(kSongFamily, 9);
}

} // namespace settlement::ui
