#pragma once

#include <string_view>

#include "timeline/clip.h"
#include "timeline/track_animator.h"

namespace fern::chapters::chapter2 {

/// The third egg's lid, which tumbles off once and lies where it fell.
class egg3mv1_6_325 final : public timeline::Clip {
public:
    static constexpr std::string_view kSymbol = "egg3mv1_6_325";

    egg3mv1_6_325();

private:
    timeline::TrackAnimator trackAnimator_;
};

}  // namespace fern::chapters::chapter2
