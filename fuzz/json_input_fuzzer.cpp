// SPDX-License-Identifier: GPL-3.0-or-later
// Input files: arbitrary bytes either give the 45 box texts or a one-line
// error. Box texts read from a file survive being written back as an input
// file, and the run on them is checked like any other and printed in every
// format of settlement-cli, the JSON output readable by the same JSON reader.
#include "cli/output_formats.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/run_checks.h"
#include "presentation/calculation/calculation.h"
#include "presentation/files/input_file.h"
#include "presentation/files/json_tree.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using namespace settlement;

const JsonValue* member(const JsonValue& object, std::string_view key) {
    for (const JsonMember& m : object.members) {
        if (m.key == key)
            return &m.value;
    }
    return nullptr;
}

void checkOutputs(const InputTexts& texts) {
    const Calculation report = runHeadless(texts);

    std::ostringstream json;
    cli::writeRun(json, report, cli::OutputFormat::Json);
    const JsonReadResult parsed = readJson(json.str());
    FUZZ_CHECK(parsed.value.has_value());
    const JsonValue& document = *parsed.value;
    FUZZ_CHECK(document.kind == JsonValue::Kind::Object);
    const JsonValue* messages = member(document, "messages");
    FUZZ_CHECK(messages != nullptr && messages->items.size() == report.messages.size());
    const JsonValue* rows = member(document, "rows");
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
    cli::writeRun(csv, report, cli::OutputFormat::Csv);
    std::ostringstream table;
    cli::writeRun(table, report, cli::OutputFormat::Table);
    if (report.refused) {
        FUZZ_CHECK(csv.str().empty() && table.str().empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const InputFileResult input = readInputFile(text);
    if (!input.texts) {
        const std::string error = describe(input.error);
        FUZZ_CHECK(input.error.problem != InputFileProblem::None);
        FUZZ_CHECK(input.error.line >= 1 && input.error.column >= 1);
        FUZZ_CHECK(error.find_first_of("\r\n") == std::string::npos);
        return 0;
    }
    FUZZ_CHECK(input.error.problem == InputFileProblem::None);

    const InputFileResult again = readInputFile(writeInputFile(*input.texts));
    FUZZ_CHECK(again.texts.has_value());
    FUZZ_CHECK(again.texts->layerCount() == input.texts->layerCount());
    for (int place = 1; place <= inputPlaces(input.texts->layerCount()); ++place)
        FUZZ_CHECK(again.texts->text(place) == input.texts->text(place));

    fuzzing::runAndCheck(boxTextsOf(*input.texts));
    checkOutputs(*input.texts);
    return 0;
}
