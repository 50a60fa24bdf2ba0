/*
 * Turns a JSON input document into the numbered box texts of the input window. readJson parses the
 * text, then InputMapper walks the top-level object. It sends load, depths and dimensions to fixed
 * boxes, and each of up to five layers to that layer's boxes. Every problem is thrown as an
 * InputError holding a byte offset. readInputJson turns that, like a parse error, into a message
 * starting with the line and column. Boxes the file leaves out keep their default text.
 */
#include "cli/json_input.h"

#include "cli/json_reader.h"

#include <algorithm>
#include <array>
#include <vector>

namespace settlement::cli {

namespace {

// offset is a byte offset into the input text, turned into a line and column by located.
struct InputError {
    std::string message;
    std::size_t offset;
};

struct KeyBox {
    std::string_view key;
    int box;
};

// Boxes of the basic data and the base dimensions.
constexpr std::array kTopLevelBoxes{
    KeyBox{"load", 1},      KeyBox{"baseDepth", 2},        KeyBox{"baseLength", 3},
    KeyBox{"baseWidth", 4}, KeyBox{"waterTableDepth", 29},
};
// This list appears in an unknown-key message; layers is handled apart because it fills many
// boxes.
constexpr std::string_view kTopLevelKeys =
    "load, baseDepth, baseLength, baseWidth, waterTableDepth or layers";

// Boxes of layers 1 to 5 (the numbering of the input window is not in order).
struct LayerBoxes {
    int thickness;
    int unitWeight;
    int firstVoidRatio; // then the next five boxes, up to 400 kPa
};
// Layer 1 uses boxes 5, 8 and 11 to 16; layer 2 uses 6, 9 and 17 to 22; layer 4 uses 30, 31 and 32
// to 37. The index in the layers array picks the entry.
constexpr std::array kLayerBoxes{
    LayerBoxes{5, 8, 11},   LayerBoxes{6, 9, 17},   LayerBoxes{7, 10, 23},
    LayerBoxes{30, 31, 32}, LayerBoxes{38, 39, 40},
};
constexpr std::string_view kLayerKeys = "thickness, unitWeight or voidRatios";
constexpr std::size_t kVoidRatios = 6;

// A key as the file has it, for a message: on one line and not too long.
std::string quoted(std::string_view key) {
    // A key longer than 40 bytes is cut at 40, then moved back past UTF-8 continuation bytes so no
    // character is split, and marked with '...'. Quotes and backslashes are escaped, and control
    // characters become '?'.
    constexpr std::size_t kLongest = 40;
    bool shortened = false;
    if (key.size() > kLongest) {
        std::size_t cut = kLongest;
        while (cut > 0 && (static_cast<unsigned char>(key[cut]) & 0xC0u) == 0x80u)
            --cut;
        key = key.substr(0, cut);
        shortened = true;
    }
    std::string out = "\"";
    for (const char c : key) {
        if (c == '"' || c == '\\')
            out.push_back('\\');
        // Keep the message on one line whatever the key holds.
        out.push_back(static_cast<unsigned char>(c) < 0x20 ? '?' : c);
    }
    return out + (shortened ? "...\"" : "\"");
}

// The known keys already met in one object: a key given twice is an error,
// since only one of its values could reach the box.
class KeysSeen {
public:
    // Unknown keys are rejected before check is called, so keys_ holds at most six keys at the top
    // level and three in a layer. path prefixes the message and is empty at the top level.
    void check(const JsonMember& member, const std::string& path) {
        if (std::find(keys_.begin(), keys_.end(), member.key) != keys_.end())
            throw InputError{(path.empty() ? "" : path + ": ") + "duplicate key " +
                                 quoted(member.key),
                             member.keyOffset};
        keys_.push_back(member.key);
    }

private:
    std::vector<std::string> keys_;
};

class InputMapper {
public:
    // Members are handled in file order, and an unknown key is reported before any duplicate
    // check. layers goes to readLayers, while every other known key fills one box.
    BoxTexts map(const JsonValue& document) {
        if (document.kind != JsonValue::Kind::Object)
            fail(document, "the input must be a JSON object, found " +
                               std::string(describeKind(document.kind)));
        KeysSeen seen;
        for (const JsonMember& member : document.members) {
            const auto entry =
                std::find_if(kTopLevelBoxes.begin(), kTopLevelBoxes.end(),
                             [&member](const KeyBox& e) { return e.key == member.key; });
            if (entry == kTopLevelBoxes.end() && member.key != "layers")
                throw InputError{"unknown key " + quoted(member.key) + " (expected " +
                                     std::string(kTopLevelKeys) + ")",
                                 member.keyOffset};
            seen.check(member, "");
            if (entry == kTopLevelBoxes.end())
                readLayers(member.value);
            else
                setBox(entry->box, member.value, member.key);
        }
        return boxes_;
    }

private:
    BoxTexts boxes_{};

    [[noreturn]] static void fail(const JsonValue& value, std::string message) {
        throw InputError{std::move(message), value.offset};
    }

    // Only strings and numbers are accepted. The value's text goes into box number box, stored at
    // index box - 1, e.g. waterTableDepth (box 29) goes into index 28.
    void setBox(int box, const JsonValue& value, const std::string& path) {
        if (value.kind != JsonValue::Kind::String && value.kind != JsonValue::Kind::Number)
            fail(value, path + ": expected a string or a number, found " +
                            std::string(describeKind(value.kind)));
        boxes_[static_cast<std::size_t>(box - 1)] = value.text;
    }

    void readLayers(const JsonValue& layers) {
        if (layers.kind != JsonValue::Kind::Array)
            fail(layers, "layers: expected an array of at most five layer objects, found " +
                             std::string(describeKind(layers.kind)));
        // The error points at the sixth layer. With fewer than five layers, the boxes of the
        // layers not given are left untouched.
        if (layers.items.size() > kLayerBoxes.size())
            fail(layers.items[kLayerBoxes.size()],
                 "layers: more than five layers (the input window has five)");
        for (std::size_t i = 0; i < layers.items.size(); ++i)
            readLayer(layers.items[i], kLayerBoxes[i], "layers[" + std::to_string(i) + "]");
    }

    void readLayer(const JsonValue& layer, const LayerBoxes& boxes, const std::string& path) {
        if (layer.kind != JsonValue::Kind::Object)
            fail(layer, path + ": expected a layer object, found " +
                            std::string(describeKind(layer.kind)));
        KeysSeen seen;
        for (const JsonMember& member : layer.members) {
            if (member.key != "thickness" && member.key != "unitWeight" &&
                member.key != "voidRatios")
                throw InputError{path + ": unknown key " + quoted(member.key) + " (expected " +
                                     std::string(kLayerKeys) + ")",
                                 member.keyOffset};
            seen.check(member, path);
            const std::string memberPath = path + "." + member.key;
            if (member.key == "thickness")
                setBox(boxes.thickness, member.value, memberPath);
            else if (member.key == "unitWeight")
                setBox(boxes.unitWeight, member.value, memberPath);
            else
                readVoidRatios(member.value, boxes.firstVoidRatio, memberPath);
        }
    }

    void readVoidRatios(const JsonValue& ratios, int firstBox, const std::string& path) {
        if (ratios.kind != JsonValue::Kind::Array)
            fail(ratios, path + ": expected an array of at most six void ratios, found " +
                             std::string(describeKind(ratios.kind)));
        // Void ratio i goes into box firstBox + i, so layer 1's ratio at 400 kPa lands in box 16.
        // A seventh ratio is reported at its own position.
        if (ratios.items.size() > kVoidRatios)
            fail(ratios.items[kVoidRatios],
                 path + ": more than six void ratios (at 0, 50, 100, 200, 300 and 400 kPa)");
        for (std::size_t i = 0; i < ratios.items.size(); ++i)
            setBox(firstBox + static_cast<int>(i), ratios.items[i],
                   path + "[" + std::to_string(i) + "]");
    }
};

std::string located(std::string_view text, std::size_t offset, const std::string& message) {
    const TextPosition position = textPosition(text, offset);
    return "line " + std::to_string(position.line) + ", column " + std::to_string(position.column) +
           ": " + message;
}

} // namespace

// Parse errors and mapping errors both come out located. boxes is set only when the whole document
// maps without error.
InputReadResult readInputJson(std::string_view text) {
    InputReadResult result;
    JsonReadResult json = readJson(text);
    if (!json.value) {
        result.error = located(text, json.errorOffset, json.error);
        return result;
    }
    try {
        result.boxes = InputMapper().map(*json.value);
    } catch (const InputError& error) {
        result.error = located(text, error.offset, error.message);
    }
    return result;
}

} // namespace settlement::cli
