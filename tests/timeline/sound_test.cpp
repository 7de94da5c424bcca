/*
 * Checks when cues, tunes and sounds played by code reach the speaker, in what order, how loud and
 * how varied. Cues sit on frames of symbols, tunes belong to whole symbols, and the mixer takes
 * both as well as direct calls from code. The tests play a small timeline, then compare the names
 * in the log and the variations kept beside it, which line up only while nothing but effects is
 * logged.
 */
#include <algorithm>
#include <array>
#include <map>

#include "small_stage.h"

namespace fern::timeline {
namespace {

class SoundTest : public SmallStage {
protected:
    SoundTest() {
        // The order matters: a test below picks the thump by its index, 1, and the lists of
        // readied effects come in this order.
        for (const char* name : {"honk", "thump", "splash"}) library.sounds.push_back({name, "", false});
        for (const char* name : {"waltz", "march"}) library.sounds.push_back({name, "", true});
    }

    int defineCued(const std::string& name, int frames, std::vector<Cue> cues) {
        const int symbol = define(name, frames);
        library.symbols[symbol].cues = std::move(cues);
        return symbol;
    }
    int defineTune(const std::string& tune) {
        const int symbol = define(tune, 1);
        library.symbols[symbol].tune = tune;
        return symbol;
    }

    void setVolume(SoundSource source, double volume) override { volumes[source] = volume; }

    std::map<SoundSource, double> volumes;
};

TEST_F(SoundTest, AFramesSoundsStartAfterItsScriptUnlessTheScriptLeavesIt) {
    // The third number of a cue is how many decibels it is lowered by, so this splash is heard at
    // -3.
    const int mother = defineCued("mother", 9, {{2, "honk"}, {3, "thump"}, {5, "splash", 3}, {6, "thump"}});
    define("root", 2, {nested("mother", mother, 1, 1), nested("", defineCued("still", 1, {{1, "splash"}}))});
    construct("mother", [&](Clip& self) {
        self.setScript(2, [&] { stage.mixer().stopAll(); });
        self.setScript(3, [&] { self.playFrom(5); });
        self.setScript(6, [&] { root->stopAt(2); });
    });
    root->stop();
    open();
    EXPECT_EQ(takeLog(), Lines{"splash"});
    tick(9);
    // Frame 2 falls silent first and then honks, so its own sound survives its script. The script
    // of frame 3 jumps to 5 before the thump, and that of frame 6 takes the clip off the stage
    // before the other one.
    EXPECT_EQ(takeLog(), (Lines{"silence", "honk", "splash"}));
    // The clip's second splash is a repeat, and a softer one.
    EXPECT_EQ(variations.front().decibels, 0);
    EXPECT_EQ(variations.back().decibels, -3);
}

TEST_F(SoundTest, AFollowerSoundsTheFramesThatItStepsOverButRunsNoScripts) {
    Layer actor = nested("actor", defineCued("actor", 30, {{2, "honk"}, {5, "thump"}, {8, "splash"}, {20, "honk"}}));
    actor.shownFrame.keys = {{1, 1}, {2, 5}, {3, 5}, {4, 10}, {5, 2}, {6, 5}, {7, 2}};
    define("root", 9, {actor});
    construct("actor", [&](Clip& self) { self.setScript(5, note("script")); });
    open();
    // From 1 to 5 the cues on 2 and 5 are both heard, but from 5 to 10 the splash on 8 is not.
    // Back from 10 to 2 the honk on the frame arrived at is heard, while the shorter way back from
    // 5 to 2 is silent.
    const std::vector<std::pair<int, Lines>> steps = {{5, {"honk", "thump"}}, {5, {}},        {10, {}},
                                                      {2, {"honk"}},          {5, {"thump"}}, {2, {}}};
    for (const auto& [frame, heard] : steps) {
        tick();
        EXPECT_EQ(clip("actor").currentFrame(), frame);
        EXPECT_EQ(takeLog(), heard);
    }
}

TEST_F(SoundTest, ATuneLastsAsLongAsSomeClipCarriesIt) {
    const int waltz = defineTune("waltz");
    // Each frame has a bgm layer of its own, so every change of frame replaces the clip, even
    // where the tune stays the same.
    define("root", 9,
           {nested("bgm", waltz, 1, 1), nested("bgm", waltz, 2, 2), nested("bgm", waltz, 3, 3),
            nested("bgm", defineTune("march"), 4, 4)});
    root->setScript(3, [&] { stage.mixer().stopAll(); });
    root->stop();

    const std::vector<std::pair<std::function<void()>, Lines>> steps = {
        {[&] { open(); }, {"start waltz"}},
        {[&] { root->stopAt(2); }, {}},
        {[&] { root->stopAt(3); }, {"silence", "start waltz"}},
        {[&] { root->stopAt(4); }, {"stop waltz", "start march"}},
        {[&] { clip("bgm").stop(); }, {"stop march"}},
        {[&] { clip("bgm").play(); }, {"start march"}},
        {[&] { stage.mixer().stopAll(); }, {"silence"}},
    };
    for (const auto& [step, heard] : steps) {
        step();
        tick(2);
        EXPECT_EQ(takeLog(), heard);
    }
    EXPECT_TRUE(stage.mixer().tunes().empty());
}

TEST_F(SoundTest, TheRootsVolumeSparesTheSoundsThatCodePlays) {
    const auto expectVolumes = [&](double timeline, double code) {
        EXPECT_EQ(volumes[SoundSource::Timeline], timeline);
        EXPECT_EQ(volumes[SoundSource::Code], code);
    };
    stage.mixer().setVolume(0);
    stage.mixer().setRootVolume(1);
    expectVolumes(0, 0);
    stage.mixer().setRootVolume(0);
    stage.mixer().setVolume(1);
    // The two volumes are kept apart and multiplied for the timeline: 1 * 0 is 0. Code follows the
    // first alone.
    expectVolumes(0, 1);
    stage.mixer().setRootVolume(1);
    expectVolumes(1, 1);
}

TEST_F(SoundTest, AnEffectThatRepeatsVariesALittleAndASeedRepeatsTheVariations) {
    library.sounds[1].varies = true;
    // Even turns play the thump, which varies, and odd turns the honk, which doesn't, so the index
    // into the variations tells them apart.
    for (int i = 0; i < 40; ++i) stage.mixer().play(i % 2 == 0 ? "thump" : "honk");
    double lowest = 0;
    double highest = 0;
    double softest = 0;
    for (std::size_t i = 0; i < variations.size(); ++i) {
        const Variation& variation = variations[i];
        if (i % 2 == 1) {
            EXPECT_EQ(variation.semitones, 0);
            EXPECT_EQ(variation.decibels, 0);
            continue;
        }
        lowest = std::min(lowest, variation.semitones);
        highest = std::max(highest, variation.semitones);
        softest = std::min(softest, variation.decibels);
        EXPECT_LE(variation.decibels, 0);
    }
    EXPECT_LT(lowest, -.3);
    EXPECT_GT(highest, .3);
    // All pitches fit within one semitone from lowest to highest, and the loudness only ever goes
    // down, by 2 decibels at most.
    EXPECT_LE(highest - lowest, 1);
    EXPECT_LT(softest, -1.5);
    EXPECT_GE(softest, -2);

    // Another stage on the same seed hears the same.
    struct Taker : Speaker {
        void playEffect(const Sound& /*sound*/, SoundSource /*source*/, Variation variation) override {
            heard.push_back(variation.semitones);
        }
        std::vector<double> heard;
    };
    std::array<Taker, 3> takers;
    const std::array<std::uint32_t, 3> seeds{4, 4, 9};
    for (std::size_t i = 0; i < takers.size(); ++i) {
        // Every stage gets a generator of its own, so the plays above can't shift the sequence.
        Stage other(library, takers[i], {.random = seededRandom(seeds[i])});
        for (int play = 0; play < 5; ++play) other.mixer().play("thump");
    }
    EXPECT_EQ(takers[0].heard, takers[1].heard);
    EXPECT_NE(takers[0].heard, takers[2].heard);
}

TEST_F(SoundTest, OpeningAPageReadiesTheEffectsThatItAndItsClipsCueAndThoseThatCodePlays) {
    const int inner = defineCued("inner", 3, {{3, "thump"}});
    const int outer = define("outer", 2, {nested("inner", inner)});
    const int page = define("root", 6, {nested("first", outer, 1, 3), nested("second", defineTune("waltz"), 4, 6)});
    library.symbols[page].cues = {{5, "honk"}};
    library.symbols[page].scenes = {{"near", 1, 3}, {"far", 4, 3}};
    root->stop();
    open();
    root->stopAt(1, "far");
    tick();
    // No cue names the splash, so it counts as a sound that code plays and is readied for both
    // pages. The thump is found two clips deep on a frame not yet reached, and the honk belongs to
    // the far page alone. The waltz, a tune, is not listed.
    EXPECT_EQ(readied, (std::vector<Lines>{{"thump", "splash"}, {"honk", "splash"}}));
}

TEST_F(SoundTest, AWatchedScenesCuesStandBackAsOneButNotTheSoundsThatCodePlays) {
    const int page = define("root", 6, {nested("", defineCued("mother", 6, {{2, "honk"}, {5, "thump", 3}}))});
    library.symbols[page].cues = {{2, "splash"}, {5, "splash"}};
    // A scene has a name, a first frame, a number of frames and, here, the decibels its cues are
    // lowered by. The second one runs from frame 4 to 6.
    library.symbols[page].scenes = {{"played", 1, 3}, {"watched", 4, 3, 2}};
    open();
    tick(5);
    stage.mixer().play("honk");
    std::vector<double> decibels;
    for (const Variation& variation : variations) decibels.push_back(variation.decibels);
    // Each cue of the watched scene, a repeat too, keeps its place under the others.
    EXPECT_EQ(takeLog(), (Lines{"splash", "honk", "splash", "thump", "honk"}));
    // The thump's own 3 and the scene's 2 add up to -5. The last honk comes from code, so it stays
    // at 0 though the watched scene is still on.
    EXPECT_EQ(decibels, (std::vector<double>{0, 0, -2, -5, 0}));
}

}  // namespace
}  // namespace fern::timeline
