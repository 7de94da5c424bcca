#pragma once

#include <array>

#include "chapters/chapter2/eggs.h"
#include "chapters/chapter2/lid.h"
#include "chapters/chapter2/mother.h"
#include "chapters/chapter2/one_taps.h"
#include "chapters/role.h"

/// Crack! Three taps hatch an egg, and when all three are hatched Mother greets her babies.
namespace fern::chapters::chapter2 {

/// Who plays on the page and on its copy, in the order in which leaving halts them.
inline constexpr auto kCast = std::to_array<Role>({
    music("bgm2"),
    tvmom1bt1_392::kRole,
    kShakingTree.role,
    kConeTree.role,
    kBlossomTree.role,
    kBeetleTree.role,
    kThirdEgg.role,
    egg3mv1_6_325::kRole,
    kSecondEgg.role,
    kFirstEgg.role,
    {.instance = first_neighbour::kName, .leaving = Role::Stop, .kind = Role::Loop},
    {.instance = second_neighbour::kName, .leaving = Role::Stop, .kind = Role::Loop},
});

}  // namespace fern::chapters::chapter2
