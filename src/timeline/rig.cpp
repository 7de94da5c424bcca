/*
 * Poses a jointed figure in two stages: loops add their curves to a flat array of channel values,
 * then `solve` turns that array into one matrix per bone. The legs come last, each thigh and shin
 * being laid anew between a hip and a foot that are already placed. In each matrix product the
 * rightmost factor acts first.
 */
#include "timeline/rig.h"

#include <algorithm>
#include <cmath>

namespace fern::timeline {
namespace {

/// Lays the drawn line from `start` to `end` on the line from `newStart` to `newEnd`, keeping the limb's thickness.
Matrix layAlong(Point start, Point end, Point newStart, Point newEnd) {
    const Point drawn = (end - start) * (1 / length(end - start));
    const Point wanted = newEnd - newStart;
    // Divided by the drawn length, so that the limb stretches along its own axis only: drawn 50
    // long and wanted 60, it scales by 1.2, while `across` keeps unit length.
    const Point along = wanted * (1 / length(end - start));
    const Point across = Point{-wanted.y, wanted.x} * (1 / std::max(length(wanted), 1e-6));
    return Matrix{along.x, along.y, across.x, across.y, newStart.x, newStart.y} *
           Matrix{drawn.x, -drawn.y, drawn.y, drawn.x, 0, 0} * Matrix::translation(start * -1);
}

void reach(const Rig& rig, const Rig::Leg& leg, std::span<Matrix> posed) {
    const Point drawnHip = rig.bones[leg.thigh].pivot;
    const Point drawnKnee = rig.bones[leg.shin].pivot;
    const Point drawnAnkle = rig.bones[leg.foot].pivot;

    // Solved in the space that the foot hangs in, so that a squash or a somersault takes the whole leg along.
    const Matrix& space = posed[rig.bones[leg.foot].parent];
    const Matrix intoSpace = space.inverse();
    const Point hip = intoSpace.apply(posed[leg.thigh].apply(drawnHip));
    const Point ankle = intoSpace.apply(posed[leg.foot].apply(drawnAnkle));
    const double span = std::max(length(ankle - hip), 1.0);

    // Short, plump legs look broken if the knee does all the work: they also squash and stretch.
    double thigh = length(drawnKnee - drawnHip);
    double shin = length(drawnAnkle - drawnKnee);
    // The second term keeps the two bones long enough to meet. For a straight leg of 50 and 50, a
    // span of 120 gives max(1.12, 1.2), which just reaches; a span of 50 gives max(0.66, 0.5), so
    // the knee bends.
    const double give = std::max(std::pow(span / length(drawnAnkle - drawnHip), 0.6), span / (thigh + shin));
    thigh *= give;
    shin *= give;

    // The law of cosines gives the knee's distance down the line from hip to ankle. The clamp
    // keeps the square root below from a negative argument.
    const double along = std::clamp((span * span + thigh * thigh - shin * shin) / (2 * span), -thigh, thigh);
    // The knee bends to the side on which it was drawn.
    const double side = cross(drawnAnkle - drawnHip, drawnKnee - drawnHip) < 0 ? -1 : 1;
    const double out = side * std::sqrt(thigh * thigh - along * along);
    const Point down = (ankle - hip) * (1 / span);
    const Point knee = hip + down * along + Point{-down.y, down.x} * out;

    posed[leg.thigh] = space * layAlong(drawnHip, drawnKnee, hip, knee);
    posed[leg.shin] = space * layAlong(drawnKnee, drawnAnkle, knee, ankle);
}

}  // namespace

void Rig::addLoop(int loop, int age, float weight, std::span<float> pose) const {
    const int frame = age % loops[loop].frames;
    for (const auto& [channel, curve] : loops[loop].curves) {
        // Looks are choices, not amounts, so they cannot be added up by weight.
        if (!isLook(channel)) {
            pose[channel] += weight * curve.at(frame);
        } else if (weight > 0.5F && pose[channel] == 0) {
            pose[channel] = curve.at(frame);
        }
    }
}

void Rig::solve(std::span<const float> pose, std::span<Matrix> posed) const {
    for (int i = 0; i < static_cast<int>(bones.size()); ++i) {
        const auto value = [&](BoneChannel channel) { return static_cast<double>(pose[channelOf(i, channel)]); };
        const Bone& bone = bones[i];
        const Matrix own =
            Matrix::placing(bone.pivot + Point{value(BoneChannel::X), value(BoneChannel::Y)}, value(BoneChannel::Turn),
                            {1 + value(BoneChannel::ScaleX), 1 + value(BoneChannel::ScaleY)}, bone.pivot);
        posed[i] = bone.parent < 0 ? own : posed[bone.parent] * own;
    }
    // Needs the finished matrices of the thigh, the foot and the foot's parent, and overwrites
    // those of thigh and shin.
    for (const Leg& leg : legs) reach(*this, leg, posed);
}

}  // namespace fern::timeline
