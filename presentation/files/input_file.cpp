// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/files/input_file.h"

#include "presentation/files/json_tree.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace settlement {

namespace {

// Thrown inside the reader only: the first problem found ends the reading.
struct Problem {
    // The byte offset into the text where the problem lies; located turns it into a line and
    // column.
    InputFileError error;
    std::size_t offset;
};

// The code method's boxes in the file, beside its Es.
struct CodeMethodKey {
    std::string_view key;
    std::string CodeMethodTexts::*text;
};
// The first three code-method keys are plain box texts; the fourth (Es) and fifth (the
// incompressible layer) are read by their own methods.
constexpr std::array<CodeMethodKey, 3> kCodeMethodBoxKeys{{
    {kCodeMethodKeys[0], &CodeMethodTexts::fak},
    {kCodeMethodKeys[1], &CodeMethodTexts::psiS},
    {kCodeMethodKeys[2], &CodeMethodTexts::zn},
}};
constexpr std::string_view kModulusKey = kCodeMethodKeys[3];
constexpr std::string_view kIncompressibleKey = kCodeMethodKeys[4];

std::string within(const std::string& path, const std::string& name) {
    // Builds the path shown in errors. Example: within("", "x") gives "x", and within("plan",
    // "bay") gives "plan.bay".
    return path.empty() ? name : path + "." + name;
}

// Reads one parsed JSON document into texts_ and the side structures, member by member in file
// order. The first problem throws Problem, which readInputFile catches. Checks that need the final
// layer count wait for checkAgainstLayers at the end of map. Pointers into the document tree are
// kept until then, so the tree must outlive map.
class InputMapper {
public:
    InputTexts map(const JsonValue& document) {
        if (document.kind != JsonValue::Kind::Object)
            fail(document, InputFileProblem::NotAnObject, "", ExpectedValue::None);
        // A newer format may hold anything: say that first.
        checkVersion(document);
        KeysSeen seen;
        for (const JsonMember& member : document.members) {
            if (member.key == kFormatVersionKey) {
                // The version member is still recorded, so a second one fails as a duplicate.
                seen.check(member, "");
                continue;
            }
            const auto basic =
                std::find_if(kBasicBoxes.begin(), kBasicBoxes.end(),
                             [&member](const BasicBox& box) { return box.fileKey == member.key; });
            // An unknown key fails before the duplicate check, so it is reported as unknown even
            // when repeated.
            if (basic == kBasicBoxes.end() && member.key != kLayersKey &&
                member.key != kProjectKey && member.key != kCodeMethodKey &&
                member.key != kPlanKey && member.key != kBearingKey &&
                member.key != kConsolidationKey)
                failKey(member, InputFileProblem::UnknownKey, "");
            seen.check(member, "");
            // Exactly one branch reads each known key. The last else is reached only by the
            // code-method key, the one known key left.
            if (basic != kBasicBoxes.end())
                setBox(basic->number, member.value, member.key);
            else if (member.key == kProjectKey)
                readProject(member.value);
            else if (member.key == kLayersKey)
                readLayers(member.value);
            else if (member.key == kPlanKey)
                readPlan(member.value);
            else if (member.key == kBearingKey)
                readBearing(member.value);
            else if (member.key == kConsolidationKey)
                readConsolidation(member.value);
            else
                readCodeMethod(member.value);
        }
        // Runs after every member, since the layers and the lists checked against them may come in
        // any order.
        checkAgainstLayers();
        return texts_;
    }

    // These hold what was read only after map has returned without throwing.
    const ProjectInfo& project() const { return project_; }
    const CodeMethodTexts& codeMethod() const { return codeMethod_; }
    const std::optional<PlanTexts>& plan() const { return plan_; }
    const BearingTexts& bearing() const { return bearing_; }
    const std::optional<ConsolidationTexts>& consolidation() const { return consolidation_; }

private:
    InputTexts texts_{};
    std::optional<PlanTexts> plan_;
    // What a layer object gives beside its texts: its soil's name and Es,
    // each winning over the list of all layers when present and not blank.
    std::vector<std::optional<std::string>> layerNames_;
    std::vector<std::optional<std::string>> layerEs_;
    // The lists and the layer number that may not go beyond the layers,
    // checked once every layer is known.
    const JsonValue* namesList_ = nullptr;
    std::string namesPath_;
    const JsonValue* esList_ = nullptr;
    std::string esPath_;
    const JsonValue* incompressible_ = nullptr;
    std::string incompressiblePath_;
    const JsonValue* consolidationLayers_ = nullptr;
    std::string consolidationLayersPath_;

    // M: the layers of the file, at least five.
    std::size_t layerCount() const { return static_cast<std::size_t>(texts_.layerCount()); }

    // A list longer than the layers fails at its first extra item. An incompressible layer beyond
    // the layers fails as a wrong layer number. Example: six layers and seven names fail at
    // names[6].
    void checkAgainstLayers() {
        const std::size_t layers = layerCount();
        if (namesList_ && namesList_->items.size() > layers)
            fail(namesList_->items[layers], InputFileProblem::TooManyLayerNames, namesPath_,
                 ExpectedValue::None);
        if (esList_ && esList_->items.size() > layers)
            fail(esList_->items[layers], InputFileProblem::TooManyModuli, esPath_,
                 ExpectedValue::None);
        if (consolidationLayers_ && consolidationLayers_->items.size() > layers)
            fail(consolidationLayers_->items[layers], InputFileProblem::TooManyTimedLayers,
                 consolidationLayersPath_, ExpectedValue::None);
        if (incompressible_ && static_cast<std::size_t>(codeMethod_.incompressibleFrom) > layers)
            fail(*incompressible_, InputFileProblem::WrongType, incompressiblePath_,
                 ExpectedValue::LayerNumber);
        // After the checks above no list is longer than the layers, so resize only pads with empty
        // texts up to one per layer.
        project_.layerNames.resize(layers);
        codeMethod_.es.resize(layers);
        // A layer object's own name wins when it is not empty, and its own Es when it is not
        // blank; otherwise the list's entry, or the empty padding, stays.
        for (std::size_t i = 0; i < layerNames_.size(); ++i) {
            if (layerNames_[i] && !layerNames_[i]->empty())
                project_.layerNames[i] = *layerNames_[i];
        }
        for (std::size_t i = 0; i < layerEs_.size(); ++i) {
            if (layerEs_[i] && !isBlank(*layerEs_[i]))
                codeMethod_.es[i] = *layerEs_[i];
        }
    }

    static bool isBlank(const std::string& text) {
        // Only space, tab, CR and LF count as blank; an empty string is blank.
        return text.find_first_not_of(" \t\r\n") == std::string::npos;
    }

    std::optional<ConsolidationTexts> consolidation_;

    // consolidation_ is set only once every member has been read without a problem.
    void readConsolidation(const JsonValue& object) {
        const std::string path(kConsolidationKey);
        if (object.kind != JsonValue::Kind::Object)
            fail(object, InputFileProblem::WrongType, path, ExpectedValue::ConsolidationObject);
        ConsolidationTexts consolidation;
        KeysSeen seen;
        for (const JsonMember& member : object.members) {
            const auto key =
                std::find(kConsolidationKeys.begin(), kConsolidationKeys.end(), member.key);
            if (key == kConsolidationKeys.end())
                failKey(member, InputFileProblem::UnknownKey, path);
            seen.check(member, path);
            const std::string memberPath = within(path, member.key);
            // The key's position in kConsolidationKeys picks the reader: 0 reads the layers, 1 the
            // times, and any later key the degrees.
            if (key == kConsolidationKeys.begin())
                readConsolidationLayers(member.value, memberPath, consolidation.layers);
            else
                readNumberTexts(member.value, memberPath,
                                key == kConsolidationKeys.begin() + 1 ? consolidation.times
                                                                      : consolidation.degrees);
        }
        consolidation_ = std::move(consolidation);
    }

    // One entry a layer at most: checked against the layers once all are read.
    void readConsolidationLayers(const JsonValue& array, const std::string& path,
                                 std::vector<ConsolidationLayerTexts>& layers) {
        constexpr auto kMostLayers = static_cast<std::size_t>(kMaxLayers);
        if (array.kind != JsonValue::Kind::Array)
            fail(array, InputFileProblem::WrongType, path, ExpectedValue::LayerArray);
        // Only kMaxLayers is checked here; the exact layer count is checked in checkAgainstLayers.
        if (array.items.size() > kMostLayers)
            fail(array.items[kMostLayers], InputFileProblem::TooManyLayers, path,
                 ExpectedValue::None);
        consolidationLayers_ = &array;
        consolidationLayersPath_ = path;
        for (std::size_t i = 0; i < array.items.size(); ++i)
            layers.push_back(
                consolidationLayer(array.items[i], path + "[" + std::to_string(i) + "]"));
    }

    static ConsolidationLayerTexts consolidationLayer(const JsonValue& object,
                                                      const std::string& path) {
        if (object.kind != JsonValue::Kind::Object)
            fail(object, InputFileProblem::WrongType, path, ExpectedValue::LayerObject);
        ConsolidationLayerTexts layer;
        // The order must match kConsolidationLayerKeys, since a key's position there indexes this
        // array directly.
        std::string* texts[] = {&layer.cv, &layer.k, &layer.drainage, &layer.u0Top,
                                &layer.u0Bottom};
        KeysSeen seen;
        for (const JsonMember& member : object.members) {
            const auto key = std::find(kConsolidationLayerKeys.begin(),
                                       kConsolidationLayerKeys.end(), member.key);
            if (key == kConsolidationLayerKeys.end())
                failKey(member, InputFileProblem::UnknownKey, path);
            seen.check(member, path);
            const std::string memberPath = within(path, member.key);
            const auto index = static_cast<std::size_t>(key - kConsolidationLayerKeys.begin());
            *texts[index] = kConsolidationLayerKeys[index] == "drainage"
                                ? stringValue(member.value, memberPath)
                                : boxText(member.value, memberPath);
        }
        return layer;
    }

    // Appends one text per item, each a string or a number; an empty array appends nothing.
    static void readNumberTexts(const JsonValue& array, const std::string& path,
                                std::vector<std::string>& texts) {
        if (array.kind != JsonValue::Kind::Array)
            fail(array, InputFileProblem::WrongType, path, ExpectedValue::ValueArray);
        for (std::size_t i = 0; i < array.items.size(); ++i)
            texts.push_back(boxText(array.items[i], path + "[" + std::to_string(i) + "]"));
    }

    void readPlan(const JsonValue& object) {
        const std::string path(kPlanKey);
        if (object.kind != JsonValue::Kind::Object)
            fail(object, InputFileProblem::WrongType, path, ExpectedValue::PlanObject);
        PlanTexts plan;
        KeysSeen seen;
        for (const JsonMember& member : object.members) {
            const auto key = std::find(kPlanKeys.begin(), kPlanKeys.end(), member.key);
            if (key == kPlanKeys.end())
                failKey(member, InputFileProblem::UnknownKey, path);
            seen.check(member, path);
            const std::string memberPath = within(path, member.key);
            const JsonValue& value = member.value;
            // The key's position in kPlanKeys picks the field, so the cases must follow that
            // order; any key after the fifth is the height.
            switch (key - kPlanKeys.begin()) {
            case 0:
                readFootings(value, memberPath, plan.footings);
                break;
            case 1:
                readPairs(value, memberPath, plan.pairs);
                break;
            case 2:
                plan.bay = boxText(value, memberPath);
                break;
            case 3:
                plan.structure = stringValue(value, memberPath);
                break;
            case 4:
                plan.compressibility = stringValue(value, memberPath);
                break;
            default:
                plan.height = boxText(value, memberPath);
                break;
            }
        }
        plan_ = std::move(plan);
    }

    static std::string stringValue(const JsonValue& value, const std::string& path) {
        if (value.kind != JsonValue::Kind::String)
            fail(value, InputFileProblem::WrongType, path, ExpectedValue::String);
        return value.text;
    }

    void readFootings(const JsonValue& array, const std::string& path,
                      std::vector<PlanFootingTexts>& footings) {
        if (array.kind != JsonValue::Kind::Array)
            fail(array, InputFileProblem::WrongType, path, ExpectedValue::FootingArray);
        for (std::size_t i = 0; i < array.items.size(); ++i) {
            const JsonValue& object = array.items[i];
            const std::string footingPath = path + "[" + std::to_string(i) + "]";
            if (object.kind != JsonValue::Kind::Object)
                fail(object, InputFileProblem::WrongType, footingPath,
                     ExpectedValue::FootingObject);
            PlanFootingTexts footing;
            // Slot 0 is null because the name, position 0 of kFootingKeys, is read as a string
            // below. The other slots follow kFootingKeys.
            std::string* texts[] = {nullptr,    &footing.x,    &footing.y,    &footing.l,
                                    &footing.b, &footing.load, &footing.depth};
            KeysSeen seen;
            for (const JsonMember& member : object.members) {
                const auto key = std::find(kFootingKeys.begin(), kFootingKeys.end(), member.key);
                const auto bearingKey = std::find_if(
                    kFootingBearingKeys.begin(), kFootingBearingKeys.end(),
                    [&member](const FootingBearingKey& k) { return k.key == member.key; });
                if (key == kFootingKeys.end() && bearingKey == kFootingBearingKeys.end())
                    failKey(member, InputFileProblem::UnknownKey, footingPath);
                seen.check(member, footingPath);
                const std::string memberPath = within(footingPath, member.key);
                // Bearing keys are tested first, so a key in both lists goes to the bearing texts.
                // bearing_.footings grows to i + 1, leaving default entries for footings before it
                // that gave none.
                if (bearingKey != kFootingBearingKeys.end()) {
                    if (bearing_.footings.size() <= i)
                        bearing_.footings.resize(i + 1);
                    bearing_.footings[i].*(bearingKey->text) = boxText(member.value, memberPath);
                    continue;
                }
                const auto index = static_cast<std::size_t>(key - kFootingKeys.begin());
                if (index == 0)
                    footing.name = stringValue(member.value, memberPath);
                else
                    *texts[index] = boxText(member.value, memberPath);
            }
            footings.push_back(std::move(footing));
        }
    }

    // A footing number: a JSON integer, kept as given (one beyond 64 bits as
    // the largest, which no plan has).
    static std::int64_t footingNumber(const JsonValue& value, const std::string& path) {
        const std::string& text = value.text;
        const bool negative = !text.empty() && text[0] == '-';
        const std::string digits = negative ? text.substr(1) : text;
        // An optional minus, then digits only. A fraction or an exponent fails as a wrong pair
        // array.
        if (value.kind != JsonValue::Kind::Number || digits.empty() ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            fail(value, InputFileProblem::WrongType, path, ExpectedValue::PairArray);
        constexpr std::size_t kDigits = 18;
        // Up to 18 digits always fit in int64. More are clamped to the signed limit. Example:
        // "-0012" gives -12.
        if (digits.size() > kDigits)
            return negative ? std::numeric_limits<std::int64_t>::min()
                            : std::numeric_limits<std::int64_t>::max();
        const std::int64_t n = std::stoll(digits);
        return negative ? -n : n;
    }

    static void readPairs(const JsonValue& array, const std::string& path,
                          std::vector<PlanPairNumbers>& pairs) {
        if (array.kind != JsonValue::Kind::Array)
            fail(array, InputFileProblem::WrongType, path, ExpectedValue::PairArray);
        for (std::size_t i = 0; i < array.items.size(); ++i) {
            const JsonValue& pair = array.items[i];
            const std::string pairPath = path + "[" + std::to_string(i) + "]";
            // Each pair must be an array of exactly two footing numbers.
            if (pair.kind != JsonValue::Kind::Array || pair.items.size() != 2)
                fail(pair, InputFileProblem::WrongType, pairPath, ExpectedValue::PairArray);
            pairs.push_back({footingNumber(pair.items[0], pairPath + "[0]"),
                             footingNumber(pair.items[1], pairPath + "[1]")});
        }
    }
    ProjectInfo project_{};
    CodeMethodTexts codeMethod_;

    void readProject(const JsonValue& project) {
        const std::string path(kProjectKey);
        if (project.kind != JsonValue::Kind::Object)
            fail(project, InputFileProblem::WrongType, path, ExpectedValue::ProjectObject);
        KeysSeen seen;
        for (const JsonMember& member : project.members) {
            const auto field =
                std::find_if(kProjectFields.begin(), kProjectFields.end(),
                             [&member](const ProjectField& f) { return f.key == member.key; });
            if (field == kProjectFields.end() && member.key != kLayerNamesKey)
                failKey(member, InputFileProblem::UnknownKey, path);
            seen.check(member, path);
            // The only known key outside kProjectFields is the layer-name list.
            if (field == kProjectFields.end()) {
                readLayerNames(member.value, path + "." + member.key);
                continue;
            }
            const JsonValue& value = member.value;
            if (value.kind != JsonValue::Kind::String && value.kind != JsonValue::Kind::Number)
                fail(value, InputFileProblem::WrongType, path + "." + member.key,
                     ExpectedValue::StringOrNumber);
            // The text is stored as written, a number keeping its JSON spelling.
            project_.*(field->field) = value.text;
        }
    }

    void readLayerNames(const JsonValue& names, const std::string& path) {
        std::vector<std::string>& layerNames = project_.layerNames;
        // A list that is not an array or is longer than kMaxLayers fails as a whole, at the list's
        // own offset.
        if (names.kind != JsonValue::Kind::Array || names.items.size() > kMaxLayers)
            fail(names, InputFileProblem::WrongType, path, ExpectedValue::LayerNameArray);
        namesList_ = &names;
        namesPath_ = path;
        // Only grows the names, so padding is left to checkAgainstLayers. A non-string item fails.
        if (layerNames.size() < names.items.size())
            layerNames.resize(names.items.size());
        for (std::size_t i = 0; i < names.items.size(); ++i) {
            const JsonValue& name = names.items[i];
            if (name.kind != JsonValue::Kind::String)
                fail(name, InputFileProblem::WrongType, path + "[" + std::to_string(i) + "]",
                     ExpectedValue::StringOrNumber);
            layerNames[i] = name.text;
        }
    }

    // The known keys already met in one object: a key given twice is an
    // error, since only one of its values could reach the box.
    class KeysSeen {
    public:
        void check(const JsonMember& member, const std::string& path) {
            // Linear search over the keys seen so far. A duplicate is reported at the offset of
            // its second occurrence.
            if (std::find(keys_.begin(), keys_.end(), member.key) != keys_.end())
                failKey(member, InputFileProblem::DuplicateKey, path);
            keys_.push_back(member.key);
        }

    private:
        std::vector<std::string> keys_;
    };

    [[noreturn]] static void fail(const JsonValue& value, InputFileProblem problem,
                                  const std::string& path, ExpectedValue expected) {
        InputFileError error;
        error.problem = problem;
        error.path = path;
        error.expected = expected;
        error.found = value.kind;
        // The error points at the value, with the kind found beside the kind expected.
        throw Problem{std::move(error), value.offset};
    }

    [[noreturn]] static void failKey(const JsonMember& member, InputFileProblem problem,
                                     const std::string& path) {
        InputFileError error;
        error.problem = problem;
        error.path = path;
        error.key = member.key;
        // The error points at the key, not at its value.
        throw Problem{std::move(error), member.keyOffset};
    }

    static void checkVersion(const JsonValue& document) {
        // Only the first version member is judged. The value must be a JSON number of digits only
        // and not "0".
        for (const JsonMember& member : document.members) {
            if (member.key != kFormatVersionKey)
                continue;
            const JsonValue& version = member.value;
            const std::string& digits = version.text;
            const bool whole = version.kind == JsonValue::Kind::Number && !digits.empty() &&
                               digits.find_first_not_of("0123456789") == std::string::npos &&
                               digits != "0";
            if (!whole)
                fail(version, InputFileProblem::WrongType, member.key,
                     ExpectedValue::FormatVersion);
            const std::string newest = std::to_string(kInputFileFormatVersion);
            // A longer digit string is the greater number, so "12" ranks above "9"; strings of
            // equal length compare as text, which matches their numeric order.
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

    // The returned reference points into the document tree; every caller here copies it into its
    // own string.
    static const std::string& boxText(const JsonValue& value, const std::string& path) {
        if (value.kind != JsonValue::Kind::String && value.kind != JsonValue::Kind::Number)
            fail(value, InputFileProblem::WrongType, path, ExpectedValue::StringOrNumber);
        return value.text;
    }

    void setBox(int box, const JsonValue& value, const std::string& path) {
        texts_.text(box) = boxText(value, path);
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
            // Besides the three box keys, only Es and the incompressible layer are known here.
            if (box == kCodeMethodBoxKeys.end() && member.key != kModulusKey &&
                member.key != kIncompressibleKey)
                failKey(member, InputFileProblem::UnknownKey, path);
            seen.check(member, path);
            const std::string memberPath = within(path, member.key);
            if (box != kCodeMethodBoxKeys.end())
                codeMethod_.*(box->text) = boxText(member.value, memberPath);
            else if (member.key == kModulusKey)
                readModuli(member.value, memberPath);
            else
                readIncompressible(member.value, memberPath);
        }
    }

    // A layer number 1 to M, or null for none (M is checked once the layers
    // are known).
    void readIncompressible(const JsonValue& value, const std::string& path) {
        // null leaves incompressibleFrom as it was and records no location to check.
        if (value.kind == JsonValue::Kind::Null)
            return;
        const std::string& digits = value.text;
        const std::string most = std::to_string(kMaxLayers);
        // A leading 0 (including "0" itself), a minus or a fraction fails. The length and text
        // comparison with kMaxLayers keeps the number at most kMaxLayers.
        if (value.kind != JsonValue::Kind::Number || digits.empty() || digits[0] == '0' ||
            digits.find_first_not_of("0123456789") != std::string::npos ||
            digits.size() > most.size() || (digits.size() == most.size() && digits > most))
            fail(value, InputFileProblem::WrongType, path, ExpectedValue::LayerNumber);
        // The digits are bounded by kMaxLayers, so stoi gets a value from 1 to kMaxLayers.
        codeMethod_.incompressibleFrom = std::stoi(digits);
        incompressible_ = &value;
        incompressiblePath_ = path;
    }

    void readModuli(const JsonValue& moduli, const std::string& path) {
        std::vector<std::string>& es = codeMethod_.es;
        if (moduli.kind != JsonValue::Kind::Array)
            fail(moduli, InputFileProblem::WrongType, path, ExpectedValue::ModulusArray);
        // More than kMaxLayers fails at the first extra item. es only grows, and later overrides
        // and padding come in checkAgainstLayers.
        if (moduli.items.size() > kMaxLayers)
            fail(moduli.items[kMaxLayers], InputFileProblem::TooManyModuli, path,
                 ExpectedValue::None);
        esList_ = &moduli;
        esPath_ = path;
        if (es.size() < moduli.items.size())
            es.resize(moduli.items.size());
        for (std::size_t i = 0; i < moduli.items.size(); ++i)
            es[i] = boxText(moduli.items[i], path + "[" + std::to_string(i) + "]");
    }

    // ---- the bearing-capacity check (bearing_keys.h) ----
    BearingTexts bearing_;

    void readBearing(const JsonValue& object) {
        const std::string path(kBearingKey);
        if (object.kind != JsonValue::Kind::Object)
            fail(object, InputFileProblem::WrongType, path, ExpectedValue::BearingObject);
        // Set as soon as "bearing" is an object, even an empty one.
        bearing_.checked = true;
        KeysSeen seen;
        for (const JsonMember& member : object.members) {
            const auto key =
                std::find_if(kBearingTextKeys.begin(), kBearingTextKeys.end(),
                             [&member](const BearingTextKey& k) { return k.key == member.key; });
            if (key == kBearingTextKeys.end() && member.key != kSoftLayersKey)
                failKey(member, InputFileProblem::UnknownKey, path);
            seen.check(member, path);
            const std::string memberPath = within(path, member.key);
            // key is non-null in the last two branches, since every other unknown key has already
            // failed. The method must be a string; the other texts may be numbers.
            if (member.key == kSoftLayersKey)
                bearing_.softLayers = layerNumbers(member.value, memberPath);
            else if (member.key == kMethodKey)
                bearing_.*(key->text) = stringValue(member.value, memberPath);
            else
                bearing_.*(key->text) = boxText(member.value, memberPath);
        }
    }

    // An array of JSON integers, kept as given (one beyond 64 bits as the
    // largest, which names no layer).
    static std::vector<std::int64_t> layerNumbers(const JsonValue& array, const std::string& path) {
        if (array.kind != JsonValue::Kind::Array)
            fail(array, InputFileProblem::WrongType, path, ExpectedValue::LayerNumberArray);
        std::vector<std::int64_t> numbers;
        for (std::size_t i = 0; i < array.items.size(); ++i) {
            const JsonValue& item = array.items[i];
            const std::string& text = item.text;
            const bool negative = !text.empty() && text[0] == '-';
            const std::string digits = negative ? text.substr(1) : text;
            // Same digit rule as footingNumber. More than 18 digits gives the int64 maximum,
            // negated when there is a minus.
            if (item.kind != JsonValue::Kind::Number || digits.empty() ||
                digits.find_first_not_of("0123456789") != std::string::npos)
                fail(item, InputFileProblem::WrongType, path + "[" + std::to_string(i) + "]",
                     ExpectedValue::LayerNumberArray);
            constexpr std::size_t kDigits = 18;
            const std::int64_t n = digits.size() > kDigits
                                       ? std::numeric_limits<std::int64_t>::max()
                                       : std::stoll(digits);
            numbers.push_back(negative ? -n : n);
        }
        return numbers;
    }

    static const BearingLayerKey* bearingLayerKey(const std::string& key) {
        const auto found = std::find_if(kBearingLayerKeys.begin(), kBearingLayerKeys.end(),
                                        [&key](const BearingLayerKey& k) { return k.key == key; });
        // nullptr when the key is not a bearing layer key.
        return found == kBearingLayerKeys.end() ? nullptr : &*found;
    }

    void readBearingLayerKey(const BearingLayerKey& key, const JsonValue& value, std::size_t index,
                             const std::string& path) {
        // Grows bearing_.layers to index + 1, so earlier layers without bearing keys get default
        // texts.
        if (bearing_.layers.size() <= index)
            bearing_.layers.resize(index + 1);
        bearing_.layers[index].*(key.text) =
            key.key == kSoilClassKey ? stringValue(value, path) : boxText(value, path);
    }

    void readLayers(const JsonValue& layers) {
        const std::string path(kLayersKey);
        if (layers.kind != JsonValue::Kind::Array)
            fail(layers, InputFileProblem::WrongType, path, ExpectedValue::LayerArray);
        const std::size_t count = layers.items.size();
        // More than kMaxLayers fails at the first extra item.
        if (count > kMaxLayers)
            fail(layers.items[kMaxLayers], InputFileProblem::TooManyLayers, path,
                 ExpectedValue::None);
        // At least kInputLayers layers are kept, and those past the file's objects keep default
        // texts.
        texts_.layers.resize(std::max(count, static_cast<std::size_t>(kInputLayers)));
        // assign resets the overrides to one empty entry per layer object.
        layerNames_.assign(count, std::nullopt);
        layerEs_.assign(count, std::nullopt);
        for (std::size_t i = 0; i < count; ++i)
            readLayer(layers.items[i], i, path + "[" + std::to_string(i) + "]");
    }

    void readLayer(const JsonValue& layer, std::size_t index, const std::string& path) {
        if (layer.kind != JsonValue::Kind::Object)
            fail(layer, InputFileProblem::WrongType, path, ExpectedValue::LayerObject);
        LayerTexts& texts = texts_.layers[index];
        KeysSeen seen;
        for (const JsonMember& member : layer.members) {
            const BearingLayerKey* bearingKey = bearingLayerKey(member.key);
            if (std::find(kLayerKeys.begin(), kLayerKeys.end(), member.key) == kLayerKeys.end() &&
                !bearingKey)
                failKey(member, InputFileProblem::UnknownKey, path);
            seen.check(member, path);
            const std::string memberPath = within(path, member.key);
            const auto text =
                std::find_if(kLayerTextKeys.begin(), kLayerTextKeys.end(),
                             [&member](const LayerTextKey& key) { return key.key == member.key; });
            // A bearing key is tested first, then a text key, void ratios and the name. Any other
            // known layer key is taken as the layer's Es.
            if (bearingKey)
                readBearingLayerKey(*bearingKey, member.value, index, memberPath);
            else if (text != kLayerTextKeys.end())
                texts.*(text->text) = boxText(member.value, memberPath);
            else if (member.key == kVoidRatiosKey)
                readVoidRatios(member.value, texts, memberPath);
            else if (member.key == kLayerNameKey)
                layerNames_[index] = stringValue(member.value, memberPath);
            else
                layerEs_[index] = boxText(member.value, memberPath);
        }
    }

    void readVoidRatios(const JsonValue& ratios, LayerTexts& layer, const std::string& path) {
        constexpr auto kRatios = static_cast<std::size_t>(kVoidRatiosPerCurve);
        if (ratios.kind != JsonValue::Kind::Array)
            fail(ratios, InputFileProblem::WrongType, path, ExpectedValue::VoidRatioArray);
        // At most kVoidRatiosPerCurve items. A shorter array leaves the later ratios as they were.
        if (ratios.items.size() > kRatios)
            fail(ratios.items[kRatios], InputFileProblem::TooManyVoidRatios, path,
                 ExpectedValue::None);
        for (std::size_t i = 0; i < ratios.items.size(); ++i)
            layer.voidRatios[i] = boxText(ratios.items[i], path + "[" + std::to_string(i) + "]");
    }
};

InputFileError located(std::string_view text, std::size_t offset, InputFileError error) {
    const TextPosition position = textPosition(text, offset);
    error.line = position.line;
    error.column = position.column;
    return error;
}

} // namespace

InputFileResult readInputFile(std::string_view text) {
    InputFileResult result;
    // The size is checked before parsing, so an oversized text is never parsed.
    if (text.size() > kMaxInputFileBytes) {
        result.error.problem = InputFileProblem::TooLarge;
        return result;
    }
    JsonReadResult json = readJson(text);
    if (!json.value) {
        InputFileError error;
        // A JSON error carries the parser's own offset and message.
        error.problem =
            json.nestedTooDeeply ? InputFileProblem::NestedTooDeeply : InputFileProblem::Syntax;
        error.detail = std::move(json.error);
        result.error = located(text, json.errorOffset, std::move(error));
        return result;
    }
    try {
        InputMapper mapper;
        // A Problem thrown in map leaves every result member except error at its default.
        result.texts = mapper.map(*json.value);
        result.boxes = boxTextsOf(*result.texts);
        result.project = mapper.project();
        result.codeMethod = mapper.codeMethod();
        result.plan = mapper.plan();
        result.bearing = mapper.bearing();
        result.consolidation = mapper.consolidation();
    } catch (Problem& problem) {
        result.error = located(text, problem.offset, std::move(problem.error));
    }
    return result;
}

InputFileResult loadInputFile(const std::string& path) {
    InputFileResult result;
    const auto fileProblem = [&result](InputFileProblem problem, int systemError) {
        result.error.problem = problem;
        result.error.systemError = systemError;
        // Only a system error gives a strerror detail; TooLarge passes 0 and so gets none.
        if (systemError != 0)
            result.error.detail = std::strerror(systemError);
        return result;
    };
    // The unique_ptr closes the file on every return below, including the early ones.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file)
        return fileProblem(InputFileProblem::CannotOpen, errno);
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        text.append(buffer, got);
        // Reading stops as soon as the limit is passed, so an oversized file is never read in
        // whole.
        if (text.size() > kMaxInputFileBytes)
            return fileProblem(InputFileProblem::TooLarge, 0);
    }
    if (std::ferror(file.get()))
        return fileProblem(InputFileProblem::CannotRead, errno);
    return readInputFile(text);
}

} // namespace settlement
