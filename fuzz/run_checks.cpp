// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/run_checks.h"

#include "calc/records.h"
#include "fuzz/fuzz_check.h"
#include "presentation/tables/result_columns.h"
#include "presentation/texts/number_patterns.h"

#include <cstring>
#include <string>

namespace settlement::fuzzing {
namespace {

using testing::RecordedRun;

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

constexpr std::string_view kMessage = "message:";

void checkRefused(const RecordedRun& recorded, const RunResult& run) {
    // Refused over the input window: the refusal, after the base message when
    // the base lay at or below the bottom of the profile, and nothing else.
    FUZZ_CHECK(run.refusal.has_value());
    const std::string refusal = refusalMessage(*run.refusal);
    FUZZ_CHECK(startsWith(refusal, std::string(kCheckDataMessage) + "\n"));
    FUZZ_CHECK(refusal.size() > kCheckDataMessage.size() + 1);
    const auto& events = recorded.events;
    FUZZ_CHECK(events.size() == 1 || events.size() == 2);
    if (events.size() == 2) {
        FUZZ_CHECK(events[0] == std::string(kMessage) + std::string(kCheckDataMessage));
    }
    FUZZ_CHECK(events.back() == std::string(kMessage) + refusal);
    FUZZ_CHECK(recorded.rows.empty());
}

void checkCompleted(const RecordedRun& recorded, const RunResult& run) {
    const CalcRecords& r = run.records;
    const int n = r.sublayerTotal;
    // The table holds points 0 to 99: at most 100 rows in the results window.
    FUZZ_CHECK(n >= 0 && n <= kMaxSublayers);
    int sum = 0;
    for (int k = 1; k <= r.input.slotCount(); ++k) {
        FUZZ_CHECK(r.sublayerCount[k] >= 0 && r.sublayerCount[k] <= kMaxSublayers);
        sum += r.sublayerCount[k];
    }
    FUZZ_CHECK(sum == n);

    const auto& events = recorded.events;
    std::size_t e = 0;
    // The base at or below the bottom of the profile: told over the input window.
    if (e < events.size() && events[e] == std::string(kMessage) + std::string(kCheckDataMessage))
        ++e;
    FUZZ_CHECK(e < events.size() && events[e++] == "results window");
    FUZZ_CHECK(e < events.size() && events[e++] == "row 0");
    // Messages over the results window: e1 and e2 of each sublayer at most.
    int messages = 0;
    for (; e < events.size() && startsWith(events[e], kMessage); ++e) {
        const std::string_view text = std::string_view(events[e]).substr(kMessage.size());
        FUZZ_CHECK(text == kOutOfRangeMessage ||
                   startsWith(text, std::string(kCheckDataMessage) + "\n"));
        ++messages;
    }
    FUZZ_CHECK(messages <= 2 * n);
    FUZZ_CHECK(e < events.size() && events[e++] == "total");
    for (int j = 1; j <= n; ++j)
        FUZZ_CHECK(e < events.size() && events[e++] == "row " + std::to_string(j));
    FUZZ_CHECK(e == events.size());

    FUZZ_CHECK(recorded.rows.size() == static_cast<std::size_t>(n));
    for (int j = 1; j <= n; ++j) {
        const PointRow& row = recorded.rows[static_cast<std::size_t>(j - 1)];
        FUZZ_CHECK(row.index == j);
        // A boundary below the base at depth 0 is refused, never computed.
        FUZZ_CHECK(row.boundaryDepth != 0);
        for (const std::string& text : pointRowTexts(row))
            FUZZ_CHECK(!text.empty());
    }
    // Point 0 shows its two stresses; its other cells stay empty.
    const RowTexts base = baseRowTexts(recorded.baseRow);
    FUZZ_CHECK(!base[3].empty() && !base[4].empty());
    FUZZ_CHECK(!patterns::totalText(recorded.shownTotal).empty());
}

// Bit for bit (a NaN equals itself), field by field: the row's padding bytes
// are not part of it.
bool sameBits(Stored a, Stored b) {
    return std::memcmp(&a, &b, sizeof(Stored)) == 0;
}

bool sameRow(const PointRow& a, const PointRow& b) {
    constexpr Stored PointRow::*kValues[] = {&PointRow::boundaryDepth,
                                             &PointRow::sublayerThickness,
                                             &PointRow::selfWeightStress,
                                             &PointRow::additionalStress,
                                             &PointRow::stressCoefficient,
                                             &PointRow::meanSelfWeightStress,
                                             &PointRow::meanAdditionalStress,
                                             &PointRow::meanStressSum,
                                             &PointRow::e1,
                                             &PointRow::e2,
                                             &PointRow::sublayerSettlement};
    for (const auto value : kValues) {
        if (!sameBits(a.*value, b.*value))
            return false;
    }
    return a.index == b.index && a.e1OutOfRange == b.e1OutOfRange &&
           a.e2OutOfRange == b.e2OutOfRange;
}

bool sameRows(const std::vector<PointRow>& a, const std::vector<PointRow>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!sameRow(a[i], b[i]))
            return false;
    }
    return true;
}

} // namespace

BoxTexts boxTextsOf(std::string_view data) {
    BoxTexts texts;
    for (std::size_t box = 0; box < texts.size() && !data.empty(); ++box) {
        const std::size_t end = data.find('\n');
        texts[box] = std::string(data.substr(0, end));
        data = end == std::string_view::npos ? std::string_view() : data.substr(end + 1);
    }
    return texts;
}

void runAndCheck(const BoxTexts& texts) {
    RecordedRun recorded;
    recorded.boxes = texts;
    const RunResult run = recorded.compute();
    FUZZ_CHECK(run.status == RunStatus::Completed || run.status == RunStatus::Refused);
    if (run.status == RunStatus::Refused)
        checkRefused(recorded, run);
    else
        checkCompleted(recorded, run);

    // Compute again with the same boxes (Back, Compute): nothing carries over.
    RecordedRun again;
    again.boxes = texts;
    const RunResult second = again.compute();
    FUZZ_CHECK(second.status == run.status);
    FUZZ_CHECK(again.events == recorded.events);
    FUZZ_CHECK(sameRows(again.rows, recorded.rows));
}

} // namespace settlement::fuzzing
