#pragma once

#include <array>
#include <string_view>

namespace fern::games {

/// Frames count within the mole game's scene of the root.
constexpr int kMoleStartFrame = 115;
/// A level uses the first few.
constexpr std::array<std::string_view, 8> kHoleNames = {"h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8"};

/// What tells one level of the mole game from the others.
struct LevelRow {
    int setUpFrame;
    std::string_view titleView;
    std::string_view successAlert;
    std::string_view failureAlert;
    std::string_view homeButton;
    /// Milliseconds from one worm to the next.
    int timerDelay;
    int holes;
    /// It takes more hits than this to win.
    int winThreshold;
    /// Where a hole's worm starts to dive.
    int hitFrame;
    /// Each lies just before a set-up frame, since a jump to the frame that shows would run no script.
    int nextFrame;
    int retryFrame;
};

// clang-format off
constexpr std::array<LevelRow, 14> kLevels = {{
    {117, "TitleView",   "AlertView",   "AlertView1_1",  "mole_homebt1",  1400, 5, 5, 25, 118, 116},
    {119, "TitleView2",  "AlertView2",  "AlertView2_1",  "mole_homebt2",  1100, 5, 5, 25, 120, 118},
    {121, "TitleView3",  "AlertView3",  "AlertView3_1",  "mole_homebt3",   800, 5, 5, 25, 122, 120},
    {123, "TitleView4",  "AlertView4",  "AlertView4_1",  "mole_homebt4",   800, 5, 5, 20, 124, 122},
    {125, "TitleView5",  "AlertView5",  "AlertView5_1",  "mole_homebt5",  1400, 6, 5, 20, 126, 124},
    {127, "TitleView6",  "AlertView6",  "AlertView6_1",  "mole_homebt6",  1100, 6, 5, 20, 128, 126},
    {129, "TitleView7",  "AlertView7",  "AlertView7_1",  "mole_homebt7",   800, 6, 5, 20, 130, 128},
    {131, "TitleView8",  "AlertView8",  "AlertView8_1",  "mole_homebt8",  1400, 7, 6, 20, 132, 130},
    {133, "TitleView9",  "AlertView9",  "AlertView9_1",  "mole_homebt9",  1100, 7, 6, 20, 134, 132},
    {135, "TitleView10", "AlertView10", "AlertView10_1", "mole_homebt10",  800, 7, 6, 20, 136, 134},
    {137, "TitleView11", "AlertView11", "AlertView11_1", "mole_homebt11",  800, 7, 6, 15, 138, 136},
    {139, "TitleView12", "AlertView12", "AlertView12_1", "mole_homebt12", 1100, 8, 6, 20, 140, 138},
    {141, "TitleView13", "AlertView13", "AlertView13_1", "mole_homebt13",  800, 8, 6, 20, 142, 140},
    {143, "TitleView14", "AlertView14", "AlertView14_1", "mole_homebt14",  800, 8, 6, 15, 116, 142},
}};
// clang-format on

}  // namespace fern::games
