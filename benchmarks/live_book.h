#pragma once

#include "benchmarks/ear.h"
#include "platform/frame_clock.h"
#include "platform/sdl/host.h"
#include "root/book.h"

namespace fern::benchmarks {

/// The book in its real window, put together as the app does it, but played one frame at a time.
class LiveBook {
public:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    LiveBook();

    timeline::Stage& stage() { return book_.stage(); }
    Ear& ear() { return ear_; }

    /// Waits until the next frame is due, as the app does, and tells how long the frame itself took.
    Milliseconds frame();
    /// The same without the wait.
    void hurriedFrame() { host_.step(1); }

private:
    Ear ear_;
    timeline::Library library_;
    platform::sdl::Host host_;
    root::Book book_;
    platform::FrameClock clock_{std::chrono::steady_clock::now()};
};

/// How many pictures this process has put in a window.
long picturesShown();

}  // namespace fern::benchmarks
