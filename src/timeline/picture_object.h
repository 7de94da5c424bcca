#pragma once

#include "timeline/display_object.h"

namespace fern::timeline {

/// Shows one picture, which must outlive it.
class PictureObject : public DisplayObject {
public:
    explicit PictureObject(const Picture* picture = nullptr) : picture_(picture) {}

    /// Null while it shows nothing.
    const Picture* picture() const { return picture_; }
    void setPicture(const Picture* picture) { picture_ = picture; }

protected:
    std::optional<Rect> extent(const Matrix& toTarget) const override;
    void paint(DrawList& list, const Matrix& toTarget, Tint tint) const override;

private:
    const Picture* picture_;
};

}  // namespace fern::timeline
