#pragma once

#include <span>
#include <vector>

namespace fern::benchmarks {

/// How steadily a tune was heard in a mix: the tune is found in the mix and laid over it, loop after loop, and the
/// gain at which the tune is in the mix is found for each stretch of 0.4 s by least squares, on the difference
/// between the channels. The effects are mono, so they are not in that difference, and cannot hide or feign a dip.
struct TuneGain {
    /// Stretches in which the tune plays loudly enough to be followed.
    int stretches = 0;
    /// The median gain, in dB against the tune as it was baked; what the others are held against.
    double level = 0;
    /// The share of the stretches more than 1 dB below the median.
    double shareDown = 0;
    /// How far below the median the lowest stretch lies, in dB.
    double deepestDip = 0;
};

/// Stereo samples, left and right in turn.
struct Heard {
    std::span<const float> samples;
    /// The frame of the mix at which the tune's first frame was due to sound, as near as the book knew it.
    long tuneStart = 0;
    /// The frames of the mix, from its start, in which the tune played.
    long from = 0;
    long to = 0;
};

/// Accumulates over all the stretches of several plays of tunes.
class TuneFollower {
public:
    /// `tune` loops when `loops`. Throws where the tune cannot be found in the mix.
    void follow(const Heard& mix, std::span<const float> tune, bool loops);
    [[nodiscard]] TuneGain result() const;
    /// The tunes as they were laid over the mix, at their own level, frame for frame with it; silence elsewhere.
    [[nodiscard]] const std::vector<float>& laid() const { return laid_; }

private:
    std::vector<double> gains_;
    std::vector<float> laid_;
};

}  // namespace fern::benchmarks
