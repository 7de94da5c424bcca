/*
 * Sends Mother to her berries when she is tapped at idle, and brings her back to idle after each
 * of her three stretches.
 */
#pragma once

#include "chapters/chapter3/moments.h"
#include "chapters/character_clip.h"
#include "chapters/role.h"

namespace fern::chapters::chapter3 {

/// Mother picks berries, and waits for nobody.
class tvmoma2bt_504 final : public CharacterClip {
public:
    static constexpr Role kRole{
        .instance = mother::kName, .symbol = mother::kSymbol, .leaving = Role::Rewind, .make = made<tvmoma2bt_504>};

    tvmoma2bt_504() {
        restAt(mother::kIdle, &tvmoma2bt_504::tvmoma1btnhandler);
        // Only the first end closes something she starts herself. Pip's handler sends her to the
        // meeting and Cap's to the cheer, yet their ends must be caught here.
        returnTo(mother::kIdle, {mother::kPickBerriesEnd, mother::kMeetPipEnd, mother::kCheerEnd});
    }

private:
    void tvmoma1btnhandler() { send(mother::kPickBerries); }
};

}  // namespace fern::chapters::chapter3
