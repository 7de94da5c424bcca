#pragma once

#include <functional>
#include <string>
#include <vector>

#include "timeline/stage.h"

namespace fern::benchmarks {

/// A stretch of the book that is worth measuring, and the way to it from launch.
struct Passage {
    std::string name;
    /// Buttons to tap in turn, each when the one before has had its effect.
    std::vector<std::string> taps;
    /// How many of them lead to the page, ahead of the passage. The others are tapped in it.
    std::size_t opening = 0;
    /// The passage lasts while this clip plays; "." is the root.
    std::string lead;
};

/// Each chapter, played by taps to the end of its finale.
const std::vector<Passage>& chapters();
const std::vector<Passage>& films();

/// The controls that lead from the menu over every page and into every film, and back to the menu.
const std::vector<std::string>& tour();

/// Throws if no press reaches it.
void tap(timeline::Stage& stage, const std::string& path);

/// Ticks from launch, as fast as can be, through the opening taps, each once the page before has settled, the last
/// of them too: then the page opens.
void turnTo(timeline::Stage& stage, const Passage& passage);
/// Turns to the page, and calls `frame`, which must tick the stage, until it has settled. The benchmark's ear lets the
/// page's opening pass in real time, so that its sounds are heard as in real play, not all at once.
void approach(timeline::Stage& stage, const Passage& passage, const std::function<void()>& frame);

/// Taps, as a quick child does, anyone of the cast who stands at rest, the next tap 0.5 to 1.3 s after the one
/// before, or as soon after as someone is at rest, drawn from `seed`. Calls `frame`, which must tick the stage, that
/// many times, and tells how many taps it made.
int tapQuickly(timeline::Stage& stage, unsigned seed, int frames, const std::function<void()>& frame);

/// Makes the passage's own taps, each once its button answers and the page has settled, and calls `frame`, which
/// must tick the stage, until the passage is over.
void playOut(timeline::Stage& stage, const Passage& passage, const std::function<void()>& frame);

}  // namespace fern::benchmarks
