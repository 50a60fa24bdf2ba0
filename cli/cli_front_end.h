// The calculation run without windows: the box texts come from an input
// file, every message box becomes a line "错误: TEXT" on standard error, and
// the rows of the results window are collected for printing.
#pragma once

#include "calc/compute_settlement.h"
#include "ui/result_rows.h"
#include "ui/startup_texts.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace settlement::cli {

class CliFrontEnd final : public SettlementFrontEnd {
public:
    // messageLines receives "错误: TEXT\n" for every message as it is shown
    // (may be null).
    CliFrontEnd(BoxTexts boxes, std::ostream* messageLines);

    std::string boxText(int box) const override;
    void showMessage(std::string_view text) override;
    void showResultsWindow() override;
    void addBaseRow(const BaseRow& row) override;
    void showTotal(Stored totalSettlement) override;
    void addPointRow(const PointRow& row) override;

    const std::vector<std::string>& messages() const { return messages_; }
    // The texts of the results-window rows, point 0 first.
    const std::vector<RowTexts>& rows() const { return rows_; }

private:
    BoxTexts boxes_;
    std::ostream* messageLines_;
    std::vector<std::string> messages_;
    std::vector<RowTexts> rows_;
};

// Everything one run leaves for the output formats.
struct RunReport {
    std::vector<std::string> messages; // every message text, in order
    bool refused = false;
    std::string refusal;        // the refusal text when refused
    CalcRecords records;        // the run's records
    Stored totalSettlement = 0; // the 32-bit running sum, before display rounding
    std::string totalText;      // what the total box shows
    std::vector<RowTexts> rows; // the results-window rows, point 0 first
};

// Runs one calculation on the box texts. Messages go to messageLines as they
// are shown (may be null).
RunReport runSettlement(const BoxTexts& boxes, std::ostream* messageLines);

} // namespace settlement::cli
