#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace fern::platform {

/// Evens out the mix when many sound at once, and keeps it below a ceiling when a whole cast cheers, but leaves a
/// tune with an effect or two over it alone. It follows the mix at 44.1 kHz.
class Limiter {
public:
    /// About -1.5 dBFS. What a converter makes of the samples overshoots them a little between them, and so stays
    /// within the -1 dBTP that a tablet's own processing is allowed to need.
    static constexpr float kCeiling = 0.84F;
    /// The power of the mix, left and right added, above which it is brought down: about -18 LUFS, a little below
    /// one effect over a tune. Several at once would otherwise add up to a din. As the whole mix is brought down
    /// together, an effect stands as far above the tune as before.
    static constexpr float kLoudPower = 0.018F;

    /// The samples are left and right in turn.
    void process(std::span<float> samples) {
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            float& left = samples[i];
            float& right = samples[i + 1];
            power_ += (left * left + right * right - power_) * kPowerShare;
            if (power_ > kLoudPower) {
                const float gain = std::pow(power_ / kLoudPower, -kCompression);
                left *= gain;
                right *= gain;
            }
            level_ = std::max({level_ * kRelease, std::abs(left), std::abs(right), kKnee});
            if (level_ == kKnee) continue;
            const float allowed = kKnee + kHeadroom * std::tanh((level_ - kKnee) / kHeadroom);
            left *= allowed / level_;
            right *= allowed / level_;
        }
    }

private:
    /// About -4.4 dBFS, where the gentle bend begins.
    static constexpr float kKnee = 0.6F;
    static constexpr float kHeadroom = kCeiling - kKnee;
    /// Halves the level in about a sixth of a second: slow enough not to bend the shape of a low note.
    static constexpr float kRelease = 0.9999F;
    /// The power is followed over about a fifth of a second, as an ear hears loudness, not a single attack.
    static constexpr float kPowerShare = 1.0F / (0.2F * 44100);
    /// Above `kLoudPower`, the mix grows by only a fifth of a decibel for each decibel that its sounds add.
    static constexpr float kCompression = 0.4F;

    float power_ = 0;
    float level_ = kKnee;
};

}  // namespace fern::platform
