// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/code_method/compression_modulus.h"

#include "calc/code_method/mean_stress_coefficient.h"
#include "calc/void_ratio_in_double.h"

#include <cmath>

namespace settlement {
namespace {

// The rectangle under the base is four corner rectangles meeting under its centre.
constexpr double kCorners = 4;
constexpr double kKilopascalsPerMegapascal = 1000;

} // namespace

double CodeFooting::alphaBar(double z) const {
    return meanStressCoefficient(sideRatio, z / halfShort);
}

double CodeFooting::depthTimesAlpha(double z) const {
    return z * alphaBar(z);
}

double CodeFooting::area(double top, double bottom) const {
    return kCorners * netPressure * (depthTimesAlpha(bottom) - depthTimesAlpha(top));
}

LayerModulus layerModulus(const CodeProfile& profile, const CodeLayer& layer, double top,
                          double bottom, const CodeFooting& footing,
                          std::optional<double> givenEs) {
    LayerModulus m;
    m.area = footing.area(top, bottom);
    m.p1 = (profile.selfWeightStress(top) + profile.selfWeightStress(bottom)) / 2;
    m.p2 = m.p1 + m.area / (bottom - top);
    if (givenEs) {
        m.es = givenEs;
        m.esGiven = true;
        return m;
    }
    m.e1 = voidRatioInDouble(layer.curve, m.p1);
    m.e2 = voidRatioInDouble(layer.curve, m.p2);
    if (!m.e1 || !m.e2 || !(*m.e1 > *m.e2) || !(1 + *m.e1 > 0))
        return m;
    const double es = (1 + *m.e1) * (m.p2 - m.p1) / (*m.e1 - *m.e2) / kKilopascalsPerMegapascal;
    if (std::isfinite(es) && es > 0)
        m.es = es;
    return m;
}

} // namespace settlement
