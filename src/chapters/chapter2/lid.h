#pragma once

#include "chapters/role.h"
#include "timeline/clip.h"
#include "timeline/track_animator.h"

namespace fern::chapters::chapter2 {

/// The third egg's lid, which tumbles off once and lies where it fell.
class egg3mv1_6_325 final : public timeline::Clip {
public:
    static constexpr Role kRole{
        .instance = "lid", .symbol = "egg3mv1_6_325", .kind = Role::Part, .make = made<egg3mv1_6_325>};

    egg3mv1_6_325();

private:
    timeline::TrackAnimator trackAnimator_;
};

}  // namespace fern::chapters::chapter2
