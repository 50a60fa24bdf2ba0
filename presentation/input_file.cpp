// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/input_file.h"

#include "presentation/json_tree.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace settlement {

namespace {

// Thrown inside the reader only: the first problem found ends the reading.
struct Problem {
    InputFileError error;
    // The byte offset in the text that the problem points at. located() turns it into a line and a
    // column once readInputFile catches the throw.
    std::size_t offset;
};

// The keys as a list: "a, b, c or d" with ", " and " or ".
template <typename Keys>
std::string keyList(const Keys& keys, std::string_view comma = ", ",
                    std::string_view lastComma = " or ") {
    // Separators go before each key after the first. The last key gets lastComma, so "a", "b", "c"
    // gives "a, b or c". One key gives just that key, and no keys give "".
    std::string list;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            list += i + 1 == keys.size() ? lastComma : comma;
        list += keys[i];
    }
    return list;
}

// Every basic box key comes first, then the layers key and the code method key. This is the order
// the unknown-key message lists them in.
std::vector<std::string_view> topLevelKeys() {
    std::vector<std::string_view> keys; // and the optional formatVersion
    for (const BasicBox& box : kBasicBoxes)
        keys.push_back(box.fileKey);
    keys.push_back(kLayersKey);
    keys.push_back(kCodeMethodKey);
    return keys;
}

// The only keys a layer object accepts; readLayer fails on any other key before looking at its
// value.
constexpr std::array<std::string_view, 3> kLayerKeys{kThicknessKey, kUnitWeightKey, kVoidRatiosKey};

// The code method's boxes in the file.
struct CodeMethodKey {
    std::string_view key;
    // A pointer to the CodeMethodTexts member that the key's text goes into. It lets
    // readCodeMethod and writeInputFile share one table.
    std::string CodeMethodTexts::*text;
};
constexpr std::array<CodeMethodKey, 3> kCodeMethodBoxKeys{{
    {"fak", &CodeMethodTexts::fak},
    {"psiS", &CodeMethodTexts::psiS},
    {"zn", &CodeMethodTexts::zn},
}};
// Es is not in kCodeMethodBoxKeys because its value is an array read by readModuli, not a single
// box text.
constexpr std::string_view kModulusKey = "Es";
// Every key the code method object accepts, Es included, in the order the unknown-key message
// lists them.
constexpr std::array<std::string_view, 4> kCodeMethodKeys{"fak", "psiS", "zn", kModulusKey};

// The keys expected where an unknown one was found.
std::string expectedKeys(const std::string& path, std::string_view comma,
                         std::string_view lastComma) {
    // The path picks the list. Empty is the top level, and the code method key is that object. Any
    // other path is a layer, since those are the only three objects that report unknown keys.
    if (path.empty())
        return keyList(topLevelKeys(), comma, lastComma);
    if (path == kCodeMethodKey)
        return keyList(kCodeMethodKeys, comma, lastComma);
    return keyList(kLayerKeys, comma, lastComma);
}

// A key as the file has it, for a message: on one line and not too long.
std::string shortKey(std::string_view key) {
    constexpr std::size_t kLongest = 40;
    bool shortened = false;
    if (key.size() > kLongest) {
        std::size_t cut = kLongest;
        // Backing off over UTF-8 continuation bytes (10xxxxxx) keeps the cut from splitting a
        // character. A 50-byte ASCII key keeps its first 40 bytes and gets "..." appended.
        while (cut > 0 && (static_cast<unsigned char>(key[cut]) & 0xC0u) == 0x80u)
            --cut;
        key = key.substr(0, cut);
        shortened = true;
    }
    std::string out;
    // Quotes and backslashes are escaped, so the key still reads as one text inside the quotes
    // around it. Other control bytes below 0x20 become '?'.
    for (const char c : key) {
        if (c == '"' || c == '\\')
            out.push_back('\\');
        // Keep the message on one line whatever the key holds.
        out.push_back(static_cast<unsigned char>(c) < 0x20 ? '?' : c);
    }
    return out + (shortened ? "..." : "");
}

std::string quotedKey(std::string_view key) {
    return "\"" + shortKey(key) + "\"";
}

// Builds the dotted path shown in messages: within("a[0]", "b") gives "a[0].b", and an empty path
// gives just the name.
std::string within(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "." + name;
}

// Maps a parsed document onto the box texts and the code method texts. Every fail and failKey
// throws Problem, so the first problem ends map and readInputFile catches it. boxes_ and
// codeMethod_ keep what earlier members set, so one mapper reads one document.
class InputMapper {
public:
    BoxTexts map(const JsonValue& document) {
        // A top level that is not an object fails with an empty path, pointing at the offset where
        // that value starts.
        if (document.kind != JsonValue::Kind::Object)
            fail(document, InputFileProblem::NotAnObject, "", ExpectedValue::None);
        // A newer format may hold anything: say that first.
        checkVersion(document);
        KeysSeen seen;
        for (const JsonMember& member : document.members) {
            // The version was already checked by checkVersion. Here it is only recorded, so that a
            // second formatVersion is reported as a duplicate.
            if (member.key == kFormatVersionKey) {
                seen.check(member, "");
                continue;
            }
            const auto basic =
                std::find_if(kBasicBoxes.begin(), kBasicBoxes.end(),
                             [&member](const BasicBox& box) { return box.fileKey == member.key; });
            // The unknown-key check comes before the duplicate check, so an unknown key given
            // twice fails as unknown at its first occurrence.
            if (basic == kBasicBoxes.end() && member.key != kLayersKey &&
                member.key != kCodeMethodKey)
                failKey(member, InputFileProblem::UnknownKey, "");
            seen.check(member, "");
            if (basic != kBasicBoxes.end())
                setBox(basic->number, member.value, member.key);
            else if (member.key == kLayersKey)
                readLayers(member.value);
            else
                readCodeMethod(member.value);
        }
        // Boxes the file does not name keep the value-initialised text of boxes_.
        return boxes_;
    }

    const CodeMethodTexts& codeMethod() const { return codeMethod_; }

private:
    BoxTexts boxes_{};
    CodeMethodTexts codeMethod_;

    // The known keys already met in one object: a key given twice is an
    // error, since only one of its values could reach the box.
    class KeysSeen {
    public:
        // Only keys that passed the known-key check reach here. The second occurrence is the one
        // reported, at its own key offset.
        void check(const JsonMember& member, const std::string& path) {
            if (std::find(keys_.begin(), keys_.end(), member.key) != keys_.end())
                failKey(member, InputFileProblem::DuplicateKey, path);
            keys_.push_back(member.key);
        }

    private:
        std::vector<std::string> keys_;
    };

    // Reports a problem at a value. The value's kind becomes found, and its start offset becomes
    // the position of the message.
    [[noreturn]] static void fail(const JsonValue& value, InputFileProblem problem,
                                  const std::string& path, ExpectedValue expected) {
        InputFileError error;
        error.problem = problem;
        error.path = path;
        error.expected = expected;
        error.found = value.kind;
        throw Problem{std::move(error), value.offset};
    }

    // Reports a problem at a key, pointing at the key's opening quote rather than at its value.
    [[noreturn]] static void failKey(const JsonMember& member, InputFileProblem problem,
                                     const std::string& path) {
        InputFileError error;
        error.problem = problem;
        error.path = path;
        error.key = member.key;
        throw Problem{std::move(error), member.keyOffset};
    }

    // Called before any member is mapped, so a newer version is reported even when the rest of the
    // file would fail under this reader.
    static void checkVersion(const JsonValue& document) {
        for (const JsonMember& member : document.members) {
            if (member.key != kFormatVersionKey)
                continue;
            const JsonValue& version = member.value;
            const std::string& digits = version.text;
            // The number text must be all digits and not "0". So "3" passes, while "3.0", "-1",
            // "1e1", the string "3" and 0 all fail as the wrong type.
            const bool whole = version.kind == JsonValue::Kind::Number && !digits.empty() &&
                               digits.find_first_not_of("0123456789") == std::string::npos &&
                               digits != "0";
            if (!whole)
                fail(version, InputFileProblem::WrongType, member.key,
                     ExpectedValue::FormatVersion);
            const std::string newest = std::to_string(kInputFileFormatVersion);
            // Digit strings are compared as text, so a long number cannot overflow. A longer
            // string is newer, and at equal length character order decides: with a newest of 4,
            // "12" and "5" are newer and "4" is read.
            if (digits.size() > newest.size() ||
                (digits.size() == newest.size() && digits > newest)) {
                InputFileError error;
                error.problem = InputFileProblem::NewerVersion;
                error.path = member.key;
                error.detail = digits;
                throw Problem{std::move(error), version.offset};
            }
            return; // a repeated key is found with the others
        }
    }

    // Strings and numbers are both accepted because the box holds text either way. Null, booleans,
    // arrays and objects fail as the wrong type with this path.
    static const std::string& boxText(const JsonValue& value, const std::string& path) {
        if (value.kind != JsonValue::Kind::String && value.kind != JsonValue::Kind::Number)
            fail(value, InputFileProblem::WrongType, path, ExpectedValue::StringOrNumber);
        return value.text;
    }

    void setBox(int box, const JsonValue& value, const std::string& path) {
        boxes_[boxIndex(box)] = boxText(value, path);
    }

    void readCodeMethod(const JsonValue& object) {
        const std::string path(kCodeMethodKey);
        if (object.kind != JsonValue::Kind::Object)
            fail(object, InputFileProblem::WrongType, path, ExpectedValue::CodeMethodObject);
        KeysSeen seen;
        for (const JsonMember& member : object.members) {
            const auto box =
                std::find_if(kCodeMethodBoxKeys.begin(), kCodeMethodBoxKeys.end(),
                             [&member](const CodeMethodKey& key) { return key.key == member.key; });
            // Es is a known key but not in the box table, so it passes this check and is read by
            // readModuli below.
            if (box == kCodeMethodBoxKeys.end() && member.key != kModulusKey)
                failKey(member, InputFileProblem::UnknownKey, path);
            seen.check(member, path);
            const std::string memberPath = within(path, member.key);
            if (box != kCodeMethodBoxKeys.end())
                codeMethod_.*(box->text) = boxText(member.value, memberPath);
            else
                readModuli(member.value, memberPath);
        }
    }

    void readModuli(const JsonValue& moduli, const std::string& path) {
        // Only as many entries as the array has are set. A two-item array sets es[0] and es[1] and
        // leaves the rest as they were.
        std::array<std::string, kInputLayers>& es = codeMethod_.es;
        if (moduli.kind != JsonValue::Kind::Array)
            fail(moduli, InputFileProblem::WrongType, path, ExpectedValue::ModulusArray);
        // The first surplus item is the one pointed at: with es of size N, the item at index N is
        // reported.
        if (moduli.items.size() > es.size())
            fail(moduli.items[es.size()], InputFileProblem::TooManyModuli, path,
                 ExpectedValue::None);
        for (std::size_t i = 0; i < moduli.items.size(); ++i)
            es[i] = boxText(moduli.items[i], path + "[" + std::to_string(i) + "]");
    }

    void readLayers(const JsonValue& layers) {
        const std::string path(kLayersKey);
        if (layers.kind != JsonValue::Kind::Array)
            fail(layers, InputFileProblem::WrongType, path, ExpectedValue::LayerArray);
        if (layers.items.size() > kLayerBoxes.size())
            fail(layers.items[kLayerBoxes.size()], InputFileProblem::TooManyLayers, path,
                 ExpectedValue::None);
        // Layer i of the file goes to the i-th entry of kLayerBoxes, so a file with two layers
        // fills the first two layers of the window.
        for (std::size_t i = 0; i < layers.items.size(); ++i)
            readLayer(layers.items[i], kLayerBoxes[i], path + "[" + std::to_string(i) + "]");
    }

    void readLayer(const JsonValue& layer, const LayerBoxes& boxes, const std::string& path) {
        if (layer.kind != JsonValue::Kind::Object)
            fail(layer, InputFileProblem::WrongType, path, ExpectedValue::LayerObject);
        KeysSeen seen;
        for (const JsonMember& member : layer.members) {
            if (std::find(kLayerKeys.begin(), kLayerKeys.end(), member.key) == kLayerKeys.end())
                failKey(member, InputFileProblem::UnknownKey, path);
            seen.check(member, path);
            const std::string memberPath = within(path, member.key);
            // Past the known-key check, a key that is neither thickness nor unit weight must be
            // the void-ratio key.
            if (member.key == kThicknessKey)
                setBox(boxes.thickness, member.value, memberPath);
            else if (member.key == kUnitWeightKey)
                setBox(boxes.unitWeight, member.value, memberPath);
            else
                readVoidRatios(member.value, boxes.firstVoidRatio, memberPath);
        }
    }

    void readVoidRatios(const JsonValue& ratios, int firstBox, const std::string& path) {
        constexpr auto kRatios = static_cast<std::size_t>(kVoidRatiosPerCurve);
        if (ratios.kind != JsonValue::Kind::Array)
            fail(ratios, InputFileProblem::WrongType, path, ExpectedValue::VoidRatioArray);
        if (ratios.items.size() > kRatios)
            fail(ratios.items[kRatios], InputFileProblem::TooManyVoidRatios, path,
                 ExpectedValue::None);
        // Ratios fill consecutive boxes from firstVoidRatio: the ratio at index 2 goes to box
        // firstVoidRatio + 2.
        for (std::size_t i = 0; i < ratios.items.size(); ++i)
            setBox(firstBox + static_cast<int>(i), ratios.items[i],
                   path + "[" + std::to_string(i) + "]");
    }
};

// The position is computed over the whole text by textPosition. A byte order mark at the start
// therefore does not add to the column.
InputFileError located(std::string_view text, std::size_t offset, InputFileError error) {
    const TextPosition position = textPosition(text, offset);
    error.line = position.line;
    error.column = position.column;
    return error;
}

// Gives the English wording of the expected value. None has no wording of its own and falls
// through to "a value".
std::string_view expectation(ExpectedValue expected) {
    switch (expected) {
    case ExpectedValue::StringOrNumber:
        return "a string or a number";
    case ExpectedValue::LayerArray:
        return "an array of at most five layer objects";
    case ExpectedValue::LayerObject:
        return "a layer object";
    case ExpectedValue::VoidRatioArray:
        return "an array of at most six void ratios";
    case ExpectedValue::FormatVersion:
        return "a whole number of 1 or more";
    case ExpectedValue::CodeMethodObject:
        return "an object of the code method's inputs";
    case ExpectedValue::ModulusArray:
        return "an array of at most five Es";
    case ExpectedValue::None:
        break;
    }
    return "a value";
}

std::string problemText(const InputFileError& error) {
    switch (error.problem) {
    case InputFileProblem::CannotOpen:
        return "cannot open the file: " + error.detail;
    case InputFileProblem::CannotRead:
        return "cannot read the file: " + error.detail;
    case InputFileProblem::TooLarge:
        // The limit is shown in whole KiB, rounded down by integer division.
        return "the file is larger than " + std::to_string(kMaxInputFileBytes / 1024) +
               " KiB; an input file is a few kilobytes";
    case InputFileProblem::Syntax:
    // Both of these carry the JSON reader's own one-line message in detail, and it is shown
    // unchanged.
    case InputFileProblem::NestedTooDeeply:
        return error.detail;
    case InputFileProblem::NotAnObject:
        return "the input must be a JSON object, found " + std::string(describeKind(error.found));
    case InputFileProblem::UnknownKey:
        return "unknown key " + quotedKey(error.key) + " (expected " +
               expectedKeys(error.path, ", ", " or ") + ")";
    case InputFileProblem::DuplicateKey:
        return "duplicate key " + quotedKey(error.key);
    case InputFileProblem::WrongType:
        return "expected " + std::string(expectation(error.expected)) + ", found " +
               std::string(describeKind(error.found));
    case InputFileProblem::TooManyLayers:
        return "more than five layers (the input window has five)";
    case InputFileProblem::TooManyVoidRatios:
        return "more than six void ratios (at 0, 50, 100, 200, 300 and 400 kPa)";
    case InputFileProblem::TooManyModuli:
        return "more than five Es (one for each layer)";
    case InputFileProblem::NewerVersion:
        return "format version " + error.detail + " is newer than this program reads (" +
               std::to_string(kInputFileFormatVersion) + "): open the file with a newer version";
    case InputFileProblem::None:
        break;
    }
    return "no problem";
}

std::string_view expectationInChinese(ExpectedValue expected) {
    switch (expected) {
    case ExpectedValue::StringOrNumber:
        return "字符串或数字";
    case ExpectedValue::LayerArray:
        return "不多于五个土层对象的数组";
    case ExpectedValue::LayerObject:
        return "土层对象";
    case ExpectedValue::VoidRatioArray:
        return "不多于六个孔隙比的数组";
    case ExpectedValue::FormatVersion:
        return "不小于1的整数";
    case ExpectedValue::CodeMethodObject:
        return "规范法参数对象";
    case ExpectedValue::ModulusArray:
        return "不多于五个Es的数组";
    case ExpectedValue::None:
        break;
    }
    return "值";
}

// Follows problemText case by case with two differences. Syntax gives a fixed sentence without the
// parser's words, and the file errors are worded from systemError rather than from detail.
std::string problemInChinese(const InputFileError& error) {
    switch (error.problem) {
    case InputFileProblem::CannotOpen:
        return "无法打开文件：" + systemErrorInChinese(error.systemError);
    case InputFileProblem::CannotRead:
        return "无法读取文件：" + systemErrorInChinese(error.systemError);
    case InputFileProblem::TooLarge:
        return "文件大于" + std::to_string(kMaxInputFileBytes / 1024) +
               " KiB，不是本程序的计算文件（计算文件只有几KB）。";
    case InputFileProblem::Syntax:
        return "不是有效的JSON格式。";
    case InputFileProblem::NestedTooDeeply:
        return "数组和对象嵌套过深。";
    case InputFileProblem::NotAnObject:
        return "文件内容应为一个JSON对象，此处为" +
               std::string(describeKindInChinese(error.found)) + "。";
    case InputFileProblem::UnknownKey:
        return "未知的键“" + shortKey(error.key) + "”（应为 " +
               expectedKeys(error.path, "、", " 或 ") + "）。";
    case InputFileProblem::DuplicateKey:
        return "键“" + shortKey(error.key) + "”重复。";
    case InputFileProblem::WrongType:
        return "应为" + std::string(expectationInChinese(error.expected)) + "，此处为" +
               std::string(describeKindInChinese(error.found)) + "。";
    case InputFileProblem::TooManyLayers:
        return "土层多于五层（输入窗口只有五层）。";
    case InputFileProblem::TooManyVoidRatios:
        return "孔隙比多于六个（对应0、50、100、200、300、400kPa）。";
    case InputFileProblem::TooManyModuli:
        return "Es多于五个（每层一个）。";
    case InputFileProblem::NewerVersion:
        return "文件格式版本为" + error.detail + "，本程序只能读取版本" +
               std::to_string(kInputFileFormatVersion) + "：请用更新版本的程序打开。";
    case InputFileProblem::None:
        break;
    }
    return "没有问题。";
}

} // namespace

// Checks run in order: size limit, JSON syntax, then mapping. The first failure returns at once,
// leaving boxes and code method as default-constructed.
InputFileResult readInputFile(std::string_view text) {
    InputFileResult result;
    // The size error has no line, so describe shows it for the file as a whole.
    if (text.size() > kMaxInputFileBytes) {
        result.error.problem = InputFileProblem::TooLarge;
        return result;
    }
    JsonReadResult json = readJson(text);
    if (!json.value) {
        InputFileError error;
        // Nesting beyond kMaxJsonNesting has its own problem, so the Chinese message can say so
        // instead of calling it a syntax error.
        error.problem =
            json.nestedTooDeeply ? InputFileProblem::NestedTooDeeply : InputFileProblem::Syntax;
        error.detail = std::move(json.error);
        result.error = located(text, json.errorOffset, std::move(error));
        return result;
    }
    try {
        InputMapper mapper;
        // The code method texts are copied only after map returns, so a failed mapping leaves
        // result.codeMethod default.
        result.boxes = mapper.map(*json.value);
        result.codeMethod = mapper.codeMethod();
    } catch (Problem& problem) {
        result.error = located(text, problem.offset, std::move(problem.error));
    }
    return result;
}

InputFileResult loadInputFile(const std::string& path) {
    InputFileResult result;
    // Records the problem and, when systemError is not 0, its strerror text. It returns a copy of
    // result, so each early return carries the error.
    const auto fileProblem = [&result](InputFileProblem problem, int systemError) {
        result.error.problem = problem;
        result.error.systemError = systemError;
        if (systemError != 0)
            result.error.detail = std::strerror(systemError);
        return result;
    };
    // The deleter closes the file on every return path, the early error returns included.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file)
        return fileProblem(InputFileProblem::CannotOpen, errno);
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    // The size is checked after each chunk, so reading stops at most one buffer past the limit
    // rather than loading a huge file whole.
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        text.append(buffer, got);
        if (text.size() > kMaxInputFileBytes)
            return fileProblem(InputFileProblem::TooLarge, 0);
    }
    // fread returns 0 both at end of file and on a read error; ferror tells the two apart.
    if (std::ferror(file.get()))
        return fileProblem(InputFileProblem::CannotRead, errno);
    return readInputFile(text);
}

std::string describe(const InputFileError& error) {
    if (error.line == 0) // the file as a whole
        return problemText(error);
    std::string text =
        "line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + ": ";
    if (!error.path.empty())
        text += error.path + ": ";
    return text + problemText(error);
}

std::string describeInChinese(const InputFileError& error) {
    std::string text;
    // Unlike describe, the path is still shown when there is no line.
    if (error.line > 0)
        text = "第" + std::to_string(error.line) + "行第" + std::to_string(error.column) + "列：";
    if (!error.path.empty())
        text += error.path + "：";
    return text + problemInChinese(error);
}

// Common errno values get a sentence of their own. Any other value falls back to strerror's text
// after a fixed prefix.
std::string systemErrorInChinese(int error) {
    switch (error) {
    case ENOENT:
        return "文件或文件夹不存在。";
    case EACCES:
    case EPERM:
        return "没有权限。";
    case ENOSPC:
        return "磁盘空间不足。";
    case EDQUOT:
        return "超出磁盘配额。";
    case EROFS:
        return "文件系统是只读的。";
    case EISDIR:
        return "这是一个文件夹，不是文件。";
    case ENOTDIR:
        return "路径中有一部分不是文件夹。";
    case ENAMETOOLONG:
        return "文件名过长。";
    case EIO:
        return "读写设备出错。";
    default:
        break;
    }
    return std::string("系统错误：") + std::strerror(error);
}

std::string writeInputFile(const BoxTexts& boxes, const CodeMethodTexts& codeMethod) {
    nlohmann::ordered_json file;
    // Without code method inputs, the file is written with the plain format version and the code
    // method object is left out.
    const bool withCodeMethod = !codeMethod.blank();
    file[std::string(kFormatVersionKey)] =
        withCodeMethod ? kInputFileFormatVersion : kPlainInputFileFormatVersion;
    const auto text = [&boxes](int box) { return boxes[boxIndex(box)]; };
    // ordered_json keeps insertion order. The file lists the version, the basic boxes, the layers
    // and then the code method object.
    for (const BasicBox& box : kBasicBoxes)
        file[std::string(box.fileKey)] = text(box.number);
    nlohmann::ordered_json layers = nlohmann::ordered_json::array();
    // Every layer and every void-ratio box is written whether blank or not, so the file has one
    // entry for each layer of kLayerBoxes.
    for (const LayerBoxes& boxesOfLayer : kLayerBoxes) {
        nlohmann::ordered_json layer;
        layer[std::string(kThicknessKey)] = text(boxesOfLayer.thickness);
        layer[std::string(kUnitWeightKey)] = text(boxesOfLayer.unitWeight);
        nlohmann::ordered_json ratios = nlohmann::ordered_json::array();
        for (int i = 0; i < kVoidRatiosPerCurve; ++i)
            ratios.push_back(text(boxesOfLayer.firstVoidRatio + i));
        layer[std::string(kVoidRatiosKey)] = std::move(ratios);
        layers.push_back(std::move(layer));
    }
    file[std::string(kLayersKey)] = std::move(layers);
    if (withCodeMethod) {
        nlohmann::ordered_json object;
        for (const CodeMethodKey& key : kCodeMethodBoxKeys)
            object[std::string(key.key)] = codeMethod.*(key.text);
        // es is written as one array of all its texts, blank ones included.
        object[std::string(kModulusKey)] = codeMethod.es;
        file[std::string(kCodeMethodKey)] = std::move(object);
    }
    // A box text that is not UTF-8 (the windows never give one) is kept as
    // far as it is, with U+FFFD for each bad byte.
    return file.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

} // namespace settlement
