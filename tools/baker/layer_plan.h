#pragma once

#include <optional>
#include <string>
#include <vector>

#include "baker/moments.h"
#include "baker/performer.h"
#include "baker/studio.h"

namespace fern::baker {

/// One layer as it was written, with the script lines that name it.
struct LayerPlan {
    /// All that does not change over the frames.
    timeline::Layer layer;
    Origin origin;
    std::vector<Span> spans;
    /// "pip.hand", or "".
    std::string carriedOn;
    double depth = 1;
    /// Those for frame 0 say how it starts.
    std::vector<Line> lines;

    /// Set once its lines are being worked out.
    std::optional<Performer> performer;
    bool performed = false;
};

LayerPlan readLayer(const Node& node, int frames, Studio& studio, const std::optional<Moments>& moments);
std::vector<timeline::HitShape> readHitShapes(const Node& node);

}  // namespace fern::baker
