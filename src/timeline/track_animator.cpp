/*
 * Moves a named child along its tracks in step with the parent clip. `bind` hooks `drive` to the
 * parent's placing, and `drive` turns the parent's frame into an entry and applies it from every
 * track long enough to have it.
 */
#include "timeline/track_animator.h"

#include "timeline/clip.h"

namespace fern::timeline {
namespace {

void apply(const TransformTrack& track, int entry, DisplayObject& child) {
    // Looks back over gaps to the last matrix; if there is none, the child keeps its own.
    for (int i = entry; i >= 0; --i) {
        if (const auto& m = track.transforms[i]) {
            child.setMatrix({(*m)[0], (*m)[1], (*m)[4], (*m)[5], (*m)[12], (*m)[13]});
            break;
        }
    }
    if (!track.shown.empty()) child.setVisible(track.shown[entry]);

    const auto gain = [&](const std::vector<double>& list, float otherwise) {
        // A track without this list leaves the child's gain as it is.
        return list.empty() ? otherwise : static_cast<float>(list[entry]);
    };
    const Tint tint = child.tint();
    child.setTint({gain(track.redGain, tint.red), gain(track.greenGain, tint.green), gain(track.blueGain, tint.blue),
                   gain(track.alphaGain, tint.alpha)});
}

}  // namespace

void TrackAnimator::bind(const TrackBinding& binding) {
    // The hook may outlive the animator, hence the `Ref`.
    binding.parentClip->afterPlacing([animator = Ref(this), binding] {
        if (animator) animator->drive(binding);
    });
    drive(binding);
}

void TrackAnimator::drive(const TrackBinding& binding) const {
    const Clip& parent = *binding.parentClip;
    int entry = parent.currentFrame() - 1;
    if (!targetScene_.empty()) {
        const Scene* scene = parent.currentScene();
        if (scene == nullptr || scene->name != targetScene_) return;
        // For a scene that starts at frame 101, the parent's frame 103 gives entry 2.
        entry -= scene->first - 1;
    }
    DisplayObject* child = parent.child(binding.childName);
    if (child == nullptr) return;
    for (const TransformTrack& track : trackList_) {
        if (entry < track.frameCount) apply(track, entry, *child);
    }
}

}  // namespace fern::timeline
