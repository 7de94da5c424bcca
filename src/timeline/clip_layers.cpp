// The half of Clip that turns its symbol's layers into children.

#include <algorithm>
#include <cmath>

#include "timeline/clip.h"
#include "timeline/figure.h"
#include "timeline/picture_object.h"
#include "timeline/stage.h"
#include "timeline/text_field.h"

namespace fern::timeline {
namespace {

/// A follower that steps farther than this has been cut to another place, and skips the sounds in between.
constexpr int kLongestSoundingStep = 4;

bool holds(const Layer& layer, int frame) {
    return frame >= layer.first && frame <= layer.last;
}

// Rounds the curve's value to a whole frame and keeps it within the symbol, so 12.4 in a symbol of
// 10 frames gives 10. Without keys it gives 1.
int shownFrameOf(const Layer& layer, int parentFrame, const Symbol& symbol) {
    return std::clamp(static_cast<int>(std::lround(layer.shownFrame.at(parentFrame, 1))), 1, symbol.frames);
}

}  // namespace

// Expects `frame_` to be the new frame already, and compares each layer's span with it and with
// the frame just left.
void Clip::placeLayers(int previousFrame) {
    const std::vector<Layer>& layers = symbol_->layers;
    bool anyNew = false;
    for (int i = 0; i < std::ssize(layers); ++i) {
        const Layer& layer = layers[i];
        const bool wasThere = holds(layer, previousFrame);
        const bool isThere = holds(layer, frame_);
        if (!wasThere && !isThere) continue;

        DisplayObject* instance = instances_[i].get();
        if (instance == nullptr) {
            // A puff of dust that was still settling at a rest does not rise again at each return to that rest.
            const bool spent = layer.once && previousFrame > layer.last && frame_ > layer.first;
            // For a `once` layer from 5 to 8, a jump from 20 to 6 finds it spent, while one from
            // 20 to 5 starts it again. On any layer, an instance that has gone within its span is
            // not made again while the playhead stays in that span.
            if (wasThere || spent) continue;
            addInstance(i);
            anyNew = true;
        } else if (!isThere) {
            dropInstance(*instance);
        } else {
            // A layer that stands still is left alone, so that code can move its instance.
            if (std::ranges::any_of(layer.place, &Curve::moves)) placeInstance(*instance, layer);
            // Done even where the place stands still, since a figure or a follower changes its
            // frame apart from that.
            animateInstance(*instance, layer);
        }
    }
    // Waits for the end of the loop, because a carrier may stand on a later layer than what it
    // carries.
    if (anyNew) linkCarriers();
}

std::shared_ptr<DisplayObject> Clip::makeInstance(const Layer& layer) const {
    const Library& library = stage().library();
    switch (layer.kind) {
        case Layer::Kind::Picture: return std::make_shared<PictureObject>(&library.pictures[layer.source]);
        case Layer::Kind::Figure: return std::make_shared<Figure>(stage(), layer, frame_);
        case Layer::Kind::Text: return std::make_shared<TextField>(layer.text, layer.style);
        case Layer::Kind::Empty: return std::make_shared<Clip>();
        case Layer::Kind::Clip: break;
    }
    const Symbol& symbol = library.symbols[layer.source];
    std::shared_ptr<Clip> clip = stage().instantiate(symbol, shownFrameOf(layer, frame_, symbol));
    clip->once_ = layer.once;
    if (!layer.shownFrame.keys.empty()) {
        clip->follower_ = true;
        clip->playing_ = false;
        // Counts from before frame 1: a new follower on frame 3 sounds frames 1 to 3, but one on
        // frame 6 sounds only that frame.
        clip->cueFramesSince(0);
    }
    return clip;
}

// Everything is set before `insert`, which may let handlers see the instance. The pivot comes
// before the placing, which builds the matrix around it.
void Clip::addInstance(int index) {
    const Layer& layer = symbol_->layers[index];
    std::shared_ptr<DisplayObject> instance = makeInstance(layer);
    instance->stage_ = stage_;
    instance->fromLayer_ = true;
    instance->name_ = layer.name;
    instance->pivot_ = layer.pivot;
    instance->addHitShapes(layer.hit);
    placeInstance(*instance, layer);
    instances_[index] = instance.get();

    // Goes above children of the same depth or less: among depths -1, 0 and 2, index 1 lands
    // third.
    const auto above = std::ranges::upper_bound(children_, index, {}, [](const auto& child) { return child->depth_; });
    insert(std::move(instance), above - children_.begin(), index);
}

// Asks the instance for its parent, since code may have moved it to another container. One that
// code has taken out of the tree is not retired.
void Clip::dropInstance(DisplayObject& instance) {
    if (instance.parent() == nullptr) return;
    instance.parent()->removeChild(instance);
    instance.retire();
}

void Clip::placeInstance(DisplayObject& instance, const Layer& layer) const {
    const auto value = [&](Place which, float otherwise) {
        return layer.place[static_cast<std::size_t>(which)].at(frame_, otherwise);
    };
    instance.place({.at = {value(Place::X, 0), value(Place::Y, 0)},
                    .turn = value(Place::Turn, 0),
                    .scale = {value(Place::ScaleX, 1), value(Place::ScaleY, 1)}});
    instance.setTint({value(Place::Red, 1), value(Place::Green, 1), value(Place::Blue, 1),
                      std::clamp(value(Place::Alpha, 1), 0.0F, 1.0F)});
}

void Clip::animateInstance(DisplayObject& instance, const Layer& layer) const {
    if (layer.kind == Layer::Kind::Figure) {
        static_cast<Figure&>(instance).setFrame(frame_);
    } else if (Clip* clip = instance.asClip(); clip != nullptr && clip->follower_) {
        const int from = clip->frame_;
        const int to = shownFrameOf(layer, frame_, *clip->symbol_);
        if (to == from) return;
        clip->show(to);
        clip->cueFramesSince(from);
    }
}

// From 4 to 6 it starts at 5; from 6 to 4 it also gives 5, which is past the frame shown.
void Clip::cueFramesSince(int frame) {
    const int step = frame_ - frame;
    const bool cut = std::abs(step) > kLongestSoundingStep;
    // A cut sounds the frame that it lands on. Played backwards, nothing sounds.
    firstCueFrame_ = cut ? frame_ : std::min(frame, frame_) + 1;
}

void Clip::linkCarriers() {
    for (std::size_t i = 0; i < instances_.size(); ++i) {
        const Layer& layer = symbol_->layers[i];
        if (layer.carrier < 0 || !instances_[i]) continue;
        // Null where the carrier's layer is empty or holds no figure; the instance then stands by
        // its own matrix alone.
        instances_[i]->carrier_ = dynamic_cast<const Figure*>(instances_[layer.carrier].get());
        instances_[i]->carrierBone_ = layer.carrierBone;
    }
}

}  // namespace fern::timeline
