// SPDX-License-Identifier: GPL-3.0-or-later
// Boxes whose text does not read as itself. A box is read by its leading
// number (readNumber), so “64o” computes a load of 64 and “l.2” a thickness of
// 0; the calculation keeps that rule, and the front ends point such boxes out:
// the input window marks them and asks before computing, settlement-cli lists
// them under "inputNotes".
#pragma once

#include "calc/code_method/code_method_input.h"
#include "calc/input_boxes.h"
#include "calc/input_texts.h"
#include "calc/number.h"

#include <string>
#include <string_view>
#include <vector>

namespace settlement {

struct InputNote {
    int box = 0; // TextN, 1 to 45, or a place of layers 6 on after them; 0: a box of 规范法参数
    std::string key;  // its place in an input file, e.g. "layers[0].voidRatios[0]",
                      // "layers[7].thickness"
    std::string text; // as typed
    Stored value = 0; // the number read from it, as the calculation keeps it
    std::string name; // in the question, e.g. "荷载(kN)" or "规范法参数ψs"
    // A box of 规范法参数: "fak", "psiS", "zn", "Es1" to "EsM"; empty otherwise.
    std::string codeMethodBox;
};

// Whether a box with this text is pointed out: something in it is left
// unread (empty boxes are not).
bool readsOtherwise(std::string_view text);

// The boxes that read otherwise, in the order of their numbers.
std::vector<InputNote> inputNotes(const BoxTexts& boxes);
// The same for the footing and every layer: boxes 1 to 45, then the places of
// layers 6 on.
std::vector<InputNote> inputNotes(const InputTexts& texts);

// The boxes of 规范法参数 that read otherwise: fak, ψs, zn, then Es of
// layers 1 to M.
std::vector<InputNote> codeMethodInputNotes(const CodeMethodTexts& texts);

// The boxes of 规范法参数 that read otherwise, for the report: "ψs
// 1,1（按 1 计）", joined by "；"; empty when every box reads as itself.
std::string codeMethodValuesUsed(const CodeMethodTexts& texts);

// What the report's 五、提示 and the results window say of a box that read
// otherwise: "荷载F输入“1,200”，按1计算".
std::string misreadLine(const InputNote& note);

// The line under the total of the results window and in the report's
// conclusion: "本计算采用的输入中有2项按读出的数值计算"; empty for none.
std::string misreadCount(std::size_t count);

// The number a box is read as, for its tooltip: "读作 64".
std::string readAsText(Stored value);

// Under an empty box whose figure the calculation needs (the load, the base
// depth): it computes as 0.
inline constexpr std::string_view kEmptyBoxNote = "未填写，按 0 计算";

// The question before computing with such boxes, one line for each box.
std::string inputNotesQuestion(const std::vector<InputNote>& notes);

// Before the name of a code-method box in the question.
inline constexpr std::string_view kCodeMethodBoxesName = "规范法参数";

// Its title.
inline constexpr std::string_view kInputNotesTitle = "数据读取";

// The answers to it, and the check box that stops it being asked again.
inline constexpr std::string_view kGoOnAnswer = "继续";
inline constexpr std::string_view kGoBackAnswer = "返回修改";
inline constexpr std::string_view kDoNotAskAgain = "不再询问";

} // namespace settlement
