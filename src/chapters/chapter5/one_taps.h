#pragma once

#include "chapters/chapter5/frames.h"
#include "chapters/one_tap_clip.h"

namespace fern::chapters::chapter5 {

/// The tuft that stands still until a tap wakes its firefly.
inline constexpr OneTapRow kThirdTuft{.role = {.instance = third_tuft::kName,
                                               .symbol = "grassmv33_1_648",
                                               .leaving = Role::Rewind,
                                               .make = madeFrom<OneTapClip, kThirdTuft>},
                                      .button = "grass3btn",
                                      .still = third_tuft::kStill,
                                      .answer = third_tuft::kFirefly};

}  // namespace fern::chapters::chapter5
