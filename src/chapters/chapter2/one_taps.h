#pragma once

#include "chapters/chapter2/frames.h"
#include "chapters/one_tap_clip.h"

namespace fern::chapters::chapter2 {

/// The trees, each with its trick. They belong to the page: the film has none.
inline constexpr OneTapRow kShakingTree{.role = {.instance = shaking_tree::kName,
                                                 .symbol = "tree1bt_243",
                                                 .leaving = Role::Rewind,
                                                 .presence = Role::PageOnly,
                                                 .make = madeFrom<OneTapClip, kShakingTree>},
                                        .button = "tree1btn",
                                        .still = shaking_tree::kStill,
                                        .answer = shaking_tree::kShake};
inline constexpr OneTapRow kConeTree{.role = {.instance = cone_tree::kName,
                                              .symbol = "tree2bt_246",
                                              .leaving = Role::Rewind,
                                              .presence = Role::PageOnly,
                                              .make = madeFrom<OneTapClip, kConeTree>},
                                     .button = "tree2btn",
                                     .still = cone_tree::kStill,
                                     .answer = cone_tree::kDropCone};
inline constexpr OneTapRow kBlossomTree{.role = {.instance = blossom_tree::kName,
                                                 .symbol = "tree4bt_249",
                                                 .leaving = Role::Rewind,
                                                 .presence = Role::PageOnly,
                                                 .make = madeFrom<OneTapClip, kBlossomTree>},
                                        .button = "tree3btn",
                                        .still = blossom_tree::kStill,
                                        .answer = blossom_tree::kBlossom};
inline constexpr OneTapRow kBeetleTree{.role = {.instance = beetle_tree::kName,
                                                .symbol = "tree5bt_252",
                                                .leaving = Role::Rewind,
                                                .presence = Role::PageOnly,
                                                .make = madeFrom<OneTapClip, kBeetleTree>},
                                       .button = "tree4btn",
                                       .still = beetle_tree::kStill,
                                       .answer = beetle_tree::kLetOutBeetle};

}  // namespace fern::chapters::chapter2
