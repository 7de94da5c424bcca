#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "timeline/geometry.h"

namespace fern::timeline {

class Clip;

/// A 4 by 4 matrix in column-major order.
using Matrix3D = std::array<double, 16>;

/// The same movement, within the plane z = 0.
Matrix3D planar(const Matrix& matrix);

/// The animation of one child, frame by frame. A list has `frameCount` entries, or none if the track does not carry it.
struct TransformTrack {
    /// Gains of 1 and biases of 0 leave the colours as drawn.
    enum class Colours { Absent, AsDrawn };

    /// A track that only moves its child, within the plane. An empty entry is a gap.
    static TransformTrack ofPlanar(const std::vector<std::optional<Matrix>>& entries,
                                   Colours colours = Colours::Absent);

    int frameCount = 0;
    bool replacesTargetTransform = true;

    /// Of these the animator applies the gains and `shown`: the stage draws no biases, blends or backdrops.
    std::vector<double> alphaGain;
    std::vector<double> alphaBias;
    std::vector<std::string> blending;
    std::vector<double> blueGain;
    std::vector<double> blueBias;
    std::vector<bool> rasterCache;
    std::vector<double> greenGain;
    std::vector<double> greenBias;
    std::vector<std::optional<std::uint32_t>> backdropColour;
    std::vector<double> redGain;
    std::vector<double> redBias;
    std::vector<bool> shown;

    bool uses3D = true;
    int firstFrame = 0;
    /// A gap holds the entry before it.
    std::vector<std::optional<Matrix3D>> transforms;
};

/// Which child a track drives. The animator always plays at once and follows the parent's frame, as the defaults say.
struct TrackBinding {
    Clip* parentClip = nullptr;
    std::string childName;
    int loopCount = 0;
    bool playsOnBind = true;
    int playFromFrame = 0;
    bool followsParentFrame = true;
    std::optional<Point> initialPlacement = std::nullopt;
    int depthIndex = -1;
};

}  // namespace fern::timeline
