// SPDX-License-Identifier: GPL-3.0-or-later
// The code method as the user reads it: the table of the worked example, the
// figures down to s, the side-by-side line, refusals and notes, the copied
// text, section 七 of the report, and the code method's inputs in input files.
#include "calc/code_method/compute_code_method.h"
#include "presentation/calculation/calculation.h"
#include "presentation/files/input_file.h"
#include "presentation/report/calculation_report.h"
#include "presentation/report/code_method_report.h"
#include "presentation/tables/code_method_table.h"
#include "presentation/texts/startup_texts.h"
#include "tests/support/box_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace settlement {
namespace {

using Strings = std::vector<std::string>;

// Only fak is set; the other code method boxes stay empty.
CodeMethodTexts withFak(const char* fak) {
    CodeMethodTexts texts;
    texts.fak = fak;
    return texts;
}

// Runs the full calculation on the startup texts, which hold the worked example, and keeps only
// the code method's view.
CodeMethodView workedExampleView(const CodeMethodTexts& texts) {
    return calculate({startupTexts(), texts}).codeMethodView;
}

TEST(CodeMethodView, WorkedExampleAsATextbookPrintsIt) {
    const CodeMethodView view = workedExampleView(withFak("180"));
    EXPECT_EQ(view.refusal, "");
    // Fourteen columns. Indexes used below: 9 is e1, 11 is Es and 13 is ΣΔs'.
    EXPECT_EQ(view.header,
              (Strings{"土层", "z (m)", "l/b", "z/(b/2)", "ᾱ", "zᾱ (m)", "zᵢᾱᵢ − zᵢ₋₁ᾱᵢ₋₁ (m)",
                       "p1 (kPa)", "p2 (kPa)", "e1", "e2", "Es (MPa)", "Δs' (mm)", "ΣΔs' (mm)"}));
    // One base row plus one row for each layer reached, layers 1 to 4.
    ASSERT_EQ(view.rows.size(), 5u);
    // The base row has z = 0 and ᾱ = 0.25; the per-layer quantities are dashes.
    EXPECT_EQ(view.rows[0], (Strings{"基底", "0.00", "1.00", "0.00", "0.2500", "0.0000", "—", "—",
                                     "—", "—", "—", "—", "—", "—"}));
    // l/b = 1.00 and z/(b/2) = z give b = 2 m. zᾱ = 2.00 × 0.1746 = 0.3492, and for the first
    // layer the increment equals zᾱ itself. ΣΔs' is the running sum of Δs'.
    EXPECT_EQ(view.rows[1],
              (Strings{"1", "2.00", "1.00", "2.00", "0.1746", "0.3492", "0.3492", "29.60", "143.02",
                       "1.116", "0.956", "1.50", "150.97", "150.97"}));
    // Layer 3 (8.0 to 8.7 m) is softer than layer 2: passed through, to
    // 8.7 m + Δz in layer 4.
    EXPECT_EQ(view.rows[3],
              (Strings{"3", "8.70", "1.00", "8.70", "0.0582", "0.5066", "0.0047", "95.10", "99.45",
                       "0.910", "0.901", "0.95", "3.19", "166.30"}));
    EXPECT_EQ(view.rows[4][0], "4");
    EXPECT_EQ(view.rows[4][1], "9.00");
    // The last row ends at 9.00 m with ΣΔs' = 166.88 mm, which becomes s' = 166.9 mm in the
    // figures.
    EXPECT_EQ(view.rows[4][13], "166.88");
    // Worked through: Δs'n = 166.88 − 166.30 = 0.58 mm, and 0.58 / 166.88 = 0.0035. The reference
    // depth is 2 × (2.5 − 0.4 ln 2) = 4.45 m. p0/fak = 162.40 / 180 = 0.902, interpolated between
    // 1.100 at 0.75 and 1.400 at 1.0 as 1.1 + 0.609 × 0.3 = 1.283. Then s = 1.283 × 166.88 = 214.1
    // mm.
    EXPECT_EQ(view.figures,
              (Strings{
                  "Δz = 0.30 m（表5.3.7）：Δs'n = 0.58 mm（8.70～9.00 m），Δs'n/ΣΔs' = 0.0035 ≤ "
                  "0.025，满足",
                  "zn = 9.00 m（按 Δs'n ≤ 0.025ΣΔs' 确定）",
                  "参考：zn = b(2.5 − 0.4ln b) = 4.45 m（无相邻荷载影响）",
                  "Ēs = ΣAi/Σ(Ai/Esi) = 1.98 MPa（第5.3.6条）",
                  "p0 = 162.40 kPa，fak = 180.00 kPa，p0/fak = 0.902",
                  "ψs = 1.283（表5.3.5：Ēs = 1.98 MPa，小于2.5 MPa，取2.5 MPa一列；p0 ≥ fak 时 "
                  "1.400，p0 ≤ 0.75fak 时 1.100，按 p0/fak = 0.902 内插）",
                  "s' = ΣΔs' = 166.9 mm",
                  "s = ψs·s' = 214.1 mm（21.41 cm）",
              }));
    EXPECT_EQ(view.notes,
              (Strings{"计算深度下部第3层土较软（Es = 0.95 MPa），已穿过该层继续计算。"}));
    // The two totals are set side by side, both in cm.
    EXPECT_EQ(view.sideBySide, "分层总和法 17.39 cm；规范法 21.41 cm");
}

TEST(CodeMethodView, WithoutFakOrPsiSOnlySPrimeAndAGivenModulusIsMarked) {
    CodeMethodTexts texts;
    texts.es[0] = "1.5";
    const CodeMethodView view = workedExampleView(texts);
    // A given Es means e1 is not read off the curve for that layer, so its column shows a dash.
    EXPECT_EQ(view.rows[1][9], "—"); // e1 not read
    EXPECT_EQ(view.rows[1][11], "1.50（给定）");
    // Without fak or ψs, figures 5 and 7 say what is missing in place of ψs and s, while s' still
    // stands.
    EXPECT_EQ(view.figures[5], "ψs：需给出fak或ψs");
    EXPECT_EQ(view.figures[7], "s = ψs·s'：需给出fak或ψs");
    EXPECT_EQ(view.sideBySide, "分层总和法 17.39 cm；规范法 —（需给出fak或ψs）");
}

// When the typed text reads as a different number, the message quotes the text and adds the value
// it was read as: "l80" as 0, "-3,5" as -3. Layer-bound refusals name the layer.
TEST(CodeMethodView, RefusalsNameTheBoxOrTheLayer) {
    const struct {
        CodeMethodRefusal refusal;
        const char* text;
    } cases[] = {
        {{CodeMethodRefusalKind::BoxNotPositive, {CodeMethodBox::Fak, 0, "0", 0}, 0},
         "规范法参数中的fak应为正数。"},
        {{CodeMethodRefusalKind::BoxNotPositive, {CodeMethodBox::PsiS, 0, "-1", -1}, 0},
         "规范法参数中的ψs“-1”应为正数。"},
        {{CodeMethodRefusalKind::BoxNotPositive, {CodeMethodBox::Zn, 0, "0", 0}, 0},
         "规范法参数中的zn应为正数。"},
        {{CodeMethodRefusalKind::BoxNotPositive, {CodeMethodBox::Es, 4, "0", 0}, 0},
         "规范法参数中第4层的Es“0”应为正数。"},
        {{CodeMethodRefusalKind::BoxNotPositive, {CodeMethodBox::PsiS, 0, "0", 0}, 0},
         "规范法参数中的ψs“0”应为正数。"},
        // A text that reads as another number is quoted with what it reads as.
        {{CodeMethodRefusalKind::BoxNotPositive, {CodeMethodBox::Fak, 0, "l80", 0}, 0},
         "规范法参数中fak“l80”读作0，应为正数。"},
        {{CodeMethodRefusalKind::BoxNotPositive, {CodeMethodBox::Es, 2, "-3,5", -3}, 0},
         "规范法参数中第2层的Es“-3,5”读作-3，应为正数。"},
        {{CodeMethodRefusalKind::BaseInIncompressibleLayer, {}, 2},
         "基底位于第2层（基岩或坚硬土层）内，规范法不计算。"},
        {{CodeMethodRefusalKind::NetPressureNotPositive, {}, 0},
         "基底附加压力p0不大于0，规范法不计算。"},
        {{CodeMethodRefusalKind::NoSoilBelowBase, {}, 0}, "基底以下没有土层，规范法不计算。"},
        {{CodeMethodRefusalKind::ModulusUnreadable, {}, 2},
         "第2层的压缩模量Es无法由e-p曲线求得（压力超出0～400 kPa，或孔隙比不随压力减小），"
         "请在规范法参数中给出第2层的Es。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codeMethodRefusalText(c.refusal), c.text);
    // A negative fak refuses the code method. The view then has no rows, and its copied text is
    // the refusal line alone.
    const CodeMethodView refused = workedExampleView(withFak("-180"));
    EXPECT_EQ(refused.refusal, "规范法参数中的fak应为正数。");
    EXPECT_TRUE(refused.rows.empty());
    EXPECT_EQ(codeMethodCopiedText(refused), "规范法参数中的fak应为正数。\n");
}

TEST(CodeMethodView, CopiedAsTabSeparatedText) {
    const CodeMethodView view = workedExampleView(withFak("180"));
    const std::string text = codeMethodCopiedText(view);
    // rfind with position 0 can match only at the start, so this checks a prefix.
    EXPECT_EQ(text.rfind("土层\tz (m)\tl/b\tz/(b/2)\tᾱ\t", 0), 0u);
    EXPECT_NE(text.find("\n1\t2.00\t1.00\t2.00\t0.1746\t0.3492\t0.3492\t29.60\t143.02\t1.116\t0.956"
                        "\t1.50\t150.97\t150.97\n"),
              std::string::npos);
    EXPECT_NE(text.find("\nzn = 9.00 m（按 Δs'n ≤ 0.025ΣΔs' 确定）\n"), std::string::npos);
    const std::string last = "\n分层总和法 17.39 cm；规范法 21.41 cm\n";
    // The side-by-side line closes the copied text, followed by a newline.
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

// The code method's boxes, and whether section 七 is asked for.
struct CodeMethodRequest {
    CodeMethodTexts texts;
    // When true, section 七 is written even with no code method inputs.
    bool asked = false;
};

CalculationReport reportWith(const CodeMethodRequest& request) {
    const Calculation run = calculate({startupTexts(), request.texts});
    // The second argument asks for section 七 regardless of inputs.
    return calculationReport({run, "", "2026-12-12 09:30", "settlement"}, request.asked);
}

TEST(CodeMethodReport, SectionSevenOnlyWithInputsOrWhenAsked) {
    const std::string plain = reportWith({}).plainText();
    // With no inputs and no request, the code method section is left out.
    EXPECT_EQ(plain.find(std::string(kCodeMethodHeading)), std::string::npos);
    // Without it the conclusion is section 七, and the title names one method.
    EXPECT_NE(plain.find("\n七、结论\n"), std::string::npos);
    EXPECT_EQ(reportWith({}).subtitle, "分层总和法");
    EXPECT_EQ(reportWith({withFak("180"), false}).subtitle, "分层总和法、规范法（GB 50007-2011）");

    const std::string withInputs = reportWith({withFak("180"), false}).plainText();
    // Section 七 must come after section 六.
    const std::size_t seven = withInputs.find(std::string(kCodeMethodHeading) + "\n");
    ASSERT_NE(seven, std::string::npos);
    EXPECT_GT(seven, withInputs.find("六、参考"));
    // In the report's copy of the table the space in "z (m)" is gone, unlike the view's header.
    for (const char* part :
         {"土层\tz(m)\tl/b", "zn = 9.00 m", "ψs = 1.283", "s = ψs·s' = 214.1 mm（21.41 cm）",
          "注：计算深度下部第3层土较软", "分层总和法 17.39 cm；规范法 21.41 cm"})
        EXPECT_NE(withInputs.find(part, seven), std::string::npos) << part;

    // Asked for without inputs, section 七 still shows s' computed without ψs.
    const std::string asked = reportWith({{}, true}).plainText();
    EXPECT_NE(asked.find("s' = ΣΔs' = 166.9 mm"), std::string::npos);

    // A fak of 0 keeps the section, but only with its refusal sentence.
    const std::string refused = reportWith({withFak("0"), false}).plainText();
    EXPECT_NE(refused.find("不计算：规范法参数中的fak应为正数。"), std::string::npos);
}

TEST(CodeMethodReport, BoxesReadOtherwiseAndALayerWiseRefusalAreSaid) {
    CodeMethodTexts texts = withFak("180");
    // "1,1" is read up to the comma as 1, and the report both notes this and uses ψs = 1.000 as
    // given.
    texts.psiS = "1,1";
    const std::string text = reportWith({texts, false}).plainText();
    EXPECT_NE(text.find("规范法参数按开头的数字读取：ψs 1,1（按 1 计）。"), std::string::npos);
    EXPECT_NE(text.find("ψs = 1.000（给定）"), std::string::npos);

    // A 1.2 m footing on 48 m of soil: the layer-wise run needs more than 99
    // sublayers and is refused; the code method goes on.
    BoxTexts boxes = startupTexts();
    // A 1.2 m square base and a 35 m fifth layer make the profile too deep for 99 sublayers.
    boxes[boxIndex(testing::kBaseLengthBox)] = "1.2";
    boxes[boxIndex(testing::kBaseWidthBox)] = "1.2";
    boxes[boxIndex(testing::thicknessBox(5))] = "35";
    const Calculation run = calculate({boxes, withFak("180")});
    ASSERT_TRUE(run.refused);
    ASSERT_TRUE(run.codeMethodComputed);
    const std::string refusedText =
        calculationReport({run, "", "2026-12-12 09:30", "settlement"}).plainText();
    // The refusal reason is followed directly by the note that the code method carries on.
    const bool said = refusedText.find("分层总和法拒绝计算：" + run.layerWiseRefusalReason +
                                       "规范法不需分层，照常计算。") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST(CodeMethodReport, ConclusionJudgesTheCodeMethodsSettlementWithTheLayerWiseTotalBeside) {
    // The order checked below: section 七, then the conclusion 八, the code method verdict, the
    // layer-wise total beside it, and finally the sentence naming which one governs.
    const std::string text = reportWith({withFak("180"), false}).plainText();
    const std::size_t seven = text.find(std::string(kCodeMethodHeading) + "\n");
    const std::size_t eight = text.find("\n八、结论\n");
    const std::size_t codeMethod =
        text.find("按规范法（GB 50007-2011第5.3.5条）计算的地基最终沉降量 s = ψs·s' = 214.1 mm；"
                  "未给定容许沉降量[s]，未作比较。\n");
    const std::size_t layerWise =
        text.find("分层总和法计算值 17.39 cm = 173.90 mm（分层总和法，未乘ψs，供比较）。\n");
    const std::size_t governs = text.find("以规范法的沉降量s为准");
    ASSERT_NE(seven, std::string::npos);
    ASSERT_NE(codeMethod, std::string::npos);
    EXPECT_LT(seven, eight);
    EXPECT_LT(eight, codeMethod);
    EXPECT_LT(codeMethod, layerWise);
    EXPECT_LT(layerWise, governs);

    // Refused or without its inputs, the code method has no figure to judge:
    // the layer-wise total governs, named for what it is.
    for (const CodeMethodRequest& request :
         {CodeMethodRequest{}, CodeMethodRequest{withFak("0"), false}}) {
        // Both requests, no inputs and a refused fak, must give the layer-wise wording, with no
        // code method verdict.
        const std::string without = reportWith(request).plainText();
        EXPECT_EQ(without.find("按规范法（"), std::string::npos);
        EXPECT_NE(without.find("分层总和法计算值（未按规范乘以沉降计算经验系数ψs）ΣΔsi = 17.39 cm"),
                  std::string::npos);
    }
}

// ---- input files ------------------------------------------------------------

TEST(CodeMethodInputFile, RoundTripAsTypedUnderVersionTwo) {
    // Odd texts (spaces, units, Chinese, embedded quotes) and incompressibleFrom are written under
    // format version 2. They must read back exactly as typed.
    CodeMethodTexts texts;
    texts.fak = " 180kPa";
    texts.psiS = "";
    texts.zn = "8.4";
    texts.es = {"", "12", "", "汉字", "\"7\""};
    texts.incompressibleFrom = 5;
    const std::string file = writeInputFile(startupTexts(), texts);
    EXPECT_EQ(file.rfind("{\n  \"formatVersion\": 2,", 0), 0u) << file;
    const InputFileResult read = readInputFile(file);
    ASSERT_TRUE(read.boxes) << describe(read.error);
    EXPECT_EQ(*read.boxes, startupTexts());
    EXPECT_EQ(read.codeMethod, texts);
}

TEST(CodeMethodInputFile, BlankInputsAreNotWrittenAndOldFilesStillOpen) {
    CodeMethodTexts blank;
    // A whitespace-only Es counts as blank. The file stays at version 1 with no codeMethod key,
    // byte for byte the same as a file written without code method texts.
    blank.es[2] = "  ";
    const std::string file = writeInputFile(startupTexts(), blank);
    EXPECT_EQ(file.rfind("{\n  \"formatVersion\": 1,", 0), 0u);
    EXPECT_EQ(file.find("codeMethod"), std::string::npos);
    EXPECT_EQ(file, writeInputFile(startupTexts()));
    // A version 1 file holding only a load still opens, with blank code method inputs.
    const InputFileResult old = readInputFile(R"({"formatVersion": 1, "load": "640"})");
    ASSERT_TRUE(old.boxes);
    EXPECT_TRUE(old.codeMethod.blank());
}

TEST(CodeMethodInputFile, ReadFromAnyVersionNumbersAsWrittenMissingAsEmpty) {
    // JSON numbers keep their written form as text ("180.0", "4.50"), and an empty array entry
    // stays empty, even under version 1.
    const InputFileResult read =
        readInputFile(R"({"formatVersion": 1, "codeMethod": {"fak": 180.0, "Es": ["", 4.50]}})");
    ASSERT_TRUE(read.boxes) << describe(read.error);
    CodeMethodTexts expected;
    expected.fak = "180.0";
    expected.es[1] = "4.50";
    EXPECT_EQ(read.codeMethod, expected);
}

// Each malformed object must fail without boxes, name its problem kind, give an English message
// with line and column, and have a non-empty Chinese message. Key names are case-sensitive, so
// "Fak" is unknown, and six Es entries are more than the layers allow.
TEST(CodeMethodInputFile, MalformedCodeMethodObjects) {
    const struct {
        const char* json;
        InputFileProblem problem;
        const char* english;
    } cases[] = {
        {R"({"codeMethod": 180})", InputFileProblem::WrongType,
         "line 1, column 16: codeMethod: expected an object of the code method's inputs, found a "
         "number"},
        {R"({"codeMethod": {"Fak": 1}})", InputFileProblem::UnknownKey,
         "line 1, column 17: codeMethod: unknown key \"Fak\" (expected fak, psiS, zn, Es or "
         "incompressibleFrom)"},
        {R"({"codeMethod": {"fak": 1, "fak": 2}})", InputFileProblem::DuplicateKey,
         "line 1, column 27: codeMethod: duplicate key \"fak\""},
        {R"({"codeMethod": {"zn": true}})", InputFileProblem::WrongType,
         "line 1, column 23: codeMethod.zn: expected a string or a number, found true"},
        {R"({"codeMethod": {"Es": "4"}})", InputFileProblem::WrongType,
         "line 1, column 23: codeMethod.Es: expected an array of Es, one for each layer, found a "
         "string"},
        {R"({"codeMethod": {"Es": [1, 2, 3, 4, 5, 6]}})", InputFileProblem::TooManyModuli,
         "line 1, column 39: codeMethod.Es: more Es than layers (one for each layer)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const InputFileResult read = readInputFile(c.json);
        EXPECT_FALSE(read.boxes);
        EXPECT_EQ(read.error.problem, c.problem);
        EXPECT_EQ(describe(read.error), c.english);
        EXPECT_FALSE(describeInChinese(read.error).empty());
    }
}

TEST(CodeMethodTable, DialogBoxLabelsCarryTheirUnits) {
    // Labels take their unit in full-width parentheses; ψs has none.
    EXPECT_EQ(codeMethodBoxText(kFakLabel), "地基承载力特征值 fak（kPa）");
    EXPECT_EQ(codeMethodBoxText(kPsiSLabel), "沉降计算经验系数 ψs");
    EXPECT_EQ(codeMethodBoxText({modulusLabel(2), kModulusUnit}), "第2层土 压缩模量 Es（MPa）");
}

} // namespace
} // namespace settlement

namespace settlement {
namespace {

TEST(CodeMethodReport, AProfileEndingAboveTheDepthTheCodeMethodNeedsIsWarned) {
    // Only the first layer, 2 m below the base: neither σz ≤ 0.2σc nor the
    // code method's check is met within it.
    BoxTexts boxes = startupTexts();
    // Setting layers 2 to kInputLayers to zero thickness leaves only the 2 m of layer 1.
    for (int layer = 2; layer <= kInputLayers; ++layer)
        boxes[boxIndex(testing::thicknessBox(layer))] = "0";
    CodeMethodTexts texts;
    texts.fak = "180";
    const Calculation run = calculate({boxes, texts});
    const std::string text =
        calculationReport({run, "", "2026-12-12 09:30", "settlement"}).plainText();
    // With b = 2 m the simplified formula gives 2 × (2.5 − 0.4 ln 2) = 4.45 m. The code method
    // instead stops at the layer bottom, 2.00 m below the base, and says so.
    EXPECT_NE(text.find("土层资料深度不足，沉降量可能偏小：规范法的地基变形计算深度zn在所给土层内"
                        "不满足Δs'n ≤ 0.025Σs'i，取土层底面（基底以下 2.00 m）；简化公式zn = "
                        "b(2.5 − 0.4ln b) = 4.45 m。"),
              std::string::npos)
        << text;
    // The code method section is present, so the conclusion is section 八, and it carries the
    // shallow-profile warning too.
    EXPECT_NE(text.find("\n八、结论\n"), std::string::npos);
    EXPECT_NE(text.find("土层资料深度不足，沉降量可能偏小：所给土层的底面高于地基变形计算深度"),
              std::string::npos);
}

} // namespace
} // namespace settlement
