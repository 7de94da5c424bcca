// For a longer run, or another: MONKEY_EVENTS=1000000 MONKEY_SEED=7 build/sanitize/monkey_tests

#include "monkey/monkey.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

namespace fern::tests {
namespace {

constexpr std::int64_t kShortRun = 20'000;

std::int64_t setting(const char* name, std::int64_t otherwise) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::stoll(text) : otherwise;
}

void report(const Tally& tally) {
    std::cout << tally.gestures << " events in " << tally.frames << " frames; " << tally.puzzlesPlayed
              << " puzzles played through, " << tally.waysHome << " ways home, " << tally.moleLevels.size()
              << " mole levels\n";
    for (const auto& [page, gestures] : tally.gesturesByPage) std::cout << "  " << page << ": " << gestures << '\n';
}

/// One book after another, each with the next seed, until there have been enough events.
TEST(Monkey, CannotBreakTheBook) {
    const std::int64_t events = setting("MONKEY_EVENTS", kShortRun);
    Tally tally;
    for (auto seed = static_cast<std::uint32_t>(setting("MONKEY_SEED", 1)); tally.gestures < events; ++seed) {
        // Told beforehand, since a crash leaves no time for it.
        std::cout << "seed " << seed << std::endl;
        EXPECT_NO_THROW(Monkey(seed, tally).tour());
        ASSERT_FALSE(HasFailure()) << "To see it again: MONKEY_SEED=" << seed << " MONKEY_EVENTS=1";
    }
    report(tally);
    for (const PageRow& row : kPages) EXPECT_GT(tally.gesturesByPage[row.name], 0) << row.name;
    if (events >= kShortRun) {
        EXPECT_GE(tally.moleLevels.size(), 4U);
    }
}

}  // namespace
}  // namespace fern::tests
