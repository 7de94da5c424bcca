#pragma once

#include <string_view>

#include "timeline/clip.h"

namespace fern::shell {

/// Mutes and unmutes the whole book. The mixer's volume is the only record of that, and outlives every button.
class soundbt_231 final : public timeline::Clip {
public:
    static constexpr std::string_view kSymbol = "soundbt_231";

    soundbt_231();

private:
    void offerMute();
    void offerUnmute();
    void stopsound();
    void playsound();
};

}  // namespace fern::shell
