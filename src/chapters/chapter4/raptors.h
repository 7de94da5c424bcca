/*
 * Plays both raptors with one class, fed by a row for each. The constructor sets up the two rests
 * and the way back from showing off, and a tap at the prowling rest sends the raptor and Pip on
 * together. Only another character's tap opens the way to the seen-off rest.
 */
#pragma once

#include <array>
#include <string_view>

#include "chapters/chapter4/moments.h"
#include "chapters/character_clip.h"
#include "chapters/role.h"

namespace fern::chapters::chapter4 {

/// A tap only makes a raptor show off, and Pip hide. It takes one of Pip's friends to see it off.
class rap1bt_529 final : public CharacterClip {
public:
    struct Row {
        Role role;
        Rest prowling;
        Moment showOff;
        int showOffEnd;
        Rest seenOff;
    };

    explicit rap1bt_529(const Row& raptor) : raptor_(raptor) {
        restAt(raptor.prowling, &rap1bt_529::rap1btnhandler);
        returnTo(raptor.prowling, {raptor.showOffEnd});
        // No handler goes with this rest, so a row whose seen-off rest listed a button would throw
        // here.
        restAt(raptor.seenOff);
    }

private:
    // Needs no check of the raptor's own place, since its button is listened to only at the
    // prowling rest. Pip is sent wherever he stands, so a tap while he hides starts his hiding
    // again.
    void rap1btnhandler() { sendAll({raptor_.showOff, pip::kHide}); }

    // Refers to one of the constants below, and must not outlive it.
    const Row& raptor_;
};

inline constexpr rap1bt_529::Row kFirstRaptor{.role = {.instance = first_raptor::kName,
                                                       .symbol = first_raptor::kSymbol,
                                                       .leaving = Role::Rewind,
                                                       .make = madeFrom<rap1bt_529, kFirstRaptor>},
                                              .prowling = first_raptor::kProwling,
                                              .showOff = first_raptor::kShowOff,
                                              .showOffEnd = first_raptor::kShowOffEnd,
                                              .seenOff = first_raptor::kDizzy};
inline constexpr rap1bt_529::Row kSecondRaptor{.role = {.instance = second_raptor::kName,
                                                        .symbol = second_raptor::kSymbol,
                                                        .leaving = Role::Rewind,
                                                        .make = madeFrom<rap1bt_529, kSecondRaptor>},
                                               .prowling = second_raptor::kProwling,
                                               .showOff = second_raptor::kShowOff,
                                               .showOffEnd = second_raptor::kShowOffEnd,
                                               .seenOff = second_raptor::kMuddy};

}  // namespace fern::chapters::chapter4
