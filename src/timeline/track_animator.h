#pragma once

#include <string>
#include <vector>

#include "timeline/ref.h"
#include "timeline/transform_track.h"

namespace fern::timeline {

/// Gives a named child entry i of its tracks whenever the parent shows frame i + 1, for as long as the animator lives.
/// Beyond the tracks' end the child stays as it is.
class TrackAnimator final : public Tracked {
public:
    explicit TrackAnimator(std::vector<TransformTrack> trackList) : trackList_(std::move(trackList)) {}

    const std::vector<TransformTrack>& trackList() const { return trackList_; }
    /// The parent's frames then count within that scene, and its other scenes are left alone.
    void setTargetScene(std::string scene) { targetScene_ = std::move(scene); }
    /// May be called from the parent's constructor, long before the child is there.
    void bind(const TrackBinding& binding);

private:
    void drive(const TrackBinding& binding) const;

    std::vector<TransformTrack> trackList_;
    std::string targetScene_;
};

}  // namespace fern::timeline
