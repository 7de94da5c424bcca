#pragma once

#include <cstdint>

#include "monkey/warden.h"

namespace fern::tests {

/// Mauls one book from its launch, the same way for the same seed.
class Monkey {
public:
    Monkey(std::uint32_t seed, Tally& tally);

    /// Goes for the splash, and is then led to each page once. Stops at the first failure.
    void tour();

private:
    using Finger = timeline::Pointer::Finger;

    /// Makes that many gestures, and then has the warden see whether the book has come through.
    void maul(int gestures);
    void gesture();
    void tap(timeline::Point at);
    void drag();
    void strayFinger();
    void pause();

    /// Where to press: mostly on something that takes presses, or the puzzles would hardly move.
    timeline::Point aim();
    /// Also a little beside the stage.
    timeline::Point anywhere();
    Finger anyFinger() { return below(3); }
    timeline::Pointer& pointer() { return reader_.stage().pointer(); }

    double between(double low, double high) { return low + (high - low) * random_(); }
    int below(std::size_t limit) { return static_cast<int>(between(0, static_cast<double>(limit))); }
    bool chance(double probability) { return random_() < probability; }

    timeline::RandomSource random_;
    Tally& tally_;
    Reader reader_;
    Warden warden_{reader_, tally_};
    /// How likely it is to go through with a press that would turn the page.
    double restlessness_ = 1;
};

}  // namespace fern::tests
