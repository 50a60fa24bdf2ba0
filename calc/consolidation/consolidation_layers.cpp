// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/consolidation/consolidation_layers.h"

#include "calc/consolidation_constants.h"
#include "calc/plan/corner_point.h"

#include <algorithm>

namespace settlement {
namespace {

using Slots = decltype(BelowBaseProfile::slots);

// The pointer points into faces and is used before the next push_back could move the elements.
LayerFaces* facesOf(std::vector<LayerFaces>& faces, int layer) {
    const auto found = std::find_if(faces.begin(), faces.end(),
                                    [layer](const LayerFaces& f) { return f.layer == layer; });
    return found == faces.end() ? nullptr : &*found;
}

// The sublayers of one typed layer: those of its slots, consecutive.
struct SublayerRange {
    int above = 0; // sublayers above its first one
    int count = 0;
};

// Walks the slots in order. Sublayers of slots before the layer's first slot count as above, and
// those of its slots as count. Slots of other layers after that are skipped, so the range holds
// only while its slots are consecutive. Example: slot counts 2 (layer 1), 3 and 1 (layer 2) give
// above 2 and count 4 for layer 2.
SublayerRange sublayersOf(const CalcRecords& r, int layer) {
    SublayerRange range;
    bool reached = false;
    for (int k = Slots::first, slots = r.input.slotCount(); k <= slots; ++k) {
        const int count = r.sublayerCount[k];
        if (r.belowBase.slots[k].sourceLayer == layer) {
            reached = true;
            range.count += count;
        } else if (!reached) {
            range.above += count;
        }
    }
    return range;
}

// Sublayers are numbered from 1 and points from 0. With above 2 and count 4, sublayers 3 to 6 are
// summed, and points 2 and 6 are the layer's top and bottom. Sublayer settlements are in cm and
// are turned into mm. The layer-wise method has no ψs, so sBeforePsi equals sFinal.
LayerShare layerWiseShare(const CalcRecords& r, const LayerFaces& faces,
                          const SublayerRange& range) {
    LayerShare share;
    share.faces = faces;
    double settlementCm = 0;
    double weightedE1 = 0;
    double thickness = 0;
    for (int j = range.above + 1; j <= range.above + range.count; ++j) {
        const Sublayer& s = r.table.sublayers[j];
        settlementCm += wide(s.sublayerSettlement);
        share.area += wide(s.meanAdditionalStress) * wide(s.sublayerThickness);
        weightedE1 += wide(s.e1) * wide(s.sublayerThickness);
        thickness += wide(s.sublayerThickness);
    }
    share.sFinal = kMillimetresPerCentimetre * settlementCm;
    share.sBeforePsi = share.sFinal;
    share.e1 = weightedE1 / thickness;
    share.sigmaTop = wide(r.table.points[range.above].additionalStress);
    share.sigmaBottom = wide(r.table.points[range.above + range.count].additionalStress);
    return share;
}

// At the base the stress is p0 itself. Below it, four corner rectangles with half sides meet under
// the centre.
double codeMethodStress(const CodeMethodResult& r, double z) {
    if (z == 0)
        return r.netPressure;
    return r.netPressure * 4 * cornerCoefficient(r.longSide / 2, r.shortSide / 2, z);
}

} // namespace

// Depth grows by every slot with thickness > 0, including slots with sourceLayer 0, which shift
// the faces below but get no entry. A layer keeps the top of its first slot and the sum of its
// slots' thicknesses. The entries are in order of first appearance, and !(thickness > 0) also
// skips NaN.
std::vector<LayerFaces> layerFaces(const BelowBaseProfile& belowBase) {
    std::vector<LayerFaces> faces;
    double depth = 0;
    for (int k = Slots::first; k <= Slots::last; ++k) {
        const BelowBaseLayer& slot = belowBase.slots[k];
        if (!(slot.thickness > 0))
            continue;
        if (slot.sourceLayer != 0) {
            LayerFaces* layer = facesOf(faces, slot.sourceLayer);
            if (!layer) {
                faces.push_back({slot.sourceLayer, depth, 0, 0});
                layer = &faces.back();
            }
            layer->thickness += wide(slot.thickness);
        }
        depth += wide(slot.thickness);
    }
    for (LayerFaces& layer : faces)
        layer.bottom = layer.top + layer.thickness;
    return faces;
}

// Layers whose slots hold no sublayers get no share.
std::vector<LayerShare> layerWiseShares(const CalcRecords& records,
                                        const std::vector<LayerFaces>& faces) {
    std::vector<LayerShare> shares;
    for (const LayerFaces& layer : faces) {
        const SublayerRange range = sublayersOf(records, layer.layer);
        if (range.count > 0)
            shares.push_back(layerWiseShare(records, layer, range));
    }
    return shares;
}

// A missing ψs counts as 0, which makes each share's sFinal 0, and methodProblem then refuses it
// as Settlement. Example: ΣΔs' = 20 mm with ψs = 1.1 gives s∞ = 22 mm.
std::vector<LayerShare> codeMethodShares(const CodeMethodResult& result,
                                         const std::vector<LayerFaces>& faces) {
    std::vector<LayerShare> shares;
    const double psiS = result.psiS.value_or(0);
    for (const LayerFaces& layer : faces) {
        LayerShare share;
        share.faces = layer;
        bool hasRow = false;
        for (const CodeMethodRow& row : result.rows) {
            if (row.layer != layer.layer)
                continue;
            hasRow = true;
            share.sBeforePsi += row.deltaS;
            share.area += row.area;
        }
        if (!hasRow)
            continue;
        share.sFinal = psiS * share.sBeforePsi;
        share.sigmaTop = codeMethodStress(result, layer.top);
        share.sigmaBottom = codeMethodStress(result, layer.bottom);
        shares.push_back(share);
    }
    return shares;
}

} // namespace settlement
