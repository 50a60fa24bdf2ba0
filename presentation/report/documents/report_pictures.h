// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the calculation report as the editable copies take them: a
// vector picture (SVG) and, for readers without SVG, the same picture as PNG
// at 300 dpi, with the size it has on the page. The windows' painters make
// them (ui/report/report_document.h); the writers only place them.
#pragma once

#include <string>

namespace settlement {

struct ReportPicture {
    std::string svg;
    std::string png;
    double widthMm = 0;
    double heightMm = 0;

    bool empty() const { return svg.empty() && png.empty(); }
};

struct ReportPictures {
    ReportPicture diagram; // 四、应力分布图
    ReportPicture sketch;  // 计算简图
    ReportPicture plan;    // 基础平面图 (section 九, with a footing plan)
};

} // namespace settlement
