// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/calculation/input_notes.h"

#include "presentation/texts/float_text.h"

#include "calc/read_number.h"

#include <algorithm>
#include <cmath>

namespace settlement {

bool readsOtherwise(std::string_view text) {
    return readNumberInFull(text).fit == NumberFit::Partly;
}

std::vector<InputNote> inputNotes(const BoxTexts& boxes) {
    return inputNotes(inputTextsOf(boxes));
}

std::vector<InputNote> inputNotes(const InputTexts& texts) {
    std::vector<InputNote> notes;
    const int places = inputPlaces(std::min(texts.layerCount(), kMaxLayers));
    for (int box = 1; box <= places; ++box) {
        const std::string& text = texts.text(box);
        const NumberReading reading = readNumberInFull(text);
        if (reading.fit == NumberFit::Partly)
            notes.push_back({box, boxFilePath(box), text, store(reading.value), boxName(box), {}});
    }
    return notes;
}

std::vector<InputNote> codeMethodInputNotes(const CodeMethodTexts& texts) {
    struct Box {
        const std::string& text;
        std::string key;  // in the codeMethod object of an input file
        std::string name; // as a message names it
        std::string box;
    };
    std::vector<Box> boxes{{texts.fak, "codeMethod.fak", "fak", "fak"},
                           {texts.psiS, "codeMethod.psiS", "ψs", "psiS"},
                           {texts.zn, "codeMethod.zn", "zn", "zn"}};
    for (std::size_t i = 0; i < texts.es.size(); ++i) {
        const std::string layer = std::to_string(i + 1);
        boxes.push_back({texts.es[i], "codeMethod.Es[" + std::to_string(i) + "]",
                         "第" + layer + "层Es", "Es" + layer});
    }
    std::vector<InputNote> notes;
    for (const Box& box : boxes) {
        const NumberReading reading = readNumberInFull(box.text);
        if (reading.fit == NumberFit::Partly)
            notes.push_back({0, box.key, box.text, store(reading.value),
                             std::string(kCodeMethodBoxesName) + box.name, box.box});
    }
    return notes;
}

std::string codeMethodValuesUsed(const CodeMethodTexts& texts) {
    std::string line;
    for (const InputNote& note : codeMethodInputNotes(texts)) {
        line += (line.empty() ? "" : "；") + note.name.substr(kCodeMethodBoxesName.size()) + " " +
                note.text + "（按 " + float_text::shortest(note.value) + " 计）";
    }
    return line;
}

namespace {

// "荷载(kN)" → "荷载F"; a name that ends in its symbol keeps it.
std::string nameWithSymbol(int box) {
    const InputBox where = inputBox(box);
    if (where.kind != InputBox::Kind::Basic)
        return boxName(box);
    const BasicBox& basic = kBasicBoxes[static_cast<std::size_t>(where.basic)];
    std::string name(basic.name.substr(0, basic.name.find('(')));
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    if (!name.ends_with(basic.symbol))
        name += basic.symbol;
    return name;
}

} // namespace

std::string misreadLine(const InputNote& note) {
    const std::string name = note.box > 0 ? nameWithSymbol(note.box) : note.name;
    return name + "输入“" + note.text + "”，按" + float_text::shortest(note.value) + "计算";
}

std::string misreadCount(std::size_t count) {
    if (count == 0)
        return {};
    return "本计算采用的输入中有" + std::to_string(count) + "项按读出的数值计算";
}

std::string readAsText(Stored value) {
    // The shortest decimal that is the kept value: what the calculation uses.
    return "读作 " + float_text::shortest(value);
}

std::string inputNotesQuestion(const std::vector<InputNote>& notes) {
    std::string text = "以下数据按开头的数字读取：\n";
    for (const InputNote& note : notes)
        text += note.name + "“" + note.text + "”" + readAsText(note.value) + "\n";
    return text + "是否继续？";
}

} // namespace settlement
