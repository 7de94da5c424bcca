#pragma once

#include "chapters/chapter3/moments.h"
#include "chapters/character_clip.h"
#include "chapters/role.h"

namespace fern::chapters::chapter3 {

/// Pip tumbles out of his log when Cap is free to notice, and the whole herd drops what it is doing.
class vupi1bt_511 final : public CharacterClip {
public:
    static constexpr Role kRole{
        .instance = pip::kName, .symbol = pip::kSymbol, .leaving = Role::Stop, .make = made<vupi1bt_511>};

    vupi1bt_511() {
        restAt(pip::kPeeking, &vupi1bt_511::vupi1btnhandler);
        returnTo(pip::kPeeking, {pip::kMeetTheHerdEnd});
    }

private:
    void vupi1btnhandler() {
        if (!standsAt(cap::kIdle)) return;
        sendAll({pip::kMeetTheHerd, cap::kMeetPip, third_neighbour::kMeetPip, second_neighbour::kMeetPip,
                 first_neighbour::kMeetPip, mother::kMeetPip});
    }
};

}  // namespace fern::chapters::chapter3
