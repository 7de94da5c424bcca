#pragma once

#include <array>
#include <string_view>

#include "chapters/chapter1/frames.h"
#include "chapters/character_clip.h"
#include "chapters/role.h"

namespace fern::chapters::chapter1 {

/// The two eggs that Ovi takes. They lie low while she is about, but once safely home they wobble for any tap.
class eggbt1_72 final : public CharacterClip {
public:
    struct Row {
        Role role;
        std::array<std::string_view, 3> buttons;
        Moment untouched, wobble, wobbled, onTheBank, home;
    };

    explicit eggbt1_72(const Row& egg) : egg_(egg) {
        restAt(egg.untouched, egg.buttons[0], &eggbt1_72::egg2btnhandler);
        restAt(egg.wobbled, egg.buttons[1], &eggbt1_72::egg2_1btnhandler);
        restAt(egg.onTheBank);
        restAt(egg.home, egg.buttons[2], &eggbt1_72::egg2_2btnhandler);
    }

private:
    void egg2btnhandler() {
        if (standsAt(ovi::kPeeking)) send(egg_.wobble);
    }

    void egg2_1btnhandler() { egg2btnhandler(); }
    void egg2_2btnhandler() { send(egg_.wobble); }

    const Row& egg_;
};

inline constexpr eggbt1_72::Row kFirstEgg{.role = {.instance = first_egg::kName,
                                                   .symbol = "eggbt1_72",
                                                   .leaving = Role::Stay,
                                                   .make = madeFrom<eggbt1_72, kFirstEgg>},
                                          .buttons = {"egg2btn", "egg2_1btn", "egg2_2btn"},
                                          .untouched = first_egg::kUntouched,
                                          .wobble = first_egg::kWobble,
                                          .wobbled = first_egg::kWobbled,
                                          .onTheBank = first_egg::kOnTheBank,
                                          .home = first_egg::kHome};
inline constexpr eggbt1_72::Row kSecondEgg{.role = {.instance = second_egg::kName,
                                                    .symbol = "eggbt2_74",
                                                    .leaving = Role::Stay,
                                                    .make = madeFrom<eggbt1_72, kSecondEgg>},
                                           .buttons = {"egg3btn", "egg3_1btn", "egg3_2btn"},
                                           .untouched = second_egg::kUntouched,
                                           .wobble = second_egg::kWobble,
                                           .wobbled = second_egg::kWobbled,
                                           .onTheBank = second_egg::kOnTheBank,
                                           .home = second_egg::kHome};

}  // namespace fern::chapters::chapter1
