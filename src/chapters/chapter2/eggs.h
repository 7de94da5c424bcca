#pragma once

#include <array>
#include <string_view>

#include "chapters/chapter2/frames.h"
#include "chapters/character_clip.h"

namespace fern::chapters::chapter2 {

/// An egg cracks, peeps and hatches at three taps, and its baby does a trick at every further one.
class egg1bt1_346 final : public CharacterClip {
public:
    /// What the grown-ups do when it hatches.
    struct Welcome {
        Moment firstNeighbour, secondNeighbour, mother;
    };

    static constexpr Welcome kLaughter{first_neighbour::kLaugh, second_neighbour::kLaugh, mother::kSneeze};
    static constexpr Welcome kFanfare{first_neighbour::kNod, second_neighbour::kNod, mother::kTrumpet};

    struct Row {
        std::string_view symbol;
        std::array<std::string_view, 4> buttons;
        Moment whole, cracked, peeping, hatched;
        int trickEnd, toddleEnd;
        Welcome welcome;
    };

    static constexpr std::array kFamily{
        Row{"egg1bt1_346", {"egg1mv1btn", "egg1mv2btn", "egg1mv3btn", "egg1mv4btn"}, first_egg::kWhole, first_egg::kCracked, first_egg::kPeeping, first_egg::kHatched, first_egg::kTrickEnd, first_egg::kToddleEnd, kLaughter},
        Row{"egg2bt1_255", {"egg2mv1btn", "egg2mv2btn", "egg2mv3btn", "egg2mv4btn"}, second_egg::kWhole, second_egg::kCracked, second_egg::kPeeping, second_egg::kHatched, second_egg::kTrickEnd, second_egg::kToddleEnd, kFanfare},
        Row{"egg3bt1_300", {"egg3mv1btn", "egg3mv2btn", "egg3mv3btn", "egg3mv4btn"}, third_egg::kWhole, third_egg::kCracked, third_egg::kPeeping, third_egg::kHatched, third_egg::kTrickEnd, third_egg::kToddleEnd, kFanfare},
    };

    explicit egg1bt1_346(const Row& egg) : egg_(egg) {
        restAt(egg.whole, egg.buttons[0], &egg1bt1_346::egg1mv1btnhandler);
        restAt(egg.cracked, egg.buttons[1], &egg1bt1_346::egg1mv2btnhandler);
        restAt(egg.peeping, egg.buttons[2], &egg1bt1_346::egg1mv3btnhandler);
        restAt(egg.hatched, egg.buttons[3], &egg1bt1_346::egg1mv4btnhandler);
        returnTo(egg.hatched, {egg.trickEnd, egg.toddleEnd});
    }

private:
    void egg1mv1btnhandler() { send(egg_.whole.next()); }
    void egg1mv2btnhandler() { send(egg_.cracked.next()); }

    void egg1mv3btnhandler() {
        const Welcome& welcome = egg_.welcome;
        sendAll({egg_.peeping.next(), welcome.firstNeighbour, welcome.secondNeighbour, welcome.mother});
    }

    void egg1mv4btnhandler() { send(egg_.hatched.next()); }

    const Row& egg_;
};

}  // namespace fern::chapters::chapter2
