#pragma once

#include "platform/sensor.h"
#include "shell/page.h"

namespace fern::shell {

/// The dragonfly that the child steers by tilting, and the skink that the child drags, beside chapter 4's puzzle.
class Playmates final : public Page, private platform::Sensor::Listener {
public:
    Playmates(timeline::Clip& root, platform::Sensor& accelerometer) : Page(root), fl_Accelerometer1_(accelerometer) {}

    void wire();

private:
    void tilted(platform::Tilt tilt) override { fl_AccelerometerUpdateHandler1(tilt); }

    void downHandler1();
    void upHandler1();
    void fl_AccelerometerUpdateHandler1(platform::Tilt tilt);
    void dragonf5move();
    void dragonf5_play() { dragonf5_->play(); }

    platform::Sensor& fl_Accelerometer1_;
    /// The latest reading, in units of gravity.
    double accelX1_ = 0;
    double accelY1_ = 0;
    timeline::Ref<timeline::Clip> skink5_;
    timeline::Ref<timeline::Clip> dragonf5_;
};

}  // namespace fern::shell
