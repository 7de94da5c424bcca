/*
 * Sets up two babies and three neighbours as rows for the shared OneTapClip, whose roles the
 * chapter's cast list collects. The babies' rows depend on Cap: he must be idle for the tap to
 * count, and his chuckle goes out with the trick. The neighbours' rows set no such condition, but
 * name the last frame of their habit, from which they return to idle.
 */
#pragma once

#include "chapters/chapter3/moments.h"
#include "chapters/one_tap_clip.h"

namespace fern::chapters::chapter3 {

/// A baby shows its trick only when Cap is free to watch.
inline constexpr OneTapRow kFirstBaby{.role = {.instance = first_baby::kName,
                                               .symbol = first_baby::kSymbol,
                                               .leaving = Role::Stop,
                                               .make = madeFrom<OneTapClip, kFirstBaby>},
                                      .still = first_baby::kIdle,
                                      .answer = first_baby::kSomersault,
                                      .onlyWhile = cap::kIdle,
                                      .sendsAlong = cap::kChuckle};
// Both babies wait for the same Cap. The chuckle sent with one baby's trick takes him off his
// idle, so a tap on the other does nothing until he is back there.
inline constexpr OneTapRow kSecondBaby{.role = {.instance = second_baby::kName,
                                                .symbol = second_baby::kSymbol,
                                                .leaving = Role::Stop,
                                                .make = madeFrom<OneTapClip, kSecondBaby>},
                                       .still = second_baby::kIdle,
                                       .answer = second_baby::kCopyCap,
                                       .onlyWhile = cap::kIdle,
                                       .sendsAlong = cap::kChuckle};

// The return frame is needed because the clip goes on behind the habit. By frames.h the sneeze
// fills 2 to 57 and the meeting with Pip starts at 58, so without the return a sneeze would run
// into a greeting that only Pip's handler should start.
inline constexpr OneTapRow kFirstNeighbour{.role = {.instance = first_neighbour::kName,
                                                    .symbol = first_neighbour::kSymbol,
                                                    .leaving = Role::Stop,
                                                    .make = madeFrom<OneTapClip, kFirstNeighbour>},
                                           .still = first_neighbour::kIdle,
                                           .answer = first_neighbour::kSneeze,
                                           .returnsFrom = first_neighbour::kSneezeEnd};
// The same holds with other numbers: the scratch fills 2 to 60, and 61 is the meeting. The ends
// differ between neighbours, so they can't share one value.
inline constexpr OneTapRow kSecondNeighbour{.role = {.instance = second_neighbour::kName,
                                                     .symbol = second_neighbour::kSymbol,
                                                     .leaving = Role::Stop,
                                                     .make = madeFrom<OneTapClip, kSecondNeighbour>},
                                            .still = second_neighbour::kIdle,
                                            .answer = second_neighbour::kScratch,
                                            .returnsFrom = second_neighbour::kScratchEnd};
// Leaving is Stay here, while the other four rows say Stop. Keep that difference if the rows are
// ever built from a common helper.
inline constexpr OneTapRow kThirdNeighbour{.role = {.instance = third_neighbour::kName,
                                                    .symbol = third_neighbour::kSymbol,
                                                    .leaving = Role::Stay,
                                                    .make = madeFrom<OneTapClip, kThirdNeighbour>},
                                           .still = third_neighbour::kIdle,
                                           .answer = third_neighbour::kBurp,
                                           .returnsFrom = third_neighbour::kBurpEnd};

}  // namespace fern::chapters::chapter3
