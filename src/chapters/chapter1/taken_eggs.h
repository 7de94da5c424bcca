/*
 * Plays both eggs with one class, which takes its frames from a constant row. An untouched or
 * wobbled egg answers a tap only while Ovi stands at her peeking rest, and at home the wobble is
 * sent without any check. On the bank a tap does nothing, because that rest is registered without
 * a handler. The wobble is all that an egg sends itself; the roll away from the nest comes from
 * Ovi's handler.
 */
#pragma once

#include "chapters/chapter1/moments.h"
#include "chapters/character_clip.h"
#include "chapters/role.h"

namespace fern::chapters::chapter1 {

/// The two eggs that Ovi takes. They lie low while she is about, but once safely home they wobble for any tap.
class eggbt1_72 final : public CharacterClip {
public:
    struct Row {
        Role role;
        Rest untouched;
        Moment wobble;
        Rest wobbled, onTheBank, home;
    };

    explicit eggbt1_72(const Row& egg) : egg_(egg) {
        restAt(egg.untouched, &eggbt1_72::egg2btnhandler);
        restAt(egg.wobbled, &eggbt1_72::egg2_1btnhandler);
        restAt(egg.onTheBank);
        restAt(egg.home, &eggbt1_72::egg2_2btnhandler);
    }

private:
    // The test reads Ovi's place, not the egg's. Once she has left her peeking rest the tap is
    // dropped and not kept for later, so no wobble can cut into the roll-away that she sends to
    // both eggs from the nest.
    void egg2btnhandler() {
        if (standsAt(ovi::kPeeking)) send(egg_.wobble);
    }

    void egg2_1btnhandler() { egg2btnhandler(); }
    void egg2_2btnhandler() { send(egg_.wobble); }

    // Kept by reference, so the row must outlive the clip. The two rows below do, being constants
    // at namespace scope.
    const Row& egg_;
};

// The row names itself as a template argument while it is still being initialised. That works only
// for an object with static storage, so it can't become a local variable.
inline constexpr eggbt1_72::Row kFirstEgg{.role = {.instance = first_egg::kName,
                                                   .symbol = first_egg::kSymbol,
                                                   .leaving = Role::Stay,
                                                   .make = madeFrom<eggbt1_72, kFirstEgg>},
                                          .untouched = first_egg::kUntouched,
                                          .wobble = first_egg::kWobble,
                                          .wobbled = first_egg::kWobbled,
                                          .onTheBank = first_egg::kOnTheBank,
                                          .home = first_egg::kHome};
inline constexpr eggbt1_72::Row kSecondEgg{.role = {.instance = second_egg::kName,
                                                    .symbol = second_egg::kSymbol,
                                                    .leaving = Role::Stay,
                                                    .make = madeFrom<eggbt1_72, kSecondEgg>},
                                           .untouched = second_egg::kUntouched,
                                           .wobble = second_egg::kWobble,
                                           .wobbled = second_egg::kWobbled,
                                           .onTheBank = second_egg::kOnTheBank,
                                           .home = second_egg::kHome};

}  // namespace fern::chapters::chapter1
