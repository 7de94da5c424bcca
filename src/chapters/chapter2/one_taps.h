/*
 * Describes the four trees as rows for the shared OneTapClip, so that no tree needs a class here.
 * Each row pairs a still moment with the answer to a tap, and its role goes into the chapter's
 * cast list. The rows set no condition and send nothing along, so they name no clip but their own.
 */
#pragma once

#include "chapters/chapter2/moments.h"
#include "chapters/one_tap_clip.h"

namespace fern::chapters::chapter2 {

/// The trees, each with its trick. They belong to the page: the film has none.
inline constexpr OneTapRow kShakingTree{.role = {.instance = shaking_tree::kName,
                                                 .symbol = shaking_tree::kSymbol,
                                                 .leaving = Role::Rewind,
                                                 .presence = Role::PageOnly,
                                                 .make = madeFrom<OneTapClip, kShakingTree>},
                                        .still = shaking_tree::kStill,
                                        .answer = shaking_tree::kShake};
// Designated initialisers have to follow the order in which the struct declares its members. A
// field added to one of these rows therefore goes in its declared place, or the code won't
// compile.
inline constexpr OneTapRow kConeTree{.role = {.instance = cone_tree::kName,
                                              .symbol = cone_tree::kSymbol,
                                              .leaving = Role::Rewind,
                                              .presence = Role::PageOnly,
                                              .make = madeFrom<OneTapClip, kConeTree>},
                                     .still = cone_tree::kStill,
                                     .answer = cone_tree::kDropCone};
// In frames.h this third tree is called tree4bt and no tree3bt exists, so a tree's instance name
// can't be worked out from its place in the list.
inline constexpr OneTapRow kBlossomTree{.role = {.instance = blossom_tree::kName,
                                                 .symbol = blossom_tree::kSymbol,
                                                 .leaving = Role::Rewind,
                                                 .presence = Role::PageOnly,
                                                 .make = madeFrom<OneTapClip, kBlossomTree>},
                                        .still = blossom_tree::kStill,
                                        .answer = blossom_tree::kBlossom};
// Like the other trees, it gives no returnsFrom, whereas the neighbours of chapter 3, which have a
// further stretch behind their habit, do.
inline constexpr OneTapRow kBeetleTree{.role = {.instance = beetle_tree::kName,
                                                .symbol = beetle_tree::kSymbol,
                                                .leaving = Role::Rewind,
                                                .presence = Role::PageOnly,
                                                .make = madeFrom<OneTapClip, kBeetleTree>},
                                       .still = beetle_tree::kStill,
                                       .answer = beetle_tree::kLetOutBeetle};

}  // namespace fern::chapters::chapter2
