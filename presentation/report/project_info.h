// SPDX-License-Identifier: GPL-3.0-or-later
// What a calculation report says of the work it belongs to: the project, the
// footing, who calculated, checked and approved it, the basis of the
// calculation and the allowable settlement [s]. Typed in 文件 → 工程信息…,
// kept in the calculation file (and an input file of settlement-cli) as
//
//   "project": {"name": "…", "number": "…", "footing": "…",
//               "calculatedBy": "…", "checkedBy": "…", "approvedBy": "…",
//               "basis": "…", "allowableSettlement": "…",
//               "layerNames": ["粉质黏土", "", …]}
//
// every value a string exactly as typed; layerNames, optional, names the
// soil layers from the top (an empty text: no name), at least five entries. An empty basis stands
// for the usual one (kDefaultBasis), so a file that gives nothing else carries no project object.
// No toolkit.
#pragma once

#include "calc/input_boxes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settlement {

inline constexpr std::string_view kProjectKey = "project";
inline constexpr std::string_view kDefaultBasis =
    "《建筑地基基础设计规范》GB 50007-2011；岩土工程勘察报告";

struct ProjectInfo {
    std::string name;
    std::string number;
    std::string footing;
    std::string calculatedBy;
    std::string checkedBy;
    std::string approvedBy;
    std::string basis;
    std::string allowableSettlement; // [s] in mm, as typed; empty: not given
    // The soil of each layer from the top ("粉质黏土"); empty: not named.
    // At least five entries, one a layer.
    std::vector<std::string> layerNames = std::vector<std::string>(kInputLayers);

    bool operator==(const ProjectInfo&) const = default;
    // Nothing typed: the file carries no project object.
    bool empty() const;
    // Some layer has a name.
    bool namesLayers() const;
};

// One field: its key in a file and its label in the dialog and the report.
struct ProjectField {
    std::string ProjectInfo::*field;
    std::string_view key;
    std::string_view label;
};

inline constexpr std::array<ProjectField, 8> kProjectFields{{
    {&ProjectInfo::name, "name", "工程名称"},
    {&ProjectInfo::number, "number", "工程编号"},
    {&ProjectInfo::footing, "footing", "基础编号/部位"},
    {&ProjectInfo::calculatedBy, "calculatedBy", "计算人"},
    {&ProjectInfo::checkedBy, "checkedBy", "校核人"},
    {&ProjectInfo::approvedBy, "approvedBy", "审核人"},
    {&ProjectInfo::basis, "basis", "计算依据"},
    {&ProjectInfo::allowableSettlement, "allowableSettlement", "容许沉降量[s](mm)"},
}};

// The basis as the report states it: the usual one when none is typed.
std::string basisText(const ProjectInfo& info);

inline constexpr std::string_view kLayerNamesKey = "layerNames";

// [s] as read from its text: a number in mm, or followed by "mm" or "cm"
// ("20cm" is 200 mm); otherwise read like every box, by its leading number.
struct AllowableReading {
    std::optional<double> mm;   // none: empty, or not a positive number
    bool readOtherwise = false; // something besides the number and its unit was left unread
    double valueRead = 0;       // mm, what was read, for the note
};
AllowableReading readAllowableSettlement(std::string_view text);

// The allowable settlement in mm when its text is a positive number; a text
// that is empty or not a positive number gives none.
std::optional<double> allowableSettlementMm(const ProjectInfo& info);

// A layer's name as the report writes it: "第一层" or "第一层 粉质黏土".
std::string layerTitle(const ProjectInfo& info, std::size_t layer);

} // namespace settlement
