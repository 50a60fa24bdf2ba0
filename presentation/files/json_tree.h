// SPDX-License-Identifier: GPL-3.0-or-later
// A JSON document (RFC 8259) as a small tree that keeps what the input files
// need and a generic JSON value does not: every number exactly as it is
// written (so that "0.850" or "1e-3" reaches its input box as typed), every
// key in the order written with duplicates kept, and the position of every
// key and value for messages. nlohmann-json's SAX parser reads the text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settlement {

// Arrays and objects nest at most this deep.
inline constexpr int kMaxJsonNesting = 64;

struct JsonMember;

struct JsonValue {
    enum class Kind { Null, False, True, Number, String, Array, Object };
    Kind kind = Kind::Null;
    // String: the decoded UTF-8 text. Number: the number exactly as written.
    std::string text;
    std::vector<JsonValue> items;    // Array
    std::vector<JsonMember> members; // Object, in the order written, duplicates kept
    std::size_t offset = 0;          // byte offset where the value starts
};

struct JsonMember {
    std::string key;
    std::size_t keyOffset = 0; // byte offset of the key's opening quote
    JsonValue value;
};

struct JsonReadResult {
    std::optional<JsonValue> value; // the document, when it is valid JSON
    std::string error;              // otherwise what is wrong, on one line ...
    std::size_t errorOffset = 0;    // ... and where (byte offset)
    bool nestedTooDeeply = false;   // the problem is nesting beyond kMaxJsonNesting
};

// Reads one JSON document: a value with optional white space around it. A
// UTF-8 byte order mark at the very start is skipped. Takes any bytes.
JsonReadResult readJson(std::string_view text);

// "null", "true", "false", "a number", "a string", "an array", "an object".
std::string_view describeKind(JsonValue::Kind kind);
// The same in Chinese: "数字", "字符串", "数组", "对象" (the literals as they are).
std::string_view describeKindInChinese(JsonValue::Kind kind);

struct TextPosition {
    int line = 1;   // counted from 1
    int column = 1; // characters from the start of the line, counted from 1
};

// Line and column of a byte offset, for messages ("line 3, column 12").
TextPosition textPosition(std::string_view text, std::size_t offset);

} // namespace settlement
