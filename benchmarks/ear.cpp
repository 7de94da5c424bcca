/*
 * Makes a named pipe stand in for the sound card: the constructor creates it, points SDL at it and
 * starts a thread, which reads it a buffer at a time, times each arrival and feeds the samples to
 * a loudness meter. What gathers is handed over by take(), which begins anew while the count of
 * frames runs on. One mutex guards both the gathered figures and the meter.
 */
#include "benchmarks/ear.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <utility>

#include "platform/sdl/loudspeaker.h"

namespace fern::benchmarks {
namespace {

using Clock = std::chrono::steady_clock;
using platform::sdl::Loudspeaker;

constexpr Ear::Milliseconds kBufferTime{1000.0 * Loudspeaker::kBufferFrames / Loudspeaker::kSampleRate};

}  // namespace

Meter newMeter(int modes) {
    Meter meter(ebur128_init(2, Loudspeaker::kSampleRate, modes));
    if (!meter) throw std::bad_alloc();
    return meter;
}

Ear::Ear() : pipe_(std::filesystem::temp_directory_path() / ("fern-valley-sound-" + std::to_string(getpid()))) {
    if (mkfifo(pipe_.c_str(), S_IRUSR | S_IWUSR) != 0) throw std::runtime_error("cannot make " + pipe_.string());
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", pipe_.c_str(), 1);
    // The device would warn that it is writing to a file.
    SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_NUM_LOG_PRIORITIES);
    // Opening a pipe to read blocks until a writer comes, so the thread does it and not the
    // constructor.
    listener_ = std::thread(&Ear::listen, this);
}

Ear::~Ear() {
    // If the device never opened, the listener is still waiting for a writer.
    const int writer = open(pipe_.c_str(), O_RDWR);
    std::filesystem::remove(pipe_);
    // Once no writer is left, the listener's read meets the end of the file and its loop ends, so
    // the join can return.
    close(writer);
    listener_.join();
}

Ear::Heard Ear::take() {
    const std::scoped_lock lock(mutex_);
    Heard heard = std::exchange(heard_, {});
    // Positions go on from the last stretch: one that starts at 0 and holds 9600 samples ends at
    // frame 4800, where the next starts.
    heard_.start = heard.end();
    ebur128_loudness_global(meter_.get(), &heard.loudness);
    double peak = 0;
    for (unsigned channel = 0; channel < 2; ++channel) {
        ebur128_true_peak(meter_.get(), channel, &peak);
        heard.truePeak = std::max(heard.truePeak, peak);
    }
    // Full scale, 1, becomes 0 dB and 0.5 about -6; pure silence becomes minus infinity.
    heard.truePeak = 20 * std::log10(heard.truePeak);
    meter_ = newMeter(kMeterModes);
    return heard;
}

long Ear::position() {
    const std::scoped_lock lock(mutex_);
    return heard_.end();
}

void Ear::listen() {
    std::ifstream pipe(pipe_, std::ios::binary);
    std::array<float, std::size_t{2} * Loudspeaker::kBufferFrames> buffer{};
    for (auto before = Clock::now(); pipe.read(reinterpret_cast<char*>(buffer.data()), sizeof buffer);) {
        const auto now = Clock::now();
        // If a buffer lasts 20 ms and comes 45 ms after the one before, it is 25 ms late, which is
        // more than a buffer and so a break.
        const Milliseconds lateness = now - std::exchange(before, now) - kBufferTime;
        // Taken only after the read, so that waiting for sound does not hold up take() or
        // position().
        const std::scoped_lock lock(mutex_);
        heard_.lateness = std::max(heard_.lateness, lateness);
        heard_.breaks += lateness > kBufferTime ? 1 : 0;
        heard_.recording.insert(heard_.recording.end(), buffer.begin(), buffer.end());
        for (const float sample : buffer) heard_.clipped += std::abs(sample) >= 1 ? 1 : 0;
        ebur128_add_frames_float(meter_.get(), buffer.data(), Loudspeaker::kBufferFrames);
    }
}

}  // namespace fern::benchmarks
