#pragma once

#include "chapters/chapter5/moments.h"
#include "chapters/character_clip.h"
#include "chapters/role.h"

namespace fern::chapters::chapter5 {

/// Cap listens for the big one, but not while the line is half made, nor once he has come.
class tvcap3bt_733 final : public CharacterClip {
public:
    static constexpr Role kRole{
        .instance = cap::kName, .symbol = cap::kSymbol, .leaving = Role::Rewind, .make = made<tvcap3bt_733>};

    tvcap3bt_733() {
        restAt(cap::kIdle, &tvcap3bt_733::tvcap2btnhandler);
        returnTo(cap::kIdle,
                 {cap::kAdmireTriceratopsEnd, cap::kAdmireAnkylosaurEnd, cap::kAdmireBrontosaurEnd, cap::kListenEnd});
    }

private:
    void tvcap2btnhandler() {
        if (!allStandAt({big_one::kOffStage, pip::kArrived})) return;
        const bool noLine = allStandAt({brontosaur::kArrived, ankylosaur::kArrived, triceratops::kArrived});
        const bool fullLine = allStandAt({brontosaur::kInLine, ankylosaur::kInLine, triceratops::kInLine});
        if (noLine || fullLine) send(cap::kListen);
    }
};

}  // namespace fern::chapters::chapter5
