/*
 * Works out where an object stands, what it covers and when it joins or leaves the stage. Drawing
 * uses `matrix_`, while `placement_` remembers the position, turn and scale that it was made from;
 * the setters read the placement, change one part and build the matrix anew. While a figure
 * carries the object, `matrix_` is relative to a bone instead of the parent. A change of stage
 * takes two passes: `setStage` marks the subtree, then `announce` calls the handlers.
 */
#include "timeline/display_object.h"

#include <algorithm>
#include <cmath>

#include "timeline/figure.h"
#include "timeline/stage.h"

namespace fern::timeline {

bool covers(const HitShape& shape, Point point) {
    if (!shape.box.contains(point)) return false;
    if (shape.kind == HitShape::Kind::Box) return true;
    const Point off = point - shape.box.centre();
    // Offsets are measured in half widths and half heights, which turns the ellipse into a circle
    // of radius 1: in a box of 20 by 10, (6, 3) off the centre becomes (0.6, 0.6), which is
    // inside.
    return length({2 * off.x / shape.box.width, 2 * off.y / shape.box.height}) <= 1;
}

bool DisplayObject::within(const DisplayObject& other) const {
    return this == &other || (parent_ != nullptr && parent_->within(other));
}

DisplayObject::Placement DisplayObject::placement() const {
    // The stored parts are preferred, since a matrix cannot tell a turn of 370 degrees from one of
    // 10.
    if (placement_ && !carrier_) return *placement_;
    const Matrix m = matrix();
    // A mirrored matrix is read as mirrored along x, so a = -1 and d = 1 give a turn of 0 and a
    // scale of (-1, 1).
    const double side = m.determinant() < 0 ? -1 : 1;
    return {.at = m.apply(pivot_),
            .turn = degrees(std::atan2(side * m.b, side * m.a)),
            .scale = {side * length({m.a, m.b}), length({m.c, m.d})}};
}

void DisplayObject::place(const Placement& placement) {
    placement_ = placement;
    matrix_ = Matrix::placing(placement.at, placement.turn, placement.scale, pivot_);
}

double DisplayObject::rotation() const {
    return std::remainder(placement().turn, 360);
}

void DisplayObject::setPosition(Point at) {
    Placement changed = takeInHand();
    changed.at = at;
    place(changed);
}

void DisplayObject::setX(double x) {
    setPosition({x, y()});
}

void DisplayObject::setY(double y) {
    setPosition({x(), y});
}

void DisplayObject::setScale(Point scale) {
    Placement changed = takeInHand();
    changed.scale = scale;
    place(changed);
}

void DisplayObject::setRotation(double turn) {
    Placement changed = takeInHand();
    changed.turn = turn;
    place(changed);
}

DisplayObject::Placement DisplayObject::takeInHand() {
    // Read while the carrier still counts, so that the object keeps the position it had on the
    // bone.
    const Placement now = placement();
    carrier_ = {};
    return now;
}

Tint DisplayObject::tint() const {
    return carrier_ ? tint_ * Tint{.alpha = carrier_->tint().alpha} : tint_;
}

bool DisplayObject::shows() const {
    return visible_ && tint().alpha > 0;
}

Matrix DisplayObject::matrix() const {
    // Read from right to left: from its own units to the bone's, the figure's and the parent's.
    // The carrier must therefore have the same parent.
    return carrier_ ? carrier_->matrix() * carrier_->boneMatrix(carrierBone_) * matrix_ : matrix_;
}

void DisplayObject::setMatrix(const Matrix& matrix, Point pivot) {
    matrix_ = matrix;
    pivot_ = pivot;
    placement_.reset();
}

Matrix DisplayObject::stageMatrix() const {
    return parent_ != nullptr ? parent_->stageMatrix() * matrix() : matrix();
}

double DisplayObject::width() const {
    return extent(matrix()).value_or(Rect{}).width;
}

double DisplayObject::height() const {
    return extent(matrix()).value_or(Rect{}).height;
}

void DisplayObject::setHeight(double height) {
    const double drawn = extent({}).value_or(Rect{}).height;
    // An object that draws 50 high and is set to 100 gets a scale of 2 along y, with the old sign.
    if (drawn > 0) setScale({scale().x, std::copysign(height / drawn, scale().y)});
}

std::optional<Rect> DisplayObject::stageBounds() const {
    return shows() ? extent(stageMatrix()) : std::nullopt;
}

bool DisplayObject::overlaps(const DisplayObject& other) const {
    const auto mine = stageBounds();
    const auto theirs = other.stageBounds();
    return mine && theirs && mine->overlaps(*theirs);
}

void DisplayObject::addHitShapes(std::span<const HitShape> shapes) {
    hitShapes_.insert(hitShapes_.end(), shapes.begin(), shapes.end());
}

std::optional<Rect> DisplayObject::hitBounds() const {
    std::optional<Rect> all;
    for (const HitShape& shape : hitShapes_) widen(all, stageMatrix().apply(shape.box));
    return all;
}

DisplayObject* DisplayObject::pick(Point point) {
    return std::ranges::any_of(hitShapes_, [&](const HitShape& shape) { return covers(shape, point); }) ? this
                                                                                                        : nullptr;
}

void DisplayObject::widen(std::optional<Rect>& box, const std::optional<Rect>& toHold) {
    if (toHold) box = box ? box->united(*toHold) : *toHold;
}

void DisplayObject::setStage(Stage& stage, bool onStage) {
    stage_ = &stage;
    onStage_ = onStage;
    if (!onStage) stage.pointer().stopDrag(*this);
    if (const Container* container = asContainer()) {
        for (const auto& child : container->children_) child->setStage(stage, onStage);
    }
}

void DisplayObject::announce() {
    if (announced_ != onStage_) {
        // Set before the handlers run, as one of them may change the tree and come back here. An
        // object taken off and put back between two calls hears nothing.
        announced_ = onStage_;
        notify({.kind = onStage_ ? Event::AddedToStage : Event::RemovedFromStage, .target = this});
    }
    if (const Container* container = asContainer()) {
        // A copy, since the handlers may add and remove children.
        for (const auto& child : std::vector(container->children_)) child->announce();
    }
}

// Does not pass through what code has added, so a layer's instance inside such a child is spared
// too.
void DisplayObject::retire() {
    expire();
    if (const Container* container = asContainer()) {
        for (const auto& child : container->children_) {
            // What code has added may be held, and used again, by that code.
            if (child->fromLayer_) child->retire();
        }
    }
}

}  // namespace fern::timeline
