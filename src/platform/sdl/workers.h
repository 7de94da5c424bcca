#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace fern::platform::sdl {

/// Threads that decode files, in the order of asking. Jobs that have not begun when it ends are dropped.
class Workers {
public:
    explicit Workers(unsigned count);

    template <typename Job>
    auto start(Job job) {
        std::packaged_task<std::invoke_result_t<Job>()> task(std::move(job));
        auto result = task.get_future();
        queue(std::packaged_task<void()>(std::move(task)));
        return result;
    }

private:
    void queue(std::packaged_task<void()> job);
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::packaged_task<void()>> jobs_;
    std::vector<std::jthread> threads_;
};

template <typename T>
bool isReady(const std::future<T>& future) {
    return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace fern::platform::sdl
