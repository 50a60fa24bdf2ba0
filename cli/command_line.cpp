// SPDX-License-Identifier: GPL-3.0-or-later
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

const std::map<std::string, OutputFormat> kFormats{{"table", OutputFormat::Table},
                                                   {"csv", OutputFormat::Csv},
                                                   {"json", OutputFormat::Json},
                                                   {"summary", OutputFormat::Summary}};

// Accepts the name of an output format; says which ones there are otherwise.
CLI::Validator formatName() {
    return CLI::Validator(
        [](const std::string& name) {
            if (kFormats.count(name) > 0)
                return std::string();
            return "unknown format '" + name + "' (expected table, csv, json or summary)";
        },
        "table|csv|json|summary");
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

// The box texts of one input file ("-": standard input; "": the worked
// example), or what is wrong with it.
struct FileInput {
    std::string name;
    std::optional<BoxTexts> boxes;
    std::string error; // on one line, naming the file
    CodeMethodTexts codeMethod;
};

FileInput readInput(const std::string& file, std::istream& in) {
    if (file.empty())
        return {"<worked example>", startupTexts(), "", {}};
    FileInput input{file == "-" ? "<stdin>" : file, std::nullopt, "", {}};
    InputFileResult read;
    if (file == "-") {
        // Past the largest input file there is no need to read on.
        std::string text(kMaxInputFileBytes + 1, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        if (in.bad()) {
            input.error = "cannot read standard input";
            return input;
        }
        text.resize(static_cast<std::size_t>(in.gcount()));
        read = readInputFile(text);
    } else {
        read = loadInputFile(file);
    }
    if (read.boxes) {
        input.boxes = std::move(read.boxes);
        input.codeMethod = std::move(read.codeMethod);
    } else
        input.error = inputFileError(input.name, read.error);
    return input;
}

// The worse of two exit statuses: a usage or input error over a refusal over
// a completed calculation.
int worse(int status, int other) {
    const auto rank = [](int s) { return s == kExitUsage ? 2 : s == kExitRefused ? 1 : 0; };
    return rank(other) > rank(status) ? other : status;
}

int finished(std::ostream& out, std::ostream& err, int status) {
    out.flush();
    if (!out) {
        err << kProgram << ": cannot write the output\n";
        return kExitUsage;
    }
    return status;
}

// One file (or the worked example), in one of the formats of a single run.
int runOne(const CommandLine& commandLine, std::istream& in, std::ostream& out, std::ostream& err) {
    const FileInput input =
        readInput(commandLine.files.empty() ? std::string() : commandLine.files.front(), in);
    if (!input.boxes) {
        err << kProgram << ": " << input.error << '\n';
        return kExitUsage;
    }
    const HeadlessRun run = runHeadless(*input.boxes, [&err](std::string_view text) {
        err << "错误: " << text << '\n' << std::flush;
    });
    writeRun(out, run, commandLine.format, {input.codeMethod, commandLine.codeMethod});
    return finished(out, err, run.refused ? kExitRefused : kExitCompleted);
}

// In a batch, the table of each file comes under a line naming it.
void writeTableOf(std::ostream& out, const FileOutcome& outcome, bool codeMethod) {
    out << "== " << outcome.name << '\n';
    if (outcome.run)
        writeTable(out, *outcome.run, {outcome.codeMethod, codeMethod});
    out << '\n';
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
    app.add_flag("--code-method", commandLine.codeMethod);
    app.add_option("files", commandLine.files);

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
    if (commandLine.action != CommandLine::Action::Run)
        commandLine.files.clear();
    if (app.count("--format") > 0)
        commandLine.format = kFormats.at(format);
    result.commandLine = commandLine;
    return result;
}

std::string usageText() {
    return R"(Usage: settlement-cli [--format table|csv|json|summary] [--code-method] [FILE...]
  or:  settlement-cli --help | --version

Computes the final consolidation settlement of a shallow rectangular
foundation by the layer-wise summation method (分层总和法), as the Compute
button of the input window does, and prints the result table.

FILE is a UTF-8 JSON input file, such as the calculation files the windows
save (.settlement); '-' reads one from standard input. Without FILE the worked
example that the input window opens with is computed. Several files are
computed one after the other; a bad file does not stop the others.

Options:
  --format table    the result table for a terminal, then the total (default);
                    with several files, each table under its file's name
  --format csv      the same as CSV (RFC 4180): header, rows, total; with
                    several files, the summary as CSV
  --format json     every figure of the run as one JSON object; with several
                    files, one object per line with a "file" key (JSON Lines)
  --format summary  one line per file: total, sublayers, messages, outcome
  --code-method     also the code method (规范法, GB 50007-2011) after the
                    total, in the table and CSV formats (JSON always has it)
  --help            show this help and exit
  --version         show the version and exit

Input file:
  {"load": 640, "baseDepth": 1.2, "baseLength": 2, "baseWidth": 2, ...}
The keys are load, baseDepth, baseLength, baseWidth, waterTableDepth and
layers, a list of up to five layers from the ground surface down, each with
thickness, unitWeight and voidRatios (at 0, 50, 100, 200, 300 and 400 kPa).
Loads in kN, lengths and depths in m, unit weights in kN/m3. A value is a
number or a string read like the text of its input box; a missing value is
an empty box. A negative waterTableDepth means that groundwater is not
considered. The code method takes "codeMethod": {"fak": "180", "psiS": "",
"zn": "", "Es": ["", "", "", "", ""]}: fak in kPa, zn in m below the base, Es
in MPa for layers 1 to 5; a blank or missing value is found by the method.
An optional formatVersion (1, or 2 with codeMethod) comes first in saved
files.

Every message the calculation shows goes to standard error as "错误: TEXT"
(with several files, "FILE: 错误: TEXT"). In JSON output, values that are
not finite numbers are written as null.

Exit status:
  0  the calculation ran, with or without messages
  1  bad command line or input file
  2  the calculation was refused
With several files, the worst of them: 1 over 2 over 0.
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

    const bool batch = commandLine.files.size() > 1 || commandLine.format == OutputFormat::Summary;
    if (!batch)
        return runOne(commandLine, in, out, err);

    std::vector<FileOutcome> outcomes;
    int status = kExitCompleted;
    const std::vector<std::string> files =
        commandLine.files.empty() ? std::vector<std::string>{""} : commandLine.files;
    for (const std::string& file : files) {
        const FileInput input = readInput(file, in);
        FileOutcome outcome{input.name, std::nullopt, input.error, input.codeMethod};
        if (input.boxes) {
            outcome.run = runHeadless(*input.boxes, [&err, &input](std::string_view text) {
                err << input.name << ": 错误: " << text << '\n' << std::flush;
            });
            status = worse(status, outcome.run->refused ? kExitRefused : kExitCompleted);
        } else {
            err << kProgram << ": " << input.error << '\n';
            status = worse(status, kExitUsage);
        }
        if (commandLine.format == OutputFormat::Table)
            writeTableOf(out, outcome, commandLine.codeMethod);
        outcomes.push_back(std::move(outcome));
    }
    switch (commandLine.format) {
    case OutputFormat::Summary:
        writeSummary(out, outcomes);
        break;
    case OutputFormat::Csv:
        writeSummaryCsv(out, outcomes);
        break;
    case OutputFormat::Json:
        writeJsonLines(out, outcomes);
        break;
    case OutputFormat::Table:
        break;
    }
    return finished(out, err, status);
}

} // namespace settlement::cli
