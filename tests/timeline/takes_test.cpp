/*
 * Checks that an effect recorded several times, as a name and the same name with "-2" or "-3", is
 * played and made ready as a group. Code and cues ask for the plain name, the mixer picks a take,
 * and the speaker gets that take's own sound, so the log shows which one it was.
 */
#include <algorithm>
#include <array>
#include <map>

#include "small_stage.h"

namespace fern::timeline {
namespace {

/// "land" has three takes, "thump" one.
class TakesTest : public SmallStage {
protected:
    TakesTest() {
        // The thump stands between the takes, so they have to be found by name and not by their
        // place in the list.
        for (const char* name : {"land", "land-2", "thump", "land-3"})
            library.sounds.push_back({name, "", false, true});
    }
};

TEST_F(TakesTest, AnEffectIsPlayedInAllItsTakesAndNoTakeFollowsItself) {
    for (int i = 0; i < 60; ++i) stage.mixer().play("land");
    stage.mixer().play("thump");
    ASSERT_EQ(log.size(), 61U);
    EXPECT_EQ(log.back(), "thump");
    std::map<std::string, int> heard;
    // Leaves out the last entry, the thump, so that only the 60 plays of the three takes are
    // counted, about 20 for each.
    for (std::size_t i = 0; i + 1 < log.size(); ++i) ++heard[log[i]];
    EXPECT_EQ(std::ranges::adjacent_find(log), log.end());
    EXPECT_EQ(heard.size(), 3U);
    for (const auto& [take, times] : heard) EXPECT_GT(times, 10) << take;
    // Each take is still varied, as the effect is.
    EXPECT_TRUE(std::ranges::all_of(variations, [](const Variation& each) { return each.decibels <= 0; }));
    EXPECT_GT(std::ranges::count_if(variations, [](const Variation& each) { return each.semitones != 0; }), 50);
}

TEST_F(TakesTest, ASeedRepeatsTheTakesAndTheirVariations) {
    struct Taker : Speaker {
        void playEffect(const Sound& sound, SoundSource /*source*/, Variation variation) override {
            // Keeps name and pitch together, since both the choice of take and its variation must
            // follow from the seed.
            heard.emplace_back(sound.name, variation.semitones);
        }
        std::vector<std::pair<std::string, double>> heard;
    };
    std::array<Taker, 3> takers;
    const std::array<std::uint32_t, 3> seeds{4, 4, 9};
    for (std::size_t i = 0; i < takers.size(); ++i) {
        Stage other(library, takers[i], {.random = seededRandom(seeds[i])});
        for (int play = 0; play < 8; ++play) other.mixer().play("land");
    }
    EXPECT_EQ(takers[0].heard, takers[1].heard);
    EXPECT_NE(takers[0].heard, takers[2].heard);
}

TEST_F(TakesTest, APageReadiesEveryTakeOfWhatItCuesAndOnlyThat) {
    const int elsewhere = define("elsewhere", 1);
    // This symbol is not on the page. Its cue keeps the thump from counting as a sound that code
    // plays, which would be readied for every page.
    library.symbols[elsewhere].cues = {{1, "thump"}};
    const int page = define("root", 4);
    library.symbols[page].cues = {{2, "land"}};
    library.symbols[page].scenes = {{"page", 1, 4}};
    open();
    ASSERT_FALSE(readied.empty());
    EXPECT_EQ(readied.back(), (Lines{"land", "land-2", "land-3"}));
}

}  // namespace
}  // namespace fern::timeline
