/*
 * Moves and scales objects over time, with at most one live tween for each object and property.
 * Adding one empties its predecessor, and `step` advances those due, then erases the emptied ones.
 */
#include "timeline/tweens.h"

#include <algorithm>
#include <cmath>

#include "timeline/display_object.h"

namespace fern::timeline {
namespace {

double eased(Ease ease, double time) {
    // The exponential curve reaches only about 0.999 at time 1, so `step` sets the target itself
    // on the last frame.
    return ease == Ease::ExponentialOut ? 1 - std::exp2(-10 * time) : time * (2 - time);
}

}  // namespace

void Tweens::moveTo(DisplayObject& object, Point to, Motion motion) {
    add({&object, Property::Position, object.position(), to, std::move(motion)});
}

void Tweens::scaleFrom(DisplayObject& object, double factor, Motion motion) {
    const Tween* earlier = find(object, Property::Scale);
    // Takes over the target of a running tween. An object on its way back to 1, caught at 1.2,
    // still ends at 1 and not at 1.2.
    const Point to = earlier != nullptr ? earlier->to : object.scale();
    object.setScale(factor);
    add({&object, Property::Scale, object.scale(), to, std::move(motion)});
}

Tweens::Tween* Tweens::find(const DisplayObject& object, Property property) {
    const auto found = std::ranges::find_if(
        tweens_, [&](const Tween& tween) { return tween.object.get() == &object && tween.property == property; });
    return found == tweens_.end() ? nullptr : &*found;
}

void Tweens::add(Tween tween) {
    if (!tween.object) return;
    // Emptied, not erased, since `step` may be going through the list by index. The replaced
    // tween's `done` never runs.
    if (Tween* earlier = find(*tween.object, tween.property)) earlier->object = {};
    tweens_.push_back(std::move(tween));
}

void Tweens::step() {
    // By index, since `done` may add tweens.
    for (std::size_t i = 0; i < due_; ++i) {
        Tween& tween = tweens_[i];
        if (!tween.object) continue;
        const double frames = std::round(tween.motion.seconds * kFramesPerSecond);
        // With a length of 0 frames the tween ends on its first step, before anything is divided
        // by `frames`.
        const bool ends = ++tween.age >= frames;
        const Point value =
            ends ? tween.to : tween.from + (tween.to - tween.from) * eased(tween.motion.ease, tween.age / frames);
        if (tween.property == Property::Position) {
            tween.object->setPosition(value);
        } else {
            tween.object->setScale(value);
        }
        if (!ends) continue;
        tween.object = {};
        // Moved out first, since tweens added by the callback may reallocate the list and leave
        // `tween` dangling.
        if (const auto done = std::move(tween.motion.done)) done();
    }
    std::erase_if(tweens_, [](const Tween& tween) { return !tween.object; });
}

}  // namespace fern::timeline
