// SPDX-License-Identifier: GPL-3.0-or-later
// The 土层表's rows: the ground to rows and back, pasting a spreadsheet's
// block, the row commands and the computed columns.
#include "presentation/tables/layer_table.h"
#include "presentation/texts/guide_layers.h"
#include "presentation/texts/layer_table_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace settlement {
namespace {

// A row with only a name, a thickness and a given Es; every other text stays empty.
LayerRow row(std::string name, std::string h = "", std::string es = "") {
    LayerRow r;
    r.name = std::move(name);
    r.texts.thickness = std::move(h);
    r.es = std::move(es);
    return r;
}

std::vector<std::string> namesOf(const std::vector<LayerRow>& rows) {
    std::vector<std::string> names;
    for (const LayerRow& r : rows)
        names.push_back(r.name);
    return names;
}

// Columns by their place in the table.
constexpr int kName = 0;
// Column 5 holds e at 100 kPa, voidRatios[2], and the next columns follow it: pasting three cells
// from column 5 fills voidRatios[2] to [4].
constexpr int kThickness = 1;
constexpr int kE100 = 5;
// The column of the given Es, the row's es field, after the void ratios and before the two
// computed columns 10 and 11.
constexpr int kGivenEs = 9;

// The table never shows fewer than five rows: 3 layers give 5 rows whose last two are blank, while
// 12 layers give exactly 12.
TEST(LayerTable, TheGroundToRowsAndBackKeepsEveryLayer) {
    for (const int layers : {1, 3, 5, 6, 12, 40, 100}) {
        SCOPED_TRACE(layers);
        InputTexts input;
        input.footing[0] = "1200";
        input.layers.assign(static_cast<std::size_t>(layers), LayerTexts{});
        std::vector<std::string> names, es;
        for (int i = 0; i < layers; ++i) {
            input.layers[static_cast<std::size_t>(i)].thickness = std::to_string(i + 1);
            // voidRatios[5] is set on every layer as well, so the last void ratio also has to make
            // the round trip.
            input.layers[static_cast<std::size_t>(i)].voidRatios[5] = "0." + std::to_string(i);
            names.push_back("土" + std::to_string(i + 1));
            // Odd layers have no given Es, so an empty Es must come back empty rather than be
            // dropped.
            es.push_back(i % 2 == 0 ? std::to_string(10 + i) : "");
        }
        const std::vector<LayerRow> rows = layerRowsOf(input, names, es);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(std::max(5, layers)));
        EXPECT_EQ(rows.back().texts.thickness, layers >= 5 ? std::to_string(layers) : "");

        InputTexts back;
        back.footing = input.footing;
        std::vector<std::string> namesBack, esBack;
        applyLayerRows(rows, back, namesBack, esBack);
        // applyLayerRows writes back every row, padding included, so the input is padded the same
        // way before comparing, with default layers, empty names and empty Es.
        input.layers.resize(rows.size());
        names.resize(rows.size());
        es.resize(rows.size());
        EXPECT_EQ(back, input);
        EXPECT_EQ(namesBack, names);
        EXPECT_EQ(esBack, es);
    }
}

TEST(LayerTable, ComputedColumnsFromTheCurve) {
    struct Case {
        std::string e100, e200, a12, es12;
    } cases[] = {
        {"0.850", "0.800", "0.500", "3.70"},
        {"0.700", "0.688", "0.120", "14.17"},
        {"0.85o", "0.800", "0.500", "3.70"}, // read as the boxes read it
        {"0.850", "", "", ""},
        {"0.800", "0.810", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.e100 + " " + c.e200);
        LayerRow r;
        r.texts.voidRatios[2] = c.e100;
        r.texts.voidRatios[3] = c.e200;
        EXPECT_EQ(cellText(r, kLayerTableColumns[10]), c.a12);
        EXPECT_EQ(cellText(r, kLayerTableColumns[11]), c.es12);
        // The computed columns do not take typed text: after setting 9 the cell still shows the
        // value from the curve.
        setCellText(r, kLayerTableColumns[10], "9");
        EXPECT_EQ(cellText(r, kLayerTableColumns[10]), c.a12);
    }
}

// Pasting writes from the given row and column onward. Rows past the end are added, and rows and
// cells the block does not reach keep their texts. A first line of words is a header and is
// dropped, while text that starts with a number, such as 2.5m, is a value.
TEST(LayerTable, PastesASpreadsheetsBlock) {
    struct Case {
        const char* what;
        std::string text;
        int row, column;
        std::vector<std::string> names;     // after pasting, from the top
        std::vector<std::string> thickness; // of the same rows
        std::string lastEs;                 // of the last row
    } cases[] = {
        {"tabs with a header",
         "土名\th(m)\tγ\te0\n粉土\t2.5\n砂\t3\r\n",
         0,
         0,
         {"粉土", "砂", "c"},
         {"2.5", "3", "3"},
         ""},
        {"tabs without a header",
         "粉土\t2.5\n砂\t3\n",
         1,
         0,
         {"a", "粉土", "砂"},
         {"1", "2.5", "3"},
         ""},
        {"commas, past the end",
         "x,4\ny,5\nz,6",
         2,
         0,
         {"a", "b", "x", "y", "z"},
         {"1", "2", "4", "5", "6"},
         ""},
        {"from the thickness on, a header of words",
         "h,γ\n7,18\n",
         0,
         kThickness,
         {"a", "b", "c"},
         {"7", "2", "3"},
         ""},
        {"a whole row with Es and the computed columns left out",
         "黏土\t1\t18\t1\t.9\t.85\t.8\t.78\t.76\t4.5\t9\t9\n",
         2,
         kName,
         {"a", "b", "黏土"},
         {"1", "2", "1"},
         "4.5"},
        {"a misread number is a value, not a header",
         "2.5m\n",
         0,
         kThickness,
         {"a", "b", "c"},
         {"2.5m", "2", "3"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<LayerRow> rows{row("a", "1"), row("b", "2"), row("c", "3")};
        // The start column goes both to pastedBlock and to pasteInto.
        pasteInto(rows, pastedBlock(c.text, c.column), c.row, c.column);
        EXPECT_EQ(namesOf(rows), c.names);
        std::vector<std::string> thickness;
        for (const LayerRow& r : rows)
            thickness.push_back(r.texts.thickness);
        EXPECT_EQ(thickness, c.thickness);
        // Only the whole-row case reaches column 9; its last two cells, under the computed
        // columns, change nothing.
        EXPECT_EQ(rows.back().es, c.lastEs);
    }
}

// Three cells pasted at column 5 land in voidRatios[2] to [4], and Es stays empty until something
// is pasted into its own column.
TEST(LayerTable, PastedVoidRatiosLandInTheirColumns) {
    std::vector<LayerRow> rows(1);
    pasteInto(rows, pastedBlock("0.85\t0.80\t3.2\n", kE100), 0, kE100);
    EXPECT_EQ(rows[0].texts.voidRatios[2], "0.85");
    EXPECT_EQ(rows[0].texts.voidRatios[3], "0.80");
    EXPECT_EQ(rows[0].texts.voidRatios[4], "3.2");
    EXPECT_EQ(rows[0].es, "");
    pasteInto(rows, pastedBlock("6.1", kGivenEs), 0, kGivenEs);
    EXPECT_EQ(rows[0].es, "6.1");
}

// Each command returns whether it changed the rows; a refused one leaves them untouched. Inserting
// at the row count appends a row, but anything past it is refused.
TEST(LayerTable, RowCommands) {
    using Rows = std::vector<LayerRow>;
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        bool (*command)(Rows&, int, int);
        int a, b;
        bool done;
        std::vector<std::string> names;
    } cases[] = {
        {"insert at the top",
         [](Rows& r, int a, int) { return insertLayerRow(r, a); },
         0,
         0,
         true,
         {"", "a", "b", "c"}},
        {"insert at the end",
         [](Rows& r, int a, int) { return insertLayerRow(r, a); },
         3,
         0,
         true,
         {"a", "b", "c", ""}},
        {"insert past the end",
         [](Rows& r, int a, int) { return insertLayerRow(r, a); },
         4,
         0,
         false,
         {"a", "b", "c"}},
        {"delete the middle",
         [](Rows& r, int a, int) { return removeLayerRow(r, a); },
         1,
         0,
         true,
         {"a", "c"}},
        {"delete past the end",
         [](Rows& r, int a, int) { return removeLayerRow(r, a); },
         3,
         0,
         false,
         {"a", "b", "c"}},
        {"move down",
         [](Rows& r, int a, int b) { return moveLayerRow(r, a, b); },
         0,
         1,
         true,
         {"b", "a", "c"}},
        {"move to the top",
         [](Rows& r, int a, int b) { return moveLayerRow(r, a, b); },
         2,
         0,
         true,
         {"c", "a", "b"}},
        {"move off the table",
         [](Rows& r, int a, int b) { return moveLayerRow(r, a, b); },
         2,
         3,
         false,
         {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rows rows{row("a"), row("b"), row("c")};
        EXPECT_EQ(c.command(rows, c.a, c.b), c.done);
        EXPECT_EQ(namesOf(rows), c.names);
    }
    Rows one{row("a")};
    // Deleting the only row is refused.
    EXPECT_FALSE(removeLayerRow(one, 0)); // a ground has a layer
    Rows full(kMaxLayers);
    EXPECT_FALSE(insertLayerRow(full, 0));
    // A full table takes no new row: of the two pasted lines only one finds a row, and the return
    // is 1.
    EXPECT_EQ(pasteInto(full, pastedBlock("x\ny\n", 0), kMaxLayers - 1, 0), 1);
}

TEST(LayerTable, MoreLayersNote) {
    // Five layers need no note; the sixth on its own is named alone, and more than six as a range
    // with an en dash.
    EXPECT_EQ(moreLayersNote(5), "");
    EXPECT_EQ(moreLayersNote(6), "共 6 层土，第 6 层见 计算→土层表");
    EXPECT_EQ(moreLayersNote(12), "共 12 层土，第 6–12 层见 计算→土层表");
}

TEST(LayerTable, GuideSectionNamesTheWindowsWords) {
    const std::string_view guide = guideLayersHtml();
    // Each word of the window's buttons, and the note for twelve layers, must appear verbatim in
    // the guide's HTML.
    for (const std::string_view words :
         {kLayerTableAdd, kLayerTableInsert, kLayerTableDelete, kLayerTableUp, kLayerTableDown}) {
        EXPECT_NE(guide.find(words), std::string_view::npos) << words;
    }
    EXPECT_NE(guide.find(moreLayersNote(12)), std::string_view::npos);
}

} // namespace
} // namespace settlement
