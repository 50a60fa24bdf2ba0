// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of settlement-cli:
//
//   settlement-cli [--format table|csv|json|summary] [--code-method] [FILE...]
//   settlement-cli --help | --version
//
// FILE is a UTF-8 JSON input file (see presentation/files/input_file.h), "-" reads
// standard input, no FILE computes the worked example of the input window.
// With several files each is computed on its own; see runCommandLine.
#pragma once

#include "cli/output_formats.h"
#include "presentation/files/input_source.h" // the exit statuses

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace settlement::cli {

struct CommandLine {
    enum class Action { Run, Help, Version };
    Action action = Action::Run;
    OutputFormat format = OutputFormat::Table;
    bool codeMethod = false;        // the code method's table in the table and CSV formats
    std::vector<std::string> files; // "-": standard input; none: the worked example
};

struct CommandLineResult {
    std::optional<CommandLine> commandLine;
    std::string error; // one line, when the arguments make no sense
};

// The arguments after the program name, read with CLI11. "--help" and
// "--version" win over everything else; "--format" takes "table", "csv",
// "json" or "summary" as the next argument or after "="; "--" ends the
// options.
CommandLineResult parseCommandLine(const std::vector<std::string>& arguments);

std::string usageText();
std::string versionText();

// The whole program: reads the input, runs the calculation, writes the chosen
// format to out and every message and error to err, and returns the exit
// status. With more than one file (or --format summary) every file is
// computed on its own and a bad file does not stop the others: summary and
// csv give one line per file, json one object per line (JSON Lines) with a
// "file" key, table the table of each file under its name; messages and
// errors on err name their file.
int runCommandLine(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                   std::ostream& err);

} // namespace settlement::cli
