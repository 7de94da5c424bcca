#include "crowd.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string_view>

#include "platform/sdl/bitmap.h"
#include "platform/sdl/content_folder.h"
#include "timeline/figure.h"
#include "timeline/picture_object.h"

namespace fern {
namespace {

using timeline::DisplayObject;
using timeline::Matrix;
using timeline::Picture;
using timeline::PictureDraw;
using timeline::Point;
using timeline::Rect;

/// The stage is looked at in squares of this many units: fine enough for a crest or a tail, coarse enough to be quick.
constexpr int kCell = 16;
constexpr int kColumns = timeline::kStageWidth / kCell;
constexpr int kRows = timeline::kStageHeight / kCell;
/// Less than this many squares is a crumb, not a body.
constexpr std::size_t kLeastCells = 8;
/// A figure that moves farther than this in one frame has been put somewhere else, not walked there.
constexpr double kJump = 120;
/// How much lower on the stage, of the smaller one's height, a figure stands that stands in front of another.
constexpr double kNearer = 0.1;
/// A prop that moves farther than this from one frame to the next, beside the figure it lies behind, is in flight.
constexpr double kLoose = 3;
/// The babies' rigs are named so: they are small, and are the first to be lost behind the others.
constexpr std::string_view kBaby = "baby";
/// Less than this, in units a frame, is standing still.
constexpr double kStill = 0.25;
/// What is fainter than this is not seen.
constexpr float kFaintest = 0.3F;

/// Where a picture is inked, from the smallest of its bitmaps.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<bool> inked;

    bool at(const Picture& picture, Point p) const {
        const double u = (p.x - picture.box.left) / picture.box.width;
        const double v = (p.y - picture.box.top) / picture.box.height;
        if (u < 0 || v < 0 || u >= 1 || v >= 1) return false;
        const auto column = static_cast<int>(u * width);
        const auto row = static_cast<int>(v * height);
        return inked[static_cast<std::size_t>(row) * width + column];
    }
};

const Mask& maskOf(const Picture& picture) {
    static std::map<const Picture*, Mask> masks;
    auto [found, made] = masks.try_emplace(&picture);
    if (!made) return found->second;
    const platform::sdl::Bitmap bitmap =
        platform::sdl::decodeBitmap(platform::sdl::contentFolder() / picture.files.back());
    if (!bitmap.pixels) throw std::runtime_error("cannot read the bitmap of " + picture.name);
    const SDL_Surface& pixels = *bitmap.pixels;
    Mask& mask = found->second;
    mask.width = pixels.w;
    mask.height = pixels.h;
    mask.inked.resize(static_cast<std::size_t>(pixels.w) * pixels.h);
    constexpr int kHalfInked = 128;
    for (int row = 0; row < pixels.h; ++row) {
        const auto* line =
            static_cast<const std::uint8_t*>(pixels.pixels) + static_cast<std::ptrdiff_t>(row) * pixels.pitch;
        for (int column = 0; column < pixels.w; ++column) {
            mask.inked[static_cast<std::size_t>(row) * pixels.w + column] = line[4 * column + 3] >= kHalfInked;
        }
    }
    return mask;
}

struct CellRange {
    int left, top, right, bottom;
};

/// The squares that are looked at, and how each is numbered: the stage's own, or the stage with a stage's width and
/// height around it on every side, where what a film's frame leaves out of sight still counts.
struct Field {
    int left, top, columns, rows;

    std::uint32_t cell(int column, int row) const {
        return static_cast<std::uint32_t>((row - top) * columns + column - left);
    }
    bool onStage(std::uint32_t cell) const {
        const int column = static_cast<int>(cell % columns) + left;
        const int row = static_cast<int>(cell / columns) + top;
        return column >= 0 && column < kColumns && row >= 0 && row < kRows;
    }
};
constexpr Field kStage{0, 0, kColumns, kRows};
constexpr Field kAroundTheStage{-kColumns, -kRows, 3 * kColumns, 3 * kRows};

/// The squares whose middles may lie within the box, kept to the field.
CellRange cellsUnder(const Rect& box, const Field& field = kStage) {
    return {std::max(field.left, static_cast<int>(std::floor(box.left / kCell))),
            std::max(field.top, static_cast<int>(std::floor(box.top / kCell))),
            std::min(field.left + field.columns - 1, static_cast<int>(std::ceil(box.right() / kCell))),
            std::min(field.top + field.rows - 1, static_cast<int>(std::ceil(box.bottom() / kCell)))};
}

Point middleOf(int column, int row) {
    return {(column + 0.5) * kCell, (row + 0.5) * kCell};
}

Rect boxAround(std::span<const Point> points) {
    double left = points[0].x;
    double top = points[0].y;
    double right = left;
    double bottom = top;
    for (const Point p : points) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

/// The bent skin's vertices on the stage.
std::vector<Point> bentOnStage(const PictureDraw& draw) {
    std::vector<Point> points;
    points.reserve(draw.skin->vertices.size());
    for (const auto& vertex : draw.skin->vertices) points.push_back(draw.matrix.apply(vertex.bentBy(draw.bones)));
    return points;
}

Rect stageBox(const PictureDraw& draw) {
    if (draw.skin != nullptr) return boxAround(bentOnStage(draw));
    return draw.matrix.apply(draw.picture->box);
}

void inkStiff(const PictureDraw& draw, std::vector<std::uint32_t>& cells, const Field& field) {
    const Mask& mask = maskOf(*draw.picture);
    const Matrix back = draw.matrix.inverse();
    const CellRange range = cellsUnder(stageBox(draw), field);
    for (int row = range.top; row <= range.bottom; ++row) {
        for (int column = range.left; column <= range.right; ++column) {
            if (mask.at(*draw.picture, back.apply(middleOf(column, row)))) cells.push_back(field.cell(column, row));
        }
    }
}

/// Each triangle of the skin, with what it shows taken back into the drawing.
void inkBent(const PictureDraw& draw, std::vector<std::uint32_t>& cells, const Field& field) {
    const Mask& mask = maskOf(*draw.picture);
    const std::vector<Point> bent = bentOnStage(draw);
    const auto& vertices = draw.skin->vertices;
    const auto& triangles = draw.skin->triangles;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::array corners{bent[triangles[t]], bent[triangles[t + 1]], bent[triangles[t + 2]]};
        const double area = (corners[1].x - corners[0].x) * (corners[2].y - corners[0].y) -
                            (corners[2].x - corners[0].x) * (corners[1].y - corners[0].y);
        if (std::abs(area) < 1e-6) continue;
        const CellRange range = cellsUnder(boxAround(corners), field);
        for (int row = range.top; row <= range.bottom; ++row) {
            for (int column = range.left; column <= range.right; ++column) {
                const Point p = middleOf(column, row);
                const double w1 = ((p.x - corners[0].x) * (corners[2].y - corners[0].y) -
                                   (corners[2].x - corners[0].x) * (p.y - corners[0].y)) /
                                  area;
                const double w2 = ((corners[1].x - corners[0].x) * (p.y - corners[0].y) -
                                   (p.x - corners[0].x) * (corners[1].y - corners[0].y)) /
                                  area;
                if (w1 < 0 || w2 < 0 || w1 + w2 > 1) continue;
                const auto& a = vertices[triangles[t]];
                const auto& b = vertices[triangles[t + 1]];
                const auto& c = vertices[triangles[t + 2]];
                const double w0 = 1 - w1 - w2;
                const Point drawn{w0 * a.x + w1 * b.x + w2 * c.x, w0 * a.y + w1 * b.y + w2 * c.y};
                if (mask.at(*draw.picture, drawn)) cells.push_back(field.cell(column, row));
            }
        }
    }
}

/// Marks the cells that a picture covers, bent by its skin where it has one.
void inkDraw(const PictureDraw& draw, std::vector<std::uint32_t>& cells, const Field& field = kStage) {
    if (draw.skin != nullptr) {
        inkBent(draw, cells, field);
    } else {
        inkStiff(draw, cells, field);
    }
}

bool holdsFigure(const DisplayObject& object) {
    if (dynamic_cast<const timeline::Figure*>(&object) != nullptr) return true;
    const timeline::Container* container = object.asContainer();
    return container != nullptr &&
           std::ranges::any_of(container->children(), [](const auto& child) { return holdsFigure(*child); });
}

/// How many cells two sorted lists of inked cells share.
std::size_t sharedCells(const std::vector<std::uint32_t>& one, const std::vector<std::uint32_t>& other) {
    std::size_t shared = 0;
    for (auto a = one.begin(), b = other.begin(); a != one.end() && b != other.end();) {
        if (*a < *b) {
            ++a;
        } else if (*b < *a) {
            ++b;
        } else {
            ++shared;
            ++a;
            ++b;
        }
    }
    return shared;
}

/// Whether anything below it is so named.
bool holdsNamed(const DisplayObject& object, const std::string& name) {
    const timeline::Container* container = object.asContainer();
    return container != nullptr && std::ranges::any_of(container->children(), [&](const auto& child) {
               return child->name() == name || holdsNamed(*child, name);
           });
}

void gatherPictures(const DisplayObject& object, std::vector<const DisplayObject*>& into) {
    if (!object.visible()) return;
    if (const timeline::Container* container = object.asContainer()) {
        for (const auto& child : container->children()) gatherPictures(*child, into);
    } else if (const auto* picture = dynamic_cast<const timeline::PictureObject*>(&object);
               picture && picture->picture()) {
        into.push_back(&object);
    }
}

/// Which frames of which clip a mark holds on, for the report.
std::string framesOf(const timeline::StagingMark& mark, const std::string& symbol) {
    return " on frames " + std::to_string(mark.first) + "-" + std::to_string(mark.last) + " of " + symbol;
}

/// The cells of the field that a body's drawn pieces cover, each once and in order.
std::vector<std::uint32_t> inkedCells(const std::vector<std::size_t>& draws, const timeline::DrawList& list,
                                      const Field& field) {
    std::vector<std::uint32_t> cells;
    for (const std::size_t index : draws) {
        inkDraw(std::get<PictureDraw>(list[index]), cells, field);
    }
    std::ranges::sort(cells);
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

/// How much of a body's drawn shape lies inside a button's hit shapes, where a tap on it would reach the button.
double shareUnder(const std::vector<std::uint32_t>& inked, const timeline::DisplayObject& button) {
    if (inked.empty()) return 0;
    const Matrix back = button.stageMatrix().inverse();
    const auto inside = [&](std::uint32_t cell) {
        const Point p = back.apply(middleOf(static_cast<int>(cell % kColumns), static_cast<int>(cell / kColumns)));
        return std::ranges::any_of(button.hitShapes(),
                                   [&](const timeline::HitShape& shape) { return timeline::covers(shape, p); });
    };
    return static_cast<double>(std::ranges::count_if(inked, inside)) / static_cast<double>(inked.size());
}

}  // namespace

void Crowd::tell(const std::string& fault) {
    faults_.insert(fault);
}

void Crowd::gatherBodies(const DisplayObject& object, const timeline::Clip& character, float alpha, bool spawned) {
    alpha *= object.tint().alpha;
    if (!object.visible() || alpha < kFaintest) return;
    const auto where = [&] { return character.name() + " on frame " + std::to_string(character.currentFrame()); };
    if (const auto* figure = dynamic_cast<const timeline::Figure*>(&object)) {
        bodies_.push_back({.name = figure->name(),
                           .where = where(),
                           .object = figure,
                           .figure = true,
                           .ground = figure->stageMatrix().apply(Point{0, 0}).y,
                           .character = &character,
                           .baby = figure->rig().name.starts_with(kBaby)});
        return;
    }
    const bool named = !object.name().empty() && &object != &character;
    if (named && !spawned && !holdsFigure(object)) {
        Body body{.name = object.name(), .where = where(), .object = &object, .character = &character};
        // A prop held on a figure's mark lies on that figure by its nature.
        if (const auto* parent = dynamic_cast<const timeline::Clip*>(object.parent()); parent != nullptr) {
            if (const timeline::Symbol* symbol = stage_.library().symbol(parent->symbolName())) {
                for (const timeline::Layer& layer : symbol->layers) {
                    if (layer.name == object.name() && layer.carrier >= 0)
                        body.carrier = symbol->layers[layer.carrier].name;
                }
            }
        }
        bodies_.push_back(std::move(body));
        return;
    }
    // An unnamed clip is a puff, a sparkle or a shower of bits that a character spawns: what is in it is no prop.
    spawned = spawned || (&object != &character && object.name().empty() &&
                          dynamic_cast<const timeline::Clip*>(&object) != nullptr);
    if (const timeline::Container* container = object.asContainer()) {
        for (const auto& child : container->children()) gatherBodies(*child, character, alpha, spawned);
    }
}

void Crowd::gatherMarks(const DisplayObject& object) {
    if (const auto* clip = dynamic_cast<const timeline::Clip*>(&object)) {
        if (const timeline::Symbol* symbol = stage_.library().symbol(clip->symbolName())) {
            const int frame = clip->currentFrame();
            for (const timeline::StagingMark& mark : symbol->staging) {
                marks_.shown(mark, symbol->name);
                if (frame < mark.first || frame > mark.last) continue;
                holding_.push_back({&mark, clip, holdsNamed(*clip, mark.one), holdsNamed(*clip, mark.other)});
                marks_.held(mark, symbol->name);
            }
        }
    }
    if (const timeline::Container* container = object.asContainer()) {
        for (const auto& child : container->children()) gatherMarks(*child);
    }
}

bool Crowd::means(const Holding& holding, const std::string& name, bool own, const Body& body) {
    return body.name == name && (!own || body.object->within(*holding.clip));
}

const Crowd::Holding* Crowd::touching(const Body& one, const Body& other) const {
    for (const Holding& holding : holding_) {
        const timeline::StagingMark& mark = *holding.mark;
        if (mark.kind != timeline::StagingMark::Kind::Touch) continue;
        const auto names = [&](const Body& first, const Body& second) {
            return means(holding, mark.one, holding.ownOne, first) &&
                   means(holding, mark.other, holding.ownOther, second);
        };
        if (names(one, other) || names(other, one)) return &holding;
    }
    return nullptr;
}

const Crowd::Holding* Crowd::steppingBack(const Body& body) const {
    for (const Holding& holding : holding_) {
        if (holding.mark->kind == timeline::StagingMark::Kind::StepBack &&
            means(holding, holding.mark->one, holding.ownOne, body))
            return &holding;
    }
    return nullptr;
}

void Crowd::Marks::held(const timeline::StagingMark& mark, const std::string& symbol) {
    Held& line = held_[mark.where];
    if (line.text.empty()) {
        const bool touch = mark.kind == timeline::StagingMark::Kind::Touch;
        line.text = (touch ? "touch " + mark.one + " " + mark.other : "step-back " + mark.one) + framesOf(mark, symbol);
    }
    line.in.insert(symbol);
}

void Crowd::Marks::shown(const timeline::StagingMark& mark, const std::string& symbol) {
    if (shown_.contains(mark.where)) return;
    shown_[mark.where] = mark.where + ": a mark of " + mark.one + (mark.other.empty() ? "" : " and " + mark.other) +
                         framesOf(mark, symbol) + " held on no frame that was watched";
}

void Crowd::Marks::add(const Marks& other) {
    for (const auto& [where, theirs] : other.held_) {
        Held& line = held_[where];
        if (line.text.empty()) line.text = theirs.text;
        line.idle = line.idle && theirs.idle;
        line.in.insert(theirs.in.begin(), theirs.in.end());
    }
    shown_.insert(other.shown_.begin(), other.shown_.end());
}

bool Crowd::Marks::anyIdle() const {
    return std::ranges::any_of(held_, [](const auto& line) { return line.second.idle; }) ||
           std::ranges::any_of(shown_, [&](const auto& line) { return !held_.contains(line.first); });
}

void Crowd::tellIdleMarks(const Marks& marks, Lines lines) {
    std::map<std::string, std::set<std::string>> carriers;
    for (const timeline::Symbol& symbol : stage_.library().symbols) {
        for (const timeline::StagingMark& mark : symbol.staging) carriers[mark.where].insert(symbol.name);
    }
    // A page's own marks are carried on to the book, which holds them for the page.
    const std::string& book = stage_.root().symbolName();
    for (const auto& [where, line] : marks.held_) {
        const bool carriedOnlyHere = line.in.contains(book) || line.in == carriers[where];
        if (line.idle && (lines == Lines::All || carriedOnlyHere)) {
            tell(where + ": " + line.text + " excused nothing on any frame that it held");
        }
    }
    // A page plays all its clips' frames, as a film need not play all of its cast's.
    if (lines != Lines::All) return;
    for (const auto& [where, fault] : marks.shown_) {
        if (!marks.held_.contains(where)) tell(fault);
    }
}

void Crowd::ink(Body& body, const timeline::DrawList& list) {
    if (body.inked.empty()) body.inked = inkedCells(body.draws, list, kStage);
}

void Crowd::assignDraws(std::vector<Body>& bodies, const timeline::DrawList& list) {
    // Which drawn pieces belong to whom: a bent piece by its figure's bones, a stiff one by its picture and place.
    std::map<const Matrix*, std::size_t> byBones;
    std::multimap<const Picture*, std::pair<std::size_t, Matrix>> byPicture;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const Body& body = bodies[i];
        std::vector<const DisplayObject*> pieces;
        gatherPictures(*body.object, pieces);
        for (const DisplayObject* piece : pieces) {
            // A figure's shadow lies on the ground, where others' feet may well stand.
            if (body.figure && piece->name() == "shadow") continue;
            byPicture.emplace(dynamic_cast<const timeline::PictureObject*>(piece)->picture(),
                              std::pair{i, piece->stageMatrix()});
        }
        if (body.figure) byBones[&dynamic_cast<const timeline::Figure*>(body.object)->boneMatrix(0)] = i;
    }
    for (std::size_t index = 0; index < list.size(); ++index) {
        const auto* draw = std::get_if<PictureDraw>(&list[index]);
        if (draw == nullptr || draw->picture == nullptr || draw->tint.alpha < kFaintest) continue;
        std::optional<std::size_t> owner;
        const auto [first, last] = byPicture.equal_range(draw->picture);
        const auto bones = draw->skin != nullptr ? byBones.find(draw->bones.data()) : byBones.end();
        for (auto candidate = first; candidate != last && !owner; ++candidate) {
            const auto& [body, placed] = candidate->second;
            const bool same = bones != byBones.end() ? bones->second == body
                                                     : std::abs(placed.tx - draw->matrix.tx) < 0.5 &&
                                                           std::abs(placed.ty - draw->matrix.ty) < 0.5;
            if (same) owner = body;
        }
        if (!owner) continue;
        Body& body = bodies[*owner];
        const Rect box = stageBox(*draw);
        body.box = body.boxed ? body.box.united(box) : box;
        body.boxed = true;
        body.draws.push_back(index);
    }
}

double Crowd::drawnArea(const timeline::Stage& stage, const timeline::Figure& figure) {
    std::vector<Body> bodies{{.name = figure.name(), .where = {}, .object = &figure, .figure = true}};
    timeline::DrawList list;
    stage.draw(list);
    assignDraws(bodies, list);
    ink(bodies[0], list);
    return static_cast<double>(bodies[0].inked.size()) * kCell * kCell;
}

double Crowd::covered(const timeline::Stage& stage, const timeline::Figure& under, const timeline::Figure& over) {
    std::vector<Body> bodies{{.name = under.name(), .where = {}, .object = &under, .figure = true},
                             {.name = over.name(), .where = {}, .object = &over, .figure = true}};
    timeline::DrawList list;
    stage.draw(list);
    assignDraws(bodies, list);
    if (bodies[0].draws.empty() || bodies[1].draws.empty() || bodies[1].draws.front() < bodies[0].draws.front())
        return 0;
    ink(bodies[0], list);
    ink(bodies[1], list);
    if (bodies[0].inked.empty()) return 0;
    const std::size_t shared = sharedCells(bodies[0].inked, bodies[1].inked);
    return static_cast<double>(shared) / static_cast<double>(bodies[0].inked.size());
}

double Crowd::underButton(const timeline::Stage& stage, const timeline::Figure& figure,
                          const timeline::DisplayObject& button) {
    std::vector<Body> bodies{{.name = figure.name(), .where = {}, .object = &figure, .figure = true}};
    timeline::DrawList list;
    stage.draw(list);
    assignDraws(bodies, list);
    ink(bodies[0], list);
    return shareUnder(bodies[0].inked, button);
}

void Crowd::judgeOverlaps(const timeline::DrawList& list) {
    assignDraws(bodies_, list);

    // How far each has moved since the frame before: a figure by where it stands, a prop by where it is held.
    std::map<const void*, Place> places;
    for (Body& body : bodies_) {
        if (!body.boxed) continue;
        const Point at = body.object->parent()->stageMatrix().apply(body.object->position());
        const Point inValley = body.character->stageMatrix().inverse().apply(at);
        const auto before = places_.find(body.object);
        if (before != places_.end() && before->second.who) {
            body.moved = at - before->second.onStage;
            body.flown = inValley - before->second.inValley;
        }
        places[body.object] = {body.object, at, inValley};
    }
    places_ = std::move(places);

    std::map<std::pair<const void*, const void*>, Streak> streaks;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        for (std::size_t j = i + 1; j < bodies_.size(); ++j) {
            Body& one = bodies_[i];
            Body& other = bodies_[j];
            if (!one.boxed || !other.boxed || !one.box.overlaps(other.box) || (!one.figure && !other.figure)) continue;
            if (one.carrier == other.name || other.carrier == one.name) continue;
            // Of two figures, the one drawn in front may well stand in front of the other, if it stands nearer.
            const Body& front = one.draws.front() > other.draws.front() ? one : other;
            const Body& back = &front == &one ? other : one;
            const double shorter = std::min(one.box.height, other.box.height);
            const Holding* touch = touching(one, other);
            if (touch == nullptr && judging_ == Judging::MarksOnly) continue;
            ink(one, list);
            ink(other, list);
            const std::size_t shared = sharedCells(one.inked, other.inked);
            if (touch != nullptr) {
                if (shared > 0) excuse(*touch);
                continue;
            }
            const std::size_t smaller = std::min(one.inked.size(), other.inked.size());
            if (smaller < kLeastCells) continue;
            const double share = static_cast<double>(shared) / static_cast<double>(smaller);
            const std::pair<const void*, const void*> key{std::min<const void*>(one.object, other.object),
                                                          std::max<const void*>(one.object, other.object)};
            auto before = streaks_.find(key);
            Streak streak =
                before != streaks_.end() && before->second.one && before->second.other ? before->second : Streak{};
            streak.one = one.object;
            streak.other = other.object;
            const bool bothFigures = one.figure && other.figure;
            // The nearer of two figures is drawn in front: one that walks past nearer, behind a farther one that holds
            // still, is seen at once. A rider moves with what it rides, and a flier moves by itself.
            const bool passesBehind = back.moved && length(*back.moved - front.moved.value_or(Point{})) > kLoose &&
                                      (!front.moved || length(*front.moved) <= kLoose);
            const bool overNearer = bothFigures && passesBehind && share > kMostOverNearer &&
                                    back.ground - front.ground > kNearer * shorter;
            streak.overNearerFrames = overNearer ? streak.overNearerFrames + 1 : 0;
            if (overNearer && streak.overNearerFrames > kOverNearerFrames && !streak.toldOverNearer) {
                streak.toldOverNearer = true;
                tell(front.where + ": " + front.name + " stands farther off than " + back.name + " (" + back.where +
                     ") but is drawn over it for more than " + std::to_string(kOverNearerFrames) + " frames");
            }
            // A prop may lie on a figure, as a hat or a berry does; but one that flies must not vanish into one that
            // stands in front of it. It flies if it moves in the valley, as a still shell does not while a film's view
            // pans over it, and goes its own way on the stage, not along with the figure that it rides.
            const Body& prop = back;
            const Body& figure = front;
            const bool flying = !prop.figure && figure.figure && prop.flown && length(*prop.flown) > kLoose &&
                                (!figure.moved || length(*prop.moved - *figure.moved) > kLoose);
            streak.flyingFrames = flying && share > kMostOverlap ? streak.flyingFrames + 1 : 0;
            streak.share = share;
            // One that flies into a mouth and is gone was caught; one that comes out again passed through.
            if (streak.flyingFrames > kFlyingFrames && !streak.toldFlying) {
                streak.toldFlying = true;
                passing_.push_back({prop.object, key,
                                    prop.where + ": " + prop.name + " flies through " + figure.name + " (" +
                                        figure.where + "), " + std::to_string(std::lround(100 * share)) +
                                        "% of it behind " + figure.name + " for more than " +
                                        std::to_string(kFlyingFrames) + " frames"});
            }
            const bool through = share > kMostOverlap && bothFigures && front.ground - back.ground <= kNearer * shorter;
            streak.frames = through ? streak.frames + 1 : 0;
            streak.most = through ? std::max(streak.most, share) : 0;
            if (streak.frames > kOverlapFrames && !streak.told) {
                streak.told = true;
                tell(one.where + ": " + one.name + " and " + other.name + " (" + other.where +
                     ") walk through each other, " + std::to_string(std::lround(100 * streak.most)) +
                     "% of the smaller one lying on the other for more than " + std::to_string(kOverlapFrames) +
                     " frames");
            }
            streaks[key] = streak;
        }
    }
    streaks_ = std::move(streaks);
    std::erase_if(passing_, [&](const Passing& passing) {
        if (!passing.prop || std::ranges::none_of(bodies_, [&](const Body& body) {
                return body.object == passing.prop.get() && body.boxed;
            }))
            return true;
        const auto streak = streaks_.find(passing.pair);
        if (streak != streaks_.end() && streak->second.share > kMostOverlap) return false;
        tell(passing.fault);
        return true;
    });
}

void Crowd::judgeGaits() {
    std::map<const void*, Gait> gaits;
    for (const Body& body : bodies_) {
        if (!body.figure) continue;
        const timeline::Clip* character = nullptr;
        for (const auto& [watched, steered] : cast_) {
            if (watched && !steered && body.object->within(*watched)) character = watched.get();
        }
        if (character == nullptr) continue;
        // In the character's own units, which a film's camera does not move.
        const Matrix placed = character->stageMatrix().inverse() * body.object->stageMatrix();
        Gait gait{.who = body.object, .at = placed.apply(Point{0, 0}), .left = placed.determinant() < 0};
        if (const auto before = gaits_.find(body.object);
            before != gaits_.end() && before->second.who && before->second.left == gait.left) {
            const double ahead = (gait.at.x - before->second.at.x) * (gait.left ? -1 : 1);
            // Along the ground: one that rises or falls as much is in a hop, a leap or a fall, not in a walk. A slow
            // walk may also go into the picture or out of it, along a slope.
            const double rise = std::abs(gait.at.y - before->second.at.y);
            const bool alongTheGround = rise < std::abs(ahead) / 2;
            const bool alongASlope = rise < 2 * std::abs(ahead);
            // A step back excuses a move against the way the figure faces, at any pace.
            const Holding* stepBack = steppingBack(body);
            if (stepBack != nullptr && ahead < 0 && ahead > -kJump && alongASlope) excuse(*stepBack);
            const bool backwards = ahead < -kDrift && ahead > -kJump && alongTheGround && stepBack == nullptr;
            gait.backwardFrames = backwards ? before->second.backwardFrames + 1 : 0;
            gait.backwardWay = backwards ? before->second.backwardWay - ahead : 0;
            gait.told = backwards && before->second.told;
            if (gait.backwardFrames > kBackwardFrames && !gait.told) {
                gait.told = true;
                tell(body.where + ": " + body.name + " walks backwards, against the way it faces, for more than " +
                     std::to_string(kBackwardFrames) + " frames (" + std::to_string(std::lround(gait.backwardWay)) +
                     " units so far)");
            }
            // Slowly, too: a run of steps backwards lasts until it goes forwards again, or leaves the ground.
            const bool slowly = ahead < 0 && ahead > -kJump && alongASlope && stepBack == nullptr;
            const bool still = std::abs(ahead) < kStill && std::abs(gait.at.y - before->second.at.y) < kStill;
            if (slowly || still) {
                gait.slowFrames = before->second.slowFrames + (slowly ? 1 : 0);
                gait.slowWay = before->second.slowWay - (slowly ? ahead : 0);
                gait.toldSlow = before->second.toldSlow;
            }
            if (gait.slowFrames >= kSlowBackwardFrames && gait.slowWay > kSlowBackwardWay && !gait.toldSlow) {
                gait.toldSlow = true;
                tell(body.where + ": " + body.name + " walks backwards, against the way it faces, " +
                     std::to_string(std::lround(gait.slowWay)) + " units over " + std::to_string(gait.slowFrames) +
                     " frames");
            }
        }
        gaits[body.object] = gait;
    }
    gaits_ = std::move(gaits);
}

void Crowd::judgeHiding(const timeline::DrawList& list) {
    std::vector<const Body*> owners(list.size(), nullptr);
    for (const Body& body : bodies_) {
        for (const std::size_t index : body.draws) owners[index] = &body;
    }
    for (Body& baby : bodies_) {
        if (!baby.baby || !baby.boxed) continue;
        const auto touched = [&] {
            return std::ranges::any_of(
                bodies_, [&](const Body& body) { return &body != &baby && touching(baby, body) != nullptr; });
        };
        if (judging_ == Judging::MarksOnly && !touched()) continue;
        ink(baby, list);
        if (baby.inked.size() < kLeastCells) continue;
        std::vector<std::uint32_t> covered;
        std::set<std::string> hiders;
        for (std::size_t index = baby.draws.back() + 1; index < list.size(); ++index) {
            const auto* draw = std::get_if<PictureDraw>(&list[index]);
            if (draw == nullptr || draw->picture == nullptr || draw->tint.alpha < kFaintest) continue;
            const Rect box = stageBox(*draw);
            if (!box.overlaps(baby.box)) continue;
            // A veil over the whole page, as a film ends, hides everybody alike.
            if (box.left <= 0 && box.top <= 0 && box.right() >= timeline::kStageWidth &&
                box.bottom() >= timeline::kStageHeight)
                continue;
            const Body* owner = owners[index];
            if (owner == &baby) continue;
            if (owner != nullptr && owner->carrier == baby.name) continue;
            std::vector<std::uint32_t> cells;
            inkDraw(*draw, cells);
            if (const Holding* touch = owner != nullptr ? touching(baby, *owner) : nullptr) {
                const auto onBaby = [&](std::uint32_t cell) { return std::ranges::binary_search(baby.inked, cell); };
                if (std::ranges::any_of(cells, onBaby)) excuse(*touch);
                continue;
            }
            const std::size_t before = covered.size();
            for (const std::uint32_t cell : cells) {
                if (std::ranges::binary_search(baby.inked, cell)) covered.push_back(cell);
            }
            if (covered.size() > before) hiders.insert(owner != nullptr ? owner->name : draw->picture->name);
        }
        std::ranges::sort(covered);
        covered.erase(std::unique(covered.begin(), covered.end()), covered.end());
        const double share = static_cast<double>(covered.size()) / static_cast<double>(baby.inked.size());
        if (share <= kMostHidden) continue;
        if (const auto told = hidden_.find(baby.object); told != hidden_.end() && told->second) continue;
        hidden_[baby.object] = baby.object;
        std::string names;
        for (const std::string& hider : hiders) names += (names.empty() ? "" : ", ") + hider;
        tell(baby.where + ": " + baby.name + " is hidden, " + std::to_string(std::lround(100 * share)) +
             "% of it behind " + names);
    }
}

bool Crowd::acts(const Body& body) const {
    return std::ranges::any_of(cast_, [&](const auto& watched) {
        return watched.first && !watched.second && body.object->within(*watched.first);
    });
}

void Crowd::judgeControls(const timeline::DrawList& list) {
    // Each of the controls' hit shapes, by the control that holds it.
    std::vector<std::pair<const DisplayObject*, const DisplayObject*>> buttons;
    const std::function<void(const DisplayObject&, const DisplayObject&)> gather = [&](const DisplayObject& object,
                                                                                       const DisplayObject& control) {
        if (!object.visible()) return;
        if (!object.hitShapes().empty()) buttons.emplace_back(&object, &control);
        if (const timeline::Container* container = object.asContainer()) {
            for (const auto& child : container->children()) gather(*child, control);
        }
    };
    for (const auto& control : controls_) {
        if (control) gather(*control, *control);
    }
    std::map<const void*, Behind> counts;
    for (Body& body : bodies_) {
        if (!body.figure || !body.boxed) continue;
        // The set's own figures stand where they are drawn, and the page's controls are set about them.
        if (!acts(body)) continue;
        Behind behind{.who = body.object};
        if (const auto before = behind_.find(body.object); before != behind_.end() && before->second.who)
            behind = before->second;
        double share = 0;
        std::string behindWhat;
        for (const auto& [button, control] : buttons) {
            const auto box = button->hitBounds();
            if (!box || !box->overlaps(body.box)) continue;
            ink(body, list);
            const double under = shareUnder(body.inked, *button);
            if (under > share) {
                share = under;
                behindWhat = control->name().empty() ? control->symbolName() : control->name();
            }
        }
        behind.frames = share > kMostBehindControls ? behind.frames + 1 : 0;
        counts[body.object] = behind;
        if (behind.frames <= kBehindControlsFrames) continue;
        // One report of each is enough.
        if (const auto told = toldBehind_.find(body.object); told != toldBehind_.end() && told->second) continue;
        toldBehind_[body.object] = body.object;
        tell(body.where + ": " + body.name + " walks behind the page's controls, " +
             std::to_string(std::lround(100 * share)) + "% of it behind " + behindWhat + " for more than " +
             std::to_string(kBehindControlsFrames) + " frames");
    }
    behind_ = std::move(counts);
}

void Crowd::judgeFraming(const timeline::DrawList& list) {
    std::map<const void*, Cut> cuts;
    for (const Body& body : bodies_) {
        if (!body.figure || !body.boxed) continue;
        const bool acting = acts(body);
        const bool beyond = body.box.left < 0 || body.box.top < 0 || body.box.right() > timeline::kStageWidth ||
                            body.box.bottom() > timeline::kStageHeight;
        // A figure framed larger than most of the frame is in a close shot of its own, which may well cut it; one on
        // its way in or out moves across the frame's edge.
        const bool close = body.box.width > kCloseShot * timeline::kStageWidth ||
                           body.box.height > kCloseShot * timeline::kStageHeight;
        const bool held = !body.moved || length(*body.moved) <= kLoose;
        if (!acting || !beyond || close || !held) continue;
        const std::vector<std::uint32_t> cells = inkedCells(body.draws, list, kAroundTheStage);
        if (cells.size() < kLeastCells) continue;
        const auto inside =
            std::ranges::count_if(cells, [](std::uint32_t cell) { return kAroundTheStage.onStage(cell); });
        const double outside = 1 - static_cast<double>(inside) / static_cast<double>(cells.size());
        if (inside == 0 || outside <= kMostOutOfShot) continue;
        Cut cut{.who = body.object};
        if (const auto before = cuts_.find(body.object); before != cuts_.end() && before->second.who)
            cut = before->second;
        cut.frames += 1;
        cut.most = std::max(cut.most, outside);
        cuts[body.object] = cut;
        if (cut.frames <= kOutOfShotFrames) continue;
        // One report of each is enough.
        if (const auto told = toldCut_.find(body.object); told != toldCut_.end() && told->second) continue;
        toldCut_[body.object] = body.object;
        tell(body.where + ": " + body.name + " is cut by the frame's edge, " +
             std::to_string(std::lround(100 * cut.most)) + "% of it out of the shot for more than " +
             std::to_string(kOutOfShotFrames) + " frames");
    }
    cuts_ = std::move(cuts);
}

void Crowd::look() {
    bodies_.clear();
    holding_.clear();
    for (const auto& [character, steered] : cast_) {
        if (character && character->onStage()) gatherBodies(*character, *character, 1, false);
    }
    for (const auto& scenery : scenery_) {
        if (scenery && scenery->onStage()) gatherBodies(*scenery, *scenery, 1, true);
    }
    for (const auto& page : pages_) {
        for (const auto& child : page ? page->children() : std::span<const std::shared_ptr<DisplayObject>>{}) {
            if (dynamic_cast<const timeline::Figure*>(child.get()) != nullptr) gatherBodies(*child, *page, 1, false);
        }
    }
    gatherMarks(stage_.root());
    timeline::DrawList list;
    stage_.draw(list);
    judgeOverlaps(list);
    judgeHiding(list);
    if (framing_) judgeFraming(list);
    if (!controls_.empty() && judging_ == Judging::Everything) judgeControls(list);
    judgeGaits();
}

}  // namespace fern
