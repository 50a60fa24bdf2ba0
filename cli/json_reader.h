// A small, strict JSON reader (RFC 8259) that keeps every number exactly as
// it is written, so that "0.850" or "1e-3" reaches the input boxes as typed.
// It takes any bytes: it never reads past the text, nests at most
// kMaxJsonNesting arrays and objects, and reports the first problem with its
// byte offset.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settlement::cli {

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
    std::string error;              // otherwise what is wrong ...
    std::size_t errorOffset = 0;    // ... and where (byte offset)
};

// Reads one JSON document: a value with optional white space around it. A
// UTF-8 byte order mark at the very start is skipped.
JsonReadResult readJson(std::string_view text);

// "null", "true", "false", "a number", "a string", "an array", "an object".
std::string_view describeKind(JsonValue::Kind kind);

struct TextPosition {
    int line = 1;   // counted from 1
    int column = 1; // characters from the start of the line, counted from 1
};

// Line and column of a byte offset, for messages ("line 3, column 12").
TextPosition textPosition(std::string_view text, std::size_t offset);

} // namespace settlement::cli
