#include "cli/command_line.h"

#include "cli/json_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <istream>
#include <iterator>
#include <ostream>

#ifndef SETTLEMENT_VERSION
#error "SETTLEMENT_VERSION must be defined by the build"
#endif

namespace settlement::cli {

namespace {

constexpr std::string_view kProgram = "settlement-cli";

std::optional<OutputFormat> formatNamed(std::string_view name) {
    if (name == "table")
        return OutputFormat::Table;
    if (name == "csv")
        return OutputFormat::Csv;
    if (name == "json")
        return OutputFormat::Json;
    return std::nullopt;
}

struct FileText {
    std::optional<std::string> text;
    std::string error;
};

FileText readFile(const std::string& path) {
    FileText result;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        result.error = "cannot open '" + path + "': " + std::strerror(errno);
        return result;
    }
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, got);
    if (std::ferror(file))
        result.error = "cannot read '" + path + "': " + std::strerror(errno);
    else
        result.text = std::move(text);
    std::fclose(file);
    return result;
}

} // namespace

CommandLineResult parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineResult result;
    CommandLine commandLine;
    bool optionsEnded = false;
    const auto fail = [&result](std::string error) {
        result.error = std::move(error);
        return result;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            if (commandLine.file)
                return fail("more than one input file ('" + *commandLine.file + "', '" + argument +
                            "')");
            commandLine.file = argument;
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            commandLine.action = CommandLine::Action::Help;
            result.commandLine = commandLine;
            return result;
        } else if (argument == "--version") {
            commandLine.action = CommandLine::Action::Version;
            result.commandLine = commandLine;
            return result;
        } else if (argument == "--format" || argument.rfind("--format=", 0) == 0) {
            std::string name;
            if (argument == "--format") {
                if (i + 1 == arguments.size())
                    return fail("--format needs a value: table, csv or json");
                name = arguments[++i];
            } else {
                name = argument.substr(std::string_view("--format=").size());
            }
            const auto format = formatNamed(name);
            if (!format)
                return fail("unknown format '" + name + "' (expected table, csv or json)");
            commandLine.format = *format;
        } else {
            return fail("unknown option '" + argument + "'");
        }
    }
    result.commandLine = commandLine;
    return result;
}

std::string usageText() {
    return R"(Usage: settlement-cli [--format table|csv|json] [FILE]
       settlement-cli --help | --version

Computes the final consolidation settlement of a shallow rectangular
foundation by the layer-wise summation method (分层总和法), as the Compute
button of the input window does, and prints the result table.

FILE is a UTF-8 JSON file with the data of the input window; '-' reads it
from standard input. Without FILE the worked example that the input window
opens with is computed.

Options:
  --format table  the result table for a terminal, then the total (default)
  --format csv    the same as CSV (RFC 4180): header, rows, total
  --format json   every figure of the run as one JSON object
  --help          show this help and exit
  --version       show the version and exit

Input file, e.g.:
  {"load": 640, "baseDepth": 1.2, "baseLength": 2, "baseWidth": 2,
   "waterTableDepth": 1.2,
   "layers": [{"thickness": 3.2, "unitWeight": 18,
               "voidRatios": [1.19, 1.065, 0.995, 0.905, 0.850, 0.81]},
              {"thickness": 6, "unitWeight": 19,
               "voidRatios": [0.982, 0.964, 0.952, 0.936, 0.924, 0.919]}]}
Loads in kN, lengths and depths in m, unit weights in kN/m3. Up to five
layers from the ground surface down, void ratios at 0, 50, 100, 200, 300 and
400 kPa. A value is a number or a string read like the text of its input box;
a missing value is an empty box. A negative waterTableDepth means that
groundwater is not considered.

Every message the calculation shows goes to standard error as "错误: TEXT".
In JSON output, values that are not finite numbers are written as null.

Exit status: 0 the calculation ran (with or without messages),
             1 bad command line or input file, 2 the calculation was refused.
)";
}

std::string versionText() {
    return std::string(kProgram) + " " + SETTLEMENT_VERSION + "\n";
}

int runCommandLine(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    const CommandLineResult parsed = parseCommandLine(arguments);
    if (!parsed.commandLine) {
        err << kProgram << ": " << parsed.error << " (see " << kProgram << " --help)\n";
        return kExitUsage;
    }
    const CommandLine& commandLine = *parsed.commandLine;
    if (commandLine.action == CommandLine::Action::Help) {
        out << usageText();
        return kExitCompleted;
    }
    if (commandLine.action == CommandLine::Action::Version) {
        out << versionText();
        return kExitCompleted;
    }

    BoxTexts boxes = startupTexts();
    if (commandLine.file) {
        std::string name = *commandLine.file;
        std::string text;
        if (name == "-") {
            name = "<stdin>";
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (in.bad()) {
                err << kProgram << ": cannot read standard input\n";
                return kExitUsage;
            }
        } else {
            FileText file = readFile(name);
            if (!file.text) {
                err << kProgram << ": " << file.error << '\n';
                return kExitUsage;
            }
            text = std::move(*file.text);
        }
        InputReadResult input = readInputJson(text);
        if (!input.boxes) {
            err << kProgram << ": " << name << ": " << input.error << '\n';
            return kExitUsage;
        }
        boxes = std::move(*input.boxes);
    }

    const RunReport report = runSettlement(boxes, &err);
    writeReport(out, report, commandLine.format);
    out.flush();
    if (!out) {
        err << kProgram << ": cannot write the output\n";
        return kExitUsage;
    }
    return report.refused ? kExitRefused : kExitCompleted;
}

} // namespace settlement::cli
