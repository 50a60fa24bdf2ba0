// SPDX-License-Identifier: GPL-3.0-or-later
// The page's sections 地基承载力验算 and 沉降与时间: their inputs by element id
// (beside the form's), read into the bearing check's and settlement over
// time's texts and written back from them, and what the sections show of a
// calculation. settlement_web.cpp carries them with the form's inputs.
#pragma once

#include "calc/bearing/bearing_input.h"
#include "calc/consolidation/consolidation_input.h"

#include <emscripten/val.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace settlement {
struct Calculation;
struct InputFileResult;
struct BearingPicture;
struct SketchLayout;
} // namespace settlement

namespace settlement::web {

using SectionJson = nlohmann::ordered_json;

// The two sections' texts as the page's inputs hold them.
struct SectionInputs {
    BearingTexts bearing;
    std::optional<ConsolidationTexts> consolidation;
};

// The sections' inputs of values (element id → text); an input left blank
// throughout leaves its section out (no check, no timing).
SectionInputs sectionInputs(const SectionJson& values);

// What the page does not show of the opened file's sections is kept: the
// layers beyond the form's and the footings' own loads of a plan.
void keepUnshownSections(SectionInputs& inputs, const InputFileResult& opened);

// Adds the sections' element ids with their texts to values.
void addSectionValues(SectionJson& values, const SectionInputs& inputs);

// What the sections show of a calculation: the bearing check's figures as the
// report words them (its refusal at its place), and per method the tables of
// settlement over time; absent parts are left out.
void addSectionViews(SectionJson& view, const Calculation& run);

// The bearing check's picture laid out width wide as the report's 计算简图
// is, its font's line height measured by lineHeightOf(pixels): the shapes,
// pens and fills the page's sketch.js draws.
// A sketch's or picture's shapes laid out (SketchLayout) as the page draws
// them: every line, rectangle, triangle and text in drawing order, with pens
// by name and their widths (sketch.js and bearing.js).
SectionJson sketchLayoutJson(const SketchLayout& layout, std::string_view caption, double width,
                             double height, double fontPixels);
SectionJson bearingPictureJson(const BearingPicture& picture, double width,
                               const emscripten::val& lineHeightOf);

} // namespace settlement::web
