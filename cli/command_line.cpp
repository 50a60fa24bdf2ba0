#include "cli/command_line.h"

#include "presentation/input_file.h"
#include "presentation/startup_texts.h"

#include <CLI/CLI.hpp>

#include <istream>
#include <iterator>
#include <ostream>

#ifndef SETTLEMENT_VERSION
#error "SETTLEMENT_VERSION must be defined by the build"
#endif

namespace settlement::cli {

namespace {

constexpr std::string_view kProgram = "settlement-cli";

const std::map<std::string, OutputFormat> kFormats{
    {"table", OutputFormat::Table}, {"csv", OutputFormat::Csv}, {"json", OutputFormat::Json}};

// Accepts the name of an output format; says which ones there are otherwise.
CLI::Validator formatName() {
    return CLI::Validator(
        [](const std::string& name) {
            if (kFormats.count(name) > 0)
                return std::string();
            return "unknown format '" + name + "' (expected table, csv or json)";
        },
        "table|csv|json");
}

// A problem with an input file, on one line: the file's own problems name
// the file, the others also say where in it.
std::string inputFileError(const std::string& name, const InputFileError& error) {
    switch (error.problem) {
    case InputFileProblem::CannotOpen:
        return "cannot open '" + name + "': " + error.detail;
    case InputFileProblem::CannotRead:
        return "cannot read '" + name + "': " + error.detail;
    default:
        return name + ": " + describe(error);
    }
}

} // namespace

CommandLineResult parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine commandLine;
    CLI::App app;
    app.set_help_flag("-h,--help");
    app.set_version_flag("--version", std::string(kProgram));
    std::string format;
    app.add_option("--format", format)
        ->type_name("FORMAT")
        ->check(formatName())
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    std::string file;
    app.add_option("file", file);

    // CLI11 takes the arguments last to first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    CommandLineResult result;
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        commandLine.action = CommandLine::Action::Help;
    } catch (const CLI::CallForVersion&) {
        commandLine.action = CommandLine::Action::Version;
    } catch (const CLI::ParseError& error) {
        result.error = error.what();
        return result;
    }
    if (commandLine.action == CommandLine::Action::Run && app.count("file") > 0)
        commandLine.file = file;
    if (app.count("--format") > 0)
        commandLine.format = kFormats.at(format);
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
        InputFileResult input;
        if (name == "-") {
            name = "<stdin>";
            const std::string text{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
            if (in.bad()) {
                err << kProgram << ": cannot read standard input\n";
                return kExitUsage;
            }
            input = readInputFile(text);
        } else {
            input = loadInputFile(name);
        }
        if (!input.boxes) {
            err << kProgram << ": " << inputFileError(name, input.error) << '\n';
            return kExitUsage;
        }
        boxes = std::move(*input.boxes);
    }

    const HeadlessRun run = runHeadless(boxes, [&err](std::string_view text) {
        err << "错误: " << text << '\n' << std::flush;
    });
    writeRun(out, run, commandLine.format);
    out.flush();
    if (!out) {
        err << kProgram << ": cannot write the output\n";
        return kExitUsage;
    }
    return run.refused ? kExitRefused : kExitCompleted;
}

} // namespace settlement::cli
