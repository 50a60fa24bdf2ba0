// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/report_sections.h"

#include "calc/input_boxes.h"
#include "calc/number.h"
#include "calc/read_number.h"
#include "presentation/texts/float_text.h"
#include "presentation/texts/number_patterns.h"

#include <cmath>

namespace settlement {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A plain decimal as a number is written: optional sign, digits with at most
// one point, optional exponent; blanks around it allowed.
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
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        if (i == start)
            return false;
    }
    return i == text.size();
}

// The shortest decimal that reads back as the kept value.
std::string shortest(Stored value) {
    if (!std::isfinite(value))
        return value != value ? "NaN" : (value > 0 ? "∞" : "-∞");
    return float_text::shortest(value);
}

// A settlement in mm from the total in cm, as the total box shows it.
std::string millimetres(Stored totalCm) {
    return patterns::decimals(wide(patterns::roundedTotal(totalCm)) * 10, 1);
}

std::string limitText(double mm) {
    return patterns::significant(mm, 6);
}

// One method's settlement against [s]; the comparison is made in hundredths
// of a centimetre, the precision the total is shown with.
std::string judged(std::string_view method, Stored totalCm, std::optional<double> allowableMm) {
    const std::string s =
        std::string(method) + "计算的最终沉降量 s = " + patterns::totalText(totalCm) + " cm";
    if (!std::isfinite(totalCm))
        return s + "，不是有限的数值，无法与容许沉降量比较。";
    if (!allowableMm)
        return s + "（" + millimetres(totalCm) + " mm）；未给定容许沉降量。";
    const double hundredths = std::round(wide(patterns::roundedTotal(totalCm)) * 100);
    const bool within = hundredths <= *allowableMm * 10 + 1e-6;
    return s + " = " + millimetres(totalCm) + " mm " + (within ? "≤" : ">") +
           " 容许沉降量 [s] = " + limitText(*allowableMm) + " mm，" +
           (within ? "满足要求。" : "不满足要求。");
}

} // namespace

std::string valueUsed(int box, std::string_view typed) {
    if (readsAsItself(typed))
        return {};
    const Stored used = store(readNumber(typed));
    const bool waterTable = box == basicBox(&SettlementInput::waterTableDepth).number;
    if (waterTable && used == 0 && typed.find_first_not_of(" \t") == std::string_view::npos)
        return "0（地下水位于地面）";
    return "按 " + shortest(used) + " 计";
}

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

std::vector<std::string> conclusion(const ConclusionInput& input) {
    std::vector<std::string> lines;
    if (!input.layerWiseRefusal.empty())
        lines.push_back("分层总和法拒绝计算：" + std::string(input.layerWiseRefusal) +
                        "未得出沉降量。");
    else if (!input.computed)
        return {"基底以下没有可计算的土层，本次未计算沉降量，无法作出结论。"};
    else
        lines.push_back(judged("按分层总和法", input.layerWiseTotal, input.allowableMm));
    if (input.otherTotal)
        lines.push_back(
            judged("按" + std::string(input.otherMethod), *input.otherTotal, input.allowableMm));
    if (input.suspectSublayers > 0)
        lines.push_back("有" + std::to_string(input.suspectSublayers) +
                        "个分层的孔隙比在e-p曲线范围（0～400 kPa）以外读取并按0计，"
                        "总沉降量不可靠；应补充相应压力下的压缩试验数据后重新计算。");
    return lines;
}

std::vector<SignatureRow> signatureRows(const ProjectInfo& project) {
    return {{"计算", project.calculatedBy, std::string(kDateLine)},
            {"校核", project.checkedBy, std::string(kDateLine)},
            {"审核", project.approvedBy, std::string(kDateLine)}};
}

} // namespace settlement
