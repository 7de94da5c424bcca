/*
 * Checks the book while it is being mauled, and plays its puzzles and walks home to show that it
 * still works. Frames pass here through watch(), which inspects the book around each one, while
 * the longer tasks wait in steps of kPageTurn frames. A failed ASSERT leaves only the method that
 * it is in, so the loops have to end by themselves after a failure.
 */
#include "monkey/warden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "games/level_table.h"

namespace fern::tests {
namespace {

/// Where every page but one has its home button, and a film its return button.
constexpr timeline::Point kHomeCorner{128, 128};
/// Longer than a control's press animation.
constexpr int kPageTurn = 10;
/// Longer than the mole game's opening, which has to end before its home button answers.
constexpr int kLongestWayHome = 150;
/// Longer than anything that a character does.
constexpr int kLongestSegment = 1000;

bool isMolePanel(std::string_view symbol) {
    return symbol.starts_with("TitleView") || symbol.starts_with("AlertView");
}

// At the point (1, 1) no entry of the matrix is multiplied by nought, so an infinite or NaN entry
// shows in the result.
bool isFinite(const timeline::Matrix& matrix) {
    const timeline::Point point = matrix.apply(timeline::Point{1, 1});
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// A copy page has the puzzle of the chapter that it copies.
const Puzzle* puzzleOn(Page page) {
    if (page == Page::Copy1) return puzzleOn(Page::Chapter1);
    if (page == Page::Copy2) return puzzleOn(Page::Chapter2);
    const auto found = std::ranges::find(kPuzzles, page, &Puzzle::page);
    return found != kPuzzles.end() ? &*found : nullptr;
}

}  // namespace

const PageRow& Warden::page() const {
    const int frame = reader_.stage().root().currentFrame();
    for (const PageRow& row : kPages) {
        if (row.first.globalFrame <= frame && frame <= row.last.globalFrame) return row;
    }
    throw std::logic_error("frame " + std::to_string(frame) + " is on no page");
}

void Warden::watch(int frames) {
    inspect();
    // The failure may come from inspect(), which can only return from itself, so it is looked up
    // before each frame.
    for (int frame = 0; frame < frames && !testing::Test::HasFailure(); ++frame) {
        reader_.wait(1);
        ++tally_.frames;
        inspect();
    }
}

void Warden::inspect() {
    reader_.events();
    const PageRow& here = page();
    for (const auto& child : reader_.stage().root().children()) {
        const std::string& symbol = child->symbolName();
        ASSERT_TRUE(here.page == Page::Worms || !isMolePanel(symbol)) << symbol << " lies over " << here.name;
        ASSERT_TRUE(here.page == Page::Bubbles || symbol != "Game") << "the catch game runs under " << here.name;
    }
    // Level rows count frames from the start of the mole game. The set takes a level once, however
    // often it is set up.
    const int moleFrame = reader_.frame() - shell::kMoleGame.framesBefore;
    if (std::ranges::count(games::kLevels, moleFrame, &games::LevelRow::setUpFrame) > 0) {
        tally_.moleLevels.insert(moleFrame);
    }
}

void Warden::inspectPicture() {
    reader_.stage().draw(picture_);
    ASSERT_FALSE(picture_.empty()) << page().name << " is blank";
    for (const auto& item : picture_) {
        ASSERT_TRUE(std::visit([](const auto& drawn) { return isFinite(drawn.matrix); }, item)) << page().name;
        if (const auto* drawn = std::get_if<timeline::PictureDraw>(&item)) {
            ASSERT_TRUE(std::ranges::all_of(drawn->bones, isFinite)) << page().name;
        }
    }
}

void Warden::playPuzzle() {
    // A press made just before may still be turning the page, and page() must name the one arrived
    // at.
    watch(kPageTurn);
    const PageRow& here = page();
    const Puzzle* puzzle = puzzleOn(here.page);
    if (puzzle == nullptr) return;
    // The second round starts from the solved puzzle, which must be playable again.
    for (const char* round : {"from where it was left", "a second time"}) {
        ASSERT_TRUE(followSolution(*puzzle)) << here.name << " cannot be played through " << round;
    }
    ++tally_.puzzlesPlayed;
}

bool Warden::followSolution(const Puzzle& puzzle) {
    for (const std::string& button : puzzle.solution) {
        awaitRest(puzzle);
        // A step that is done already has no button any more.
        if (reader_.lookUp(button) != nullptr) reader_.tap(button);
    }
    // Read straight after the last step, with no further wait for the cast to rest.
    return reader_.frame(puzzle.goal.who) == puzzle.goal.frame;
}

void Warden::awaitRest(const Puzzle& puzzle) {
    const auto busy = [this](const std::string& who) { return reader_.clip(who).playing(); };
    // Allows a hundred waits of 10 frames, and fails when the count comes to 1000. The count also
    // grows when watch() returns early after a failure, so the loop ends.
    for (int waited = 0; std::ranges::any_of(puzzle.cast, busy); waited += kPageTurn) {
        ASSERT_LT(waited, kLongestSegment) << *std::ranges::find_if(puzzle.cast, busy) << " never rests";
        watch(kPageTurn);
    }
}

void Warden::goHome() {
    watch(kPageTurn);
    const PageRow& start = page();
    // Presses again in each round, up to 15 times, since a page may not answer at first. The page
    // is looked up anew each time, as a press may lead to one that is not the menu.
    for (int waited = 0; reader_.frame() != shell::kMenu.globalFrame; waited += kPageTurn) {
        ASSERT_LT(waited, kLongestWayHome) << "there is no way home from " << start.name;
        const timeline::Point button = page().page == Page::MoreApps ? reader_.pointOn("back_ic3") : kHomeCorner;
        // In the frames before the menu's own there is nothing to press, only to wait for.
        if (page().page != Page::Menu) {
            reader_.press(button);
            reader_.release(button);
        }
        watch(kPageTurn);
    }
    ++tally_.waysHome;
}

}  // namespace fern::tests
