#pragma once

#include <array>

#include "chapters/chapter3/cap.h"
#include "chapters/chapter3/mother.h"
#include "chapters/chapter3/one_taps.h"
#include "chapters/chapter3/pip.h"
#include "chapters/role.h"

/// A New Friend. There is no finale: everyone comes back to where they began.
namespace fern::chapters::chapter3 {

/// Who plays on the page, in the order in which leaving halts them.
inline constexpr auto kCast = std::to_array<Role>({
    music("bgm3"),
    kSecondBaby.role,
    kFirstBaby.role,
    tvcap1bt_473::kRole,
    tvmoma2bt_504::kRole,
    kFirstNeighbour.role,
    kSecondNeighbour.role,
    vupi1bt_511::kRole,
    kThirdNeighbour.role,
});

}  // namespace fern::chapters::chapter3
