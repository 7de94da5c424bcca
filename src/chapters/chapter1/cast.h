#pragma once

#include <array>

#include "chapters/chapter1/dragonfly.h"
#include "chapters/chapter1/mother.h"
#include "chapters/chapter1/one_taps.h"
#include "chapters/chapter1/ovi.h"
#include "chapters/chapter1/rham.h"
#include "chapters/chapter1/taken_eggs.h"
#include "chapters/role.h"

/// Mother's Eggs. There is no finale: Ovi takes the eggs and brings them back for as long as the child likes.
namespace fern::chapters::chapter1 {

/// Who plays on the page and on its copy, in the order in which leaving halts them.
inline constexpr auto kCast = std::to_array<Role>({
    music("bgm1"),
    rhamabt1_81::kRole,
    dragonfbt3_211::kRole,
    oviabt1_134::kRole,
    kFirstBranch.role,
    kSecondBranch.role,
    tvmombbt1_170::kRole,
    kFirstEgg.role,
    kSecondEgg.role,
    kThirdEgg.role,
    kBlueEgg.role,
});

}  // namespace fern::chapters::chapter1
