#include "platform/sdl/workers.h"

#include <SDL.h>

namespace fern::platform::sdl {

Workers::Workers(unsigned count) {
    while (threads_.size() < count) threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void Workers::queue(std::packaged_task<void()> job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    wake_.notify_one();
}

void Workers::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
    // SDL keeps each thread's last error, and only frees it by itself for the threads that it has started.
    SDL_TLSCleanup();
}

}  // namespace fern::platform::sdl
