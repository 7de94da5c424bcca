/*
 * Resamples stereo sound by stepping through it at a changed speed and blending neighbouring
 * frames.
 */
#include "platform/sdl/retune.h"

#include <cmath>

namespace fern::platform::sdl {

std::vector<float> retuned(std::span<const float> stereo, double semitones) {
    constexpr std::size_t kChannels = 2;
    // Twelve semitones give a step of 2, and so about half the frames.
    const double step = std::pow(2, semitones / 12);
    const std::size_t frames = stereo.size() / kChannels;
    std::vector<float> samples;
    samples.reserve(static_cast<std::size_t>(static_cast<double>(stereo.size()) / step) + kChannels);
    // Goes on only while there is a next frame to blend with, so fewer than two give an empty
    // copy.
    for (double at = 0; at + 1 < static_cast<double>(frames); at += step) {
        const auto before = static_cast<std::size_t>(at);
        const auto share = static_cast<float>(at - static_cast<double>(before));
        for (std::size_t side = 0; side < kChannels; ++side) {
            samples.push_back(
                std::lerp(stereo[before * kChannels + side], stereo[(before + 1) * kChannels + side], share));
        }
    }
    return samples;
}

}  // namespace fern::platform::sdl
