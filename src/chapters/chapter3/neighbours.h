/*
 * Plays three neighbours from a table of rows: a tap at idle sends the habit, and the habit's last
 * frame leads back to idle.
 */
#pragma once

#include <array>
#include <string_view>

#include "chapters/chapter3/frames.h"
#include "chapters/character_clip.h"

namespace fern::chapters::chapter3 {

/// Each neighbour has a habit, which any tap brings on.
class tvneigh1bt_517 final : public CharacterClip {
public:
    struct Row {
        std::string_view symbol;
        std::string_view button;
        Moment idle, habit;
        // Must be the last frame of the habit itself: for the second neighbour that is 60, since
        // 61 begins the meeting with Pip.
        int habitEnd;
    };

    static constexpr std::array kFamily{
        Row{"tvneigh1bt_517", "tvneigh1btn", first_neighbour::kIdle, first_neighbour::kSneeze,
            first_neighbour::kSneezeEnd},
        Row{"tvneigh2bt_498", "tvneigh2btn", second_neighbour::kIdle, second_neighbour::kScratch,
            second_neighbour::kScratchEnd},
        Row{"tvneigh3bt_445", "tvneigh3btn", third_neighbour::kIdle, third_neighbour::kBurp, third_neighbour::kBurpEnd},
    };

    explicit tvneigh1bt_517(const Row& neighbour) : neighbour_(neighbour) {
        restAt(neighbour.idle, neighbour.button, &tvneigh1bt_517::tvneigh1btnhandler);
        returnTo(neighbour.idle, {neighbour.habitEnd});
    }

private:
    void tvneigh1btnhandler() { send(neighbour_.habit); }

    // The table's rows live as long as the program, so this reference stays valid for clips made
    // from them.
    const Row& neighbour_;
};

}  // namespace fern::chapters::chapter3
