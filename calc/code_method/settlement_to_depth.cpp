// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/code_method/settlement_to_depth.h"

#include "calc/code_method_constants.h"

#include <algorithm>

namespace settlement {
namespace {

// Δs'n: the rows' moduli over the part of them below top.
double checkSlice(const CodeMethodSetting& s, const std::vector<CodeMethodRow>& rows, double top) {
    // Rows whose modulus could not be read keep es 0 and are skipped; only the part of each row
    // below top counts.
    double settlement = 0;
    for (const CodeMethodRow& row : rows) {
        if (row.bottom <= top || row.es <= 0)
            continue;
        settlement += s.footing.area(std::max(row.top, top), row.bottom) / row.es;
    }
    return settlement;
}

} // namespace

DepthFigures figuresAt(const CodeMethodSetting& s, double zn) {
    DepthFigures f;
    for (const CodeMethodLayer& layer : s.profile.layers) {
        // Layers run from the base down, so the first one starting at or below zn ends the loop.
        if (!(layer.top < zn))
            break;
        // The layer that holds zn is cut there.
        const double bottom = std::min(layer.bottom, zn);
        const LayerModulus m =
            layerModulus(s.profile, layer, layer.top, bottom, s.footing, s.givenEsOf(layer.layer));
        CodeMethodRow row;
        row.layer = layer.layer;
        row.top = layer.top;
        row.bottom = bottom;
        row.alphaBarTop = s.footing.alphaBar(layer.top);
        row.alphaBarBottom = s.footing.alphaBar(bottom);
        row.area = m.area;
        row.p1 = m.p1;
        row.p2 = m.p2;
        row.e1 = m.e1;
        row.e2 = m.e2;
        row.esGiven = m.esGiven;
        // An unreadable row still goes into the table and into ΣA with Δs' 0, and only the
        // shallowest such layer is recorded.
        if (m.es) {
            row.es = *m.es;
            row.deltaS = m.area / row.es;
        } else if (f.unreadableLayer == 0) {
            f.unreadableLayer = layer.layer;
        }
        f.areaSum += m.area;
        f.sPrime += row.deltaS;
        row.sumS = f.sPrime;
        f.rows.push_back(row);
    }
    // The slice top is kept at or below the base and snapped to a layer boundary within 1 mm, so
    // no sliver under 1 mm of a layer is left outside the slice.
    const double sliceTop = atBoundary(s.profile, std::max(0.0, zn - s.deltaZ));
    f.check.top = sliceTop;
    f.check.bottom = zn;
    f.check.deltaS = checkSlice(s, f.rows, sliceTop);
    // With s' of 0 the ratio is 0 rather than a division by zero.
    f.check.ratio = f.sPrime > 0 ? f.check.deltaS / f.sPrime : 0;
    // Example: with s' = 80 mm the check is met when Δs'n ≤ 2 mm.
    f.check.met = f.check.deltaS <= kCheckSliceFraction * f.sPrime;
    return f;
}

} // namespace settlement
