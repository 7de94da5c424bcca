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

Ear::Ear() : pipe_(std::filesystem::temp_directory_path() / ("fern-valley-sound-" + std::to_string(getpid()))) {
    if (mkfifo(pipe_.c_str(), S_IRUSR | S_IWUSR) != 0) throw std::runtime_error("cannot make " + pipe_.string());
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", pipe_.c_str(), 1);
    // The device would warn that it is writing to a file.
    SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_NUM_LOG_PRIORITIES);
    listener_ = std::thread(&Ear::listen, this);
}

Ear::~Ear() {
    // If the device never opened, the listener is still waiting for a writer.
    const int writer = open(pipe_.c_str(), O_RDWR);
    std::filesystem::remove(pipe_);
    close(writer);
    listener_.join();
}

Ear::Heard Ear::take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(heard_, {});
}

void Ear::listen() {
    std::ifstream pipe(pipe_, std::ios::binary);
    std::array<float, std::size_t{2} * Loudspeaker::kBufferFrames> buffer{};
    for (auto before = Clock::now(); pipe.read(reinterpret_cast<char*>(buffer.data()), sizeof buffer);) {
        const auto now = Clock::now();
        const Milliseconds lateness = now - std::exchange(before, now) - kBufferTime;
        const std::scoped_lock lock(mutex_);
        heard_.lateness = std::max(heard_.lateness, lateness);
        heard_.breaks += lateness > kBufferTime ? 1 : 0;
        heard_.samples += std::ssize(buffer);
        for (const double sample : buffer) {
            heard_.clipped += std::abs(sample) >= 1 ? 1 : 0;
            heard_.peak = std::max(heard_.peak, std::abs(sample));
            heard_.sumOfSquares += sample * sample;
        }
    }
}

}  // namespace fern::benchmarks
