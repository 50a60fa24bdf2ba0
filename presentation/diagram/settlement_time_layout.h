// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything of the s–t curve (沉降–时间曲线) stands in a frame: both
// methods' settlement over time, t along the top on a linear or a log axis,
// s growing downward from 0 at the top, the settlement at the times asked
// for marked on each curve, each method's final settlement as a dashed
// asymptote named at its right end, and a legend under the curves. Every text
// has its rectangle, chosen so that no two texts meet and every text lies
// inside the frame. No toolkit: the window measures the texts in its font and
// draws only what this layout returns.
#pragma once

#include "calc/consolidation/consolidation_result.h"
#include "presentation/diagram/stress_diagram_layout.h"

#include <string>
#include <vector>

namespace settlement::diagram {

inline constexpr std::string_view kTimeAxisTitle = "t (a)";
inline constexpr std::string_view kSettlementAxisTitle = "s (mm)";
inline constexpr std::string_view kAsymptoteLegend = "最终沉降量";

// One method's curve: its points, the marks at the times asked for and the
// dashed line of its final settlement, in frame coordinates.
struct TimeCurve {
    std::string name; // 分层总和法 or 规范法
    double sFinal = 0;
    std::vector<Point> points;
    std::vector<Point> timeMarks;
    Segment asymptote;
};

enum class TimeTextRole { TimeTick, SettlementTick, AxisTitle, Asymptote, Legend };

struct TimeText {
    std::string text;
    Box box;
    TimeTextRole role = TimeTextRole::TimeTick;
    int curve = -1; // the curve whose colour it takes; -1: black
    Align align = Align::Left;
};

struct SettlementTimeLayout {
    Box frame;
    Box plot; // the curves' area: t = tMin at its left, s = 0 at its top
    bool logAxis = false;
    double tMin = 0;
    double tMax = 1;
    double sMax = 1;
    std::vector<double> timeTicks;       // t of each tick on the time axis
    std::vector<double> settlementTicks; // s of each tick on the settlement axis
    std::vector<Segment> axes;           // the time axis (top) and the settlement axis (left)
    std::vector<Segment> tickMarks;
    std::vector<TimeCurve> curves;
    std::vector<Segment> legendStrokes; // one per legend entry, curves first, then the dashed one
    std::vector<TimeText> texts;

    double x(double t) const;
    double y(double s) const;
};

// Length of a tick and of a legend's stroke, the room of a mark.
inline constexpr double kTickLength = 4;
inline constexpr double kTimeLegendStroke = 24;
inline constexpr double kTimeMarkRadius = 3;

// The layout of every method that was timed (not refused); an empty plot
// (no curves) when none was.
SettlementTimeLayout settlementTimeLayout(const ConsolidationResult& result, const Box& frame,
                                          const TextMeasure& measure, bool logAxis);

} // namespace settlement::diagram
