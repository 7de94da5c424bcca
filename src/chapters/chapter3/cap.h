#pragma once

#include "chapters/chapter3/moments.h"
#include "chapters/character_clip.h"
#include "chapters/role.h"

namespace fern::chapters::chapter3 {

/// Cap makes his tail a slide, when Pip is there to try it and Mother to cheer.
class tvcap1bt_473 final : public CharacterClip {
public:
    static constexpr Role kRole{
        .instance = cap::kName, .symbol = cap::kSymbol, .leaving = Role::Rewind, .make = made<tvcap1bt_473>};

    tvcap1bt_473() {
        restAt(cap::kIdle, &tvcap1bt_473::tvcap1btnhandler);
        returnTo(cap::kIdle, {cap::kChuckleEnd, cap::kLowerTailEnd, cap::kMeetPipEnd});
    }

private:
    void tvcap1btnhandler() {
        if (allStandAt({mother::kIdle, pip::kPeeking})) sendAll({mother::kCheer, cap::kLowerTail, pip::kSlide});
    }
};

}  // namespace fern::chapters::chapter3
