// Every repeated effect is played a little differently, from numbers of its own: however many a child has heard, a
// game rolls the same for the same seed.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/reader.h"

namespace fern::tests {
namespace {

constexpr std::uint32_t kSeed = 7;
constexpr std::uint32_t kOtherSeed = 8;

/// As a busy page would, before the game opens.
void playEveryVaryingEffect(Reader& book, int times) {
    int played = 0;
    for (int round = 0; round < times; ++round) {
        for (const timeline::Sound& sound : realLibrary().sounds) {
            if (!sound.varies) continue;
            book.stage().mixer().play(sound.name);
            ++played;
        }
    }
    ASSERT_TRUE(times == 0 || played > 0) << "no effect varies";
}

/// Which hole each worm comes up in, and when, over the first round of the first level.
std::vector<std::pair<int, std::string>> holesOfWorms(std::uint32_t seed, int effectsBefore) {
    Reader book(Page::Worms, {.seed = seed});
    book.wait(114);
    playEveryVaryingEffect(book, effectsBefore);
    book.tap("playbt");
    book.wait(1);
    book.tap("TitleView/playB");
    std::vector<std::pair<int, std::string>> worms;
    for (int frame = 0; frame < 600; ++frame, book.wait(1)) {
        for (const char* hole : {"h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8"}) {
            if (book.lookUp(hole) != nullptr && book.frame(hole) == 2) worms.emplace_back(frame, hole);
        }
    }
    return worms;
}

/// Where each bubble comes from, and when, over the first moments of the game.
std::vector<std::pair<int, double>> dropsOfBubbles(std::uint32_t seed, int effectsBefore) {
    Reader book(Page::Bubbles, {.seed = seed});
    playEveryVaryingEffect(book, effectsBefore);
    book.wait(39);
    const timeline::Clip& game = book.clip("Game");
    // Holding each bubble seen keeps it alive, so a new one cannot be made where a caught one was and pass as seen.
    std::set<std::shared_ptr<const timeline::DisplayObject>> seen;
    std::vector<std::pair<int, double>> drops;
    for (int frame = 0; frame < 400; ++frame, book.wait(1)) {
        for (const auto& child : game.children()) {
            if (child->symbolName() == "EnemyImage8" && seen.insert(child).second) {
                drops.emplace_back(frame, child->x());
            }
        }
    }
    return drops;
}

TEST(SoundVariation, TakesNothingFromTheMoleGamesHoles) {
    const auto quiet = holesOfWorms(kSeed, 0);
    EXPECT_GE(quiet.size(), 5U);
    EXPECT_EQ(holesOfWorms(kSeed, 40), quiet);
    EXPECT_NE(holesOfWorms(kOtherSeed, 0), quiet) << "the holes do not come from the seed at all";
}

TEST(SoundVariation, TakesNothingFromTheCatchGamesDrops) {
    const auto quiet = dropsOfBubbles(kSeed, 0);
    EXPECT_GE(quiet.size(), 3U);
    EXPECT_EQ(dropsOfBubbles(kSeed, 40), quiet);
    EXPECT_NE(dropsOfBubbles(kOtherSeed, 0), quiet) << "the drops do not come from the seed at all";
}

}  // namespace
}  // namespace fern::tests
