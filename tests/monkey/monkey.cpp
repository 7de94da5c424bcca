/*
 * Drives the whole program with random gestures, page after page, until the tour ends or a check
 * fails. Each gesture is chosen by a weighted roll and aimed mostly at things that can be pressed,
 * and between gestures the warden watches. How readily the monkey leaves a page is set by
 * restlessness_, which tour changes and aim obeys. All choices come from one seeded source, so
 * their order matters: an added or dropped draw changes everything after it.
 */
#include "monkey/monkey.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "shell/navigation_clip.h"

namespace fern::tests {
namespace {

using timeline::DisplayObject;
using timeline::Point;
using timeline::Rect;

constexpr std::array kAds{driver::Ads::Unsupported, driver::Ads::Working, driver::Ads::Refusing, driver::Ads::Failing};

void gatherHitBoxes(const DisplayObject& object, std::vector<Rect>& boxes) {
    // A hidden object hides its children too, so the whole branch is left out.
    if (!object.visible()) return;
    if (const auto box = object.hitBounds()) boxes.push_back(*box);
    if (const timeline::Container* container = object.asContainer()) {
        for (const auto& child : container->children()) gatherHitBoxes(*child, boxes);
    }
}

bool turnsThePage(const DisplayObject* pressed) {
    // Covers a press that hit nothing as well as the end of the climb through the parents, which
    // is needed because a press may land on a part inside a button.
    if (pressed == nullptr) return false;
    // The second copy page has buttons of its own over its controls.
    return dynamic_cast<const shell::NavigationClip*>(pressed) != nullptr || pressed->name().ends_with("11btn") ||
           pressed->name() == "back_ic3" || turnsThePage(pressed->parent());
}

}  // namespace

// The monkey draws from the inverted seed and the reader gets the seed itself, so one number
// repeats a run without both starting alike. It also picks the ads: seed 6 gives 6 % 4 = 2,
// Refusing.
Monkey::Monkey(std::uint32_t seed, Tally& tally)
    : random_(timeline::seededRandom(~seed)), tally_(tally), reader_({.seed = seed, .ads = kAds[seed % kAds.size()]}) {}

void Monkey::tour() {
    maul(below(100));
    for (const PageRow& row : kPages) {
        if (testing::Test::HasFailure()) return;
        reader_.goTo(row.page);
        // A long stay gets deep into a page, and a wild dash catches the pages as they turn.
        restlessness_ = 0;
        // At least a tenth of the longest stay: for 1000 this makes 100 to 999 gestures.
        maul(row.longestStay / 10 + below(row.longestStay * 9 / 10));
        if (testing::Test::HasFailure()) return;
        reader_.goTo(row.page);
        restlessness_ = between(0.2, 1);
        maul(below(100));
    }
}

void Monkey::maul(int gestures) {
    for (int made = 0; made < gestures && !testing::Test::HasFailure(); ++made) {
        ++tally_.gestures;
        // Counted before the gesture, which may turn the page.
        ++tally_.gesturesByPage[warden_.page().name];
        gesture();
        pause();
        if (chance(0.1)) warden_.inspectPicture();
    }
    // Fingers that are still down stay down, as a thumb does that rests on the glass.
    if (!testing::Test::HasFailure()) warden_.playPuzzle();
    if (!testing::Test::HasFailure()) warden_.goHome();
}

void Monkey::gesture() {
    // The shares are 45 for a tap, 12 each for a double tap and a drag, 15 for a stray finger, 10
    // for a tilt and 2 each for a key, deactivate and activate.
    const int roll = below(100);
    if (roll < 45) {
        tap(aim());
    } else if (roll < 57) {
        const Point at = aim();
        tap(at);
        // By now something else may lie there, on another page even.
        warden_.watch(below(8));
        if (restlessness_ > 0 || !turnsThePage(reader_.stage().hitTest(at))) tap(at);
    } else if (roll < 69) {
        drag();
    } else if (roll < 84) {
        strayFinger();
    } else if (roll < 94) {
        // A shaken tablet reads several times gravity.
        const double force = chance(0.2) ? 8 : 1;
        const Point tilt{between(-force, force), between(-force, force)};
        reader_.tilt(tilt.x, tilt.y);
    } else if (roll < 96) {
        reader_.key(chance(0.5) ? platform::Key::Back : platform::Key::Other);
    } else if (roll < 98) {
        reader_.deactivate();
    } else {
        reader_.activate();
    }
}

void Monkey::tap(Point at) {
    const Finger finger = anyFinger();
    pointer().press(at, finger);
    // Otherwise press and release follow each other with no watch in between.
    if (chance(0.2)) warden_.watch(below(4));
    pointer().release(at, finger);
}

void Monkey::drag() {
    const Finger finger = anyFinger();
    Point at = aim();
    pointer().press(at, finger);
    // Up to 0.4 of the way for each of one to six moves, so a drag may stop short of its goal or
    // run well past it.
    const Point stride = (anywhere() - at) * between(0, 0.4);
    for (int steps = below(6); steps >= 0; --steps) {
        at = at + stride;
        pointer().move(at, finger);
        warden_.watch(below(2));
    }
    pointer().release(at, finger);
}

/// A third of a gesture, which leaves fingers down for the other gestures to meet.
void Monkey::strayFinger() {
    const Finger finger = anyFinger();
    switch (below(3)) {
        case 0: pointer().press(aim(), finger); break;
        case 1: pointer().move(anywhere(), finger); break;
        // The finger need not have been down, so releases without a press occur too.
        default: pointer().release(chance(0.5) ? pointer().position() : anywhere(), finger);
    }
}

void Monkey::pause() {
    if (chance(0.01)) {
        warden_.watch(below(200));
    } else {
        // Often nothing passes, and two gestures meet on the same frame.
        warden_.watch(chance(0.3) ? 0 : below(5));
    }
}

Point Monkey::aim() {
    std::vector<Rect> boxes;
    gatherHitBoxes(reader_.stage().root(), boxes);
    while (true) {
        Point at = anywhere();
        if (!boxes.empty() && chance(0.8)) {
            const Rect& box = boxes[below(boxes.size())];
            at = {between(box.left, box.right()), between(box.top, box.bottom())};
        }
        // Tests the point and not the box it came from, since something else may lie on top. With
        // restlessness_ at 0 it tries again until a point turns no page.
        if (!turnsThePage(reader_.stage().hitTest(at)) || chance(restlessness_)) return at;
    }
}

Point Monkey::anywhere() {
    constexpr double kBeyond = 100;
    return {between(-kBeyond, timeline::kStageWidth + kBeyond), between(-kBeyond, timeline::kStageHeight + kBeyond)};
}

}  // namespace fern::tests
