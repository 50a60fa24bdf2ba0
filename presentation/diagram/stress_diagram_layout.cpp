// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/diagram/stress_diagram_layout.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace settlement::diagram {

namespace {

constexpr double kPad = 8;         // around the whole diagram
constexpr double kPanelGap = 18;   // between the stress and the settlement panel
constexpr double kInnerMargin = 6; // inside a panel, beside the curves
constexpr double kTickLength = 4;
constexpr double kTextPad = 2;    // each side of a text, inside its box
constexpr double kLegendGap = 16; // after a legend entry
constexpr double kArrowLength = 10;
constexpr double kEpsilon = 0.01;
// How far a text may be moved from its point, in steps of half a line.
constexpr int kNudges = 6;
// A value may go two lines from its point with a leader back to it, within
// the layers next to its line (further it would read as another line's
// value); the values at the base, which matter most, may go six lines.
constexpr int kValueNudges = 4;
constexpr int kBaseValueNudges = 12;

} // namespace

bool overlaps(const Box& a, const Box& b) {
    return a.left < b.right() - kEpsilon && b.left < a.right() - kEpsilon &&
           a.top < b.bottom() - kEpsilon && b.top < a.bottom() - kEpsilon;
}

bool inside(const Box& r, const Box& outer) {
    return r.left >= outer.left - kEpsilon && r.top >= outer.top - kEpsilon &&
           r.right() <= outer.right() + kEpsilon && r.bottom() <= outer.bottom() + kEpsilon;
}

bool crosses(const Segment& s, const Box& r) {
    // Clip the segment to the rectangle shrunk a little (Liang-Barsky): what
    // is left runs through the inside.
    const double left = r.left + kEpsilon, right = r.right() - kEpsilon;
    const double top = r.top + kEpsilon, bottom = r.bottom() - kEpsilon;
    if (!(left < right && top < bottom))
        return false;
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.a.x - left, right - s.a.x, s.a.y - top, bottom - s.a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return std::isfinite(t0) && std::isfinite(t1);
}

namespace {

struct Extents {
    double left = 0;  // kPa drawn to the left of the axis
    double right = 0; // kPa drawn to the right of it
    double minDepth = 0;
    double maxDepth = 0;
    double maxSettlement = 0;
};

Extents extentsOf(const StressDiagramModel& model) {
    Extents e;
    for (const DiagramPoint& point : model.points) {
        if (std::isfinite(point.depth)) {
            e.minDepth = std::min(e.minDepth, point.depth);
            e.maxDepth = std::max(e.maxDepth, point.depth);
        }
        // A negative stress is drawn on the other side of the axis.
        if (std::isfinite(point.selfWeightStress)) {
            e.left = std::max(e.left, point.selfWeightStress);
            e.right = std::max(e.right, -point.selfWeightStress);
        }
        if (std::isfinite(point.additionalStress)) {
            e.right = std::max(e.right, point.additionalStress);
            e.left = std::max(e.left, -point.additionalStress);
        }
        if (std::isfinite(point.settlementBelow))
            e.maxSettlement = std::max(e.maxSettlement, std::abs(point.settlementBelow));
    }
    if (e.maxDepth - e.minDepth < 1e-9)
        e.maxDepth = e.minDepth + 1; // no sublayer: one metre below the base
    return e;
}

struct Candidate {
    Box box;
    std::optional<Segment> leader;
};

double side(const Point& a, const Point& b, const Point& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Whether two segments cross at a point inside both (touching ends do not).
bool meet(const Segment& s, const Segment& t) {
    const double d1 = side(t.a, t.b, s.a), d2 = side(t.a, t.b, s.b);
    const double d3 = side(s.a, s.b, t.a), d4 = side(s.a, s.b, t.b);
    return ((d1 > kEpsilon && d2 < -kEpsilon) || (d1 < -kEpsilon && d2 > kEpsilon)) &&
           ((d3 > kEpsilon && d4 < -kEpsilon) || (d3 < -kEpsilon && d4 > kEpsilon));
}

// A leader without its first pixel at the point it leads to, which lies on
// a line or a curve.
Segment awayFromPoint(const Segment& leader) {
    const double dx = leader.b.x - leader.a.x, dy = leader.b.y - leader.a.y;
    const double length = std::hypot(dx, dy);
    if (!(length > 1))
        return Segment{leader.b, leader.b};
    return Segment{{leader.a.x + dx / length, leader.a.y + dy / length}, leader.b};
}

struct LegendItem {
    Mark mark;
    std::string text;
};

// The legend names the reference lines with both their depths: the lines
// themselves carry only a short tag, as the full label does not fit beside
// them without crossing the axis or the curves.
std::vector<LegendItem> legendItems(const StressDiagramModel& model) {
    std::vector<LegendItem> items;
    for (const LegendEntry& entry : legendEntries(model)) {
        std::string text(entry.label);
        for (std::size_t i = 0; i < kReferenceMarks.size(); ++i)
            if (entry.mark == kReferenceMarks[i])
                text = referenceLabel(model, i);
        items.push_back({entry.mark, text});
    }
    return items;
}

Ink referenceInk(std::size_t i) {
    return i == 0 ? Ink::Reference02 : Ink::Reference01;
}

class Builder {
public:
    Builder(const StressDiagramModel& model, const Box& frame, const TextMeasure& measure)
        : model_(model), measure_(measure), e_(extentsOf(model)) {
        l_.frame = frame;
        l_.lineHeight = measure.lineHeight;
        inner_ = Box{frame.left + kPad, frame.top + kPad, std::max(frame.width - 2 * kPad, 0.0),
                     std::max(frame.height - 2 * kPad, 0.0)};
    }

    StressDiagramLayout build() {
        columns();
        legendRows();
        geometry();
        captions();
        if (model_.points.size() < 2) {
            nothingToDraw();
            return l_;
        }
        curvesAndLines();
        header();
        legend();
        depthTicks();
        waterTable();
        // The values at the base first: they matter most, and the reference
        // tags have room elsewhere.
        stressValues({0});
        referenceTags();
        unitWeights();
        stressValues(otherValuePoints());
        depthAxisTitle();
        return l_;
    }

private:
    double h() const { return l_.lineHeight; }
    double textWidth(std::string_view text) const { return measure_.width(text) + 2 * kTextPad; }
    double fullRight() const { return l_.settlementPanel.right() + l_.layerColumn; }

    void columns() {
        l_.depthColumn = std::max(measure_.width(kDepthTitle), measure_.width(kDepthSample)) +
                         2 * kTickLength + 6 + 2 * kTextPad;
        l_.layerColumn =
            std::max({measure_.width(kUnitWeightTitle), measure_.width(kUnitWeightSample),
                      measure_.width(kWaterTableName) + 20}) +
            10 + 2 * kTextPad;
    }

    // The legend's entries flow in rows across the frame; their number sets
    // the room below the panels.
    void legendRows() {
        items_ = legendItems(model_);
        double x = inner_.left;
        rows_ = model_.points.size() < 2 || items_.empty() ? 0 : 1;
        for (LegendItem& item : items_) {
            const double width = kLegendStroke + textWidth(item.text);
            if (x + width > inner_.right() && x > inner_.left) {
                x = inner_.left;
                ++rows_;
            }
            itemBoxes_.push_back(Box{x, 0, width, h()});
            itemRows_.push_back(rows_ - 1);
            x += width + kLegendGap;
        }
    }

    void geometry() {
        // Two caption lines, the axis titles, the tick labels and the ticks
        // above the panels; the arrow of the depth axis with its title and
        // the legend below.
        const double top = inner_.top + 4 * h() + kTickLength + 8;
        const double bottom = inner_.bottom() - rows_ * h() - h() - kArrowLength - 4;
        const double left = inner_.left + l_.depthColumn;
        const double right = inner_.right() - l_.layerColumn;
        const double width = std::max(right - left - kPanelGap, 40.0);
        const double height = std::max(bottom - top, 20.0);
        l_.stressPanel = Box{left, top, width * 0.72, height};
        l_.settlementPanel =
            Box{l_.stressPanel.right() + kPanelGap, top, width - l_.stressPanel.width, height};

        // One stress scale for both sides; each side keeps at least three
        // tenths of the panel for its labels.
        const double innerWidth = std::max(l_.stressPanel.width - 2 * kInnerMargin, 10.0);
        // Without any stress (no load, no soil weight) the scale still spans 1 kPa.
        const bool noStress = !(e_.left > 0) && !(e_.right > 0);
        const double leftSpan = noStress ? 1 : std::max(e_.left, 0.0);
        const double rightSpan = noStress ? 1 : std::max(e_.right, 0.0);
        const double total = leftSpan + rightSpan;
        const double leftShare = total > 0 ? std::clamp(leftSpan / total, 0.3, 0.7) : 0.5;
        const double leftWidth = innerWidth * leftShare;
        l_.axisX = l_.stressPanel.left + kInnerMargin + leftWidth;
        l_.axisEnd = l_.stressPanel.bottom() + kArrowLength;
        double scale = std::numeric_limits<double>::infinity();
        if (leftSpan > 0)
            scale = std::min(scale, leftWidth / leftSpan);
        if (rightSpan > 0)
            scale = std::min(scale, (innerWidth - leftWidth) / rightSpan);
        l_.stressScale = std::isfinite(scale) && scale > 0 ? scale : 1;

        const double settlementInner =
            std::max(l_.settlementPanel.width - 2 * kInnerMargin - 10, 10.0);
        l_.settlementScale = settlementInner / (e_.maxSettlement > 0 ? e_.maxSettlement : 1.0);

        l_.topDepth = e_.minDepth;
        l_.depthScale = height / (e_.maxDepth - e_.minDepth);
    }

    // ---- What is drawn ------------------------------------------------------

    template <typename Value, typename X>
    std::vector<std::vector<Point>> curve(Value value, X x) const {
        std::vector<std::vector<Point>> runs;
        std::vector<Point> run;
        for (const DiagramPoint& point : model_.points) {
            const double v = value(point);
            if (std::isfinite(point.depth) && std::isfinite(v)) {
                run.push_back(Point{x(v), l_.y(point.depth)});
                continue;
            }
            if (!run.empty())
                runs.push_back(run);
            run.clear();
        }
        if (!run.empty())
            runs.push_back(run);
        return runs;
    }

    void horizontal(double depth, double from, double to) {
        if (std::isfinite(depth))
            l_.lines.push_back(Segment{{from, l_.y(depth)}, {to, l_.y(depth)}});
    }

    void vertical(double x, double from, double to) {
        l_.lines.push_back(Segment{{x, from}, {x, to}});
    }

    void curvesAndLines() {
        l_.selfWeightCurves = curve([](const DiagramPoint& p) { return p.selfWeightStress; },
                                    [this](double s) { return l_.selfWeightX(s); });
        l_.additionalCurves = curve([](const DiagramPoint& p) { return p.additionalStress; },
                                    [this](double s) { return l_.additionalX(s); });
        l_.settlementCurves = curve([](const DiagramPoint& p) { return p.settlementBelow; },
                                    [this](double s) { return l_.settlementX(s); });

        const Box& stress = l_.stressPanel;
        const Box& settlement = l_.settlementPanel;
        horizontal(l_.topDepth, stress.left, stress.right());         // stress scale
        horizontal(l_.topDepth, settlement.left, settlement.right()); // settlement scale
        vertical(l_.axisX, stress.top, l_.axisEnd);                   // depth axis
        vertical(stress.left, stress.top, stress.bottom());           // depth column's edge
        vertical(settlement.left, settlement.top, settlement.bottom());
        for (const DiagramLayer& layer : model_.layers)
            horizontal(layer.bottom, stress.left - kTickLength, settlement.right());
        if (model_.waterTable == WaterTableMark::InDiagram)
            horizontal(model_.waterTableDepth, stress.left, fullRight());
        for (const ReferenceDepth& reference : model_.references)
            if (reference.reached)
                horizontal(reference.depth, stress.left, stress.right());
    }

    // ---- Placing texts ------------------------------------------------------

    // Every curve segment drawn, with the leaders placed so far (a leader
    // may cross a straight line, as a dimension line does).
    std::vector<Segment> drawnSegments() const {
        std::vector<Segment> segments;
        for (const auto* curves :
             {&l_.selfWeightCurves, &l_.additionalCurves, &l_.settlementCurves})
            for (const std::vector<Point>& run : *curves)
                for (std::size_t i = 0; i + 1 < run.size(); ++i)
                    segments.push_back(Segment{run[i], run[i + 1]});
        for (const PlacedLabel& label : l_.labels)
            if (label.leader)
                segments.push_back(*label.leader);
        return segments;
    }

    // A leader crosses no curve and no other leader on its way.
    bool clearLeader(const Segment& leader) const {
        const Segment away = awayFromPoint(leader);
        for (const Segment& s : drawnSegments())
            if (meet(away, s))
                return false;
        return true;
    }

    bool free(const Candidate& c, const Box& within) const {
        if (!inside(c.box, within) || !inside(c.box, inner_))
            return false;
        if (c.leader && !clearLeader(*c.leader))
            return false;
        for (const PlacedLabel& label : l_.labels) {
            if (overlaps(c.box, label.box))
                return false;
            if (label.leader && crosses(*label.leader, c.box))
                return false;
            if (c.leader && crosses(*c.leader, label.box))
                return false;
        }
        for (const Box& mark : l_.marks)
            if (overlaps(c.box, mark))
                return false;
        for (const Segment& line : l_.lines)
            if (crosses(line, c.box))
                return false;
        for (const auto* curves :
             {&l_.selfWeightCurves, &l_.additionalCurves, &l_.settlementCurves})
            for (const std::vector<Point>& run : *curves)
                for (std::size_t i = 0; i + 1 < run.size(); ++i)
                    if (crosses(Segment{run[i], run[i + 1]}, c.box))
                        return false;
        return true;
    }

    // Puts the text at the first free candidate. A text that must stand takes
    // its first candidate when none is free (the tests show it); one that may
    // be left out is left out.
    bool place(PlacedLabel label, const std::vector<Candidate>& candidates, const Box& within,
               bool mayDrop) {
        for (const Candidate& c : candidates) {
            if (!free(c, within))
                continue;
            label.box = c.box;
            label.leader = c.leader;
            l_.labels.push_back(std::move(label));
            return true;
        }
        if (mayDrop || candidates.empty())
            return false;
        label.box = candidates.front().box;
        l_.labels.push_back(std::move(label));
        return false;
    }

    PlacedLabel text(std::string s, Ink ink, Align align = Align::Left, bool veiled = false) const {
        return PlacedLabel{std::move(s), {}, ink, align, veiled, std::nullopt, std::nullopt};
    }

    void captions() {
        const std::string lines[] = {caption(model_), waterTableCaption(model_)};
        for (int i = 0; i < 2; ++i) {
            const Box box{inner_.left, inner_.top + i * h(), textWidth(lines[i]), h()};
            place(text(lines[i], i == 0 ? Ink::Black : Ink::Grey), {{box, {}}}, inner_, false);
        }
    }

    void nothingToDraw() {
        const std::string s(kNothingToDraw);
        const double width = textWidth(s);
        const Box box{l_.frame.left + (l_.frame.width - width) / 2,
                      l_.frame.top + (l_.frame.height - h()) / 2, width, h()};
        place(text(s, Ink::Black, Align::Centre), {{box, {}}}, inner_, false);
    }

    // A text on one row, at the first of several left edges.
    void onRow(PlacedLabel label, double top, std::initializer_list<double> lefts, bool mayDrop) {
        const double width = textWidth(label.text);
        std::vector<Candidate> candidates;
        for (double left : lefts)
            candidates.push_back({Box{left, top, width, h()}, {}});
        place(std::move(label), candidates, inner_, mayDrop);
    }

    void header() {
        const double tickTop = l_.stressPanel.top - kTickLength - h() - 1;
        const double titleTop = tickTop - h() - 2;
        const Box& stress = l_.stressPanel;
        const Box& settlement = l_.settlementPanel;

        // The titles over the two sides of the axis and over the settlement;
        // each slides along its row rather than run out of the frame.
        const double selfWidth = textWidth(kSelfWeightTitle);
        onRow(text(std::string(kSelfWeightTitle), Ink::SelfWeight), titleTop,
              {l_.axisX - 4 - selfWidth, stress.left, inner_.left}, false);
        const double addWidth = textWidth(kAdditionalTitle);
        onRow(text(std::string(kAdditionalTitle), Ink::Additional), titleTop,
              {l_.axisX + 4, stress.right() - addWidth, settlement.left - 4 - addWidth}, false);
        const std::string settlementText = settlementTitle(model_);
        const double settlementWidth = textWidth(settlementText);
        onRow(text(settlementText, Ink::Settlement), titleTop,
              {settlement.left, inner_.right() - settlementWidth}, false);

        onRow(text(std::string(kDepthTitle), Ink::Black, Align::Right), tickTop,
              {stress.left - 4 - textWidth(kDepthTitle)}, false);
        onRow(text(std::string(kUnitWeightTitle), Ink::Black), tickTop, {settlement.right() + 6},
              false);

        // The stress scale counts outwards from the axis on both sides.
        const double leftRoom = l_.axisX - stress.left;
        const double rightRoom = stress.right() - l_.axisX;
        const double room = std::max(leftRoom, rightRoom);
        const double labelWidth = measure_.width(kStressTickSample) + 14;
        const double step = tickStep(room / l_.stressScale, room / labelWidth);
        for (double s : ticks(leftRoom / l_.stressScale, step))
            if (s > 0)
                tick(l_.selfWeightX(s), tickText(s, step), tickTop, l_.stressTicks);
        for (double s : ticks(rightRoom / l_.stressScale, step))
            tick(l_.additionalX(s), tickText(s, step), tickTop, l_.stressTicks);

        const double inner = settlement.width - 2 * kInnerMargin;
        const double settlementStep = tickStep(
            inner / l_.settlementScale, inner / (measure_.width(kSettlementTickSample) + 12));
        for (double s : ticks(inner / l_.settlementScale, settlementStep))
            tick(l_.settlementX(s), tickText(s, settlementStep), tickTop, l_.settlementTicks);
    }

    // A tick and its value centred over it; a value that would run into
    // another one or a title is left out, the tick stays.
    void tick(double x, const std::string& value, double top, std::vector<double>& marks) {
        marks.push_back(x);
        const double width = textWidth(value);
        onRow(text(value, Ink::Black, Align::Centre), top, {x - width / 2}, true);
    }

    void legend() {
        const double top = inner_.bottom() - rows_ * h();
        for (std::size_t i = 0; i < items_.size(); ++i) {
            Box box = itemBoxes_[i];
            box.top = top + itemRows_[i] * h();
            PlacedLabel label = text(items_[i].text, Ink::Black);
            label.stroke = items_[i].mark;
            place(std::move(label), {{box, {}}}, inner_, false);
        }
    }

    void depthTicks() {
        const double range = e_.maxDepth - e_.minDepth;
        const double step = tickStep(range, l_.stressPanel.height / (2.2 * h()));
        const double right = l_.stressPanel.left - kTickLength - 4;
        for (double depth : ticks(range, step)) {
            l_.depthTicks.push_back(e_.minDepth + depth);
            const std::string value = tickText(e_.minDepth + depth, step);
            // Centred on its tick, or just under it (the depth 0 under the
            // column's title).
            const double width = textWidth(value);
            const double at = l_.y(e_.minDepth + depth);
            const Box centred{right - width, at - h() / 2, width, h()};
            const Box under{right - width, at + 1, width, h()};
            const Box above{right - width, at - h() - 1, width, h()};
            place(text(value, Ink::Black, Align::Right), {{centred, {}}, {under, {}}, {above, {}}},
                  inner_, true);
        }
    }

    // The sign and the name of the water table in the right column, above
    // its line, or under it at the base where the scales stand above.
    void waterTable() {
        if (model_.waterTable != WaterTableMark::InDiagram ||
            !std::isfinite(model_.waterTableDepth))
            return;
        const double line = l_.y(model_.waterTableDepth);
        const double x = l_.settlementPanel.right() + 12;
        const bool below = line - l_.stressPanel.top < h() + 4;
        l_.waterSign = Point{x, below ? line + 11 : line};
        l_.hasWaterSign = true;
        l_.marks.push_back(Box{x - 6, l_.waterSign.y - 9, 12, 9});
        const double width = textWidth(kWaterTableName);
        const Box above{x + 8, line - h() - 1, width, h()};
        const Box under{x + 8, line + 1, width, h()};
        std::vector<Candidate> candidates;
        if (below)
            candidates = {{under, {}}, {above, {}}};
        else
            candidates = {{above, {}}, {under, {}}};
        place(text(std::string(kWaterTableName), Ink::WaterTable, Align::Left, true), candidates,
              column(), false);
    }

    Box column() const {
        return Box{l_.settlementPanel.right(), l_.stressPanel.top, l_.layerColumn,
                   l_.stressPanel.height + h()};
    }

    // Positions at and around a point, nearest first: the row above or below
    // the line, then moved away from it by half a line at a time with a
    // leader back to the line.
    std::vector<Candidate> around(double left, double width, double line, bool belowFirst) const {
        std::vector<Candidate> candidates;
        const double above = line - h() - 1;
        const double under = line + 1;
        const double first[2] = {belowFirst ? under : above, belowFirst ? above : under};
        for (double top : first)
            candidates.push_back({Box{left, top, width, h()}, {}});
        for (int k = 1; k <= kNudges; ++k) {
            for (int side = 0; side < 2; ++side) {
                const bool up = (side == 0) != belowFirst;
                const double top = up ? above - k * h() / 2 : under + k * h() / 2;
                const Box box{left, top, width, h()};
                const double x = left + width / 2;
                const Segment leader{{x, up ? box.bottom() : box.top}, {x, line}};
                candidates.push_back({box, leader});
            }
        }
        return candidates;
    }

    // A short tag on each reference line; the legend gives its depths.
    void referenceTags() {
        for (std::size_t i = 0; i < model_.references.size(); ++i) {
            const ReferenceDepth& reference = model_.references[i];
            if (!reference.reached || !std::isfinite(reference.depth))
                continue;
            const std::string tag(kReferenceTags[i]);
            const double width = textWidth(tag);
            const double line = l_.y(reference.depth);
            std::vector<Candidate> candidates =
                around(l_.stressPanel.right() - 2 - width, width, line, false);
            for (const double left :
                 {l_.stressPanel.left + 2, (l_.axisX + l_.stressPanel.right() - width) / 2}) {
                const std::vector<Candidate> more = around(left, width, line, false);
                candidates.insert(candidates.end(), more.begin(), more.end());
            }
            // Where the lines crowd a small diagram the tag is left out: the
            // line keeps its colour and dash, and the legend names it.
            place(text(tag, referenceInk(i), Align::Left, true), candidates, l_.stressPanel, true);
        }
    }

    // The unit weight of each layer in the right column, where the layer is
    // tall enough for a line of text.
    void unitWeights() {
        for (const DiagramLayer& layer : model_.layers) {
            const double top = l_.y(layer.top);
            const double bottom = l_.y(layer.bottom);
            if (!(bottom - top >= h() * 0.8))
                continue; // too thin to label
            const std::string value = unitWeightLabel(model_, layer);
            const double width = textWidth(value);
            const double left = l_.settlementPanel.right() + 6;
            const double middle = (top + bottom) / 2 - h() / 2;
            std::vector<Candidate> candidates{{Box{left, middle, width, h()}, {}}};
            for (int k = 1; k <= kNudges; ++k)
                for (double sign : {-1.0, 1.0})
                    candidates.push_back({Box{left, middle + sign * k * h() / 4, width, h()}, {}});
            const Box layerColumn{l_.settlementPanel.right(), top, l_.layerColumn, bottom - top};
            place(text(value, Ink::Black), candidates, layerColumn, true);
        }
    }

    // The values at the base, at every layer boundary and at the bottom,
    // beside the curve on its outer side, else on the inner side, else moved
    // along the line; a value with no free place is left out.
    // The bottom, then every layer boundary from the top down.
    std::vector<std::size_t> otherValuePoints() const {
        std::vector<std::size_t> order{model_.points.size() - 1};
        for (std::size_t j = 1; j + 1 < model_.points.size(); ++j) {
            const double depth = model_.points[j].depth;
            if (std::any_of(model_.layers.begin(), model_.layers.end(),
                            [&](const DiagramLayer& layer) { return layer.bottom == depth; }))
                order.push_back(j);
        }
        return order;
    }

    void stressValues(const std::vector<std::size_t>& points) {
        for (const std::size_t j : points) {
            const DiagramPoint& point = model_.points[j];
            if (!std::isfinite(point.depth))
                continue;
            // The base's values under the line (the scales stand above it).
            const bool belowFirst = j == 0;
            const auto [from, to] = neighbouringLayers(point.depth, j == 0);
            if (std::isfinite(point.selfWeightStress))
                value(l_.selfWeightX(point.selfWeightStress), l_.y(point.depth), false,
                      stressValue(point.selfWeightStress), Ink::SelfWeight, belowFirst, from, to);
            if (std::isfinite(point.additionalStress))
                value(l_.additionalX(point.additionalStress), l_.y(point.depth), true,
                      stressValue(point.additionalStress), Ink::Additional, belowFirst, from, to);
        }
    }

    // The y range a value of the line at depth may take: from the layer
    // boundary above it to the one below (the whole panel for the base).
    std::pair<double, double> neighbouringLayers(double depth, bool base) const {
        double from = l_.stressPanel.top, to = l_.stressPanel.bottom();
        if (base)
            return {from, to};
        for (const DiagramLayer& layer : model_.layers) {
            const double at = l_.y(layer.bottom);
            if (layer.bottom < depth)
                from = std::max(from, at);
            else if (layer.bottom > depth)
                to = std::min(to, at);
        }
        return {from, to};
    }

    void value(double x, double line, bool toRight, const std::string& s, Ink ink, bool belowFirst,
               double from, double to) {
        const double width = textWidth(s);
        std::vector<Candidate> candidates;
        // On the line's own row first, then half a line further away at a
        // time with a leader back to the point.
        const int nudges = belowFirst ? kBaseValueNudges : kValueNudges;
        for (int k = 0; k <= nudges; ++k) {
            const double away = k * h() / 2;
            const double under = line + 1 + away;
            const double above = line - h() - 1 - away;
            for (const double top : {belowFirst ? under : above, belowFirst ? above : under})
                for (const bool outer : {true, false}) {
                    const bool right = outer == toRight;
                    for (const double shift : {0.0, 0.5, 1.0, 1.5, 2.0, 3.0}) {
                        const double left =
                            right ? x + 1 + shift * width : x - 1 - width - shift * width;
                        const Box box{left, top, width, h()};
                        std::optional<Segment> leader;
                        if (k > 0)
                            leader = Segment{{x, line},
                                             {std::clamp(x, box.left, box.right()),
                                              top > line ? box.top : box.bottom()}};
                        candidates.push_back({box, leader});
                    }
                }
        }
        // A value stays on its own side of the depth axis.
        const Box& panel = l_.stressPanel;
        const Box side = x >= l_.axisX ? Box{l_.axisX, from, panel.right() - l_.axisX, to - from}
                                       : Box{panel.left, from, l_.axisX - panel.left, to - from};
        if (!place(text(s, ink, Align::Centre, true), candidates, side, true))
            ++l_.droppedValues;
    }

    // "z (m)" beside the arrow of the depth axis, under the panel.
    void depthAxisTitle() {
        const double width = textWidth(kDepthTitle);
        const double top = l_.stressPanel.bottom() + 2;
        onRow(text(std::string(kDepthTitle), Ink::Black), top, {l_.axisX + 6, l_.axisX - 6 - width},
              false);
    }

    const StressDiagramModel& model_;
    const TextMeasure& measure_;
    Extents e_;
    StressDiagramLayout l_;
    Box inner_;
    std::vector<LegendItem> items_;
    std::vector<Box> itemBoxes_;
    std::vector<int> itemRows_;
    int rows_ = 0;
};

} // namespace

StressDiagramLayout stressDiagramLayout(const StressDiagramModel& model, const Box& frame,
                                        const TextMeasure& measure) {
    return Builder(model, frame, measure).build();
}

} // namespace settlement::diagram
