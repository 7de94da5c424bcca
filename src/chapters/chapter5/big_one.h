#pragma once

#include <string_view>

#include "chapters/chapter5/frames.h"
#include "chapters/character_clip.h"

namespace fern::chapters::chapter5 {

/// The big one waits to be called. His own tap, when Cap is free, is the finale.
class bigterri2bt_694 final : public CharacterClip {
public:
    static constexpr std::string_view kSymbol = "bigterri2bt_694";

    bigterri2bt_694() {
        restAt(big_one::kOffStage);
        restAt(big_one::kHowling, "bigterri1btn", &bigterri2bt_694::bigterri1btnhandler);
    }

private:
    void bigterri1btnhandler() {
        if (!standsAt(cap::kIdle)) return;
        sendAll({cap::kFinale, big_one::kFinale, pip::kFinale, triceratops::kFinale, ankylosaur::kFinale,
                 brontosaur::kFinale});
    }
};

}  // namespace fern::chapters::chapter5
