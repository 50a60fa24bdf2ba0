// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/code_method/compression_modulus.h"

#include "calc/ep_curve.h"

#include <cmath>

namespace settlement {
namespace {

constexpr double kKilopascalsPerMegapascal = 1000;

} // namespace

LayerModulus layerModulus(const CodeMethodProfile& profile, const CodeMethodLayer& layer,
                          double top, double bottom, const CodeMethodFooting& footing,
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
