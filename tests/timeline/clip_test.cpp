/*
 * Pins down how clips behave as their playheads move: when scripts and handlers run, how long
 * children live, where they are placed and what gets drawn. The tests describe small symbols with
 * define, attach scripts, and call open before they tick or jump. Scripts and handlers write to a
 * shared log, which takeLog hands over and empties, so a later comparison sees only newer lines.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "small_stage.h"

namespace fern::timeline {
namespace {

using ClipTest = SmallStage;

TEST_F(ClipTest, ScriptsRunOnEachArrivalAndAChildPlaysOnWhileItsParentRests) {
    define("root", 9, {nested("tree", define("tree", 3))});
    construct("tree", [&](Clip& tree) {
        tree.setScript(1, note("tree 1"));
        tree.setScript(2, note("tree 2"));
    });
    root->setScript(1, note("root 1"));
    root->setScript(2, note("replaced"));
    root->setScript(2, [&] {
        note("root 2")();
        root->stop();
    });
    open();
    EXPECT_EQ(takeLog(), (Lines{"tree 1", "root 1"}));
    // Tick 1 brings both to frame 2, where the root stops; tick 2 takes the tree to 3, which has
    // no script; tick 3 wraps it to 1.
    tick(3);
    EXPECT_EQ(takeLog(), (Lines{"root 2", "tree 2", "tree 1"})) << "parents advance first, and the child wraps";

    // Were the script of frame 2 to run again, it would stop the root there and the tick would not
    // reach 3.
    root->playFrom(2);
    tick();
    EXPECT_EQ(root->currentFrame(), 3) << "a jump to the frame that shows must not run its script";
}

TEST_F(ClipTest, JumpsCountWithinASceneAndThoseToNowhereOnlyComplain) {
    library.symbols[define("root", 10)].scenes = {{"near", 1, 4}, {"far", 5, 6}};
    open();
    struct Jump {
        int frame;
        std::string_view scene;
        int lands;
        bool complains;
    };
    // The jumps build on one another. From 3, frame 5 is refused because near has 4 frames. Frame
    // 2 of far is 5 + 2 - 1 = 6, and from there a plain 6 counts within far, giving 10. A refused
    // jump leaves the clip playing where it stands.
    for (const auto& [frame, scene, lands, complains] :
         {Jump{3, "", 3, false}, Jump{5, "", 3, true}, Jump{2, "far", 6, false}, Jump{6, "", 10, false},
          Jump{0, "", 10, true}, Jump{1, "nowhere", 10, true}}) {
        SCOPED_TRACE(std::to_string(frame) + " in " + std::string(scene));
        root->play();
        root->stopAt(frame, scene);
        EXPECT_EQ(root->currentFrame(), lands);
        EXPECT_EQ(root->playing(), complains);
        EXPECT_EQ(takeLog().size(), complains ? 1U : 0U);
    }
}

TEST_F(ClipTest, AnInstanceLivesExactlyAsLongAsItsSpan) {
    define("root", 9, {nested("egg", define("egg", 9), 2, 4)});
    construct("egg", [&](Clip& egg) {
        egg.on(Event::AddedToStage, noting("added"));
        egg.on(Event::RemovedFromStage, noting("removed"));
    });
    open();
    root->stopAt(2);
    const Ref<Clip> first = &clip("egg");
    tick(2);
    // Frame 4 is still in the span of 2 to 4, so the same egg stays, at the 3 that two ticks
    // brought it to.
    root->stopAt(4);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->currentFrame(), 3);

    root->stopAt(5);
    EXPECT_FALSE(first);
    root->stopAt(3);
    EXPECT_EQ(clip("egg").currentFrame(), 1);
    EXPECT_EQ(takeLog(), (Lines{"added", "removed", "added"}));
}

TEST_F(ClipTest, WhatIsMadeSentOrRegisteredDuringATickWaitsForTheNext) {
    const int walker = define("walker", 9);
    define("root", 9, {nested("sent", walker), nested("made", walker, 2)});
    root->setScript(2, [&] {
        clip("sent").playFrom(5);
        root->on(Event::EachFrame, noting("frame"));
    });
    open();
    // The first tick reaches frame 2 and its script, so neither clip moves on and the new handler
    // stays silent; the second moves them to 6 and 2 and calls it once.
    for (const int ticks : {0, 1}) {
        tick();
        EXPECT_EQ(clip("sent").currentFrame(), 5 + ticks);
        EXPECT_EQ(clip("made").currentFrame(), 1 + ticks);
        EXPECT_EQ(std::ssize(log), ticks);
    }
}

TEST_F(ClipTest, AScriptThatRemovesItsOwnClipFinishesAndTheOthersOnThePageRunNoMore) {
    const int control = define("control", 3);
    define("root", 9, {nested("first", control, 1, 1), nested("second", control, 1, 1)});
    construct("control", [&](Clip& self) {
        // Both siblings must be in place before either one's first script runs.
        self.setScript(1, [&] { EXPECT_TRUE(self.parent()->child("first") && self.parent()->child("second")); });
        self.setScript(2, [&] {
            // The jump removes both controls, yet this script goes on using self, so the clip must
            // live until it returns.
            self.parentClip()->stopAt(5);
            self.playFrom(1);
            log.push_back(self.name());
        });
    });
    root->stop();
    open();
    tick(5);
    EXPECT_EQ(takeLog(), Lines{"first"});
    EXPECT_EQ(root->childCount(), 0);
}

TEST_F(ClipTest, ChildrenThatCodeAddsKeepTheirPlaceAcrossJumps) {
    define("root", 9, {square("sky", 3, 3), square("hill", 1, 3), square("fern", 3, 3)});
    open();
    const auto named = [](const char* name) {
        auto made = std::make_shared<Container>();
        made->setName(name);
        return made;
    };
    const auto panel = named("panel");
    root->addChild(panel);
    root->addChildAt(named("game"), 0);
    root->addChild(named("alert"));
    // Frame 5 has none of the squares, so frame 3 must put them back between game and the two
    // added on top.
    root->stopAt(5);
    root->stopAt(3);
    EXPECT_EQ(childNames(), (Lines{"game", "sky", "hill", "fern", "panel", "alert"}));
    root->addChild(panel);
    root->stopAt(1);
    EXPECT_EQ(childNames(), (Lines{"game", "hill", "alert", "panel"}));
}

TEST_F(ClipTest, OnlyALayerThatMovesIsPlacedAgain) {
    Layer mirrored = with(with(square("moving"), Place::X, {{1, 0}, {5, 400}}), Place::ScaleX, {{1, -2}});
    mirrored.pivot = {10, 0};
    define("root", 9, {with(square("still"), Place::X, {{1, 50}}), mirrored});
    open();
    for (const auto& child : root->children()) child->setX(777);
    tick();
    EXPECT_EQ(root->child("still")->x(), 777);
    // On frame 2, x is 100, a quarter of the way to 400. With scale -2 about pivot 10, the edges 0
    // and 100 land on 100 + 20 = 120 and 100 - 180 = -80.
    EXPECT_EQ(root->child("moving")->stageBounds(), (Rect{-80, 0, 200, 100}));

    root->child("moving")->setHeight(300);
    EXPECT_EQ(root->child("moving")->scale(), (Point{-2, 3}));
    EXPECT_EQ(root->child("moving")->height(), 300);
}

TEST_F(ClipTest, AClipThatPlaysOnceVanishesAlsoWhileItsParentRests) {
    Layer dust = nested("dust", define("dust", 3));
    dust.once = true;
    dust.last = 3;
    define("root", 9, {dust});
    root->stop();
    open();
    tick(2);
    EXPECT_EQ(clip("dust").currentFrame(), 3);
    tick();
    // Leaving the span and jumping back into its middle does not revive the dust; arriving on its
    // first frame, further down, does.
    for (const int frame : {2, 9, 2}) {
        root->stopAt(frame);
        EXPECT_EQ(root->childCount(), 0) << frame;
    }
    root->stopAt(9);
    root->stopAt(1);
    EXPECT_EQ(root->childCount(), 1);
}

TEST_F(ClipTest, DrawsBackToFrontAndSkipsWhatCannotBeSeen) {
    const int group = define("group", 1, {with(with(square(""), Place::X, {{1, 5}}), Place::Alpha, {{1, 0.5F}})});
    Layer caption = layer("caption", Layer::Kind::Text, -1);
    caption.text = "Hello";
    define("root", 1,
           {with(with(nested("", group), Place::X, {{1, 20}}), Place::Alpha, {{1, 0.5F}}), square("hidden"),
            with(square("clear"), Place::Alpha, {{1, 0}}), caption});
    open();
    root->child("hidden")->setVisible(false);
    DrawList list(7);
    stage.draw(list);
    ASSERT_EQ(list.size(), 2U);
    // Nested offsets add, 20 + 5, and alphas multiply, 0.5 * 0.5.
    EXPECT_EQ(std::get<PictureDraw>(list[0]).matrix.tx, 25);
    EXPECT_EQ(std::get<PictureDraw>(list[0]).tint.alpha, 0.25F);
    EXPECT_EQ(std::get<TextDraw>(list[1]).text, "Hello");
}

TEST_F(ClipTest, HandlersHaveAnIdentityAndLapseWithTheirOwner) {
    struct Counter : Tracked {
        explicit Counter(int& tally) : count(tally) {}
        void one() { count += 1; }
        void ten(const Event& /*event*/) { count += 10; }
        int& count;
    };
    define("root", 1);
    open();
    int count = 0;
    auto counter = std::make_unique<Counter>(count);
    for (int twice = 0; twice < 2; ++twice) {
        root->on(Event::EachFrame, {counter.get(), &Counter::one});
        root->on(Event::EachFrame, {counter.get(), &Counter::ten});
    }
    // Runs ahead of the handler that it takes off, which must then be skipped within the same
    // event.
    root->on(Event::EachFrame, {this, "remover", [&] { root->off(Event::EachFrame, noting("removed")); }});
    root->on(Event::EachFrame, noting("removed"));
    root->on(Event::EachFrame, noting("kept"));
    tick();
    counter.reset();
    tick();
    // Registering twice counts once, so the first tick adds 1 + 10; the second adds nothing, as
    // the counter is gone.
    EXPECT_EQ(count, 11);
    EXPECT_EQ(takeLog(), (Lines{"kept", "kept"}));
}

TEST_F(ClipTest, TwoClassesForOneSymbolStopWithItsName) {
    const auto refusal = [](const std::function<void()>& registering) {
        try {
            registering();
        } catch (const std::logic_error& error) {
            return std::string(error.what());
        }
        // Makes a registration that is accepted fail the comparison below.
        return std::string("nothing");
    };
    construct("tree", [](Clip& /*tree*/) {});
    EXPECT_EQ(refusal([&] { construct("tree", [](Clip& /*tree*/) {}); }), "two classes for the symbol tree");
}

}  // namespace
}  // namespace fern::timeline
