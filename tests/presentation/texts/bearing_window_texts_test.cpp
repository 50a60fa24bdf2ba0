// SPDX-License-Identifier: GPL-3.0-or-later
// The 承载力验算 window's words: which indices a soil class asks for, fa by
// §5.2.5 with its terms (a published problem), and the guide's section that
// names the window's command and choices as the window shows them.
#include "presentation/texts/bearing_window_texts.h"

#include "presentation/calculation/calculation.h"
#include "presentation/files/input_file.h"
#include "presentation/texts/guide_bearing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace settlement {
namespace {

struct NeedCase {
    std::string_view soilClass;
    BearingColumn column;
    bool needed;
};

// Samples from the class-by-column table: clay asks for e and IL but not ρc, red clay for αw but
// not e, "other" for ηb and ηd, and muck for fak alone.
TEST(BearingWindowTexts, AClassAsksForTheIndicesOfTable524) {
    const NeedCase cases[] = {
        {"clay", BearingColumn::E, true},       {"clay", BearingColumn::Il, true},
        {"clay", BearingColumn::RhoC, false},   {"red-clay", BearingColumn::AlphaW, true},
        {"red-clay", BearingColumn::E, false},  {"silt", BearingColumn::RhoC, true},
        {"silt", BearingColumn::EtaB, false},   {"other", BearingColumn::EtaB, true},
        {"other", BearingColumn::EtaD, true},   {"fine-sand", BearingColumn::E, false},
        {"muck", BearingColumn::AlphaW, false}, {"muck", BearingColumn::Fak, true},
    };
    for (const NeedCase& c : cases)
        EXPECT_EQ(bearingColumnNeeded(c.soilClass, c.column), c.needed)
            << c.soilClass << " " << static_cast<int>(c.column);
}

// φk = 20 (Mb 0.51, Md 3.06, Mc 5.66), ck = 15, b = 4, d = 2, γ = γm = 18.5:
// fa = 235.86 (published 235.86).
TEST(BearingWindowTexts, FaByStrengthWithEachTerm) {
    // waterTableDepth -1 is given with method 5.2.5; the second layer's φk and ck feed the
    // strength formula.
    const InputFileResult file = readInputFile(R"({
      "load": 1500, "baseDepth": 2, "baseLength": 4, "baseWidth": 4, "waterTableDepth": -1,
      "layers": [
        {"thickness": 2, "unitWeight": 18.5, "voidRatios": [0.9, 0.85, 0.82, 0.79, 0.77, 0.75]},
        {"thickness": 10, "unitWeight": 18.5, "voidRatios": [0.8, 0.77, 0.75, 0.73, 0.71, 0.7],
         "phik": 20, "ck": 15}
      ],
      "bearing": {"method": "5.2.5", "softLayers": []}
    })");
    ASSERT_TRUE(file.boxes);
    const Calculation run = calculate({*file.boxes, file.codeMethod, file.project, file.bearing});
    // A refused check has no figures to test, so the test stops there.
    ASSERT_TRUE(run.bearing && !run.bearing->refused);
    const std::vector<std::string> lines = bearingFigureLines(*run.bearing);
    // With γ = γm = 18.5: 0.51·18.5·4 = 37.74, 3.06·18.5·2 = 113.22 and 5.66·15 = 84.90, which add
    // up to 235.86.
    const std::string fa = "fa = Mb·γ·b + Md·γm·d + Mc·ck = 37.74 + 113.22 + 84.90 = 235.86 kPa";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        // Any line may carry the figure, and it may continue after kPa, so only the line's start
        // is compared.
        return line.starts_with(fa);
    })) << lines.at(3);
    // The input lists no soft layers, so their table has no rows.
    EXPECT_TRUE(softLayerRows(*run.bearing).empty());
}

TEST(BearingWindowTexts, TheGuideNamesTheWindowsCommandAndChoices) {
    const std::string_view guide = guideBearingHtml();
    std::string command(kBearingCommand);
    // The command's (&B) marker is taken out before searching the guide; the text must contain it,
    // or find gives npos and erase throws.
    command.erase(command.find("(&B)"), 4);
    EXPECT_NE(guide.find(command), std::string_view::npos) << command;
    for (const BearingMethodChoice& choice : kBearingMethodChoices) {
        // Choices with an empty key are skipped; every other choice's words must appear in the
        // guide as the window shows them.
        if (!choice.key.empty()) {
            EXPECT_NE(guide.find(choice.words), std::string_view::npos) << choice.words;
        }
    }
    EXPECT_NE(guide.find(kBearingNeededHint), std::string_view::npos);
}

} // namespace
} // namespace settlement
