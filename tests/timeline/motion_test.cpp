/*
 * Covers what runs on the stage's ticks beside the clips' own frames: timers, tweens and tracks
 * that place an object from a list of matrices. Durations are given in milliseconds or seconds,
 * and the expected numbers come to 30 ticks a second, so the tests count ticks to tell when
 * something is due.
 */
#include "small_stage.h"
#include "timeline/timer.h"
#include "timeline/track_animator.h"

namespace fern::timeline {
namespace {

using MotionTest = SmallStage;

TEST_F(MotionTest, ATimerKeepsItsScheduleUntilItIsStopped) {
    std::vector<std::int64_t> fired;
    Timer timer(stage, 250, [&] { fired.push_back(stage.ticks()); });
    tick(10);
    timer.start();
    tick(5);
    timer.start();
    tick(25);
    timer.stop();
    tick(30);
    // 250 ms is 7.5 ticks. Started at tick 10, the timer is due at 17.5, 25, 32.5 and 40, rounded
    // up, and the second start at 15 shifts nothing.
    EXPECT_EQ(fired, (std::vector<std::int64_t>{18, 25, 33, 40}));
}

TEST_F(MotionTest, ATimerMayDestroyItself) {
    std::unique_ptr<Timer> timer;
    // The callback destroys the timer that was given it and then reads its own capture, so the
    // callable must outlive the timer while it runs.
    timer = std::make_unique<Timer>(stage, 100, [&, line = std::string(40, 'x')] {
        timer.reset();
        log.push_back(line);
    });
    timer->start();
    tick(10);
    EXPECT_EQ(log, Lines{std::string(40, 'x')});
}

TEST_F(MotionTest, TweensEaseOutArriveExactlyAndEndWithTheirObject) {
    define("root", 2, {square("panel"), square("doomed", 1, 1)});
    root->stop();
    open();
    DisplayObject& panel = *root->child("panel");
    Tweens& tweens = stage.tweens();
    tweens.moveTo(*root->child("doomed"), {9, 9}, {.seconds = 0.3, .done = note("gone")});
    tweens.moveTo(panel, {-50, 0}, {.seconds = 0.1, .done = note("replaced")});
    tweens.moveTo(panel, {900, 0}, {.seconds = 0.3, .done = note("there")});
    tweens.scaleFrom(panel, 0.2, {.seconds = 0.6, .ease = Ease::ExponentialOut});
    EXPECT_EQ(panel.scale(), (Point{0.2, 0.2}));
    tick(3);
    // After 3 of 9 ticks the default easing gives 1 - (2/3)^2 = 5/9 of 900. The scaling, at 3 of
    // 18, gives 0.2 + 0.8 * (1 - 2^(-10/6)).
    EXPECT_NEAR(panel.x(), 500, 1e-9);
    EXPECT_NEAR(panel.scale().x, 0.748, 1e-3);

    root->stopAt(2);
    tweens.scaleFrom(panel, 0.2, {.seconds = 0.2});
    tick(5);
    // Neither the replaced move nor the one whose object left on frame 2 reports that it is done.
    EXPECT_EQ(takeLog(), Lines{});
    tick();
    EXPECT_EQ(takeLog(), Lines{"there"});
    EXPECT_EQ(panel.position(), (Point{900, 0}));
    EXPECT_EQ(panel.scale(), (Point{1, 1})) << "a second scaling must not leave it shrunk";
}

TEST_F(MotionTest, ATrackFollowsItsParentsSceneFrameAndAGapHoldsTheEntryBefore) {
    library.symbols[define("root", 9, {square("rocker", 2)})].scenes = {{"menu", 1, 3}, {"gallery", 4, 6}};
    const auto at = [](double x) { return Matrix::placing({x, 0}, -7, {0.5, 0.5}); };
    TrackAnimator animator({TransformTrack::ofPlanar({at(10), at(20), std::nullopt, at(40)})});
    animator.setTargetScene("gallery");
    animator.bind({root.get(), "rocker"});
    open();
    root->stopAt(2);
    const DisplayObject& rocker = *root->child("rocker");
    EXPECT_EQ(rocker.x(), 0);

    // Frame 3 falls in the gap and takes entry 2. Frame 6 lies past the end, so the object keeps
    // the 20 it had and doesn't take the last entry's 40.
    for (const auto& [frame, x] : {std::pair{1, 10}, {4, 40}, {3, 20}, {6, 20}}) {
        root->stopAt(frame, "gallery");
        EXPECT_EQ(rocker.x(), x) << "on frame " << frame;
    }
    EXPECT_NEAR(rocker.rotation(), -7, 1e-9);
    EXPECT_NEAR(rocker.scale().x, 0.5, 1e-9);
}

}  // namespace
}  // namespace fern::timeline
