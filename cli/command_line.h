// The command line of settlement-cli:
//
//   settlement-cli [--format table|csv|json] [FILE]
//   settlement-cli --help | --version
//
// FILE is a UTF-8 JSON input file (see presentation/input_file.h), "-" reads
// standard input, no FILE computes the worked example of the input window.
#pragma once

#include "cli/output_formats.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace settlement::cli {

// Exit statuses.
inline constexpr int kExitCompleted = 0; // the calculation ran (messages or not)
inline constexpr int kExitUsage = 1;     // bad command line, unreadable or bad input file
inline constexpr int kExitRefused = 2;   // the calculation refused the input

struct CommandLine {
    enum class Action { Run, Help, Version };
    Action action = Action::Run;
    OutputFormat format = OutputFormat::Table;
    std::optional<std::string> file; // "-": standard input; none: the worked example
};

struct CommandLineResult {
    std::optional<CommandLine> commandLine;
    std::string error; // one line, when the arguments make no sense
};

// The arguments after the program name, read with CLI11. "--help" and
// "--version" win over everything else; "--format" takes "table", "csv" or
// "json" as the next argument or after "="; "--" ends the options.
CommandLineResult parseCommandLine(const std::vector<std::string>& arguments);

std::string usageText();
std::string versionText();

// The whole program: reads the input, runs the calculation, writes the chosen
// format to out and every message and error to err, and returns the exit
// status.
int runCommandLine(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                   std::ostream& err);

} // namespace settlement::cli
