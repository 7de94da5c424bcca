#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "timeline/ref.h"

namespace fern::timeline {

class Stage;

/// Fires again and again on the stage's fixed step, at the first tick that is due, and never drifts.
/// It stops when it is destroyed, which its own callback may do.
class Timer final : public Tracked {
public:
    Timer(Stage& stage, int periodMilliseconds, std::function<void()> fire);

    /// It first fires one period from now. Starting a timer that runs changes nothing.
    void start();
    void stop() { running_ = false; }
    bool running() const { return running_; }

private:
    friend class Stage;

    void fireIfDue();

    const Stage& stage_;
    int period_;
    std::shared_ptr<const std::function<void()>> fire_;
    bool running_ = false;
    std::int64_t startTick_ = 0;
    std::int64_t fired_ = 0;
};

}  // namespace fern::timeline
