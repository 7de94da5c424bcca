#pragma once

#include <string_view>

#include "chapters/chapter4/frames.h"
#include "chapters/character_clip.h"

namespace fern::chapters::chapter4 {

/// The ankylosaur sees off the first raptor, but only while the raptor stands still.
class ankyl1bt_557 final : public CharacterClip {
public:
    static constexpr std::string_view kSymbol = "ankyl1bt_557";

    ankyl1bt_557() {
        restAt(ankylosaur::kWatching, "ankyl1btn", &ankyl1bt_557::ankyl1btnhandler);
        restAt(ankylosaur::kProud);
    }

private:
    void ankyl1btnhandler() {
        if (standsAt(first_raptor::kProwling)) sendAll({ankylosaur::kThump, first_raptor::kGetBonked});
    }
};

}  // namespace fern::chapters::chapter4
