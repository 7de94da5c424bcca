#pragma once

#include "chapters/chapter5/moments.h"
#include "chapters/character_clip.h"
#include "chapters/role.h"

namespace fern::chapters::chapter5 {

/// The big one waits to be called. His own tap, when Cap is free, is the finale.
class bigterri2bt_694 final : public CharacterClip {
public:
    static constexpr Role kRole{
        .instance = big_one::kName, .symbol = big_one::kSymbol, .leaving = Role::Rewind, .make = made<bigterri2bt_694>};

    bigterri2bt_694() {
        restAt(big_one::kOffStage);
        restAt(big_one::kHowling, &bigterri2bt_694::bigterri1btnhandler);
    }

private:
    void bigterri1btnhandler() {
        if (!standsAt(cap::kIdle)) return;
        sendAll({cap::kFinale, big_one::kFinale, pip::kFinale, triceratops::kFinale, ankylosaur::kFinale,
                 brontosaur::kFinale});
    }
};

}  // namespace fern::chapters::chapter5
