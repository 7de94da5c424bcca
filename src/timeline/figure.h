#pragma once

#include <cstdint>
#include <vector>

#include "timeline/container.h"

namespace fern::timeline {

/// A rig on a layer. Its children are its pieces, as pictures named after their bones.
///
/// Its pose follows from its clip's frame and its own age alone, so it is only worked out when someone looks.
class Figure final : public Container {
public:
    Figure(const Stage& stage, const Layer& layer, int frame);

    const Rig& rig() const { return rig_; }
    /// The frame of the clip whose layer poses it.
    void setFrame(int frame) { frame_ = frame; }
    /// From the drawing's units to the figure's, for what hangs on that bone.
    const Matrix& boneMatrix(int bone) const;

    std::span<const std::shared_ptr<DisplayObject>> children() const override;

protected:
    void paint(DrawList& list, const Matrix& toTarget, Tint tint) const override;

private:
    class Piece;

    void pose() const;

    const Stage& clock_;
    const Layer& layer_;
    const Rig& rig_;
    std::int64_t born_;
    int frame_;
    std::vector<std::shared_ptr<Piece>> pieces_;

    mutable int posedFrame_ = 0;
    mutable int posedAge_ = 0;
    mutable std::vector<float> channels_;
    mutable std::vector<Matrix> bones_;
    mutable std::vector<float> opacities_;
};

}  // namespace fern::timeline
