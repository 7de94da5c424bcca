/*
 * Plays scripted stories on the chapter pages and checks after each tap where the named characters
 * stand. tell() records their playheads, taps, and compares the result with the same record
 * changed by the step's `sent`; then waitFor() lets time run until those in `rest` stand still on
 * the right frames. The steps share one reader, so a story starts from whatever the one before it
 * left behind, and the order of stories in a test matters. Some tests also drive the reader
 * directly, one of them with random taps.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/puzzles.h"
#include "support/reader.h"

namespace fern::tests {
namespace {

using timeline::Clip;

/// Characters by instance name, each with a frame.
using Frames = std::map<std::string, int>;

// A tap that must be refused is a step with an empty `sent`. Its button must still be within reach
// of a press, so a hidden button does not pass for a refusal.
struct Step {
    /// The path of a button; empty for a step that only waits.
    std::string tap;
    /// Everyone whom the tap sets playing, and from where. If it is nobody, the tap must also be silent.
    Frames sent = {};
    /// Those who are then waited for, and where they must come to rest.
    Frames rest = {};
};

using Story = std::vector<Step>;

using Playheads = std::map<std::string, std::pair<int, bool>>;

// Looks only at the direct children of the root. Clips without a name are left out, since no story
// could refer to them.
Playheads playheads(Reader& reader) {
    Playheads all;
    for (const auto& child : reader.stage().root().children()) {
        const auto* clip = dynamic_cast<const Clip*>(child.get());
        if (clip != nullptr && !clip->name().empty()) all[clip->name()] = {clip->currentFrame(), clip->playing()};
    }
    return all;
}

// Time runs for everybody while one character is awaited, so those later in the map may already be
// at rest and cost no more waiting. Each gets at most 1000 waits, so a clip that loops for ever
// fails the test instead of hanging it.
void waitFor(Reader& reader, const Frames& rest) {
    for (const auto& [who, frame] : rest) {
        for (int patience = 1000; patience > 0 && reader.clip(who).playing(); --patience) reader.wait(1);
        ASSERT_FALSE(reader.clip(who).playing()) << who << " never rests";
        ASSERT_EQ(reader.frame(who), frame) << who;
    }
}

void tell(Reader& reader, const Story& story) {
    int number = 0;
    for (const Step& step : story) {
        SCOPED_TRACE("step " + std::to_string(++number) + ": " + step.tap);
        if (!step.tap.empty()) {
            // Starts from where everybody is now, so a character that the step does not list must
            // come out of the tap with the same frame and playing state. When Ovi's own tap is
            // tested, for example, dragonfbt1 is tapped while rhambt1 plays on frame 87, and the
            // comparison expects 87 and playing for rhambt1.
            Playheads expected = playheads(reader);
            // at() throws for a name that is not on the root, so a misspelt character cannot slip
            // through.
            for (const auto& [who, frame] : step.sent) expected.at(who) = {frame, true};
            // Clears away what happened before the tap, so that the check for silence below sees
            // only the tap's own events.
            reader.events();
            ASSERT_TRUE(reader.find(step.tap)) << "no press reaches it";
            reader.tap(step.tap);
            ASSERT_EQ(playheads(reader), expected);
            ASSERT_TRUE(!step.sent.empty() || reader.events().empty());
        }
        // A fatal assertion leaves only the function it stands in. This passes the failure on, so
        // that no later step runs from a wrong position.
        ASSERT_NO_FATAL_FAILURE(waitFor(reader, step.rest));
    }
}

/// Tells the stories one after the other on a fresh page.
void tell(Page page, const std::vector<Story>& stories) {
    Reader reader(page);
    int number = 0;
    for (const Story& story : stories) {
        SCOPED_TRACE("story " + std::to_string(++number));
        ASSERT_NO_FATAL_FAILURE(tell(reader, story));
    }
}

// clang-format off

const Story kDawn{{"", {}, {{"tvmom1bt", 2}, {"ovibt1", 11}, {"rhambt1", 86}, {"dragonfbt1", 41}}}};
// kReturn starts each character one frame past its rest in kAfterTheft, 193 to 194 for tvmom1bt.
// kAfterReturn puts tvmom1bt and ovibt1 back on their kDawn frames, but leaves the eggs on rests
// of their own, 271 and 269.
const Frames kTheft{{"tvmom1bt", 39}, {"ovibt1", 42}, {"eggbt1", 35}, {"eggbt2", 34}};
const Frames kAfterTheft{{"tvmom1bt", 193}, {"ovibt1", 195}, {"eggbt1", 189}, {"eggbt2", 188}};
const Frames kReturn{{"tvmom1bt", 194}, {"ovibt1", 196}, {"eggbt1", 190}, {"eggbt2", 189}};
const Frames kAfterReturn{{"tvmom1bt", 2}, {"ovibt1", 11}, {"eggbt1", 271}, {"eggbt2", 269}};

// Where both name the same character, merge() keeps the entry of `some`, so the left operand wins.
Frames operator+(Frames some, Frames more) {
    some.merge(more);
    return some;
}

TEST(Chapter1, MotherMissesTheTheftAndGetsHerEggsBackAgainAndAgain) {
    // Ends with rhambt1, dragonfbt1 and ovibt1 on their kDawn frames but tvmom1bt on 38 instead of
    // 2, so the second telling also covers that start. The refused tap on ovi1btn depends on
    // timing: rhambt1 takes 30 frames from 489 to 519, in which tvmom1bt gets from 3 to 33, short
    // of her rest on 38.
    const Story round{
        {"rhambt1/rham1btn",      {{"rhambt1", 87}},    {{"rhambt1", 190}}},
        {"dragonfbt1/dragonf1btn", {{"dragonfbt1", 42}}, {{"dragonfbt1", 126}}},
        {"ovibt1/ovi1btn",        {{"ovibt1", 12}},     {{"ovibt1", 41}}},
        {"tvmom1bt", kTheft + Frames{{"dragonfbt1", 127}, {"rhambt1", 191}},
                     kAfterTheft + Frames{{"dragonfbt1", 41}, {"rhambt1", 228}}},
        {"dragonfbt1/dragonf1btn"},
        {"tvmom1bt/tvmom3btn", kReturn + Frames{{"rhambt1", 229}}, kAfterReturn + Frames{{"rhambt1", 488}}},
        {"rhambt1/rham3btn", {{"rhambt1", 489}, {"tvmom1bt", 3}}, {{"rhambt1", 519}}},
        // Mother is still shooing.
        {"ovibt1/ovi1btn"},
        {"rhambt1/rham4btn", {{"rhambt1", 520}}, {{"rhambt1", 86}, {"tvmom1bt", 38}}},
    };
    for (const Page page : {Page::Chapter1, Page::Copy1}) tell(page, {kDawn, round, round});
}

// With both visitors waiting, on 126 and 190, the first tap on tvmom2btn moves only dragonfbt1 and
// the second moves rhambt1. The opening step has no `rest`, so the two taps after it fall while
// tvmom1bt is still playing and are refused.
TEST(Chapter1, OneHonkSeesOffOneVisitorTheSkinkFirst) {
    tell(Page::Chapter1, {kDawn, {
        {"tvmom1bt/tvmom1btn", {{"tvmom1bt", 3}}},
        {"rhambt1/rham1btn"},
        {"dragonfbt1/dragonf1btn", {}, {{"tvmom1bt", 38}}},
        {"rhambt1/rham1btn", {{"rhambt1", 87}}},
        {"dragonfbt1/dragonf1btn", {{"dragonfbt1", 42}}, {{"dragonfbt1", 126}, {"rhambt1", 190}}},
        {"tvmom1bt/tvmom2btn", {{"tvmom1bt", 3}, {"dragonfbt1", 127}}, {{"tvmom1bt", 38}, {"dragonfbt1", 41}}},
        {"tvmom1bt/tvmom2btn", {{"tvmom1bt", 3}, {"rhambt1", 191}}, {{"tvmom1bt", 38}, {"rhambt1", 228}}},
        {"dragonfbt1/dragonf1btn", {{"dragonfbt1", 42}}, {{"dragonfbt1", 126}}},
        {"dragonfbt1/skink1btn", {{"tvmom1bt", 3}, {"dragonfbt1", 127}}, {{"tvmom1bt", 38}, {"dragonfbt1", 41}}},
        {"ovibt1/ovi1btn", {{"ovibt1", 12}}, {{"ovibt1", 41}}},
        {"ovibt1/ovi2btn", kTheft, kAfterTheft},
        {"tvmom1bt/tvmom3btn", kReturn + Frames{{"rhambt1", 229}}, kAfterReturn + Frames{{"rhambt1", 488}}},
        {"tvmom1bt/tvmom1btn", {{"tvmom1bt", 3}, {"rhambt1", 489}}, {{"tvmom1bt", 38}, {"rhambt1", 519}}},
    }});
}

// kTheft stands alone here, so rhambt1 must stay on 190 and dragonfbt1 on 126, whereas the tap on
// tvmom1bt in the first test sends both off along with the theft. rhambt1 is still there after the
// return, when rham2btn moves it on to 191.
TEST(Chapter1, OvisOwnTapLeavesTheOthersWaitingForMother) {
    tell(Page::Chapter1, {kDawn, {
        {"rhambt1/rham1btn", {{"rhambt1", 87}}},
        {"dragonfbt1/dragonf1btn", {{"dragonfbt1", 42}}},
        {"ovibt1/ovi1btn", {{"ovibt1", 12}}, {{"ovibt1", 41}, {"dragonfbt1", 126}, {"rhambt1", 190}}},
        {"ovibt1/ovi2btn", kTheft, kAfterTheft},
        {"rhambt1/rham2btn"},
        {"dragonfbt1/skink1btn"},
        {"tvmom1bt/tvmom3btn", kReturn, kAfterReturn},
        {"ovibt1/ovi1btn", {{"ovibt1", 12}}, {{"ovibt1", 41}}},
        {"rhambt1/rham2btn", {{"rhambt1", 191}, {"tvmom1bt", 3}}},
        {"ovibt1/ovi2btn"},
    }});
}

TEST(Chapter1, TheTakenEggsLieLowWhileOviIsOutAndTheRestAlwaysAnswer) {
    // The first three steps wait for nobody, so the four run side by side until the last step sees
    // all of them back on frame 1.
    const Story playthings{
        {"eggbt3/egg4btn", {{"eggbt3", 2}}},
        {"eggbt4/egg5btn", {{"eggbt4", 2}}},
        {"treebracbt1/treebrac1btn", {{"treebracbt1", 2}}},
        {"treebracbt3/treebrac3btn", {{"treebracbt3", 2}},
                                     {{"eggbt3", 1}, {"eggbt4", 1}, {"treebracbt1", 1}, {"treebracbt3", 1}}},
    };
    // An egg changes its button with the frame it rests on: eggbt1 has egg2btn at first, egg2_1btn
    // on 34 and egg2_2btn on 271, and each can send it to 2. The taps are refused on the fresh
    // page and again while ovibt1 rests on 41.
    tell(Page::Chapter1, {{{"eggbt1/egg2btn"}, {"eggbt2/egg3btn"}}, playthings, kDawn, {
        {"eggbt1/egg2btn",   {{"eggbt1", 2}}, {{"eggbt1", 34}}},
        {"eggbt1/egg2_1btn", {{"eggbt1", 2}}, {{"eggbt1", 34}}},
        {"eggbt2/egg3btn",   {{"eggbt2", 2}}, {{"eggbt2", 33}}},
        {"eggbt2/egg3_1btn", {{"eggbt2", 2}}, {{"eggbt2", 33}}},
        {"ovibt1/ovi1btn",   {{"ovibt1", 12}}, {{"ovibt1", 41}}},
        {"eggbt1/egg2_1btn"},
        {"eggbt2/egg3_1btn"},
        {"ovibt1/ovi2btn", kTheft, kAfterTheft},
    }, playthings, {
        {"tvmom1bt/tvmom3btn", kReturn, kAfterReturn},
        {"ovibt1/ovi1btn",   {{"ovibt1", 12}}, {{"ovibt1", 41}}},
        {"eggbt1/egg2_2btn", {{"eggbt1", 2}}, {{"eggbt1", 34}}},
        {"eggbt2/egg3_2btn", {{"eggbt2", 2}}, {{"eggbt2", 33}}},
    }});
}

const Story kMorning{{"", {}, {{"tvmom1bt1", 44}}}};
const Frames kFanfare{{"tvneigh1bt1", 2}, {"tvneigh2bt1", 2}, {"tvmom1bt1", 111}};
// First, second and third mean the egg, not the order: the next test tells kHatchThird before this
// one. The last tap here sends tvneigh1bt1, tvneigh2bt1 and tvmom1bt1 to 95, 112 and 174, where
// the other two eggs share kFanfare.
const Story kHatchFirst{
    {"egg1bt1/egg1mv1btn", {{"egg1bt1", 2}},  {{"egg1bt1", 15}}},
    {"egg1bt1/egg1mv2btn", {{"egg1bt1", 16}}, {{"egg1bt1", 26}}},
    {"egg1bt1/egg1mv3btn", {{"egg1bt1", 27}, {"tvneigh1bt1", 95}, {"tvneigh2bt1", 112}, {"tvmom1bt1", 174}},
                           {{"egg1bt1", 38}, {"tvmom1bt1", 44}}},
};
const Story kHatchSecond{
    {"egg2bt1/egg2mv1btn", {{"egg2bt1", 2}},  {{"egg2bt1", 14}}},
    {"egg2bt1/egg2mv2btn", {{"egg2bt1", 15}}, {{"egg2bt1", 25}}},
    {"egg2bt1/egg2mv3btn", kFanfare + Frames{{"egg2bt1", 26}}, {{"egg2bt1", 36}, {"tvmom1bt1", 44}}},
};
const Story kHatchThird{
    {"egg3bt1/egg3mv1btn", {{"egg3bt1", 2}},  {{"egg3bt1", 15}}},
    {"egg3bt1/egg3mv2btn", {{"egg3bt1", 16}}, {{"egg3bt1", 25}}},
    {"egg3bt1/egg3mv3btn", kFanfare + Frames{{"egg3bt1", 26}}, {{"egg3bt1", 46}, {"tvmom1bt1", 44}}},
};

TEST(Chapter2, MotherGreetsHerBabiesWhenAllThreeAreHatchedAndStill) {
    const Frames together{{"egg1bt1", 38}, {"egg2bt1", 36}, {"egg3bt1", 46}, {"tvmom1bt1", 44}};
    // From `together`, meet1btn sends all four off; while egg1bt1 or egg2bt1 plays it is refused.
    // Those refused steps then wait for `together`, so that the next tap starts from rest, and the
    // round ends there too and can be told again.
    const Story round{
        {"tvmom1bt1/meet1btn", {{"egg1bt1", 81}, {"egg2bt1", 71}, {"egg3bt1", 90}, {"tvmom1bt1", 213}}, together},
        {"tvmom1bt1/tvmom1mv1btn", {{"tvmom1bt1", 45}}, together},
        {"egg1bt1/egg1mv4btn", {{"egg1bt1", 39}}},
        {"tvmom1bt1/meet1btn", {}, together},
        {"egg2bt1/egg2mv4btn", {{"egg2bt1", 37}}},
        {"tvmom1bt1/meet1btn", {}, together},
        // Only for the third baby does she hum.
        {"egg3bt1/egg3mv4btn", {{"egg3bt1", 47}}},
        {"tvmom1bt1/meet1btn", {{"tvmom1bt1", 45}}, together},
    };
    for (const Page page : {Page::Chapter2, Page::Copy2}) {
        tell(page, {kMorning, kHatchThird, {{"tvmom1bt1/meet1btn"}}, kHatchFirst, kHatchSecond, round, round});
    }
}

TEST(Chapter2, EachTreeAnswersEveryTapByItself) {
    // The numbers of tree and button drift apart: tree4bt holds tree3btn and tree5bt holds
    // tree4btn.
    const Story trees{
        {"tree1bt/tree1btn", {{"tree1bt", 2}}, {{"tree1bt", 1}}},
        {"tree2bt/tree2btn", {{"tree2bt", 2}}, {{"tree2bt", 1}}},
        {"tree4bt/tree3btn", {{"tree4bt", 2}}, {{"tree4bt", 1}}},
        {"tree5bt/tree4btn", {{"tree5bt", 2}}, {{"tree5bt", 1}}},
    };
    tell(Page::Chapter2, {trees, trees});
}

const Frames kMeadow{{"tvcapbt1", 2}, {"tvmombt2", 2}, {"vupibt1", 1}, {"tvbabybt1", 1}, {"tvbabybt3", 1},
                     {"tvneighbt1", 1}, {"tvneighbt2", 1}, {"tvneighbt3", 1}};

TEST(Chapter3, EveryTapEndsWhereItBeganAndCapDoesOneThingAtATime) {
    // The first step waits for nobody, so the next two taps are tried while tvcapbt1 plays from 3.
    // Further down, tvcap1btn is refused although tvcapbt1 itself stands on 2, because the four
    // tapped just before are still playing.
    const Story round{
        {"tvbabybt1/tvbaby1btn", {{"tvbabybt1", 2}, {"tvcapbt1", 3}}},
        {"tvbabybt3/tvbaby3btn"},
        {"vupibt1/vupi1btn", {}, kMeadow},
        {"tvbabybt3/tvbaby3btn", {{"tvbabybt3", 2}, {"tvcapbt1", 3}}, kMeadow},
        {"tvcapbt1/tvcap1btn", {{"tvcapbt1", 109}, {"tvmombt2", 370}, {"vupibt1", 319}}, kMeadow},
        {"tvneighbt1/tvneigh1btn", {{"tvneighbt1", 2}}},
        {"tvneighbt2/tvneigh2btn", {{"tvneighbt2", 2}}},
        {"tvneighbt3/tvneigh3btn", {{"tvneighbt3", 2}}},
        {"tvmombt2/tvmoma1btn", {{"tvmombt2", 3}}},
        {"tvcapbt1/tvcap1btn"},
        // Pip cuts into all four.
        {"vupibt1/vupi1btn", {{"vupibt1", 2}, {"tvcapbt1", 246}, {"tvmombt2", 100},
                              {"tvneighbt1", 58}, {"tvneighbt2", 61}, {"tvneighbt3", 60}},
                             {{"tvcapbt1", 2}, {"tvmombt2", 2}}},
        // He is the last to get home.
        {"tvcapbt1/tvcap1btn", {}, kMeadow},
    };
    tell(Page::Chapter3, {{{"vupibt1/vupi1btn", {}, kMeadow}}, round, round});
}

const Frames kForest{{"rapbt1", 91}, {"rapbt2", 91}, {"ankylbt1", 14}, {"tribt1", 14}, {"vupibt2", 138}};

TEST(Chapter4, PipSharesTheBerriesOnceBothRaptorsAreSeenOffInEitherOrder) {
    // Each tap on ankylbt1 or tribt1 comes while the raptor tapped just before is playing, and so
    // is refused. Both then wait for kForest, which leaves the puzzle as it was.
    const Story teasing{
        {"vupibt2/vupi2btn"},
        {"rapbt1/rap1btn", {{"rapbt1", 92}, {"vupibt2", 139}}},
        {"ankylbt1/ankyl1btn", {}, kForest},
        {"rapbt2/rap2btn", {{"rapbt2", 92}, {"vupibt2", 139}}},
        {"tribt1/tri1btn", {}, kForest},
    };
    const Step thump{"ankylbt1/ankyl1btn", {{"ankylbt1", 15}, {"rapbt1", 219}}, {{"rapbt1", 342}}};
    const Step charge{"tribt1/tri1btn", {{"tribt1", 15}, {"rapbt2", 204}}, {{"rapbt2", 269}}};
    // Depending on the order, the tap is refused because the other raptor is still there, or
    // because ankylbt1 has not finished. After thump, rapbt1 has taken 123 frames from 219 to 342,
    // which leaves ankylbt1 on 138, far from 223.
    const Step ankylosaurProud{"vupibt2/vupi2btn", {}, {{"ankylbt1", 223}}};
    const Step triceratopsProud{"vupibt2/vupi2btn", {}, {{"tribt1", 233}}};
    // tribt1 sets off from 233, the very frame it rests on, while rapbt1, rapbt2 and ankylbt1
    // start one past their rests, such as 342 to 343. The comparison still notices tribt1, because
    // its playing flag changes.
    const Step finale{"vupibt2/vupi2btn",
                      {{"rapbt1", 343}, {"rapbt2", 270}, {"tribt1", 233}, {"ankylbt1", 224}, {"vupibt2", 228}},
                      kForest};
    tell(Page::Chapter4, {{{"", {}, kForest}},
                          teasing, {thump, ankylosaurProud, charge, triceratopsProud, finale},
                          teasing, {charge, triceratopsProud, thump, ankylosaurProud, finale}});
}

const Frames kValley{{"tvcapbt3", 271}, {"tribt2", 166}, {"ankylbt2", 139}, {"bronbt1", 113}, {"vupibt3", 253},
                     {"bigterribt2", 1}};

TEST(Chapter5, AnyOfFourCallsTheBigOneOnceTheLineIsMade) {
    // shove, crack and stretch all bring tvcapbt3 back to 271, so they can follow one another in
    // any order. The steps from `pip` to `brontosaur` hold nothing but a tap, so they expect a
    // refusal.
    const Step shove{"tribt2/tri2btn", {{"tribt2", 167}, {"tvcapbt3", 272}}, {{"tribt2", 358}, {"tvcapbt3", 271}}};
    const Step crack{"ankylbt2/ankyl2btn", {{"ankylbt2", 140}, {"tvcapbt3", 460}},
                     {{"ankylbt2", 327}, {"tvcapbt3", 271}}};
    const Step stretch{"bronbt1/bron1btn", {{"bronbt1", 114}, {"tvcapbt3", 655}},
                       {{"bronbt1", 265}, {"tvcapbt3", 271}}};
    const Step listen{"tvcapbt3/tvcap2btn", {{"tvcapbt3", 834}}};
    const Step pip{"vupibt3/vupi3btn"};
    const Step cap{"tvcapbt3/tvcap2btn"};
    const Step triceratops{"tribt2/tri3btn"};
    const Step ankylosaur{"ankylbt2/ankyl3btn"};
    const Step brontosaur{"bronbt1/bron2btn"};

    // Borrows only the taps of the three steps, without their `sent`, so all three must be refused
    // while tvcapbt3 plays from 834.
    const Story busyCap{listen, {shove.tap}, {crack.tap}, {stretch.tap, {}, kValley}};
    // Each of the three is once the one who is missing.
    const std::vector<Story> lineUps{
        {shove, cap, crack, cap, pip, triceratops, ankylosaur, stretch},
        {crack, cap, stretch, cap, pip, ankylosaur, brontosaur, shove},
        {stretch, cap, shove, cap, pip, brontosaur, triceratops, crack},
        {shove, crack, stretch},
    };
    // Matched by index with lineUps, so the two must keep the same length: line-up i is followed
    // by a call from callers[i].
    const std::vector<Step> callers{pip, triceratops, ankylosaur, brontosaur};

    std::vector<Story> stories{{{"", {}, kValley}}, busyCap};
    // Each pass ends on kValley, from which the next line-up starts. The call is accepted while
    // tvcapbt3 is still playing, and bigterribt2 starts on 1, where it already stood, so only its
    // playing flag shows the change. Once it rests on 71, the same call is refused.
    for (std::size_t i = 0; i < callers.size(); ++i) {
        stories.push_back(lineUps[i]);
        stories.push_back({
            listen,
            {callers[i].tap, {{"bigterribt2", 1}}, {{"bigterribt2", 71}}},
            // Cap listens for longer than the big one takes to come.
            {"bigterribt2/bigterri1btn", {}, {{"tvcapbt3", 271}}},
            cap, callers[i],
            {"bigterribt2/bigterri1btn", {{"tvcapbt3", 918}, {"bigterribt2", 72}, {"vupibt3", 254}, {"tribt2", 359},
                                          {"ankylbt2", 328}, {"bronbt1", 266}}, kValley},
        });
    }
    tell(Page::Chapter5, stories);
}

// clang-format on

TEST(Chapter5, TheGrassAnswersAtAnyTime) {
    Reader reader(Page::Chapter5);
    for (int round = 0; round < 2; ++round) {
        for (const char* button : {"grassbt1/grass1btn", "grassbt2/grass2btn"}) {
            // After this wait the button must also be off frame 2, since the check below looks for
            // a jump to 2 and would otherwise pass without the tap having done anything.
            reader.wait(reader.clip(button).parentClip()->frameCount());
            while (reader.frame(button) == 2) reader.wait(1);
            reader.tap(button);
            EXPECT_EQ(reader.frame(button), 2);
            EXPECT_TRUE(reader.clip(button).playing());
            EXPECT_TRUE(reader.clip(button).parentClip()->playing());
        }
        tell(reader, {{"grassbt3/grass3btn", {{"grassbt3", 2}}, {{"grassbt3", 1}}}});
    }
}

TEST(Chapters, ComingBackStartsThePuzzleAfresh) {
    Reader reader(Page::Chapter2);
    tell(reader, kHatchFirst);
    reader.leaveBy("nextbt2_438");
    reader.leaveBy("prevbt3_523");
    EXPECT_EQ(reader.frame("tvmom1bt1"), 1);
    // If egg1bt1 had kept its rest on 38, this would fail at the first step, where egg1mv1btn must
    // send it to 2.
    tell(reader, kHatchFirst);
}

TEST(Chapters, WildTappingNeverStrandsAPuzzleOrHidesAButton) {
    for (const Puzzle& chapter : kPuzzles) {
        Reader reader(chapter.page);
        // The fixed seed makes a failure come back with the same waits and taps.
        const timeline::RandomSource random = timeline::seededRandom(7);
        // The result is used as an index, so random() has to stay below 1.
        const auto below = [&](std::size_t limit) { return static_cast<int>(random() * static_cast<double>(limit)); };
        int finishes = 0;
        // A puzzle that got stuck would use up its 4000 turns before the fifth finish, and the
        // count after the loop would show it.
        for (int taps = 0; taps < 4000 && finishes < 5; ++taps) {
            reader.wait(below(40));
            const std::string& who = chapter.cast[below(chapter.cast.size())];
            // Gathered anew on each turn, because the buttons present depend on the clip's frame.
            // A clip without any just uses up the turn.
            std::vector<std::string> buttons;
            for (const auto& child : reader.clip(who).children()) {
                if (child->name().ends_with("btn")) buttons.push_back(who + "/" + child->name());
            }
            if (buttons.empty()) continue;
            const int before = reader.frame(chapter.goal.who);
            ASSERT_NO_THROW(reader.tap(buttons[below(buttons.size())])) << who << " on " << reader.frame(who);
            // Counts only a tap that brings the goal character onto the goal frame, not one that
            // finds it there already.
            if (before != chapter.goal.frame && reader.frame(chapter.goal.who) == chapter.goal.frame) ++finishes;
        }
        EXPECT_EQ(finishes, 5) << chapter.goal.who;
    }
}

TEST(Chapter2, TheLidTumblesOffOnceAndLiesWhereItFell) {
    Reader reader(Page::Chapter2);
    // Made from its symbol and put straight on the root, so the lid plays from frame 1 without the
    // egg being hatched.
    const auto lid = reader.stage().makeClip("egg3mv1_6_325");
    reader.stage().root().addChild(lid);
    struct Pose {
        int frame;
        double turn, x, y;
    };
    // The frames must ascend, since each wait is the distance from the current one. The turn is
    // even, 37.5 of 75 on frame 4, halfway from 1 to 7, but the path is not: ty is 115.77 there,
    // while the midpoint would be 124.48.
    for (const Pose& pose : {Pose{1, 0, -46.5, 60.4}, Pose{4, 37.5, -16.836742, 115.771751},
                             Pose{7, 75, 13.792287, 188.554962}, Pose{19, 75, 13.792287, 188.554962}}) {
        reader.wait(pose.frame - lid->currentFrame());
        const timeline::DisplayObject& shell = reader.object("egg3mv1_6_325/__id1_");
        EXPECT_NEAR(shell.rotation(), pose.turn, 1e-3);
        EXPECT_NEAR(shell.matrix().tx, pose.x, 1e-3);
        EXPECT_NEAR(shell.matrix().ty, pose.y, 1e-3);
    }
    // The lid is on 19 already, so these waits show that it stops there instead of looping.
    reader.wait(5);
    EXPECT_EQ(lid->currentFrame(), 19);
}

}  // namespace
}  // namespace fern::tests
