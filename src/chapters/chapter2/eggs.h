/*
 * Takes three eggs through the same four rests, each from its own constant row. A tap sends the
 * egg to the moment that its current rest gives as the next one, and the tap on a peeping egg also
 * sets both neighbours and Mother going. The hatched rest is the hub: the trick and the toddle
 * both come back to it. Mother tests for that same rest before her finale, so moving it affects
 * her too.
 */
#pragma once

#include "chapters/chapter2/moments.h"
#include "chapters/character_clip.h"
#include "chapters/role.h"

namespace fern::chapters::chapter2 {

/// An egg cracks, peeps and hatches at three taps, and its baby does a trick at every further one.
class egg1bt1_346 final : public CharacterClip {
public:
    /// What the grown-ups do when it hatches.
    struct Welcome {
        Moment firstNeighbour, secondNeighbour, mother;
    };

    // Only the first egg uses this one: its hatching makes both neighbours laugh and Mother
    // sneeze.
    static constexpr Welcome kLaughter{first_neighbour::kLaugh, second_neighbour::kLaugh, mother::kSneeze};
    // Shared by the second and third eggs, so a change here alters both hatchings.
    static constexpr Welcome kFanfare{first_neighbour::kNod, second_neighbour::kNod, mother::kTrumpet};

    struct Row {
        Role role;
        // Listed in the order in which the taps reach them. Each is a Rest and not a bare Moment,
        // because the handlers ask it for its next moment.
        Rest whole, cracked, peeping, hatched;
        // The last frames of the trick and of the toddle, as plain numbers, since they can only
        // mean this egg's own clip.
        int trickEnd, toddleEnd;
        Welcome welcome;
    };

    explicit egg1bt1_346(const Row& egg) : egg_(egg) {
        restAt(egg.whole, &egg1bt1_346::egg1mv1btnhandler);
        restAt(egg.cracked, &egg1bt1_346::egg1mv2btnhandler);
        restAt(egg.peeping, &egg1bt1_346::egg1mv3btnhandler);
        restAt(egg.hatched, &egg1bt1_346::egg1mv4btnhandler);
        // Both stretches must be caught at their ends. By the numbers in frames.h the first egg's
        // trick ends at 80 and its toddle starts at 81, so without the first return a tap for the
        // trick would run on into the toddle, which belongs to Mother's finale.
        returnTo(egg.hatched, {egg.trickEnd, egg.toddleEnd});
    }

private:
    // This handler and the next differ only in the rest they read. The rest comes from the row and
    // not from the current frame, so each handler has to stay paired with its own rest in the
    // constructor.
    void egg1mv1btnhandler() { send(egg_.whole.next()); }
    void egg1mv2btnhandler() { send(egg_.cracked.next()); }

    // The hatching goes out together with the grown-ups' answers. Nothing here asks what they are
    // doing, so a hatching also interrupts Mother's hum or her answer to the egg before.
    void egg1mv3btnhandler() {
        const Welcome& welcome = egg_.welcome;
        sendAll({egg_.peeping.next(), welcome.firstNeighbour, welcome.secondNeighbour, welcome.mother});
    }

    // While the trick plays, the egg is away from its hatched rest, so Mother's finale has to wait
    // until it is back.
    void egg1mv4btnhandler() { send(egg_.hatched.next()); }

    const Row& egg_;
};

inline constexpr egg1bt1_346::Row kFirstEgg{.role = {.instance = first_egg::kName,
                                                     .symbol = first_egg::kSymbol,
                                                     .leaving = Role::Rewind,
                                                     .make = madeFrom<egg1bt1_346, kFirstEgg>},
                                            .whole = first_egg::kWhole,
                                            .cracked = first_egg::kCracked,
                                            .peeping = first_egg::kPeeping,
                                            .hatched = first_egg::kHatched,
                                            .trickEnd = first_egg::kTrickEnd,
                                            .toddleEnd = first_egg::kToddleEnd,
                                            .welcome = egg1bt1_346::kLaughter};
// The make argument must name the row it stands in. With kFirstEgg left there after copying, this
// egg would play by the first egg's rests.
inline constexpr egg1bt1_346::Row kSecondEgg{.role = {.instance = second_egg::kName,
                                                      .symbol = second_egg::kSymbol,
                                                      .leaving = Role::Rewind,
                                                      .make = madeFrom<egg1bt1_346, kSecondEgg>},
                                             .whole = second_egg::kWhole,
                                             .cracked = second_egg::kCracked,
                                             .peeping = second_egg::kPeeping,
                                             .hatched = second_egg::kHatched,
                                             .trickEnd = second_egg::kTrickEnd,
                                             .toddleEnd = second_egg::kToddleEnd,
                                             .welcome = egg1bt1_346::kFanfare};
// Mother looks at this egg first: until it rests hatched, a tap on her head only makes her hum,
// however far the other two have come.
inline constexpr egg1bt1_346::Row kThirdEgg{.role = {.instance = third_egg::kName,
                                                     .symbol = third_egg::kSymbol,
                                                     .leaving = Role::Rewind,
                                                     .make = madeFrom<egg1bt1_346, kThirdEgg>},
                                            .whole = third_egg::kWhole,
                                            .cracked = third_egg::kCracked,
                                            .peeping = third_egg::kPeeping,
                                            .hatched = third_egg::kHatched,
                                            .trickEnd = third_egg::kTrickEnd,
                                            .toddleEnd = third_egg::kToddleEnd,
                                            .welcome = egg1bt1_346::kFanfare};

}  // namespace fern::chapters::chapter2
