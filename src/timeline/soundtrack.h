#pragma once

#include <cstdint>
#include <vector>

#include "timeline/mixer.h"
#include "timeline/ref.h"

namespace fern::timeline {

class Clip;

/// Starts the clips' cues and tunes once all the scripts of a tick, tap or jump have run. So a script that stops all
/// sounds spares those of the page that it opens, and a tune passes from one clip to the next without a break.
class Soundtrack {
public:
    explicit Soundtrack(Mixer& mixer) : mixer_(mixer) {}

    /// The cues from `firstFrame` to the clip's frame, unless the clip has moved on or left by then.
    void cue(Clip& clip, int firstFrame);
    void addCarrier(Clip& clip) { carriers_.push_back({&clip}); }
    /// Whenever the scene that `root` shows changes, the mixer makes ready the effects of the new one.
    void watchScenes(Clip& root) { root_ = &root; }
    void flush();

private:
    struct Arrival {
        Ref<Clip> clip;
        std::uint64_t moves = 0;
        int firstFrame = 1;
    };

    struct Carrier {
        Ref<Clip> clip;
        bool wasPlaying = false;
    };

    void updateTunes();

    Mixer& mixer_;
    std::vector<Arrival> arrivals_;
    std::vector<Carrier> carriers_;
    Ref<Clip> root_;
    const Scene* scene_ = nullptr;
};

}  // namespace fern::timeline
