#include "cli/output_formats.h"

#include "cli/utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

namespace settlement::cli {

namespace {

std::vector<std::string> headerTexts() {
    std::vector<std::string> header;
    for (const ResultColumn& column : kResultTableColumns)
        header.emplace_back(column.header);
    return header;
}

// The points 0 to N the run has: N as the run counted it, within the table.
int lastPoint(const RunReport& report) {
    return std::clamp<int>(report.records.sublayerTotal, 0, kMaxSublayers);
}

} // namespace

std::string alignedTable(const std::vector<std::vector<std::string>>& lines) {
    std::vector<int> widths;
    for (const auto& line : lines) {
        if (widths.size() < line.size())
            widths.resize(line.size(), 0);
        for (std::size_t i = 0; i < line.size(); ++i)
            widths[i] = std::max(widths[i], utf8::displayWidth(line[i]));
    }
    std::string out;
    const auto endLine = [&out] {
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        out.push_back('\n');
    };
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const auto& line = lines[n];
        for (std::size_t i = 0; i < line.size(); ++i) {
            out += line[i];
            if (i + 1 < line.size())
                out.append(static_cast<std::size_t>(widths[i] - utf8::displayWidth(line[i]) + 2),
                           ' ');
        }
        endLine();
        if (n == 0) {
            for (std::size_t i = 0; i < widths.size(); ++i) {
                out.append(static_cast<std::size_t>(widths[i]), '-');
                if (i + 1 < widths.size())
                    out += "  ";
            }
            endLine();
        }
    }
    return out;
}

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

std::string jsonNumber(Stored value) {
    if (!std::isfinite(value))
        return "null";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string jsonString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const auto codePoint = utf8::decode(text, pos);
        if (!codePoint) {
            out += "\\ufffd";
            ++pos;
            continue;
        }
        switch (*codePoint) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (*codePoint < 0x20) {
                out += "\\u00";
                out.push_back(kHex[*codePoint >> 4]);
                out.push_back(kHex[*codePoint & 0xF]);
            } else {
                out.append(text.substr(start, pos - start));
            }
        }
    }
    out.push_back('"');
    return out;
}

void writeTable(std::ostream& out, const RunReport& report) {
    if (report.refused)
        return;
    std::vector<std::vector<std::string>> lines{headerTexts()};
    for (const RowTexts& row : report.rows)
        lines.emplace_back(row.begin(), row.end());
    out << alignedTable(lines) << '\n' << kTotalLabel << "  " << report.totalText << '\n';
}

void writeCsv(std::ostream& out, const RunReport& report) {
    if (report.refused)
        return;
    const auto writeLine = [&out](const auto& fields) {
        bool first = true;
        for (const auto& field : fields) {
            if (!first)
                out << ',';
            out << csvField(field);
            first = false;
        }
        out << "\r\n";
    };
    writeLine(headerTexts());
    for (const RowTexts& row : report.rows)
        writeLine(row);
    RowTexts total;
    total[0] = kTotalLabel;
    total[1] = report.totalText;
    writeLine(total);
}

// Keys, in this order:
//   "messages"        every message text of the run, in order
//   "refused"         null, or the refusal text (then nothing else follows)
//   "basePressure", "netPressure"
//   "sublayerCounts"  the six counts of the slots below the base
//   "points"          points 0 to N: point 0 with boundaryDepth,
//                     selfWeightStress and additionalStress; points 1 to N
//                     also with the values of the sublayer above them
//   "totalSettlement" the 32-bit running sum, before display rounding
//   "totalText"       what the total box shows
//   "rows"            the twelve texts of every results-window row, point 0 first
void writeJson(std::ostream& out, const RunReport& report) {
    const auto join = [](const auto& items, const auto& format) {
        std::string text;
        for (const auto& item : items) {
            if (!text.empty())
                text += ", ";
            text += format(item);
        }
        return text;
    };
    const auto quote = [](const std::string& text) { return jsonString(text); };

    out << "{\n  \"messages\": [" << join(report.messages, quote) << "],\n";
    if (report.refused) {
        out << "  \"refused\": " << jsonString(report.refusal) << "\n}\n";
        return;
    }
    const CalcRecords& records = report.records;
    out << "  \"refused\": null,\n";
    out << "  \"basePressure\": " << jsonNumber(records.basePressure) << ",\n";
    out << "  \"netPressure\": " << jsonNumber(records.netPressure) << ",\n";
    out << "  \"sublayerCounts\": [";
    for (int slot = 1; slot <= kSlots; ++slot)
        out << (slot > 1 ? ", " : "") << records.sublayerCount[slot];
    out << "],\n  \"points\": [\n";
    const int last = lastPoint(report);
    for (int j = 0; j <= last; ++j) {
        const BoundaryPoint& point = records.table.points[j];
        const auto field = [&out](std::string_view key, Stored value) {
            out << ", \"" << key << "\": " << jsonNumber(value);
        };
        out << "    {\"boundaryDepth\": " << jsonNumber(point.boundaryDepth);
        if (j == 0) {
            field("selfWeightStress", point.selfWeightStress);
            field("additionalStress", point.additionalStress);
        } else {
            const Sublayer& sublayer = records.table.sublayers[j];
            field("sublayerThickness", sublayer.sublayerThickness);
            field("selfWeightStress", point.selfWeightStress);
            field("additionalStress", point.additionalStress);
            field("stressCoefficient", point.stressCoefficient);
            field("meanSelfWeightStress", sublayer.meanSelfWeightStress);
            field("meanAdditionalStress", sublayer.meanAdditionalStress);
            field("meanStressSum", sublayer.meanStressSum);
            field("e1", sublayer.e1);
            field("e2", sublayer.e2);
            field("sublayerSettlement", sublayer.sublayerSettlement);
        }
        out << (j < last ? "},\n" : "}\n");
    }
    out << "  ],\n";
    out << "  \"totalSettlement\": " << jsonNumber(report.totalSettlement) << ",\n";
    out << "  \"totalText\": " << jsonString(report.totalText) << ",\n";
    out << "  \"rows\": [\n";
    for (std::size_t i = 0; i < report.rows.size(); ++i)
        out << "    [" << join(report.rows[i], quote)
            << (i + 1 < report.rows.size() ? "],\n" : "]\n");
    out << "  ]\n}\n";
}

void writeReport(std::ostream& out, const RunReport& report, OutputFormat format) {
    switch (format) {
    case OutputFormat::Table:
        writeTable(out, report);
        return;
    case OutputFormat::Csv:
        writeCsv(out, report);
        return;
    case OutputFormat::Json:
        writeJson(out, report);
        return;
    }
}

} // namespace settlement::cli
