// SPDX-License-Identifier: GPL-3.0-or-later
// One calculation: what a display is told when it is replayed, step by step
// and as texts made once, what it keeps for the JSON output, the total box
// and the calculation report, and the words of the layer-wise refusals.
#include "presentation/calculation/calculation.h"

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

BoxTexts startupWith(int box, const std::string& text) {
    BoxTexts boxes = startupTexts();
    boxes[boxIndex(box)] = text;
    return boxes;
}

TEST(Calculation, WorkedExampleAsTheDisplayShowsIt) {
    ListeningDisplay display;
    const Calculation run = calculate(startupTexts());
    replay(run, display);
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
TEST(Calculation, AVoidRatioReadOffTheCurveIsNotedOnce) {
    ListeningDisplay display;
    const Calculation run = calculate(startupWith(kLoadBox, "2000"));
    replay(run, display);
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

    // Row 1's e2 and its settlement are marked, on screen as in the calculation.
    ASSERT_EQ(run.suspectCells.at(1).size(), 2u);
    EXPECT_EQ(run.suspectCells[1][0].column, e2);
    EXPECT_EQ(run.suspectCells[1][0].note, note);
    EXPECT_EQ(run.suspectCells[1][1].column, columnOf("分层沉降量 (cm)"));
    EXPECT_EQ(run.suspectCells[1][1].note, "本分层的沉降量可能有误：\n" + note);
    EXPECT_EQ(display.suspectCells.at(1).size(), 2u);
    EXPECT_TRUE(run.suspectCells.at(2).empty());
    EXPECT_EQ(run.suspectSublayers, 1);
    EXPECT_EQ(run.totalNote, suspectTotalNote(1));
    // The message comes between the row of the base and the total, as the
    // run met it.
    EXPECT_EQ(
        std::vector<std::string>(display.events.begin(), display.events.begin() + 4),
        (std::vector<std::string>{"results window", "row 0",
                                  "message:" + std::string(kOutOfRangeMessage), "total 63.83"}));
}

// The desktop is told where a void ratio fell off the curve; the texts every
// front end shares keep the message as it has always read.
TEST(Calculation, OutOfRangeReadsAreReplayedWithWhereTheyArose) {
    struct PlacingDisplay final : RunDisplay {
        void showMessage(std::string_view text) override { messages.emplace_back(text); }
        void showOutOfRange(const OutOfRangeRead& where) override { places.push_back(where); }
        std::vector<std::string> messages;
        std::vector<OutOfRangeRead> places;
    } display;
    const Calculation run = calculate(startupWith(kLoadBox, "2000"));
    replay(run, display);
    EXPECT_TRUE(display.messages.empty());
    ASSERT_EQ(display.places.size(), 1u);
    EXPECT_EQ(display.places[0].sublayer, 1);
    EXPECT_EQ(display.places[0].which, VoidRatioKind::E2);
    EXPECT_EQ(display.places[0].pressure, 476.991882f);
}

// The base below the profile and e1 = -1: messages over the input window
// before the results, and between the rows' values and the total.
TEST(Calculation, MessagesAreReplayedWhereTheRunMetThem) {
    const struct {
        const char* what;
        std::vector<std::pair<int, std::string>> boxes;
        std::vector<std::string> firstEvents;
    } cases[] = {
        {"base below the profile",
         {{kBaseDepthBox, "25"}},
         {"message:请检查数据", "results window", "row 0", "total 0"}},
        {"e1 of -1",
         {{voidRatioBox(1, 0), "-1"},
          {voidRatioBox(1, 50), "-1"},
          {voidRatioBox(1, 100), "-1"},
          {voidRatioBox(1, 200), "-1"},
          {voidRatioBox(1, 300), "-1"},
          {voidRatioBox(1, 400), "-1"}},
         {"results window", "row 0",
          "message:请检查数据\n第1分层的e1为-1，无法计算该分层的沉降量，按0计。",
          "message:请检查数据\n第2分层的e1为-1，无法计算该分层的沉降量，按0计。",
          "message:请检查数据\n第3分层的e1为-1，无法计算该分层的沉降量，按0计。", "total 2.45"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoxTexts boxes = startupTexts();
        for (const auto& [box, text] : c.boxes)
            boxes[boxIndex(box)] = text;
        ListeningDisplay display;
        const Calculation run = calculate(boxes);
        replay(run, display);
        ASSERT_GE(display.events.size(), c.firstEvents.size());
        EXPECT_EQ(std::vector<std::string>(display.events.begin(),
                                           display.events.begin() +
                                               static_cast<std::ptrdiff_t>(c.firstEvents.size())),
                  c.firstEvents);
        // Then the rows of points 1 to N, and nothing else.
        EXPECT_EQ(display.events.size(),
                  c.firstEvents.size() + static_cast<std::size_t>(run.records.sublayerTotal));
    }
}

// Everything a front end reads of a run is made here once: the boxes that
// read as another number, and the code method on the same records.
TEST(Calculation, HoldsTheInputNotesAndTheCodeMethod) {
    CodeMethodTexts codeMethod;
    codeMethod.fak = "180";
    ProjectInfo project;
    project.name = "条基A";
    const Calculation run = calculate({startupWith(kLoadBox, "64o"), codeMethod, project});
    ASSERT_EQ(run.inputNotes.size(), 1u);
    EXPECT_EQ(run.inputNotes[0].box, kLoadBox);
    EXPECT_EQ(run.inputNotes[0].value, 64.0f);
    EXPECT_EQ(run.records.input.load, 64.0f);
    EXPECT_EQ(run.project.name, "条基A");
    EXPECT_EQ(run.codeMethodTexts, codeMethod);
    EXPECT_FALSE(run.codeMethod.refused);
    EXPECT_EQ(run.codeMethodView.refusal, "");
    EXPECT_EQ(run.codeMethodView.sideBySide.rfind("分层总和法 " + run.totalText + " cm；", 0), 0u);
    ASSERT_EQ(run.pointRows.size(), run.rows.size());
    for (std::size_t j = 0; j < run.rows.size(); ++j)
        EXPECT_EQ(run.pointRows[j].index, static_cast<int>(j));
    EXPECT_EQ(run.settlementDownTo.back(), run.records.totalSettlement);
}

TEST(Calculation, ARefusedRunKeepsItsMessageAndNoRows) {
    const BoxTexts boxes = [] {
        BoxTexts texts = startupTexts();
        texts[boxIndex(kBaseWidthBox)] = "0";
        return texts;
    }();
    std::vector<std::string> handled;
    const Calculation run =
        runHeadless(boxes, [&handled](std::string_view text) { handled.emplace_back(text); });
    EXPECT_TRUE(run.refused);
    EXPECT_EQ(run.messages, handled);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.refusal, run.messages[0]);
    EXPECT_TRUE(run.rows.empty());
    EXPECT_EQ(run.totalText, "");
    EXPECT_EQ(run.totalNote, "");
    EXPECT_TRUE(run.pointRows.empty());
}

// The words of every refusal, with the box or the point it names.
TEST(RunMessages, EveryRefusalIsWordedWithWhatItNames) {
    const struct {
        Refusal refusal;
        const char* reason;
    } cases[] = {
        {{RefusalKind::NotFinite, kLoadBox},
         "“荷载(kN)”的数值超出范围：须为绝对值小于3.4×10^38的数。"},
        {{RefusalKind::NotFinite, voidRatioBox(5, 0)},
         "“第五层孔隙比(0kPa)”的数值超出范围：须为绝对值小于3.4×10^38的数。"},
        {{RefusalKind::BaseLength, kBaseLengthBox}, "基础底面长 l(m)须大于0。"},
        {{RefusalKind::BaseWidth, kBaseWidthBox}, "基础底面宽 b(m)须大于0.0125。"},
        {{RefusalKind::Pressure}, "基底压力超出计算范围：请检查荷载和基础尺寸。"},
        {{RefusalKind::TooManySublayers},
         "分层数超过99层（最多可分层99层）：请增大基础宽度或减小土层厚度。"},
        {{RefusalKind::WidthTooLarge, kBaseWidthBox},
         "基础底面宽 b(m)过大：按0.4b分层时，分层厚度超出以厘米计的整数范围。"},
        {{RefusalKind::ThicknessTooLarge}, "基底以下的土层过厚：以厘米计的土层厚度超出整数范围。"},
        {{RefusalKind::ZeroDepth, 3}, "第3个分层界面的深度为0：土层厚度不能为负值。"},
        {{RefusalKind::NegativeBaseDepth, 2}, "基础埋深d不能为负值。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(refusalReason(c.refusal), c.reason);
        EXPECT_EQ(refusalMessage(c.refusal), std::string("请检查数据\n") + c.reason);
    }
}

} // namespace
} // namespace settlement
