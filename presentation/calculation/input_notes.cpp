// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/calculation/input_notes.h"

#include "presentation/texts/float_text.h"

#include "calc/read_number.h"

#include <cmath>

namespace settlement {

bool readsOtherwise(std::string_view text) {
    return readNumberInFull(text).fit == NumberFit::Partly;
}

std::vector<InputNote> inputNotes(const BoxTexts& boxes) {
    std::vector<InputNote> notes;
    for (int box = 1; box <= kInputBoxes; ++box) {
        const std::string& text = boxes[boxIndex(box)];
        const NumberReading reading = readNumberInFull(text);
        if (reading.fit == NumberFit::Partly)
            notes.push_back({box, boxFilePath(box), text, store(reading.value)});
    }
    return notes;
}

std::string readAsText(Stored value) {
    // The shortest decimal that is the kept value: what the calculation uses.
    return "读作 " + float_text::shortest(value);
}

std::string inputNotesQuestion(const std::vector<InputNote>& notes) {
    std::string text = "以下数据按开头的数字读取：\n";
    for (const InputNote& note : notes)
        text += boxName(note.box) + "“" + note.text + "”" + readAsText(note.value) + "\n";
    return text + "是否继续？";
}

} // namespace settlement
