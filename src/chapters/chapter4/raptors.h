#pragma once

#include <array>
#include <string_view>

#include "chapters/chapter4/frames.h"
#include "chapters/character_clip.h"

namespace fern::chapters::chapter4 {

/// A tap only makes a raptor show off, and Pip hide. It takes one of Pip's friends to see it off.
class rap1bt_529 final : public CharacterClip {
public:
    struct Row {
        std::string_view symbol;
        std::string_view button;
        Moment prowling, showOff;
        int showOffEnd;
        Moment seenOff;
    };

    static constexpr std::array kFamily{
        Row{"rap1bt_529", "rap1btn", first_raptor::kProwling, first_raptor::kShowOff, first_raptor::kShowOffEnd,
            first_raptor::kDizzy},
        Row{"rap2bt_587", "rap2btn", second_raptor::kProwling, second_raptor::kShowOff, second_raptor::kShowOffEnd,
            second_raptor::kMuddy},
    };

    explicit rap1bt_529(const Row& raptor) : raptor_(raptor) {
        restAt(raptor.prowling, raptor.button, &rap1bt_529::rap1btnhandler);
        returnTo(raptor.prowling, {raptor.showOffEnd});
        restAt(raptor.seenOff);
    }

private:
    void rap1btnhandler() { sendAll({raptor_.showOff, pip::kHide}); }

    const Row& raptor_;
};

}  // namespace fern::chapters::chapter4
