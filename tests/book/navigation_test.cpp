/*
 * Walks through the book by its controls and checks, for each, how many frames pass before the
 * page turns, which frame it leads to, what is heard and how the characters left behind are
 * halted. Two tables, one of controls and one of films, supply the cases, and the characters'
 * expected states come from the fixed table of the casts. A test sets those characters playing,
 * leaves the page and then examines them, though the page no longer shows them. The last test
 * follows the mute from page to page.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chapters/cast.h"
#include "support/fixed_cast.h"
#include "support/reader.h"

namespace fern::tests {
namespace {

using timeline::Clip;
using Names = std::vector<std::string>;

constexpr int kMenu = 4;

/// What leaving chapter 1 to 5's page, or its film, must do to each clip, by name.
using Reset = std::map<std::string, Halt>;

// Takes one column of the casts' table, the film's or the page's. Clips marked absent are left
// out, so every name in the result can be looked up on the stage. The chapter counts from 1.
Reset resetOf(int chapter, bool film = false) {
    Reset reset;
    for (const Fixed& left : kCasts[chapter - 1]) {
        const Halt halt = film ? left.film : left.page;
        if (halt != Halt::Absent) reset[std::string(left.instance)] = halt;
    }
    return reset;
}

// The table of ways copies these when it is built. Constants of one file are built from top to
// bottom, so these must stay above it.
const Reset kReset1 = resetOf(1);
const Reset kReset2 = resetOf(2);
const Reset kReset3 = resetOf(3);
const Reset kReset4 = resetOf(4);
const Reset kReset5 = resetOf(5);

struct Way {
    Page from;
    // The instance name of the button, as it stands on the page.
    std::string control;
    /// From the tap to the turn of the page.
    int frames;
    // The frame of the main timeline on which the new page begins.
    int to;
    /// How often all sounds are stopped, and the tune that then plays.
    std::size_t silences;
    std::string tune;
    // Empty for pages without a cast, and then nothing is checked.
    Reset reset = {};
};

// clang-format off
const std::vector<Way> kWays{
    {Page::Menu,     "ui1bt",         1, 1711,  1, "tune-chapter1"},
    {Page::Menu,     "ui2bt",         1, 6,     1, "tune-chapter1"},
    {Page::Menu,     "ui3bt",         1, 1671,  1, "tune-bubbles"},
    {Page::Menu,     "ui4bt",         1, 206,   1, "tune-gallery"},
    {Page::Menu,     "ui5bt",         1, 1791,  1, "tune-worms"},
    {Page::Menu,     "newappbt",      0, 5,     0, "tune-menu"},
    {Page::MoreApps, "back_ic3",      4, kMenu, 0, "tune-menu"},
    {Page::Chapter1, "homebt3_238",   4, kMenu, 1, "tune-menu",     kReset1},
    {Page::Chapter1, "autobt_240",    4, 1934,  1, "score1",        kReset1},
    {Page::Chapter1, "nextbt1_229",   4, 46,    1, "tune-chapter2", kReset1},
    {Page::Chapter2, "homebt4_442",   4, kMenu, 1, "tune-menu",     kReset2},
    {Page::Chapter2, "autobt2_441",   4, 2914,  2, "score2",        kReset2},
    {Page::Chapter2, "nextbt2_438",   4, 86,    1, "tune-chapter3", kReset2},
    {Page::Chapter2, "prevbt2_439",   4, 6,     1, "tune-chapter1", kReset2},
    {Page::Chapter3, "homebt5_526",   4, kMenu, 1, "tune-menu",     kReset3},
    {Page::Chapter3, "autobt3_525",   4, 3473,  2, "score3",        kReset3},
    {Page::Chapter3, "nextbt3_524",   4, 126,   1, "tune-chapter4", kReset3},
    {Page::Chapter3, "prevbt3_523",   4, 46,    1, "tune-chapter2", kReset3},
    {Page::Chapter4, "homebt6_637",   4, kMenu, 1, "tune-menu",     kReset4},
    {Page::Chapter4, "autobt4_636",   4, 4064,  2, "score4",        kReset4},
    {Page::Chapter4, "nextbt4_634",   4, 166,   1, "tune-chapter5", kReset4},
    {Page::Chapter4, "prevbt4_635",   4, 86,    1, "tune-chapter3", kReset4},
    {Page::Chapter5, "homebt6_1_754", 4, kMenu, 1, "tune-menu",     kReset5},
    {Page::Chapter5, "autobt5_753",   4, 4728,  2, "score5",        kReset5},
    {Page::Chapter5, "nextbt5_751",   4, 206,   1, "tune-gallery",  kReset5},
    {Page::Chapter5, "prevbt5_752",   4, 126,   1, "tune-chapter4", kReset5},
    {Page::Copy1,    "homebt3_238",   4, kMenu, 1, "tune-menu",     kReset1},
    {Page::Copy1,    "nextbt1_1_921", 4, 1751,  0, "tune-chapter2", kReset1},
    {Page::Copy2,    "home11btn",     5, kMenu, 1, "tune-menu",     kReset2},
    {Page::Copy2,    "next11btn",     5, 86,    1, "tune-chapter3", kReset2},
    {Page::Copy2,    "prev11btn",     5, 1711,  0, "tune-chapter1", kReset2},
    {Page::Gallery,  "homebt6_2_916", 4, kMenu, 1, "tune-menu"},
};

struct Film {
    Page chapter;
    std::string start;
    std::string leave;
    int frames;
    int chapterFrame;
    Reset reset;
};

// The frames are each film's whole length. Chapter 1's begins at 1934 and 980 frames later, at
// 2914, chapter 2's begins, as the table of ways has it. A film that grows or shrinks therefore
// moves the starts of those after it.
const std::vector<Film> kFilms{
    {Page::Chapter1, "autobt_240",  "return1_989",  980,  6,   resetOf(1, true)},
    {Page::Chapter2, "autobt2_441", "return2_1015", 559,  46,  resetOf(2, true)},
    {Page::Chapter3, "autobt3_525", "return3_1026", 591,  86,  resetOf(3, true)},
    {Page::Chapter4, "autobt4_636", "return4_1034", 664,  126, resetOf(4, true)},
    {Page::Chapter5, "autobt5_753", "return5_1048", 1212, 166, resetOf(5, true)},
};
// clang-format on

/// Sets the named clips playing on frames without a script, and holds on to them while their page goes.
class LeftBehind {
public:
    // All clips are gathered first, because hasRoom looks them up by name, and at() throws for a
    // name that the page lacks. Only the clips that have an expectation are then set playing.
    LeftBehind(Reader& reader, Reset reset) : reset_(std::move(reset)) {
        for (const auto& child : reader.stage().root().children()) {
            if (auto clip = std::dynamic_pointer_cast<Clip>(child)) clips_[child->name()] = std::move(clip);
        }
        for (const auto& [name, halt] : reset_) reader.clip(name).playFrom(hasRoom(name) ? kFreeFrame : 1);
    }

    // To be called after the page has been left. A rewound clip stands on frame 1, while a stopped
    // one must stand further on, which a clip with few frames cannot prove, so for those standing
    // still is enough.
    void expectReset() const {
        for (const auto& [name, halt] : reset_) {
            const Clip& clip = *clips_.at(name);
            switch (halt) {
                case Halt::Rewind: EXPECT_TRUE(!clip.playing() && clip.currentFrame() == 1) << name; break;
                case Halt::Stop:
                    EXPECT_TRUE(!clip.playing() && (clip.currentFrame() > 1 || !hasRoom(name))) << name;
                    break;
                case Halt::Stay: EXPECT_TRUE(clip.playing()) << name; break;
                case Halt::Absent: break;
            }
        }
    }

private:
    static constexpr int kFreeFrame = 3;

    // From frame 3 a clip plays on for the four or five frames that leaving takes, to about frame
    // 8. With more than ten frames it cannot have come round to frame 1 by itself, so a 1 means a
    // rewind.
    bool hasRoom(const std::string& name) const { return clips_.at(name)->frameCount() > 10; }

    Reset reset_;
    // Shared ownership keeps the clips alive once their page has let go of them.
    std::map<std::string, std::shared_ptr<Clip>> clips_;
};

TEST(Navigation, EveryControlLeadsWhereItShould) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.control);
        Reader reader(way.from);
        // A story page plays in for 39 frames, chapter 1 from 6 to 45 for example, and is at rest
        // after this.
        reader.wait(39);
        const LeftBehind cast(reader, way.reset);
        // Clears what the opening page reported, so that the silences counted below belong to the
        // way out alone.
        reader.events();

        EXPECT_EQ(reader.leaveBy(way.control), way.frames);
        EXPECT_EQ(reader.frame(), way.to);
        // The menu on 4 and the page of other apps on 5 stand still, while the story's pages, the
        // films and the gallery start by playing.
        EXPECT_EQ(reader.clip(".").playing(), way.to > 5);
        EXPECT_EQ(reader.events("stop-all-sounds").size(), way.silences);
        EXPECT_EQ(reader.tunes(), Names{way.tune});
        cast.expectReset();
    }
}

// The test of the moments passes over a character that the table lacks, so this is where a missing
// one fails. Whole lists are compared, so an extra name or another order fails too.
TEST(Navigation, TheTableAndTheCastsNameTheSameCastInTheSameOrder) {
    for (int chapter = 1; chapter <= chapters::kChapters; ++chapter) {
        std::vector<std::string_view> inTheCast;
        for (const chapters::Role& role : chapters::rolesOf(chapter)) inTheCast.push_back(role.instance);
        std::vector<std::string_view> inTheTable;
        for (const Fixed& fixed : kCasts[chapter - 1]) inTheTable.push_back(fixed.instance);
        EXPECT_EQ(inTheCast, inTheTable) << "chapter " << chapter;
    }
}

TEST(Navigation, EveryStoryPagePlaysInAndRests) {
    const std::map<Page, int> lastFrames{{Page::Chapter1, 45},  {Page::Chapter2, 85},  {Page::Chapter3, 125},
                                         {Page::Chapter4, 165}, {Page::Chapter5, 205}, {Page::Copy1, 1750},
                                         {Page::Copy2, 1790}};
    for (const auto& [page, last] : lastFrames) {
        Reader reader(page);
        // Much longer than the 39 frames of playing in, so a page that ran on into the next one
        // would be caught.
        reader.wait(100);
        EXPECT_EQ(reader.frame(), last);
        EXPECT_EQ(reader.tunes().size(), 1U);
    }
}

TEST(Navigation, ASecondTapRestartsAControlsOwnPressButNotOneThatThePageBegan) {
    struct Case {
        Page page;
        const char* control;
        int framesAfterSecondTap;
    };
    // The second tap comes two frames after the first. Chapter 1's button starts its four frames
    // anew. The other two keep to the count already running: 5 - 2 leaves 3, and 4 - 2 leaves 2.
    for (const Case& test : {Case{Page::Chapter1, "nextbt1_229", 4}, Case{Page::Copy2, "next11btn", 3},
                             Case{Page::MoreApps, "back_ic3", 2}}) {
        Reader reader(test.page);
        reader.wait(39);
        reader.tap(test.control);
        reader.wait(2);
        EXPECT_EQ(reader.leaveBy(test.control), test.framesAfterSecondTap) << test.control;
    }
}

TEST(Navigation, OfTwoControlsTappedTogetherOneActs) {
    struct Case {
        Page page;
        const char* first;
        const char* second;
        std::size_t silences;
    };
    // The button to the other apps turns the page at once and silences nothing, so a count of 0
    // shows that the chapter's button, tapped before it, never acted.
    for (const Case& test : {Case{Page::Menu, "ui2bt", "ui4bt", 1}, Case{Page::Menu, "ui2bt", "newappbt", 0},
                             Case{Page::Chapter3, "nextbt3_524", "prevbt3_523", 1}}) {
        Reader reader(test.page);
        reader.tap(test.first);
        reader.tap(test.second);
        reader.wait(4);
        // By now one of the two has turned the page. The 20 frames after this give the other time
        // to act as well, which would change the scene.
        const timeline::Scene* reached = reader.clip(".").currentScene();
        reader.wait(20);
        EXPECT_EQ(reader.clip(".").currentScene(), reached) << test.second;
        EXPECT_EQ(reader.events("stop-all-sounds").size(), test.silences) << test.second;
    }
}

TEST(Navigation, TheSecondCopyPageAnswersOnlyOnceItRests) {
    Reader reader(Page::Copy2);
    // Nine frames short of rest. Each of these controls takes five frames, so one that had
    // answered would have led away before the end.
    reader.wait(30);
    for (const char* control : {"next11btn", "prev11btn", "home11btn"}) reader.tap(control);
    reader.wait(20);
    EXPECT_EQ(reader.frame(), 1790);
}

TEST(Navigation, TheMenuAnswersAgainAtEveryVisit) {
    Reader reader(Page::Menu);
    // The same reader goes round twice, so a menu whose buttons worked only on its first showing
    // would fail in the second round.
    for (int visit = 0; visit < 2; ++visit) {
        for (const char* control : {"ui2bt", "homebt3_238", "newappbt", "back_ic3"}) reader.leaveBy(control);
        EXPECT_EQ(reader.frame(), kMenu);
    }
}

TEST(Films, WatchedOutEachFallsSilentAndOpensItsChapter) {
    for (const Film& film : kFilms) {
        SCOPED_TRACE(film.start);
        Reader reader(film.chapter);
        reader.leaveBy(film.start);
        // The film's last frame itself goes back to the chapter, so only two frames are left here,
        // and the button needs four.
        reader.wait(film.frames - 3);
        // Too late: the button goes with the film, and never acts.
        reader.tap(film.leave);
        reader.wait(1);
        // Drops the earlier reports, so that the one silence counted is that of the film's end. A
        // tap that still acted would add another, or upset the frame ten later.
        reader.events();
        reader.wait(1);
        EXPECT_EQ(reader.frame(), film.chapterFrame);
        reader.wait(10);
        EXPECT_EQ(reader.frame(), film.chapterFrame + 10);
        EXPECT_EQ(reader.events("stop-all-sounds").size(), 1U);
    }
}

TEST(Films, EachCanBeLeftAtAnyTime) {
    const timeline::ClipClasses characters = chapters::cast();
    for (const Film& film : kFilms) {
        // The last of these is as late as leaving can still win: for 980 frames, 974 + 4 is 978,
        // one frame before the film would end by itself.
        for (const int watched : {0, film.frames / 2, film.frames - 6}) {
            SCOPED_TRACE(film.start + " after " + std::to_string(watched));
            Reader reader(film.chapter);
            // Read before the film starts, as the chapter must play the same tune when the reader
            // comes back to it.
            const Names tune = reader.tunes();
            reader.leaveBy(film.start);
            reader.wait(watched);
            // A chapter's own character would stand and wait for a tap.
            for (const auto& child : reader.stage().root().children()) {
                EXPECT_FALSE(characters.contains(child->symbolName())) << child->symbolName();
            }
            const LeftBehind cast(reader, film.reset);
            reader.events();

            EXPECT_EQ(reader.leaveBy(film.leave), 4);
            EXPECT_EQ(reader.frame(), film.chapterFrame);
            EXPECT_EQ(reader.events("stop-all-sounds").size(), 1U);
            EXPECT_EQ(reader.tunes(), tune);
            cast.expectReset();
        }
    }
}

TEST(SoundButton, AMuteOutlivesPagesAndActivationsAndEveryNewButtonShowsIt) {
    Reader reader(Page::Copy1);
    const timeline::Mixer& mixer = reader.stage().mixer();
    reader.tap("soundbt1/soundstopbtn");
    EXPECT_EQ(mixer.volume(), 0);
    // The mute and the silence of an inactive app are two separate volumes. If they shared one,
    // the activation below would undo the mute.
    EXPECT_EQ(mixer.rootVolume(), 1);

    reader.deactivate();
    reader.activate();
    for (const char* control : {"homebt3_238", "ui2bt", "nextbt1_229"}) reader.leaveBy(control);
    EXPECT_EQ(mixer.volume(), 0);
    // Frame 2 of the button shows the mute and frame 1 the sound. This button belongs to chapter
    // 2's page and was never tapped, so it must have read the state as it appeared.
    EXPECT_EQ(reader.frame("soundbt1"), 2);

    reader.wait(3);
    reader.tap("soundbt1/soundonbtn");
    EXPECT_EQ(mixer.volume(), 1);
    reader.tap("soundbt1/soundstopbtn");
    reader.tap("soundbt1/soundonbtn");
    reader.leaveBy("nextbt2_438");
    EXPECT_EQ(reader.frame("soundbt1"), 1);
}

}  // namespace
}  // namespace fern::tests
