#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "support/puzzles.h"

namespace fern::tests {
namespace {

constexpr int kLongestRest = 30 * 30;
constexpr int kStep = 10;
/// An effect heard more often than this in one play-through is heard as a repeat unless it has takes.
constexpr int kMostWithoutTakes = 5;
constexpr int kLeastTakes = 3;

bool hasSound(std::string_view name) {
    return std::ranges::find(realLibrary().sounds, name, &timeline::Sound::name) != realLibrary().sounds.end();
}

/// Plays a chapter by its solution, each tap once the cast has come to rest, to the end of the finale, and counts
/// how often each effect is heard.
std::map<std::string, int> effectsHeardIn(const Puzzle& puzzle) {
    Reader reader(puzzle.page);
    std::map<std::string, int> heard;
    const auto listen = [&](int frames) {
        reader.wait(frames);
        for (const driver::Event& event : reader.events("sound")) ++heard[event.at(1)];
    };
    const auto busy = [&](const std::string& who) { return reader.clip(who).playing(); };
    for (const std::string& button : puzzle.solution) {
        for (int waited = 0; waited < kLongestRest && std::ranges::any_of(puzzle.cast, busy); waited += kStep) {
            listen(kStep);
        }
        if (reader.lookUp(button) != nullptr) reader.tap(button);
    }
    listen(kLongestRest);
    return heard;
}

TEST(Takes, EveryEffectHeardAgainAndAgainInAChapterHasThreeTakes) {
    for (const char* effect : {"land", "pop", "plop", "step-tiny", "step-light", "step-heavy", "step-giant", "flap"}) {
        for (int take = 1; take <= kLeastTakes; ++take) {
            EXPECT_TRUE(hasSound(timeline::nameOfTake(effect, take))) << effect;
        }
    }
    for (const Puzzle& puzzle : kPuzzles) {
        const std::map<std::string, int> heard = effectsHeardIn(puzzle);
        std::printf("chapter %d:", static_cast<int>(puzzle.page) - static_cast<int>(Page::Chapter1) + 1);
        for (const auto& [name, times] : heard) {
            if (times > 1) std::printf(" %s %d", name.c_str(), times);
            if (times <= kMostWithoutTakes || name.starts_with("tune-")) continue;
            for (int take = 2; take <= kLeastTakes; ++take) {
                EXPECT_TRUE(hasSound(timeline::nameOfTake(name, take))) << name << " is heard " << times << " times";
            }
        }
        std::printf("\n");
    }
}

}  // namespace
}  // namespace fern::tests
