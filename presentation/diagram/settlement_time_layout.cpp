// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/diagram/settlement_time_layout.h"

#include "calc/consolidation/settlement_over_time.h"
#include "presentation/texts/number_patterns.h"

#include <algorithm>
#include <cmath>

namespace settlement::diagram {
namespace {

constexpr std::string_view kLayerWiseName = "分层总和法";
constexpr std::string_view kCodeMethodName = "规范法";
// Points of a drawn curve: enough for a smooth line at any width.
constexpr int kDrawnSteps = 160;
// About this many ticks on each axis, fewer when their texts would meet.
constexpr int kTicksWanted = 6;
// Room between texts and around the plot.
constexpr double kGap = 4;

struct Timed {
    std::string_view name;
    const MethodConsolidation* method;
};

std::vector<Timed> timedMethods(const ConsolidationResult& result) {
    std::vector<Timed> timed;
    if (result.refused)
        return timed;
    if (result.layerWise && !result.layerWise->refused)
        timed.push_back({kLayerWiseName, &*result.layerWise});
    if (result.codeMethod && !result.codeMethod->refused)
        timed.push_back({kCodeMethodName, &*result.codeMethod});
    return timed;
}

// The step of 1, 2 or 5 times a power of ten that divides span into at most
// `wanted` parts.
double niceStep(double span, int wanted) {
    const double raw = span / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= raw)
            return factor * power;
    }
    return 10 * power;
}

std::vector<double> linearTicks(double top, double step) {
    std::vector<double> ticks;
    for (int i = 0; i * step <= top * (1 + 1e-12); ++i)
        ticks.push_back(i * step);
    return ticks;
}

std::vector<double> decadeTicks(double low, double high, int every) {
    std::vector<double> ticks;
    const int first = static_cast<int>(std::lround(std::log10(low)));
    const int last = static_cast<int>(std::lround(std::log10(high)));
    for (int p = first; p <= last; p += every)
        ticks.push_back(std::pow(10.0, p));
    return ticks;
}

std::string tickText(double value) {
    return patterns::significant(value, 6);
}

// The time axis' ends: 0 to a round time past every curve's t99 and every
// time asked for; on a log axis whole decades around the positive ones.
void timeRange(const std::vector<Timed>& timed, const std::vector<Stored>& times,
               SettlementTimeLayout& layout) {
    double high = 0;
    double low = INFINITY;
    for (const Timed& m : timed) {
        high = std::max(high, m.method->t99);
        if (m.method->t99 > 0)
            low = std::min(low, m.method->t99 / 100);
    }
    for (const Stored t : times) {
        high = std::max(high, wide(t));
        if (t > 0)
            low = std::min(low, wide(t));
    }
    if (!(high > 0))
        high = 1;
    if (!layout.logAxis) {
        layout.tMin = 0;
        layout.tMax = std::ceil(high / niceStep(high, kTicksWanted)) * niceStep(high, kTicksWanted);
        return;
    }
    if (!std::isfinite(low))
        low = high / 100;
    layout.tMax = std::pow(10.0, std::ceil(std::log10(high)));
    layout.tMin = std::min(std::pow(10.0, std::floor(std::log10(low))), layout.tMax / 10);
}

// The ticks of the time axis, thinned until their texts, centred on them in
// the row above the plot, keep apart.
void timeAxis(SettlementTimeLayout& layout, const TextMeasure& measure, double row) {
    for (int thin = 1;; ++thin) {
        // Every thin-th decade, or about kTicksWanted + 1 - thin steps.
        const std::vector<double> ticks =
            layout.logAxis
                ? decadeTicks(layout.tMin, layout.tMax, thin)
                : linearTicks(layout.tMax,
                              niceStep(layout.tMax, std::max(1, kTicksWanted + 1 - thin)));
        std::vector<TimeText> texts;
        bool apart = true;
        for (const double t : ticks) {
            const std::string text = tickText(t);
            const double w = measure.width(text);
            TimeText label{text,
                           {layout.x(t) - w / 2, row, w, measure.lineHeight},
                           TimeTextRole::TimeTick,
                           -1,
                           Align::Centre};
            if (!texts.empty() && texts.back().box.right() + kGap > label.box.left)
                apart = false;
            texts.push_back(std::move(label));
        }
        if (apart || ticks.size() <= 2) {
            layout.timeTicks = ticks;
            for (TimeText& text : texts)
                layout.texts.push_back(std::move(text));
            return;
        }
    }
}

// The ticks of the settlement axis, right-aligned left of the plot, thinned
// until they keep a line apart.
void settlementAxis(SettlementTimeLayout& layout, const TextMeasure& measure) {
    double step = niceStep(layout.sMax, kTicksWanted);
    while (step * layout.plot.height / layout.sMax < measure.lineHeight + kGap &&
           step < layout.sMax)
        step = niceStep(layout.sMax, static_cast<int>(std::max(1.0, layout.sMax / step / 2)));
    layout.settlementTicks = linearTicks(layout.sMax, step);
    for (const double s : layout.settlementTicks) {
        const std::string text = tickText(s);
        const double w = measure.width(text);
        const double right = layout.plot.left - kTickLength - kGap;
        layout.texts.push_back(
            {text,
             {right - w, layout.y(s) - measure.lineHeight / 2, w, measure.lineHeight},
             TimeTextRole::SettlementTick,
             -1,
             Align::Right});
    }
}

std::string asymptoteText(double sFinal) {
    return "s∞ = " + patterns::decimals(sFinal, 2) + " mm";
}

// The times a curve is drawn at: evenly on a linear axis, by equal ratios on
// a log one, with the ends.
std::vector<double> drawnTimes(const SettlementTimeLayout& layout) {
    std::vector<double> times;
    for (int i = 0; i <= kDrawnSteps; ++i) {
        const double f = static_cast<double>(i) / kDrawnSteps;
        times.push_back(layout.logAxis ? layout.tMin * std::pow(layout.tMax / layout.tMin, f)
                                       : layout.tMax * f);
    }
    return times;
}

TimeCurve curveOf(const Timed& m, const SettlementTimeLayout& layout) {
    TimeCurve curve;
    curve.name = m.name;
    curve.sFinal = m.method->sFinal;
    for (const double t : drawnTimes(layout)) {
        const MethodAtTime at = methodAt(m.method->layers, m.method->sFinal, t);
        curve.points.push_back({layout.x(t), layout.y(at.settlement)});
    }
    for (const MethodAtTime& at : m.method->atTimes) {
        if (at.t <= layout.tMax && (!layout.logAxis || at.t >= layout.tMin))
            curve.timeMarks.push_back({layout.x(at.t), layout.y(at.settlement)});
    }
    const double y = layout.y(m.method->sFinal);
    curve.asymptote = {{layout.plot.left, y}, {layout.plot.right(), y}};
    return curve;
}

// Each asymptote's name right of the plot at its height, moved down below
// the texts above it when they would meet.
void asymptoteTexts(SettlementTimeLayout& layout, const TextMeasure& measure) {
    std::vector<std::size_t> order(layout.curves.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&layout](std::size_t a, std::size_t b) {
        return layout.curves[a].sFinal < layout.curves[b].sFinal;
    });
    double freeFrom = layout.plot.top;
    for (const std::size_t i : order) {
        const std::string text = asymptoteText(layout.curves[i].sFinal);
        const double top =
            std::max(freeFrom, layout.curves[i].asymptote.a.y - measure.lineHeight / 2);
        layout.texts.push_back(
            {text,
             {layout.plot.right() + kGap, top, measure.width(text), measure.lineHeight},
             TimeTextRole::Asymptote,
             static_cast<int>(i),
             Align::Left});
        freeFrom = top + measure.lineHeight;
    }
}

// The legend's entries: each curve's name, then the final settlements'.
std::vector<std::string> legendNames(const std::vector<Timed>& timed) {
    std::vector<std::string> names;
    for (const Timed& m : timed)
        names.emplace_back(m.name);
    names.emplace_back(kAsymptoteLegend);
    return names;
}

// The rows the legend takes from left to the frame's right edge.
int legendRows(const std::vector<std::string>& names, double left, double right,
               const TextMeasure& measure) {
    int rows = 1;
    double x = left;
    for (const std::string& name : names) {
        const double w = kTimeLegendStroke + kGap + measure.width(name);
        if (x + w > right && x > left) {
            x = left;
            ++rows;
        }
        x += w + 3 * kGap;
    }
    return rows;
}

// The legend under the plot: each curve's stroke and name, then the dashed
// stroke of the final settlements.
void legend(SettlementTimeLayout& layout, const TextMeasure& measure) {
    double x = layout.plot.left;
    // Below the names of asymptotes at the plot's bottom edge.
    double row = layout.plot.bottom() + measure.lineHeight / 2 + kGap;
    const auto entry = [&](const std::string& text, int curve) {
        const double w = kTimeLegendStroke + kGap + measure.width(text);
        if (x + w > layout.frame.right() && x > layout.plot.left) {
            x = layout.plot.left;
            row += measure.lineHeight;
        }
        const double middle = row + measure.lineHeight / 2;
        layout.legendStrokes.push_back({{x, middle}, {x + kTimeLegendStroke, middle}});
        layout.texts.push_back(
            {text,
             {x + kTimeLegendStroke + kGap, row, measure.width(text), measure.lineHeight},
             TimeTextRole::Legend,
             curve,
             Align::Left});
        x += w + 3 * kGap;
    };
    for (std::size_t i = 0; i < layout.curves.size(); ++i)
        entry(layout.curves[i].name, static_cast<int>(i));
    entry(std::string(kAsymptoteLegend), -1);
}

} // namespace

double SettlementTimeLayout::x(double t) const {
    if (logAxis) {
        const double clamped = std::clamp(t, tMin, tMax);
        return plot.left + plot.width * std::log(clamped / tMin) / std::log(tMax / tMin);
    }
    return plot.left + plot.width * t / tMax;
}

double SettlementTimeLayout::y(double s) const {
    return plot.top + plot.height * s / sMax;
}

SettlementTimeLayout settlementTimeLayout(const ConsolidationResult& result, const Box& frame,
                                          const TextMeasure& measure, bool logAxis) {
    SettlementTimeLayout layout;
    layout.frame = frame;
    layout.logAxis = logAxis;
    const std::vector<Timed> timed = timedMethods(result);
    double most = 0;
    for (const Timed& m : timed)
        most = std::max(most, m.method->sFinal);
    layout.sMax =
        most > 0 ? std::ceil(most / niceStep(most, kTicksWanted)) * niceStep(most, kTicksWanted)
                 : 1;
    timeRange(timed, result.times, layout);

    // The margins: the settlement texts on the left, the names of the
    // asymptotes and the time axis' title on the right, two rows above (the
    // settlement axis' title, the time ticks), the legend's row below.
    const double line = measure.lineHeight;
    double left = measure.width(kSettlementAxisTitle);
    for (const double s : linearTicks(layout.sMax, niceStep(layout.sMax, kTicksWanted)))
        left = std::max(left, measure.width(tickText(s)) + kTickLength + kGap);
    left = std::max(left, measure.width(tickText(layout.logAxis ? layout.tMin : 0)) / 2);
    double right = measure.width(tickText(layout.tMax)) / 2 + kGap + measure.width(kTimeAxisTitle);
    for (const Timed& m : timed)
        right = std::max(right, measure.width(asymptoteText(m.method->sFinal)));
    right += 2 * kGap;
    const double top = 2 * line + kTickLength + kGap;
    const int rows =
        legendRows(legendNames(timed), frame.left + left + kGap, frame.right(), measure);
    const double bottom = (rows + 0.5) * line + 2 * kGap;
    layout.plot = {frame.left + left + kGap, frame.top + top,
                   std::max(1.0, frame.width - left - right - kGap),
                   std::max(1.0, frame.height - top - bottom)};
    const Box& plot = layout.plot;

    layout.axes = {{{plot.left, plot.top}, {plot.right(), plot.top}},
                   {{plot.left, plot.top}, {plot.left, plot.bottom()}}};
    layout.texts.push_back({std::string(kSettlementAxisTitle),
                            {frame.left, frame.top, measure.width(kSettlementAxisTitle), line},
                            TimeTextRole::AxisTitle,
                            -1,
                            Align::Left});
    timeAxis(layout, measure, frame.top + line);
    const double lastTick = layout.texts.back().box.right();
    layout.texts.push_back({std::string(kTimeAxisTitle),
                            {std::max(lastTick, plot.right()) + kGap, frame.top + line,
                             measure.width(kTimeAxisTitle), line},
                            TimeTextRole::AxisTitle,
                            -1,
                            Align::Left});
    for (const double t : layout.timeTicks)
        layout.tickMarks.push_back(
            {{layout.x(t), plot.top - kTickLength}, {layout.x(t), plot.top}});
    settlementAxis(layout, measure);
    for (const double s : layout.settlementTicks)
        layout.tickMarks.push_back(
            {{plot.left - kTickLength, layout.y(s)}, {plot.left, layout.y(s)}});

    for (const Timed& m : timed)
        layout.curves.push_back(curveOf(m, layout));
    asymptoteTexts(layout, measure);
    legend(layout, measure);
    return layout;
}

} // namespace settlement::diagram
