// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/plan_report.h"

#include "presentation/tables/plan_bearing_columns.h"
#include "presentation/tables/plan_table.h"

#include <algorithm>

namespace settlement {
namespace {

// Builds a block that carries only text, such as a heading, a paragraph or the plan drawing's
// empty marker; its table is left default.
ReportBlock textBlock(ReportBlock::Kind kind, std::string text) {
    ReportBlock block;
    block.kind = kind;
    block.text = std::move(text);
    return block;
}

// Every column gets weight 1 and is marked numeric, except the first, which gets weight 2 and is
// left as text. front() needs at least one header column.
ReportBlock tableBlock(std::vector<std::string> header,
                       std::vector<std::vector<std::string>> rows) {
    ReportBlock block;
    block.kind = ReportBlock::Kind::Table;
    block.table.weights.assign(header.size(), 1);
    block.table.weights.front() = 2;
    block.table.numeric.assign(header.size(), true);
    block.table.numeric.front() = false;
    block.table.header = std::move(header);
    block.table.rows = std::move(rows);
    return block;
}

} // namespace

// n counts the plan's footings by their texts. The sentence ends one of two ways. With an empty
// detailedFooting, sections 三 up to lastSingleFootingSection cover the form's single footing
// without neighbours. Otherwise they cover that footing with its neighbours, and the conclusion
// rests on it. E.g. "九", "七", "3" gives "…三至七为沉降量最大的基础3计入相邻荷载的计算…".
std::string planMethodSentence(const PlanCalculation& plan, std::string_view planSection,
                               std::string_view lastSingleFootingSection,
                               std::string_view detailedFooting) {
    const std::size_t n = plan.texts.footings.size();
    return "相邻荷载：本计算附有基础平面（共" + std::to_string(n) + "个基础，见" +
           std::string(planSection) +
           "），各基础中心点下的附加应力计入其他基础的影响，按应力叠加原理采用角点法"
           "计算（GB 50007-2011 第5.3.9条，π取真值）：分层总和法在各分层界面的σz中加入相邻基础的"
           "σz，规范法在各层附加应力面积中加入相邻基础的应力面积（p0/fak仍按本基础的p0）。三至" +
           std::string(lastSingleFootingSection) +
           (detailedFooting.empty() ? std::string("为输入窗口中单个基础未计相邻荷载的计算。")
                                    : "为沉降量最大的基础" + std::string(detailedFooting) +
                                          "计入相邻荷载的计算（结论以其为准）。");
}

// The clause naming the detailed footing appears only when one is given. Otherwise the neighbours'
// influence is said to be counted in the plan section alone.
std::string planScopeSentence(std::string_view planSection, std::string_view detailedFooting) {
    return "本计算书只计算地基的最终沉降量，不包括地基承载力验算和沉降随时间的发展（固结过程）；"
           "相邻基础荷载的影响只在" +
           (detailedFooting.empty() ? std::string()
                                    : "基础" + std::string(detailedFooting) + "的计算和") +
           std::string(planSection) + "中计入。";
}

// The section's blocks are gathered locally and appended to the end of report.blocks in one
// insert. The heading is numbered from the blocks already in the report, so it is made before
// anything is added.
void appendPlanSection(CalculationReport& report, const PlanCalculation& plan) {
    std::vector<ReportBlock> blocks;
    blocks.push_back(
        textBlock(ReportBlock::Kind::Heading, sectionHeading(report.blocks, kPlanSectionName)));
    // A refused plan gets only its heading and the reason: no drawing, tables or checks.
    if (plan.refused()) {
        blocks.push_back(
            textBlock(ReportBlock::Kind::Paragraph, "基础平面未计算：" + plan.refusal));
    } else {
        blocks.push_back(textBlock(ReportBlock::Kind::Paragraph,
                                   "各基础埋深相同，土层与规范法参数同一、二。坐标x、y为基础中心（m"
                                   "），l沿x方向，b沿y方向；"
                                   "沉降量为基础中心点的最终沉降量（mm），“其中相邻荷载”为分层总和"
                                   "法中相邻基础引起的部分。"));
        // The drawing's model is kept on the report itself. The PlanDrawing block, with no text,
        // only marks where it is placed.
        report.planDrawing = planDrawingModel(plan);
        blocks.push_back(textBlock(ReportBlock::Kind::PlanDrawing, {}));
        // Header and rows both get the bearing columns from the same plan, so their column counts
        // stay matched.
        blocks.push_back(tableBlock(withBearingColumns(footingTableHeader(), plan),
                                    withBearingCells(footingTableRows(plan), plan)));
        // The pair table and the check table each appear only when they have something to show.
        if (!plan.result.pairs.empty())
            blocks.push_back(tableBlock(pairTableHeader(), pairTableRows(plan)));
        if (!plan.result.check.layerWise.footings.empty())
            blocks.push_back(tableBlock(settlementCheckHeader(), settlementCheckRows(plan)));
        for (std::string& line : checkLines(plan))
            blocks.push_back(textBlock(ReportBlock::Kind::Paragraph, std::move(line)));
    }
    // The signature block, kept apart, still closes the report.
    report.blocks.insert(report.blocks.end(), blocks.begin(), blocks.end());
}

} // namespace settlement
