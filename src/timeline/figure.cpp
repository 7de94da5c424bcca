/*
 * Works out a rig's pose on demand and shows it as pictures. Children, bone matrices and painting
 * all go through pose(), which turns curves and loops into channels, then channels into bone
 * matrices and opacities, and last has each piece take over its bone's results. The pieces read
 * the figure's own buffers by reference, so what they show is as old as the last pose().
 */
#include "timeline/figure.h"

#include <algorithm>
#include <cmath>

#include "timeline/picture_object.h"
#include "timeline/stage.h"

namespace fern::timeline {

/// A stiff piece is a picture that moves with its bone. One that bends stands on its bone too, so that the tree tells
/// how it moves, but is drawn from all the figure's bones.
class Figure::Piece final : public PictureObject {
public:
    Piece(const Figure& figure, const Rig::Piece& piece) : figure_(figure), piece_(piece) {
        setName(figure.rig_.bones[piece.bone].name);
    }

    void follow() {
        const int bone = piece_.bone;
        // The channel is a float, so it is rounded to the nearest look: 1.6 picks look 2. An index
        // outside the list hides the piece, as does a look whose picture is negative.
        const long index = std::lround(figure_.channels_[channelOf(bone, BoneChannel::Look)]);
        const Rig::Look* look = index >= 0 && index < std::ssize(piece_.looks) ? &piece_.looks[index] : nullptr;
        const bool drawn = look != nullptr && look->picture >= 0;
        setPicture(drawn ? &figure_.clock_.library().pictures[look->picture] : nullptr);
        skin_ = drawn && !look->skin.vertices.empty() ? &look->skin : nullptr;
        setMatrix(figure_.bones_[bone], figure_.rig_.bones[bone].pivot);
        setTint({.alpha = figure_.opacities_[bone]});
    }

    void paintInFigure(DrawList& list, const Matrix& figureToTarget, Tint figureTint) const {
        if (skin_ == nullptr) {
            paint(list, figureToTarget * matrix(), figureTint * tint());
        } else {
            // The bones already bring each vertex into the figure's units, so matrix() is left out
            // here; with it the piece would be moved twice.
            list.emplace_back(PictureDraw{picture(), figureToTarget, figureTint * tint(), skin_, figure_.bones_});
        }
    }

private:
    std::optional<Rect> extent(const Matrix& toTarget) const override {
        if (skin_ == nullptr) return PictureObject::extent(toTarget);
        // The matrix handed in includes this piece's own, which the bent vertices must not get, so
        // it is divided out again.
        const Matrix figureToTarget = toTarget * matrix().inverse();
        std::optional<Rect> box;
        for (const Skin::Vertex& vertex : skin_->vertices) {
            const Point at = figureToTarget.apply(vertex.bentBy(figure_.bones_));
            widen(box, Rect{at.x, at.y, 0, 0});
        }
        return box;
    }

    const Figure& figure_;
    const Rig::Piece& piece_;
    const Skin* skin_ = nullptr;
};

Figure::Figure(const Stage& stage, const Layer& layer, int frame)
    : clock_(stage),
      layer_(layer),
      rig_(stage.library().rigs[layer.source]),
      born_(stage.ticks()),
      frame_(frame),
      channels_(rig_.channels()),
      bones_(rig_.bones.size()),
      opacities_(rig_.bones.size()) {
    for (const Rig::Piece& piece : rig_.pieces) addChild(pieces_.emplace_back(std::make_shared<Piece>(*this, piece)));
}

const Matrix& Figure::boneMatrix(int bone) const {
    pose();
    return bones_[bone];
}

std::span<const std::shared_ptr<DisplayObject>> Figure::children() const {
    pose();
    return Container::children();
}

void Figure::paint(DrawList& list, const Matrix& toTarget, Tint tint) const {
    pose();
    for (const auto& piece : pieces_) {
        if (piece->visible() && piece->tint().alpha > 0) piece->paintInFigure(list, toTarget, tint);
    }
}

void Figure::pose() const {
    // Born at tick 100 with a head start of 12, the figure is 42 old at tick 130.
    const int age = static_cast<int>(clock_.ticks() - born_) + layer_.headStart;
    if (frame_ == posedFrame_ && age == posedAge_) return;
    posedFrame_ = frame_;
    posedAge_ = age;

    // The order matters: curves overwrite their channels and loops add to them, so the last pose
    // is cleared first and the loops come after the curves.
    std::ranges::fill(channels_, 0.0F);
    for (const auto& [channel, curve] : layer_.pose) channels_[channel] = curve.at(frame_);
    for (const auto& [loop, curve] : layer_.loops) {
        if (const float weight = curve.at(frame_); weight != 0) rig_.addLoop(loop, age, weight, channels_);
    }
    rig_.solve(channels_, bones_);

    // A parent must stand before its children in the rig, since its opacity is read here already
    // finished. The channel counts from 1: -0.25 gives 0.75, and under a parent of 0.5 the bone
    // ends at 0.375.
    for (int bone = 0; bone < std::ssize(rig_.bones); ++bone) {
        const int parent = rig_.bones[bone].parent;
        const float own = std::clamp(1 + channels_[channelOf(bone, BoneChannel::Alpha)], 0.0F, 1.0F);
        opacities_[bone] = parent < 0 ? own : own * opacities_[parent];
    }
    for (const auto& piece : pieces_) piece->follow();
}

}  // namespace fern::timeline
