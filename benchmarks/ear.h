#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

namespace fern::benchmarks {

/// Listens to the app's real output, through a pipe that SDL's "disk" device takes for its file.
/// It must be made before the device opens, and outlive it.
class Ear {
public:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    struct Heard {
        long samples = 0;
        long clipped = 0;
        double peak = 0;
        double sumOfSquares = 0;
        /// How much later than the length of a buffer the slowest one came.
        Milliseconds lateness{};
        /// Buffers so late that a sound card, which holds one in reserve, would have run dry.
        int breaks = 0;
    };

    Ear();
    ~Ear();

    /// What has come since this was last asked.
    Heard take();

private:
    void listen();

    std::filesystem::path pipe_;
    std::mutex mutex_;
    Heard heard_;
    std::thread listener_;
};

}  // namespace fern::benchmarks
