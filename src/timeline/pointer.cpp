/*
 * Turns finger input into press, release and tap events, and keeps a dragged object on the
 * pointer. A press notes its target and finger; moves update position, travel and drag; a release
 * or cancel clears the press before anyone is told. Events go from the target up through its
 * parents to the stage.
 */
#include "timeline/pointer.h"

#include <algorithm>
#include <vector>

#include "timeline/stage.h"

namespace fern::timeline {

void Pointer::press(Point at, Finger finger) {
    cancel();
    stage_.perform([&] {
        // What is under the finger is settled before anything dragged leaps there.
        pressed_ = stage_.hitTest(at);
        // The finger and the starting point are set before moveTo(), which measures travel from
        // them as soon as the pointer is down.
        finger_ = finger;
        pressedAt_ = at;
        travel_ = 0;
        moveTo(at);
        holdDown(pressed_.get(), true);
        deliver({.kind = Event::Press, .target = pressed_.get()});
    });
}

void Pointer::move(Point to, Finger finger) {
    // While no finger is down, value_or() yields the caller's own, so every move passes; during a
    // press only the pressing finger's do.
    if (finger_.value_or(finger) == finger) moveTo(to);
}

void Pointer::release(Point at, Finger finger) {
    // An empty finger_ equals no finger, so a release without a press, or from a finger that lost
    // the pointer, ends here.
    if (finger_ != finger) return;
    stage_.perform([&] {
        moveTo(at);
        const DisplayObject* pressed = endPress();
        DisplayObject* target = stage_.hitTest(at);
        deliver({.kind = Event::Release, .target = target});
        // A tap needs the same object under the finger at both ends, and still on stage after the
        // release handlers have run.
        if (target != nullptr && target == pressed && target->onStage())
            deliver({.kind = Event::Tap, .target = target});
    });
}

void Pointer::cancel() {
    if (!down()) return;
    stage_.perform([&] { deliver({.kind = Event::Release, .target = endPress(), .cancelled = true}); });
}

void Pointer::startDrag(DisplayObject& object, const Rect& limits) {
    dragged_ = &object;
    dragLimits_ = limits;
    pullDragged();
}

void Pointer::stopDrag(const DisplayObject& object) {
    if (dragged() == &object) dragged_ = {};
}

void Pointer::moveTo(Point to) {
    position_ = to;
    if (down()) travel_ = std::max(travel_, length(to - pressedAt_));
    pullDragged();
}

void Pointer::pullDragged() {
    if (!dragged_ || dragged_->parent() == nullptr) return;
    // The limits are in the parent's units, so the pointer is brought there before clamping: with
    // limits from 0 to 100, a pointer at 130 leaves the object at 100.
    const Point at = dragged_->parent()->stageMatrix().inverse().apply(position_);
    dragged_->setPosition({std::clamp(at.x, dragLimits_.left, dragLimits_.right()),
                           std::clamp(at.y, dragLimits_.top, dragLimits_.bottom())});
}

DisplayObject* Pointer::endPress() {
    // With the finger gone first, down() is already false when handlers hear the release, and a
    // cancel() from one of them does nothing.
    finger_.reset();
    DisplayObject* pressed = std::exchange(pressed_, {}).get();
    holdDown(pressed, false);
    return pressed;
}

void Pointer::holdDown(DisplayObject* object, bool down) {
    Clip* button = object != nullptr ? object->asClip() : nullptr;
    if (button != nullptr && button->isPlainButton()) button->stopAt(down ? button->frameCount() : 1);
}

void Pointer::deliver(const Event& event) {
    // The way up is fixed beforehand, since a handler may take any of these off the stage.
    std::vector<std::pair<EventSource*, std::uint64_t>> path;
    for (DisplayObject* object = event.target; object != nullptr; object = object->parent()) {
        path.emplace_back(object, object->mark());
    }
    // The stage comes last and hears every event, even one without a target.
    path.emplace_back(&stage_, stage_.mark());
    for (const auto& [source, mark] : path) source->notify(event, mark);
}

}  // namespace fern::timeline
