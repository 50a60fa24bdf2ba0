// SPDX-License-Identifier: GPL-3.0-or-later
// Input files: the 45 input boxes as one JSON object. settlement-cli reads
// them, and they are the project files of the windows. For example
//
//   {"load": 640, "baseDepth": 1.2, "baseLength": 2, "baseWidth": 2,
//    "waterTableDepth": 1.2,
//    "layers": [{"thickness": 3.2, "unitWeight": 18,
//                "voidRatios": [1.19, 1.065, 0.995, 0.905, "0.850", 0.81]}]}
//
// Every value is a string, taken as the text of its box, or a JSON number,
// taken as its decimal text exactly as written ("0.850" stays "0.850"). Up to
// 100 layers, from the ground surface down; up to six void ratios per layer,
// at 0, 50, 100, 200, 300 and 400 kPa. A missing key, layer or void ratio is
// an empty box. The keys are those of the box table (calc/input_boxes.h) and
// of a layer's texts (kLayerTextKeys, calc/input_texts.h).
//
// Version 4: "layers" holds 1 to 100 layers (M = max(5, N) count, the
// missing ones empty), and a layer may have "name" (its soil, a string,
// winning over project.layerNames[i] when not empty) and "Es" (the code
// method's Es, MPa, winning over codeMethod.Es[i] when not blank).
// codeMethod.Es and project.layerNames may have up to M entries and
// incompressibleFrom is 1 to M. A file of more than five layers is written as
// version 4; the writer puts names and Es in the lists, not in the layers.
//
// The code method's boxes come under "codeMethod":
//
//   "codeMethod": {"fak": "180", "psiS": "", "zn": "", "Es": ["", "", "", "", ""]}
// and, for a layer of rock or a hard layer (GB 50007 §5.3.8) from whose top
// down nothing is compressible, "incompressibleFrom": its number, 1 to 5.
//
// each a string or a number like the other boxes, missing or blank meaning
// "from the method", Es for layers 1 to 5 from the ground down.
//
// The windows write every box as a string, exactly as typed, under a
// "formatVersion" key. A file without that key is read as version 1; a
// newer version than this program knows is refused. A file may also hold
// code-method inputs under "codeMethod" and the project information of its
// report (presentation/report/project_info.h) under "project"; a file with either is
// written as version 2, one with neither as version 1, so that older programs
// still open it. Both objects are read from any version this program accepts.
//
// A footing plan (基础平面布置) comes under "plan": footings on the soil and
// at the base depth of the file, each with its centre, sides and load, the
// pairs to check or a bay length, and the options of GB 50007 Table 5.3.4:
//
//   "plan": {"footings": [{"name": "A1", "x": 0, "y": 0, "l": 2.2, "b": 2.2, "F": 1000},
//                         {"name": "A2", "x": 6, "y": 0, "l": 2.2, "b": 2.2, "F": 1500}],
//            "pairs": [[1, 2]], "bay": 6, "structure": "frame",
//            "compressibility": "medium-low", "height": 30}
//
// A file with a plan is written as version 3 — version 4 when the plan uses
// what the first programs with plans refused (more than 20 footings, the
// structures masonry-local-tilt, high-rise-average and tall-structure, the
// soil class "auto", blank, or left out under a structure) — with footing 1's load and sides
// as the top-level load, baseLength and baseWidth (the form's footing), which
// play no part in the plan when it is read.
//
// Settlement over time (Terzaghi's one-dimensional consolidation) comes under
// "consolidation": for each typed layer cv (m²/a) or k (m/a), its drainage
// ("both", "top", "bottom" or "none") and optionally u0 at its faces (kPa);
// the times (a) and the average degrees (fractions) asked for:
//
//   "consolidation": {"layers": [{"cv": "2.5", "drainage": "top"}, {"k": "0.02",
//                     "drainage": "both"}], "times": ["0.25", "1"], "degrees": ["0.9"]}
//
// A file with it is written as version 4.
//
// Reading is in input_file.cpp, writing in input_file_writer.cpp, and what
// is said about a problem with a file in input_file_messages.{h,cpp}.
#pragma once

#include "calc/bearing/bearing_input.h"
#include "calc/code_method/code_method_input.h"
#include "calc/consolidation/consolidation_input.h"
#include "calc/input_boxes.h"
#include "calc/input_texts.h"
#include "calc/plan/plan_input.h"
#include "presentation/files/bearing_keys.h"
#include "presentation/files/input_file_messages.h"
#include "presentation/files/json_tree.h"
#include "presentation/report/project_info.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace settlement {

// The newest version of the input files this program reads, the one it writes
// for files with more than five layers or the bearing-capacity check
// (bearing_keys.h) or settlement over time, and for a footing plan that the first
// programs with plans would have refused (planNeedsNewestVersion).
inline constexpr int kInputFileFormatVersion = kBearingInputFileFormatVersion;
// The version of files with a footing plan.
inline constexpr int kPlanInputFileFormatVersion = 3;
// The version of files with code-method inputs or project information.
inline constexpr int kExtendedInputFileFormatVersion = 2;
// The version of files without them, which older programs read as well.
inline constexpr int kPlainInputFileFormatVersion = 1;
inline constexpr std::string_view kCodeMethodKey = "codeMethod";
// The keys inside "codeMethod".
inline constexpr std::array<std::string_view, 5> kCodeMethodKeys{"fak", "psiS", "zn", "Es",
                                                                 "incompressibleFrom"};
inline constexpr std::string_view kFormatVersionKey = "formatVersion";
inline constexpr std::string_view kPlanKey = "plan";
// The keys inside "plan", and those of each footing.
inline constexpr std::array<std::string_view, 6> kPlanKeys{
    "footings", "pairs", "bay", "structure", "compressibility", "height"};
inline constexpr std::array<std::string_view, 7> kFootingKeys{"name", "x", "y", "l", "b", "F", "d"};
inline constexpr std::string_view kConsolidationKey = "consolidation";
// The keys inside "consolidation", and those of each of its layers.
inline constexpr std::array<std::string_view, 3> kConsolidationKeys{"layers", "times", "degrees"};
inline constexpr std::array<std::string_view, 5> kConsolidationLayerKeys{"cv", "k", "drainage",
                                                                         "u0Top", "u0Bottom"};

struct InputFileResult {
    std::optional<InputTexts> texts; // the footing and every layer
    std::optional<BoxTexts> boxes;   // the input window's view of them: layers 1 to 5
    ProjectInfo project;             // as the file gives it; empty when it has none
    CodeMethodTexts codeMethod;      // blank when the file has none
    std::optional<PlanTexts> plan;   // when the file has one
    BearingTexts bearing;            // blank when the file has none of its keys
    InputFileError error;            // when there are no boxes
    std::optional<ConsolidationTexts> consolidation{}; // when the file has it
};

// No input file holds anywhere near this much; a larger file is refused before
// it is parsed.
inline constexpr std::size_t kMaxInputFileBytes = 1024 * 1024;

// Turns the UTF-8 text of an input file into the footing and its layers (and
// the form's 45 box texts). A text larger than kMaxInputFileBytes is refused
// unread. Malformed JSON, an unknown or repeated key, a value of the wrong
// type, more than 100 layers, more than six void ratios in a layer, more Es
// or layer names than layers or an incompressible layer beyond them are
// errors. Takes any bytes.
InputFileResult readInputFile(std::string_view text);

// Reads the input file at path (refusing one larger than kMaxInputFileBytes)
// and turns it into the footing and its layers.
InputFileResult loadInputFile(const std::string& path);

// An input file that gives every box its text as a JSON string, exactly as
// typed; reading it back gives the same texts. Code-method inputs that are
// not all blank go under "codeMethod", project information that is not empty
// under "project", and the file is then version 2.
std::string writeInputFile(const InputTexts& texts, const CodeMethodTexts& codeMethod = {},
                           const ProjectInfo& project = {},
                           const std::optional<PlanTexts>& plan = std::nullopt,
                           const BearingTexts& bearing = {},
                           const std::optional<ConsolidationTexts>& consolidation = std::nullopt);
// The same for the footing and five layers of the form.
std::string writeInputFile(const BoxTexts& boxes, const CodeMethodTexts& codeMethod = {},
                           const ProjectInfo& project = {},
                           const std::optional<PlanTexts>& plan = std::nullopt,
                           const BearingTexts& bearing = {},
                           const std::optional<ConsolidationTexts>& consolidation = std::nullopt);
std::string writeInputFile(const BoxTexts& boxes, const ProjectInfo& project);

} // namespace settlement
