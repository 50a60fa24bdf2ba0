// SPDX-License-Identifier: GPL-3.0-or-later
// The forms are laid out in twips, as the original windows were: 1440 to the
// inch, 15 to the pixel at 96 dots per inch. Qt's high-DPI scaling takes care
// of larger screens, so a twip value only has to become a device-independent
// pixel here.
#pragma once

#include <QRect>
#include <QSize>

namespace settlement::ui {

inline constexpr int kTwipsPerPixel = 15;

// Nearest whole pixel (halves up); every position of the forms is a whole
// pixel, only some column widths of the result list are not.
constexpr int px(int twips) {
    return (2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel);
}

constexpr QSize twipsSize(int width, int height) {
    return {px(width), px(height)};
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

} // namespace settlement::ui
