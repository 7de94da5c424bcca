#pragma once

#include <array>

#include "chapters/chapter4/one_taps.h"
#include "chapters/chapter4/pip.h"
#include "chapters/chapter4/raptors.h"
#include "chapters/role.h"

/// The Raptors. Two friends see off a raptor each, and then Pip shares the berries with everyone.
namespace fern::chapters::chapter4 {

/// Who plays on the page, in the order in which leaving halts them.
inline constexpr auto kCast = std::to_array<Role>({
    music("bgm4"),
    kAnkylosaur.role,
    kTriceratops.role,
    kFirstRaptor.role,
    vupi2bt_580::kRole,
    kSecondRaptor.role,
});

}  // namespace fern::chapters::chapter4
