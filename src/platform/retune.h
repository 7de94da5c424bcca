#pragma once

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace fern::platform {

/// Played faster, an effect is higher: a copy of the samples, the channels of each frame in turn, that many semitones
/// up, and shorter by as much. Each frame of the copy is read between two of the effect's. The loudspeaker varies an
/// effect so, and the baker, to be sure that two takes differ in more than that, bends one as the loudspeaker would.
inline std::vector<float> retuned(std::span<const float> samples, std::size_t channels, double semitones) {
    const double step = std::pow(2, semitones / 12);
    const std::size_t frames = samples.size() / channels;
    std::vector<float> faster;
    faster.reserve(static_cast<std::size_t>(static_cast<double>(samples.size()) / step) + channels);
    for (double at = 0; at + 1 < static_cast<double>(frames); at += step) {
        const auto before = static_cast<std::size_t>(at);
        const auto share = static_cast<float>(at - static_cast<double>(before));
        for (std::size_t channel = 0; channel < channels; ++channel) {
            faster.push_back(
                std::lerp(samples[before * channels + channel], samples[(before + 1) * channels + channel], share));
        }
    }
    return faster;
}

}  // namespace fern::platform
