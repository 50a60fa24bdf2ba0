#include "ui/startup_texts.h"

namespace settlement {

BoxTexts startupTexts() {
    BoxTexts texts;
    const auto set = [&texts](int box, const char* text) {
        texts[static_cast<std::size_t>(box - 1)] = text;
    };
    // Basic data and base dimensions.
    set(1, "640");  // load, kN
    set(2, "1.2");  // base depth, m
    set(29, "1.2"); // water table depth, m
    set(3, "2");    // base length, m
    set(4, "2");    // base width, m
    // Layers 1 to 5: thickness (m), unit weight (kN/m3).
    set(5, "3.2");
    set(8, "18");
    set(6, "6");
    set(9, "19");
    set(7, "0.7");
    set(10, "20");
    set(30, "4");
    set(31, "21");
    set(38, "8");
    set(39, "22");
    // Void ratios at 0, 50, 100, 200, 300 and 400 kPa, six boxes per layer.
    const auto setCurve = [&set](int firstBox, const std::array<const char*, 6>& ratios) {
        for (int i = 0; i < 6; ++i)
            set(firstBox + i, ratios[static_cast<std::size_t>(i)]);
    };
    setCurve(11, {"1.19", "1.065", "0.995", "0.905", "0.850", "0.81"});
    setCurve(17, {"0.982", "0.964", "0.952", "0.936", "0.924", "0.919"});
    setCurve(23, {"1.1", "1.0", "0.9", "0.8", "0.7", "0.6"});
    setCurve(32, {"1.2", "1.1", "1", "0.9", "0.8", "0.7"});
    setCurve(40, {"0.85", "0.8", "0.7", "0.65", "0.6", "0.5"});
    return texts;
}

} // namespace settlement
