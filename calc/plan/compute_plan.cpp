// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/plan/compute_plan.h"

#include "calc/code_method/additional_stress_area.h"
#include "calc/code_method/compute_code_method.h"
#include "calc/plan/bearing_layer.h"
#include "calc/plan/neighbour_loads.h"
#include "calc/read_number.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace settlement {
namespace {

// The input boxes that footingInput overwrites for each footing (load, length, width), and the
// base-depth box that every footing's own depth must match.
constexpr int kLoadBox = 1;
constexpr int kDepthBox = 2;
constexpr int kLengthBox = 3;
constexpr int kWidthBox = 4;
// Layer-wise totals are kept in centimetres, and the plan works in millimetres.
constexpr double kMillimetresPerCentimetre = 10;

// readNumber's double is rounded to float once, the same rounding every kept value gets.
Stored readStored(const std::string& text) {
    return store(readNumber(text));
}

// A box counts as blank only when readNumberInFull finds it empty, so a typed 0 is not blank.
bool blank(const std::string& text) {
    return readNumberInFull(text).fit == NumberFit::Empty;
}

// footings holds the 1-based numbers of the footings the refusal names.
PlanRefusal planRefusal(PlanRefusalKind kind, std::vector<int> footings = {}) {
    PlanRefusal r;
    r.kind = kind;
    r.footings = std::move(footings);
    return r;
}

// Wraps a refusal into a result with nothing else filled in; callers return it unchanged.
std::optional<PlanResult> refusal(PlanRefusal r) {
    PlanResult result;
    result.refused = std::move(r);
    return result;
}

// The footing is centred on (x, y) with l along x and b along y. Example: x = 2, l = 3 gives x
// from 0.5 to 3.5.
LoadedRectangle rectangleOf(const PlanFooting& f) {
    const double halfL = wide(f.l) / 2;
    const double halfB = wide(f.b) / 2;
    return {wide(f.x) - halfL, wide(f.x) + halfL, wide(f.y) - halfB, wide(f.y) + halfB};
}

bool overlap(const PlanFooting& a, const PlanFooting& b) {
    // ox is how far the two footings run into each other along x: half the summed lengths minus
    // the distance between centres. Example: l = 2 and 2 with centres 2 apart gives ox = 0,
    // touching only. Both axes must exceed the tolerance, so footings that share an edge or corner
    // are not refused.
    const double ox = (wide(a.l) + wide(b.l)) / 2 - std::fabs(wide(a.x) - wide(b.x));
    const double oy = (wide(a.b) + wide(b.b)) / 2 - std::fabs(wide(a.y) - wide(b.y));
    return ox > kTouchingTolerance && oy > kTouchingTolerance;
}

// The footings read and each run alone: the first refusal ends the plan.
std::optional<PlanResult> readFootings(const InputTexts& input, const PlanTexts& plan,
                                       std::vector<PlanFooting>& footings) {
    // The count is checked before anything is read, so later code can rely on at least one
    // footing.
    const int count = static_cast<int>(plan.footings.size());
    if (count < 1 || count > kMostFootings) {
        PlanRefusal r = planRefusal(PlanRefusalKind::Count);
        r.count = count;
        return refusal(r);
    }
    // A footing's typed depth must equal the common base depth as a float, and a blank one takes
    // the common depth. !(d == commonDepth) also refuses a NaN.
    const Stored commonDepth = readStored(input.text(kDepthBox));
    for (int n = 1; n <= count; ++n) {
        const PlanFootingTexts& typed = plan.footings[static_cast<std::size_t>(n - 1)];
        if (blank(typed.depth))
            continue;
        const Stored d = readStored(typed.depth);
        if (!(d == commonDepth)) {
            PlanRefusal r = planRefusal(PlanRefusalKind::Depth, {n});
            r.depth = d;
            r.commonDepth = commonDepth;
            return refusal(r);
        }
    }
    // Footings are built only after every depth has passed, so no run is computed when any depth
    // differs.
    footings.reserve(plan.footings.size());
    for (int n = 1; n <= count; ++n) {
        const PlanFootingTexts& typed = plan.footings[static_cast<std::size_t>(n - 1)];
        PlanFooting f;
        f.name = footingName(plan, n);
        f.x = readStored(typed.x);
        f.y = readStored(typed.y);
        f.l = readStored(typed.l);
        f.b = readStored(typed.b);
        f.load = readStored(typed.load);
        // Only x and y are tested here; l, b and load reach the footing's own run, whose checks
        // refuse them.
        for (const auto& [value, axis] : {std::pair{f.x, 'x'}, std::pair{f.y, 'y'}}) {
            if (!std::isfinite(value)) {
                PlanRefusal r = planRefusal(PlanRefusalKind::Value, {n});
                r.axis = axis;
                return refusal(r);
            }
        }
        f.texts = footingInput(input, typed);
        f.layerWise = computeSettlement(f.texts);
        // A run refused only for too many sublayers does not end the plan: the footing is kept
        // with its Refused status, and later steps skip its layer-wise figures. Length or width
        // refusals become Size; any other refusal becomes Footing.
        if (f.layerWise.status == RunStatus::Refused && f.layerWise.refusal &&
            f.layerWise.refusal->kind != RefusalKind::TooManySublayers) {
            const RefusalKind kind = f.layerWise.refusal->kind;
            const bool size = kind == RefusalKind::BaseLength || kind == RefusalKind::BaseWidth;
            PlanRefusal r =
                planRefusal(size ? PlanRefusalKind::Size : PlanRefusalKind::Footing, {n});
            r.layerWise = *f.layerWise.refusal;
            return refusal(r);
        }
        footings.push_back(std::move(f));
    }
    // Overlap is tested only after every footing has been read and run; pairs go in order i < j,
    // and the first overlapping pair is reported.
    for (int i = 1; i <= count; ++i) {
        for (int j = i + 1; j <= count; ++j) {
            if (overlap(footings[static_cast<std::size_t>(i - 1)],
                        footings[static_cast<std::size_t>(j - 1)]))
                return refusal(planRefusal(PlanRefusalKind::Overlap, {i, j}));
        }
    }
    return std::nullopt;
}

// The position of text in the code list, or none; callers cast this position to the enum, so the
// enum values must follow the list order.
template <typename Codes>
std::optional<std::size_t> codeIndex(const Codes& codes, const std::string& text) {
    const auto found = std::find(codes.begin(), codes.end(), text);
    if (found == codes.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - codes.begin());
}

// A class left to the bearing layer: "auto", or missing or blank.
bool derivedClass(const std::optional<std::string>& typed) {
    return !typed || blank(*typed) || *typed == kDerivedCompressibilityCode;
}

// The soil class: given, or derived from the bearing layer's a1-2 (§4.2.6).
// A structure needs one; without a structure it is derived where it can be.
std::optional<PlanResult> readCompressibility(const PlanTexts& plan,
                                              const std::optional<BearingLayerClass>& bearing,
                                              PlanCheck& check) {
    // The bearing layer and its a1-2 are recorded whether the class is given or derived.
    if (bearing) {
        check.bearingLayer = bearing->layer;
        check.a12 = bearing->a12;
    }
    // A given class must be one of the listed codes; any other text is refused and quoted back.
    if (!derivedClass(plan.compressibility)) {
        const auto code = codeIndex(kCompressibilityCodes, *plan.compressibility);
        if (!code) {
            PlanRefusal r = planRefusal(PlanRefusalKind::Compressibility);
            r.text = *plan.compressibility;
            return refusal(r);
        }
        check.compressibility = static_cast<Compressibility>(*code);
        check.compressibilitySource = CompressibilitySource::Given;
        return std::nullopt;
    }
    // The class is always derived when a bearing layer exists. Its source is marked Derived only
    // when a structure is chosen or the box was present, and is otherwise left untouched.
    if (bearing) {
        check.compressibility = compressibilityOf(bearing->a12);
        if (check.structure || plan.compressibility)
            check.compressibilitySource = CompressibilitySource::Derived;
    } else if (check.structure) {
        PlanRefusal r = planRefusal(PlanRefusalKind::Compressibility);
        r.missing = true;
        return refusal(r);
    }
    return std::nullopt;
}

// missing tells an absent height apart from one that is too tall; value carries the height in the
// second case.
std::optional<PlanResult> heightRefusal(StructureKind structure, bool missing, Stored value = 0) {
    PlanRefusal r = planRefusal(PlanRefusalKind::Height);
    r.structure = structure;
    r.missing = missing;
    r.value = value;
    return refusal(r);
}

// Hg: above 0 when given; needed for the tilts that depend on it, and within
// the table for a tall structure.
std::optional<PlanResult> readHeight(const PlanTexts& plan, PlanCheck& check) {
    if (!blank(plan.height)) {
        const Stored height = readStored(plan.height);
        // The negated test refuses zero, negatives and NaN in one step.
        if (!(height > 0)) {
            PlanRefusal r = planRefusal(PlanRefusalKind::Height);
            r.value = height;
            return refusal(r);
        }
        check.height = height;
    }
    // Building tilt and tall structures need Hg; a tall structure's Hg must also be within
    // kTallestStructure, which also makes the later dereference of the height for its limits
    // valid.
    if (check.structure == StructureKind::BuildingTilt && !check.height)
        return heightRefusal(StructureKind::BuildingTilt, true);
    if (check.structure == StructureKind::TallStructure) {
        if (!check.height)
            return heightRefusal(StructureKind::TallStructure, true);
        if (*check.height > kTallestStructure)
            return heightRefusal(StructureKind::TallStructure, false, store(*check.height));
    }
    return std::nullopt;
}

// The first pair that is out of range, of one footing or listed before.
std::optional<PlanResult> readPairs(const PlanTexts& plan, int count) {
    // Each pair is checked against the footing range, against naming one footing twice, and
    // against every earlier pair in either order. Example: (3, 2) after (2, 3) is refused. The
    // refusal names only the members within range, and j only when it differs from i.
    for (std::size_t k = 0; k < plan.pairs.size(); ++k) {
        const auto [i, j] = plan.pairs[k];
        bool bad = i < 1 || i > count || j < 1 || j > count || i == j;
        for (std::size_t before = 0; before < k && !bad; ++before) {
            const auto [a, b] = plan.pairs[before];
            bad = (a == i && b == j) || (a == j && b == i);
        }
        if (bad) {
            PlanRefusal r = planRefusal(PlanRefusalKind::Pairs);
            if (i >= 1 && i <= count)
                r.footings.push_back(static_cast<int>(i));
            if (j >= 1 && j <= count && j != i)
                r.footings.push_back(static_cast<int>(j));
            r.pair = plan.pairs[k];
            return refusal(r);
        }
    }
    return std::nullopt;
}

// The check options, then the pairs as given.
std::optional<PlanResult> readOptions(const PlanTexts& plan, int count,
                                      const std::optional<BearingLayerClass>& bearing,
                                      PlanCheck& check) {
    // The order matters. The structure is read first because readCompressibility refuses a missing
    // class only when there is a structure, and it guarantees a class whenever a structure is set;
    // the limit calls below dereference that class.
    if (plan.structure) {
        const auto code = codeIndex(kStructureCodes, *plan.structure);
        if (!code) {
            PlanRefusal r = planRefusal(PlanRefusalKind::Structure);
            r.text = *plan.structure;
            return refusal(r);
        }
        check.structure = static_cast<StructureKind>(*code);
    }
    if (auto refused = readCompressibility(plan, bearing, check))
        return refused;
    if (auto refused = readHeight(plan, check))
        return refused;
    // The bay is only validated here; choosePairs reads it again to form the pairs.
    if (!blank(plan.bay)) {
        const Stored bay = readStored(plan.bay);
        if (!(bay > 0)) {
            PlanRefusal r = planRefusal(PlanRefusalKind::Bay);
            r.value = bay;
            return refusal(r);
        }
    }
    if (auto refused = readPairs(plan, count))
        return refused;
    // The limits are set only with a structure; a height left empty is taken as 0 for the limits
    // that do not use it.
    if (check.structure) {
        check.kind = deformationKind(*check.structure);
        check.limit =
            deformationLimit(*check.structure, *check.compressibility, check.height.value_or(0));
        check.bracketed = bracketedLimit(*check.structure, *check.compressibility);
        if (check.structure == StructureKind::TallStructure)
            check.footingLimit = tallStructureSettlementLimit(*check.height);
    }
    return std::nullopt;
}

// Given pairs take precedence over the bay, and with neither there are no pairs. With a bay, each
// pair whose centres lie no farther apart than bay plus tolerance is paired, numbered from 1 with
// i < j. Example: centres (0, 0) and (3, 4) are 5 apart, so a bay of 5 pairs them.
void choosePairs(const PlanTexts& plan, PlanResult& result) {
    if (!plan.pairs.empty()) {
        result.pairRule = PairRule::Given;
        for (const auto& [i, j] : plan.pairs)
            result.pairs.push_back({static_cast<int>(i), static_cast<int>(j)});
        return;
    }
    if (blank(plan.bay)) {
        result.pairRule = PairRule::None;
        return;
    }
    result.pairRule = PairRule::Bay;
    const double bay = wide(readStored(plan.bay));
    const auto& f = result.footings;
    for (std::size_t i = 0; i < f.size(); ++i) {
        for (std::size_t j = i + 1; j < f.size(); ++j) {
            const double dx = wide(f[i].x) - wide(f[j].x);
            const double dy = wide(f[i].y) - wide(f[j].y);
            if (std::sqrt(dx * dx + dy * dy) <= bay + kTouchingTolerance)
                result.pairs.push_back({static_cast<int>(i) + 1, static_cast<int>(j) + 1});
        }
    }
}

// A footing's neighbours are all the other footings, each loaded with the net pressure of its run
// alone. This must be built for every footing before computeWithNeighbours replaces any run's
// records.
NeighbourLoads neighboursOf(const std::vector<PlanFooting>& footings, std::size_t i) {
    std::vector<NeighbourLoad> loads;
    for (std::size_t k = 0; k < footings.size(); ++k) {
        if (k != i)
            loads.push_back(
                {rectangleOf(footings[k]), wide(footings[k].layerWise.records.netPressure)});
    }
    return NeighbourLoads(wide(footings[i].x), wide(footings[i].y), loads);
}

// The boundary depths 1 to N of a footing's run alone (its sublayers do not
// change with the neighbours' loads).
std::vector<Stored> boundaryDepths(const PlanFooting& f) {
    // A refused run gives no depths, so neighbourStresses leaves that footing's list empty.
    std::vector<Stored> depths;
    if (f.layerWise.status == RunStatus::Refused)
        return depths;
    const CalcRecords& r = f.layerWise.records;
    for (int j = 1; j <= r.sublayerTotal; ++j)
        depths.push_back(r.table.points[j].boundaryDepth);
    return depths;
}

// The neighbours' σz at the boundary depths of every footing. Footings with
// the same depths (the same width on the one soil) take the αc of each corner
// rectangle any of them sees once per depth; each footing's sum is formed as
// NeighbourLoads::stress forms it, so the values are the same.
std::vector<std::vector<double>> neighbourStresses(const std::vector<PlanFooting>& footings,
                                                   const std::vector<NeighbourLoads>& loads) {
    // Footings with identical boundary depths form one group. Their corner rectangles are pooled
    // without repeats, the coefficient of each distinct rectangle is computed once per depth, and
    // each member then sums its own rectangles, in its own order, through stressFrom. A footing
    // that is skipped, being refused or without neighbours, keeps an empty list.
    std::vector<std::vector<double>> stresses(footings.size());
    std::vector<bool> done(footings.size(), false);
    for (std::size_t i = 0; i < footings.size(); ++i) {
        const std::vector<Stored> depths = boundaryDepths(footings[i]);
        if (done[i] || loads[i].empty() || depths.empty())
            continue;
        std::vector<std::size_t> members;
        std::vector<std::array<double, 2>> shared;
        // Starting at i makes footing i the first member; later footings join only when their
        // depths compare equal.
        for (std::size_t k = i; k < footings.size(); ++k) {
            if (!done[k] && !loads[k].empty() && boundaryDepths(footings[k]) == depths) {
                members.push_back(k);
                done[k] = true;
                shared.insert(shared.end(), loads[k].rectangles().begin(),
                              loads[k].rectangles().end());
            }
        }
        // Sorting and removing repeats are what let lower_bound find each member's rectangle at
        // its index in the pool; rectangles are matched by exact equality of their doubles.
        std::sort(shared.begin(), shared.end());
        shared.erase(std::unique(shared.begin(), shared.end()), shared.end());
        std::vector<std::vector<std::size_t>> at(members.size());
        for (std::size_t m = 0; m < members.size(); ++m) {
            for (const auto& rectangle : loads[members[m]].rectangles())
                at[m].push_back(static_cast<std::size_t>(
                    std::lower_bound(shared.begin(), shared.end(), rectangle) - shared.begin()));
        }
        std::vector<double> values(shared.size());
        std::vector<double> own;
        for (const Stored depth : depths) {
            for (std::size_t r = 0; r < shared.size(); ++r)
                values[r] = cornerCoefficient(shared[r][0], shared[r][1], wide(depth));
            for (std::size_t m = 0; m < members.size(); ++m) {
                own.assign(at[m].size(), 0.0);
                for (std::size_t r = 0; r < at[m].size(); ++r)
                    own[r] = values[at[m][r]];
                // One value per boundary depth, in order 1 to N, for each member.
                stresses[members[m]].push_back(loads[members[m]].stressFrom(own));
            }
        }
    }
    return stresses;
}

// Footing i with the loads of all the others; stress: the neighbours' σz at
// its boundary depths.
void computeWithNeighbours(std::vector<PlanFooting>& footings, std::size_t i,
                           const CodeMethodTexts& codeMethod, const NeighbourLoads& neighbours,
                           const std::vector<double>& stress) {
    PlanFooting& f = footings[i];
    // The neighbours' σz at points 1 to N, as the layer-wise passes take it.
    std::vector<double> stressTaken;
    AddedStress addedStress;
    std::function<double(double)> addedArea;
    // Without neighbours both hooks stay empty, so the rerun and the code method see no added
    // load.
    if (!neighbours.empty()) {
        // computeSettlement calls this once per boundary point in order. The j-th call takes the
        // precomputed value j and falls back to computing it directly when more points are asked
        // for than were precomputed; stressTaken records every value used so that the table below
        // can report it. The captures are references to locals that outlive the call.
        addedStress = [&neighbours, &stressTaken, &stress](Stored z) {
            const std::size_t j = stressTaken.size();
            stressTaken.push_back(j < stress.size() ? stress[j] : neighbours.stress(wide(z)));
            return stressTaken.back();
        };
        addedArea = [&neighbours](double z) { return neighbours.area(z); };
    }
    const bool refusedAlone = f.layerWise.status == RunStatus::Refused;
    // The alone total is saved before the rerun overwrites layerWise; a run refused alone is not
    // rerun.
    if (!refusedAlone)
        f.layerWiseAloneMm = kMillimetresPerCentimetre * wide(f.layerWise.records.totalSettlement);
    if (!refusedAlone && !neighbours.empty())
        f.layerWise = computeSettlement(f.texts, addedStress);
    const CalcRecords& r = f.layerWise.records;
    if (!refusedAlone) {
        // Entry 0 is the base, with the footing's own p0 and no neighbour stress; entries 1 to N
        // hold αc·p0, rounded to float, beside the neighbours' σz taken at that point.
        f.ownStress.push_back(r.netPressure);
        f.neighbourStress.push_back(0);
        for (int j = 1; j <= r.sublayerTotal; ++j) {
            const BoundaryPoint& point = r.table.points[j];
            f.ownStress.push_back(store(wide(point.stressCoefficient) * r.netPressure));
            f.neighbourStress.push_back(
                neighbours.empty() ? 0.0 : stressTaken.at(static_cast<std::size_t>(j - 1)));
        }
        f.layerWiseMm = kMillimetresPerCentimetre * wide(r.totalSettlement);
    }
    // The code method runs even on a refused layer-wise run, taking its records as they stand.
    f.codeMethod = computeCodeMethod(r, codeMethod, addedArea);
    // With more than one footing, the simplified zn result is dropped.
    if (footings.size() > 1)
        f.codeMethod.znSimplified.reset();
    if (!f.codeMethod.refused) {
        // The footing's own z·ᾱ increment for each row comes from its l/b ratio, half its shorter
        // side and p0; the neighbours' increment is their area at the row's bottom minus that at
        // its top.
        const CodeMethodFooting own{f.codeMethod.longSide / f.codeMethod.shortSide,
                                    f.codeMethod.shortSide / 2,
                                    f.codeMethod.netPressure,
                                    {}};
        for (const CodeMethodRow& row : f.codeMethod.rows) {
            f.areaOwn.push_back(own.ownArea(row.top, row.bottom));
            f.areaNeighbours.push_back(
                neighbours.empty() ? 0.0 : neighbours.area(row.bottom) - neighbours.area(row.top));
        }
        f.codeMethodMm = f.codeMethod.s;
    }
}

} // namespace

// A copy of the shared input with only load, length and width replaced, so every footing keeps the
// one base depth and soil profile.
InputTexts footingInput(const InputTexts& input, const PlanFootingTexts& footing) {
    InputTexts own = input;
    own.text(kLoadBox) = footing.load;
    own.text(kLengthBox) = footing.l;
    own.text(kWidthBox) = footing.b;
    return own;
}

// The same replacement made through a round trip from boxes to input texts and back.
BoxTexts footingBoxes(const BoxTexts& boxes, const PlanFootingTexts& footing) {
    return boxTextsOf(footingInput(inputTextsOf(boxes), footing));
}

PlanResult computePlan(const BoxTexts& boxes, const CodeMethodTexts& codeMethod,
                       const PlanTexts& plan) {
    return computePlan(inputTextsOf(boxes), codeMethod, plan);
}

PlanResult computePlan(const InputTexts& input, const CodeMethodTexts& codeMethod,
                       const PlanTexts& plan) {
    // The sequence is: read and run each footing alone, read the options, choose the pairs, build
    // the neighbour loads, run again with neighbours, then check.
    std::vector<PlanFooting> footings;
    if (auto refused = readFootings(input, plan, footings))
        return std::move(*refused);
    PlanResult result;
    // One soil and one base depth: every footing has the same bearing layer.
    const std::optional<BearingLayerClass> bearing =
        bearingLayer(footings.front().layerWise.records);
    if (auto refused = readOptions(plan, static_cast<int>(footings.size()), bearing, result.check))
        return std::move(*refused);
    result.footings = std::move(footings);
    choosePairs(plan, result);
    // Every footing's p0 comes from its run alone, before any is loaded by
    // the others.
    std::vector<NeighbourLoads> loads;
    loads.reserve(result.footings.size());
    for (std::size_t i = 0; i < result.footings.size(); ++i)
        loads.push_back(neighboursOf(result.footings, i));
    const std::vector<std::vector<double>> stresses = neighbourStresses(result.footings, loads);
    // The code method's scan asks footings of one shorter side for the same
    // depths: they share the z·ᾱ of the corner rectangles they see.
    std::vector<std::unique_ptr<SharedCornerAreas>> sharedAreas;
    std::vector<bool> sharing(result.footings.size(), false);
    const auto shorter = [](const PlanFooting& f) { return std::min(f.l, f.b); };
    for (std::size_t i = 0; i < result.footings.size(); ++i) {
        if (sharing[i] || loads[i].empty())
            continue;
        std::vector<std::size_t> members;
        std::vector<std::array<double, 2>> rectangles;
        for (std::size_t k = i; k < result.footings.size(); ++k) {
            if (!sharing[k] && !loads[k].empty() &&
                shorter(result.footings[k]) == shorter(result.footings[i])) {
                sharing[k] = true;
                members.push_back(k);
                rectangles.insert(rectangles.end(), loads[k].rectangles().begin(),
                                  loads[k].rectangles().end());
            }
        }
        std::sort(rectangles.begin(), rectangles.end());
        rectangles.erase(std::unique(rectangles.begin(), rectangles.end()), rectangles.end());
        sharedAreas.push_back(std::make_unique<SharedCornerAreas>(std::move(rectangles)));
        for (const std::size_t k : members)
            loads[k].shareAreas(sharedAreas.back().get());
    }
    // Each footing is rerun with loads built beforehand from the alone results, so the order of
    // the footings does not change any footing's neighbour pressures.
    for (std::size_t i = 0; i < result.footings.size(); ++i)
        computeWithNeighbours(result.footings, i, codeMethod, loads[i], stresses[i]);

    // Both methods are checked in millimetres over the same pairs; the governing method is chosen
    // from the code-method settlements.
    std::vector<CheckedFooting> layerWise;
    std::vector<CheckedFooting> code;
    for (const PlanFooting& f : result.footings) {
        layerWise.push_back({wide(f.x), wide(f.y), f.layerWiseMm});
        code.push_back({wide(f.x), wide(f.y), f.codeMethodMm});
    }
    result.check.layerWise = checkSettlements(result.check, layerWise, result.pairs);
    result.check.codeMethod = checkSettlements(result.check, code, result.pairs);
    result.check.governing = governingMethod(code);
    return result;
}

} // namespace settlement
