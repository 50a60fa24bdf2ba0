// SPDX-License-Identifier: GPL-3.0-or-later
// Every word and number the stress diagram writes, and where its scales put
// their ticks: the caption for each place of the water table, the axis
// titles, the tick values, the stress values beside the curves, the unit
// weights of the layers, the reference labels, the legend and the sentence
// for a diagram with nothing to draw. Plain UTF-8 strings: the diagram window
// only places and draws them (docs/diagram.md shows them in place).
#pragma once

#include "presentation/diagram/stress_diagram_model.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace settlement::diagram {

// Titles over the scales and columns.
inline constexpr std::string_view kSelfWeightTitle = "← 自重应力 σc (kPa)";
inline constexpr std::string_view kAdditionalTitle = "附加应力 σz (kPa) →";
inline constexpr std::string_view kDepthTitle = "z (m)";
inline constexpr std::string_view kUnitWeightTitle = "γ (kN/m³)";
inline constexpr std::string_view kWaterTableName = "地下水位";
// In place of the diagram when no sublayer lies below the base.
inline constexpr std::string_view kNothingToDraw = "基底以下没有计算土层，无应力分布可绘";
// As wide as the widest depth, unit weight, stress tick and settlement tick
// the diagram writes: the window keeps that much room for them.
inline constexpr std::string_view kDepthSample = "000.0";
inline constexpr std::string_view kUnitWeightSample = "γ'=00.0";
inline constexpr std::string_view kStressTickSample = "0000";
inline constexpr std::string_view kSettlementTickSample = "00.0";

// What a line of the diagram stands for; the legend names each once, the
// window gives each its colour and stroke.
enum class Mark {
    SelfWeight,
    Additional,
    Settlement,
    LayerBoundary,
    SublayerBoundary,
    WaterTable,
    Reference02,
    Reference01,
};

struct LegendEntry {
    Mark mark;
    std::string_view label;
};

// The legend, in the order it is written.
inline constexpr std::array<LegendEntry, 8> kLegend = {{
    {Mark::SelfWeight, "自重应力 σc"},
    {Mark::Additional, "附加应力 σz"},
    {Mark::Settlement, "累计沉降 s（自下而上累加）"},
    {Mark::LayerBoundary, "土层分界"},
    {Mark::SublayerBoundary, "分层界面"},
    {Mark::WaterTable, "地下水位"},
    {Mark::Reference02, "σz=0.2σc（参考）"},
    {Mark::Reference01, "σz=0.1σc（参考）"},
}};

// The mark of reference depth i (0: 0.2 sigma_c, 1: 0.1 sigma_c).
inline constexpr std::array<Mark, 2> kReferenceMarks = {Mark::Reference02, Mark::Reference01};
// The short tag on reference line i; the legend gives its depths in full.
inline constexpr std::array<std::string_view, 2> kReferenceTags = {"σz=0.2σc", "σz=0.1σc"};

// First caption line: the load, base depth and size as typed, p0 and the
// total as the total box shows it.
std::string caption(const StressDiagramModel& model);
// Second caption line: where the groundwater stands, the reference depths not
// reached, and a note when a value is not finite.
std::string waterTableCaption(const StressDiagramModel& model);

// Whether every depth, stress and settlement of the points is finite.
bool allFinite(const StressDiagramModel& model);

// A stress beside its curve, as the table shows it ("0.00").
std::string stressValue(double stress);
// A layer's unit weight in the right column: "γ=18.0", and below the water
// table the effective unit weight "γ'=9.0".
std::string unitWeightLabel(const StressDiagramModel& model, const DiagramLayer& layer);
// The two readings of a reference depth, named alike in the diagram and in
// the report: where sigma_z = r sigma_c between boundary points (the dashed
// line), and the first boundary point with sigma_z <= r sigma_c.
inline constexpr std::string_view kInterpolatedDepthName = "内插深度";
inline constexpr std::string_view kBoundaryPointName = "界面点";
// Reference depth i of a reached ratio:
// "σz=0.2σc（参考） 内插深度 z=4.83 m，界面点 z=5.20 m".
std::string referenceLabel(const StressDiagramModel& model, std::size_t i);

// The legend of what the diagram draws: the water table only where it is
// drawn, a reference line only when its depth is reached.
std::vector<LegendEntry> legendEntries(const StressDiagramModel& model);
// The title of the settlement scale, with the total at the base when there
// are points: "累计沉降 s (cm)　基底 17.39".
std::string settlementTitle(const StressDiagramModel& model);

// A tick step of 1, 2 or 5 times a power of ten giving at most maxTicks steps
// over range; 0 when there is nothing to divide.
double tickStep(double range, double maxTicks);
// Tick values 0, step, 2 step, … up to limit (at most 1001 of them).
std::vector<double> ticks(double limit, double step);
// A tick value with as many decimals as the step needs (0 to 6).
std::string tickText(double value, double step);

} // namespace settlement::diagram
