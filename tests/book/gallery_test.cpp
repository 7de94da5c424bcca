/*
 * Checks the tricks that cut into the gallery's idle loop, the panels of `piano_s` that open over
 * the page, and the egg that rocks with it. The page's frame links them: a trick's button moves it
 * out of the loop and the trick's end moves it back, while piano_s keeps a playhead of its own.
 * The last test reads the egg's transform track directly, without a reader.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "root/gallery_track.h"
#include "support/reader.h"

namespace fern::tests {
namespace {

// The end of the loop gives way to this frame within the same tick: 1030 ticks from 206 would make
// 1236, but the egg's test below finds 207.
constexpr int kLoopStart = 207;

TEST(Gallery, EachTrickCutsInAtAnyTimeAndEndsInTheIdleLoop) {
    struct Trick {
        const char* button;
        int first;
        int last;
    };
    Reader reader(Page::Gallery);
    for (const Trick& trick :
         {Trick{"ankylmbt1", 1237, 1312}, Trick{"trimbt1", 1313, 1403}, Trick{"ovimbt1", 1404, 1493},
          Trick{"bronmbt1", 1494, 1582}, Trick{"tvmbt1", 1583, 1670}}) {
        SCOPED_TRACE(trick.button);
        // The second pass taps the trick's own button while it plays, which must start it over
        // from its first frame.
        for (const char* cutInto : {"ovimbt1", trick.button}) {
            reader.tap(cutInto);
            reader.wait(5);
            reader.tap(trick.button);
            EXPECT_EQ(reader.frame(), trick.first);
        }
        // For ankylmbt1 this is 74 ticks, from 1237 to 1311. The next tick reaches 1312, which
        // gives way to 207 at once, so two ticks end on 208.
        reader.wait(trick.last - trick.first - 1);
        EXPECT_EQ(reader.frame(), trick.last - 1);
        reader.wait(2);
        EXPECT_EQ(reader.frame(), kLoopStart + 1);
    }
    EXPECT_EQ(reader.events("stop-all-sounds"), Events{});
    EXPECT_EQ(reader.tunes().size(), 1U);
}

TEST(Gallery, EachPanelOpensWaitsAndClosesAgainAndAgain) {
    struct Panel {
        const char* opener;
        const char* closer;
        int opening, open, closed;
    };
    Reader reader(Page::Gallery);
    reader.wait(10);
    EXPECT_EQ(reader.frame("piano_s"), 1);
    for (int round = 0; round < 2; ++round) {
        // Sets the page playing a trick, so that the panels open and close while the page is busy.
        reader.tap("trimbt1");
        for (const Panel& panel :
             {Panel{"btn0", "piano_s/closebt1", 2, 32, 62}, Panel{"btn1", "piano_s/closebt2", 63, 92, 121},
              Panel{"btn2", "piano_s/closebt3", 122, 149, 179}}) {
            reader.tap(panel.opener);
            EXPECT_EQ(reader.frame("piano_s"), panel.opening);
            // Fifty ticks outlast the longest run, 30 from 2 to 32, so the frame found is a rest.
            // Closing ends on 62, 121 or 179 and not on 1, so the second round opens btn0's panel
            // from 179.
            reader.wait(50);
            EXPECT_EQ(reader.frame("piano_s"), panel.open);
            reader.tap(panel.closer);
            EXPECT_EQ(reader.frame("piano_s"), panel.open + 1);
            reader.wait(50);
            EXPECT_EQ(reader.frame("piano_s"), panel.closed);
        }
    }

    reader.tap("btn0");
    reader.wait(50);
    reader.tap("btn2");
    EXPECT_EQ(reader.frame("piano_s"), 122) << "an open panel gives way to another";
}

TEST(Gallery, AnOpenCardBlocksWhatLiesUnderItAndNothingBesideIt) {
    // The object reached may lie deep inside the card, so the walk climbs its parents until it
    // meets piano_s. Reaching nothing at all gives false.
    const auto underCard = [](const timeline::DisplayObject* reached) {
        for (; reached != nullptr; reached = reached->parent()) {
            if (reached->name() == "piano_s") return true;
        }
        return false;
    };
    Reader reader(Page::Gallery);
    reader.wait(10);
    for (const char* opener : {"btn0", "btn1", "btn2"}) {
        SCOPED_TRACE(opener);
        reader.tap(opener);
        reader.wait(50);
        EXPECT_TRUE(underCard(reader.stage().hitTest({1024, 820})));
        // Their tails stay in sight on either side of the card.
        reader.tap("ankylmbt1");
        EXPECT_EQ(reader.frame(), 1237);
        reader.tap("trimbt1");
        EXPECT_EQ(reader.frame(), 1313);
    }
}

TEST(Gallery, TheEggRocksWithThePagesFramesAndStepsBackWhereTheLoopCloses) {
    struct Pose {
        int ticks;
        int frame;
        double a, b, x, y;
    };
    Reader reader(Page::Gallery);
    int ticks = 0;
    // A cycle lasts 38 ticks, so 38 and 39 repeat the poses of 0 and 1. Tick 1030 would be 4 into
    // a cycle, as 27 * 38 is 1026, yet it shows the pose of tick 1, because the egg follows the
    // page's frame back to 207.
    for (const Pose& pose : {
             Pose{0, 206, .913666, 0, 432.665619, 779.733215},
             Pose{1, 207, .913477, -.01859, 433.195465, 778.817749},
             Pose{6, 212, .906865, -.111269, 435.559509, 774.089417},
             Pose{11, 217, .91365, -.005381, 432.820892, 779.46936},
             Pose{26, 232, .906865, -.111269, 435.559509, 774.089417},
             Pose{31, 237, .91365, -.005381, 432.820892, 779.46936},
             Pose{38, 244, .913666, 0, 432.665619, 779.733215},
             Pose{39, 245, .913477, -.01859, 433.195465, 778.817749},
             Pose{1030, kLoopStart, .913477, -.01859, 433.195465, 778.817749},
         }) {
        SCOPED_TRACE(pose.ticks);
        // exchange() stores the new count and hands back the old one, so only the difference is
        // waited: 0, 1, 5, 5, 15 and so on.
        reader.wait(pose.ticks - std::exchange(ticks, pose.ticks));
        EXPECT_EQ(reader.frame(), pose.frame);
        const timeline::Matrix egg = reader.object("__id0_").matrix();
        EXPECT_NEAR(egg.a, pose.a, 1e-6);
        EXPECT_NEAR(egg.b, pose.b, 1e-6);
        EXPECT_NEAR(egg.tx, pose.x, 1e-4);
        EXPECT_NEAR(egg.ty, pose.y, 1e-4);
    }
}

TEST(Gallery, TheRockingTrackSpansTheIdleLoopWithAGapBetweenEachTwoCycles) {
    const timeline::TransformTrack track = root::galleryTrack();
    constexpr std::size_t kEntries = 1031;
    ASSERT_EQ(track.frameCount, static_cast<int>(kEntries));
    for (const std::size_t size :
         {track.alphaGain.size(), track.alphaBias.size(), track.blending.size(), track.blueGain.size(),
          track.blueBias.size(), track.rasterCache.size(), track.greenGain.size(), track.greenBias.size(),
          track.backdropColour.size(), track.redGain.size(), track.redBias.size(), track.shown.size()}) {
        EXPECT_EQ(size, kEntries);
    }
    ASSERT_EQ(track.transforms.size(), kEntries);

    // The egg's base, in its own units, stays on one point of the page.
    constexpr timeline::Point kBase{-48.95, -29};
    // With the pose of tick 0 in the test above, x comes to .913666 * -48.95 + 432.665619, or
    // about 387.9417.
    constexpr timeline::Point kGround{387.94167809, 753.2369068};
    // Rounds to whole millionths, so that noise beyond six decimals does not count as another pose
    // in the set.
    const auto sixDecimals = [](double value) { return std::round(value * 1e6); };
    std::set<std::vector<double>> poses;
    for (std::size_t i = 0; i < kEntries; ++i) {
        SCOPED_TRACE(i);
        const auto& entry = track.transforms[i];
        // Entries 38, 76 and so on up to 1026 are the gaps; entry 0 is filled although it too is a
        // multiple of 38.
        ASSERT_EQ(entry.has_value(), i == 0 || i % 38 != 0);
        if (!entry) continue;
        const timeline::Matrix3D& m = *entry;
        EXPECT_NEAR(m[0] * kBase.x + m[4] * kBase.y + m[12], kGround.x, 1e-4);
        EXPECT_NEAR(m[1] * kBase.x + m[5] * kBase.y + m[13], kGround.y, 1e-4);
        poses.insert({sixDecimals(m[0]), sixDecimals(m[1]), sixDecimals(m[12]), sixDecimals(m[13])});
    }
    EXPECT_EQ(poses.size(), 17U) << "cycle frames 0 to 11 and 32 to 36; the others repeat them";

    // Entry 1030 is 4 into its cycle, so the track ends in the middle of a rock.
    const timeline::Matrix3D& last = *track.transforms.back();
    EXPECT_NEAR(last[0], .910641, 1e-6);
    EXPECT_NEAR(last[1], -.074282, 1e-6);
    EXPECT_NEAR(last[12], 434.671783, 5e-5);
    EXPECT_NEAR(last[13], 776.009399, 5e-5);
}

}  // namespace
}  // namespace fern::tests
