#pragma once

#include <array>

#include "chapters/chapter3/frames.h"
#include "chapters/role.h"

namespace fern::chapters::chapter3 {

/// Who plays on the page, in the order in which leaving halts them.
// clang-format off
inline constexpr auto kCast = std::to_array<Role>({
    {"bgm3",                  "",               Role::Rewind, Role::Music, Role::PageOnly},
    {second_baby::kName,      "tvbaby3bt_456",  Role::Stop},
    {first_baby::kName,       "tvbaby1bt_470",  Role::Stop},
    {cap::kName,              "tvcap1bt_473",   Role::Rewind},
    {mother::kName,           "tvmoma2bt_504",  Role::Rewind},
    {first_neighbour::kName,  "tvneigh1bt_517", Role::Stop},
    {second_neighbour::kName, "tvneigh2bt_498", Role::Stop},
    {pip::kName,              "vupi1bt_511",    Role::Stop},
    {third_neighbour::kName,  "tvneigh3bt_445", Role::Stay},
});
// clang-format on

}  // namespace fern::chapters::chapter3
