/*
 * Gives two of the chapter's friends a row each for the shared one-tap clip. The clip that `make`
 * builds keeps a reference to its row, so the rows are constants that last as long as the program.
 * A tap reads where the raptor stands, then sends friend and raptor on together.
 */
#pragma once

#include "chapters/chapter4/moments.h"
#include "chapters/one_tap_clip.h"

namespace fern::chapters::chapter4 {

/// Each sees off a raptor, but only while the raptor stands still.
inline constexpr OneTapRow kAnkylosaur{.role = {.instance = ankylosaur::kName,
                                                .symbol = ankylosaur::kSymbol,
                                                .leaving = Role::Stop,
                                                .make = madeFrom<OneTapClip, kAnkylosaur>},
                                       .still = ankylosaur::kWatching,
                                       .answer = ankylosaur::kThump,
                                       .onlyWhile = first_raptor::kProwling,
                                       .sendsAlong = first_raptor::kGetBonked,
                                       .thenRests = ankylosaur::kProud};
// `returnsFrom` is left unset, so the charge is not led back to the watching frame: it runs on to
// the rest in `thenRests`, which has no handler.
inline constexpr OneTapRow kTriceratops{.role = {.instance = triceratops::kName,
                                                 .symbol = triceratops::kSymbol,
                                                 .leaving = Role::Stop,
                                                 .make = madeFrom<OneTapClip, kTriceratops>},
                                        .still = triceratops::kWatching,
                                        .answer = triceratops::kCharge,
                                        .onlyWhile = second_raptor::kProwling,
                                        .sendsAlong = second_raptor::kLeapBack,
                                        .thenRests = triceratops::kProud};

}  // namespace fern::chapters::chapter4
