#pragma once

#include <string_view>

#include "chapters/chapter4/frames.h"
#include "chapters/character_clip.h"

namespace fern::chapters::chapter4 {

/// The triceratops sees off the second raptor, but only while the raptor stands still.
class tri1bt_611 final : public CharacterClip {
public:
    static constexpr std::string_view kSymbol = "tri1bt_611";

    tri1bt_611() {
        restAt(triceratops::kWatching, "tri1btn", &tri1bt_611::tri1btnhandler);
        restAt(triceratops::kProud);
    }

private:
    void tri1btnhandler() {
        if (standsAt(second_raptor::kProwling)) sendAll({triceratops::kCharge, second_raptor::kLeapBack});
    }
};

}  // namespace fern::chapters::chapter4
