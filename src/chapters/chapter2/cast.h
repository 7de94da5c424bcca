#pragma once

#include <array>

#include "chapters/chapter2/frames.h"
#include "chapters/role.h"

namespace fern::chapters::chapter2 {

/// Who plays on the page and on its copy, in the order in which leaving halts them.
// clang-format off
inline constexpr auto kCast = std::to_array<Role>({
    {"bgm2",                  "",              Role::Rewind, Role::Music, Role::PageOnly},
    {mother::kName,           "tvmom1bt1_392", Role::Rewind},
    {shaking_tree::kName,     "tree1bt_243",   Role::Rewind, Role::Character, Role::PageOnly},
    {cone_tree::kName,        "tree2bt_246",   Role::Rewind, Role::Character, Role::PageOnly},
    {blossom_tree::kName,     "tree4bt_249",   Role::Rewind, Role::Character, Role::PageOnly},
    {beetle_tree::kName,      "tree5bt_252",   Role::Rewind, Role::Character, Role::PageOnly},
    {third_egg::kName,        "egg3bt1_300",   Role::Rewind},
    {second_egg::kName,       "egg2bt1_255",   Role::Rewind},
    {first_egg::kName,        "egg1bt1_346",   Role::Rewind},
    {first_neighbour::kName,  "",              Role::Stop, Role::Loop},
    {second_neighbour::kName, "",              Role::Stop, Role::Loop},
});
// clang-format on

}  // namespace fern::chapters::chapter2
