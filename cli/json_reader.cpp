/*
 * Parses one JSON document into a JsonValue tree by recursive descent. Strings are decoded to
 * UTF-8, and numbers are kept as the exact text written. Reader walks the text with a single
 * position, pos_: each read function starts there and advances past what it consumed. On the first
 * problem it throws ReadError, which only readJson catches and turns into JsonReadResult.
 * describeKind and textPosition serve error messages, turning a kind or a byte offset into words
 * or a line and column.
 */
#include "cli/json_reader.h"

#include "cli/utf8.h"

#include <limits>

namespace settlement::cli {

namespace {

// Carries the message and byte offset out of any depth of recursion, so the first error ends the
// whole read.
struct ReadError {
    std::string message;
    std::size_t offset;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // After the value only white space may follow, so "1 2" fails at the '2' with "unexpected
    // character '2' after the end of the JSON value".
    JsonValue document() {
        if (text_.substr(0, 3) == "\xEF\xBB\xBF")
            pos_ = 3;
        JsonValue value = readValue(0);
        skipWhiteSpace();
        if (pos_ < text_.size())
            fail("unexpected " + found() + " after the end of the JSON value");
        return value;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;

    // Most errors point at the current position; the two-argument form lets strings and escapes
    // point back at their start instead.
    [[noreturn]] void fail(std::string message) const { fail(std::move(message), pos_); }
    [[noreturn]] void fail(std::string message, std::size_t offset) const {
        throw ReadError{std::move(message), offset};
    }

    bool atEnd() const { return pos_ >= text_.size(); }
    // Returning '\0' at the end lets every caller test characters without a bounds check, since
    // '\0' matches no case they accept.
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }

    // What stands at the current position, for messages.
    std::string found() const {
        if (atEnd())
            return "end of input";
        // Printable ASCII is quoted as is, and so is a decodable character from U+00A0 up, with
        // all of its bytes. Anything else is shown in hex: a tab gives "byte 0x09", and U+0085
        // gives "byte 0xC2".
        const auto byte = static_cast<unsigned char>(text_[pos_]);
        if (byte >= 0x20 && byte < 0x7F)
            return "character '" + std::string(1, text_[pos_]) + "'";
        std::size_t next = pos_;
        if (const auto codePoint = utf8::decode(text_, next); codePoint && *codePoint >= 0xA0)
            return "character '" + std::string(text_.substr(pos_, next - pos_)) + "'";
        static constexpr char kHex[] = "0123456789ABCDEF";
        return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 0xF];
    }

    void skipWhiteSpace() {
        // Only the four white-space characters JSON allows are skipped; a form feed or
        // non-breaking space is an error.
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++pos_;
    }

    JsonValue readValue(int nesting) {
        skipWhiteSpace();
        JsonValue value;
        value.offset = pos_;
        switch (peek()) {
        case '{':
            // Nesting counts the containers already open around this value: the top-level object
            // is checked at 0 and its members at 1. With kMaxJsonNesting at 64, 64 levels pass and
            // the 65th fails before any recursion.
            if (nesting >= kMaxJsonNesting)
                fail("arrays and objects nested too deeply");
            value.kind = JsonValue::Kind::Object;
            readObject(value, nesting + 1);
            break;
        case '[':
            if (nesting >= kMaxJsonNesting)
                fail("arrays and objects nested too deeply");
            value.kind = JsonValue::Kind::Array;
            readArray(value, nesting + 1);
            break;
        case '"':
            value.kind = JsonValue::Kind::String;
            value.text = readString();
            break;
        case 't':
            // Only the first letter is tested here, so readLiteral checks the rest: "tru" or "nul"
            // fails.
            readLiteral("true");
            value.kind = JsonValue::Kind::True;
            break;
        case 'f':
            readLiteral("false");
            value.kind = JsonValue::Kind::False;
            break;
        case 'n':
            readLiteral("null");
            value.kind = JsonValue::Kind::Null;
            break;
        default:
            if (peek() == '-' || isDigit(peek())) {
                value.kind = JsonValue::Kind::Number;
                value.text = readNumber();
            } else {
                fail("expected a JSON value, found " + found());
            }
        }
        return value;
    }

    void readLiteral(std::string_view word) {
        // substr stops at the end of the text, so a truncated word compares unequal instead of
        // reading past it.
        if (text_.substr(pos_, word.size()) != word)
            fail("expected a JSON value, found " + found());
        pos_ += word.size();
    }

    void readDigits() {
        while (!atEnd() && isDigit(peek()))
            ++pos_;
    }

    // Follows the JSON number grammar and returns the exact slice, so "0.850" keeps its zero.
    // "-0.5e+3" passes, while "01", "1." and "1e" fail. A leading '+' never gets here because
    // readValue only dispatches on '-' or a digit. Trailing letters such as "12abc" end the number
    // at "12", and the caller then fails on 'a'.
    std::string readNumber() {
        const std::size_t start = pos_;
        if (peek() == '-')
            ++pos_;
        if (!isDigit(peek()))
            fail("invalid number: expected a digit, found " + found());
        if (peek() == '0') {
            ++pos_;
            if (isDigit(peek()))
                fail("invalid number: a leading zero is not allowed");
        } else {
            readDigits();
        }
        if (peek() == '.') {
            ++pos_;
            if (!isDigit(peek()))
                fail("invalid number: expected a digit after '.', found " + found());
            readDigits();
        }
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            if (peek() == '+' || peek() == '-')
                ++pos_;
            if (!isDigit(peek()))
                fail("invalid number: expected a digit in the exponent, found " + found());
            readDigits();
        }
        return std::string(text_.substr(start, pos_ - start));
    }

    // Reads exactly four hexadecimal digits of either case, most significant first: "00e9" gives
    // 0xE9.
    unsigned readHex4() {
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = peek();
            unsigned digit = 0;
            if (c >= '0' && c <= '9')
                digit = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                digit = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                digit = static_cast<unsigned>(c - 'A' + 10);
            else
                fail("invalid \\u escape: expected a hexadecimal digit, found " + found());
            value = value * 16 + digit;
            ++pos_;
        }
        return value;
    }

    // Starts on the opening quote. An unterminated string is reported at that quote, not at the
    // end of the text. Bytes from 0x80 up are copied unchanged once utf8::decode accepts them, so
    // the result stays valid UTF-8.
    std::string readString() {
        const std::size_t start = pos_;
        ++pos_; // the opening quote
        std::string out;
        for (;;) {
            if (atEnd())
                fail("unterminated string", start);
            const auto byte = static_cast<unsigned char>(peek());
            if (byte == '"') {
                ++pos_;
                return out;
            }
            if (byte == '\\') {
                readEscape(out);
            } else if (byte < 0x20) {
                fail("control character in a string (write it as an escape such as \\n)");
            } else if (byte < 0x80) {
                out.push_back(static_cast<char>(byte));
                ++pos_;
            } else {
                std::size_t next = pos_;
                if (!utf8::decode(text_, next))
                    fail("invalid UTF-8 in a string");
                out.append(text_.substr(pos_, next - pos_));
                pos_ = next;
            }
        }
    }

    // A bad escape letter is reported at its backslash; "\x" fails that way.
    void readEscape(std::string& out) {
        const std::size_t start = pos_;
        ++pos_; // the backslash
        if (atEnd())
            fail("unterminated string");
        const char c = peek();
        ++pos_;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out.push_back(c);
            return;
        case 'b':
            out.push_back('\b');
            return;
        case 'f':
            out.push_back('\f');
            return;
        case 'n':
            out.push_back('\n');
            return;
        case 'r':
            out.push_back('\r');
            return;
        case 't':
            out.push_back('\t');
            return;
        case 'u':
            break;
        default:
            fail("invalid escape sequence in a string", start);
        }
        char32_t codePoint = readHex4();
        if (codePoint >= 0xDC00 && codePoint <= 0xDFFF)
            fail("invalid \\u escape: a low surrogate without a high surrogate before it", start);
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            if (text_.substr(pos_, 2) != "\\u")
                fail("invalid \\u escape: a high surrogate without a low surrogate after it",
                     start);
            pos_ += 2;
            const char32_t low = readHex4();
            if (low < 0xDC00 || low > 0xDFFF)
                fail("invalid \\u escape: a high surrogate without a low surrogate after it",
                     start);
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        }
        utf8::append(out, codePoint);
    }

    void readArray(JsonValue& array, int nesting) {
        ++pos_; // [
        skipWhiteSpace();
        // "[]" is the only place a ']' may directly follow the opening bracket or a comma. So
        // "[1,]" fails in readValue at the ']'.
        if (peek() == ']') {
            ++pos_;
            return;
        }
        for (;;) {
            array.items.push_back(readValue(nesting));
            skipWhiteSpace();
            if (peek() == ',') {
                ++pos_;
            } else if (peek() == ']') {
                ++pos_;
                return;
            } else {
                fail("expected ',' or ']' after an array element, found " + found());
            }
        }
    }

    // Members are appended in the order written, duplicates included; rejecting repeated keys is
    // left to the caller. A trailing comma, as in {"a":1,}, fails with "expected a key".
    void readObject(JsonValue& object, int nesting) {
        ++pos_; // {
        skipWhiteSpace();
        if (peek() == '}') {
            ++pos_;
            return;
        }
        for (;;) {
            skipWhiteSpace();
            if (peek() != '"')
                fail("expected a key in double quotes, found " + found());
            JsonMember member;
            member.keyOffset = pos_;
            member.key = readString();
            skipWhiteSpace();
            if (peek() != ':')
                fail("expected ':' after the key, found " + found());
            ++pos_;
            member.value = readValue(nesting);
            object.members.push_back(std::move(member));
            skipWhiteSpace();
            if (peek() == ',') {
                ++pos_;
            } else if (peek() == '}') {
                ++pos_;
                return;
            } else {
                fail("expected ',' or '}' after an object member, found " + found());
            }
        }
    }
};

} // namespace

// On error value stays empty, and the message and offset tell the caller what to report.
JsonReadResult readJson(std::string_view text) {
    JsonReadResult result;
    try {
        result.value = Reader(text).document();
    } catch (const ReadError& error) {
        result.error = error.message;
        result.errorOffset = error.offset;
    }
    return result;
}

// The last return covers a value outside the enumerators, which the switch would not reach.
std::string_view describeKind(JsonValue::Kind kind) {
    switch (kind) {
    case JsonValue::Kind::Null:
        return "null";
    case JsonValue::Kind::False:
        return "false";
    case JsonValue::Kind::True:
        return "true";
    case JsonValue::Kind::Number:
        return "a number";
    case JsonValue::Kind::String:
        return "a string";
    case JsonValue::Kind::Array:
        return "an array";
    case JsonValue::Kind::Object:
        return "an object";
    }
    return "a value";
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

} // namespace settlement::cli
