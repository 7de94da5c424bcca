/*
 * Builds tracks from plane matrices, filling the lists so that an animator can read any entry
 * below `frameCount`.
 */
#include "timeline/transform_track.h"

namespace fern::timeline {

Matrix3D planar(const Matrix& matrix) {
    // The z axis maps to itself, and the translation lands in elements 12 and 13, where the
    // animator reads it back.
    return {matrix.a, matrix.b, 0, 0, matrix.c, matrix.d, 0, 0, 0, 0, 1, 0, matrix.tx, matrix.ty, 0, 1};
}

TransformTrack TransformTrack::ofPlanar(const std::vector<std::optional<Matrix>>& entries, Colours colours) {
    const std::size_t count = entries.size();
    TransformTrack track;
    track.frameCount = static_cast<int>(count);
    // Otherwise these lists stay empty, and the animator keeps the child's own tint.
    if (colours == Colours::AsDrawn) {
        track.alphaGain = track.redGain = track.greenGain = track.blueGain = std::vector(count, 1.0);
        track.alphaBias = track.redBias = track.greenBias = track.blueBias = std::vector(count, 0.0);
    }
    track.blending.assign(count, "normal");
    track.rasterCache.assign(count, false);
    track.backdropColour.resize(count);
    track.shown.assign(count, true);
    for (const auto& entry : entries) track.transforms.push_back(entry ? std::optional(planar(*entry)) : std::nullopt);
    return track;
}

}  // namespace fern::timeline
