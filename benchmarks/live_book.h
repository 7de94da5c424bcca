#pragma once

#include "benchmarks/ear.h"
#include "platform/frame_clock.h"
#include "platform/limiter.h"
#include "platform/sdl/host.h"
#include "root/book.h"

namespace fern::benchmarks {

/// The book in its real window, put together as the app does it, but played one frame at a time.
class LiveBook {
public:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    LiveBook();
    ~LiveBook();
    LiveBook(const LiveBook&) = delete;
    LiveBook& operator=(const LiveBook&) = delete;

    timeline::Stage& stage() { return book_.stage(); }
    Ear& ear() { return ear_; }
    /// What the bus's safety net has had to do so far.
    const platform::Limiter& limiter();
    /// Forgets what the ear has heard so far and the limiter's deepest cut, so that both count a passage from here,
    /// and tells what the limiter has done before it.
    platform::Limiter::Activity listenAfresh();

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

/// A tune that the book streamed, from where in what the ear has heard to where, or to now while `end` is -1.
struct TunePlayed {
    std::string file;
    long start = 0;
    long end = -1;
};
/// All that this process has streamed, oldest first.
const std::vector<TunePlayed>& tunesPlayed();

}  // namespace fern::benchmarks
