// SPDX-License-Identifier: GPL-3.0-or-later
// What is said about a problem with an input file, in English for
// settlement-cli and in Chinese for the windows: one row per kind of problem
// (input_file_messages.cpp), filled in with where it is and what was found.
#pragma once

#include "presentation/files/json_tree.h"

#include <string>

namespace settlement {

// What is wrong with an input file.
enum class InputFileProblem {
    None,
    CannotOpen, // the file: detail holds the system's words, systemError its code
    CannotRead,
    TooLarge,        // more than kMaxInputFileBytes: not even parsed
    Syntax,          // not JSON: detail holds the parser's words
    NestedTooDeeply, // arrays and objects nested deeper than kMaxJsonNesting
    NotAnObject,     // the document is not a JSON object
    UnknownKey,
    DuplicateKey,
    WrongType,     // a value of the wrong kind
    TooManyLayers, // more than kMaxLayers layers
    TooManyVoidRatios,
    TooManyModuli,      // more Es in codeMethod than the file has layers (at least five)
    TooManyLayerNames,  // more names in project.layerNames than the file has layers
    TooManyTimedLayers, // more entries in consolidation.layers than the file has layers
    NewerVersion,       // a format version this program does not know yet: detail holds it
};

// What the value at `path` should have been, for WrongType.
enum class ExpectedValue {
    None,
    StringOrNumber,
    LayerArray,
    LayerObject,
    VoidRatioArray,
    FormatVersion, // a whole number, 1 or more
    ProjectObject, // the project information
    CodeMethodObject,
    ModulusArray,
    LayerNumber,    // 1 to M, the number of layers
    LayerNameArray, // the soil names of the layers
    PlanObject,
    FootingArray,
    FootingObject,
    String,              // a footing's name, a code of the plan's options
    PairArray,           // an array of [i, j], footing numbers as JSON integers
    BearingObject,       // the bearing-capacity check's inputs
    LayerNumberArray,    // layer numbers as JSON integers
    ConsolidationObject, // settlement over time's inputs
    ValueArray,          // times or degrees: strings or numbers
};

struct InputFileError {
    InputFileProblem problem = InputFileProblem::None;
    int line = 0; // where, counted from 1 (characters, not bytes)
    int column = 0;
    std::string path; // the value concerned, e.g. "layers[0].voidRatios"; empty at the top
    std::string key;  // the key, for UnknownKey and DuplicateKey
    ExpectedValue expected = ExpectedValue::None;
    JsonValue::Kind found = JsonValue::Kind::Null; // for WrongType and NotAnObject
    std::string detail;  // for Syntax, NestedTooDeeply and the file problems
    int systemError = 0; // errno, for CannotOpen and CannotRead
};

// The error on one line, naming the problem and where it is, e.g.
// "line 3, column 5: unknown key \"lod\" (expected load, ..., layers or project)".
std::string describe(const InputFileError& error);

// The same in Chinese, for the windows, naming a box by its name in messages
// rather than its key, e.g. "第1行第10列：荷载(kN)：应为字符串或数字，此处为true。"
// or "第3行第5列：未知的键“lod”（应为 load、baseDepth、…、layers 或 project）".
std::string describeInChinese(const InputFileError& error);

// What a system error code (errno) means, in Chinese, e.g. "磁盘空间不足".
std::string systemErrorInChinese(int error);

} // namespace settlement
