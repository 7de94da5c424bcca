#pragma once

#include <functional>
#include <vector>

#include "timeline/geometry.h"
#include "timeline/ref.h"

namespace fern::timeline {

class DisplayObject;

enum class Ease { Gentle, ExponentialOut };

struct Motion {
    double seconds = 0;
    /// Both slow down towards the end.
    Ease ease = Ease::Gentle;
    /// Runs on the tick on which the motion ends.
    std::function<void()> done = nullptr;
};

/// Moves and scales objects over time. A new motion of an object replaces its earlier one of the same kind, and an
/// object that is gone takes its motions with it; neither runs `done`.
class Tweens {
public:
    void moveTo(DisplayObject& object, Point to, Motion motion);
    /// Sets the scale to `factor` at once, and brings it back to what it was, or was on its way to.
    void scaleFrom(DisplayObject& object, double factor, Motion motion);

private:
    friend class Stage;

    enum class Property { Position, Scale };

    struct Tween {
        Ref<DisplayObject> object;
        Property property;
        Point from;
        Point to;
        Motion motion;
        int age = 0;
    };

    Tween* find(const DisplayObject& object, Property property);
    void add(Tween tween);
    /// Those added after this wait for the next tick.
    void beginTick() { due_ = tweens_.size(); }
    void step();

    std::vector<Tween> tweens_;
    std::size_t due_ = 0;
};

}  // namespace fern::timeline
