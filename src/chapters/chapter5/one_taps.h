#pragma once

#include "chapters/chapter5/moments.h"
#include "chapters/one_tap_clip.h"

namespace fern::chapters::chapter5 {

/// The tuft that stands still until a tap wakes its firefly.
inline constexpr OneTapRow kThirdTuft{.role = {.instance = third_tuft::kName,
                                               .symbol = third_tuft::kSymbol,
                                               .leaving = Role::Rewind,
                                               .make = madeFrom<OneTapClip, kThirdTuft>},
                                      .still = third_tuft::kStill,
                                      .answer = third_tuft::kFirefly};

}  // namespace fern::chapters::chapter5
