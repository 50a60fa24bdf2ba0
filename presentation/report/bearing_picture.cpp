// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/report/bearing_picture.h"

#include "calc/bearing/bearing_input.h"
#include "presentation/calculation/bearing_texts.h"
#include "presentation/calculation/calculation.h"
#include "presentation/texts/number_patterns.h"

#include <algorithm>
#include <cmath>

namespace settlement {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

std::string figure(double value) {
    return patterns::decimals(value, 2);
}

std::string layerName(const BearingInput& input, int layer) {
    std::string text = layerWords(layer);
    const auto& soilClass = input.layers[static_cast<std::size_t>(layer - 1)].soilClass;
    if (soilClass && !soilClassName(*soilClass).empty())
        text += " " + std::string(soilClassName(*soilClass));
    return text;
}

// The top and bottom of each layer from the ground, m.
std::vector<std::pair<double, double>> layerDepths(const BearingInput& input) {
    std::vector<std::pair<double, double>> depths;
    double top = 0;
    for (const BearingLayer& layer : input.layers) {
        depths.emplace_back(top, top + layer.thickness);
        top += layer.thickness;
    }
    return depths;
}

SketchShape shape(SketchShape::Kind kind, std::vector<SketchPoint> points, SketchPen pen) {
    SketchShape s;
    s.kind = kind;
    s.points = std::move(points);
    s.pen = pen;
    return s;
}

SketchShape text(double left, double top, double width, double height, std::string words,
                 SketchInk ink = SketchInk::Black) {
    SketchShape s = shape(SketchShape::Kind::Text, {{left, top}, {left + width, top + height}},
                          SketchPen::Plain);
    s.text = std::move(words);
    s.ink = ink;
    return s;
}

struct WantedText {
    double top = 0;
    std::string words;
    SketchInk ink = SketchInk::Black;
};

// Texts of one line each, in order of where they want to stand, moved down
// as little as keeps each below the one before, then up as little as keeps
// the last inside the bottom, never above the top.
void keepApart(std::vector<WantedText>& texts, double top, double bottom, double lineHeight) {
    std::stable_sort(texts.begin(), texts.end(),
                     [](const WantedText& a, const WantedText& b) { return a.top < b.top; });
    double below = top;
    for (WantedText& t : texts) {
        t.top = std::max(t.top, below);
        below = t.top + lineHeight;
    }
    double above = bottom;
    for (auto t = texts.rbegin(); t != texts.rend(); ++t) {
        t->top = std::max(std::min(t->top, above - lineHeight), top);
        above = t->top;
    }
}

} // namespace

std::optional<BearingPicture> bearingPicture(const Calculation& run) {
    if (!run.bearing || run.bearing->refused)
        return std::nullopt;
    const BearingResult& r = *run.bearing;
    const BearingInput input = readBearingInput(run.boxes, run.bearingTexts);
    const auto depths = layerDepths(input);
    BearingPicture picture;
    picture.d = r.d;
    picture.b = r.b;
    picture.load = "Fk = " + figure(r.fk) + " kN，pk = " + figure(r.pk) + " kPa";
    picture.base = "b = " + figure(r.b) + " m，d = " + figure(r.d) + " m";
    if (input.waterTableDepth >= 0)
        picture.waterTable = input.waterTableDepth;
    const auto& bearing = depths[static_cast<std::size_t>(r.bearingLayer - 1)];
    picture.bands.push_back(
        {bearing.first, bearing.second,
         "持力层：" + layerName(input, r.bearingLayer) + "，fa = " + figure(r.fa) + " kPa", false});
    picture.bottom = bearing.second;
    for (const SoftLayerCheck& c : r.softLayers) {
        const auto& soft = depths[static_cast<std::size_t>(c.layer - 1)];
        picture.bands.push_back(
            {soft.first, soft.second, "软弱下卧层：" + layerName(input, c.layer), true});
        picture.bottom = std::max(picture.bottom, soft.second);
        if (c.refused)
            continue;
        const double spread = 2 * c.z * std::tan(c.theta * kDegree);
        picture.spreads.push_back({soft.first, (r.b + spread) / 2,
                                   "b + 2z·tanθ = " + figure(r.b + spread) + " m",
                                   "（z = " + figure(c.z) + " m，θ = " + figure(c.theta) + "°）"});
    }
    // A little of the soil below the deepest layer drawn, never more than
    // the footing is wide.
    if (!std::isfinite(picture.bottom) || picture.bottom <= r.d)
        picture.bottom = r.d + r.b;
    return picture;
}

double bearingPictureHeight(double width) {
    return width * 0.55;
}

SketchLayout bearingPictureLayout(const BearingPicture& picture, const SketchArea& area,
                                  double lineHeight) {
    SketchLayout layout;
    layout.unit = area.width / 100;
    std::vector<SketchShape>& shapes = layout.shapes;

    // The section on the left 55 %, the texts to its right.
    const double left = area.left + layout.unit * 2;
    const double right = area.left + area.width * 0.55;
    const double textLeft = right + layout.unit * 2;
    const double textWidth = area.left + area.width - textLeft;
    const double groundY = area.top + lineHeight * 2.5;
    const double bottomY = area.top + area.height - lineHeight * 0.5;
    double widest = picture.b;
    for (const BearingSpread& spread : picture.spreads)
        widest = std::max(widest, 2 * spread.halfTop);
    const double scale =
        std::min((right - left) / (widest * 1.15), (bottomY - groundY) / picture.bottom);
    const double centre = (left + right) / 2;
    const auto y = [&](double depth) {
        return groundY + std::clamp(depth, 0.0, picture.bottom) * scale;
    };
    const auto x = [&](double offset) { return centre + offset * scale; };

    // The texts right of the section, each beside its depth, placed at the
    // end from the top down (keepApart).
    std::vector<WantedText> texts;
    const auto say = [&](double at, std::string words, SketchInk ink = SketchInk::Black) {
        texts.push_back({at - lineHeight / 2, std::move(words), ink});
    };
    say(groundY - lineHeight * 1.5, picture.load);
    say(y(picture.d), picture.base);

    // The layers as bands across the section, the soft ones filled.
    for (const BearingBand& band : picture.bands) {
        SketchShape rect = shape(SketchShape::Kind::Rectangle,
                                 {{left, y(band.top)}, {right, y(band.bottom)}}, SketchPen::Thin);
        shapes.push_back(std::move(rect));
    }
    for (const BearingBand& band : picture.bands)
        say(y(band.top) + lineHeight / 2, band.label);
    // The ground line and the water table.
    shapes.push_back(
        shape(SketchShape::Kind::Line, {{left, groundY}, {right, groundY}}, SketchPen::Thick));
    if (picture.waterTable && *picture.waterTable <= picture.bottom) {
        const double wy = y(*picture.waterTable);
        shapes.push_back(
            shape(SketchShape::Kind::Line, {{left, wy}, {right, wy}}, SketchPen::WaterDashed));
        say(wy, "▽ 地下水位", SketchInk::Water);
    }
    // The footing, a slab at the base with its column to the ground.
    const double baseY = y(picture.d);
    const double slab = std::min(lineHeight, std::max(baseY - groundY, 0.0) * 0.4);
    SketchShape footing =
        shape(SketchShape::Kind::Rectangle,
              {{x(-picture.b / 2), baseY - slab}, {x(picture.b / 2), baseY}}, SketchPen::Thick);
    footing.fill = SketchFill::Footing;
    shapes.push_back(std::move(footing));
    const double column = picture.b * scale / 6;
    SketchShape stem =
        shape(SketchShape::Kind::Rectangle,
              {{centre - column / 2, groundY - lineHeight}, {centre + column / 2, baseY - slab}},
              SketchPen::Thick);
    stem.fill = SketchFill::Footing;
    shapes.push_back(std::move(stem));
    // The load on the column.
    shapes.push_back(shape(SketchShape::Kind::Line,
                           {{centre, area.top + lineHeight * 0.3}, {centre, groundY - lineHeight}},
                           SketchPen::Plain));
    SketchShape head = shape(SketchShape::Kind::Triangle,
                             {{centre - column / 3, groundY - lineHeight * 1.4},
                              {centre + column / 3, groundY - lineHeight * 1.4},
                              {centre, groundY - lineHeight}},
                             SketchPen::Plain);
    head.fill = SketchFill::Ink;
    shapes.push_back(std::move(head));
    // The pressure spreading at θ from the base's edges to each soft
    // layer's top, and the width it reaches there.
    for (const BearingSpread& spread : picture.spreads) {
        const double top = y(spread.top);
        shapes.push_back(shape(SketchShape::Kind::Line,
                               {{x(-picture.b / 2), baseY}, {x(-spread.halfTop), top}},
                               SketchPen::Plain));
        shapes.push_back(shape(SketchShape::Kind::Line,
                               {{x(picture.b / 2), baseY}, {x(spread.halfTop), top}},
                               SketchPen::Plain));
        shapes.push_back(shape(SketchShape::Kind::Line,
                               {{x(-spread.halfTop), top}, {x(spread.halfTop), top}},
                               SketchPen::Thick));
        say(top, spread.text);
        // Just below, ahead of the soft layer's name at the same depth.
        say(top + lineHeight / 4, spread.detail);
    }
    keepApart(texts, area.top, area.top + area.height, lineHeight);
    for (WantedText& t : texts)
        shapes.push_back(text(textLeft, t.top, textWidth, lineHeight, std::move(t.words), t.ink));
    return layout;
}

} // namespace settlement
