/*
 * Turns the calculation's rows into the twelve texts of a results-table row, and holds the table's
 * column headers with their widths in twips. baseRowTexts fills only what is known at the base:
 * index and depth as "0", the two stresses through patterns::grouped2, and the fixed coefficient
 * text. pointRowTexts fills every column of a calculated point row.
 */
#include "ui/result_rows.h"

#include "ui/number_patterns.h"

namespace settlement {

const std::array<ResultColumn, kResultColumns> kResultTableColumns = {{
    {"序号", 600},
    {"深度(m)", 900},
    {"分层厚度(m)", 1240},
    {"自重应力(kPa)", 1440},
    {"附加应力(kPa)", 1440},
    {"应力系数(4X)", 1340},
    {"平均自重应力(kPa)", 1740},
    {"平均附加应力(kPa)", 1740},
    {"平均应力之和(kPa)", 1740},
    {"e1", 740},
    {"e2", 740},
    {"分层沉降量 (cm)", 1740},
}};

// The coefficient at the base is 1 by definition and never computed.
constexpr std::string_view kBaseCoefficientText = "1.000";

RowTexts baseRowTexts(const BaseRow& row) {
    RowTexts texts;
    // Column 2 and columns 6 to 11 stay empty strings in the base row.
    texts[0] = "0";
    texts[1] = "0";
    texts[3] = patterns::grouped2(row.selfWeightStress);
    texts[4] = patterns::grouped2(row.netPressure);
    texts[5] = std::string(kBaseCoefficientText);
    return texts;
}

RowTexts pointRowTexts(const PointRow& row) {
    using patterns::fixed2;
    using patterns::fixed3;
    // Brace-initialised in the header order of kResultTableColumns: the index as a plain integer,
    // the void ratios and the coefficient to three decimals, everything else to two.
    return {std::to_string(row.index),
            fixed2(row.boundaryDepth),
            fixed2(row.sublayerThickness),
            fixed2(row.selfWeightStress),
            fixed2(row.additionalStress),
            fixed3(row.stressCoefficient),
            fixed2(row.meanSelfWeightStress),
            fixed2(row.meanAdditionalStress),
            fixed2(row.meanStressSum),
            fixed3(row.e1),
            fixed3(row.e2),
            fixed2(row.sublayerSettlement)};
}

} // namespace settlement
