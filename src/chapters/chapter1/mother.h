/*
 * Turns a tap on Mother into moves of the whole page, chosen by where the other clips stand at
 * that moment. While she broods or watches, a tap shoos a visitor or, with Ovi at the nest, begins
 * the theft; while she munches, it brings her and the eggs back. No flag records the theft: the
 * clips' own positions carry the story.
 */
#pragma once

#include "chapters/chapter1/moments.h"
#include "chapters/character_clip.h"
#include "chapters/role.h"

namespace fern::chapters::chapter1 {

/// Mother shoos her visitors away, but once Ovi is at the nest she wanders off and misses the theft.
class tvmombbt1_170 final : public CharacterClip {
public:
    static constexpr Role kRole{
        .instance = mother::kName, .symbol = mother::kSymbol, .leaving = Role::Rewind, .make = made<tvmombbt1_170>};

    tvmombbt1_170() {
        restAt(mother::kBrooding, &tvmombbt1_170::tvmom1btnhandler);
        restAt(mother::kWatchful, &tvmombbt1_170::tvmom2btnhandler);
        restAt(mother::kMunching, &tvmombbt1_170::tvmom3btnhandler);
        // The hurry back runs from 194 to 365, and from there she goes to frame 2, ready for the
        // next round.
        returnTo(mother::kBrooding, {mother::kHurryBackEnd});
    }

private:
    void tvmom1btnhandler() {
        if (standsAt(ovi::kAtTheNest)) {
            shooSkink();
            sendAll({mother::kWanderOff, ovi::kTakeEggs, first_egg::kRollAway, second_egg::kRollAway});
            shooRham();
        } else {
            // One honk sees off one visitor.
            if (!shooSkink()) shooRham();
            send(mother::kShoo);
        }
    }

    void tvmom2btnhandler() { tvmom1btnhandler(); }

    void tvmom3btnhandler() {
        // Rham joins in only from the rock; anywhere else it is left as it is, and the rest goes
        // ahead without it.
        if (standsAt(rham::kOnTheRock)) {
            sendAll({rham::kBuzzOvi, ovi::kLetGo, mother::kHurryBack});
        } else {
            sendAll({mother::kHurryBack, ovi::kLetGo});
        }
        sendAll({first_egg::kRollHome, second_egg::kRollHome});
    }

    /// Tells whether the skink was there.
    bool shooSkink() const {
        if (!standsAt(dragonfly::kSkinkByTheNest)) return false;
        send(dragonfly::kScoot);
        return true;
    }

    void shooRham() const {
        // At most one of these tests holds, as Rham cannot stand at 190 and 488 at once.
        if (standsAt(rham::kOnTheRim)) send(rham::kFleeToRock);
        if (standsAt(rham::kByTheNest)) send(rham::kFleeToTreetop);
    }
};

}  // namespace fern::chapters::chapter1
