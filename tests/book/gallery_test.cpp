#include <gtest/gtest.h>

#include <utility>

#include "support/reader.h"

namespace fern::tests {
namespace {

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
        for (const char* cutInto : {"ovimbt1", trick.button}) {
            reader.tap(cutInto);
            reader.wait(5);
            reader.tap(trick.button);
            EXPECT_EQ(reader.frame(), trick.first);
        }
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
        reader.tap("trimbt1");
        for (const Panel& panel :
             {Panel{"btn0", "piano_s/closebt1", 2, 32, 62}, Panel{"btn1", "piano_s/closebt2", 63, 92, 121},
              Panel{"btn2", "piano_s/closebt3", 122, 149, 179}}) {
            reader.tap(panel.opener);
            EXPECT_EQ(reader.frame("piano_s"), panel.opening);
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

TEST(Gallery, TheEggRocksWithThePagesFramesAndStepsBackWhereTheLoopCloses) {
    struct Pose {
        int ticks;
        int frame;
        double a, b, x, y;
    };
    Reader reader(Page::Gallery);
    int ticks = 0;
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
        reader.wait(pose.ticks - std::exchange(ticks, pose.ticks));
        EXPECT_EQ(reader.frame(), pose.frame);
        const timeline::Matrix egg = reader.object("__id0_").matrix();
        EXPECT_NEAR(egg.a, pose.a, 1e-6);
        EXPECT_NEAR(egg.b, pose.b, 1e-6);
        EXPECT_NEAR(egg.tx, pose.x, 1e-4);
        EXPECT_NEAR(egg.ty, pose.y, 1e-4);
    }
}

}  // namespace
}  // namespace fern::tests
