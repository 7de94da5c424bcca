#include "onlooker.h"

#include <algorithm>
#include <cmath>

namespace fern {
namespace {

using timeline::Rect;

constexpr Rect kStage{0, 0, timeline::kStageWidth, timeline::kStageHeight};

/// The most that a piece may move in one frame: within a segment, and where one segment gives way to another.
constexpr double kFastest = 170;
constexpr double kFastestAtASeam = 60;
/// Less than this is not acting, and less than that is not even breathing.
constexpr double kLeastActing = 8;
constexpr double kLeastLife = 0.5;

}  // namespace

Onlooker::Onlooker(const timeline::Clip& character, std::set<std::string>& faults)
    : character_(character),
      faults_(faults),
      frame_(character.currentFrame()),
      playing_(character.playing()),
      frameSeen_(frame_) {}

void Onlooker::gather(const timeline::DisplayObject& object, float alpha, View& view) {
    alpha *= object.tint().alpha;
    if (!object.visible() || alpha < 0.3F) return;
    if (const timeline::Container* container = object.asContainer()) {
        for (const auto& child : container->children()) gather(*child, alpha, view);
    } else if (const auto bounds = object.stageBounds(); bounds && bounds->overlaps(kStage)) {
        view[&object] = {&object, *bounds, object.stageMatrix().determinant() < 0};
    }
}

double Onlooker::greatestMove(const View& from, const View& to, std::string& piece) {
    double greatest = 0;
    for (const auto& [object, before] : from) {
        const auto after = to.find(object);
        if (!before.piece || after == to.end() || after->second.mirrored != before.mirrored) continue;
        const double move = length(after->second.bounds.centre() - before.bounds.centre());
        if (move <= greatest) continue;
        greatest = move;
        piece = object->parent()->name() + "/" + object->name();
    }
    return greatest;
}

bool Onlooker::turnedOver(const View& from, const View& to) {
    return std::ranges::any_of(from, [&](const auto& before) {
        const auto after = to.find(before.first);
        return after != to.end() && after->second.mirrored != before.second.mirrored;
    });
}

void Onlooker::note(const std::string& fault) {
    faults_.insert(character_.name() + " on frame " + std::to_string(character_.currentFrame()) + ": " + fault);
}

bool Onlooker::noticeTap() {
    const bool sent = character_.currentFrame() != frame_ || character_.playing() != playing_;
    cutShort_ = cutShort_ || (sent && playing_);
    frame_ = character_.currentFrame();
    playing_ = character_.playing();
    return sent;
}

void Onlooker::look() {
    View now;
    gather(character_, 1, now);
    const int frame = character_.currentFrame();
    const bool seam = frame != frameSeen_ && frame != frameSeen_ + 1;

    std::string piece;
    if (!cutShort_ && greatestMove(view_, now, piece) > (seam ? kFastestAtASeam : kFastest)) {
        note(piece + " jumps from where it was on frame " + std::to_string(frameSeen_));
    }

    const bool acting = character_.playing();
    const bool moved = greatestMove(stillView_, now, piece) > (acting ? kLeastActing : kLeastLife);
    if (moved || turnedOver(stillView_, now) || now.empty() || now.size() != stillView_.size() || acting != playing_) {
        stillView_ = now;
        stillFrames_ = 0;
    } else if (++stillFrames_ == (acting ? 1 : 2) * timeline::kFramesPerSecond) {
        note(acting ? "has held still for a second" : "is frozen at its rest");
    }

    view_ = std::move(now);
    frameSeen_ = frame_ = frame;
    playing_ = acting;
    cutShort_ = false;
}

}  // namespace fern
