/*
 * Tests the bubble-catching game in two settings. CatchRulesTest puts a game on an otherwise empty
 * page and feeds it chosen random numbers, so that a bubble's frame, look and place are known and
 * the score can be worked out by counting frames. The CatchPageTest tests go through Reader and
 * the real page instead, to check when the game appears, what leaving does to it and whether its
 * text fits. Both read the outcome from the row of text fields, which scoreRow joins into one
 * string.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>

#include "games/game.h"
#include "support/reader.h"

namespace fern::tests {
namespace {

using timeline::DisplayObject;
using timeline::Point;

// The pointers own nothing, so fetch them again after a tick that may remove a child. They come in
// child order, on which the tests rely when they take back() as the newest bubble.
std::vector<DisplayObject*> childrenOf(const timeline::Container& game, std::string_view symbol) {
    std::vector<DisplayObject*> found;
    for (const auto& child : game.children()) {
        if (child->symbolName() == symbol) found.push_back(child.get());
    }
    return found;
}

/// From left to right.
std::vector<timeline::TextField*> scoreFields(const timeline::Container& game) {
    std::vector<timeline::TextField*> fields;
    for (const auto& child : game.children()) {
        if (auto* field = dynamic_cast<timeline::TextField*>(child.get())) fields.push_back(field);
    }
    std::ranges::sort(fields, {}, &DisplayObject::x);
    return fields;
}

std::string scoreRow(const timeline::Container& game) {
    std::string row;
    // The labels are fields of their own, so six texts make a row such as "Score: 20 Miss: 0
    // Level: 1".
    for (const timeline::TextField* field : scoreFields(game)) row.append(row.empty() ? "" : " ").append(field->text());
    return row;
}

/// The real game with loaded dice: no bubble comes unless the test sends one.
class CatchRulesTest : public testing::Test, public timeline::Speaker {
protected:
    CatchRulesTest() {
        stage.open(std::make_shared<timeline::Clip>(), "bubbles-page");
        stage.root().addChildAt(game, 0);
        // Puts the flower at 200 across, right in the way of a bubble from send(200).
        stage.pointer().move({200, 600});
        stage.tick();
    }

    void tick(int frames) {
        for (int i = 0; i < frames; ++i) stage.tick();
    }
    /// Takes one frame. The roll is the one, out of 100, that decides whether a bubble comes.
    void send(int x, int roll = 0, int look = 1) {
        // The game draws these in order: whether a bubble comes, its look and its x. The half aims
        // at the middle of a slot, so that rounding cannot tip a number into the next one:
        // send(1500, 3) gives 0.035, 0.1 and 1500.5 / 2100.
        dice = {(roll + 0.5) / 100, (look - 0.5) / 5, (x + 0.5) / 2100};
        stage.tick();
        // When no bubble comes, the look and the place are left over, and the next frame would
        // take them for its own roll.
        dice.clear();
    }
    void catchBubbles(int count) {
        for (int i = 0; i < count; ++i) send(200);
        // Rising from 1600 to the flower at 600 takes 91 frames at 11 a frame, so the last bubble
        // gets there too.
        tick(100);
    }
    std::vector<DisplayObject*> bubbles() const { return childrenOf(*game, "EnemyImage8"); }
    DisplayObject& player() const { return *childrenOf(*game, "PlayerImage8").at(0); }

    double roll() {
        // Counts as a roll of 99, too high for a bubble to come.
        if (dice.empty()) return 0.999;
        const double next = dice.front();
        dice.pop_front();
        return next;
    }
    void playEffect(const timeline::Sound& sound, timeline::SoundSource /*source*/,
                    timeline::Variation /*variation*/) override {
        if (sound.name == "Pop8") ++pops;
    }

    // Must stand before stage and game: members are built in this order, and a number drawn while
    // those two are made would come from here.
    std::deque<double> dice;
    int pops = 0;
    timeline::Stage stage{realLibrary(), *this, {.random = [this] { return roll(); }}};
    std::shared_ptr<games::Game> game = std::make_shared<games::Game>(stage);
};

TEST_F(CatchRulesTest, TheLevelRisesPastEveryTwentyAndMakesNewBubblesMoreAndFaster) {
    send(1500, 3);
    EXPECT_TRUE(bubbles().empty());
    catchBubbles(20);
    EXPECT_EQ(scoreRow(*game), "Score: 20 Miss: 0 Level: 1");
    EXPECT_EQ(pops, 20);

    send(200);
    send(1500, 2, 5);
    const auto& slow = dynamic_cast<timeline::Clip&>(*bubbles().back());
    EXPECT_EQ(slow.position(), (Point{1500, 1589}));
    tick(99);
    EXPECT_EQ(scoreRow(*game), "Score: 21 Miss: 0 Level: 2");
    // On level 1 a roll of 2 brought a bubble and 3 did not; on level 2 the limit is one higher,
    // so 3 does and 4 does not.
    send(1700, 4);
    send(1700, 3);
    ASSERT_EQ(bubbles().size(), 2U);
    EXPECT_EQ(bubbles().back()->y(), 1588);
    // The old bubble keeps its 11 a frame while the new one rises by 12. Its own frame, the 99 and
    // the last two make 102 steps, which puts it at 478.
    EXPECT_EQ(slow.y(), 1600 - 102 * 11);
    EXPECT_EQ(slow.currentFrame(), 5);
}

TEST_F(CatchRulesTest, TheFifthMissEndsTheGameButThePlayerStillFollowsTheFinger) {
    for (int i = 0; i < 7; ++i) send(1500);
    // After 7 + 145 frames the fifth bubble has made 148 steps and is at 1600 - 1628 = -28, still
    // in play. One more takes it to -39, which counts as a miss.
    tick(145);
    EXPECT_EQ(scoreRow(*game), "Score: 0 Miss: 4 Level: 1");
    const double turn = player().rotation();
    tick(1);
    // The remainder makes the difference independent of where the angle wraps: a turn from 350 to
    // 5 is -345, which comes out as 15.
    EXPECT_EQ(std::remainder(player().rotation() - turn, 360), 15);
    EXPECT_EQ(bubbles().size(), 2U);

    // These rolls would bring bubbles in a running game. Now none comes, and the two old ones go
    // without being counted as misses.
    send(200);
    send(200);
    EXPECT_TRUE(bubbles().empty());
    EXPECT_EQ(scoreRow(*game), "Score: 0 Miss: 5 Level: 1");
    EXPECT_EQ(std::remainder(player().rotation() - turn, 360), 15);
    stage.pointer().press({900, 1500});
    EXPECT_EQ(player().position(), (Point{900, 1200}));
}

TEST_F(CatchRulesTest, ABubbleThatGetsAwayCannotBeCaughtAndTheFifthMissRaisesNoLevel) {
    catchBubbles(20);
    for (int i = 0; i < 4; ++i) send(1900);
    tick(160);
    ASSERT_EQ(scoreRow(*game), "Score: 20 Miss: 4 Level: 1");

    // Two bubbles on one line, the first a frame ahead: it is past the top on the frame on which the flower comes to
    // the second, and both are then under it.
    send(700);
    send(700);
    // The first bubble is now at -28 and the second at -17. The next step takes them to -39, a
    // miss, and to -28, where a catch still counts.
    tick(146);
    ASSERT_EQ(bubbles().size(), 2U);
    stage.pointer().move({700, 0});
    tick(1);
    EXPECT_EQ(scoreRow(*game), "Score: 21 Miss: 5 Level: 1");
    EXPECT_EQ(pops, 21);
}

TEST_F(CatchRulesTest, EveryLookCanBeCaughtBeyondTheStagesEdge) {
    stage.pointer().move({2040, 600});
    for (int look = 1; look <= 5; ++look) send(2099, 0, look);
    tick(160);
    EXPECT_EQ(scoreRow(*game), "Score: 5 Miss: 0 Level: 1");
}

TEST(CatchPageTest, TheGameLiesBeneathThePageEndsOnLeavingAndStartsAfreshOnEachVisit) {
    Reader book(Page::Bubbles);
    for (int visit = 0; visit < 2; ++visit) {
        book.wait(39);
        // Holding the game keeps it alive once the page has dropped it, so that its score can be
        // read again after leaving.
        const std::shared_ptr<DisplayObject> bottom = book.clip(".").children().front();
        ASSERT_EQ(bottom->symbolName(), "Game");
        const timeline::Clip& game = *bottom->asClip();
        EXPECT_EQ(scoreRow(game), "Score: 0 Miss: 0 Level: 1");
        EXPECT_EQ(book.lookUp("Game/PlayerImage8"), nullptr);
        EXPECT_EQ(book.tunes(), std::vector<std::string>{"tune-bubbles"});

        for (int i = 0; i < 400; ++i, book.wait(1)) {
            const auto bubbles = childrenOf(game, "EnemyImage8");
            // No release follows, so the page is left with the finger still down; the check of
            // dragged() below depends on that.
            if (!bubbles.empty()) book.press({std::min(bubbles.front()->x(), 2040.0), bubbles.front()->y()});
        }
        EXPECT_FALSE(scoreRow(game).starts_with("Score: 0"));

        book.leaveBy("homebt2_919");
        const std::string lastRow = scoreRow(game);
        book.wait(400);
        EXPECT_EQ(scoreRow(game), lastRow);
        EXPECT_EQ(book.lookUp("Game"), nullptr);
        EXPECT_EQ(book.stage().pointer().dragged(), nullptr);
        EXPECT_EQ(book.tunes(), std::vector<std::string>{"tune-menu"});
        book.leaveBy("ui3bt");
    }
}

TEST(CatchPageTest, TheScoreRowHasRoomForAThreeDigitScore) {
    Reader book(Page::Bubbles);
    book.wait(39);
    const std::vector<timeline::TextField*> fields = scoreFields(book.clip("Game"));
    ASSERT_EQ(fields.size(), 6U);
    fields[1]->setText("888");
    for (std::size_t i = 1; i < fields.size(); ++i)
        EXPECT_FALSE(fields[i - 1]->overlaps(*fields[i])) << fields[i]->text();
}

TEST(CatchPageTest, HomeBeforeTheGameExistsJustReturnsToTheMenu) {
    Reader book(Page::Bubbles);
    // The second row acts on the very frame that would start the game; the last follows a visit that had one.
    for (const int frames : {10, 34, 60, 10}) {
        book.wait(frames);
        book.leaveBy("homebt2_919");
        book.wait(50);
        EXPECT_EQ(book.frame(), 4);
        EXPECT_EQ(book.lookUp("Game"), nullptr);
        book.leaveBy("ui3bt");
    }
}

}  // namespace
}  // namespace fern::tests
