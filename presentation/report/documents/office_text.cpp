// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/documents/office_text.h"

namespace settlement::office {

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // XML 1.0 has no place for the other control characters.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n')
                out.push_back(c);
            break;
        }
    }
    return out;
}

std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        result.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return result;
        start = end + 1;
    }
}

double tablePoints(const ReportTable& table) {
    return table.header.size() > 9 ? kWideTablePoints : kTablePoints;
}

std::vector<double> columnWidthsMm(const ReportTable& table) {
    double total = 0;
    for (std::size_t i = 0; i < table.header.size(); ++i)
        total += i < table.weights.size() ? table.weights[i] : 1;
    std::vector<double> widths;
    for (std::size_t i = 0; i < table.header.size(); ++i)
        widths.push_back(kBodyWidthMm * (i < table.weights.size() ? table.weights[i] : 1) / total);
    return widths;
}

bool keptWithNext(const CalculationReport& report, std::size_t i) {
    return i + 1 < report.blocks.size() && report.blocks[i + 1].keepWithPrevious;
}

std::size_t lastSection(const CalculationReport& report) {
    for (std::size_t i = report.blocks.size(); i-- > 0;) {
        if (report.blocks[i].kind == ReportBlock::Kind::Heading)
            return i;
    }
    return report.blocks.size();
}

} // namespace settlement::office
