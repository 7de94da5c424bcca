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
    /// In decibels.
    [[nodiscard]] double peak() const;
    /// The mean power of the sounding parts, in decibels: rests and dying tails do not count.
    [[nodiscard]] double loudness() const;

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
