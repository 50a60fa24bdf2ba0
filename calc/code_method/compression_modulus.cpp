// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/code_method/compression_modulus.h"

#include "calc/ep_curve.h"

#include <cmath>

namespace settlement {
namespace {

// The e-p curve is in kPa, so the modulus comes out in kPa and is divided by this to give MPa.
constexpr double kKilopascalsPerMegapascal = 1000;

// Es for the stress range p1 to p2 of a part whose stress area is `area`.
LayerModulus modulusFor(const EpCurve& curve, double p1, double area, double thickness,
                        std::optional<double> givenEs) {
    LayerModulus m;
    m.area = area;
    m.p1 = p1;
    // The mean additional stress is the stress area over the thickness. Example: an area of 120
    // kPa·m over 2 m gives p2 = p1 + 60 kPa.
    m.p2 = p1 + area / thickness;
    // A given Es returns before the curve is read, so e1 and e2 stay empty.
    if (givenEs) {
        m.es = givenEs;
        m.esGiven = true;
        return m;
    }
    m.e1 = voidRatioInDouble(curve, m.p1);
    m.e2 = voidRatioInDouble(curve, m.p2);
    // Returning here leaves es empty, which callers read as unreadable; the curve must fall from
    // p1 to p2, and the negated tests also reject NaN.
    if (!m.e1 || !m.e2 || !(*m.e1 > *m.e2) || !(1 + *m.e1 > 0))
        return m;
    // Es = (1 + e1)(p2 − p1)/(e1 − e2). Example: e1 0.90 and e2 0.85 over 50 to 150 kPa give
    // 1.9·100/0.05 = 3800 kPa, which is 3.8 MPa.
    const double es = (1 + *m.e1) * (m.p2 - m.p1) / (*m.e1 - *m.e2) / kKilopascalsPerMegapascal;
    if (std::isfinite(es) && es > 0)
        m.es = es;
    return m;
}

} // namespace

LayerModulus layerModulus(const CodeMethodProfile& profile, const CodeMethodLayer& layer,
                          double top, double bottom, const CodeMethodFooting& footing,
                          std::optional<double> givenEs) {
    // Since σc is straight within a part, the mean of its two ends is the exact mean over the
    // part.
    const double p1 = (profile.selfWeightStress(top) + profile.selfWeightStress(bottom)) / 2;
    return modulusFor(layer.curve, p1, footing.area(top, bottom), bottom - top, givenEs);
}

LayerModulus wholeLayerModulus(const CodeMethodProfile& profile, const TypedLayerSpan& span,
                               const CodeMethodFooting& footing, std::optional<double> givenEs) {
    // σc is straight within each slot: the mean over the layer is the
    // thickness-weighted mean of the slots' means.
    double stressTimesDepth = 0;
    // The curve of the shallowest part of the typed layer is used; with no matching part an empty
    // curve is read.
    const EpCurve* curve = nullptr;
    for (const CodeMethodLayer& part : profile.layers) {
        if (part.layer != span.layer)
            continue;
        curve = curve ? curve : &part.curve;
        stressTimesDepth +=
            (profile.selfWeightStress(part.top) + profile.selfWeightStress(part.bottom)) / 2 *
            (part.bottom - part.top);
    }
    const double thickness = span.bottom - span.top;
    // p1 is the thickness-weighted mean σc over the whole typed layer, and the area is taken over
    // its whole span.
    return modulusFor(curve ? *curve : EpCurve{}, stressTimesDepth / thickness,
                      footing.area(span.top, span.bottom), thickness, givenEs);
}

} // namespace settlement
