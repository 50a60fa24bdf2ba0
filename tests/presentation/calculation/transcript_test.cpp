// SPDX-License-Identifier: GPL-3.0-or-later
// The transcript of a run: what the display is told, step by step and as
// texts made once, and what the transcript keeps for the JSON output, the
// total box and the calculation report.
#include "presentation/calculation/transcript.h"

#include "calc/messages.h"
#include "tests/support/worked_example.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace settlement {
namespace {

using namespace testing;

// A display that writes down what it is told.
class ListeningDisplay final : public RunDisplay {
public:
    ListeningDisplay() : boxes(startupTexts()) {}

    std::string boxText(int box) const override { return boxes.at(boxIndex(box)); }
    void showMessage(std::string_view text) override {
        events.push_back("message:" + std::string(text));
    }
    void showResultsWindow() override { events.emplace_back("results window"); }
    void showRow(int point, const RowTexts& texts,
                 const std::vector<SuspectCell>& suspect) override {
        events.push_back("row " + std::to_string(point));
        rows.push_back(texts);
        suspectCells.push_back(suspect);
    }
    void showTotal(const std::string& totalText) override {
        events.push_back("total " + totalText);
    }

    BoxTexts boxes;
    std::vector<std::string> events;
    std::vector<RowTexts> rows;
    std::vector<std::vector<SuspectCell>> suspectCells;
};

int columnOf(std::string_view header) {
    for (std::size_t i = 0; i < kResultTableColumns.size(); ++i) {
        if (kResultTableColumns[i].header == header)
            return static_cast<int>(i);
    }
    return -1;
}

TEST(Transcript, WorkedExampleAsTheDisplayShowsIt) {
    ListeningDisplay display;
    const Transcript run = transcribe(display);
    ASSERT_FALSE(run.refused);
    EXPECT_EQ(run.totalText, kWorkedExampleTotal);
    EXPECT_TRUE(run.messages.empty());
    ASSERT_EQ(run.rows.size(), kWorkedExampleRows.size());
    for (std::size_t j = 0; j < run.rows.size(); ++j)
        EXPECT_EQ(run.rows[j], kWorkedExampleRows[j]) << j;
    EXPECT_EQ(display.rows, run.rows);
    EXPECT_EQ(display.events.at(0), "results window");
    EXPECT_EQ(display.events.at(1), "row 0");
    EXPECT_EQ(display.events.at(2), "total 17.39");
    EXPECT_EQ(display.events.back(), "row 27");
    EXPECT_TRUE(run.offCurve.empty());
    EXPECT_EQ(run.suspectSublayers, 0);
    EXPECT_EQ(run.totalNote, "");
    EXPECT_EQ(run.suspectCells.size(), run.rows.size());
}

// Under 2000 kN the mean stress sum of sublayer 1 lies above 400 kPa: its e2
// counts as 0, and the cells, the total box and the report say so.
TEST(Transcript, AVoidRatioReadOffTheCurveIsNotedOnce) {
    ListeningDisplay display;
    display.boxes[boxIndex(kLoadBox)] = "2000";
    const Transcript run = transcribe(display);
    ASSERT_FALSE(run.refused);
    EXPECT_EQ(run.messages, std::vector<std::string>{std::string(kOutOfRangeMessage)});

    const int e1 = columnOf("e1");
    const int e2 = columnOf("e2");
    const std::string note =
        "e2：平均应力之和 476.99 kPa 超出孔隙比计算范围（0～400 kPa），按0计。";
    ASSERT_EQ(run.offCurve.size(), 1u);
    EXPECT_EQ(run.offCurve[0].sublayer, 1);
    EXPECT_EQ(run.offCurve[0].column, e2);
    EXPECT_EQ(run.offCurve[0].note, note);
    EXPECT_TRUE(run.readOffCurve(1, e2));
    EXPECT_FALSE(run.readOffCurve(1, e1));
    EXPECT_FALSE(run.readOffCurve(2, e2));

    // Row 1's e2 and its settlement are marked, on screen as in the transcript.
    ASSERT_EQ(run.suspectCells.at(1).size(), 2u);
    EXPECT_EQ(run.suspectCells[1][0].column, e2);
    EXPECT_EQ(run.suspectCells[1][0].note, note);
    EXPECT_EQ(run.suspectCells[1][1].column, columnOf("分层沉降量 (cm)"));
    EXPECT_EQ(run.suspectCells[1][1].note, "本分层的沉降量可能有误：\n" + note);
    EXPECT_EQ(display.suspectCells.at(1).size(), 2u);
    EXPECT_TRUE(run.suspectCells.at(2).empty());
    EXPECT_EQ(run.suspectSublayers, 1);
    EXPECT_EQ(run.totalNote, suspectTotalNote(1));
}

TEST(Transcript, ARefusedRunKeepsItsMessageAndNoRows) {
    const BoxTexts boxes = [] {
        BoxTexts texts = startupTexts();
        texts[boxIndex(kBaseWidthBox)] = "0";
        return texts;
    }();
    std::vector<std::string> handled;
    const Transcript run =
        runHeadless(boxes, [&handled](std::string_view text) { handled.emplace_back(text); });
    EXPECT_TRUE(run.refused);
    EXPECT_EQ(run.messages, handled);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.refusal, run.messages[0]);
    EXPECT_TRUE(run.rows.empty());
    EXPECT_EQ(run.totalText, "");
    EXPECT_EQ(run.totalNote, "");
}

} // namespace
} // namespace settlement
