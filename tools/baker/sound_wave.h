#pragma once

#include <cstddef>
#include <vector>

namespace fern::baker {

/// Sound in memory, where 1 is full scale.
struct Wave {
    static constexpr int kRate = 44100;

    std::size_t channels = 1;
    /// The channels take turns.
    std::vector<float> samples;

    [[nodiscard]] std::size_t samplesIn(double duration) const;
    [[nodiscard]] double seconds() const;
    /// Of the samples themselves, in decibels.
    [[nodiscard]] double peak() const;
    /// Of the sound that they stand for, between the samples too, in decibels (dBTP).
    [[nodiscard]] double truePeak() const;
    /// As people hear it, in LUFS: gated over the whole, so that rests and dying tails do not count. A wave that is
    /// silent, or shorter than the 0.4 s that it takes to measure, gives minus infinity. One channel counts as
    /// played from two speakers, as the book plays it.
    [[nodiscard]] double loudness() const;
    /// In LUFS, as `loudness` weighs it: of the loudest 0.2 s, with silence after a wave that is shorter. This is
    /// what tells how loud a short effect is heard.
    [[nodiscard]] double loudestMoment() const;

    void amplify(double decibels);
    void add(const Wave& other);
    /// Removes what is too faint to hear from both ends.
    void trim();
    /// Ends after `duration` at the latest, fading out over `fade` seconds.
    void endBy(double duration, double fade);
    /// Lays all that rings on after `duration` over the start, where it is heard when the wave repeats.
    void loopAt(double duration);
};

}  // namespace fern::baker
