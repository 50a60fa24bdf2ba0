// Input files of settlement-cli: one JSON object that fills the 45 input
// boxes, e.g.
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
// an empty box.
#pragma once

#include "ui/startup_texts.h"

#include <optional>
#include <string>
#include <string_view>

namespace settlement::cli {

struct InputReadResult {
    std::optional<BoxTexts> boxes; // index = box number - 1
    // Otherwise one line naming the problem and where it is, e.g.
    // "line 3, column 5: unknown key \"lod\" (expected load, ...)".
    std::string error;
};

// Turns the UTF-8 text of an input file into the 45 box texts. Malformed
// JSON, an unknown or repeated key, a value of the wrong type, more than five
// layers or more than six void ratios in a layer are errors. Takes any bytes.
InputReadResult readInputJson(std::string_view text);

} // namespace settlement::cli
