/*
 * Drives the page of other apps by finger through a Reader, checking where its scrolling list
 * comes to rest, what a tap opens and how the scroll bar follows. The fixture keeps one finger
 * position: a hold presses, a pull moves the finger one step a frame, and a lift releases it where
 * it stands, so every drag begins with a hold. The expected figures are those of the scroller's
 * arithmetic, so a change in its thresholds, its easing or its rounding shows here as a wrong
 * position.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "shell/flicking.h"
#include "support/reader.h"

namespace fern::tests {
namespace {

using timeline::Point;

constexpr double kTop = 30;
constexpr double kBottom = 1100;
constexpr double kWindow = kBottom - kTop;
// The ease back from past an end reaches zero on its tenth frame, as the steps listed further down
// show, so this wait leaves one frame to spare.
constexpr int kEasing = 11;
constexpr double kClose = 1e-6;

class MoreApps : public testing::Test {
protected:
    void hold(const std::string& path = "list_mc") {
        finger_ = reader.pointOn(path);
        reader.press(finger_);
    }

    /// One frame for each movement.
    void pull(const std::vector<double>& movements) {
        for (const double down : movements) {
            // Movements add to the finger's place, so a sum of zero brings it back to where it was
            // pressed.
            finger_.y += down;
            reader.move(finger_);
            reader.wait(1);
        }
    }

    void lift() { reader.release(finger_); }
    void liftBesideTheList() { reader.release({-50, finger_.y}); }

    /// Leaves the list at rest there.
    void scrollTo(double y) {
        hold();
        // The first 100 makes this a scroll even when the list is already at y, since a short
        // movement would count as a tap. The second step takes the 100 back, and the three zeros
        // push both out of the last three movements, so that the lift flings nothing.
        pull({100, y - list().y() - 100, 0, 0, 0});
        lift();
        reader.wait(kEasing);
    }

    timeline::Clip& list() { return reader.clip("list_mc"); }
    // With its top here the list's bottom edge lies on the window's, so this is the lower end of
    // its travel.
    double lowestY() { return kBottom - list().height(); }

    /// The length that the code gave the bar, whose middle is longer by the bottom cap and shorter by the top one.
    double barSize() {
        return reader.object("scrollbar/mid_mc").height() + reader.object("scrollbar/top_mc").height() -
               reader.object("scrollbar/bottom_mc").height();
    }

    Events opening(std::size_t entry) const {
        const platform::Settings& settings = reader.services().settings;
        return {{"open", "https://" + settings.storeHost + "/store/apps/details?id=" + settings.otherApps.at(entry)}};
    }

    Reader reader{Page::MoreApps};

private:
    Point finger_;
};

TEST_F(MoreApps, EachEntryOpensItsStorePageOnceAVisit) {
    const std::array<std::string, 4> entries{"list_mc/vupi2", "list_mc/pilk", "list_mc/vupi3", "list_mc/vupi4"};
    for (int visit = 0; visit < 2; ++visit) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // The four entries are met at 0, 1/3, 2/3 and all of the way from the top to the lower
            // end, which brings each into the window before its tap.
            scrollTo(std::lerp(kTop, lowestY(), static_cast<double>(i) / 3));
            reader.tap(entries[i]);
            reader.tap(entries[i]);
            EXPECT_EQ(reader.events("open"), opening(i));
        }
        reader.tap("back_ic3");
        reader.wait(3);
        // Drops what the first three frames reported, so that the sound read below can only come
        // from the fourth, on which the page turns.
        reader.events();
        reader.wait(1);
        EXPECT_EQ(reader.events("sound").at(0), (driver::Event{"sound", "button_page"}));
        reader.leaveBy("newappbt");
    }
}

TEST_F(MoreApps, AScrollOpensNothingEvenIfItComesBackButAShakyTapDoes) {
    // A movement of 25 is already a scroll while 24 is still a tap, and the second case ends where
    // it began, so it is the distance reached that counts and not the distance left.
    for (const std::vector<double>& scroll : {std::vector{-25.0}, std::vector{-60.0, 60.0}}) {
        hold("list_mc/pilk");
        pull(scroll);
        lift();
        reader.wait(kEasing);
    }
    EXPECT_EQ(reader.events("open"), Events{});
    hold("list_mc/pilk");
    pull({-24});
    lift();
    EXPECT_EQ(reader.events("open"), opening(1));
}

TEST_F(MoreApps, ADoubleTapOnTheMenusButtonDoesNothingMore) {
    reader.leaveBy("back_ic3");
    hold("newappbt");
    lift();
    // The page has turned already, so the button can no longer be looked up by name. The second
    // press goes to the same spot, on whatever now lies there.
    reader.press(reader.stage().pointer().position());
    lift();
    reader.wait(10);
    EXPECT_EQ(reader.frame(), 5);
    EXPECT_EQ(reader.events("open"), Events{});
}

TEST_F(MoreApps, AFlingGoesByTheLastThreeMovementsAndStopsAtTheEnds) {
    const double middle = std::round((kTop + lowestY()) / 2);
    struct Case {
        std::vector<double> movements;
        double end;
    };
    // A fling adds ten times the average of the last three movements, rounded down. For 12, 15 and
    // 20 that is 15.67, so 15 and 150; for the same movements upwards it is -16 and -160. A lone 1
    // gives 0 but a lone -1 gives -10. The last two cases would run past an end and stop on it.
    const std::vector<Case> cases{
        {{-30, 12, 15, 20}, middle + 17 + 150},
        {{30, -12, -15, -20}, middle - 17 - 160},
        {{1}, middle + 1},
        {{-1}, middle - 1 - 10},
        {{-200, 0, 0, 0}, middle - 200},
        {{-2000, 0, 0, 2000}, kTop},
        {{2000, 0, 0, -2000}, lowestY()},
    };
    for (const Case& test : cases) {
        scrollTo(middle);
        hold();
        pull(test.movements);
        lift();
        reader.wait(kEasing + 5);
        EXPECT_NEAR(list().y(), test.end, kClose) << testing::PrintToString(test.movements);
    }
}

TEST_F(MoreApps, PulledPastTheTopItLagsAndEasesBackWhereverTheFingerLifts) {
    hold();
    pull({52, 0});
    // Past the end the list trails the finger: 52 shows as 50 here, and 103 as 101 in the bar's
    // test.
    EXPECT_NEAR(list().y(), kTop + 50, kClose);
    liftBesideTheList();
    // A movement after the release must no longer reach the list, which goes on easing from 50.
    reader.move({1000, 1500});
    for (const double left : {32.5, 20.0, 12.5, 7.5, 4.5, 2.5, 1.5, .75, .25, 0.0, 0.0, 0.0}) {
        reader.wait(1);
        EXPECT_NEAR(list().y(), kTop + left, kClose);
    }
    hold();
    pull({0});
    EXPECT_NEAR(list().y(), kTop, kClose) << "at the end is not past it";
}

TEST_F(MoreApps, APressCatchesAFlingWhereItIs) {
    hold();
    pull({-30});
    lift();
    reader.wait(2);
    const double caught = list().y();
    hold();
    // Without the catch the fling would go on during these two frames.
    pull({0, 0});
    EXPECT_NEAR(list().y(), caught, kClose);
}

TEST_F(MoreApps, TheBarShowsWhereTheWindowIsAndShrinksSteadilyPastTheEnds) {
    const timeline::Clip& bar = reader.clip("scrollbar");
    const double share = kWindow / list().height();
    const double nominal = std::trunc(share * kWindow);
    EXPECT_FALSE(bar.visible());

    scrollTo(kTop - 200);
    EXPECT_TRUE(bar.visible());
    EXPECT_NEAR(bar.y(), kTop + 200 * share, kClose);
    EXPECT_NEAR(barSize(), nominal, kClose);
    const timeline::DisplayObject& middle = reader.object("scrollbar/mid_mc");
    EXPECT_NEAR(reader.object("scrollbar/bottom_mc").y(), middle.y() + middle.height(), kClose);

    hold();
    pull({200 + 103});
    EXPECT_NEAR(bar.y(), kTop, kClose);
    EXPECT_NEAR(barSize(), nominal - 101 * share, 1);
    pull({5000});
    EXPECT_NEAR(barSize(), 4, kClose);

    // The finger stands 303 + 5000 below its press, and the list began at kTop - 200. This sum
    // leaves the list's wanted place at lowestY() - 103, which shows as 101 past the end.
    pull({-5000 - 103 - kTop + lowestY() - 103});
    EXPECT_NEAR(list().y(), lowestY() - 101, kClose);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_NEAR(barSize(), (kWindow - 101) * share, 1);
        EXPECT_NEAR(bar.y() + barSize(), kBottom, 1);
        reader.wait(1);
    }
}

TEST_F(MoreApps, ReleasesThatBelongToNoDragAreHarmless) {
    reader.press({-50, 500});
    reader.release(reader.pointOn("list_mc"));
    reader.wait(kEasing);
    EXPECT_EQ(list().y(), kTop);

    // The page goes from under the finger.
    reader.tap("back_ic3");
    hold();
    // Five frames outlast the four that the back button takes, so the finger lifts when the list's
    // page is gone.
    pull({-10, -10, -10, -10, -10});
    lift();
    reader.leaveBy("newappbt");
    pull({-100});
    EXPECT_EQ(list().y(), kTop);
}

TEST_F(MoreApps, AListThatFitsItsWindowNeverMoves) {
    const auto shortList = reader.stage().makeClip(list().symbolName());
    reader.stage().root().addChild(shortList);
    shortList->setName("short");
    shortList->setPosition(list().position());
    // The window is as tall as the list, which leaves no way to scroll. The scroller has to live
    // until the pull is over, hence the named variable.
    const shell::Flicking2 scroller(*shortList, 0, shortList->height());
    hold("short");
    pull({-100});
    EXPECT_EQ(shortList->y(), kTop);
}

}  // namespace
}  // namespace fern::tests
