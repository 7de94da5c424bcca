/*
 * Plays the worm game through Reader, from its start page through all fourteen levels. A level
 * goes from a title panel to a round of worms and on to a panel with the verdict, and dismiss, hit
 * and awaitVerdict take a test through these steps in that order. Losing leads back to the title
 * of the same level, winning to the next. Many checks count exact frames, so an extra wait in a
 * helper can break tests that seem to have nothing to do with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "support/reader.h"
#include "timeline/text_field.h"

namespace fern::tests {
namespace {

using Names = std::vector<std::string>;

constexpr int kMenuFrame = 4;
constexpr int kStartFrame = 1905;
constexpr int kSlideFrames = 9;
constexpr int kGrowFrames = 18;
/// Longer than any level.
constexpr int kAges = 500;
constexpr timeline::Rect kStage{0, 0, timeline::kStageWidth, timeline::kStageHeight};

// Level 1 goes without a number: TitleView, then TitleView2. The panels for a lost level do not
// follow this, as the first of them is AlertView1_1.
std::string numbered(const std::string& name, int level) {
    return level == 1 ? name : name + std::to_string(level);
}
std::string title(int level) {
    return numbered("TitleView", level);
}
std::string success(int level) {
    return numbered("AlertView", level);
}
std::string failure(int level) {
    return "AlertView" + std::to_string(level) + "_1";
}

class MoleGameTest : public testing::Test {
protected:
    // Brings the page to its start frame, 1905, where the play button waits.
    MoleGameTest() { book.wait(114); }

    void enterLevelOne() {
        book.tap("playbt");
        book.wait(1);
    }

    // Lists panels from back to front, including one that is still sliding off. An empty list
    // therefore means that the stage is clear of them.
    Names panels() {
        Names found;
        for (const auto& child : book.clip(".").children()) {
            const std::string& symbol = child->symbolName();
            if (symbol.starts_with("TitleView") || symbol.starts_with("AlertView")) found.push_back(symbol);
        }
        return found;
    }
    std::string text(const std::string& path) { return dynamic_cast<timeline::TextField&>(book.object(path)).text(); }

    Names holes() {
        Names found = {"h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8"};
        // A level has from five to eight holes, and names that are not on the stage drop out.
        std::erase_if(found, [&](const std::string& name) { return book.lookUp(name) == nullptr; });
        return found;
    }
    /// The hole of the next worm that can be pressed.
    std::string awaitWorm() {
        // Looks before it waits, so a worm that is already out is returned on the same frame. That
        // lets hit press one worm many times over without any time passing.
        for (int i = 0; i < kAges; ++i, book.wait(1)) {
            for (const std::string& hole : holes()) {
                if (book.find(hole + "/worm")) return hole;
            }
        }
        throw std::runtime_error("no worm came up");
    }
    void hit(int times) {
        for (int i = 0; i < times; ++i) book.tap(awaitWorm() + "/worm");
    }
    void awaitVerdict() {
        // The title may still be sliding off, and the loop below would take it for the verdict.
        book.wait(kSlideFrames);
        // Gives up quietly after kAges, so the caller has to check which panel came.
        for (int i = 0; i < kAges && panels().empty(); ++i) book.wait(1);
    }
    // Reading the events also uses them up: a call counts what was heard since the last one, and
    // asking for a second sound straight afterwards finds nothing.
    int timesHeard(const std::string& sound) {
        return static_cast<int>(std::ranges::count(book.events(), driver::Event{"sound", sound}));
    }

    /// Taps a panel's button, and follows the panel off the stage.
    void dismiss(const std::string& panel, const std::string& button) {
        // Held so that the panel can still be asked about its place after it has left the stage.
        const std::shared_ptr<timeline::DisplayObject> held = book.clip(".").children().back();
        // A failure here ends this helper but not the test that called it.
        ASSERT_EQ(held->symbolName(), panel);
        book.tap(panel + "/" + button);
        book.wait(kSlideFrames - 1);
        EXPECT_TRUE(held->onStage());
        book.wait(1);
        EXPECT_FALSE(held->onStage());
        // A panel may sway, and so be a hair taller than when it set off.
        const timeline::Rect inner{kStage.left, kStage.top + 4, kStage.width, kStage.height};
        // A panel without bounds is taken to fill the stage, and so fails the check instead of
        // slipping through.
        EXPECT_FALSE(held->stageBounds().value_or(kStage).overlaps(inner)) << panel << " vanished in full view";
    }

    Reader book{Page::Worms};
};

TEST_F(MoleGameTest, EachLevelIsLostAtItsThresholdAndWonAboveItAndTheLastLeadsToTheFirst) {
    // One row for a level. With 42 frames per worm a round takes 11 * 42 = 462 frames; with a
    // threshold of 5, five hits lose and six win. The hitFrame is where a press puts the hole's
    // own timeline.
    struct Level {
        int framesPerWorm;
        std::size_t holes;
        int threshold;
        int hitFrame;
    };
    constexpr std::array<Level, 14> kExpected = {{{42, 5, 5, 25},
                                                  {33, 5, 5, 25},
                                                  {24, 5, 5, 25},
                                                  {24, 5, 5, 20},
                                                  {42, 6, 5, 20},
                                                  {33, 6, 5, 20},
                                                  {24, 6, 5, 20},
                                                  {42, 7, 6, 20},
                                                  {33, 7, 6, 20},
                                                  {24, 7, 6, 20},
                                                  {24, 7, 6, 15},
                                                  {33, 8, 6, 20},
                                                  {24, 8, 6, 20},
                                                  {24, 8, 6, 15}}};
    ASSERT_EQ(book.frame(), kStartFrame);
    enterLevelOne();
    int level = 0;
    for (const Level& expected : kExpected) {
        ++level;
        // The loss has to come first, since it leads back to the same title, while the win moves
        // on.
        for (const bool wins : {false, true}) {
            SCOPED_TRACE("level " + std::to_string(level) + (wins ? ", won" : ", lost"));
            // Levels lie two frames apart: level 1 is on 1907 and level 14 on 1933.
            ASSERT_EQ(book.frame(), kStartFrame + 2 * level);
            ASSERT_EQ(panels(), Names{title(level)});
            EXPECT_EQ(holes().size(), expected.holes);
            EXPECT_EQ(text("scoreTF"), "0/10");
            EXPECT_TRUE(book.find("mole_homebt" + std::to_string(level)));

            // Taken before the tap on play, as the round's length includes the frames in which the
            // title slides off.
            const auto began = book.stage().ticks();
            dismiss(title(level), "playB");
            const std::string hole = awaitWorm();
            book.tap(hole + "/worm");
            EXPECT_EQ(book.frame(hole), expected.hitFrame);
            const int hits = expected.threshold + (wins ? 1 : 0);
            // One worm has been pressed already, just above.
            hit(hits - 1);
            awaitVerdict();

            const std::string alert = wins ? success(level) : failure(level);
            ASSERT_EQ(panels(), Names{alert});
            EXPECT_EQ(book.stage().ticks() - began, 11 * expected.framesPerWorm);
            EXPECT_EQ(text(alert + "/scoreTF"), std::to_string(hits) + "/10");
            EXPECT_EQ(timesHeard(wins ? "Complete_s" : "Failed_s"), 1);
            // The verdict starts at a fifth of its size and needs kGrowFrames before its button is
            // tapped.
            EXPECT_EQ(book.object(alert).scale().x, 0.2);
            book.wait(kGrowFrames);
            EXPECT_TRUE(book.find("mole_homebt" + std::to_string(level)));
            dismiss(alert, "ok_bt");
        }
    }
    EXPECT_EQ(book.frame(), kStartFrame + 2);
    EXPECT_EQ(panels(), Names{title(1)});
}

TEST_F(MoleGameTest, HolesRestUntilPlayAndEachCanBePressedJustWhileItsWormIsOut) {
    book.tap("playbt");
    for (int level = 1; level <= 14; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // The first look comes straight after the tap, before any wait, so that the frame on which
        // the page changes is checked as well.
        for (int i = 0; i < 20; ++i, book.wait(1)) {
            ASSERT_GE(holes().size(), 5U) << "also on the frame between two levels";
            ASSERT_NE(book.lookUp("scoreTF"), nullptr);
            for (const std::string& hole : holes()) ASSERT_EQ(book.frame(hole), 1) << hole;
        }
        dismiss(title(level), "playB");
        // Seven is above both thresholds, 5 and 6, so this wins on every level.
        hit(7);
        for (; panels().empty(); book.wait(1)) {
            for (const std::string& hole : holes()) {
                // Frame 1 is the hole at rest. The check works both ways: a resting hole must not
                // take a press, and a hole on any other frame must.
                ASSERT_EQ(book.find(hole).has_value(), book.frame(hole) != 1) << hole << " on " << book.frame(hole);
            }
        }
        book.wait(50);
        book.tap(success(level) + "/ok_bt");
    }
}

TEST_F(MoleGameTest, WormsComeUpInEveryHole) {
    enterLevelOne();
    std::set<std::string> used;
    for (int run = 0; run < 6; ++run) {
        dismiss(title(1), "playB");
        for (; panels().empty(); book.wait(1)) {
            for (const std::string& hole : holes()) {
                // The first frame after rest, so a worm is noted as it starts to come up.
                if (book.frame(hole) == 2) used.insert(hole);
            }
        }
        EXPECT_EQ(text(failure(1) + "/scoreTF"), "0/10");
        book.wait(kGrowFrames);
        dismiss(failure(1), "ok_bt");
    }
    EXPECT_EQ(used.size(), 5U);
}

TEST_F(MoleGameTest, TheTenthPressWinsAtOnceAndNoPressCountsUntilTheNextPlay) {
    enterLevelOne();
    dismiss(title(1), "playB");
    const std::string hole = awaitWorm();
    // A press on the mound counts like one on the worm: with the eight that follow it makes nine.
    book.tap(hole + "/molehill-touch/hArea");
    hit(8);
    EXPECT_EQ(panels(), Names{});
    const timeline::Point onWorm = book.pointOn(hole + "/worm");
    // Pressed but not released, and with no wait before the check, since the tenth hit has to win
    // on the press itself.
    book.press(onWorm);
    EXPECT_EQ(panels(), Names{success(1)});
    EXPECT_EQ(timesHeard("Hit"), 10);

    book.tap(hole + "/worm");
    book.wait(1);
    EXPECT_EQ(text("scoreTF"), "10/10");
    book.tap(success(1) + "/ok_bt");
    book.wait(1);
    // The next level is there, but its title has not been dismissed, so this press must neither
    // score nor make a sound.
    book.tap(hole + "/worm");
    EXPECT_EQ(text("scoreTF"), "0/10");
    book.wait(kAges);
    EXPECT_EQ(panels(), Names{title(2)});
    EXPECT_EQ(timesHeard("Hit"), 0);
}

TEST_F(MoleGameTest, ATickleBurstsIntoStarsAndPipCheersWhileTheWormCanStillBePressed) {
    constexpr int kPipCheers = 301;
    enterLevelOne();
    dismiss(title(1), "playB");
    const std::string hole = awaitWorm();
    ASSERT_LT(book.frame("watching-pip"), kPipCheers);
    book.tap(hole + "/worm");
    book.wait(1);
    EXPECT_NE(book.lookUp(hole + "/worms-tickled"), nullptr);
    EXPECT_NE(book.lookUp(hole + "/worms-tickle-flash"), nullptr);
    // The press puts Pip on 301, and one frame later he is on 302.
    EXPECT_EQ(book.frame("watching-pip"), kPipCheers + 1);

    // The stars lie over the worm, yet a second press reaches it, and Pip goes on with the cheer that he began.
    book.wait(3);
    book.tap(hole + "/worm");
    EXPECT_EQ(text("scoreTF"), "2/10");
    EXPECT_EQ(book.frame(hole), 25);
    book.wait(1);
    // Five frames after the first press he is on 306. Had the second press started the cheer
    // again, he would be back on 302.
    EXPECT_EQ(book.frame("watching-pip"), kPipCheers + 5);

    book.wait(40);
    EXPECT_EQ(book.lookUp(hole + "/worms-tickled"), nullptr) << "the stars stay";
    EXPECT_EQ(book.lookUp(hole + "/worms-tickle-flash"), nullptr);
    EXPECT_LT(book.frame("watching-pip"), kPipCheers) << "Pip cheers on and on";
}

TEST_F(MoleGameTest, PlayAndOkActOnceHoweverOftenTheyAreTapped) {
    const auto drumOn = [&](const std::string& button) {
        for (int i = 0; i < 4; ++i, book.wait(1)) {
            // Two taps on a frame, over four frames, for as long as the button can still be
            // pressed.
            for (int twice = 0; twice < 2 && book.find(button); ++twice) book.tap(button);
        }
    };
    enterLevelOne();
    for (int run = 0; run < 2; ++run) {
        const auto began = book.stage().ticks();
        drumOn(title(1) + "/playB");
        awaitVerdict();
        // A later tap that started the round again would make it longer than 462 frames.
        EXPECT_EQ(book.stage().ticks() - began, 11 * 42);
        book.wait(kGrowFrames);
        EXPECT_EQ(book.object(failure(1)).matrix(), timeline::Matrix{});
        drumOn(failure(1) + "/ok_bt");
        book.wait(kSlideFrames);
        EXPECT_EQ(panels(), Names{title(1)});
    }
}

TEST_F(MoleGameTest, ADoubleTapDoesNotSkipTheTitleThatItsFirstTapBrings) {
    const auto doubleTap = [&](const std::string& button) {
        // The place is fixed before the first tap, so the second lands on the same spot whatever
        // has come up there in the meantime.
        const timeline::Point place = book.pointOn(button);
        for (int tap = 0; tap < 2; ++tap, book.wait(5)) {
            book.press(place);
            book.release(place);
        }
        book.wait(kSlideFrames);
    };
    doubleTap("playbt");
    ASSERT_EQ(panels(), Names{title(1)});
    book.tap(title(1) + "/playB");
    hit(10);
    book.wait(kGrowFrames);
    doubleTap(success(1) + "/ok_bt");
    ASSERT_EQ(panels(), Names{title(2)});
    book.tap(title(2) + "/playB");
    // Nothing is pressed, and a round of level 2 takes 11 * 33 = 363 frames, so the verdict is a
    // loss.
    book.wait(kAges);
    doubleTap(failure(2) + "/ok_bt");
    EXPECT_EQ(panels(), Names{title(2)});
}

struct Leaving {
    const char* moment;
    /// How far the game is played: 0 is the start page, 1 the title, 2 the worms and 3 the verdict.
    int stage;
    const char* home;
    /// Tapped while the home button is still bouncing.
    const char* then;
};

class LeavingTheMoleGame : public MoleGameTest, public testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTheMoleGame, LeavesNothingBehindAndTheNextVisitStartsAfresh) {
    const Leaving& leaving = GetParam();
    if (leaving.stage >= 1) enterLevelOne();
    if (leaving.stage >= 2) {
        dismiss(title(1), "playB");
        // Nine hits for stage 2, one short of the win that would end the round, and ten for stage
        // 3, which brings the verdict at once.
        hit(7 + leaving.stage);
    }
    const int frame = book.frame();
    const Names shown = panels();
    // Throws away the sounds so far, so that the count of hits below starts from nothing.
    book.events();

    book.tap(leaving.home);
    book.wait(1);
    // During the worms, the hole is chosen only now and the worm's path added to it. The nine hits
    // have just been made on a worm that is out; waiting for another would upset the frames
    // counted below.
    book.tap(leaving.stage == 2 ? awaitWorm() + leaving.then : leaving.then);
    book.wait(3);
    EXPECT_EQ(book.frame(), frame);
    EXPECT_EQ(panels(), shown);
    // The fifth frame after the tap on home, 1 + 3 + 1, is the one that turns the page.
    book.wait(1);
    EXPECT_EQ(book.frame(), kMenuFrame);
    EXPECT_EQ(panels(), Names{});
    // Longer than a round, so one that went on running would show its verdict by now.
    book.wait(kAges);
    EXPECT_EQ(panels(), Names{});
    EXPECT_EQ(timesHeard("Hit"), 0);

    book.leaveBy("ui5bt");
    book.wait(114);
    enterLevelOne();
    dismiss(title(1), "playB");
    hit(1);
    EXPECT_EQ(text("scoreTF"), "1/10");
}

INSTANTIATE_TEST_SUITE_P(From, LeavingTheMoleGame,
                         testing::Values(Leaving{"StartPage", 0, "mole_homebt0", "playbt"},
                                         Leaving{"Title", 1, "mole_homebt1", "TitleView/playB"},
                                         Leaving{"NineHits", 2, "mole_homebt1", "/worm"},
                                         Leaving{"Verdict", 3, "mole_homebt1", "AlertView/ok_bt"}),
                         [](const auto& test) { return test.param.moment; });

}  // namespace
}  // namespace fern::tests
