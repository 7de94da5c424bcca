#pragma once

#include <algorithm>
#include <chrono>

#include "timeline/geometry.h"

namespace fern::platform {

/// Turns real time into the stage's fixed steps.
class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// The first frame is due at once.
    explicit FrameClock(Time start) : start_(start) {}

    /// How many frames to run now. What a stall has cost beyond a few of them is let go.
    int takeDue(Time now) {
        const Frames reached = std::chrono::floor<Frames>(now - start_) + Frames(1);
        const Frames due = std::min(reached - done_, kMostAtOnce);
        done_ = reached;
        return static_cast<int>(due.count());
    }

    Time nextDue() const { return start_ + std::chrono::ceil<Time::duration>(done_); }

private:
    using Frames = std::chrono::duration<long long, std::ratio<1, timeline::kFramesPerSecond>>;
    static constexpr Frames kMostAtOnce{4};

    Time start_;
    Frames done_{0};
};

}  // namespace fern::platform
