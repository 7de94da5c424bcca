/*
 * Checks three pieces of platform arithmetic on made-up input, without a display or a sensor: when
 * frames are due, where the stage goes in a window, and how a gravity reading becomes a tilt.
 */
#include <gtest/gtest.h>

#include "platform/frame_clock.h"
#include "platform/sdl/accelerometer.h"
#include "platform/sdl/window.h"

namespace fern::platform::sdl {
namespace {

using namespace std::chrono_literals;

// Steps from one due time to the next for an hour. A frame rounded to 33 ms would give about
// 109,090 frames instead of 108,000.
TEST(FrameClock, KeepsThirtyFramesASecondWithoutDrift) {
    const FrameClock::Time start;
    FrameClock clock(start);
    int frames = 0;
    while (clock.nextDue() < start + 1h) {
        ASSERT_EQ(clock.takeDue(clock.nextDue()), 1);
        ++frames;
    }
    EXPECT_EQ(frames, 30 * 3600);
}

TEST(FrameClock, CatchesUpByFourFramesAtMostAndThenGoesOnAtItsPace) {
    const FrameClock::Time start;
    FrameClock clock(start);
    // Frames fall due at 0, 33.3, 66.7 and 100 ms, so 110 ms brings three. At 5000 ms the backlog
    // is cut to four and the rest dropped, so 5010 ms brings none.
    const std::vector<std::pair<std::chrono::milliseconds, int>> steps{{0ms, 1},    {20ms, 0},   {110ms, 3},
                                                                       {5000ms, 4}, {5010ms, 0}, {5040ms, 1}};
    for (const auto& [now, frames] : steps) EXPECT_EQ(clock.takeDue(start + now), frames) << now.count();
}

TEST(Window, FitsTheStageIntoAnyShape) {
    struct Case {
        int width, height;
        std::array<int, 4> stage;
    };
    // The stage is 4:3 and centred: a height of 1080 gives a width of 1440 and leaves 240 on each
    // side. A side never shrinks below one pixel.
    const std::vector<Case> cases{
        {1920, 1080, {240, 0, 1440, 1080}},
        {400, 1000, {0, 350, 400, 300}},
        {1, 501, {0, 250, 1, 1}},
        {0, 0, {0, 0, 1, 1}},
    };
    for (const auto& [width, height, stage] : cases) {
        const SDL_Rect fitted = fitStage(width, height);
        EXPECT_EQ((std::array{fitted.x, fitted.y, fitted.w, fitted.h}), stage);
    }
}

TEST(Accelerometer, AScreenHeldUprightLeansToItsBottomEdgeHoweverTheDeviceIsTurned) {
    constexpr float kUp = SDL_STANDARD_GRAVITY;
    // Each reading also lowers the screen's left edge by half as much.
    const std::vector<std::pair<SDL_DisplayOrientation, std::array<float, 2>>> cases{
        {SDL_ORIENTATION_PORTRAIT, {kUp / 2, kUp}},
        {SDL_ORIENTATION_LANDSCAPE, {kUp, -kUp / 2}},
        {SDL_ORIENTATION_LANDSCAPE_FLIPPED, {-kUp, kUp / 2}},
        {SDL_ORIENTATION_PORTRAIT_FLIPPED, {-kUp / 2, -kUp}},
    };
    for (const auto& [orientation, reading] : cases) {
        EXPECT_EQ(tiltOnScreen(reading, orientation), (Tilt{0.5, 1})) << orientation;
    }
}

}  // namespace
}  // namespace fern::platform::sdl
