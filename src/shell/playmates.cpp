#include "shell/playmates.h"

#include <algorithm>

#include "timeline/stage.h"

namespace fern::shell {

using timeline::Event;

namespace {

/// Where the skink's origin may be dragged. It is wider than the 2048 stage on purpose: a finger never leaves the
/// stage, so the right bound is never met and the skink goes as far right as the finger does, while the other three
/// keep it 20 in from the left and the top, and above the page's foot, where the buttons are.
constexpr timeline::Rect kRect{20, 20, 2200, 1200};
/// Units a frame, for each unit of gravity.
constexpr double kSteering = 30;

}  // namespace

void Playmates::wire() {
    skink5_ = root().expectChild("skink5");
    dragonf5_ = root().expectChild("dragonf5");
    if (!skink5_ || !dragonf5_) return;

    skink5_->on(Event::Press, {this, &Playmates::downHandler1});
    // Beyond its bounds the finger leaves the skink behind, so any release lets it go.
    root().stage().on(Event::Release, {this, &Playmates::upHandler1});

    accelX1_ = 0;
    accelY1_ = 0;
    fl_Accelerometer1_.listeners.add(*this);
    dragonf5_->on(Event::EachFrame, {this, &Playmates::dragonf5move});
    dragonf5_->on(Event::Tap, {this, &Playmates::dragonf5_play});
}

void Playmates::downHandler1() {
    root().stage().pointer().startDrag(*skink5_, kRect);
}

void Playmates::upHandler1() {
    if (skink5_) root().stage().pointer().stopDrag(*skink5_);
}

void Playmates::fl_AccelerometerUpdateHandler1(platform::Tilt tilt) {
    accelX1_ = tilt.x;
    accelY1_ = tilt.y;
}

void Playmates::dragonf5move() {
    // Half its width keeps it from all four edges, the top and the bottom too.
    const double margin = dragonf5_->width() / 2;
    const auto held = [margin](double at, double edge) { return std::max(margin, std::min(at, edge - margin)); };
    dragonf5_->setPosition({held(dragonf5_->x() - accelX1_ * kSteering, timeline::kStageWidth),
                            held(dragonf5_->y() + accelY1_ * kSteering, timeline::kStageHeight)});
}

}  // namespace fern::shell
