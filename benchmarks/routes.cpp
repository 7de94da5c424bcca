/*
 * Drives the book's stage as a finger would, along fixed lists of buttons or at random. A
 * passage's taps begin with its opening, which turns the pages from launch: turnTo makes those
 * taps and ticks the stage itself, approach then waits through the caller's `frame`, and playOut
 * makes the taps that are left and waits for the lead clip to stop. The opening must be over
 * before playOut, which starts at the first tap after it. tapQuickly follows no list, but searches
 * the display tree for buttons that can be pressed at that moment.
 */
#include "benchmarks/routes.h"

#include <random>
#include <stdexcept>

#include "chapters/character_clip.h"

#include "driver/search.h"

namespace fern::benchmarks {
namespace {

using timeline::Clip;
using timeline::Stage;
using Taps = std::vector<std::string>;

/// Longer than any character takes to come to rest.
constexpr int kSettlingFrames = 400;

// `way` holds the taps for all five pages and is cut to the first `chapter` of them, so chapter 3
// keeps "ui2bt", "nextbt1_229" and "nextbt2_438" and has an opening of 3. Above 5, resize would
// add empty paths instead.
Passage inChapter(const std::string& name, int chapter, const Taps& taps, const std::string& lead) {
    Taps way{"ui2bt", "nextbt1_229", "nextbt2_438", "nextbt3_524", "nextbt4_634"};
    way.resize(chapter);
    way.insert(way.end(), taps.begin(), taps.end());
    return {name, way, static_cast<std::size_t>(chapter), lead};
}

timeline::DisplayObject& object(Stage& stage, const std::string& path) {
    timeline::DisplayObject* found = driver::lookUp(stage.root(), path);
    if (found == nullptr) throw std::runtime_error("there is no " + path);
    return *found;
}

/// The buttons of those of the cast within `object` who stand at rest, on which a press lands.
std::vector<timeline::DisplayObject*> buttonsAtRest(const Stage& stage, timeline::DisplayObject& object) {
    std::vector<timeline::DisplayObject*> buttons;
    if (const auto* character = dynamic_cast<chapters::CharacterClip*>(&object);
        character != nullptr && !character->playing()) {
        for (const chapters::CharacterClip::Stop& rest : character->rests()) {
            // A character may have several rests, each with its own buttons, and only those of the
            // frame it stands on count.
            if (rest.frame != character->currentFrame()) continue;
            for (const std::string_view name : rest.buttons) {
                timeline::DisplayObject* button = driver::lookUp(object, name);
                if (button != nullptr && driver::pressablePoint(stage, *button)) buttons.push_back(button);
            }
        }
    }
    // The search goes on below a character too, whether it plays or not. Parents come before
    // children, so the order, and with it the choice for a given seed, depends only on the tree.
    if (const timeline::Container* container = object.asContainer()) {
        for (const auto& child : container->children()) {
            const std::vector<timeline::DisplayObject*> inside = buttonsAtRest(stage, *child);
            buttons.insert(buttons.end(), inside.begin(), inside.end());
        }
    }
    return buttons;
}

}  // namespace

const std::vector<Passage>& chapters() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Passage> all{
        inChapter("chapter1", 1, {"ovibt1/ovi1btn", "ovibt1/ovi2btn", "tvmom1bt/tvmom3btn"}, "tvmom1bt"),
        inChapter("chapter2", 2,
                  {"egg1bt1/egg1mv1btn", "egg1bt1/egg1mv2btn", "egg1bt1/egg1mv3btn", "egg2bt1/egg2mv1btn",
                   "egg2bt1/egg2mv2btn", "egg2bt1/egg2mv3btn", "egg3bt1/egg3mv1btn", "egg3bt1/egg3mv2btn",
                   "egg3bt1/egg3mv3btn", "tvmom1bt1/meet1btn"},
                  "tvmom1bt1"),
        inChapter("chapter3", 3, {"vupibt1/vupi1btn"}, "vupibt1"),
        inChapter("chapter4", 4, {"ankylbt1/ankyl1btn", "tribt1/tri1btn", "vupibt2/vupi2btn"}, "vupibt2"),
        inChapter("chapter5", 5,
                  {"tribt2/tri2btn", "ankylbt2/ankyl2btn", "bronbt1/bron1btn", "vupibt3/vupi3btn",
                   "bigterribt2/bigterri1btn"},
                  "bigterribt2"),
    };
    return all;
}

// A film needs one tap after its opening, and its lead is the root, so playOut waits for the
// root's own timeline to stop.
const std::vector<Passage>& films() {
    static const std::vector<Passage> all{
        inChapter("film1", 1, {"autobt_240"}, "."),  inChapter("film2", 2, {"autobt2_441"}, "."),
        inChapter("film3", 3, {"autobt3_525"}, "."), inChapter("film4", 4, {"autobt4_636"}, "."),
        inChapter("film5", 5, {"autobt5_753"}, "."),
    };
    return all;
}

// The first five rows each begin with inChapter's button for that page and go on with the tap that
// films() uses, so a renamed button must change in each of these places.
const Taps& tour() {
    // clang-format off
    static const Taps controls{
        "ui2bt",       "autobt_240",  "return1_989",
        "nextbt1_229", "autobt2_441", "return2_1015",
        "nextbt2_438", "autobt3_525", "return3_1026",
        "nextbt3_524", "autobt4_636", "return4_1034",
        "nextbt4_634", "autobt5_753", "return5_1048",
        "nextbt5_751", "homebt6_2_916",
        "ui1bt",       "nextbt1_1_921", "home11btn",
        "ui3bt",       "homebt2_919",
        "ui5bt",       "mole_homebt0",
        "newappbt",    "back_ic3",
    };
    // clang-format on
    return controls;
}

void tap(Stage& stage, const std::string& path) {
    // The point is worked out afresh for each tap, as the button may have moved or been covered
    // since the last one.
    const auto point = driver::pressablePoint(stage, object(stage, path));
    if (!point) throw std::runtime_error("no press reaches " + path);
    stage.pointer().press(*point);
    stage.pointer().release(*point);
}

void turnTo(Stage& stage, const Passage& passage) {
    for (std::size_t i = 0; i < passage.opening; ++i) {
        // The wait comes before each tap, the first included, and none follows the last: an
        // opening of 3 takes 1200 ticks and ends on the third tap.
        for (int frame = 0; frame < kSettlingFrames; ++frame) stage.tick();
        tap(stage, passage.taps[i]);
    }
}

void approach(Stage& stage, const Passage& passage, const std::function<void()>& frame) {
    turnTo(stage, passage);
    for (int settling = 0; settling < kSettlingFrames; ++settling) frame();
}

int tapQuickly(Stage& stage, unsigned seed, int frames, const std::function<void()>& frame) {
    std::mt19937 random(seed);
    // Multiplying before dividing keeps the upper bound exact in whole frames: at 30 frames a
    // second the pause would be 15 to 39.
    std::uniform_int_distribution<int> pause(timeline::kFramesPerSecond / 2, timeline::kFramesPerSecond * 13 / 10);
    int taps = 0;
    for (int due = pause(random); frames > 0; --frames, --due) {
        // While nobody is at rest, `due` goes on falling below zero and the search is repeated at
        // each frame, without drawing from `random`. After a tap, a pause of 15 puts exactly 15
        // calls of `frame` before the next try.
        if (due <= 0) {
            const std::vector<timeline::DisplayObject*> buttons = buttonsAtRest(stage, stage.root());
            if (!buttons.empty()) {
                const std::size_t chosen = std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random);
                const auto point = driver::pressablePoint(stage, *buttons[chosen]);
                // The point needs no check: buttonsAtRest kept only buttons that have one, and the
                // stage has not ticked since.
                stage.pointer().press(*point);
                stage.pointer().release(*point);
                ++taps;
                due = pause(random);
            }
        }
        frame();
    }
    return taps;
}

void playOut(Stage& stage, const Passage& passage, const std::function<void()>& frame) {
    for (std::size_t i = passage.opening; i < passage.taps.size(); ++i) {
        // The first tap goes out at once, since approach has already let the page settle.
        if (i > passage.opening) {
            for (int wait = 0; wait < kSettlingFrames; ++wait) frame();
        }
        tap(stage, passage.taps[i]);
    }
    // Looked up only after the last tap, and cast by reference, so a lead that is no Clip throws.
    const auto& lead = dynamic_cast<const Clip&>(object(stage, passage.lead));
    // A control takes a few frames to act.
    for (int wait = 0; wait < timeline::kFramesPerSecond && !lead.playing(); ++wait) frame();
    // Without this check, a lead that never started would pass for one that had already finished.
    if (!lead.playing()) throw std::runtime_error(passage.name + " does not start");
    while (lead.playing()) frame();
}

}  // namespace fern::benchmarks
