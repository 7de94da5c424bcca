/*
 * Collects the cues of arriving clips and settles them together in `flush`. There the mixer first
 * learns of a new scene, then tunes are stopped and started, and only then do the waiting cues
 * play.
 */
#include "timeline/soundtrack.h"

#include <algorithm>

#include "timeline/clip.h"

namespace fern::timeline {
namespace {

bool isPlaying(const Ref<Clip>& clip) {
    return clip && clip->onStage() && clip->playing();
}

}  // namespace

void Soundtrack::cue(Clip& clip, int firstFrame) {
    // The move count is kept so that `flush` can tell whether the clip has moved since.
    arrivals_.push_back({&clip, clip.moves_, firstFrame});
}

void Soundtrack::flush() {
    if (root_ && root_->currentScene() != scene_) {
        scene_ = root_->currentScene();
        if (scene_ != nullptr) mixer_.openScene(*root_->symbol_, *scene_, root_->currentFrame());
    }
    updateTunes();
    for (const auto& [clip, moves, firstFrame] : arrivals_) {
        if (!clip || !clip->onStage() || clip->moves_ != moves) continue;
        const std::vector<Cue>& cues = clip->symbol_->cues;
        // The search needs the cues sorted by frame. With a first frame of 3 and the clip on 5,
        // those on 3, 4 and 5 play.
        for (auto cue = std::ranges::lower_bound(cues, firstFrame, {}, &Cue::frame);
             cue != cues.end() && cue->frame <= clip->currentFrame(); ++cue) {
            mixer_.play(cue->sound, SoundSource::Timeline, cue->softer);
        }
    }
    arrivals_.clear();
}

void Soundtrack::updateTunes() {
    std::erase_if(carriers_, [](const Carrier& carrier) { return !carrier.clip; });
    // Backwards, so that stopping a tune does not disturb the indexes still to come.
    for (std::size_t i = mixer_.tunes().size(); i-- > 0;) {
        const Sound& tune = *mixer_.tunes()[i];
        const bool carried = std::ranges::any_of(carriers_, [&](const Carrier& carrier) {
            return isPlaying(carrier.clip) && carrier.clip->symbol_->tune == tune.name;
        });
        if (!carried) mixer_.stopTune(tune);
    }
    for (auto& [clip, wasPlaying] : carriers_) {
        // Only the change from resting to playing starts a tune, so one that a script has stopped
        // stays silent while its clip plays on.
        if (isPlaying(clip) && !wasPlaying) mixer_.startTune(clip->symbol_->tune);
        wasPlaying = isPlaying(clip);
    }
}

}  // namespace fern::timeline
