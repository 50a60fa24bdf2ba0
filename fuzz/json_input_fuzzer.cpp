// The input files of settlement-cli: arbitrary bytes either give the 45 box
// texts or a one-line error. Box texts read from a file survive being written
// back as an input file, and the run on them is checked like any other and
// printed in every format, the JSON output readable by the same JSON reader.
#include "calc/read_input.h"
#include "cli/cli_front_end.h"
#include "cli/json_input.h"
#include "cli/json_reader.h"
#include "cli/output_formats.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/run_checks.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using namespace settlement;

std::string boxValue(const BoxTexts& boxes, int box) {
    return cli::jsonString(boxes[static_cast<std::size_t>(box - 1)]);
}

// An input file that gives every box its text as a JSON string.
std::string inputFileOf(const BoxTexts& boxes) {
    std::string json =
        "{\"load\": " + boxValue(boxes, 1) + ", \"baseDepth\": " + boxValue(boxes, 2) +
        ", \"baseLength\": " + boxValue(boxes, 3) + ", \"baseWidth\": " + boxValue(boxes, 4) +
        ", \"waterTableDepth\": " + boxValue(boxes, 29) + ", \"layers\": [";
    for (int k = 0; k < kInputLayers; ++k) {
        const LayerBoxes& layer = kLayerBoxes[k];
        json += k > 0 ? ", " : "";
        json += "{\"thickness\": " + boxValue(boxes, layer.thickness) +
                ", \"unitWeight\": " + boxValue(boxes, layer.unitWeight) + ", \"voidRatios\": [";
        for (int i = 0; i < kVoidRatiosPerCurve; ++i)
            json += (i > 0 ? ", " : "") + boxValue(boxes, layer.firstVoidRatio + i);
        json += "]}";
    }
    return json + "]}";
}

const cli::JsonValue* member(const cli::JsonValue& object, std::string_view key) {
    for (const cli::JsonMember& m : object.members) {
        if (m.key == key)
            return &m.value;
    }
    return nullptr;
}

void checkOutputs(const BoxTexts& boxes) {
    const cli::RunReport report = cli::runSettlement(boxes, nullptr);

    std::ostringstream json;
    cli::writeReport(json, report, cli::OutputFormat::Json);
    const cli::JsonReadResult parsed = cli::readJson(json.str());
    FUZZ_CHECK(parsed.value.has_value());
    const cli::JsonValue& document = *parsed.value;
    FUZZ_CHECK(document.kind == cli::JsonValue::Kind::Object);
    const cli::JsonValue* messages = member(document, "messages");
    FUZZ_CHECK(messages != nullptr && messages->items.size() == report.messages.size());
    const cli::JsonValue* rows = member(document, "rows");
    if (report.refused) {
        FUZZ_CHECK(rows == nullptr);
    } else {
        // Point 0 and points 1 to N, as many as the results window shows.
        FUZZ_CHECK(rows != nullptr);
        FUZZ_CHECK(rows->items.size() ==
                   static_cast<std::size_t>(report.records.sublayerTotal) + 1);
        FUZZ_CHECK(rows->items.size() <= kMaxSublayers + 1);
    }

    std::ostringstream csv;
    cli::writeReport(csv, report, cli::OutputFormat::Csv);
    std::ostringstream table;
    cli::writeReport(table, report, cli::OutputFormat::Table);
    if (report.refused) {
        FUZZ_CHECK(csv.str().empty() && table.str().empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const cli::InputReadResult input = cli::readInputJson(text);
    if (!input.boxes) {
        FUZZ_CHECK(!input.error.empty());
        FUZZ_CHECK(input.error.find_first_of("\r\n") == std::string::npos);
        return 0;
    }
    FUZZ_CHECK(input.error.empty());

    const cli::InputReadResult again = cli::readInputJson(inputFileOf(*input.boxes));
    FUZZ_CHECK(again.boxes.has_value());
    FUZZ_CHECK(*again.boxes == *input.boxes);

    fuzzing::runAndCheck(*input.boxes);
    checkOutputs(*input.boxes);
    return 0;
}
