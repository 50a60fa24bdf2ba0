// SPDX-License-Identifier: GPL-3.0-or-later
// What the .docx and the .odt writers share: XML escaping, the lines of a
// report text, and the sizes of the report's faces, the same as the PDF's.
#pragma once

#include "presentation/report/calculation_report.h"

#include <string>
#include <string_view>
#include <vector>

namespace settlement::office {

// Text for XML content and attribute values.
std::string escaped(std::string_view text);

// A text's lines ("\n" between them).
std::vector<std::string> lines(std::string_view text);

// A table header in pieces, the subscripts of the method's symbols marked
// ("p1i" → "p", "1i" lowered): what the editable copies set as subscript.
struct TextPiece {
    std::string text;
    bool subscript = false;
};
std::vector<TextPiece> withSubscripts(std::string_view text);

// Points.
inline constexpr double kTitlePoints = 16;
inline constexpr double kSubtitlePoints = 10.5;
inline constexpr double kHeadingPoints = 11;
inline constexpr double kBodyPoints = 9;
inline constexpr double kTablePoints = 8;
inline constexpr double kWideTablePoints = 7.5; // tables of more than nine columns
inline constexpr double kMarginPoints = 7.5;    // page header and footer

// The page: A4, margins in mm.
inline constexpr double kPageWidthMm = 210;
inline constexpr double kPageHeightMm = 297;
inline constexpr double kSideMarginMm = 20;
inline constexpr double kTopMarginMm = 15;
inline constexpr double kBodyWidthMm = kPageWidthMm - 2 * kSideMarginMm;
// A signature row, tall enough to sign in ink.
inline constexpr double kSignatureRowMm = 11;

// The face of Chinese text, and the one an office suite uses where it lacks it.
inline constexpr std::string_view kChineseFace = "宋体";
inline constexpr std::string_view kChineseFaceFallback = "SimSun";
inline constexpr std::string_view kLatinFace = "Times New Roman";

double tablePoints(const ReportTable& table);
// Column widths in mm, in proportion to the table's weights, over the body.
std::vector<double> columnWidthsMm(const ReportTable& table);

// The footer's words around the page numbers: "第 ", " 页 共 ", " 页".
inline constexpr std::string_view kPageWord = "第 ";
inline constexpr std::string_view kOfPagesWord = " 页 共 ";
inline constexpr std::string_view kPagesWord = " 页";

// Whether block i is followed by one kept with it (the total after the
// result table, the conclusion after the section before it).
bool keptWithNext(const CalculationReport& report, std::size_t i);
// The index of the last section's heading (blocks.size() without one).
std::size_t lastSection(const CalculationReport& report);
// The first block kept with the signature block under it: the last section
// whole when it is its heading and lines (the conclusion), else the lines that
// close it (a plan's section ends with its verdict): the verdict goes onto the
// page of the signatures that sign it.
std::size_t keptWithSignatures(const CalculationReport& report);

} // namespace settlement::office
