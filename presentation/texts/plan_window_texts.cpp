// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/texts/plan_window_texts.h"

#include "presentation/tables/plan_table.h"
#include "presentation/tables/result_columns.h"
#include "presentation/tables/settlement_difference.h"
#include "presentation/texts/number_patterns.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace settlement {

std::string_view structureChoice(StructureKind structure) {
    return structureWords(structure);
}

std::string_view compressibilityChoice(Compressibility soil) {
    return compressibilityWords(soil);
}

// The code method's check decides the pair when it has a difference for it. Otherwise the
// layer-wise check's answer is returned. at() throws std::out_of_range when pair is past the end
// of the list it indexes.
std::optional<bool> planPairWithinLimit(const PlanCalculation& plan, std::size_t pair) {
    const PairCheck& code = plan.result.check.codeMethod.pairs.at(pair);
    if (code.difference)
        return code.ok;
    return plan.result.check.layerWise.pairs.at(pair).ok;
}

std::string planPairLabel(const PlanCalculation& plan, std::size_t pair) {
    const PairCheck& code = plan.result.check.codeMethod.pairs.at(pair);
    // The source is chosen as in planPairWithinLimit, so a pair's label and its drawn verdict come
    // from the same method.
    const PairCheck& c = code.difference ? code : plan.result.check.layerWise.pairs.at(pair);
    if (!c.difference)
        return "Δs —";
    // |Δs| and |tilt|, and which footing settles more.
    return settlesMoreText(plan.texts, c) + "，倾斜 " + patterns::decimals(std::fabs(*c.tilt), 4);
}

std::string footingDetailsCaption(const PlanFooting& footing) {
    return std::string(kPlanFootingDetailsCaption) + " — " + footingHeading(footing);
}

// A refused run shows only its refusal. Otherwise the total label, the total's text and both
// methods' figures are joined.
std::string footingDetailsTotal(const Calculation& run) {
    if (run.refused)
        return run.refusal;
    return std::string(kTotalLabel) + "  " + run.totalText + "；" + run.codeMethodView.sideBySide;
}

std::string planCountText(std::size_t footings) {
    return "共 " + std::to_string(footings) + " 个基础（最多 " + std::to_string(kMostFootings) +
           " 个）";
}

namespace {

// The index in kStructureCodes is cast to StructureKind, so the enum's order must follow
// kStructureCodes. With no code given, the loop does not run. An unknown code also gives none.
std::optional<StructureKind> structureOf(const PlanTexts& plan) {
    for (std::size_t k = 0; plan.structure && k < kStructureCodes.size(); ++k) {
        if (*plan.structure == kStructureCodes[k])
            return static_cast<StructureKind>(k);
    }
    return std::nullopt;
}

// Only spaces and tabs count as blank, and an empty text is blank.
bool blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

std::string planBayHint(const PlanTexts& plan) {
    const std::optional<StructureKind> structure = structureOf(plan);
    // The hint is shown only for a known structure with no pairs and a blank bay. Then only the
    // three kinds that check pairs of footings get it.
    if (!structure || !plan.pairs.empty() || !blank(plan.bay))
        return {};
    switch (deformationKind(*structure)) {
    case DeformationKind::Difference:
    case DeformationKind::Tilt:
    case DeformationKind::TiltAndSettlement:
        return "请填写柱距（或基础对）：" + std::string(structureWords(*structure)) +
               "按柱距内的各对基础验算，未给出时无法判断";
    case DeformationKind::Settlement:
    case DeformationKind::Average:
        break;
    }
    return {};
}

std::string planFakHint(const PlanCalculation& plan) {
    // The hint is shown only when fak is blank, the plan is not refused, and some footing has no
    // code-method settlement. With no footings, all_of is true, so no hint is shown.
    const auto settles = [](const Calculation& run) { return run.codeMethod.s.has_value(); };
    if (!blank(plan.codeMethodTexts.fak) || plan.refused() ||
        std::all_of(plan.footings.begin(), plan.footings.end(), settles))
        return {};
    return "请填写fak（地基承载力特征值，“计算”→“规范法参数…”）：规范法的沉降量需要fak，"
           "未给出时只有分层总和法的结果";
}

std::string planHeightHint(const PlanTexts& plan) {
    const std::optional<StructureKind> structure = structureOf(plan);
    if (!structure || !blank(plan.height))
        return {};
    // Only these two structure kinds have a limit that depends on Hg.
    if (structure != StructureKind::BuildingTilt && structure != StructureKind::TallStructure)
        return {};
    return "请填写Hg（自室外地面起算的建筑物高度，m）：" + std::string(structureWords(*structure)) +
           "的允许值随Hg而定";
}

std::string twoLineHeader(std::string_view header) {
    std::string text(header);
    // Only the first space becomes a line break, and a header without a space stays on one line.
    if (const std::size_t space = text.find(' '); space != std::string::npos)
        text[space] = '\n';
    return text;
}

std::string stackedPairLabel(std::string_view label) {
    static constexpr std::string_view kComma = "，";
    std::string text(label);
    // Each full-width comma, three bytes in UTF-8, becomes one '\n'. The search resumes at the
    // replacement, which cannot match again.
    for (std::size_t at = text.find(kComma); at != std::string::npos; at = text.find(kComma, at))
        text.replace(at, kComma.size(), "\n");
    return text;
}

// The text is read as pairs "i-j" separated by ',' or ';', with spaces or tabs allowed around each
// number. A trailing separator is accepted, and an empty or blank text gives an empty list rather
// than none. For example, "1-2; 3-4" gives {1,2} and {3,4}.
std::optional<std::vector<PlanPairNumbers>> readPairList(std::string_view text) {
    std::vector<PlanPairNumbers> pairs;
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
    };
    const auto number = [&]() -> std::optional<std::int64_t> {
        skipBlanks();
        std::size_t digits = 0;
        std::int64_t n = 0;
        // At most 9 digits are read, which keeps n below 10^9. A tenth digit is left unread, so
        // the check that follows fails and the whole list gives none.
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) &&
               digits < 9) {
            n = n * 10 + (text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0)
            return std::nullopt;
        skipBlanks();
        return n;
    };
    skipBlanks();
    while (at < text.size()) {
        const auto i = number();
        if (!i || at >= text.size() || text[at] != '-')
            return std::nullopt;
        ++at;
        const auto j = number();
        if (!j)
            return std::nullopt;
        pairs.push_back({*i, *j});
        // After a pair there must be a separator or the end, so "1-2 3-4" gives none.
        if (at < text.size() && (text[at] == ',' || text[at] == ';'))
            ++at;
        else if (at < text.size())
            return std::nullopt;
        skipBlanks();
    }
    return pairs;
}

// The output is written with ", " between pairs, in the form that readPairList reads back.
std::string pairListText(const std::vector<PlanPairNumbers>& pairs) {
    std::string text;
    for (const PlanPairNumbers& p : pairs)
        text += (text.empty() ? "" : ", ") + std::to_string(p[0]) + "-" + std::to_string(p[1]);
    return text;
}

} // namespace settlement
