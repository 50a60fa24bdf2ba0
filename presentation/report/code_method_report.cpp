// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/code_method_report.h"

#include "presentation/calculation/input_notes.h"
#include "presentation/tables/code_method_table.h"

namespace settlement {

// The view's header, weights and rows are taken as they stand; only the header texts and the
// column alignment are changed here.
ReportTable codeMethodReportTable(const CodeMethodView& view) {
    // Every column but the layer's holds figures, set flush right.
    ReportTable table{view.header, view.weights, view.rows, {}, {}, false};
    // Each unit on a line of its own under its symbol: "p1\n(kPa)".
    for (std::string& header : table.header) {
        // Only the last " (" counts, and only its space is replaced, so "p1 (kPa)" becomes "p1", a
        // line break, "(kPa)"; a header without " (" is left as it is.
        if (const auto unit = header.rfind(" ("); unit != std::string::npos)
            header.replace(unit, 1, "\n");
    }
    // Sized from the header so every column has a flag; an empty header leaves no first flag to
    // clear.
    table.numeric.assign(view.header.size(), true);
    if (!table.numeric.empty())
        table.numeric.front() = false;
    return table;
}

std::optional<double> appendCodeMethodSection(const Calculation& calculation, bool asked,
                                              std::vector<ReportBlock>& blocks) {
    // With no code-method inputs and no request, nothing at all is appended, not even the heading.
    if (calculation.codeMethodTexts.blank() && !asked)
        return std::nullopt;
    const auto paragraph = [&blocks](std::string text) {
        blocks.push_back({ReportBlock::Kind::Paragraph, std::move(text), {}});
    };
    blocks.push_back({ReportBlock::Kind::Heading, std::string(kCodeMethodHeading), {}});
    // Four fixed paragraphs describe the method; only the depth rule's wording comes from
    // codeMethodDepthRule().
    for (const std::string& line : {
             std::string("s = ψs·s'，s' = Σ 4p0/Esi·(zi·ᾱi − "
                         "zi−1·ᾱi−1)：ψs为沉降计算经验系数，ᾱ为矩形面积角点下的平均附加应力系数"
                         "（附录K表K.0.1-2，按闭合式计算），基底中点取四个角点。"),
             std::string("各层的压缩模量Esi按该层实际受到的压力范围由e-"
                         "p曲线求得：p1为该层自重应力的平均值，p2 = p1 + "
                         "该层附加应力的平均值，Es = (1 + e1)(p2 − p1)/(e1 − e2)。"),
             "地基变形计算深度zn：" + codeMethodDepthRule(),
             std::string("ψs按表5.3.5由压缩模量的当量值Ēs和p0/fak内插，fak为地基承载力特征值。"),
         })
        paragraph(line);
    if (calculation.refused)
        paragraph("分层总和法拒绝计算：" + calculation.layerWiseRefusalReason +
                  "规范法不需分层，照常计算。");
    if (const std::string typed = codeMethodValuesUsed(calculation.codeMethodTexts); !typed.empty())
        paragraph("规范法参数按开头的数字读取：" + typed + "。");
    const CodeMethodView& view = calculation.codeMethodView;
    // On a refusal the section keeps its heading, the method's text and any parameter line, but
    // shows no table and gives no settlement for the conclusion.
    if (!view.refusal.empty()) {
        paragraph("不计算：" + view.refusal);
        return std::nullopt;
    }
    blocks.push_back({ReportBlock::Kind::Table, {}, codeMethodReportTable(view)});
    for (const std::string& figure : view.figures)
        paragraph(figure);
    for (const std::string& note : view.notes)
        paragraph(std::string(kCodeMethodNotePrefix) + note);
    paragraph(view.sideBySide);
    // The settlement is returned only after the table, its figures, its notes and the comparison
    // line have been appended.
    return calculation.codeMethod.s;
}

} // namespace settlement
