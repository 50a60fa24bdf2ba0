// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of the two windows. The forms name the Chinese Windows faces; on
// other systems installFontSubstitutions() maps each name to an installed face
// of the same style, so that no text falls back to a face without the glyphs.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace settlement::ui {

// Family names as the forms give them.
inline const QString kKaiFamily = QStringLiteral("楷体_GB2312");
inline const QString kSongFamily = QStringLiteral("宋体");
inline const QString kYouYuanFamily = QStringLiteral("幼圆");

// The Latin face of the window font (fonts-dejavu-core), and the Song face
// whose bitmap strikes (11 to 16 pixels) draw its Chinese text.
inline const QString kLatinFamily = QStringLiteral("DejaVu Serif");
inline const QString kSongBitmapFace = QStringLiteral("AR PL UMing CN");
inline constexpr int kSongBitmapMinPixels = 11;
inline constexpr int kSongBitmapMaxPixels = 16;

// Whether song (a Song font) is drawn by AR PL UMing at a size it has a
// bitmap strike for, on a screen of device pixel ratio 1.
bool songBitmapsApply(const QFont& song);

// Installed faces tried for each family, best first: the Debian packages
// fonts-arphic-ukai, fonts-arphic-uming, fonts-wqy-zenhei and fonts-noto-cjk.
QStringList substitutesFor(const QString& family);

// Registers the substitutions with QFont. Call once, after the QApplication
// exists and before the first window is built.
void installFontSubstitutions();

// A form font: family, point size (fractions allowed) and weight.
QFont formFont(const QString& family, qreal pointSize, bool bold = false);

// The font of both windows and of everything in them that names no font of
// its own: the notes, the frames, the boxes, the buttons and the list.
QFont windowFont();

} // namespace settlement::ui
