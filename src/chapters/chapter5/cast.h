#pragma once

#include <array>

#include "chapters/chapter5/frames.h"
#include "chapters/role.h"

namespace fern::chapters::chapter5 {

/// Who plays on the page, in the order in which leaving halts them.
// clang-format off
inline constexpr auto kCast = std::to_array<Role>({
    {"bgm5",             "",                Role::Rewind, Role::Music, Role::PageOnly},
    {big_one::kName,     "bigterri2bt_694", Role::Rewind},
    {brontosaur::kName,  "bron1bt_651",     Role::Rewind},
    {ankylosaur::kName,  "ankyl2bt_685",    Role::Rewind},
    {triceratops::kName, "tri2bt_721",      Role::Rewind},
    {pip::kName,         "vupi3bt_743",     Role::Rewind},
    {cap::kName,         "tvcap3bt_733",    Role::Rewind},
    {"grassbt1",         "grassbt1_640",    Role::Rewind, Role::Scenery},
    {"grassbt2",         "grassbt2_644",    Role::Rewind, Role::Scenery},
    {third_tuft::kName,  "grassmv33_1_648", Role::Rewind},
});
// clang-format on

}  // namespace fern::chapters::chapter5
