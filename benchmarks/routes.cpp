#include "benchmarks/routes.h"

#include <stdexcept>

#include "driver/search.h"

namespace fern::benchmarks {
namespace {

using timeline::Clip;
using timeline::Stage;
using Taps = std::vector<std::string>;

/// Longer than any character takes to come to rest.
constexpr int kSettlingFrames = 400;

Taps inChapter(int chapter, const Taps& taps) {
    Taps way{"ui2bt", "nextbt1_229", "nextbt2_438", "nextbt3_524", "nextbt4_634"};
    way.resize(chapter);
    way.insert(way.end(), taps.begin(), taps.end());
    return way;
}

timeline::DisplayObject& object(Stage& stage, const std::string& path) {
    timeline::DisplayObject* found = driver::lookUp(stage.root(), path);
    if (found == nullptr) throw std::runtime_error("there is no " + path);
    return *found;
}

}  // namespace

const std::vector<Passage>& finales() {
    static const std::vector<Passage> all{
        {"chapter3", inChapter(3, {"vupibt1/vupi1btn"}), "vupibt1"},
        {"chapter4", inChapter(4, {"ankylbt1/ankyl1btn", "tribt1/tri1btn", "vupibt2/vupi2btn"}), "vupibt2"},
        {"chapter5",
         inChapter(5, {"tribt2/tri2btn", "ankylbt2/ankyl2btn", "bronbt1/bron1btn", "vupibt3/vupi3btn",
                       "bigterribt2/bigterri1btn"}),
         "bigterribt2"},
    };
    return all;
}

const std::vector<Passage>& films() {
    static const std::vector<Passage> all{
        {"film1", inChapter(1, {"autobt_240"}), "."},  {"film2", inChapter(2, {"autobt2_441"}), "."},
        {"film3", inChapter(3, {"autobt3_525"}), "."}, {"film4", inChapter(4, {"autobt4_636"}), "."},
        {"film5", inChapter(5, {"autobt5_753"}), "."},
    };
    return all;
}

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
    const auto point = driver::pressablePoint(stage, object(stage, path));
    if (!point) throw std::runtime_error("no press reaches " + path);
    stage.pointer().press(*point);
    stage.pointer().release(*point);
}

void approach(Stage& stage, const Passage& passage) {
    for (const std::string& button : passage.taps) {
        for (int frame = 0; frame < kSettlingFrames; ++frame) stage.tick();
        if (&button != &passage.taps.back()) tap(stage, button);
    }
}

void playOut(Stage& stage, const Passage& passage, const std::function<void()>& frame) {
    tap(stage, passage.taps.back());
    const auto& lead = dynamic_cast<const Clip&>(object(stage, passage.lead));
    // A control takes a few frames to act.
    for (int wait = 0; wait < timeline::kFramesPerSecond && !lead.playing(); ++wait) frame();
    if (!lead.playing()) throw std::runtime_error(passage.name + " does not start");
    while (lead.playing()) frame();
}

}  // namespace fern::benchmarks
