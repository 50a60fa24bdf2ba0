/*
 * Runs one settlement calculation from a fixed set of box texts, without a window. CliFrontEnd
 * gives computeSettlement the box texts, collects every message (optionally echoing it to a
 * stream) and turns each result row into texts. runSettlement then gathers the messages, the
 * refusal, the records, the total and the rows into one report.
 */
#include "cli/cli_front_end.h"

#include "ui/number_patterns.h"

#include <ostream>
#include <utility>

namespace settlement::cli {

CliFrontEnd::CliFrontEnd(BoxTexts boxes, std::ostream* messageLines)
    : boxes_(std::move(boxes)), messageLines_(messageLines) {}

std::string CliFrontEnd::boxText(int box) const {
    // Box numbers start at 1; at() throws for a box beyond the stored texts.
    return boxes_.at(static_cast<std::size_t>(box - 1));
}

void CliFrontEnd::showMessage(std::string_view text) {
    messages_.emplace_back(text);
    // A message is always collected. It is also printed with its prefix and flushed at once, but
    // only when a stream was given.
    if (messageLines_ != nullptr)
        *messageLines_ << "错误: " << text << '\n' << std::flush;
}

// Nothing to switch to: the rows are printed once the run is over.
void CliFrontEnd::showResultsWindow() {}

void CliFrontEnd::addBaseRow(const BaseRow& row) {
    rows_.push_back(baseRowTexts(row));
}

// The run's records keep the total; it is printed with the rows.
void CliFrontEnd::showTotal(Stored) {}

void CliFrontEnd::addPointRow(const PointRow& row) {
    rows_.push_back(pointRowTexts(row));
}

RunReport runSettlement(const BoxTexts& boxes, std::ostream* messageLines) {
    CliFrontEnd frontEnd(boxes, messageLines);
    RunResult result = computeSettlement(frontEnd);
    RunReport report;
    report.messages = frontEnd.messages();
    report.refused = result.status == RunStatus::Refused;
    report.refusal = std::move(result.refusal);
    report.records = std::move(result.records);
    report.totalSettlement = report.records.totalSettlement;
    // A refused run leaves totalText at its default, since only a run that went through gets its
    // total formatted.
    if (!report.refused)
        report.totalText = patterns::totalText(report.totalSettlement);
    report.rows = frontEnd.rows();
    return report;
}

} // namespace settlement::cli
