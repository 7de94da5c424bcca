/*
 * Tries the two playmates of chapter 4's page, the dragonfly that the device's tilt moves and the
 * skink that a finger drags. Both are checked by their position on the stage after a known tilt or
 * movement, including at the edges where they must stop, and both must survive the page being
 * left.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/reader.h"

namespace fern::tests {
namespace {

using timeline::Point;

// Chapter 4 plays in from frame 126 and rests on 165.
constexpr int kPlayingIn = 39;

TEST(Playmates, TheDragonflyFollowsTheTiltOnceThePageRestsAndAtTheSamePaceEachVisit) {
    Reader reader(Page::Chapter4);
    for (int visit = 0; visit < 2; ++visit) {
        // Looked up anew on each visit, as the page was left in between.
        const timeline::DisplayObject& dragonfly = reader.object("dragonf5");
        reader.tilt(1, 1);
        reader.wait(kPlayingIn);
        const Point start = dragonfly.position();
        reader.wait(5);
        // The tilt reported before the page came to rest must not move it, not even afterwards.
        EXPECT_EQ(dragonfly.position(), start);

        reader.tilt(.5, .25);
        reader.wait(2);
        // In two frames it goes 60 for each unit of tilt, against the sign of x and with that of
        // y: .5 gives -30 and .25 gives 15. A follower left over from the first visit would make
        // the second visit's step larger.
        EXPECT_NEAR(dragonfly.x(), start.x - 30, 1e-6);
        EXPECT_NEAR(dragonfly.y(), start.y + 15, 1e-6);

        reader.leaveBy("nextbt4_634");
        reader.wait(5);
        reader.leaveBy("prevbt5_752");
    }
}

TEST(Playmates, HalfItsWidthKeepsTheDragonflyFromEveryEdge) {
    Reader reader(Page::Chapter4);
    reader.wait(kPlayingIn);
    const timeline::DisplayObject& dragonfly = reader.object("dragonf5");
    reader.tilt(-2, 2);
    // At that pace a tilt of 2 covers 3000 in 50 frames, more than the stage's width of 2048, so
    // the edge is surely reached.
    reader.wait(50);
    EXPECT_NEAR(dragonfly.x(), 2048 - dragonfly.width() / 2, 1e-6);
    // The height's margin is half the width as well, not half the height.
    EXPECT_NEAR(dragonfly.y(), 1536 - dragonfly.width() / 2, 1e-6);
    reader.tilt(2, -2);
    reader.wait(50);
    EXPECT_NEAR(dragonfly.x(), dragonfly.width() / 2, 1e-6);
    EXPECT_NEAR(dragonfly.y(), dragonfly.width() / 2, 1e-6);
}

TEST(Playmates, TheSkinkIsDraggedWithinItsBoundsUntilAnyRelease) {
    Reader reader(Page::Chapter4);
    reader.wait(kPlayingIn);
    const timeline::DisplayObject& skink = reader.object("skink5");
    const Point grip = reader.pointOn("skink5");
    reader.press(grip);
    // The skink jumps to the finger at the press, and its bounds hold from that moment.
    EXPECT_EQ(skink.position(), (Point{grip.x, std::min(grip.y, 1220.0)}));
    reader.move({0, 0});
    EXPECT_EQ(skink.position(), (Point{20, 20}));
    reader.move({2500, 1535});
    EXPECT_EQ(skink.position(), (Point{2220, 1220}));

    const Point belowIt{1000, 1535};
    reader.move(belowIt);
    // The finger is 315 below the skink's position here, yet the release must still end the drag.
    reader.release(belowIt);
    reader.move({500, 500});
    reader.wait(2);
    EXPECT_EQ(skink.position(), (Point{1000, 1220}));
}

TEST(Playmates, ADragEndsWithThePage) {
    Reader reader(Page::Chapter4);
    reader.wait(kPlayingIn);
    reader.tap("nextbt4_634");
    reader.press(reader.pointOn("skink5"));
    reader.wait(4);
    EXPECT_EQ(reader.stage().pointer().dragged(), nullptr);
    reader.release({500, 500});
    reader.wait(1);
    // The page turned on 166 and plays on, undisturbed by the late release.
    EXPECT_EQ(reader.frame(), 167);
}

}  // namespace
}  // namespace fern::tests
