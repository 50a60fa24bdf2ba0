// SPDX-License-Identifier: GPL-3.0-or-later
// What settlement-cli prints on standard output: the result table for a
// terminal, CSV (RFC 4180) or one JSON object with every figure of the run.
#pragma once

#include "calc/consolidation/consolidation_result.h"
#include "presentation/calculation/calculation.h"
#include "presentation/calculation/plan_calculation.h"

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settlement::cli {

enum class OutputFormat { Table, Csv, Json, Summary };

struct FileOutcome;

// One output format, described once: its name after --format, its lines in
// the help text, how it writes the run of one file, and how it writes the
// files of a batch: each as it is done, and all after the last.
struct OutputFormatEntry {
    OutputFormat format;
    std::string_view name;
    std::array<std::string_view, 2> help; // the second line may be empty
    // Null: even one file is written as a batch of one.
    void (*writeOne)(std::ostream& out, const Calculation& run, bool codeMethodShown);
    void (*writeEach)(std::ostream& out, const FileOutcome& file);              // may be null
    void (*writeAll)(std::ostream& out, const std::vector<FileOutcome>& files); // may be null
};

// table, csv, json and summary, in the order of the help text.
extern const std::array<OutputFormatEntry, 4> kOutputFormats;

const OutputFormatEntry& outputFormat(OutputFormat format);
// The format named name, if there is one.
const OutputFormatEntry* outputFormatNamed(std::string_view name);

// Writes a run in a format that writes one file (table, CSV or JSON). A
// refused run gives nothing in the table and CSV formats (its message is on
// standard error) and, in JSON, an object with only "messages" and "refused".
// The code method (规范法) is in the table and CSV formats when
// codeMethodShown (--code-method); JSON always has it.
void writeRun(std::ostream& out, const Calculation& run, OutputFormat format,
              bool codeMethodShown = false);

// The result table with its Chinese headers, columns lined up in terminal
// cells (a 汉字 takes two), then the total line; with the code method shown,
// then its table, figures, notes and the side-by-side line.
void writeTable(std::ostream& out, const Calculation& run, bool codeMethodShown = false);
// Header row, the rows of points 0 to N and a last line with the total; every
// line has twelve fields and ends with CRLF. With the code method shown, then
// its header and rows (fourteen fields) and its figures, one field a line.
void writeCsv(std::ostream& out, const Calculation& run, bool codeMethodShown = false);
// One JSON object; see writeJson in output_formats.cpp for the keys.
void writeJson(std::ostream& out, const Calculation& run, bool codeMethodShown = false);

// A footing plan in a format that writes one file: JSON as writeJson's
// keys "refused", "footings", "pairs" and "check" (see writePlanJson in
// output_formats.cpp); table and CSV a block per footing, then the pairs and
// the checks. A refused plan gives its reason only (JSON), nothing (table and
// CSV: the reason is on standard error). With consolidation (a plan is not
// timed: its refusal) the JSON has it under "consolidation".
void writePlan(std::ostream& out, const PlanCalculation& plan, OutputFormat format,
               const std::optional<ConsolidationResult>& consolidation = std::nullopt);

// One input file of a batch and what became of it.
struct FileOutcome {
    std::string name;                      // as given; "<stdin>" for "-"
    std::optional<Calculation> run;        // none when the file could not be read
    std::string error;                     // then why, on one line
    bool codeMethodShown = false;          // --code-method
    std::optional<PlanCalculation> plan{}; // instead of run, for a file with a plan
    std::optional<ConsolidationResult> planConsolidation{}; // a plan's, when the file asks
};

// In a batch, the table of a file under a line naming it ("== FILE").
void writeTableOfFile(std::ostream& out, const FileOutcome& file);
// One line per file under a header line: the file, the total as the total
// box shows it, the number of sublayers, the number of messages, and what
// became of the calculation (完成, the refusal, or an input error).
void writeSummary(std::ostream& out, const std::vector<FileOutcome>& files);
// The same as CSV (RFC 4180, CRLF line ends).
void writeSummaryCsv(std::ostream& out, const std::vector<FileOutcome>& files);
// One JSON object per line: "file", then the keys of writeJson, or "error".
void writeJsonLines(std::ostream& out, const std::vector<FileOutcome>& files);

// Lines of cells, each column padded to its widest cell in terminal cells,
// columns two blanks apart, a rule of '-' under the first line, no blanks at
// the end of a line.
std::string alignedTable(const std::vector<std::vector<std::string>>& lines);

// A CSV field, in double quotes (doubled inside) when it holds a comma, a
// double quote, CR or LF.
std::string csvField(std::string_view text);

// A 32-bit value as a JSON number: a short decimal that reads back as exactly
// the same float ("162.4", "17.392384", "1e-07"). Infinities and NaN, which
// JSON cannot write as numbers, give null.
std::string jsonNumber(Stored value);

} // namespace settlement::cli
