/*
 * Plays both babies from a table of rows, and sends each trick together with Cap's chuckle.
 */
#pragma once

#include <array>
#include <string_view>

#include "chapters/chapter3/frames.h"
#include "chapters/character_clip.h"

namespace fern::chapters::chapter3 {

/// A baby shows its trick only when Cap is free to watch.
class tvbaby1bt_470 final : public CharacterClip {
public:
    struct Row {
        std::string_view symbol;
        std::string_view button;
        Moment idle, trick;
    };

    static constexpr std::array kFamily{
        Row{"tvbaby1bt_470", "tvbaby1btn", first_baby::kIdle, first_baby::kSomersault},
        Row{"tvbaby3bt_456", "tvbaby3btn", second_baby::kIdle, second_baby::kCopyCap},
    };

    explicit tvbaby1bt_470(const Row& baby) : baby_(baby) {
        restAt(baby.idle, baby.button, &tvbaby1bt_470::tvbaby1btnhandler);
    }

private:
    // The chuckle takes Cap from his idle frame 2 to frame 3, so a tap on either baby is dropped
    // until he is idle again.
    void tvbaby1btnhandler() {
        if (standsAt(cap::kIdle)) sendAll({baby_.trick, cap::kChuckle});
    }

    // Refers to the caller's row, which must outlive the clip.
    const Row& baby_;
};

}  // namespace fern::chapters::chapter3
