/*
 * Draws a single picture under the matrix and tint it is given; without a picture it has no extent
 * and adds nothing to the list.
 */
#include "timeline/picture_object.h"

namespace fern::timeline {

std::optional<Rect> PictureObject::extent(const Matrix& toTarget) const {
    if (picture_ == nullptr) return std::nullopt;
    return toTarget.apply(picture_->box);
}

void PictureObject::paint(DrawList& list, const Matrix& toTarget, Tint tint) const {
    if (picture_ != nullptr) list.emplace_back(PictureDraw{picture_, toTarget, tint, nullptr, {}});
}

}  // namespace fern::timeline
