// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own words and ways, from the program like the rest of the page:
// its questions, status lines and notices (presentation/texts/web_page_texts.h),
// the soil table's headings and the diagram's caption as the desktop's
// windows have them, the report's page footer around its two numbers, and
// the order in which Enter walks the boxes, the input window's.
#include "calc/input_boxes.h"
#include "presentation/report/calculation_report.h"
#include "presentation/texts/web_page_texts.h"
#include "presentation/texts/window_texts.h"

#include <emscripten/bind.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace settlement::web {
namespace {

using Json = nlohmann::ordered_json;

// Enter in a box moves on as in the input window: the basic data's rows,
// the footing's, then each layer's thickness, unit weight and its curve's
// void ratios from 0 kPa up, round to the load again.
Json enterOrder() {
    Json ids = Json::array();
    const auto add = [&ids](int number) { ids.push_back("Text" + std::to_string(number)); };
    for (const auto field :
         {&SettlementInput::load, &SettlementInput::baseDepth, &SettlementInput::waterTableDepth,
          &SettlementInput::baseLength, &SettlementInput::baseWidth})
        add(basicBox(field).number);
    for (const LayerBoxes& layer : kLayerBoxes) {
        add(layer.thickness);
        add(layer.unitWeight);
        for (int i = 0; i < kVoidRatiosPerCurve; ++i)
            add(layer.firstVoidRatio + i);
    }
    return ids;
}

// "第 1 页 共 2 页" as the texts before, between and after the two numbers,
// which the printed page's counters fill in.
Json pageFooterParts() {
    const std::string footer = pageFooter(1, 2);
    const auto page = footer.find('1');
    const auto pages = footer.find('2', page + 1);
    return {footer.substr(0, page), footer.substr(page + 1, pages - page - 1),
            footer.substr(pages + 1)};
}

std::string pageTexts() {
    using namespace web_page;
    const Json texts{
        {"layerHeader", kLayerHeader},
        {"pressureHeader", kPressureHeader},
        {"diagramCaption", kDiagramCaption},
        {"unsaved", kUnsavedName},
        {"defaultFileName", std::string(kDefaultFileStem) + "." + std::string(kProjectSuffix)},
        {"openQuestion", kOpenQuestion},
        {"clearQuestion", kClearQuestion},
        {"newQuestion", kNewQuestion},
        {"linkQuestion", kLinkQuestion},
        {"cannotOpen", kCannotOpen},
        {"fileTooLarge", kFileTooLarge},
        {"linkRefused", kLinkRefused},
        {"linkKept", kLinkKept},
        {"cleared", kCleared},
        {"renewed", kRenewed},
        {"opened", kOpened},
        {"linkOpened", kLinkOpened},
        {"undoKey", kUndoKey},
        {"undone", kUndone},
        {"copied", kCopied},
        {"linkCopied", kLinkCopied},
        {"undo", kUndo},
        {"undoTitle", kUndoTitle},
        {"dismiss", kDismiss},
        {"pageFooter", pageFooterParts()},
        {"enterOrder", enterOrder()}};
    return texts.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace
} // namespace settlement::web

EMSCRIPTEN_BINDINGS(settlement_page_texts) {
    emscripten::function("pageTexts", &settlement::web::pageTexts);
}
