#pragma once

#include <cstdio>

#include "benchmarks/routes.h"

namespace fern::benchmarks {

// Each of these prints its figures, and wants a process and a display to itself.

/// Starts the app itself again and again, in turn with the bare program, and watches the screen.
void measureLaunch();
/// Plays it in real time.
void measurePassage(const Passage& passage);
/// Listens to the menu in real time.
void measureMenu();
/// Listens to the page of a passage, untouched, in real time.
void measureRest(const Passage& passage);
/// Taps the page of a passage as a quick child does, for a minute in real time.
void measureQuickly(const Passage& passage, unsigned seed);
/// Listens in real time for clicks as sounds stop and start: page turns, films, home and the loudspeaker's mute.
void measureStops();
/// Page turns on one tour in real time, and memory over ten.
void measureTours();
void measureMinimised();

/// Starts a line of the report. The figure follows.
inline void beginRow(const std::string& what, const char* target) {
    std::printf("%-30s %-26s ", what.c_str(), target);
}

}  // namespace fern::benchmarks
