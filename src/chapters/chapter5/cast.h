#pragma once

#include <array>

#include "chapters/chapter5/big_one.h"
#include "chapters/chapter5/cap.h"
#include "chapters/chapter5/grass.h"
#include "chapters/chapter5/guards.h"
#include "chapters/chapter5/one_taps.h"
#include "chapters/chapter5/pip.h"
#include "chapters/role.h"

/// The Big One. Three friends line up to guard the herd, the big one comes, and Pip pulls the thorn from his foot.
namespace fern::chapters::chapter5 {

/// Who plays on the page, in the order in which leaving halts them.
inline constexpr auto kCast = std::to_array<Role>({
    music("bgm5"),
    bigterri2bt_694::kRole,
    kBrontosaur.role,
    kAnkylosaur.role,
    kTriceratops.role,
    vupi3bt_743::kRole,
    tvcap3bt_733::kRole,
    kFirstTuft.role,
    kSecondTuft.role,
    kThirdTuft.role,
});

}  // namespace fern::chapters::chapter5
