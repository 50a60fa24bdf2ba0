/*
 * Describes the twelve result columns once and turns a base row or a point row into twelve cell
 * texts by looping over that description. Each column holds a member pointer into PointRow for
 * point rows. Its BaseCell either points into BaseRow or gives a fixed text for the row of the
 * base. The first column has no value pointer, so point rows show their own index there, and the
 * base row shows "0".
 */
#include "presentation/result_columns.h"

namespace settlement {

namespace {

using patterns::NumberPattern;

// The coefficient at the base is 1 by definition and never computed; the
// base lies at depth 0.
constexpr BaseCell kBaseNumber{"0"};
constexpr BaseCell kBaseDepth{"0"};
constexpr BaseCell kBaseCoefficient{"1.000"};
// No text and a null value pointer, so the base row shows an empty cell in these columns.
constexpr BaseCell kEmpty{};

} // namespace

// The order here fixes each column's index in RowTexts, and every output relies on that index.
// Only depth and the two stresses have keptAtBase set. Only 自重应力 and 附加应力 read a value from the
// base row; the additional stress at the base is the row's netPressure.
const std::array<ResultColumn, kResultColumns> kResultTableColumns = {{
    {"序号", 600, nullptr, NumberPattern::Whole, kBaseNumber, "", false},
    {"深度(m)", 900, &PointRow::boundaryDepth, NumberPattern::Fixed2, kBaseDepth, "boundaryDepth",
     true},
    {"分层厚度(m)", 1240, &PointRow::sublayerThickness, NumberPattern::Fixed2, kEmpty,
     "sublayerThickness", false},
    {"自重应力(kPa)",
     1440,
     &PointRow::selfWeightStress,
     NumberPattern::Fixed2,
     {"", &BaseRow::selfWeightStress},
     "selfWeightStress",
     true},
    {"附加应力(kPa)",
     1440,
     &PointRow::additionalStress,
     NumberPattern::Fixed2,
     {"", &BaseRow::netPressure},
     "additionalStress",
     true},
    {"应力系数(4X)", 1340, &PointRow::stressCoefficient, NumberPattern::Fixed3, kBaseCoefficient,
     "stressCoefficient", false},
    {"平均自重应力(kPa)", 1740, &PointRow::meanSelfWeightStress, NumberPattern::Fixed2, kEmpty,
     "meanSelfWeightStress", false},
    {"平均附加应力(kPa)", 1740, &PointRow::meanAdditionalStress, NumberPattern::Fixed2, kEmpty,
     "meanAdditionalStress", false},
    {"平均应力之和(kPa)", 1740, &PointRow::meanStressSum, NumberPattern::Fixed2, kEmpty,
     "meanStressSum", false},
    {"e1", 740, &PointRow::e1, NumberPattern::Fixed3, kEmpty, "e1", false},
    {"e2", 740, &PointRow::e2, NumberPattern::Fixed3, kEmpty, "e2", false},
    {"分层沉降量 (cm)", 1740, &PointRow::sublayerSettlement, NumberPattern::Fixed2, kEmpty,
     "sublayerSettlement", false},
}};

// A base cell with a value pointer is formatted with grouped2. Otherwise its fixed text is copied,
// and that text may be empty.
RowTexts baseRowTexts(const BaseRow& row) {
    RowTexts texts;
    for (std::size_t i = 0; i < kResultColumns; ++i) {
        const BaseCell& cell = kResultTableColumns[i].base;
        texts[i] = cell.value ? patterns::grouped2(row.*cell.value) : std::string(cell.text);
    }
    return texts;
}

// Every column except 序号 formats its member with its own pattern. 序号 has a null pointer, so it
// gets row.index written in decimal.
RowTexts pointRowTexts(const PointRow& row) {
    RowTexts texts;
    for (std::size_t i = 0; i < kResultColumns; ++i) {
        const ResultColumn& column = kResultTableColumns[i];
        texts[i] = column.value ? patterns::formatted(row.*column.value, column.pattern)
                                : std::to_string(row.index);
    }
    return texts;
}

} // namespace settlement
