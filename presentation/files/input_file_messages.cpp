// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/files/input_file_messages.h"

#include "calc/input_boxes.h"
#include "presentation/files/input_file.h"
#include "presentation/texts/word_lists.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

namespace settlement {

namespace {

// Picks the column of a row of words: describe uses English and describeInChinese uses Chinese;
// the same choice also picks the separators of a key list.
enum class Language { English, Chinese };

// What is said about each kind of problem. In braces, what is filled in:
// {key} the key concerned, {keys} the keys expected there, {expected} what
// the value should have been, {found} what it was, {detail} the parser's or
// the system's words, {system} the system error in Chinese, {limit} the
// largest input file in KiB, {newest} the newest format version read.
struct ProblemWords {
    InputFileProblem problem;
    std::string_view english;
    std::string_view chinese;
};

// rowOf finds a row by its problem, not by its position, so the order need not follow the enum. A
// problem with no row gets the first row's words, "no problem". TooManyLayers uses {layers}, which
// filling fills with kMaxLayers.
constexpr std::array<ProblemWords, 16> kProblemWords{{
    {InputFileProblem::None, "no problem", "没有问题。"},
    {InputFileProblem::CannotOpen, "cannot open the file: {detail}", "无法打开文件：{system}"},
    {InputFileProblem::CannotRead, "cannot read the file: {detail}", "无法读取文件：{system}"},
    {InputFileProblem::TooLarge,
     "the file is larger than {limit} KiB; an input file is a few kilobytes",
     "文件大于{limit} KiB，不是本程序的计算文件（计算文件只有几KB）。"},
    {InputFileProblem::Syntax, "{detail}", "不是有效的JSON格式。"},
    {InputFileProblem::NestedTooDeeply, "{detail}", "数组和对象嵌套过深。"},
    {InputFileProblem::NotAnObject, "the input must be a JSON object, found {found}",
     "文件内容应为一个JSON对象，此处为{found}。"},
    {InputFileProblem::UnknownKey, "unknown key \"{key}\" (expected {keys})",
     "未知的键“{key}”（应为 {keys}）。"},
    {InputFileProblem::DuplicateKey, "duplicate key \"{key}\"", "键“{key}”重复。"},
    {InputFileProblem::WrongType, "expected {expected}, found {found}",
     "应为{expected}，此处为{found}。"},
    {InputFileProblem::TooManyLayers, "more than {layers} layers", "土层多于{layers}层。"},
    {InputFileProblem::TooManyVoidRatios,
     "more than six void ratios (at 0, 50, 100, 200, 300 and 400 kPa)",
     "孔隙比多于六个（对应0、50、100、200、300、400kPa）。"},
    {InputFileProblem::TooManyModuli, "more Es than layers (one for each layer)",
     "Es多于土层数（每层一个）。"},
    {InputFileProblem::TooManyLayerNames, "more layer names than layers (one for each layer)",
     "土层名称多于土层数（每层一个）。"},
    {InputFileProblem::TooManyTimedLayers, "more entries than layers (one for each layer)",
     "条目多于土层数（每层一个）。"},
    {InputFileProblem::NewerVersion,
     "format version {detail} is newer than this program reads ({newest}): open the file with a "
     "newer version",
     "文件格式版本为{detail}，本程序只能读取版本{newest}：请用更新版本的程序打开。"},
}};

struct ExpectedWords {
    ExpectedValue expected;
    std::string_view english;
    std::string_view chinese;
};

// Found by rowOf like kProblemWords, so a value with no row falls back to the first row, "a
// value".
constexpr std::array<ExpectedWords, 20> kExpectedWords{{
    {ExpectedValue::None, "a value", "值"},
    {ExpectedValue::StringOrNumber, "a string or a number", "字符串或数字"},
    {ExpectedValue::LayerArray, "an array of 1 to 100 layer objects", "1至100个土层对象的数组"},
    {ExpectedValue::LayerObject, "a layer object", "土层对象"},
    {ExpectedValue::VoidRatioArray, "an array of at most six void ratios",
     "不多于六个孔隙比的数组"},
    {ExpectedValue::FormatVersion, "a whole number of 1 or more", "不小于1的整数"},
    {ExpectedValue::ProjectObject, "an object of project information", "工程信息对象"},
    {ExpectedValue::CodeMethodObject, "an object of the code method's inputs", "规范法参数对象"},
    {ExpectedValue::ModulusArray, "an array of Es, one for each layer", "每层一个Es的数组"},
    {ExpectedValue::LayerNumber, "a layer number from 1 to the number of layers",
     "1至土层数的土层序号"},
    {ExpectedValue::LayerNameArray, "an array of layer names, one for each layer",
     "每层一个土层名称的数组"},
    {ExpectedValue::PlanObject, "an object of a footing plan", "基础平面对象"},
    {ExpectedValue::FootingArray, "an array of footing objects", "基础对象的数组"},
    {ExpectedValue::FootingObject, "a footing object", "基础对象"},
    {ExpectedValue::String, "a string", "字符串"},
    {ExpectedValue::PairArray, "an array of pairs [i, j] of footing numbers",
     "由基础编号对[i, j]组成的数组"},
    {ExpectedValue::BearingObject, "an object of the bearing-capacity check's inputs",
     "承载力验算参数对象"},
    {ExpectedValue::LayerNumberArray, "an array of layer numbers (integers)",
     "由土层序号（整数）组成的数组"},
    {ExpectedValue::ConsolidationObject, "an object of the consolidation inputs",
     "固结计算参数对象"},
    {ExpectedValue::ValueArray, "an array of strings or numbers", "字符串或数字的数组"},
}};

// Chinese words for some errno values; systemErrorInChinese gives every other value strerror's
// text after a fixed prefix.
struct SystemErrorWords {
    int error;
    std::string_view chinese;
};

// EACCES and EPERM share their words. The first row, ENOENT, is also what rowOf returns for a code
// with no row, so systemErrorInChinese compares the code before using the row.
constexpr std::array<SystemErrorWords, 10> kSystemErrorWords{{
    {ENOENT, "文件或文件夹不存在。"},
    {EACCES, "没有权限。"},
    {EPERM, "没有权限。"},
    {ENOSPC, "磁盘空间不足。"},
    {EDQUOT, "超出磁盘配额。"},
    {EROFS, "文件系统是只读的。"},
    {EISDIR, "这是一个文件夹，不是文件。"},
    {ENOTDIR, "路径中有一部分不是文件夹。"},
    {ENAMETOOLONG, "文件名过长。"},
    {EIO, "读写设备出错。"},
}};

// Searches the rows in order and returns the first one whose column member equals key, or the
// first row when none does; front() is read then, so the table must not be empty. Key is deduced
// both from the member pointer and from the value, so the two must have the same type.
template <typename Row, typename Table, typename Key>
const Row& rowOf(const Table& table, Key Row::*column, Key key) {
    const auto row =
        std::find_if(table.begin(), table.end(), [&](const Row& r) { return r.*column == key; });
    return row == table.end() ? table.front() : *row;
}

// Works for any row with english and chinese members, as ProblemWords and ExpectedWords have.
std::string_view inLanguage(const auto& words, Language language) {
    return language == Language::English ? words.english : words.chinese;
}

// The keys as a list: "a, b, c or d" in English, "a、b、c 或 d" in Chinese.
template <typename Keys> std::string keyList(const Keys& keys, Language language) {
    return language == Language::English ? wordList(keys, ", ", " or ")
                                         : wordList(keys, "、", " 或 ");
}

// The keys allowed at the top of the file, for an UnknownKey there: each basic box's file key in
// kBasicBoxes order, then the layers' key and the keys of the optional objects.
std::vector<std::string_view> topLevelKeys() {
    std::vector<std::string_view> keys; // and the optional formatVersion
    for (const BasicBox& box : kBasicBoxes)
        keys.push_back(box.fileKey);
    keys.push_back(kLayersKey);
    keys.push_back(kCodeMethodKey);
    keys.push_back(kProjectKey);
    keys.push_back(kPlanKey);
    keys.push_back(kBearingKey);
    keys.push_back(kConsolidationKey);
    return keys;
}

// The keys of a footing of a plan: its own, then the bearing check's.
std::vector<std::string_view> footingKeys() {
    std::vector<std::string_view> keys(kFootingKeys.begin(), kFootingKeys.end());
    for (const FootingBearingKey& key : kFootingBearingKeys)
        keys.push_back(key.key);
    return keys;
}

// The keys of a layer object: its boxes', then the bearing check's.
std::vector<std::string_view> layerKeys() {
    std::vector<std::string_view> keys(kLayerKeys.begin(), kLayerKeys.end());
    for (const BearingLayerKey& key : kBearingLayerKeys)
        keys.push_back(key.key);
    return keys;
}

// The keys of the project object: each project field's, then the layer names' key.
std::vector<std::string_view> projectKeys() {
    std::vector<std::string_view> keys;
    for (const ProjectField& field : kProjectFields)
        keys.push_back(field.key);
    keys.push_back(kLayerNamesKey);
    return keys;
}

// A key as the file has it, for a message: on one line and not too long, with
// the quotes and backslashes it holds escaped.
std::string shortKey(std::string_view key) {
    // A key of more than 40 bytes is cut to at most 40. The cut moves back over UTF-8 continuation
    // bytes (10xxxxxx) so that no character is split: if a three-byte character starts at index
    // 38, key[40] and key[39] are continuation bytes, cut stops at 38, and 38 bytes are kept.
    // Escaping comes after the cut, so the result can be longer than 43 characters.
    constexpr std::size_t kLongest = 40;
    bool shortened = false;
    if (key.size() > kLongest) {
        std::size_t cut = kLongest;
        while (cut > 0 && (static_cast<unsigned char>(key[cut]) & 0xC0u) == 0x80u)
            --cut;
        key = key.substr(0, cut);
        shortened = true;
    }
    std::string out;
    // A quote or a backslash gets a backslash before it, so a key a"b reads a\"b inside the
    // message's quotes.
    for (const char c : key) {
        if (c == '"' || c == '\\')
            out.push_back('\\');
        // Keep the message on one line whatever the key holds.
        out.push_back(static_cast<unsigned char>(c) < 0x20 ? '?' : c);
    }
    return out + (shortened ? "..." : "");
}

// What fills {name} in the words of error.
std::string filling(std::string_view name, const InputFileError& error, Language language) {
    if (name == "key")
        return shortKey(error.key);
    // The expected keys depend on where the unknown key was met. The exact paths are tested first.
    // A path below the consolidation object lists a consolidation layer's keys, and one below the
    // plan lists a footing's. Every other path, such as layers[3], falls to a layer's keys.
    if (name == "keys")
        return error.path.empty()                ? keyList(topLevelKeys(), language)
               : error.path == kProjectKey       ? keyList(projectKeys(), language)
               : error.path == kCodeMethodKey    ? keyList(kCodeMethodKeys, language)
               : error.path == kPlanKey          ? keyList(kPlanKeys, language)
               : error.path == kBearingKey       ? keyList(kBearingKeys, language)
               : error.path == kConsolidationKey ? keyList(kConsolidationKeys, language)
               : error.path.starts_with(std::string(kConsolidationKey) + ".")
                   ? keyList(kConsolidationLayerKeys, language)
               : error.path.starts_with(std::string(kPlanKey) + ".")
                   ? keyList(footingKeys(), language)
                   : keyList(layerKeys(), language);
    if (name == "expected")
        return std::string(
            inLanguage(rowOf(kExpectedWords, &ExpectedWords::expected, error.expected), language));
    // For WrongType and NotAnObject, the words name the kind of JSON value that was found.
    if (name == "found")
        return std::string(language == Language::English ? describeKind(error.found)
                                                         : describeKindInChinese(error.found));
    if (name == "detail")
        return error.detail;
    // Only the Chinese CannotOpen and CannotRead words use {system}; the English words use
    // {detail}.
    if (name == "system")
        return systemErrorInChinese(error.systemError);
    // Integer division, so a limit that is not a whole number of KiB is rounded down.
    if (name == "limit")
        return std::to_string(kMaxInputFileBytes / 1024);
    if (name == "newest")
        return std::to_string(kInputFileFormatVersion);
    if (name == "layers")
        return std::to_string(kMaxLayers);
    // A name with no case here is put back in its braces, so an unknown placeholder shows as it
    // stands.
    return "{" + std::string(name) + "}";
}

// The words of the problem with every {name} filled in (once: what is filled
// in is not read again).
std::string problemText(const InputFileError& error, Language language) {
    // Copies the words piece by piece: the text up to each '{', then the filling for the name up
    // to the next '}', then on from after that brace. For example, "duplicate key \"{key}\"" with
    // the key lod gives duplicate key "lod". A '{' with no '}' after it ends the loop, and the
    // rest is copied unchanged. The scan goes on in words, not in text, so braces inside a
    // filled-in key are not filled again.
    const std::string_view words =
        inLanguage(rowOf(kProblemWords, &ProblemWords::problem, error.problem), language);
    std::string text;
    std::size_t at = 0;
    while (at < words.size()) {
        const std::size_t open = words.find('{', at);
        const std::size_t close = words.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) {
            text += words.substr(at);
            break;
        }
        text += words.substr(at, open - at);
        text += filling(words.substr(open + 1, close - open - 1), error, language);
        at = close + 1;
    }
    return text;
}

// Where a value of the file goes, as the input window names it: the box
// ("第二层孔隙比(100kPa)"), the layer ("第二层") or its void ratios; a place
// that is no box keeps its key ("formatVersion").
std::string placeInChinese(const std::string& path) {
    // Boxes first: the first numbered box whose saved path matches the path names the place.
    for (int box = 1; box <= kInputPlaces; ++box) {
        if (boxFilePath(box) == path)
            return boxName(box);
    }
    // Then a whole layer or its void ratios, found by the zero-based index in the path.
    // "layers[1]" is layerName(2), and "layers[1].voidRatios" adds kVoidRatioLabel to it. An index
    // of kMaxLayers or more keeps the path as it is.
    for (int i = 0; i < kMaxLayers; ++i) {
        const std::string layer = std::string(kLayersKey) + "[" + std::to_string(i) + "]";
        if (path == layer)
            return layerName(i + 1);
        if (path == layer + "." + std::string(kVoidRatiosKey))
            return layerName(i + 1) + std::string(kVoidRatioLabel);
    }
    if (path == kLayersKey)
        return "土层";
    return path;
}

} // namespace

std::string describe(const InputFileError& error) {
    if (error.line == 0) // the file as a whole
        return problemText(error, Language::English);
    std::string text =
        "line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + ": ";
    if (!error.path.empty())
        text += error.path + ": ";
    return text + problemText(error, Language::English);
}

// Unlike describe, this gives the place even when line is 0, named by placeInChinese as the input
// window names it.
std::string describeInChinese(const InputFileError& error) {
    std::string text;
    if (error.line > 0)
        text = "第" + std::to_string(error.line) + "行第" + std::to_string(error.column) + "列：";
    if (!error.path.empty())
        text += placeInChinese(error.path) + "：";
    return text + problemText(error, Language::Chinese);
}

// The codes are compared because rowOf returns the first row for a code it lacks. Only a listed
// code gets its row's words; every other code, 0 included, gets 系统错误： followed by strerror's text.
std::string systemErrorInChinese(int error) {
    const SystemErrorWords& words = rowOf(kSystemErrorWords, &SystemErrorWords::error, error);
    if (words.error == error)
        return std::string(words.chinese);
    return std::string("系统错误：") + std::strerror(error);
}

} // namespace settlement
