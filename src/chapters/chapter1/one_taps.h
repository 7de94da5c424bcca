/*
 * Describes four clips as data instead of writing a class for each. A row joins the clip's role,
 * its resting moment and the moment that answers a tap, and madeFrom ties OneTapClip to that row,
 * so the maker in the role leads back to the row around it.
 */
#pragma once

#include "chapters/chapter1/moments.h"
#include "chapters/one_tap_clip.h"

namespace fern::chapters::chapter1 {

// The row names itself in its own initializer. That can work because it has static storage, so a
// reference to it may be a template argument before its value is complete; its value could not be.
inline constexpr OneTapRow kFirstBranch{.role = {.instance = first_branch::kName,
                                                 .symbol = first_branch::kSymbol,
                                                 .leaving = Role::Stop,
                                                 .make = madeFrom<OneTapClip, kFirstBranch>},
                                        .still = first_branch::kStill,
                                        .answer = first_branch::kSpring};
inline constexpr OneTapRow kSecondBranch{.role = {.instance = second_branch::kName,
                                                  .symbol = second_branch::kSymbol,
                                                  .leaving = Role::Stop,
                                                  .make = madeFrom<OneTapClip, kSecondBranch>},
                                         .still = second_branch::kStill,
                                         .answer = second_branch::kSpring};

/// The two eggs that Ovi leaves alone, which hop and knock for any tap.
inline constexpr OneTapRow kThirdEgg{.role = {.instance = third_egg::kName,
                                              .symbol = third_egg::kSymbol,
                                              .leaving = Role::Stay,
                                              .make = madeFrom<OneTapClip, kThirdEgg>},
                                     .still = third_egg::kStill,
                                     .answer = third_egg::kHop};
// Under Role::Stay, halt passes over this egg when the page is left, whereas the branches, under
// Role::Stop, are stopped at the frame they have reached.
inline constexpr OneTapRow kBlueEgg{.role = {.instance = blue_egg::kName,
                                             .symbol = blue_egg::kSymbol,
                                             .leaving = Role::Stay,
                                             .make = madeFrom<OneTapClip, kBlueEgg>},
                                    .still = blue_egg::kStill,
                                    .answer = blue_egg::kKnock};

}  // namespace fern::chapters::chapter1
