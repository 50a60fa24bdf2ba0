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
// five layers, from the ground surface down; up to six void ratios per layer,
// at 0, 50, 100, 200, 300 and 400 kPa. A missing key, layer or void ratio is
// an empty box. The keys are those of the box table (calc/input_boxes.h).
//
// The code method's boxes come under "codeMethod":
//
//   "codeMethod": {"fak": "180", "psiS": "", "zn": "", "Es": ["", "", "", "", ""]}
//
// each a string or a number like the other boxes, missing or blank meaning
// "from the method", Es for layers 1 to 5 from the ground down.
//
// The windows write every box as a string, exactly as typed, under a
// "formatVersion" key: 2 when the file carries code-method inputs, 1
// otherwise. A file without that key is read as version 1; a newer version
// than this program knows is refused. "codeMethod" is read from any version.
#pragma once

#include "calc/code_method_input.h"
#include "calc/input_boxes.h"
#include "presentation/json_tree.h"

#include <optional>
#include <string>
#include <string_view>

namespace settlement {

// The newest version of the input files this program reads, and the one it
// writes for files with code-method inputs.
inline constexpr int kInputFileFormatVersion = 2;
// The version of files without them, which older programs read as well.
inline constexpr int kPlainInputFileFormatVersion = 1;
inline constexpr std::string_view kCodeMethodKey = "codeMethod";
inline constexpr std::string_view kFormatVersionKey = "formatVersion";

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
    TooManyLayers, // more than the five layers of the input window
    TooManyVoidRatios,
    TooManyModuli, // more than five Es in codeMethod
    NewerVersion,  // a format version this program does not know yet: detail holds it
};

// What the value at `path` should have been, for WrongType.
enum class ExpectedValue {
    None,
    StringOrNumber,
    LayerArray,
    LayerObject,
    VoidRatioArray,
    FormatVersion, // a whole number, 1 or more
    CodeMethodObject,
    ModulusArray,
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

struct InputFileResult {
    std::optional<BoxTexts> boxes;
    CodeMethodTexts codeMethod; // blank when the file has none
    InputFileError error;       // when there are no boxes
};

// No input file holds anywhere near this much; a larger file is refused before
// it is parsed.
inline constexpr std::size_t kMaxInputFileBytes = 1024 * 1024;

// Turns the UTF-8 text of an input file into the 45 box texts. A text larger
// than kMaxInputFileBytes is refused unread. Malformed
// JSON, an unknown or repeated key, a value of the wrong type, more than five
// layers or more than six void ratios in a layer are errors. Takes any bytes.
InputFileResult readInputFile(std::string_view text);

// Reads the input file at path (refusing one larger than kMaxInputFileBytes)
// and turns it into the 45 box texts.
InputFileResult loadInputFile(const std::string& path);

// The error on one line, naming the problem and where it is, e.g.
// "line 3, column 5: unknown key \"lod\" (expected load, ..., or layers)".
std::string describe(const InputFileError& error);

// The same in Chinese, for the windows, e.g.
// "第3行第5列：未知的键“lod”（应为 load、baseDepth、…或 layers）".
std::string describeInChinese(const InputFileError& error);

// What a system error code (errno) means, in Chinese, e.g. "磁盘空间不足".
std::string systemErrorInChinese(int error);

// An input file that gives every box its text as a JSON string, exactly as
// typed; reading it back gives the same texts. Code-method inputs that are
// not all blank go under "codeMethod", and the file is then version 2.
std::string writeInputFile(const BoxTexts& boxes, const CodeMethodTexts& codeMethod = {});

} // namespace settlement
