/*
 * Fires a callback by comparing the stage's tick count with the number of times it has already
 * fired.
 */
#include "timeline/timer.h"

#include "timeline/stage.h"

namespace fern::timeline {

Timer::Timer(Stage& stage, int periodMilliseconds, std::function<void()> fire)
    : stage_(stage),
      period_(periodMilliseconds),
      fire_(std::make_shared<const std::function<void()>>(std::move(fire))) {
    stage.timers_.emplace_back(this);
}

void Timer::start() {
    if (running_) return;
    running_ = true;
    startTick_ = stage_.ticks();
    fired_ = 0;
}

void Timer::fireIfDue() {
    // At 24 frames a second, a period of 100 ms fires on tick 3 (125 ms), then on tick 5 (208 ms):
    // lateness does not add up.
    const std::int64_t elapsed = (stage_.ticks() - startTick_) * 1000 / kFramesPerSecond;
    // The test for 0 keeps even a period of 0 from firing in the tick that started it.
    if (!running_ || elapsed == 0 || elapsed < (fired_ + 1) * period_) return;
    ++fired_;
    // Held, since the callback may destroy this timer.
    const auto fire = fire_;
    (*fire)();
}

}  // namespace fern::timeline
