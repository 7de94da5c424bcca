#pragma once

#include "chapters/chapter2/moments.h"
#include "chapters/character_clip.h"
#include "chapters/role.h"

namespace fern::chapters::chapter2 {

/// Mother hums while she waits. A tap on her head, once all three have hatched, is the finale.
class tvmom1bt1_392 final : public CharacterClip {
public:
    static constexpr Role kRole{
        .instance = mother::kName, .symbol = mother::kSymbol, .leaving = Role::Rewind, .make = made<tvmom1bt1_392>};

    tvmom1bt1_392() {
        restAt(mother::kWaiting,
               {{this, &tvmom1bt1_392::tvmom1mv1btnhandler}, {this, &tvmom1bt1_392::meet1btnhandler}});
        returnTo(mother::kWaiting, {mother::kHumEnd, mother::kTrumpetEnd, mother::kSneezeEnd});
    }

private:
    void tvmom1mv1btnhandler() { send(mother::kHum); }

    /// She hums until the third baby is out; with that one out and another still to come, she holds her breath, and
    /// once all three are out the tap is the finale.
    void meet1btnhandler() {
        if (!standsAt(third_egg::kHatched)) {
            send(mother::kHum);
        } else if (allStandAt({second_egg::kHatched, first_egg::kHatched})) {
            sendAll({third_egg::kToddle, second_egg::kToddle, first_egg::kToddle, mother::kGreet});
        }
    }
};

}  // namespace fern::chapters::chapter2
