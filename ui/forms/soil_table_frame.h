// SPDX-License-Identifier: GPL-3.0-or-later
// The frame "土的物理力学指标" of the input window: a table of the five soil
// layers drawn with straight lines, with its header and row labels. The input
// window puts the 40 boxes of the layers into it, at the cells given here.
#pragma once

#include "ui/common/form_frame.h"

#include <array>

namespace settlement::ui {

class SoilTableFrame : public FormFrame {
public:
    // Frame geometry in the window, twips.
    static constexpr int kLeft = 120;
    static constexpr int kTop = 4800;
    static constexpr int kWidth = 10215;
    static constexpr int kHeight = 4215;

    // Box positions inside the frame, twips: the top of each layer row and
    // the left of the thickness, unit-weight and six void-ratio boxes.
    static constexpr std::array<int, 5> kRowTops = {1320, 1920, 2520, 3120, 3720};
    static constexpr int kThicknessLeft = 1200;
    static constexpr int kUnitWeightLeft = 2400;
    static constexpr std::array<int, 6> kVoidRatioLefts = {3840, 4920, 6000, 7080, 8160, 9240};

    explicit SoilTableFrame(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace settlement::ui
