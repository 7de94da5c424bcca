#pragma once

#include "chapters/chapter5/moments.h"
#include "chapters/character_clip.h"
#include "chapters/role.h"

namespace fern::chapters::chapter5 {

/// Like any of the three friends, Pip calls the big one once the line is made.
class vupi3bt_743 final : public CharacterClip {
public:
    static constexpr Role kRole{
        .instance = pip::kName, .symbol = pip::kSymbol, .leaving = Role::Rewind, .make = made<vupi3bt_743>};

    vupi3bt_743() { restAt(pip::kArrived, &vupi3bt_743::vupi3btnhandler); }

private:
    void vupi3btnhandler() {
        if (!allStandAt({triceratops::kInLine, ankylosaur::kInLine, brontosaur::kInLine, big_one::kOffStage})) return;
        send(big_one::kLimpIn);
    }
};

}  // namespace fern::chapters::chapter5
