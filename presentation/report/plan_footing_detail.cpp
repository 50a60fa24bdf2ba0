// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/plan_footing_detail.h"

#include "presentation/report/code_method_report.h"
#include "presentation/texts/number_patterns.h"

namespace settlement {
namespace {

// Where the columns go: after σz of the result table, after
// zᵢᾱᵢ − zᵢ₋₁ᾱᵢ₋₁ of the code method's.
constexpr std::size_t kStressColumn = 4;
// Column of zᵢᾱᵢ − zᵢ₋₁ᾱᵢ₋₁ in the code method's table; the neighbour columns go at 7 and 8.
constexpr std::size_t kAreaStepColumn = 6;
// Relative widths for the inserted columns, in the same units as the table's other weights.
constexpr int kNeighbourColumnWeight = 8;
constexpr int kAreaColumnWeight = 4;
// The inserted stress and area figures are written with two decimals each.
constexpr int kStressDecimals = 2;
constexpr int kAreaDecimals = 2;
// Shown in cells that have no figure, such as the base row or rows past the supplied values.
constexpr std::string_view kNoFigure = "—";

// A block of the default kind, carrying only the text.
ReportBlock paragraph(std::string text) {
    ReportBlock block;
    block.text = std::move(text);
    return block;
}

// Inserts a column of figures at column of every row, the marked cells after
// it moved along.
void insertColumn(ReportTable& table, std::size_t column, std::string_view header, int weight,
                  const std::vector<std::string>& cells) {
    // Header, weight and numeric flag are inserted at the same index so these parallel lists stay
    // aligned with the rows; an empty numeric list stays empty.
    table.header.insert(table.header.begin() + static_cast<std::ptrdiff_t>(column),
                        std::string(header));
    table.weights.insert(table.weights.begin() + static_cast<std::ptrdiff_t>(column), weight);
    if (!table.numeric.empty())
        table.numeric.insert(table.numeric.begin() + static_cast<std::ptrdiff_t>(column), true);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        std::vector<std::string>& row = table.rows[i];
        // A row too short for the column gets its cell at its end; rows beyond the supplied cells
        // get a dash.
        row.insert(row.begin() + static_cast<std::ptrdiff_t>(std::min(column, row.size())),
                   i < cells.size() ? cells[i] : std::string(kNoFigure));
    }
    // Marked cells at or right of the new column move one place right, so each mark stays on the
    // cell it named: a mark at column 5 becomes column 6 when a column goes in at 5.
    for (auto& [row, col] : table.marked) {
        if (col >= column)
            ++col;
    }
}

const PlanFooting& footingAt(const PlanCalculation& plan, int footing) {
    // Footings are numbered from 1; at() throws for 0 or a number past the last footing.
    return plan.result.footings.at(static_cast<std::size_t>(footing - 1));
}

const MethodCheck& methodCheck(const PlanCheck& check, GoverningMethod method) {
    return method == GoverningMethod::CodeMethod ? check.codeMethod : check.layerWise;
}

// The tables of one footing: its line, the layer-wise table with the total,
// the code method's table with its figures.
void appendFootingTables(const PlanCalculation& plan, int footing,
                         std::vector<ReportBlock>& blocks) {
    // The plan's per-footing runs and its result footings are indexed in parallel by the same
    // number.
    const Calculation& run = plan.footings.at(static_cast<std::size_t>(footing - 1));
    const PlanFooting& f = footingAt(plan, footing);
    blocks.push_back(paragraph(detailedFootingLine(plan, footing)));
    // Only blocks appended after this index belong to this footing, so the search below finds this
    // footing's result table and no earlier one.
    const std::size_t resultsAt = blocks.size();
    appendResultTable(run, blocks);
    for (std::size_t i = resultsAt; i < blocks.size(); ++i) {
        if (blocks[i].kind == ReportBlock::Kind::Table) {
            addNeighbourStressColumn(blocks[i].table, f);
            break;
        }
    }
    const CodeMethodView& view = run.codeMethodView;
    // With no code method texts the footing ends after its result table.
    if (run.codeMethodTexts.blank())
        return;
    // A refused code method gets its reason instead of a table and figures.
    if (!view.refusal.empty()) {
        blocks.push_back(paragraph(std::string(kCodeMethodName) + "不计算：" + view.refusal));
        return;
    }
    // The neighbour columns are added before the table is moved into the block list.
    ReportTable table = codeMethodReportTable(view);
    addNeighbourAreaColumns(table, f);
    blocks.push_back({ReportBlock::Kind::Table, {}, std::move(table)});
    for (const std::string& figure : view.figures)
        blocks.push_back(paragraph(figure));
}

} // namespace

std::optional<int> governingFooting(const PlanCalculation& plan) {
    // With a refused plan, or counts that do not pair runs with results, no footing can be named.
    if (plan.refused() || plan.footings.size() != plan.result.footings.size())
        return std::nullopt;
    const PlanCheck& check = plan.result.check;
    const GoverningMethod other = check.governing == GoverningMethod::CodeMethod
                                      ? GoverningMethod::LayerWise
                                      : GoverningMethod::CodeMethod;
    // The governing method is asked first; if it has no largest settlement the other method's
    // footing is used.
    for (const GoverningMethod method : {check.governing, other}) {
        if (const auto& largest = methodCheck(check, method).largest)
            return largest->footing;
    }
    return std::nullopt;
}

std::string detailedFootingLine(const PlanCalculation& plan, int footing) {
    const PlanFooting& f = footingAt(plan, footing);
    const CalcRecords& r = plan.footings.at(static_cast<std::size_t>(footing - 1)).records;
    std::string line = "基础" + f.name + "（x = " + patterns::shortest(f.x) +
                       " m，y = " + patterns::shortest(f.y) + " m，l = " + patterns::shortest(f.l) +
                       " m，b = " + patterns::shortest(f.b) +
                       " m，F = " + patterns::shortest(f.load) +
                       " kN；p = " + patterns::fixed2(r.basePressure) +
                       " kPa，p0 = " + patterns::fixed2(r.netPressure) + " kPa）";
    // With several footings the line explains how the other footings' loads are added; with three
    // footings it says 计入其他2个基础.
    if (plan.result.footings.size() > 1)
        line += "计入其他" + std::to_string(plan.result.footings.size() - 1) +
                "个基础的荷载：σz = 4αc·p0 + σz相邻，σz相邻为其他基础在本基础中心点下引起的附加"
                "应力（角点法）；规范法各层的附加应力面积 ΔAi = 4p0(zᵢᾱᵢ − zᵢ₋₁ᾱᵢ₋₁) + "
                "ΔAi相邻，Δs' = ΔAi/Esi。";
    else
        line += "。";
    return line;
}

void addNeighbourStressColumn(ReportTable& table, const PlanFooting& footing) {
    // A table too narrow to have the stress column is left as it is.
    if (table.header.size() <= kStressColumn)
        return;
    // The stress column is renamed to include the neighbours, and their share is inserted right
    // after it, at column 5.
    table.header[kStressColumn] = kStressWithNeighboursHeader;
    std::vector<std::string> cells;
    for (const double stress : footing.neighbourStress)
        cells.push_back(patterns::decimals(stress, kStressDecimals));
    // One cell per row from neighbourStress; rows past its end get a dash.
    insertColumn(table, kStressColumn + 1, kNeighbourShareHeader, kNeighbourColumnWeight, cells);
}

void addNeighbourAreaColumns(ReportTable& table, const PlanFooting& footing) {
    if (table.header.size() <= kAreaStepColumn)
        return;
    // The base row has no area.
    std::vector<std::string> neighbours{std::string(kNoFigure)};
    std::vector<std::string> taken{std::string(kNoFigure)};
    for (std::size_t i = 0; i < footing.codeMethod.rows.size(); ++i) {
        // A row past the end of areaNeighbours is written as 0.00.
        const double share = i < footing.areaNeighbours.size() ? footing.areaNeighbours[i] : 0.0;
        neighbours.push_back(patterns::decimals(share, kAreaDecimals));
        taken.push_back(patterns::decimals(footing.codeMethod.rows[i].area, kAreaDecimals));
    }
    // The neighbour area goes at column 7, and the area taken right after it at 8, so the two stay
    // side by side.
    insertColumn(table, kAreaStepColumn + 1, kNeighbourAreaHeader, kAreaColumnWeight, neighbours);
    insertColumn(table, kAreaStepColumn + 2, kAreaTakenHeader, kAreaColumnWeight, taken);
}

void detailGoverningFooting(const PlanCalculation& plan, int footing, std::size_t resultsAt,
                            std::size_t codeMethodAt, std::vector<ReportBlock>& blocks) {
    const PlanFooting& f = footingAt(plan, footing);
    // The tables are found and widened before the paragraph is inserted, because the insertion
    // would shift every later index by one.
    for (std::size_t i = codeMethodAt; i < blocks.size(); ++i) {
        if (blocks[i].kind == ReportBlock::Kind::Table) {
            addNeighbourAreaColumns(blocks[i].table, f);
            break;
        }
    }
    // The result table stands in 三, before the next heading.
    for (std::size_t i = resultsAt + 1;
         i < blocks.size() && blocks[i].kind != ReportBlock::Kind::Heading; ++i) {
        if (blocks[i].kind == ReportBlock::Kind::Table) {
            addNeighbourStressColumn(blocks[i].table, f);
            break;
        }
    }
    // The footing's line goes straight after the block at resultsAt.
    if (resultsAt < blocks.size())
        blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(resultsAt) + 1,
                      paragraph(detailedFootingLine(plan, footing)));
}

void appendEveryFootingSection(CalculationReport& report, const PlanCalculation& plan) {
    // A refused plan has no footing tables to show.
    if (plan.refused())
        return;
    std::vector<ReportBlock>& blocks = report.blocks;
    ReportBlock title;
    title.kind = ReportBlock::Kind::Heading;
    title.text = sectionHeading(blocks, kEveryFootingSectionName);
    blocks.push_back(std::move(title));
    // Each footing, numbered from 1, gets its line and tables in plan order under the one heading.
    for (int n = 1; n <= static_cast<int>(plan.footings.size()); ++n)
        appendFootingTables(plan, n, blocks);
}

} // namespace settlement
