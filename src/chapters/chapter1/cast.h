#pragma once

#include <array>

#include "chapters/chapter1/frames.h"
#include "chapters/role.h"

namespace fern::chapters::chapter1 {

/// Who plays on the page and on its copy, in the order in which leaving halts them.
// clang-format off
inline constexpr auto kCast = std::to_array<Role>({
    {"bgm1",               "",               Role::Rewind, Role::Music, Role::PageOnly},
    {rham::kName,          "rhamabt1_81",    Role::Rewind},
    {dragonfly::kName,     "dragonfbt3_211", Role::Rewind},
    {ovi::kName,           "oviabt1_134",    Role::Stop},
    {first_branch::kName,  "treebracbt1_66", Role::Stop},
    {second_branch::kName, "treebracbt3_69", Role::Stop},
    {mother::kName,        "tvmombbt1_170",  Role::Rewind},
    {first_egg::kName,     "eggbt1_72",      Role::Stay},
    {second_egg::kName,    "eggbt2_74",      Role::Stay},
    {third_egg::kName,     "eggbt3_77",      Role::Stay},
    {blue_egg::kName,      "eggbt4_79",      Role::Stay},
});
// clang-format on

}  // namespace fern::chapters::chapter1
