// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/files/json_tree.h"

#include "presentation/texts/utf8.h"

#include <nlohmann/json.hpp>

#include <array>
#include <iterator>
#include <limits>

namespace settlement {

namespace {

// Walks the text for the parser and keeps count of the bytes it has taken:
// each SAX event comes right after the parser has read its token, so the
// count tells where that token ends.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, const char* begin, std::size_t* taken)
        : at_(at), begin_(begin), taken_(taken) {}

    reference operator*() const { return *at_; }
    CountingIterator& operator++() {
        ++at_;
        *taken_ = static_cast<std::size_t>(at_ - begin_);
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

private:
    const char* at_;
    const char* begin_;
    std::size_t* taken_;
};

bool isNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// A message of the parser on one line, short enough to read: control
// characters and bytes that are not UTF-8 become '?'.
std::string oneLine(std::string_view text) {
    constexpr int kLongest = 160;
    std::string out;
    std::size_t pos = 0;
    int characters = 0;
    while (pos < text.size()) {
        if (++characters > kLongest) {
            out += "...";
            break;
        }
        const std::size_t start = pos;
        const auto codePoint = utf8::decode(text, pos);
        if (!codePoint) {
            out += '?';
            ++pos;
        } else if (*codePoint < 0x20 || *codePoint == 0x7F) {
            out += '?';
        } else {
            out.append(text.substr(start, pos - start));
        }
    }
    return out;
}

// What the parser says, without its own prefix and position
// ("[json.exception.parse_error.101] parse error at line 1, column 2: ").
std::string parserWords(const std::string& what) {
    const std::size_t column = what.find("column ");
    const std::size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
    return oneLine(colon == std::string::npos ? what : what.substr(colon + 2));
}

class TreeBuilder {
public:
    using json = nlohmann::json;

    TreeBuilder(std::string_view text, const std::size_t& taken) : text_(text), taken_(taken) {}

    JsonReadResult result() {
        JsonReadResult result;
        if (failed_) {
            result.error = error_;
            result.errorOffset = errorOffset_;
            result.nestedTooDeeply = nestedTooDeeply_;
        } else {
            result.value = std::move(root_);
        }
        return result;
    }

    // SAX events of nlohmann-json.
    bool null() { return add(scalar(JsonValue::Kind::Null, taken_ - 4)); }
    bool boolean(bool value) {
        return value ? add(scalar(JsonValue::Kind::True, taken_ - 4))
                     : add(scalar(JsonValue::Kind::False, taken_ - 5));
    }
    bool number_integer(json::number_integer_t /*value*/) { return number(); }
    bool number_unsigned(json::number_unsigned_t /*value*/) { return number(); }
    bool number_float(json::number_float_t /*value*/, const json::string_t& /*text*/) {
        return number();
    }
    bool string(json::string_t& value) {
        JsonValue string = scalar(JsonValue::Kind::String, openingQuote());
        string.text = std::move(value);
        return add(std::move(string));
    }
    bool binary(json::binary_t& /*value*/) { return true; } // not in JSON text
    bool start_object(std::size_t /*elements*/) { return open(JsonValue::Kind::Object); }
    bool key(json::string_t& key) {
        key_ = std::move(key);
        keyOffset_ = openingQuote();
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t /*elements*/) { return open(JsonValue::Kind::Array); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& error) {
        std::string words = parserWords(error.what());
        // position counts the bytes read up to the error. A token read whole
        // but out of place is pointed at where it starts; one that could not
        // be read, and the end of the input, at the last byte read.
        std::size_t offset = position > 0 ? position - 1 : 0;
        if (words.find(" - unexpected ") != std::string::npos &&
            words.find("unexpected end of input") == std::string::npos && position > 0 &&
            position <= text_.size())
            offset = tokenStart(position - 1);
        return fail(std::move(words), offset);
    }

private:
    std::string_view text_;
    const std::size_t& taken_;
    JsonValue root_;
    std::vector<JsonValue*> open_; // the arrays and objects being read, innermost last
    std::string key_;
    std::size_t keyOffset_ = 0;
    bool failed_ = false;
    bool nestedTooDeeply_ = false;
    std::string error_;
    std::size_t errorOffset_ = 0;

    static JsonValue scalar(JsonValue::Kind kind, std::size_t offset) {
        JsonValue value;
        value.kind = kind;
        value.offset = offset;
        return value;
    }

    bool fail(std::string message, std::size_t offset) {
        failed_ = true;
        error_ = std::move(message);
        errorOffset_ = offset;
        return false;
    }

    // Where the token whose last byte is at `last` starts. A string's opening
    // quote is the nearest quote before its closing one with an even run of
    // backslashes in front of it (an escaped quote has an odd run).
    std::size_t tokenStart(std::size_t last) const {
        for (const std::string_view literal : {"true", "false", "null"}) {
            if (last + 1 >= literal.size() &&
                text_.substr(last + 1 - literal.size(), literal.size()) == literal)
                return last + 1 - literal.size();
        }
        if (text_[last] == '"') {
            std::size_t quote = last;
            while (quote > 0) {
                --quote;
                if (text_[quote] != '"')
                    continue;
                std::size_t backslashes = 0;
                while (backslashes < quote && text_[quote - 1 - backslashes] == '\\')
                    ++backslashes;
                if (backslashes % 2 == 0)
                    return quote;
            }
            return 0;
        }
        std::size_t start = last;
        while (isNumberCharacter(text_[start]) && start > 0 && isNumberCharacter(text_[start - 1]))
            --start;
        return start;
    }

    // A string or key has just been read up to its closing quote.
    std::size_t openingQuote() const { return tokenStart(taken_ - 1); }

    // A number has just been read, together with the character after it
    // (unless it ends the text); it is taken as written.
    bool number() {
        std::size_t end = taken_;
        if (!isNumberCharacter(text_[end - 1]))
            --end;
        const std::size_t start = tokenStart(end - 1);
        JsonValue number = scalar(JsonValue::Kind::Number, start);
        number.text = std::string(text_.substr(start, end - start));
        return add(std::move(number));
    }

    // Puts a value into the array or object being read, or makes it the
    // document; returns where it now is.
    JsonValue* place(JsonValue value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        JsonValue& container = *open_.back();
        if (container.kind == JsonValue::Kind::Array) {
            container.items.push_back(std::move(value));
            return &container.items.back();
        }
        container.members.push_back({std::move(key_), keyOffset_, std::move(value)});
        return &container.members.back().value;
    }

    bool add(JsonValue value) {
        place(std::move(value));
        return true;
    }

    bool open(JsonValue::Kind kind) {
        const std::size_t offset = taken_ - 1; // the bracket just read
        if (open_.size() >= static_cast<std::size_t>(kMaxJsonNesting)) {
            nestedTooDeeply_ = true;
            return fail("arrays and objects nested too deeply", offset);
        }
        open_.push_back(place(scalar(kind, offset)));
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }
};

} // namespace

JsonReadResult readJson(std::string_view text) {
    std::size_t taken = 0;
    TreeBuilder builder(text, taken);
    const char* begin = text.data();
    nlohmann::json::sax_parse(CountingIterator(begin, begin, &taken),
                              CountingIterator(begin + text.size(), begin, &taken), &builder);
    return builder.result();
}

namespace {

// The kinds of JSON value in messages, in English and in Chinese.
struct KindWords {
    JsonValue::Kind kind;
    std::string_view english;
    std::string_view chinese;
};
constexpr std::array<KindWords, 7> kKindWords{{
    {JsonValue::Kind::Null, "null", "null"},
    {JsonValue::Kind::False, "false", "false"},
    {JsonValue::Kind::True, "true", "true"},
    {JsonValue::Kind::Number, "a number", "数字"},
    {JsonValue::Kind::String, "a string", "字符串"},
    {JsonValue::Kind::Array, "an array", "数组"},
    {JsonValue::Kind::Object, "an object", "对象"},
}};

const KindWords& wordsFor(JsonValue::Kind kind) {
    for (const KindWords& words : kKindWords) {
        if (words.kind == kind)
            return words;
    }
    return kKindWords[0];
}

} // namespace

std::string_view describeKind(JsonValue::Kind kind) {
    return wordsFor(kind).english;
}

std::string_view describeKindInChinese(JsonValue::Kind kind) {
    return wordsFor(kind).chinese;
}

TextPosition textPosition(std::string_view text, std::size_t offset) {
    TextPosition position;
    const std::size_t end = offset < text.size() ? offset : text.size();
    const std::size_t start = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    for (std::size_t i = start; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n' && position.line < std::numeric_limits<int>::max()) {
            ++position.line;
            position.column = 1;
        } else if ((byte & 0xC0u) != 0x80u && position.column < std::numeric_limits<int>::max()) {
            ++position.column;
        }
    }
    return position;
}

} // namespace settlement
