/*
 * Runs several clips in step, each on a stage of its own, and collects what they draw and where
 * they can be hit. Adding a role opens its clip and jumps to its first frame; each tick then moves
 * all the stages together. Drawing and outlines go through the stages in the order they were
 * added, which is from back to front.
 */
#include "sheet/rehearsal.h"

#include <cmath>
#include <stdexcept>

namespace fern::sheet {
namespace {

using namespace timeline;

std::vector<Point> outlineOf(const HitShape& shape) {
    const Rect& box = shape.box;
    if (shape.kind == HitShape::Kind::Box) {
        // The first corner is repeated to close the line.
        return {{box.left, box.top},
                {box.right(), box.top},
                {box.right(), box.bottom()},
                {box.left, box.bottom()},
                {box.left, box.top}};
    }
    std::vector<Point> points;
    // Both 0 and 360 are included, which closes the curve. The factor 0.5 turns the box's width
    // and height into the radii of an ellipse.
    for (int angle = 0; angle <= 360; angle += 10) {
        points.push_back(box.centre() +
                         Point{box.width * std::cos(radians(angle)), box.height * std::sin(radians(angle))} * 0.5);
    }
    return points;
}

void gatherOutlines(const DisplayObject& object, std::vector<std::vector<Point>>& outlines) {
    // This also leaves out everything inside a hidden object.
    if (!object.visible()) return;
    for (const HitShape& shape : object.hitShapes()) {
        const Matrix toStage = object.stageMatrix();
        for (Point& point : outlines.emplace_back(outlineOf(shape))) point = toStage.apply(point);
    }
    if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children()) gatherOutlines(*child, outlines);
    }
}

}  // namespace

int lengthOf(const Library& library, const std::string& clip) {
    const Symbol* symbol = library.symbol(clip);
    if (!symbol) throw std::invalid_argument("there is no clip \"" + clip + '"');
    return symbol->frames;
}

void Rehearsal::add(const Role& role) {
    const int first = role.first.value_or(1);
    // Checked before a stage is made, so a refused role leaves the rehearsal as it was.
    if (const int length = lengthOf(library_, role.clip); first > length) {
        throw std::invalid_argument(role.clip + " ends on frame " + std::to_string(length));
    }
    Stage& stage = stages_.emplace_back(library_, silence_);
    stage.open(std::make_shared<Clip>(), role.clip);

    // A jump counts within a scene.
    Scene within;
    for (const Scene& scene : library_.symbol(role.clip)->scenes) {
        // The last scene that starts by then wins, which relies on the scenes being in ascending
        // order. With scenes from 1 and 41, frame 45 becomes frame 45 - 41 + 1 = 5 of the second.
        if (scene.first <= first) within = scene;
    }
    stage.root().playFrom(first - within.first + 1, within.name);
    // Only the root is stopped; the stage is still ticked, so clips nested in it can move on.
    if (role.held) stage.root().stop();
}

void Rehearsal::tick() {
    for (Stage& stage : stages_) stage.tick();
}

DrawList Rehearsal::drawList() const {
    DrawList all;
    DrawList one;
    for (const Stage& stage : stages_) {
        stage.draw(one);
        // Later stages come later in the list and so lie in front.
        all.insert(all.end(), one.begin(), one.end());
    }
    return all;
}

std::vector<std::vector<Point>> Rehearsal::hitOutlines() const {
    std::vector<std::vector<Point>> outlines;
    for (const Stage& stage : stages_) gatherOutlines(stage.root(), outlines);
    return outlines;
}

}  // namespace fern::sheet
