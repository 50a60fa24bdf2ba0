// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "calc/consolidation/compute_consolidation.h"
#include "calc/plan/plan_result.h"

#include "presentation/files/input_source.h"
#include "presentation/texts/word_lists.h"

#include <CLI/CLI.hpp>

#include <istream>
#include <iterator>
#include <ostream>

#ifndef SETTLEMENT_VERSION
#error "SETTLEMENT_VERSION must be defined by the build"
#endif

namespace settlement::cli {

namespace {

// The name that starts every error line on err and that --version prints before the version.
constexpr std::string_view kProgram = "settlement-cli";

// The names of the formats: "table|csv|json|summary", "table, csv, json or
// summary".
std::string formatNames(std::string_view comma, std::string_view lastComma) {
    // The names come from kOutputFormats in its order, so the validator, the usage line and the
    // error message list the same formats; comma goes between names and lastComma before the last
    // one.
    std::vector<std::string_view> names;
    for (const OutputFormatEntry& format : kOutputFormats)
        names.push_back(format.name);
    return wordList(names, comma, lastComma);
}

// Accepts the name of an output format; says which ones there are otherwise.
CLI::Validator formatName() {
    // The lambda returns an empty string to accept a name and an error text to reject it, which
    // CLI11 reports as a parse error. An unknown name therefore never reaches outputFormatNamed in
    // parseCommandLine. The second argument, the names joined by '|', is the description CLI11
    // shows for the check.
    return CLI::Validator(
        [](const std::string& name) {
            if (outputFormatNamed(name))
                return std::string();
            return "unknown format '" + name + "' (expected " + formatNames(", ", " or ") + ")";
        },
        formatNames("|", "|"));
}

// The worse of two exit statuses: a usage or input error over a refusal over
// a completed calculation.
int worse(int status, int other) {
    // Usage ranks 2, refused 1 and anything else 0. The higher rank wins and a tie keeps status,
    // so worse(kExitRefused, kExitUsage) is kExitUsage, while worse(kExitRefused, kExitCompleted)
    // stays kExitRefused.
    const auto rank = [](int s) { return s == kExitUsage ? 2 : s == kExitRefused ? 1 : 0; };
    return rank(other) > rank(status) ? other : status;
}

// Flushing first lets a write that failed in the buffer show in the stream state. A failed out
// then turns any status, even a refusal, into kExitUsage with a line on err.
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
    // Without FILE the empty name goes to readInputSource, standing for the worked example. Only
    // the first file is read, since runOne is reached only when there is at most one file.
    const SourcedInput input =
        readInputSource(commandLine.files.empty() ? std::string() : commandLine.files.front(), in);
    // No texts means the input could not be read; the error goes to err and nothing is written to
    // out.
    if (!input.texts) {
        err << kProgram << ": " << input.error << '\n';
        return kExitUsage;
    }
    // A plan input takes the plan path instead of runHeadless. Its refusal is written to err and
    // flushed before the output is written.
    if (input.plan) {
        const PlanCalculation plan =
            calculatePlan(*input.texts, input.codeMethod, *input.plan, input.bearing);
        if (plan.refused())
            err << messageLine(plan.refusal) << std::flush;
        // The consolidation result is computed and passed only when the file asked for it;
        // writePlan gets nullopt otherwise.
        writePlan(out, plan, commandLine.format,
                  input.consolidation ? std::optional(planConsolidation(*input.consolidation))
                                      : std::nullopt);
        return finished(out, err, plan.refused() ? kExitRefused : kExitCompleted);
    }
    // Each message runHeadless shows is written to err as a line and flushed at once, in the order
    // shown.
    const Calculation run = runHeadless(
        {*input.texts, input.codeMethod, input.project, input.bearing, input.consolidation},
        [&err](std::string_view text) { err << messageLine(text) << std::flush; });
    // commandLine.codeMethod is passed through to writeRun. A run with messages but no refusal
    // still ends as kExitCompleted.
    writeRun(out, run, commandLine.format, commandLine.codeMethod);
    return finished(out, err, run.refused ? kExitRefused : kExitCompleted);
}

} // namespace

// CLI11 signals help and version by throwing from parse, and those exceptions are kinds of
// ParseError. They are therefore caught before ParseError and turned into actions. Any other parse
// error returns a result with no commandLine and error set to CLI11's text.
CommandLineResult parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine commandLine;
    CLI::App app;
    app.set_help_flag("-h,--help");
    app.set_version_flag("--version", std::string(kProgram));
    std::string format;
    // The option text is kept in a local and mapped after parsing. TakeLast makes the last of
    // several --format options win, e.g. '--format csv --format json' gives json.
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
    // Help and version drop any files also given, so the returned CommandLine carries no files for
    // them.
    if (commandLine.action != CommandLine::Action::Run)
        commandLine.files.clear();
    // Only an explicit --format replaces the default Table. The validator already accepted the
    // name, so the lookup finds an entry.
    if (app.count("--format") > 0)
        commandLine.format = outputFormatNamed(format)->format;
    result.commandLine = commandLine;
    return result;
}

// The options of the help text, one entry of kOutputFormats after the other.
std::string formatOptions() {
    // Each option is padded to column 20, e.g. '  --format csv' (14 characters) gets six blanks. A
    // second help line starts at the same column under the first.
    constexpr std::size_t kHelpColumn = 20; // where the help lines start
    std::string text;
    for (const OutputFormatEntry& format : kOutputFormats) {
        std::string option = "  --format " + std::string(format.name);
        option.append(kHelpColumn - option.size(), ' ');
        text += option + std::string(format.help[0]) + "\n";
        // help[1] is an optional second line; an empty one adds nothing.
        if (!format.help[1].empty())
            text += std::string(kHelpColumn, ' ') + std::string(format.help[1]) + "\n";
    }
    return text;
}

namespace {

// The plan's keys and codes, from the reader's tables.
std::string planHelp() {
    // The structure codes are joined with ', ' and with ' or ' before the last, e.g. three codes
    // A, B, C give 'A, B or C'; a single code stands alone.
    std::string structures;
    for (std::size_t i = 0; i < kStructureCodes.size(); ++i)
        structures += (i == 0                            ? ""
                       : i + 1 == kStructureCodes.size() ? " or "
                                                         : ", ") +
                      std::string(kStructureCodes[i]);
    // The footing limit and the structure codes come from the reader's own tables, so this
    // paragraph follows them.
    return R"(A "plan" object computes a footing plan: "footings" (1 to )" +
           std::to_string(kMostFootings) + R"(, each name, x, y,
l, b, F and optionally d, the base depth, equal to baseDepth), "pairs" ([[1,
2], ...]) or "bay", "structure" ()" +
           structures + R"(),
"compressibility" (medium-low, high, or auto: from the a1-2 of the bearing
layer, GB 50007 §4.2.6; missing or blank is auto) and "height" (Hg, m, for
building-tilt and tall-structure): every footing with its neighbours' loads
by both methods, and the pairs checked against GB 50007 Table 5.3.4 (JSON:
refused, footings (each with inputNotes), pairs (each with note), check
(with inputNotes for bay and height, compressibilitySource, bearingLayer,
a12, governing, and per method maxSettlement and average)). A value of a
footing, bay or height that does not read as itself is listed in inputNotes.
)";
}

} // namespace

// The usage line and the format options are built from kOutputFormats, and the plan paragraph
// comes from planHelp, so those parts follow the tables; the rest is fixed text.
std::string usageText() {
    return "Usage: settlement-cli [--format " + formatNames("|", "|") +
           "] [--code-method] [FILE...]\n" +
           R"(  or:  settlement-cli --help | --version

Computes the final consolidation settlement of a shallow rectangular
foundation by the layer-wise summation method (分层总和法), as the Compute
button of the input window does, and prints the result table.

FILE is a UTF-8 JSON input file, such as the calculation files the windows
save (.settlement); '-' reads one from standard input. Without FILE the worked
example that the input window opens with is computed. Several files are
computed one after the other; a bad file does not stop the others.

Options:
)" + formatOptions() +
           R"(  --code-method     also the code method (规范法, GB 50007-2011) after the
                    total, in the table and CSV formats (JSON always has it)
  --help            show this help and exit
  --version         show the version and exit

Input file:
  {"load": 640, "baseDepth": 1.2, "baseLength": 2, "baseWidth": 2, ...}
The keys are load, baseDepth, baseLength, baseWidth, waterTableDepth and
layers, a list of any number of layers (1 to 100) from the ground surface
down, each with thickness, unitWeight and voidRatios (at 0, 50, 100, 200, 300
and 400 kPa), and optionally its soil's "name" and the code method's "Es";
fewer than five count as five, the rest empty.
Loads in kN, lengths and depths in m, unit weights in kN/m3. A value is a
number or a string read like the text of its input box; a missing value is
an empty box. A negative waterTableDepth means that groundwater is not
considered. The code method takes "codeMethod": {"fak": "180", "psiS": "",
"zn": "", "Es": ["", "", "", "", ""]}: fak in kPa, zn in m below the base, Es
in MPa, one for each layer; a blank or missing value is found by the method.
"incompressibleFrom": N in it marks layer N as rock or a hard layer (GB
50007 §5.3.8): nothing from its top down is compressible.
)" + planHelp() +
           R"(A "bearing" object checks the bearing capacity (GB 50007 §5.2) and adds
"bearing" to the output (JSON: pk, pkmax, fa, the checks, soft layers,
verdict): "Fk" (kN; default the load), "Mkx", "Mky" (kN·m), "weightDepth"
(m, for Gk; default baseDepth), "method" ("5.2.4" or "5.2.5") and
"softLayers" ([3], layer numbers; default the layers softer by Es). A layer
may give "soilClass" (muck, fill, clay, red-clay, compacted-silt,
compacted-gravel, silt, fine-sand, coarse-sand, gravel, rock, other), "fak",
"phik", "ck", "e", "IL", "alphaW", "rhoC", "etaB" and "etaD".
Settlement over time (Terzaghi's one-dimensional consolidation) takes
"consolidation": {"layers": [{"cv": "2.5", "drainage": "top"}, {"k": "0.02",
"drainage": "both"}], "times": ["0.25", "1"], "degrees": ["0.5", "0.9"]}: for
layers 1 to 5 cv (m2/a) or k (m/a), drainage (both, top, bottom or none),
optionally u0Top and u0Bottom (kPa); times in years, degrees as fractions.
A layer without cv or k settles at once. JSON: "consolidation" with refused,
times, degrees, layerwise and codeMethod (each refused, sFinal,
sConsolidating, sImmediate, layers, atTimes, degreeTimes, t99, curve,
notes); table and CSV: a block per method after the tables.
An optional formatVersion (1, 2 with codeMethod, 3 with plan, 4 with more
than five layers, a layer's name, Es or bearing keys, bearing or
consolidation, or a plan of more than 20 footings, compressibility auto or
missing under a structure, or structure masonry-local-tilt,
high-rise-average or tall-structure) comes first in saved files.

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

// SETTLEMENT_VERSION must come from the build, as the #error above enforces; the result is one
// line ending in a newline.
std::string versionText() {
    return std::string(kProgram) + " " + SETTLEMENT_VERSION + "\n";
}

// A parse error, help or version returns before any input is read; help and version write to out
// and end with kExitCompleted.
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

    // Batch mode is chosen for more than one file or for a format whose writeOne is null.
    // Otherwise runOne handles the single file or the worked example.
    const OutputFormatEntry& format = outputFormat(commandLine.format);
    const bool batch = commandLine.files.size() > 1 || format.writeOne == nullptr;
    if (!batch)
        return runOne(commandLine, in, out, err);

    std::vector<FileOutcome> outcomes;
    int status = kExitCompleted;
    // No files becomes a single empty name, so batch mode with no FILE still computes the worked
    // example once.
    const std::vector<std::string> files =
        commandLine.files.empty() ? std::vector<std::string>{""} : commandLine.files;
    for (const std::string& file : files) {
        const SourcedInput input = readInputSource(file, in);
        // Every file gets an outcome, even one that could not be read, so its name and error reach
        // writeEach and writeAll with it.
        FileOutcome outcome{input.name, std::nullopt, input.error, commandLine.codeMethod};
        // The same three paths as runOne: plan, ordinary run and read error. Here each message on
        // err is prefixed with the file's name, and the status is folded through worse so a later
        // good file cannot hide an earlier failure.
        if (input.texts && input.plan) {
            outcome.plan =
                calculatePlan(*input.texts, input.codeMethod, *input.plan, input.bearing);
            if (input.consolidation)
                outcome.planConsolidation = planConsolidation(*input.consolidation);
            if (outcome.plan->refused())
                err << input.name << ": " << messageLine(outcome.plan->refusal) << std::flush;
            status = worse(status, outcome.plan->refused() ? kExitRefused : kExitCompleted);
        } else if (input.texts) {
            outcome.run = runHeadless(
                {*input.texts, input.codeMethod, input.project, input.bearing, input.consolidation},
                [&err, &input](std::string_view text) {
                    err << input.name << ": " << messageLine(text) << std::flush;
                });
            status = worse(status, outcome.run->refused ? kExitRefused : kExitCompleted);
        } else {
            // An unreadable file raises the status to kExitUsage, which worse keeps whatever later
            // files give, and the loop goes on with the next file.
            err << kProgram << ": " << input.error << '\n';
            status = worse(status, kExitUsage);
        }
        // writeEach, when the format has one, writes each file's output as soon as it is computed;
        // writeAll, when present, gets every outcome after the loop.
        if (format.writeEach)
            format.writeEach(out, outcome);
        outcomes.push_back(std::move(outcome));
    }
    if (format.writeAll)
        format.writeAll(out, outcomes);
    return finished(out, err, status);
}

} // namespace settlement::cli
