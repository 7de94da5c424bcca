#pragma once

#include <array>

#include "chapters/chapter4/frames.h"
#include "chapters/role.h"

namespace fern::chapters::chapter4 {

/// Who plays on the page, in the order in which leaving halts them.
// clang-format off
inline constexpr auto kCast = std::to_array<Role>({
    {"bgm4",               "",             Role::Rewind, Role::Music, Role::PageOnly},
    {ankylosaur::kName,    "ankyl1bt_557", Role::Stop},
    {triceratops::kName,   "tri1bt_611",   Role::Stop},
    {first_raptor::kName,  "rap1bt_529",   Role::Rewind},
    {pip::kName,           "vupi2bt_580",  Role::Rewind},
    {second_raptor::kName, "rap2bt_587",   Role::Rewind},
    {"dragonf5",           "",             Role::Stay, Role::Plaything},
    {"skink5",             "",             Role::Stay, Role::Plaything},
});
// clang-format on

}  // namespace fern::chapters::chapter4
