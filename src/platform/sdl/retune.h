#pragma once

#include <span>
#include <vector>

namespace fern::platform::sdl {

/// Played faster, an effect is higher: a copy of the samples, left and right in turn, that many semitones up, and
/// shorter by as much. Each frame of the copy is read between two of the effect's.
std::vector<float> retuned(std::span<const float> stereo, double semitones);

}  // namespace fern::platform::sdl
