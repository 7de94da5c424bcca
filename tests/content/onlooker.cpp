#include "onlooker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "timeline/figure.h"
#include "timeline/picture_object.h"

namespace fern {
namespace {

using timeline::DisplayObject;
using timeline::Rect;

constexpr Rect kStage{0, 0, timeline::kStageWidth, timeline::kStageHeight};

/// The name of the drawing that a piece shows, with its look after "--"; empty for a piece that shows none.
std::string_view drawingOf(const DisplayObject& piece) {
    const auto* picture = dynamic_cast<const timeline::PictureObject*>(&piece);
    return picture == nullptr || picture->picture() == nullptr ? std::string_view{} : picture->picture()->name;
}

/// The most that a piece may move in one frame: within a segment, and where one segment gives way to another.
constexpr double kFastest = 170;
constexpr double kFastestAtASeam = 60;
constexpr int kSkipped = 2;
/// Less than this is not acting, and less than that is not even breathing.
constexpr double kLeastActing = 8;
constexpr double kLeastLife = 0.5;

/// A shape that changes this much more in one frame than in the frames on either side of it pops; less than the
/// least pop is not seen at all.
constexpr double kPop = 3;
constexpr double kLeastPop = 20;
/// A shape may not narrow to less than this share of its width so many frames before and after, and come back.
constexpr double kThinnest = 0.5;
constexpr int kDip = 4;
/// How much lower or higher than the frames around it a shape must be to be in a squash or a hop.
constexpr double kSquashed = 0.02;
/// So long does a puff hide what happens behind it.
constexpr int kPuffFrames = 3;
/// A head may glance back over its shoulder on a body that faces the other way for so many frames; for longer, it
/// reads as put on backwards.
constexpr int kLongestGlanceBack = 6;
/// Whoever looks round moves more than the head: the chest turns or leans, the shoulder rises, the arms go with it or
/// the body breathes. A head turned towards us on a chest and arms that move less than this share of the figure's
/// height for longer than so many frames reads as a mask put on a cut-out.
constexpr double kLeastLean = 0.03;
constexpr int kLongestStillUnderTurnedHead = 12;
/// A camera that moves this much in one frame has cut to another shot.
constexpr double kCutMove = 120;
constexpr double kCutZoom = 0.04;

}  // namespace

double edgeMove(const Rect& from, const Rect& to) {
    return std::max({std::abs(to.left - from.left), std::abs(to.top - from.top), std::abs(to.right() - from.right()),
                     std::abs(to.bottom() - from.bottom())});
}

double Onlooker::change(const View& from, const View& to) {
    double most = 0;
    std::optional<Rect> outlineFrom;
    std::optional<Rect> outlineTo;
    for (const auto& [object, before] : from) {
        const auto after = to.find(object);
        if (after == to.end()) continue;
        if (after->second.mirrored == before.mirrored && after->second.look == before.look) {
            most = std::max(most, edgeMove(before.bounds, after->second.bounds));
        }
        outlineFrom = outlineFrom ? outlineFrom->united(before.bounds) : before.bounds;
        outlineTo = outlineTo ? outlineTo->united(after->second.bounds) : after->second.bounds;
    }
    return outlineFrom ? std::max(most, edgeMove(*outlineFrom, *outlineTo)) : 0;
}

timeline::Rect Onlooker::outline(const View& pieces) {
    Rect box = pieces.begin()->second.bounds;
    for (const auto& [object, seen] : pieces) box = box.united(seen.bounds);
    return box;
}

timeline::Rect Onlooker::body(const View& pieces) {
    std::optional<Rect> box;
    for (const auto& [object, seen] : pieces) {
        if (object->name() != "shadow") box = box ? box->united(seen.bounds) : seen.bounds;
    }
    return box.value_or(outline(pieces));
}

namespace {

bool cutBetween(const timeline::Matrix& from, const timeline::Matrix& to) {
    const double zoom = std::sqrt(std::abs(from.determinant()));
    return std::abs(std::sqrt(std::abs(to.determinant())) / std::max(zoom, 1e-6) - 1) > kCutZoom ||
           length(timeline::Point{to.tx - from.tx, to.ty - from.ty}) > kCutMove;
}

}  // namespace

Onlooker::Onlooker(const timeline::Clip& character, std::set<std::string>& faults, Kind kind)
    : character_(character),
      kind_(kind),
      present_(&character),
      faults_(faults),
      frame_(character.currentFrame()),
      playing_(character.playing()),
      frameSeen_(frame_),
      placed_(character.stageMatrix()) {}

void forEachPieceInSight(const DisplayObject& object, float alpha,
                         const std::function<void(const DisplayObject&, const Rect&)>& see) {
    alpha *= object.tint().alpha;
    if (!object.visible() || alpha < 0.3F) return;
    if (const timeline::Container* container = object.asContainer()) {
        for (const auto& child : container->children()) forEachPieceInSight(*child, alpha, see);
    } else if (const auto bounds = object.stageBounds(); bounds && bounds->overlaps(kStage)) {
        see(object, *bounds);
    }
}

void Onlooker::gather(const DisplayObject& object, float alpha, View& view) {
    forEachPieceInSight(object, alpha, [&](const DisplayObject& piece, const Rect& bounds) {
        const auto* picture = dynamic_cast<const timeline::PictureObject*>(&piece);
        view[&piece] = {&piece, bounds, piece.stageMatrix().determinant() < 0,
                        picture != nullptr ? picture->picture() : nullptr};
    });
}

void Onlooker::gatherShapes(const DisplayObject& object, float alpha,
                            std::map<const DisplayObject*, Shape>& into) const {
    alpha *= object.tint().alpha;
    if (!object.visible() || alpha < 0.3F) return;
    const bool figure = dynamic_cast<const timeline::Figure*>(&object) != nullptr;
    const bool loose = kind_ == Kind::Character && dynamic_cast<const timeline::PictureObject*>(&object) != nullptr;
    if (figure || loose) {
        View pieces;
        gather(object, alpha / object.tint().alpha, pieces);
        if (pieces.empty()) return;
        const timeline::Matrix toCharacter = character_.stageMatrix().inverse();
        for (auto& [piece, seen] : pieces) seen.bounds = toCharacter.apply(seen.bounds);
        into[&object] = {&object, figure ? object.name() : object.parent()->name() + "/" + object.name(),
                         character_.currentFrame(), std::move(pieces)};
    } else if (const timeline::Container* container = object.asContainer()) {
        for (const auto& child : container->children()) gatherShapes(*child, alpha, into);
    }
}

std::map<const DisplayObject*, Onlooker::Shape> Onlooker::shapes() const {
    std::map<const DisplayObject*, Shape> found;
    gatherShapes(character_, 1, found);
    return found;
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

bool Onlooker::facesAgainstItsBody(const View& pieces) {
    const auto body = std::ranges::find_if(pieces, [](const auto& piece) { return piece.first->name() == "body"; });
    if (body == pieces.end()) return false;
    // A look of the body, such as a twist, has turned with the head.
    const std::string_view drawing = drawingOf(*body->first);
    if (drawing.empty() || drawing.find("--") != std::string_view::npos) return false;
    return std::ranges::any_of(pieces, [&](const auto& piece) {
        return piece.first->name().starts_with("head") && piece.second.mirrored != body->second.mirrored;
    });
}

bool Onlooker::turnsItsHeadAlone(const View& pieces) {
    // A head's looks that turn it towards us, or on round past the front, rather than changing its face.
    static constexpr std::array kTurnedLooks{"--front", "--three-quarter", "--quarter", "--almost-front", "--back"};
    const bool hasBody = std::ranges::any_of(pieces, [](const auto& piece) { return piece.first->name() == "body"; });
    return hasBody && std::ranges::any_of(pieces, [](const auto& piece) {
               if (!piece.first->name().starts_with("head")) return false;
               const std::string_view drawing = drawingOf(*piece.first);
               return std::ranges::any_of(
                   kTurnedLooks, [&](const char* look) { return drawing.find(look) != std::string_view::npos; });
           });
}

Onlooker::View Onlooker::chestAndArms(const View& pieces) {
    View found;
    for (const auto& [object, seen] : pieces) {
        if (object->name() == "body" || object->name() == "arm" || object->name() == "far-arm") found[object] = seen;
    }
    return found;
}

bool Onlooker::standStill(const View& from, const View& to, double lean) {
    return std::ranges::all_of(from, [&](const auto& before) {
        const auto after = to.find(before.first);
        if (after == to.end() || after->second.look != before.second.look) return false;
        const Rect& was = before.second.bounds;
        const Rect& is = after->second.bounds;
        // A tail that swishes behind is no chest that turns: the body's edge at its back does not count.
        const bool facesLeft = before.second.mirrored;
        const double front = facesLeft ? std::abs(is.left - was.left) : std::abs(is.right() - was.right());
        const double back = facesLeft ? std::abs(is.right() - was.right()) : std::abs(is.left - was.left);
        const double moved = std::max({std::abs(is.top - was.top), std::abs(is.bottom() - was.bottom()), front,
                                       before.first->name() == "body" ? 0.0 : back});
        return moved < lean;
    });
}

void Onlooker::note(const std::string& fault, int frame) {
    faults_.insert(character_.name() + " on frame " + std::to_string(frame) + ": " + fault);
}

bool Onlooker::noticeTap() {
    if (!present_) return false;
    const bool sent = character_.currentFrame() != frame_ || character_.playing() != playing_;
    cutShort_ = cutShort_ || (sent && playing_);
    // Where a tap sends it, its stillness starts again: a segment that opens on its rest's drawing is no freeze.
    if (sent) stillView_.clear();
    frame_ = character_.currentFrame();
    playing_ = character_.playing();
    return sent;
}

void Onlooker::watchShapes(bool cut) {
    // What has just come up over a shape, such as a puff of dust, hides how it changes meanwhile.
    std::map<const DisplayObject*, std::pair<timeline::Ref<const DisplayObject>, int>> clips;
    std::vector<Rect> puffs;
    const auto findClips = [&](const auto& self, const timeline::Container& container) -> void {
        for (const auto& child : container.children()) {
            const timeline::Container* inner = child->asContainer();
            if (inner == nullptr) continue;
            if (dynamic_cast<const timeline::Clip*>(inner) != nullptr) {
                const auto seen = clipsSeen_.find(inner);
                const int age = seen != clipsSeen_.end() && seen->second.first ? seen->second.second + 1 : 0;
                clips[inner] = {inner, age};
                const auto bounds = inner->stageBounds();
                if (age < kPuffFrames && bounds) puffs.push_back(*bounds);
            }
            self(self, *inner);
        }
    };
    findClips(findClips, character_);
    clipsSeen_ = std::move(clips);

    std::map<const DisplayObject*, Shape> now = shapes();
    for (auto shape = past_.begin(); shape != past_.end();) {
        const bool same = now.contains(shape->first) && !shape->second.empty() && shape->second.back().who;
        shape = same ? std::next(shape) : past_.erase(shape);
    }
    const timeline::Matrix toStage = character_.stageMatrix();
    for (auto& [object, found] : now) {
        Shape& shape = found;
        std::deque<Shape>& past = past_[object];
        if (!past.empty()) {
            shape.change = change(past.back().pieces, shape.pieces);
            shape.turned = turnedOver(past.back().pieces, shape.pieces);
        }
        if (facesAgainstItsBody(shape.pieces)) {
            shape.againstItsBody = past.empty() ? 1 : past.back().againstItsBody + 1;
            if (shape.againstItsBody == kLongestGlanceBack + 1) {
                note(shape.name + " turns its head round on a body that faces the other way, for more than " +
                         std::to_string(kLongestGlanceBack) + " frames",
                     shape.frame - kLongestGlanceBack);
            }
        }
        if (turnsItsHeadAlone(shape.pieces)) {
            const View chest = chestAndArms(shape.pieces);
            const Shape* before = past.empty() ? nullptr : &past.back();
            const double lean = kLeastLean * body(shape.pieces).height;
            if (before != nullptr && before->stillUnderTurnedHead > 0 && standStill(before->stillFrom, chest, lean)) {
                shape.stillUnderTurnedHead = before->stillUnderTurnedHead + 1;
                shape.stillFrom = before->stillFrom;
            } else {
                shape.stillUnderTurnedHead = 1;
                shape.stillFrom = chest;
            }
            if (shape.stillUnderTurnedHead == kLongestStillUnderTurnedHead + 1) {
                note(shape.name + " turns its head towards us on a chest and arms that stand still, for more than " +
                         std::to_string(kLongestStillUnderTurnedHead) + " frames",
                     shape.frame - kLongestStillUnderTurnedHead);
            }
        }
        const auto covers = [&](const Rect& puff) {
            return std::ranges::any_of(
                shape.pieces, [&](const auto& piece) { return toStage.apply(piece.second.bounds).overlaps(puff); });
        };
        shape.hidden = cut || std::ranges::any_of(puffs, covers);
        past.push_back(std::move(shape));
    }

    // A figure may turn over in one frame where it is hidden in a squash or a hop, and so may what it carries, on the
    // frames of the turn. Its shadow stays on the ground in a hop, so only its body tells how high it is.
    std::vector<Rect> hiddenTurns;
    for (const auto& [object, past] : past_) {
        if (past.size() < 2 * kDip + 1) continue;
        const auto turn = std::ranges::find_if(past.begin() + kDip - 1, past.begin() + kDip + 2, &Shape::turned);
        if (turn == past.begin() + kDip + 2) continue;
        const Rect seen = body(turn->pieces);
        double tallest = 0;
        double lowest = body(past.front().pieces).bottom();
        for (const Shape& around : past) {
            tallest = std::max(tallest, body(around.pieces).height);
            lowest = std::max(lowest, body(around.pieces).bottom());
        }
        if (seen.height < (1 - kSquashed) * tallest || seen.bottom() < lowest - kSquashed * tallest) {
            hiddenTurns.push_back(seen);
        }
    }

    for (auto& [object, past] : past_) {
        if (past.size() < 2 * kDip + 1) continue;
        const Shape& judged = past[kDip];
        const Rect seen = outline(judged.pieces);
        const auto firstTime = [&](const char* fault) {
            return told_.insert(judged.name + fault + std::to_string(judged.frame)).second;
        };
        const bool turnHidden = std::ranges::any_of(hiddenTurns, [&](const Rect& turn) { return turn.overlaps(seen); });
        const double beside = std::max(past[kDip - 1].change, past[kDip + 1].change);
        if (judged.change > kLeastPop && judged.change > kPop * beside && !judged.hidden && !turnHidden &&
            firstTime(" pops")) {
            note(judged.name + " pops " + std::to_string(std::lround(judged.change)) + " units, against " +
                     std::to_string(std::lround(beside)) + " on the frames beside it",
                 judged.frame);
        }
        const double around = std::min(outline(past.front().pieces).width, outline(past.back().pieces).width);
        if (seen.width < kThinnest * around && seen.width <= outline(past[kDip - 1].pieces).width &&
            seen.width < outline(past[kDip + 1].pieces).width && firstTime(" thin")) {
            note(judged.name + " is drawn thin, " + std::to_string(std::lround(100 * seen.width / around)) +
                     "% of its width " + std::to_string(kDip) + " frames before and after",
                 judged.frame);
        }
        past.pop_front();
    }
}

void Onlooker::look() {
    if (!present_) return;
    View now;
    gather(character_, 1, now);
    const timeline::Matrix placed = character_.stageMatrix();
    const bool cut = cutShort_ || cutBetween(placed_, placed);
    for (auto& [piece, seen] : now) seen.bounds = placed.inverse().apply(seen.bounds);
    const int frame = character_.currentFrame();
    // A film that plays a clip faster skips a frame now and then, which is no seam.
    const bool seam = frame < frameSeen_ || frame > frameSeen_ + kSkipped + 1;

    std::string piece;
    if (!cut && greatestMove(view_, now, piece) > (seam ? kFastestAtASeam : kFastest)) {
        note(piece + " jumps from where it was on frame " + std::to_string(frameSeen_), frame);
    }

    const bool acting = character_.playing();
    const bool moved = greatestMove(stillView_, now, piece) > (acting ? kLeastActing : kLeastLife);
    if (kind_ == Kind::Scenery || moved || turnedOver(stillView_, now) || now.empty() ||
        now.size() != stillView_.size() || acting != playing_) {
        stillView_ = now;
        stillFrames_ = 0;
    } else if (++stillFrames_ == (acting ? 1 : 2) * timeline::kFramesPerSecond) {
        note(acting ? "has held still for a second" : "is frozen at its rest", frame);
    }

    watchShapes(cut);
    placed_ = placed;

    view_ = std::move(now);
    frameSeen_ = frame_ = frame;
    playing_ = acting;
    cutShort_ = false;
}

}  // namespace fern
