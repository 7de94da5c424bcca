#pragma once

#include "chapters/chapter4/moments.h"
#include "chapters/character_clip.h"
#include "chapters/role.h"

namespace fern::chapters::chapter4 {

/// Pip dares to go for the berries only when both raptors are seen off. That is the finale.
class vupi2bt_580 final : public CharacterClip {
public:
    static constexpr Role kRole{
        .instance = pip::kName, .symbol = pip::kSymbol, .leaving = Role::Rewind, .make = made<vupi2bt_580>};

    vupi2bt_580() {
        restAt(pip::kHoping, &vupi2bt_580::vupi2btnhandler);
        returnTo(pip::kHoping, {pip::kHideEnd});
    }

private:
    void vupi2btnhandler() {
        if (!allStandAt({first_raptor::kDizzy, second_raptor::kMuddy, triceratops::kProud, ankylosaur::kProud})) return;
        sendAll(
            {first_raptor::kParade, second_raptor::kParade, triceratops::kParade, ankylosaur::kParade, pip::kShare});
    }
};

}  // namespace fern::chapters::chapter4
