#pragma once

#include "chapters/chapter1/frames.h"
#include "chapters/one_tap_clip.h"

namespace fern::chapters::chapter1 {

inline constexpr OneTapRow kFirstBranch{.role = {.instance = first_branch::kName,
                                                 .symbol = "treebracbt1_66",
                                                 .leaving = Role::Stop,
                                                 .make = madeFrom<OneTapClip, kFirstBranch>},
                                        .button = "treebrac1btn",
                                        .still = first_branch::kStill,
                                        .answer = first_branch::kSpring};
inline constexpr OneTapRow kSecondBranch{.role = {.instance = second_branch::kName,
                                                  .symbol = "treebracbt3_69",
                                                  .leaving = Role::Stop,
                                                  .make = madeFrom<OneTapClip, kSecondBranch>},
                                         .button = "treebrac3btn",
                                         .still = second_branch::kStill,
                                         .answer = second_branch::kSpring};

/// The two eggs that Ovi leaves alone, which hop and knock for any tap.
inline constexpr OneTapRow kThirdEgg{.role = {.instance = third_egg::kName,
                                              .symbol = "eggbt3_77",
                                              .leaving = Role::Stay,
                                              .make = madeFrom<OneTapClip, kThirdEgg>},
                                     .button = "egg4btn",
                                     .still = third_egg::kStill,
                                     .answer = third_egg::kHop};
inline constexpr OneTapRow kBlueEgg{.role = {.instance = blue_egg::kName,
                                             .symbol = "eggbt4_79",
                                             .leaving = Role::Stay,
                                             .make = madeFrom<OneTapClip, kBlueEgg>},
                                    .button = "egg5btn",
                                    .still = blue_egg::kStill,
                                    .answer = blue_egg::kKnock};

}  // namespace fern::chapters::chapter1
