/*
 * Turns one layer's YAML entry into a LayerPlan: what it shows, its hit shapes, the frames it
 * stands on and the script lines that set its start. readLayer() refuses unknown keys first and
 * then fills the layer step by step. readStart() comes last because it looks at the kind, source
 * and pivot that the earlier steps have set. The Studio turns the names of pictures, rigs and
 * clips into the numbers that the layer keeps.
 */
#include "baker/layer_plan.h"

#include <algorithm>

namespace fern::baker {
namespace {

using timeline::HitShape;
using timeline::Layer;
using timeline::TextStyle;

TextStyle readStyle(const Node& node) {
    TextStyle style;
    style.size = node.numberOr("font", style.size);
    if (const Node* colour = node.find("colour")) style.colour = parseColour(colour->text(), colour->origin());
    style.bold = node.flagOr("bold", false);
    const std::string align = node.textOr("align", "left");
    if (align != "left" && align != "centre") node.refuse("a text is aligned left or centre");
    style.align = align == "left" ? TextStyle::Align::Left : TextStyle::Align::Centre;
    style.width = node.numberOr("width", 0);
    return style;
}

void readWhatItShows(const Node& node, Studio& studio, Layer& layer) {
    const auto given = [&](std::string_view key) { return node.find(key) != nullptr; };
    // `hit` is left out of the count, since it may stand beside any of the four. A clip with a hit
    // counts 1 and passes, a hit alone counts 0 and passes, a picture with a text counts 2 and is
    // refused.
    const auto kinds = std::ranges::count_if(std::array{"picture", "figure", "clip", "text"}, given);
    if (kinds > 1 || (kinds == 0 && !given("hit"))) node.refuse("a layer is one picture, figure, clip, text or hit");

    if (const Node* picture = node.find("picture")) {
        layer.kind = Layer::Kind::Picture;
        layer.source = studio.pictures().order(picture->text(), textsUnder(node, "colours"), picture->origin());
    } else if (given("colours")) {
        // Reached only without a picture, so `colours` beside a figure, clip, text or bare hit is
        // refused and not silently dropped.
        node.refuse("only a picture takes `colours`; for a figure, make a rig like it");
    } else if (const Node* figure = node.find("figure")) {
        layer.kind = Layer::Kind::Figure;
        layer.source = studio.rigNumber(*figure);
    } else if (const Node* clip = node.find("clip")) {
        layer.kind = Layer::Kind::Clip;
        layer.source = studio.symbolNumber(clip->text(), clip->origin());
    } else if (const Node* text = node.find("text")) {
        layer.kind = Layer::Kind::Text;
        layer.text = text->text();
        layer.style = readStyle(node);
    }
}

/// The keys that say how a layer starts are short for a script line on frame 0.
std::vector<Line> readStart(const Node& node, const Layer& layer, Studio& studio) {
    std::vector<Line> lines;
    // The default span marks a line as part of the start. Each line keeps the origin of the key it
    // came from, so that a later complaint about its words can lead back there.
    const auto say = [&](const std::string& words, const Node& from) { lines.push_back({{}, {words, from.origin()}}); };
    if (layer.kind == Layer::Kind::Figure) {
        for (const Node& action : studio.puppet(layer.source).life()) say("keep " + action.text(), action);
    }
    // `at` wins; without it, a layer carried on another starts at 0, 0, and any other starts at
    // its own pivot.
    const timeline::Point at = node.find("at") != nullptr   ? node["at"].point()
                               : node.find("on") != nullptr ? timeline::Point{}
                                                            : layer.pivot;
    // std::to_string writes six decimals, so [120, 80] becomes "x=120.000000 y=80.000000".
    say("x=" + std::to_string(at.x) + " y=" + std::to_string(at.y), node);
    // The values are passed on as text and not read as numbers here: `turn: 15` becomes "turn=15".
    for (const std::string key : {"size", "wide", "tall", "turn", "alpha", "tint"}) {
        if (const Node* value = node.find(key)) say(key + "=" + value->text(), *value);
    }
    if (const Node* side = node.find("face")) say("face " + side->text(), *side);
    if (const Node* set = node.find("set")) {
        for (const Node& line : set->lines()) say(line.text(), line);
    }
    return lines;
}

}  // namespace

std::vector<HitShape> readHitShapes(const Node& node) {
    std::vector<HitShape> shapes;
    for (const Node& item : node.items()) {
        Words words(item.text(), item.origin());
        const std::string kind = words.next("box or oval");
        if (kind != "box" && kind != "oval") item.refuse("a hit shape is a box or an oval");
        // The braces matter: they make the four calls run from left to right, so that "box 10 20
        // 30 40" gives its numbers in that order. As arguments of an ordinary call they could run
        // in another.
        shapes.push_back({kind == "box" ? HitShape::Kind::Box : HitShape::Kind::Oval,
                          {words.nextNumber(), words.nextNumber(), words.nextNumber(), words.nextNumber()}});
        words.expectEnd();
    }
    return shapes;
}

LayerPlan readLayer(const Node& node, int frames, Studio& studio, const std::optional<Moments>& moments) {
    node.allowOnly({"name",  "picture", "figure", "clip", "text",  "hit",   "frames", "pivot", "at",
                    "size",  "wide",    "tall",   "turn", "alpha", "face",  "tint",   "set",   "on",
                    "depth", "colours", "font",   "bold", "align", "width", "colour", "rest"});
    LayerPlan plan;
    plan.origin = node.origin();
    plan.layer.name = node.textOr("name", "");
    readWhatItShows(node, studio, plan.layer);
    if (const Node* pivot = node.find("pivot")) plan.layer.pivot = pivot->point();
    if (const Node* hit = node.find("hit")) plan.layer.hit = readHitShapes(*hit);
    if (const Node* rest = node.find("rest")) {
        // A button stands on its rest alone.
        if (!moments) rest->refuse("only a character's button stands at a rest");
        if (node.find("frames") != nullptr) rest->refuse("a button at a rest has no frames of its own");
        // Its clip's moments have read every button of the clip already, and refused one of a rest that it lacks.
        const int frame = *moments->frameOf(rest->text());
        plan.spans.push_back({frame, frame});
    } else if (const Node* spans = node.find("frames")) {
        for (const Node& span : spans->items()) plan.spans.push_back(parseSpan(span.text(), frames, span.origin()));
    } else {
        // Frames count from 1: with 40 frames the layer stands from 1 to 40.
        plan.spans.push_back({1, frames});
    }
    plan.carriedOn = node.textOr("on", "");
    plan.depth = node.numberOr("depth", 1);
    plan.lines = readStart(node, plan.layer, studio);
    return plan;
}

}  // namespace fern::baker
