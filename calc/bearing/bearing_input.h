// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs of the bearing-capacity check (GB 50007-2011 §5.2): the texts as
// typed (a blank text is "not given"), and the values read from them and from
// the footing's and the layers' boxes.
#pragma once

#include "calc/input_boxes.h"
#include "calc/input_texts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace settlement {

// The optional figures of one layer, as typed.
struct BearingLayerTexts {
    std::string soilClass; // a code of Table 5.2.4 (soil_class_factors.h)
    std::string fak;       // kPa
    std::string phik;      // φk, degrees
    std::string ck;        // kPa
    std::string e;         // void ratio of a clay
    std::string il;        // liquidity index IL of a clay
    std::string alphaW;    // αw of a red clay
    std::string rhoC;      // ρc of a silt, %
    std::string etaB;      // ηb given by the user
    std::string etaD;      // ηd given by the user

    bool blank() const;
    bool operator==(const BearingLayerTexts&) const = default;
};

// A footing of a plan: its own load and moments, as typed.
struct FootingBearingTexts {
    std::string fk;  // kN; blank: the footing's F
    std::string mkx; // kN·m
    std::string mky;

    bool blank() const;
    bool operator==(const FootingBearingTexts&) const = default;
};

// The check's own inputs as typed.
struct BearingTexts {
    bool checked = false;    // the check is asked for (an input file's "bearing")
    std::string fk;          // kN, standard combination; blank: the settlement load
    std::string mkx;         // kN·m, about the x axis (parallel to l)
    std::string mky;         // kN·m, about the y axis (parallel to b)
    std::string weightDepth; // m, the depth of Gk; blank: the base depth
    std::string method;      // "5.2.4" or "5.2.5"; blank: by what the bearing layer has
    // The layers to check as soft underlying layers, by number; none: found by Es.
    std::optional<std::vector<std::int64_t>> softLayers;
    std::vector<BearingLayerTexts> layers; // layer 1 first; may be shorter than the soil
    // The footings of a plan, in plan order (may be shorter); there the
    // footing's own Fk, Mkx and Mky stand for those above.
    std::vector<FootingBearingTexts> footings;

    // True when nothing is asked for and no layer has a figure.
    bool blank() const;
    bool operator==(const BearingTexts&) const = default;
};

struct BearingLayer {
    double thickness = 0;  // m
    double unitWeight = 0; // kN/m3
    std::optional<std::string> soilClass;
    std::optional<double> fak, phik, ck, e, il, alphaW, rhoC, etaB, etaD;
};

// Every value as read: a 32-bit value widened, a blank text none.
struct BearingInput {
    double l = 0;               // m, along x
    double b = 0;               // m, along y
    double d = 0;               // m
    double waterTableDepth = 0; // m; negative: no water
    double fk = 0;              // kN
    bool fkFromLoad = false;
    double mkx = 0;
    double mky = 0;
    double weightDepth = 0;
    std::optional<std::string> method;
    std::optional<std::vector<std::int64_t>> softLayers;
    std::vector<BearingLayer> layers; // layer 1 at the ground surface
};

// A text read as a box is: none when blank, else readNumber's value kept in
// 32 bits (beyond their range, infinite).
std::optional<double> bearingValue(const std::string& text);

// A code as typed: none when blank.
std::optional<std::string> bearingCode(const std::string& text);

// The footing and the layers from the boxes, the check's own values from its
// texts; Fk, Mkx, Mky and weightDepth not given take the load, 0, 0 and d.
BearingInput readBearingInput(const InputTexts& input, const BearingTexts& texts);
BearingInput readBearingInput(const BoxTexts& boxes, const BearingTexts& texts);

// The texts of footing k of a plan: the plan's, with the footing's own Fk,
// Mkx and Mky (blank: its F, 0 and 0).
BearingTexts footingBearingTexts(const BearingTexts& texts, std::size_t k);

} // namespace settlement
