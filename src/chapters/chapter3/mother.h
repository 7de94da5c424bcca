#pragma once

#include <string_view>

#include "chapters/chapter3/frames.h"
#include "chapters/character_clip.h"

namespace fern::chapters::chapter3 {

/// Mother picks berries, and waits for nobody.
class tvmoma2bt_504 final : public CharacterClip {
public:
    static constexpr std::string_view kSymbol = "tvmoma2bt_504";

    tvmoma2bt_504() {
        restAt(mother::kIdle, "tvmoma1btn", &tvmoma2bt_504::tvmoma1btnhandler);
        returnTo(mother::kIdle, {mother::kPickBerriesEnd, mother::kMeetPipEnd, mother::kCheerEnd});
    }

private:
    void tvmoma1btnhandler() { send(mother::kPickBerries); }
};

}  // namespace fern::chapters::chapter3
