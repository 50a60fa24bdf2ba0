// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/tables/result_columns.h"

namespace settlement {

namespace {

using patterns::NumberPattern;

// The coefficient at the base is 1 by definition and never computed; the
// base lies at depth 0.
constexpr BaseCell kBaseNumber{"0"};
constexpr BaseCell kBaseDepth{"0"};
constexpr BaseCell kBaseCoefficient{"1.000"};
// This cell has neither text nor value, since the per-sublayer columns have no sublayer above the
// base.
constexpr BaseCell kEmpty{};

} // namespace

// The array's order is the table's column order, and every function below walks it by index.
// .value points at the PointRow figure shown with .pattern; the one column without it, 序号, shows
// the point's index. .base gives the base row's cell as fixed text or a BaseRow member. The e
// columns carry their out-of-range flag and the pressure the curve was read at, and the settlement
// column is marked along with its row.
const std::array<ResultColumn, kResultColumns> kResultTableColumns = {{
    {.header = "序号",
     .widthTwips = 600,
     .tooltip = "分层界面的序号：0为基础底面，j为第j分层的底面",
     .base = kBaseNumber},
    {.header = "深度(m)",
     .widthTwips = 900,
     .tooltip = "分层界面在基础底面以下的深度 z，m",
     .value = &PointRow::boundaryDepth,
     .pattern = NumberPattern::Fixed2,
     .base = kBaseDepth,
     .key = "boundaryDepth",
     .keptAtBase = true},
    {.header = "分层厚度(m)",
     .widthTwips = 1240,
     .tooltip = "该界面以上分层的厚度 hi，m（名义厚度0.4b，土层最后一个分层取余下的厚度）",
     .value = &PointRow::sublayerThickness,
     .pattern = NumberPattern::Fixed2,
     .base = kEmpty,
     .key = "sublayerThickness"},
    {.header = "自重应力(kPa)",
     .widthTwips = 1440,
     .tooltip = "界面处土的自重应力 σc，kPa（地下水位以下用浮重度）",
     .value = &PointRow::selfWeightStress,
     .pattern = NumberPattern::Fixed2,
     .base = {"", &BaseRow::selfWeightStress},
     .key = "selfWeightStress",
     .keptAtBase = true},
    {.header = "附加应力(kPa)",
     .widthTwips = 1440,
     .tooltip = "界面处基础中心点下的附加应力 σz = 4αc·p0，kPa",
     .value = &PointRow::additionalStress,
     .pattern = NumberPattern::Fixed2,
     .base = {"", &BaseRow::netPressure},
     .key = "additionalStress",
     .keptAtBase = true},
    {.header = "应力系数(4X)",
     .widthTwips = 1340,
     .tooltip = "基础中心点下的附加应力系数 4αc（αc为角点法应力系数）",
     .value = &PointRow::stressCoefficient,
     .pattern = NumberPattern::Fixed3,
     .base = kBaseCoefficient,
     .key = "stressCoefficient",
     .windowHeader = "应力系数(4αc)"},
    {.header = "平均自重应力(kPa)",
     .widthTwips = 1740,
     .tooltip = "该分层上下界面自重应力的平均值 p1i，kPa",
     .value = &PointRow::meanSelfWeightStress,
     .pattern = NumberPattern::Fixed2,
     .base = kEmpty,
     .key = "meanSelfWeightStress"},
    {.header = "平均附加应力(kPa)",
     .widthTwips = 1740,
     .tooltip = "该分层上下界面附加应力的平均值，kPa",
     .value = &PointRow::meanAdditionalStress,
     .pattern = NumberPattern::Fixed2,
     .base = kEmpty,
     .key = "meanAdditionalStress"},
    {.header = "平均应力之和(kPa)",
     .widthTwips = 1740,
     .tooltip = "p2i = 平均自重应力 + 平均附加应力，kPa",
     .value = &PointRow::meanStressSum,
     .pattern = NumberPattern::Fixed2,
     .base = kEmpty,
     .key = "meanStressSum"},
    {.header = "e1",
     .widthTwips = 740,
     .tooltip = "加载前的孔隙比 e1i：由e-p曲线在平均自重应力 p1i 处查得",
     .value = &PointRow::e1,
     .pattern = NumberPattern::Fixed3,
     .base = kEmpty,
     .key = "e1",
     .outOfRange = &PointRow::e1OutOfRange,
     .readAt = &PointRow::meanSelfWeightStress,
     .readAtName = "平均自重应力"},
    {.header = "e2",
     .widthTwips = 740,
     .tooltip = "加载后的孔隙比 e2i：由e-p曲线在平均应力之和 p2i 处查得",
     .value = &PointRow::e2,
     .pattern = NumberPattern::Fixed3,
     .base = kEmpty,
     .key = "e2",
     .outOfRange = &PointRow::e2OutOfRange,
     .readAt = &PointRow::meanStressSum,
     .readAtName = "平均应力之和"},
    {.header = "分层沉降量 (cm)",
     .widthTwips = 1740,
     .tooltip = "该分层的压缩量 Δsi = (e1i − e2i)/(1 + e1i)·hi，cm",
     .value = &PointRow::sublayerSettlement,
     .pattern = NumberPattern::Fixed2,
     .base = kEmpty,
     .key = "sublayerSettlement",
     .suspectWithItsRow = true},
}};

RowTexts baseRowTexts(const BaseRow& row) {
    RowTexts texts;
    for (std::size_t i = 0; i < kResultColumns; ++i) {
        const BaseCell& cell = kResultTableColumns[i].base;
        // A BaseRow member is written with grouped2; otherwise the cell's fixed text is used, such
        // as 1.000 for the coefficient.
        texts[i] = cell.value ? patterns::grouped2(row.*cell.value) : std::string(cell.text);
    }
    return texts;
}

RowTexts pointRowTexts(const PointRow& row) {
    RowTexts texts;
    for (std::size_t i = 0; i < kResultColumns; ++i) {
        const ResultColumn& column = kResultTableColumns[i];
        // Only the index column lacks a value pointer, so it alone shows row.index.
        texts[i] = column.value ? patterns::formatted(row.*column.value, column.pattern)
                                : std::to_string(row.index);
    }
    return texts;
}

std::string offCurveNote(const ResultColumn& column, const PointRow& row) {
    // The note names the column, the pressure the curve was read at and its value, e.g. e2：平均应力之和
    // 452.10 kPa ….
    return std::string(column.header) + "：" + std::string(column.readAtName) + " " +
           patterns::fixed2(row.*column.readAt) + " kPa 超出孔隙比计算范围（0～400 kPa），按0计。";
}

std::vector<SuspectCell> suspectCells(const PointRow& row) {
    std::vector<SuspectCell> cells;
    // why collects every off-curve note of the row, one per line, for the row-wide cells added
    // after the loop.
    std::string why;
    for (std::size_t i = 0; i < kResultColumns; ++i) {
        const ResultColumn& column = kResultTableColumns[i];
        // Only columns with an out-of-range flag, e1 and e2 here, can start a mark.
        if (column.outOfRange == nullptr || !(row.*column.outOfRange))
            continue;
        std::string note = offCurveNote(column, row);
        why += (why.empty() ? "" : "\n") + note;
        cells.push_back({static_cast<int>(i), std::move(note)});
    }
    // A row with no value off the curve has no suspect cells at all.
    if (cells.empty())
        return cells;
    // Each column marked suspectWithItsRow, the sublayer settlement here, gets all the notes at
    // once. With e1 and e2 both off the curve the row yields three cells, and the settlement's
    // cell lists both notes.
    for (std::size_t i = 0; i < kResultColumns; ++i) {
        if (kResultTableColumns[i].suspectWithItsRow)
            cells.push_back({static_cast<int>(i), "本分层的沉降量可能有误：\n" + why});
    }
    return cells;
}

std::string suspectTotalNote(int count) {
    // count is written as given at the front of the note.
    return std::to_string(count) +
           "个分层的孔隙比按0计（压力超出0～400 kPa），总沉降量可能有误；结果表中已标出这些格子。";
}

} // namespace settlement
