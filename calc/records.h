// SPDX-License-Identifier: GPL-3.0-or-later
// The records that the stages of one settlement calculation hand to one
// another. A run starts with every field and count at zero; a stage writes
// only what it computes, and a field no stage wrote reads 0.
#pragma once

#include "calc/number.h"
#include "calc/numbered.h"

#include <array>

namespace settlement {

// Capacity of the sublayer table: at most 99 sublayers, boundary points 0 to 99.
inline constexpr int kMaxSublayers = 99;
// Soil layers of the input window's form, and its calculation slots after
// the groundwater split (cutting one layer at the water table can make a
// sixth necessary).
inline constexpr int kInputLayers = 5;
inline constexpr int kSlots = 6;
// A profile has M = max(5, N) layers, N typed (at most kMaxLayers), and
// M + 1 calculation slots.
inline constexpr int kMaxLayers = 100;
inline constexpr int kMaxSlots = kMaxLayers + 1;

// The e-p compression curve of one soil: the void ratios at the six test
// pressures 0, 50, 100, 200, 300 and 400 kPa (kTestPressures), in that order.
inline constexpr int kTestPressureCount = 6;
using EpCurve = std::array<Stored, kTestPressureCount>;

struct SoilLayerInput {
    Stored thickness = 0;  // m
    Stored unitWeight = 0; // kN/m3
    EpCurve curve{};
};

// Everything read from the input window.
struct SettlementInput {
    Stored load = 0;            // kN, Text1
    Stored baseDepth = 0;       // m, embedment depth, Text2
    Stored baseLength = 0;      // m, Text3
    Stored baseWidth = 0;       // m, Text4
    Stored waterTableDepth = 0; // m, negative: groundwater not considered, Text29
    Numbered<SoilLayerInput, 1, kMaxLayers> layers; // layer 1 at the ground surface
    int layerCount = kInputLayers;                  // M, 5 to kMaxLayers

    // M + 1: the water table can cut one layer in two.
    int slotCount() const { return layerCount + 1; }
};

// One calculation layer, wholly above or wholly below the water table; below
// it the unit weight is already the submerged one.
struct CalcLayer {
    Stored thickness = 0;
    Stored unitWeight = 0;
    EpCurve curve{};
    int sourceLayer = 0; // the typed layer it is (part of), 1 to M; 0: no soil
};

struct CalcProfile {
    Numbered<CalcLayer, 1, kMaxSlots> slots; // slot 1 at the ground surface, M + 1 in use
};

// The part of one calculation layer below the foundation base.
struct BelowBaseLayer {
    Stored thickness = 0; // m, measured below the base
    Stored unitWeight = 0;
    EpCurve curve{};
    int sourceLayer = 0; // as CalcLayer::sourceLayer
};

struct BelowBaseProfile {
    Numbered<BelowBaseLayer, 1, kMaxSlots> slots; // slot 1 directly under the base
};

// Values at boundary point j (0 = the base, j = bottom of sublayer j).
struct BoundaryPoint {
    Stored boundaryDepth = 0;     // m below the base
    Stored selfWeightStress = 0;  // kPa, sigma_c
    Stored stressCoefficient = 0; // 4 x corner coefficient; none for point 0
    Stored additionalStress = 0;  // kPa, sigma_z
};

// Values of sublayer j, between points j - 1 and j.
struct Sublayer {
    Stored sublayerThickness = 0;    // m
    Stored meanSelfWeightStress = 0; // kPa
    Stored meanAdditionalStress = 0; // kPa
    Stored meanStressSum = 0;        // kPa
    Stored e1 = 0;                   // void ratio before loading
    Stored e2 = 0;                   // void ratio after loading
    Stored sublayerSettlement = 0;   // cm
    // The pressure e1 or e2 was to be read at lies outside the curve (0 to
    // 400 kPa, or is not a number): the user was told, and the void ratio
    // counts as 0.
    bool e1OutOfRange = false;
    bool e2OutOfRange = false;
};

struct SublayerTable {
    Numbered<BoundaryPoint, 0, kMaxSublayers> points;
    Numbered<Sublayer, 1, kMaxSublayers> sublayers;
};

// Everything one run owns, from the press of Compute to the end of the driver.
struct CalcRecords {
    SettlementInput input;
    CalcProfile profile;
    BelowBaseProfile belowBase;
    Stored basePressure = 0;                     // p, kPa
    Stored netPressure = 0;                      // p0, kPa
    Stored halfWidth = 0;                        // m
    Stored halfLength = 0;                       // m
    Numbered<Count, 1, kMaxSlots> sublayerCount; // slots 1 to M + 1
    Count sublayerTotal = 0;                     // N
    SublayerTable table;
    Stored totalSettlement = 0; // cm, the 32-bit running sum
};

} // namespace settlement
