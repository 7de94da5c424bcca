#include <map>

#include "small_stage.h"

namespace fern::timeline {
namespace {

class SoundTest : public SmallStage {
protected:
    SoundTest() {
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
    const int mother = defineCued("mother", 9, {{2, "honk"}, {3, "thump"}, {5, "splash"}, {6, "thump"}});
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
    EXPECT_EQ(takeLog(), (Lines{"silence", "honk", "splash"}));
}

TEST_F(SoundTest, AFollowerSoundsTheFramesThatItStepsOverButRunsNoScripts) {
    Layer actor = nested("actor", defineCued("actor", 30, {{2, "honk"}, {5, "thump"}, {8, "splash"}, {20, "honk"}}));
    actor.shownFrame.keys = {{1, 1}, {2, 5}, {3, 5}, {4, 10}, {5, 2}, {6, 5}, {7, 2}};
    define("root", 9, {actor});
    construct("actor", [&](Clip& self) { self.setScript(5, note("script")); });
    open();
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
    expectVolumes(0, 1);
    stage.mixer().setRootVolume(1);
    expectVolumes(1, 1);
}

}  // namespace
}  // namespace fern::timeline
