/*
 * Follows presses, moves and releases from the pointer through the hit test to the listeners, and
 * checks which of them hear what, and in which order. The fixture opens a stopped root with
 * listeners on the nest, the leaf and the stage, all writing to the shared log. A test then drives
 * the pointer and compares the whole log, so an event too many fails as well as a missing one.
 */
#include "small_stage.h"

namespace fern::timeline {
namespace {

constexpr Point kOnEgg{50, 50};
constexpr Point kOnLeaf{350, 50};
constexpr Point kOnNothing{900, 900};

/// A nest that holds a round egg, a leaf beside it, and scenery over both.
class PointerTest : public SmallStage {
protected:
    static Layer pressable(std::string name, HitShape shape) {
        // The layer lasts for frame 1 only, so going to frame 2 takes the object away.
        Layer made = layer(std::move(name), Layer::Kind::Empty, -1, 1, 1);
        made.hit = {shape};
        return made;
    }

    PointerTest() {
        const int nest = define("nest", 1, {pressable("egg", {HitShape::Kind::Oval, {0, 0, 100, 100}})});
        const int button = define("button", 2, {pressable("face", {HitShape::Kind::Box, {0, 500, 100, 100}})});
        library.symbols[button].plainButton = true;
        define("root", 2,
               {nested("nest", nest, 1, 1), nested("button", button),
                with(pressable("leaf", {HitShape::Kind::Box, {0, 0, 100, 100}}), Place::X, {{1, 300}}),
                with(square("scenery"), Place::ScaleX, {{1, 9}})});
        root->stop();
        open();
        for (const auto& [kind, word] :
             {std::pair{Event::Press, " press"}, {Event::Release, " release"}, {Event::Tap, " tap"}}) {
            for (const char* name : {"nest", "leaf"}) root->listen(name, kind, noting(std::string(name) + word));
        }
        stage.on(Event::Release, {this, "any", [this](const Event& event) {
                                      log.emplace_back(event.cancelled ? "cancelled" : "any release");
                                  }});
    }

    std::string nameAt(Point point) const {
        const DisplayObject* found = stage.hitTest(point);
        return found != nullptr ? found->name() : "";
    }

    Pointer& pointer = stage.pointer();
};

TEST_F(PointerTest, OnlyHitShapesTakePressesAndTheTopmostWins) {
    EXPECT_EQ(nameAt(kOnEgg), "egg");
    // From the centre (50, 50) this point is about 64 away, beyond the radius of 50, though it is
    // inside the shape's box.
    EXPECT_EQ(nameAt({5, 5}), "") << "the corner beside the oval";
    EXPECT_EQ(nameAt(kOnLeaf), "leaf");
    clip("leaf").setX(0);
    EXPECT_EQ(nameAt(kOnEgg), "leaf");
    clip("leaf").setScale(0);
    EXPECT_EQ(nameAt(kOnEgg), "egg");
    clip("nest").setVisible(false);
    // The leaf on top is still scaled to nothing, so with the nest hidden there is nothing left to
    // hit.
    EXPECT_EQ(nameAt(kOnEgg), "");
}

TEST_F(PointerTest, ATapIsAPressAndAReleaseOnOneObjectWhateverLayBetween) {
    const std::vector<std::pair<Point, Lines>> cases = {
        {kOnEgg, {"nest press", "nest release", "any release", "nest tap"}},
        {kOnLeaf, {"nest press", "leaf release", "any release"}},
        {kOnNothing, {"nest press", "any release"}},
    };
    for (const auto& [end, heard] : cases) {
        pointer.press(kOnEgg);
        EXPECT_EQ(pointer.travel(), 0);
        pointer.move(kOnEgg + Point{0, 1400});
        pointer.release(end);
        EXPECT_EQ(takeLog(), heard);
        // Travel is the farthest distance from the press, not the length of the path: going 1400
        // away and back to the egg still gives 1400. It lasts past the release, until the next
        // press sets it to 0.
        EXPECT_EQ(pointer.travel(), 1400);
    }
}

TEST_F(PointerTest, TheNewestFingerTakesThePointer) {
    pointer.press(kOnEgg, 1);
    pointer.press(kOnLeaf, 2);
    pointer.move(kOnNothing, 1);
    pointer.release(kOnEgg, 1);
    EXPECT_EQ(pointer.position(), kOnLeaf);
    pointer.release(kOnLeaf, 2);
    // The second press ends the first one with a cancelled release and no tap. After that, finger
    // 1 neither moves the pointer nor is heard.
    EXPECT_EQ(takeLog(), (Lines{"nest press", "nest release", "cancelled", "leaf press", "leaf release", "any release",
                                "leaf tap"}));
}

TEST_F(PointerTest, AnObjectThatIsReplacedUnderTheFingerIsNotTapped) {
    // Going to frame 2 and back removes the nest and puts a new one in its place, all while the
    // press is still being delivered.
    clip("nest").listen("egg", Event::Press, {this, "turn the page", [&] {
                                                  root->stopAt(2);
                                                  root->stopAt(1);
                                              }});
    root->on(Event::Press, noting("root press"));
    root->on(Event::Tap, noting("root tap"));
    pointer.press(kOnEgg);
    tick();
    pointer.release(kOnEgg);
    // The nest's own listeners hear neither press nor release. The root stays throughout, yet it
    // gets no tap, because the egg now under the finger is not the one that was pressed.
    EXPECT_EQ(takeLog(), (Lines{"root press", "any release"}));
}

TEST_F(PointerTest, APlainButtonShowsItsLastFrameWhileHeld) {
    root->listen("button", Event::Tap, noting("button tap"));
    tick();
    EXPECT_EQ(clip("button").currentFrame(), 1);
    pointer.press({50, 550});
    tick();
    // The face's layer ends on frame 1, so the frame shown while held has no layer with the
    // pressed shape. The release must give a tap all the same.
    EXPECT_EQ(clip("button").currentFrame(), 2);
    pointer.release({50, 550});
    EXPECT_EQ(clip("button").currentFrame(), 1);
    EXPECT_EQ(log, (Lines{"any release", "button tap"}));
}

TEST_F(PointerTest, ADragHoldsItsObjectWithinLimitsUntilItIsRemoved) {
    const auto skink = std::make_shared<Container>();
    clip("nest").setPosition({100, 100});
    clip("nest").addChild(skink);
    pointer.move({150, 170});
    pointer.startDrag(*skink, {0, 0, 200, 200});
    // The object jumps to the pointer at once. Position and limits are in its parent's space, so
    // (150, 170) less the nest's (100, 100) gives (50, 70).
    EXPECT_EQ(skink->position(), (Point{50, 70}));
    pointer.move({1000, 0});
    EXPECT_EQ(skink->position(), (Point{200, 0}));

    root->stopAt(2);
    pointer.move({150, 170});
    // The object left the stage inside the nest. The test's own pointer keeps it alive, so that
    // its unchanged position can be checked.
    EXPECT_EQ(skink->position(), (Point{200, 0}));
}

}  // namespace
}  // namespace fern::timeline
