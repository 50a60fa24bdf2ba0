// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop program's command line says (settlement --help, and its
// errors on standard error), in the English of settlement-cli's.
#pragma once

#include <string>
#include <string_view>

namespace settlement::desktop {

// The prefix of every error line made by errorLine.
inline constexpr std::string_view kProgram = "settlement";

inline constexpr std::string_view kDescription =
    "Computes the final consolidation settlement of a shallow rectangular foundation by the "
    "layer-wise summation method (分层总和法), in an input window and a results window. "
    "settlement-cli computes without windows.";

// Option names are kept without dashes, as kCodeMethodHelp refers to the option as --report.
// kReportValue is the placeholder that the help text calls OUT.pdf.
inline constexpr std::string_view kReportOption = "report";
inline constexpr std::string_view kReportValue = "OUT.pdf";
inline constexpr std::string_view kReportHelp =
    "Writes the calculation report of FILE (or of the worked example) to OUT.pdf, or to an "
    "editable Word document when OUT ends in .docx or OpenDocument text when it ends in .odt, "
    "without a window, and exits: 0 written, "
    "2 the calculation was refused, 1 a bad FILE or an OUT that cannot be written.";

inline constexpr std::string_view kCodeMethodOption = "code-method";
// The help says the option acts only together with --report.
inline constexpr std::string_view kCodeMethodHelp =
    "With --report: section 七 (the code method of GB 50007-2011) even when FILE gives no "
    "code-method inputs.";

inline constexpr std::string_view kFileArgument = "FILE";
inline constexpr std::string_view kFileSyntax = "[FILE]";
inline constexpr std::string_view kFileHelp = "A calculation file (.settlement) to open.";

// kOneFileAtMost and kNoDisplay are error texts that go through errorLine to standard error.
inline constexpr std::string_view kOneFileAtMost = "one FILE at most (see settlement --help)";
inline constexpr std::string_view kNoDisplay =
    "no display (DISPLAY and WAYLAND_DISPLAY are unset); settlement-cli computes without windows";

// An error on standard error: "settlement: TEXT" and a line break.
inline std::string errorLine(std::string_view text) {
    // For example, errorLine(kOneFileAtMost) gives "settlement: one FILE at most (see settlement
    // --help)" followed by "\n".
    return std::string(kProgram) + ": " + std::string(text) + "\n";
}

} // namespace settlement::desktop
