// SPDX-License-Identifier: GPL-3.0-or-later
// The worked example (the input window's start-up data, also
// examples/worked-example.json) and what every front end shows for it: the
// one place the tests keep its expected rows.
#pragma once

#include "calc/read_input.h"
#include "presentation/tables/result_columns.h"
#include "presentation/texts/startup_texts.h"
#include "tests/support/box_numbers.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace settlement::testing {

// The worked example as a SettlementInput, read from the start-up texts.
inline SettlementInput startupInput() {
    // Each call reads the start-up texts afresh and returns a copy that the test may change.
    SettlementInput input;
    // The result of readInput is dropped here, so start-up texts that no longer read would show
    // only as wrong numbers in the tests using this.
    readInput(startupTexts(), input);
    return input;
}

// Layers typed with thicknesses only (unit weights 18..22 kept from start-up).
inline SettlementInput withThicknesses(std::initializer_list<float> thicknesses) {
    // Everything except the thicknesses named, such as unit weights and void ratios, stays as at
    // start-up.
    SettlementInput input = startupInput();
    // Thicknesses go to layers[1], layers[2], … in order, and index 0 is never written:
    // withThicknesses({2, 3}) sets layers[1] to 2 and layers[2] to 3. Layers past the list keep
    // their start-up thickness, and the list must not be longer than the layers after index 0.
    int k = 1;
    for (float t : thicknesses)
        input.layers[k++].thickness = t;
    return input;
}

// Boundary points 0 (the base) to 27 of the worked example.
inline constexpr int kWorkedExamplePoints = 28;

// The twelve texts of every row, as the results window lists them.
inline const std::array<RowTexts, kWorkedExamplePoints> kWorkedExampleRows = {
    RowTexts{"0", "0", "", "21.60", "162.40", "1.000", "", "", "", "", "", ""},
    RowTexts{"1", "0.80", "0.80", "28.00", "129.94", "0.800", "24.80", "146.17", "170.97", "1.128",
             "0.931", "7.40"},
    RowTexts{"2", "1.60", "0.80", "34.40", "72.99", "0.449", "31.20", "101.47", "132.67", "1.112",
             "0.966", "5.55"},
    RowTexts{"3", "2.00", "0.40", "37.60", "54.61", "0.336", "36.00", "63.80", "99.80", "1.100",
             "0.995", "1.99"},
    RowTexts{"4", "2.80", "0.80", "44.80", "32.62", "0.201", "41.20", "43.61", "84.81", "0.967",
             "0.956", "0.47"},
    RowTexts{"5", "3.60", "0.80", "52.00", "21.21", "0.131", "48.40", "26.91", "75.31", "0.965",
             "0.958", "0.27"},
    RowTexts{"6", "4.40", "0.80", "59.20", "14.76", "0.091", "55.60", "17.98", "73.58", "0.963",
             "0.958", "0.18"},
    RowTexts{"7", "5.20", "0.80", "66.40", "10.81", "0.067", "62.80", "12.78", "75.58", "0.961",
             "0.958", "0.13"},
    RowTexts{"8", "6.00", "0.80", "73.60", "8.24", "0.051", "70.00", "9.52", "79.52", "0.959",
             "0.957", "0.09"},
    RowTexts{"9", "6.80", "0.80", "80.80", "6.48", "0.040", "77.20", "7.36", "84.56", "0.957",
             "0.956", "0.07"},
    RowTexts{"10", "7.60", "0.80", "88.00", "5.22", "0.032", "84.40", "5.85", "90.25", "0.956",
             "0.954", "0.06"},
    RowTexts{"11", "8.00", "0.40", "91.60", "4.73", "0.029", "89.80", "4.97", "94.77", "0.954",
             "0.953", "0.02"},
    RowTexts{"12", "8.70", "0.70", "98.60", "4.01", "0.025", "95.10", "4.37", "99.47", "0.910",
             "0.901", "0.32"},
    RowTexts{"13", "9.50", "0.80", "107.40", "3.38", "0.021", "103.00", "3.69", "106.69", "0.997",
             "0.993", "0.15"},
    RowTexts{"14", "10.30", "0.80", "116.20", "2.88", "0.018", "111.80", "3.13", "114.93", "0.988",
             "0.985", "0.13"},
    RowTexts{"15", "11.10", "0.80", "125.00", "2.48", "0.015", "120.60", "2.68", "123.28", "0.979",
             "0.977", "0.11"},
    RowTexts{"16", "11.90", "0.80", "133.80", "2.17", "0.013", "129.40", "2.33", "131.73", "0.971",
             "0.968", "0.09"},
    RowTexts{"17", "12.70", "0.80", "142.60", "1.90", "0.012", "138.20", "2.04", "140.24", "0.962",
             "0.960", "0.08"},
    RowTexts{"18", "13.50", "0.80", "152.20", "1.69", "0.010", "147.40", "1.80", "149.20", "0.676",
             "0.675", "0.04"},
    RowTexts{"19", "14.30", "0.80", "161.80", "1.51", "0.009", "157.00", "1.60", "158.60", "0.671",
             "0.671", "0.04"},
    RowTexts{"20", "15.10", "0.80", "171.40", "1.35", "0.008", "166.60", "1.43", "168.03", "0.667",
             "0.666", "0.03"},
    RowTexts{"21", "15.90", "0.80", "181.00", "1.22", "0.008", "176.20", "1.29", "177.49", "0.662",
             "0.661", "0.03"},
    RowTexts{"22", "16.70", "0.80", "190.60", "1.11", "0.007", "185.80", "1.16", "186.96", "0.657",
             "0.657", "0.03"},
    RowTexts{"23", "17.50", "0.80", "200.20", "1.01", "0.006", "195.40", "1.06", "196.46", "0.652",
             "0.652", "0.03"},
    RowTexts{"24", "18.30", "0.80", "209.80", "0.92", "0.006", "205.00", "0.96", "205.96", "0.648",
             "0.647", "0.02"},
    RowTexts{"25", "19.10", "0.80", "219.40", "0.85", "0.005", "214.60", "0.88", "215.48", "0.643",
             "0.642", "0.02"},
    RowTexts{"26", "19.90", "0.80", "229.00", "0.78", "0.005", "224.20", "0.81", "225.01", "0.638",
             "0.637", "0.02"},
    RowTexts{"27", "20.70", "0.80", "238.60", "0.72", "0.004", "233.80", "0.75", "234.55", "0.633",
             "0.633", "0.02"},
};

// The total settlement as the results window shows it, cm.
inline constexpr std::string_view kWorkedExampleTotal = "17.39";

} // namespace settlement::testing
