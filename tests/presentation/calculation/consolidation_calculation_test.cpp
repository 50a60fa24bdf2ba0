// SPDX-License-Identifier: GPL-3.0-or-later
// What the Calculation keeps of settlement over time: the texts as typed and
// the result, computed once the code method was; nothing without its inputs
// or for a run refused before its sublayers.
#include "presentation/calculation/calculation.h"
#include "presentation/tables/consolidation_table.h"
#include "presentation/texts/startup_texts.h"

#include <gtest/gtest.h>

namespace settlement {
namespace {

// Code-method texts with only fak typed as "180". Every other field keeps its default.
CodeMethodTexts fak180() {
    CodeMethodTexts texts;
    texts.fak = "180";
    return texts;
}

// Consolidation texts for two layers with one time, "1". The first layer fills only its first
// field, the second fills its second; both fill the third.
ConsolidationTexts clayTimed() {
    ConsolidationTexts texts;
    texts.layers = {{"2.5", "", "top", "", ""}, {"", "0.02", "both", "", ""}};
    texts.times = {"1"};
    return texts;
}

// With code-method and consolidation texts both given, the result holds one block per method. The
// typed consolidation texts are kept unchanged.
TEST(ConsolidationCalculation, KeepsTheTextsAndTheResultOfBothMethods) {
    const Calculation c = calculate({startupTexts(), fak180(), {}, clayTimed()});
    ASSERT_TRUE(c.consolidationTexts);
    EXPECT_EQ(*c.consolidationTexts, clayTimed());
    ASSERT_TRUE(c.consolidation);
    EXPECT_FALSE(c.consolidation->layerWise->refused);
    EXPECT_FALSE(c.consolidation->codeMethod->refused);
    const ConsolidationView view = consolidationView(*c.consolidation);
    ASSERT_EQ(view.blocks.size(), 2U);
    EXPECT_EQ(view.blocks[0].title, kLayerWiseConsolidationTitle);
    EXPECT_EQ(view.blocks[0].notes.size(), 3U); // layers 3, 4 and 5 settle at once
}

// Leaving out the consolidation texts gives no result. With every box empty the run is refused,
// and the consolidation texts are still kept but no consolidation is computed.
TEST(ConsolidationCalculation, NoneWithoutItsInputsOrBeforeTheSublayers) {
    EXPECT_FALSE(calculate({startupTexts(), fak180()}).consolidation);
    BoxTexts boxes = startupTexts();
    boxes.fill("");
    const Calculation refused = calculate({boxes, fak180(), {}, clayTimed()});
    EXPECT_TRUE(refused.refused);
    EXPECT_TRUE(refused.consolidationTexts);
    EXPECT_FALSE(refused.consolidation);
}

TEST(ConsolidationCalculation, EveryRefusalAndNoteHasWords) {
    // Casts every integer from 0 through Modulus to a refusal kind, naming layer 2. Each kind
    // needs a non-empty key, and its worded text must have no '{' left in it.
    for (int kind = 0; kind <= static_cast<int>(ConsolidationRefusalKind::Modulus); ++kind) {
        const ConsolidationRefusal refusal{static_cast<ConsolidationRefusalKind>(kind), 2};
        EXPECT_FALSE(consolidationRefusalKey(refusal.kind).empty());
        EXPECT_EQ(consolidationRefusalText(refusal).find('{'), std::string::npos) << kind;
    }
    // Each note names the layer it was given.
    EXPECT_EQ(consolidationNoteText({ConsolidationNoteKind::Outside, 4}),
              "第4层不在本方法的计算深度内，其固结参数未用");
    EXPECT_EQ(consolidationNoteText({ConsolidationNoteKind::Immediate, 3}),
              "第3层未给固结参数，其沉降按瞬时完成计");
}

} // namespace
} // namespace settlement
