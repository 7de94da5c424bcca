#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace fern::platform {

/// Keeps the mix within full scale when a whole cast sounds at once, and leaves anything quieter alone.
class Limiter {
public:
    /// The samples are left and right in turn.
    void process(std::span<float> samples) {
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            level_ = std::max({level_ * kRelease, std::abs(samples[i]), std::abs(samples[i + 1]), kKnee});
            if (level_ == kKnee) continue;
            const float allowed = kKnee + kHeadroom * std::tanh((level_ - kKnee) / kHeadroom);
            samples[i] *= allowed / level_;
            samples[i + 1] *= allowed / level_;
        }
    }

private:
    static constexpr float kKnee = 0.7F;
    static constexpr float kHeadroom = 0.98F - kKnee;
    /// Halves the level in about a sixth of a second: slow enough not to bend the shape of a low note.
    static constexpr float kRelease = 0.9999F;

    float level_ = kKnee;
};

}  // namespace fern::platform
