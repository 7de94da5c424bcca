#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string_view>

#include "monkey/pages.h"
#include "support/puzzles.h"

namespace fern::tests {

/// What a run has seen, over all its books.
struct Tally {
    std::int64_t gestures = 0;
    std::int64_t frames = 0;
    std::map<std::string_view, std::int64_t> gesturesByPage;
    /// By their set-up frames.
    std::set<int> moleLevels;
    int puzzlesPlayed = 0;
    int waysHome = 0;
};

/// Knows what must hold however the book is treated, and fails the test where it does not. The reader itself sees to
/// two tunes, missing names and jumps out of range.
class Warden {
public:
    Warden(Reader& reader, Tally& tally) : reader_(reader), tally_(tally) {}

    const PageRow& page() const;

    /// Lets frames pass, and inspects the book before and after each.
    void watch(int frames);
    /// What would be drawn now is something, and is all somewhere.
    void inspectPicture();
    /// On a page with a puzzle, plays that to its end from wherever it stands, and then once more.
    void playPuzzle();
    /// Gets to the menu by the home button alone.
    void goHome();

private:
    void inspect();
    /// Tells whether the last tap was the puzzle's last.
    bool followSolution(const Puzzle& puzzle);
    void awaitRest(const Puzzle& puzzle);

    Reader& reader_;
    Tally& tally_;
    timeline::DrawList picture_;
};

}  // namespace fern::tests
