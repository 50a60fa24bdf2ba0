// SPDX-License-Identifier: GPL-3.0-or-later
// The page's sections 地基承载力验算 and 沉降与时间 (sections_web.h): their
// inputs by element id, the words and choices they are built with, what they
// show of a calculation, and their pictures laid out as the report and the
// desktop lay them out (the bearing check's picture, the s–t curve).
#include "web/sections_web.h"

#include "calc/input_boxes.h"
#include "presentation/calculation/bearing_texts.h"
#include "presentation/calculation/calculation.h"
#include "presentation/diagram/settlement_time_layout.h"
#include "presentation/files/bearing_keys.h"
#include "presentation/files/input_file.h"
#include "presentation/report/bearing_picture.h"
#include "presentation/report/bearing_report.h"
#include "presentation/report/calculation_report.h"
#include "presentation/report/calculation_sketch_layout.h"
#include "presentation/report/consolidation_report.h"
#include "presentation/tables/bearing_lines.h"
#include "presentation/tables/consolidation_table.h"
#include "presentation/tables/result_columns.h"
#include "presentation/texts/consolidation_window_texts.h"
#include "presentation/texts/web_section_texts.h"

#include <emscripten/bind.h>

#include <cctype>
#include <charconv>
#include <iterator>
#include <string>
#include <vector>

namespace settlement::web {
namespace {

using Json = SectionJson;
using namespace std::string_view_literals;

// Copies the key and upper-cases only its first byte, so "fk" becomes "Fk" and "u0Top" becomes
// "U0Top"; the rest keeps its case, which keeps the ids in camel case.
std::string capitalised(std::string_view key) {
    std::string id(key);
    id[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(id[0])));
    return id;
}

// The element ids: "bearingFk" …, "bearingMethod", "bearingSoftLayers", a
// layer's "bearingFak2" …; "timeCv1" …, "timeTimes", "timeDegrees".
std::string bearingId(std::string_view key) {
    return "bearing" + capitalised(key);
}
// The layer number follows the key with no separator, so key "fak" of layer 2 gives "bearingFak2".
std::string bearingLayerId(std::string_view key, int layer) {
    return bearingId(key) + std::to_string(layer);
}
// The i-th key names the box whose text goes into the i-th member of kTimeLayerTexts, so the two
// arrays must list the same five values in the same order; reading (consolidationInputs), writing
// (addSectionValues) and describing (sectionsDescription) all depend on it.
constexpr std::array<std::string_view, 5> kTimeLayerKeys{"cv", "k", "drainage", "u0Top",
                                                         "u0Bottom"};
constexpr std::array<std::string ConsolidationLayerTexts::*, 5> kTimeLayerTexts{
    &ConsolidationLayerTexts::cv, &ConsolidationLayerTexts::k, &ConsolidationLayerTexts::drainage,
    &ConsolidationLayerTexts::u0Top, &ConsolidationLayerTexts::u0Bottom};
// Key "cv" of layer 3 gives "timeCv3", key "u0Bottom" of layer 1 gives "timeU0Bottom1".
std::string timeLayerId(std::string_view key, int layer) {
    return "time" + capitalised(key) + std::to_string(layer);
}
const std::string kTimesId = "timeTimes";
const std::string kDegreesId = "timeDegrees";

// A text counts as blank when nothing is left after withoutEndBlanks takes off its ends, so a box
// holding only spaces still counts as not given.
bool blankText(const std::string& text) {
    return withoutEndBlanks(text).empty();
}

// A list as typed into one box: its items between commas, 顿号, semicolons
// and blanks (ASCII or full-width).
std::vector<std::string> listItems(std::string text) {
    // Each full-width separator is several UTF-8 bytes, so the byte loop below could not see it;
    // it is first turned into an ASCII comma, and the search goes on from the place of that comma.
    for (const std::string_view wide : {"，"sv, "、"sv, "；"sv, "\u3000"sv})
        for (auto at = text.find(wide); at != std::string::npos; at = text.find(wide, at))
            text.replace(at, wide.size(), ",");
    std::vector<std::string> items;
    std::string item;
    // The appended comma ends the last item. Runs of separators give no empty items, so "1, 2;;3"
    // gives {"1", "2", "3"} and a blank text gives an empty list.
    for (const char c : text + ",") {
        if (c == ',' || c == ';' || std::isspace(static_cast<unsigned char>(c))) {
            if (!item.empty())
                items.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
    return items;
}

// Items are joined by ", ", so {"1", "2"} gives "1, 2" and an empty list gives an empty text;
// listItems reads such a text back into the same items.
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

// The soft layers named in the box; none when it is blank. Items that are no
// whole number are passed over.
std::optional<std::vector<std::int64_t>> softLayersOf(const std::string& text) {
    // A blank box gives no list, while a box whose items all fail to read gives an empty list;
    // callers can tell the two apart.
    const std::vector<std::string> items = listItems(text);
    if (items.empty())
        return std::nullopt;
    std::vector<std::int64_t> layers;
    for (const std::string& item : items) {
        std::int64_t layer = 0;
        // The whole item must be consumed, so "2a" and "1.5" are dropped while "-1" reads as -1;
        // an item too large for 64 bits fails with an error and is dropped too.
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), layer);
        if (error == std::errc() && end == item.data() + item.size())
            layers.push_back(layer);
    }
    return layers;
}

// A missing id, or a value that is not a string, reads as empty text.
std::string textOf(const Json& values, const std::string& id) {
    const auto found = values.find(id);
    return found != values.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The section's boxes are looked up by element id in the page's values. given records whether any
// single box or the soft-layers box holds text. Every form layer is read as a row, then blank rows
// are taken off the end only: if just layer 2 is filled, rows 1 and 2 stay, and row 1 is empty.
// checked is set when anything was given or any row remains.
BearingTexts bearingInputs(const Json& values) {
    BearingTexts texts;
    bool given = false;
    for (const BearingTextKey& key : kBearingTextKeys) {
        texts.*key.text = textOf(values, bearingId(key.key));
        given = given || !blankText(texts.*key.text);
    }
    const std::string soft = textOf(values, bearingId(kSoftLayersKey));
    texts.softLayers = softLayersOf(soft);
    given = given || !blankText(soft);
    for (int layer = 1; layer <= kInputLayers; ++layer) {
        BearingLayerTexts row;
        for (const BearingLayerKey& key : kBearingLayerKeys)
            row.*key.text = textOf(values, bearingLayerId(key.key, layer));
        texts.layers.push_back(row);
    }
    while (!texts.layers.empty() && texts.layers.back().blank())
        texts.layers.pop_back();
    texts.checked = given || !texts.layers.empty();
    return texts;
}

// Rows are trimmed from the end while they equal an empty row. Times and degrees are read as
// lists. With no row, no time and no degree left, the result is no section at all rather than an
// empty one.
std::optional<ConsolidationTexts> consolidationInputs(const Json& values) {
    ConsolidationTexts texts;
    bool given = false;
    for (int layer = 1; layer <= kInputLayers; ++layer) {
        ConsolidationLayerTexts row;
        for (std::size_t i = 0; i < kTimeLayerKeys.size(); ++i)
            row.*kTimeLayerTexts[i] = textOf(values, timeLayerId(kTimeLayerKeys[i], layer));
        texts.layers.push_back(row);
    }
    while (!texts.layers.empty() && texts.layers.back() == ConsolidationLayerTexts{})
        texts.layers.pop_back();
    texts.times = listItems(textOf(values, kTimesId));
    texts.degrees = listItems(textOf(values, kDegreesId));
    given = !texts.layers.empty() || !texts.times.empty() || !texts.degrees.empty();
    if (!given)
        return std::nullopt;
    return texts;
}

// numeric has one flag per header column, taken from table.isNumeric, so the page can treat number
// columns apart from text columns.
Json tableJson(const ReportTable& table) {
    Json numeric = Json::array();
    for (std::size_t column = 0; column < table.header.size(); ++column)
        numeric.push_back(table.isNumeric(column));
    return {{"header", table.header}, {"rows", table.rows}, {"numeric", numeric}};
}

// A section of the report as the page shows it: its paragraphs, its tables
// and where its picture stands, without its heading.
Json shownBlocks(const std::vector<ReportBlock>& blocks) {
    // Only paragraphs, tables, the bearing picture and the s–t curve are shown; blocks of any
    // other kind, such as the section's heading, add nothing. The picture and curve entries only
    // mark their place; what they draw comes from sectionPictures.
    Json shown = Json::array();
    for (const ReportBlock& block : blocks) {
        if (block.kind == ReportBlock::Kind::Paragraph)
            shown.push_back({{"kind", "paragraph"}, {"text", block.text}});
        else if (block.kind == ReportBlock::Kind::Table)
            shown.push_back({{"kind", "table"}, {"table", tableJson(block.table)}});
        else if (block.kind == ReportBlock::Kind::BearingPicture)
            shown.push_back({{"kind", "picture"}});
        else if (block.kind == ReportBlock::Kind::SettlementTimeCurve)
            shown.push_back({{"kind", "curve"}});
    }
    return shown;
}

// The report's bearing section is built from the run, then the lines of inputs that did not read
// are added, and a refusal reason when the bearing result was refused.
Json bearingView(const Calculation& run) {
    std::vector<ReportBlock> blocks;
    appendBearingSection(run, blocks);
    Json json{{"title", kBearingTitle}, {"blocks", shownBlocks(blocks)}};
    json["misread"] = bearingMisreadLines(run.bearingTexts);
    if (run.bearing && run.bearing->refused)
        json["refusal"] = bearingRefusalReason(*run.bearing->refused);
    return json;
}

// Settlement over time as the report's section has it (per method the
// layers, the table of t, Tv and U of each layer, s(t) and U, and the times
// of the degrees), or the refusal of the whole.
Json consolidationJson(const Calculation& run) {
    Json json{{"title", kTimeCaption}};
    // run.consolidation is dereferenced without a check, so this may be called only when it is
    // set, as addSectionViews does. A refused result still gets an empty blocks array, so the page
    // always finds one.
    if (run.consolidation->refused) {
        json["refusal"] = consolidationRefusalText(*run.consolidation->refused);
        json["blocks"] = Json::array();
        return json;
    }
    std::vector<ReportBlock> blocks;
    appendConsolidationSection(run, blocks);
    json["blocks"] = shownBlocks(blocks);
    return json;
}

// A project file's calculation, with both sections' inputs.
Calculation fileCalculation(const std::string& file) {
    // A file that does not read gives the calculation of default-constructed box texts with no
    // other inputs, so the pictures come out of that calculation instead of failing.
    InputFileResult read = readInputFile(file);
    if (!read.texts)
        return runHeadless({BoxTexts{}});
    return runHeadless(
        {*read.texts, read.codeMethod, read.project, read.bearing, read.consolidation});
}

} // namespace

Json sketchLayoutJson(const SketchLayout& layout, std::string_view caption, double width,
                      double height, double fontPixels) {
    // Each name table is indexed by the underlying value of its enum, so its order must follow the
    // order of that enum's values (SketchShape::Kind, SketchPen, the fill, ink and alignment).
    static constexpr const char* kKinds[] = {"line", "polyline", "rectangle", "triangle", "text"};
    static constexpr const char* kPens[] = {"thin", "thick", "plain", "waterDashed",
                                            "waterOutline"};
    static constexpr const char* kFills[] = {"none", "footing", "ink"};
    static constexpr const char* kInks[] = {"black", "water"};
    static constexpr const char* kAligns[] = {"left", "centre", "right"};
    Json pens = Json::object();
    // One width is given for each pen name in kPens, keyed by the name, so the page can look up a
    // shape's pen width by the name it carries.
    for (int pen = 0; pen < static_cast<int>(std::size(kPens)); ++pen)
        pens[kPens[pen]] = layout.penWidth(static_cast<SketchPen>(pen));
    Json shapes = Json::array();
    for (const SketchShape& shape : layout.shapes) {
        Json points = Json::array();
        for (const SketchPoint& point : shape.points)
            points.push_back({point.x, point.y});
        Json json{{"kind", kKinds[static_cast<int>(shape.kind)]}, {"points", points}};
        // Text shapes carry their text, ink, alignment and top; every other shape carries its pen
        // and fill.
        if (shape.kind == SketchShape::Kind::Text) {
            json["text"] = shape.text;
            json["ink"] = kInks[static_cast<int>(shape.ink)];
            json["align"] = kAligns[static_cast<int>(shape.align)];
            json["top"] = shape.top;
        } else {
            json["pen"] = kPens[static_cast<int>(shape.pen)];
            json["fill"] = kFills[static_cast<int>(shape.fill)];
        }
        shapes.push_back(json);
    }
    return {{"caption", caption},       {"width", width}, {"height", height},
            {"fontPixels", fontPixels}, {"pens", pens},   {"shapes", shapes}};
}

Json bearingPictureJson(const BearingPicture& picture, double width,
                        const emscripten::val& lineHeightOf) {
    // Height and font size both follow from the width, so the page chooses only the width.
    // lineHeightOf is a JavaScript function, called with the font's pixels, whose result is read
    // as a double.
    const double height = bearingPictureHeight(width);
    const double fontPixels = sketchFontPixels(width);
    const SketchLayout layout =
        bearingPictureLayout(picture, {0, 0, width, height}, lineHeightOf(fontPixels).as<double>());
    return sketchLayoutJson(layout, kBearingPictureCaption, width, height, fontPixels);
}

namespace {

Json boxJson(const diagram::Box& box) {
    return {box.left, box.top, box.width, box.height};
}
Json pointJson(const diagram::Point& point) {
    return {point.x, point.y};
}
Json segmentsJson(const std::vector<diagram::Segment>& segments) {
    Json json = Json::array();
    for (const diagram::Segment& segment : segments)
        json.push_back({pointJson(segment.a), pointJson(segment.b)});
    return json;
}
Json pointsJson(const std::vector<diagram::Point>& points) {
    Json json = Json::array();
    for (const diagram::Point& point : points)
        json.push_back(pointJson(point));
    return json;
}

// The s–t curve laid out in a frame of width by height as the desktop's
// window draws it (settlement_time_layout.h), its texts measured in the
// page's font.
Json curveJson(const ConsolidationResult& result, double width, double height,
               const emscripten::val& measure, double lineHeight, bool logAxis) {
    // The page's measure function is wrapped so that the layout can measure any text; each text is
    // passed to it as a std::string copy and its result read as a double.
    const diagram::TextMeasure metric{
        [&measure](std::string_view text) { return measure(std::string(text)).as<double>(); },
        lineHeight};
    const diagram::SettlementTimeLayout l =
        diagram::settlementTimeLayout(result, {0, 0, width, height}, metric, logAxis);
    // kRoles and kAligns are indexed by the enum values of the text's role and alignment, so their
    // order must follow those enums.
    static constexpr const char* kRoles[] = {"timeTick", "settlementTick", "axisTitle", "asymptote",
                                             "legend"};
    static constexpr const char* kAligns[] = {"left", "centre", "right"};
    Json curves = Json::array();
    for (const diagram::TimeCurve& curve : l.curves)
        curves.push_back({{"name", curve.name},
                          {"sFinal", curve.sFinal},
                          {"points", pointsJson(curve.points)},
                          {"timeMarks", pointsJson(curve.timeMarks)},
                          {"asymptote", segmentsJson({curve.asymptote})[0]}});
    Json texts = Json::array();
    for (const diagram::TimeText& text : l.texts)
        texts.push_back({{"text", text.text},
                         {"box", boxJson(text.box)},
                         {"role", kRoles[static_cast<int>(text.role)]},
                         {"curve", text.curve},
                         {"align", kAligns[static_cast<int>(text.align)]}});
    return {{"caption", web_page::kCurveCaption},
            {"frame", boxJson(l.frame)},
            {"plot", boxJson(l.plot)},
            {"logAxis", l.logAxis},
            {"tMin", l.tMin},
            {"tMax", l.tMax},
            {"sMax", l.sMax},
            {"axes", segmentsJson(l.axes)},
            {"tickMarks", segmentsJson(l.tickMarks)},
            {"curves", curves},
            {"legendStrokes", segmentsJson(l.legendStrokes)},
            {"markRadius", diagram::kTimeMarkRadius},
            {"texts", texts}};
}

// The sections' pictures of a project file's calculation: the bearing
// check's picture pictureWidth wide (its font's line height measured by
// lineHeightOf(pixels)), the s–t curve in curveWidth by curveHeight (texts
// measured by measure(text), lines of lineHeight), on a log time axis or not.
std::string sectionPictures(const std::string& file, double pictureWidth,
                            const emscripten::val& lineHeightOf, double curveWidth,
                            double curveHeight, const emscripten::val& measure, double lineHeight,
                            bool logAxis) {
    // The file is read and calculated afresh on each call. The bearing picture is added only when
    // bearingPicture gives one, and the curve only when settlement over time was computed and not
    // refused; otherwise the object lacks that key.
    const Calculation run = fileCalculation(file);
    Json json = Json::object();
    if (const std::optional<BearingPicture> picture = bearingPicture(run))
        json["bearing"] = bearingPictureJson(*picture, pictureWidth, lineHeightOf);
    if (run.consolidation && !run.consolidation->refused)
        json["curve"] =
            curveJson(*run.consolidation, curveWidth, curveHeight, measure, lineHeight, logAxis);
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The sections' inputs and words: each box's id, label and hint, the choices
// of the lists with the file's codes they stand for, the layer tables'
// columns and ids (one row a layer of the form).
std::string sectionsDescription() {
    using namespace web_page;
    Json boxes = Json::array();
    for (const SectionBox& box : kBearingBoxes)
        boxes.push_back({{"id", bearingId(box.key)}, {"label", box.label}, {"hint", box.hint}});
    Json methods = Json::array();
    for (const MethodChoice& choice : kBearingMethodChoices)
        methods.push_back({{"words", choice.words}, {"key", choice.key}});
    // The soil class list starts with the kNoSoilClass choice, ahead of one choice per entry of
    // kSoilClassNames.
    Json classes = Json::array({{{"words", kNoSoilClass}, {"key", ""}}});
    for (const SoilClassName& soil : kSoilClassNames)
        classes.push_back({{"words", soil.name}, {"key", soil.code}});
    Json bearingRows = Json::array();
    Json timeRows = Json::array();
    // One row is made for each form layer, 1 to kInputLayers. A bearing row's ids follow
    // kBearingLayerKeys and a time row's ids follow kTimeLayerKeys, matching the ids the inputs
    // are read from.
    for (int layer = 1; layer <= kInputLayers; ++layer) {
        Json ids = Json::array();
        for (const BearingLayerKey& key : kBearingLayerKeys)
            ids.push_back(bearingLayerId(key.key, layer));
        bearingRows.push_back(ids);
        Json times = Json::array();
        for (const std::string_view key : kTimeLayerKeys)
            times.push_back(timeLayerId(key, layer));
        timeRows.push_back(times);
    }
    Json drainage = Json::array();
    for (const DrainageChoice& choice : kDrainageChoices)
        drainage.push_back({{"words", choice.words}, {"key", choice.key}});
    // The time table's columns are the layer columns followed by the pore pressure columns, one
    // list for the page.
    Json timeColumns = Json::array();
    for (const std::string_view column : kTimeLayerColumns)
        timeColumns.push_back(column);
    for (const std::string_view column : kPoreFaceColumns)
        timeColumns.push_back(column);
    const Json json{
        {"bearing",
         {{"title", kBearingTitle},
          {"boxes", boxes},
          {"fkNote", kBearingFkNote},
          {"method", {{"id", bearingId(kMethodKey)}, {"label", kBearingMethodLabel}}},
          {"methods", methods},
          {"softLayers",
           {{"id", bearingId(kSoftLayersKey)},
            {"label", kSoftLayersLabel},
            {"hint", kSoftLayersHint}}},
          {"layerColumn", kBearingLayerColumn},
          {"columns", kBearingLayerColumns},
          {"soilClasses", classes},
          {"rows", bearingRows}}},
        {"time",
         {{"title", kTimeCaption},
          {"columns", timeColumns},
          {"drainage", drainage},
          {"poreHint", kPoreFaceHint},
          {"times", {{"id", kTimesId}, {"label", kTimeTimesLabel}, {"hint", kTimeListHint}}},
          {"degrees", {{"id", kDegreesId}, {"label", kTimeDegreesLabel}, {"hint", kTimeListHint}}},
          {"logAxis", kTimeLogAxis},
          {"notComputed", kTimeNotComputed},
          {"rows", timeRows}}}};
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

// Values that are not an object give default section inputs.
SectionInputs sectionInputs(const Json& values) {
    if (!values.is_object())
        return {};
    return {bearingInputs(values), consolidationInputs(values)};
}

// The page shows only kInputLayers rows per table, so layers of an opened file beyond these are
// kept. The page's rows are cut or padded with empty rows to the shown count, then the file's
// further rows are appended: with n shown rows and a file of n + 2, the result holds the page's n
// rows and the file's last 2. The footings come from the file, since addSectionValues writes none
// into the page's values.
void keepUnshownSections(SectionInputs& inputs, const InputFileResult& opened) {
    constexpr auto shown = static_cast<std::size_t>(kInputLayers);
    BearingTexts& bearing = inputs.bearing;
    bearing.footings = opened.bearing.footings;
    if (opened.bearing.layers.size() > shown) {
        bearing.layers.resize(shown);
        bearing.layers.insert(bearing.layers.end(), opened.bearing.layers.begin() + shown,
                              opened.bearing.layers.end());
        // Layers beyond the form exist, so the bearing section counts as checked even if every
        // shown box is blank.
        bearing.checked = true;
    }
    if (opened.consolidation && opened.consolidation->layers.size() > shown) {
        // The page may have had no time section; one is made so that the file's further layers
        // have a place. Its times and degrees then stay empty.
        if (!inputs.consolidation)
            inputs.consolidation = ConsolidationTexts{};
        auto& layers = inputs.consolidation->layers;
        layers.resize(shown);
        layers.insert(layers.end(), opened.consolidation->layers.begin() + shown,
                      opened.consolidation->layers.end());
    }
}

// Every id of both sections is written, including empty texts for rows past the inputs' layers, so
// no earlier value stays in the page. Layers beyond kInputLayers are not written;
// keepUnshownSections carries them instead.
void addSectionValues(Json& values, const SectionInputs& inputs) {
    const BearingTexts& bearing = inputs.bearing;
    for (const BearingTextKey& key : kBearingTextKeys)
        values[bearingId(key.key)] = bearing.*key.text;
    std::vector<std::string> soft;
    if (bearing.softLayers)
        for (const std::int64_t layer : *bearing.softLayers)
            soft.push_back(std::to_string(layer));
    values[bearingId(kSoftLayersKey)] = joined(soft);
    for (int layer = 1; layer <= kInputLayers; ++layer) {
        const auto i = static_cast<std::size_t>(layer - 1);
        const BearingLayerTexts row =
            i < bearing.layers.size() ? bearing.layers[i] : BearingLayerTexts{};
        for (const BearingLayerKey& key : kBearingLayerKeys)
            values[bearingLayerId(key.key, layer)] = row.*key.text;
    }
    // A missing time section is written as blank boxes and empty lists.
    const ConsolidationTexts time = inputs.consolidation.value_or(ConsolidationTexts{});
    for (int layer = 1; layer <= kInputLayers; ++layer) {
        const auto i = static_cast<std::size_t>(layer - 1);
        const ConsolidationLayerTexts row =
            i < time.layers.size() ? time.layers[i] : ConsolidationLayerTexts{};
        for (std::size_t k = 0; k < kTimeLayerKeys.size(); ++k)
            values[timeLayerId(kTimeLayerKeys[k], layer)] = row.*kTimeLayerTexts[k];
    }
    values[kTimesId] = joined(time.times);
    values[kDegreesId] = joined(time.degrees);
}

// The bearing view is added only when the bearing section was checked; the time view is added
// whenever settlement over time was run, refused or not.
void addSectionViews(Json& view, const Calculation& run) {
    if (run.bearingTexts.checked)
        view["bearing"] = bearingView(run);
    if (run.consolidation)
        view["consolidation"] = consolidationJson(run);
}

} // namespace settlement::web

// Only these two functions are bound for JavaScript; the other functions with outside linkage in
// this file are reached from C++.
EMSCRIPTEN_BINDINGS(settlement_sections) {
    emscripten::function("sectionsDescription", &settlement::web::sectionsDescription);
    emscripten::function("sectionPictures", &settlement::web::sectionPictures);
}
