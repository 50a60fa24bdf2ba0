// SPDX-License-Identifier: GPL-3.0-or-later
// The results table as tab-separated text for the clipboard.
#include "presentation/tables/copied_table.h"
#include "tests/support/worked_example.h"

#include <gtest/gtest.h>

namespace settlement {
namespace {

const std::string kHeaderLine = "序号\t深度(m)\t分层厚度(m)\t自重应力(kPa)\t附加应力(kPa)\t"
                                "应力系数(4X)\t平均自重应力(kPa)\t平均附加应力(kPa)\t"
                                "平均应力之和(kPa)\te1\te2\t分层沉降量 (cm)\n";

// Rows 0 and 1 of the worked example, as the list shows them.
const RowTexts& kBaseRow = testing::kWorkedExampleRows[0];
const RowTexts& kFirstRow = testing::kWorkedExampleRows[1];

TEST(TabSeparatedTable, HeaderRowsAndTotalInOrder) {
    EXPECT_EQ(
        tabSeparatedTable({kBaseRow, kFirstRow}, "17.39"),
        kHeaderLine + "0\t0\t\t21.60\t162.40\t1.000\t\t\t\t\t\t\n" +
            "1\t0.80\t0.80\t28.00\t129.94\t0.800\t24.80\t146.17\t170.97\t1.128\t0.931\t7.40\n" +
            "总沉降量(cm)\t17.39\n");
}

TEST(TabSeparatedTable, RowsStayInTheOrderGiven) {
    EXPECT_EQ(
        tabSeparatedTable({kFirstRow, kBaseRow}, "17.39"),
        kHeaderLine +
            "1\t0.80\t0.80\t28.00\t129.94\t0.800\t24.80\t146.17\t170.97\t1.128\t0.931\t7.40\n" +
            "0\t0\t\t21.60\t162.40\t1.000\t\t\t\t\t\t\n" + "总沉降量(cm)\t17.39\n");
}

TEST(TabSeparatedTable, NoRowsGivesHeaderAndTotal) {
    EXPECT_EQ(tabSeparatedTable({}, ""), kHeaderLine + "总沉降量(cm)\t\n");
}

// Texts go over unchanged (signs, infinities, group separators); only a
// character that would split a cell becomes a blank.
TEST(TabSeparatedTable, CellTextsGoOverUnchangedSaveTabsAndLineBreaks) {
    const struct {
        const char* shown;
        const char* copied;
    } cases[] = {{"-3.14", "-3.14"},       {"∞", "∞"},     {"-∞", "-∞"},    {"NaN", "NaN"},
                 {"1,234.50", "1,234.50"}, {".00", ".00"}, {"a\tb", "a b"}, {"a\r\nb", "a  b"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        RowTexts row;
        row[4] = c.shown;
        EXPECT_EQ(tabSeparatedTable({row}, c.shown), kHeaderLine + "\t\t\t\t" + c.copied +
                                                         "\t\t\t\t\t\t\t\n" + "总沉降量(cm)\t" +
                                                         c.copied + "\n");
    }
}

} // namespace
} // namespace settlement
