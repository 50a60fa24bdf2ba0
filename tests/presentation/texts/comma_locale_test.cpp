// SPDX-License-Identifier: GPL-3.0-or-later
// Every figure a user reads, made while the C library's locale writes a
// decimal comma (de_DE.UTF-8, as a German desktop sets it): the report, the
// result and code-method tables and the stress diagram's texts must read as
// they do in the C locale, to the byte. A figure written through the C
// library would read "21,16 cm" there.
#include "presentation/calculation/calculation.h"
#include "presentation/diagram/stress_diagram_layout.h"
#include "presentation/diagram/stress_diagram_texts.h"
#include "presentation/report/calculation_report.h"
#include "presentation/tables/code_method_table.h"
#include "presentation/tables/copied_table.h"
#include "presentation/texts/startup_texts.h"
#include "tests/support/box_numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace settlement {
namespace {

using namespace testing;

constexpr const char* kCommaLocale = "de_DE.UTF-8";

// The process's whole locale for as long as it lives; the one before after.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) : before_(std::setlocale(LC_ALL, nullptr)) {
        active_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, before_.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;
    bool active() const { return active_; }

private:
    std::string before_;
    bool active_ = false;
};

// A calculation that brings out a kind of figure: the code method's table,
// the share of the sublayers read off their curve, [s] and the settlement in
// mm, a water table above the base.
struct Footing {
    const char* name;
    std::vector<std::pair<int, std::string>> edits;
    CodeMethodTexts codeMethod;
    std::string allowableMm;
};

CodeMethodTexts fak(const char* value) {
    CodeMethodTexts texts;
    texts.fak = value;
    return texts;
}

CodeMethodTexts everyCodeMethodBox() {
    CodeMethodTexts texts = fak("120");
    texts.psiS = "1.1";
    texts.zn = "6.5";
    texts.es = {"5.5", "", "7.25", "", ""};
    return texts;
}

const std::vector<Footing> kFootings{
    {"WorkedExample", {}, fak("180"), ""},
    {"ReadOffTheCurveAgainstAllowable", {{kLoadBox, "2000"}}, fak("180"), "12.5"},
    {"WaterAboveTheBase", {{kWaterTableBox, "0.5"}}, everyCodeMethodBox(), "200"},
    {"OddFooting",
     {{kLoadBox, "333.3"}, {kBaseLengthBox, "3.7"}, {kBaseWidthBox, "1.3"}},
     fak("180"),
     "0.0000123"},
};

// A diagram frame and a font of fixed width: what matters here is the texts,
// not where they stand.
std::vector<std::string> diagramTexts(const StressDiagramModel& model) {
    const diagram::TextMeasure measure{
        [](std::string_view text) { return 7.0 * static_cast<double>(text.size()); }, 15};
    const diagram::StressDiagramLayout layout =
        diagram::stressDiagramLayout(model, diagram::Box{0, 0, 900, 640}, measure);
    std::vector<std::string> texts{diagram::caption(model), diagram::waterTableCaption(model),
                                   diagram::settlementTitle(model)};
    for (const diagram::PlacedLabel& label : layout.labels)
        texts.push_back(label.text);
    for (std::size_t i = 0; i < model.references.size(); ++i)
        texts.push_back(diagram::referenceLabel(model, i));
    return texts;
}

// Every text of the footing's calculation a user can read, one a line.
std::string everyText(const Footing& footing) {
    BoxTexts boxes = startupTexts();
    for (const auto& [box, text] : footing.edits)
        boxes[boxIndex(box)] = text;
    ProjectInfo project;
    project.allowableSettlement = footing.allowableMm;
    const Calculation run = runHeadless({boxes, footing.codeMethod, project});
    std::string text =
        calculationReport({run, "", "2026-12-12 09:30", "settlement 1.0.0"}, true).plainText();
    text += tabSeparatedTable(run.rows, run.totalText);
    text += codeMethodCopiedText(run.codeMethodView);
    for (const std::string& line : diagramTexts(stressDiagramModel(run.records)))
        text += line + "\n";
    return text;
}

// A digit, a comma and digits that are not a group of three before a point
// or a further group ("1,234.50" groups; "21,16" is a decimal comma).
std::vector<std::string> commaDecimals(const std::string& text) {
    // A hand-written scan: GCC 12 warns inside <regex> under the sanitizers.
    const auto digit = [&](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    std::vector<std::string> found;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!(digit(i) && i + 1 < text.size() && text[i + 1] == ',' && digit(i + 2))) {
            ++i;
            continue;
        }
        std::size_t end = i + 2;
        while (digit(end))
            ++end;
        const std::size_t digits = end - (i + 2);
        const bool followed = end < text.size() && (text[end] == '.' || text[end] == ',');
        if (followed)
            ++end;
        if (!(digits == 3 && followed))
            found.push_back(text.substr(i, end - i));
        i = end;
    }
    return found;
}

TEST(CommaLocale, TheSignOfACommaDecimalIsSeen) {
    EXPECT_EQ(commaDecimals("s = 17,39 cm；1,234.50；12,345,678.00；0,2σc"),
              (std::vector<std::string>{"7,39", "0,2"}));
}

TEST(CommaLocale, EveryFigureReadsAsInTheCLocale) {
    for (const Footing& footing : kFootings) {
        SCOPED_TRACE(footing.name);
        std::string inC;
        {
            const ScopedLocale c("C");
            ASSERT_TRUE(c.active());
            inC = everyText(footing);
        }
        ASSERT_TRUE(commaDecimals(inC).empty()) << commaDecimals(inC).front();

        const ScopedLocale comma(kCommaLocale);
        // Not skipped: scripts/install-deps generates the locale.
        ASSERT_TRUE(comma.active()) << kCommaLocale << " is not generated on this system";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        const std::string inComma = everyText(footing);
        EXPECT_EQ(commaDecimals(inComma), std::vector<std::string>{});
        EXPECT_EQ(inComma, inC);
    }
}

} // namespace
} // namespace settlement
