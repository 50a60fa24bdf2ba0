// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/consolidation/layer_consolidation.h"

#include "calc/consolidation/check_consolidation_input.h"
#include "calc/consolidation_constants.h"

namespace settlement {
namespace {

// The two faces' values seen from the draining face.
struct DrainedFaces {
    double drained = 0;
    double undrained = 0;
};

// For both and top drainage the top is the drained face; only bottom drainage swaps them.
DrainedFaces drainedFaces(const LayerConsolidation& c) {
    if (c.drainage == Drainage::Bottom)
        return {c.u0Bottom, c.u0Top};
    return {c.u0Top, c.u0Bottom};
}

// The user's u0 is used only when both faces are typed; otherwise σz at the faces is used. α is
// set only for single drainage with u_u ≠ 0, so u_u = 0 leaves it none.
void setPorePressure(LayerConsolidation& c, const ConsolidationLayerInput& input,
                     const LayerShare& share) {
    c.sigmaTop = share.sigmaTop;
    c.sigmaBottom = share.sigmaBottom;
    c.u0Given = input.u0Top && input.u0Bottom;
    c.u0Top = c.u0Given ? wide(*input.u0Top) : c.sigmaTop;
    c.u0Bottom = c.u0Given ? wide(*input.u0Bottom) : c.sigmaBottom;
    if (c.drainage == Drainage::Both)
        return;
    const DrainedFaces u = drainedFaces(c);
    if (u.undrained != 0)
        c.alpha = u.drained / u.undrained;
}

// mm over kPa·m gives MPa⁻¹: s∞′ = 20 mm with A = 200 kPa·m gives mv = 0.1 MPa⁻¹ and Es = 10 MPa.
// A given cv wins over k, and a derived cv divides by mv.
void setCompressibility(LayerConsolidation& c, const ConsolidationLayerInput& input,
                        const LayerShare& share) {
    c.mv = share.sBeforePsi / share.area;
    c.es = 1 / c.mv;
    if (share.e1) {
        c.e1 = share.e1;
        c.a = c.mv * (1 + *share.e1);
    }
    if (input.cv) {
        c.cv = wide(*input.cv);
        c.cvFrom = CvFrom::Given;
        return;
    }
    c.k = wide(input.k.value_or(0));
    c.cv = *c.k * kKilopascalsPerMegapascal / (c.mv * kWaterUnitWeight);
    c.cvFrom = CvFrom::Permeability;
}

} // namespace

LayerConsolidation layerConsolidation(const ConsolidationLayerInput& input,
                                      const LayerShare& share) {
    LayerConsolidation c;
    // A text that is not a drainage would fall back to Both, but checked inputs always name one.
    c.drainage = drainageOf(input.drainage).value_or(Drainage::Both);
    const double h = share.faces.thickness;
    // With H = 4 m, both faces draining give Hdr = 2 m and a single face gives Hdr = 4 m.
    c.drainagePath = c.drainage == Drainage::Both ? h / 2 : h;
    setPorePressure(c, input, share);
    setCompressibility(c, input, share);
    return c;
}

// Example: u_d = 50 and u_u = 150 kPa give w_d = 0.25 and w_u = 0.75. The sum is never 0 for a
// layer that passes the Stress check.
PorePressureShape porePressureShape(const LayerConsolidation& layer) {
    if (layer.drainage == Drainage::Both)
        return {};
    const DrainedFaces u = drainedFaces(layer);
    const double sum = u.drained + u.undrained;
    return {u.drained / sum, u.undrained / sum};
}

// Example: cv = 2 m²/a, t = 1 a and Hdr = 2 m give Tv = 0.5.
double timeFactor(const LayerConsolidation& layer, double t) {
    return layer.cv * t / (layer.drainagePath * layer.drainagePath);
}

} // namespace settlement
