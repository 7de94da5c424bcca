#pragma once

#include <ebur128.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace fern::benchmarks {

struct MeterDeleter {
    void operator()(ebur128_state* meter) const { ebur128_destroy(&meter); }
};
/// A meter of libebur128 for what the loudspeaker plays, left and right in turn.
using Meter = std::unique_ptr<ebur128_state, MeterDeleter>;

/// One that measures what `modes` asks for, `EBUR128_MODE_I` and the like.
Meter newMeter(int modes);

/// Listens to the app's real output, through a pipe that SDL's "disk" device takes for its file.
/// It must be made before the device opens, and outlive it.
class Ear {
public:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    struct Heard {
        /// Samples at full scale or past it.
        long clipped = 0;
        /// Integrated, in LUFS, and in dBTP, as libebur128 measures them.
        double loudness = 0;
        double truePeak = 0;
        /// How much later than the length of a buffer the slowest one came.
        Milliseconds lateness{};
        /// Buffers so late that a sound card, which holds one in reserve, would have run dry.
        int breaks = 0;
        /// Where it starts, in frames since the ear was made, and the samples themselves, left and right in turn.
        long start = 0;
        std::vector<float> recording;

        /// Where it ends, in frames since the ear was made.
        [[nodiscard]] long end() const { return start + std::ssize(recording) / 2; }
    };

    Ear();
    ~Ear();

    /// What has come since this was last asked.
    Heard take();
    /// The frames heard since the ear was made.
    long position();

private:
    static constexpr int kMeterModes = EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK;

    void listen();

    std::filesystem::path pipe_;
    std::mutex mutex_;
    Heard heard_;
    Meter meter_ = newMeter(kMeterModes);
    std::thread listener_;
};

}  // namespace fern::benchmarks
