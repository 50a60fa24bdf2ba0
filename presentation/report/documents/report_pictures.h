// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the calculation report as the editable copies take them: a
// vector picture (SVG) and, for readers without SVG, the same picture as PNG
// at 300 dpi, with the size it has on the page. The windows' painters make
// them (ui/report/report_document.h); the writers only place them.
#pragma once

#include "presentation/report/calculation_report.h"
#include "presentation/report/consolidation_report.h"
#include "presentation/texts/window_texts.h"

#include <array>
#include <string>
#include <string_view>

namespace settlement {

struct ReportPicture {
    std::string svg;
    std::string png;
    double widthMm = 0;
    double heightMm = 0;

    bool empty() const { return svg.empty() && png.empty(); }
};

struct ReportPictures {
    ReportPicture diagram;        // 四、应力分布图
    ReportPicture sketch;         // 计算简图
    ReportPicture plan;           // 基础平面图 (section 九, with a footing plan)
    ReportPicture bearing;        // 地基承载力验算简图 (with the bearing check)
    ReportPicture settlementTime; // 沉降–时间曲线 (with settlement over time)
};

// The figures as both writers place them: the block each stands for, its
// picture, its caption (the picture's name in the document) and the name of
// its files in the archive ("sketch.svg", "sketch.png"). A figure's number
// in the document is its place here, from 1.
struct ReportFigure {
    ReportBlock::Kind block;
    ReportPicture ReportPictures::*picture;
    std::string_view caption;
    std::string_view file;
};

inline constexpr std::array<ReportFigure, 5> kReportFigures{{
    {ReportBlock::Kind::Diagram, &ReportPictures::diagram, kDiagramCaption, "stress-diagram"},
    {ReportBlock::Kind::Sketch, &ReportPictures::sketch, kSketchCaption, "sketch"},
    {ReportBlock::Kind::PlanDrawing, &ReportPictures::plan, kPlanDrawingCaption, "footing-plan"},
    {ReportBlock::Kind::BearingPicture, &ReportPictures::bearing, kBearingPictureCaption,
     "bearing"},
    {ReportBlock::Kind::SettlementTimeCurve, &ReportPictures::settlementTime,
     kSettlementTimeCurveCaption, "settlement-time"},
}};

// The figure a block of the report stands for, if it is one.
inline const ReportFigure* reportFigure(ReportBlock::Kind block) {
    for (const ReportFigure& figure : kReportFigures)
        if (figure.block == block)
            return &figure;
    return nullptr;
}

} // namespace settlement
