// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/report_sections.h"

#include "calc/input_boxes.h"
#include "calc/number.h"
#include "calc/read_number.h"
#include "presentation/calculation/input_notes.h"
#include "presentation/texts/float_text.h"
#include "presentation/texts/number_patterns.h"

#include <cmath>

namespace settlement {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// Blanks are trimmed, then the whole rest must be consumed: a sign, digits with an optional point,
// and an exponent that has digits. "1." and ".5" pass. "1,19" stops at the comma and fails.
bool readsAsItself(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return false;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-')
        ++i;
    int digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++digits;
    }
    // digits counts both sides of the point, so a lone "." fails.
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        // An exponent mark with no digits after it, as in "3e", fails.
        if (i == start)
            return false;
    }
    return i == text.size();
}

namespace {

// The shortest decimal that reads back as the kept value.
std::string shortest(Stored value) {
    // Non-finite values are spelled out here, so float_text::shortest only ever gets finite ones.
    // NaN is the one value unequal to itself.
    if (!std::isfinite(value))
        return value != value ? "NaN" : (value > 0 ? "∞" : "-∞");
    return float_text::shortest(value);
}

// A settlement in mm from the total in cm, as the total box shows it, with
// two decimals like every other figure of the report.
std::string millimetres(Stored totalCm) {
    // The total is rounded in cm as the total box rounds it, then multiplied by 10: 21.70 cm gives
    // "217.00".
    return patterns::decimals(wide(patterns::roundedTotal(totalCm)) * 10, 2);
}

std::string limitText(double mm) {
    return patterns::significant(mm, 6);
}

// A settlement in mm against [s]; the comparison is made in tenths of a
// millimetre, the precision the figure is shown with.
std::string against(double mm, std::optional<double> allowableMm, bool withheld) {
    if (!std::isfinite(mm))
        return "，不是有限的数值，无法与容许沉降量比较。";
    if (!allowableMm)
        return "；未给定容许沉降量[s]，未作比较。";
    // A checker does not sign a verdict on inputs read otherwise than typed.
    if (withheld)
        return "，容许沉降量 [s] = " + limitText(*allowableMm) + " mm；" +
               std::string(kVerdictWithheld);
    // Both sides are taken in tenths of a mm. The figure is rounded as shown, and the limit gets a
    // 1e-6 tolerance. Against 200 mm, 200.04 gives 2000 tenths and passes, while 200.06 gives 2001
    // and fails.
    const bool within = std::round(mm * 10) <= *allowableMm * 10 + 1e-6;
    return std::string(" ") + (within ? "≤" : ">") +
           " 容许沉降量 [s] = " + limitText(*allowableMm) + " mm，" +
           (within ? "满足要求。" : "不满足要求。");
}

// The layer-wise total as the total box shows it, in cm and mm.
std::string layerWiseFigure(Stored totalCm) {
    // A non-finite total is written by totalText alone, in cm, with no mm figure.
    if (!std::isfinite(totalCm))
        return patterns::totalText(totalCm) + " cm";
    // Two decimals in cm and mm ("21.70 cm = 217.00 mm"), as the total box
    // rounds it.
    return patterns::decimals(wide(patterns::roundedTotal(totalCm)), 2) +
           " cm = " + millimetres(totalCm) + " mm";
}

double layerWiseMm(Stored totalCm) {
    // The rounded cm total times 100 is a count of tenths of a mm; that count is rounded and
    // divided by 10 to give mm to one decimal.
    return std::round(wide(patterns::roundedTotal(totalCm)) * 100) / 10;
}

} // namespace

// A plain decimal needs no note, so the result is empty. Otherwise the value is readNumber's
// result as the calculation stores it. Only a blank water-table box gets the wording for 0 at the
// ground.
std::string valueUsed(int box, std::string_view typed) {
    if (readsAsItself(typed))
        return {};
    const Stored used = store(readNumber(typed));
    const bool waterTable = box == basicBox(&SettlementInput::waterTableDepth).number;
    if (waterTable && used == 0 && typed.find_first_not_of(" \t") == std::string_view::npos)
        return "0（地下水位于地面）";
    return "按 " + shortest(used) + " 计";
}

// Scans for runs in which each number is one more than the one before it. A run of two or more is
// written with a dash, and runs are joined by 、: {1, 2, 4} gives "第1–2、4分层".
std::string sublayerRanges(const std::vector<int>& sublayers) {
    std::string text = "第";
    for (std::size_t i = 0; i < sublayers.size();) {
        std::size_t end = i;
        while (end + 1 < sublayers.size() && sublayers[end + 1] == sublayers[end] + 1)
            ++end;
        text += (i > 0 ? "、" : "") + std::to_string(sublayers[i]);
        if (end > i)
            text += "–" + std::to_string(sublayers[end]);
        i = end + 1;
    }
    return text + "分层";
}

// Below 1 % the settlement is called negligible. Otherwise the share, when known, is given as a
// whole percent (0.664 gives "66%") before the total is called unreliable.
std::string suspectShareText(std::optional<double> share) {
    if (share && *share < kNegligibleShare)
        return "，不足总沉降量的1%，其沉降量可忽略。";
    std::string text;
    if (share)
        text = "，占总沉降量的" + patterns::decimals(100 * *share, 0) + "%";
    return text + "。总沉降量不可靠。";
}

std::string settlementAgainst(double mm, std::optional<double> allowableMm, bool withheld) {
    return against(mm, allowableMm, withheld);
}

// When a code-method value exists, it is judged and the layer-wise figure only stands beside it.
// Otherwise the layer-wise total is judged. Any misread input withholds both verdicts.
std::vector<std::string> conclusion(const ConclusionInput& input) {
    std::vector<std::string> lines;
    const bool withheld = input.misreadInputs > 0;
    // Judging the layer-wise figure needs a computed run and no refusal.
    const bool layerWise = input.layerWiseRefusal.empty() && input.computed;
    if (input.codeMethodMm) {
        // The code method's s = ψs·s' is the design value of the settlement.
        const std::string s = patterns::decimals(*input.codeMethodMm, 1) + " mm";
        lines.push_back("按规范法（GB 50007-2011第5.3.5条）计算的地基最终沉降量 s = ψs·s' = " + s +
                        against(*input.codeMethodMm, input.allowableMm, withheld));
        if (layerWise)
            lines.push_back("分层总和法计算值 " + layerWiseFigure(input.layerWiseTotal) +
                            "（分层总和法，未乘ψs，供比较）。");
        lines.push_back("以规范法的沉降量s为准：它按规范乘以沉降计算经验系数ψs，是规范规定的"
                        "地基最终沉降量；分层总和法计算值未乘ψs，只供比较。");
    } else if (layerWise) {
        const std::string figure = layerWiseFigure(input.layerWiseTotal);
        // The verdict compares the mm figure rounded as shown, not the raw cm total.
        lines.push_back("分层总和法计算值（未按规范乘以沉降计算经验系数ψs）ΣΔsi = " + figure +
                        against(layerWiseMm(input.layerWiseTotal), input.allowableMm, withheld));
        lines.push_back(
            "以分层总和法计算值为准：本次没有规范法的计算结果；该值未乘ψs，"
            "作为规范的地基最终沉降量时应乘以ψs（规范法需给定地基承载力特征值fak或ψs）。");
    }
    // A refusal is stated after the figures. With no refusal, no computed run and no code-method
    // value, this single sentence is returned in place of every other line.
    if (!input.layerWiseRefusal.empty())
        lines.push_back("分层总和法拒绝计算：" + std::string(input.layerWiseRefusal) +
                        "未得出沉降量。");
    else if (!input.computed && !input.codeMethodMm)
        return {"基底以下没有可计算的土层，本次未计算沉降量，无法作出结论。"};
    // Applies only when a layer-wise figure is judged. A missing share is treated as not
    // negligible.
    if (layerWise && input.suspectSublayers > 0) {
        std::string line = "有" + std::to_string(input.suspectSublayers) +
                           "个分层的孔隙比在e-p曲线范围（0～400 kPa）以外读取并按0计";
        if (input.suspectShare && *input.suspectShare < kNegligibleShare)
            line += "，其沉降量不足分层总和法总沉降量的1%，可忽略。";
        else
            line += "，分层总和法总沉降量不可靠；应补充相应压力下的压缩试验数据后重新计算。";
        lines.push_back(std::move(line));
    }
    if (input.profileTooShallow)
        lines.push_back(std::string(kProfileTooShallow) +
                        "：所给土层的底面高于地基变形计算深度，应补充下卧土层资料（见五）。");
    if (input.misreadInputs > 0)
        lines.push_back(misreadCount(static_cast<std::size_t>(input.misreadInputs)) + "，见五。");
    return lines;
}

// Only the typed names are filled in; signature and date stay empty.
std::vector<SignatureRow> signatureRows(const ProjectInfo& project) {
    return {{"计算", project.calculatedBy, {}, {}},
            {"校核", project.checkedBy, {}, {}},
            {"审核", project.approvedBy, {}, {}}};
}

} // namespace settlement
