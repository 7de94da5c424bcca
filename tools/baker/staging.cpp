#include "baker/staging.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <span>

namespace fern::baker {
namespace {

using timeline::Layer;
using timeline::Matrix;
using timeline::Place;
using timeline::Rect;
using timeline::StagingMark;

/// How near two outlines may come and still count as meeting: a bent piece reaches a little beyond the bones that it
/// is drawn from, and a figure breathes.
constexpr double kLeeway = 24;

Matrix placed(const Layer& layer, int frame) {
    const auto value = [&](Place place, float otherwise) {
        return static_cast<double>(layer.place[static_cast<std::size_t>(place)].at(frame, otherwise));
    };
    return Matrix::placing({value(Place::X, 0), value(Place::Y, 0)}, value(Place::Turn, 0),
                           {value(Place::ScaleX, 1), value(Place::ScaleY, 1)}, layer.pivot);
}

void widen(std::optional<Rect>& box, const std::optional<Rect>& more) {
    if (more) box = box ? box->united(*more) : *more;
}

bool meet(const Rect& one, const Rect& other) {
    const Rect wider{one.left - kLeeway, one.top - kLeeway, one.width + 2 * kLeeway, one.height + 2 * kLeeway};
    return wider.overlaps(other);
}

/// Where a named layer of a page stands: in which symbol, and how that symbol is placed on the page.
struct Appearance {
    int symbol = 0;
    int layer = 0;
    Matrix toPage;
};

class Stager {
public:
    explicit Stager(const timeline::Library& library) : library_(library) {}

    /// Every named layer below the page, and each place where a symbol is shown on it.
    void survey(int symbol, const Matrix& toPage, int depth = 0) {
        shown_[symbol].push_back(toPage);
        const timeline::Symbol& shown = library_.symbols[symbol];
        for (int i = 0; i < std::ssize(shown.layers); ++i) {
            const Layer& layer = shown.layers[i];
            if (!layer.name.empty()) named_[layer.name].push_back({symbol, i, toPage});
            // Nesting is refused already; the depth only keeps a mistake from running away.
            if (layer.kind == Layer::Kind::Clip && depth < 32) {
                survey(layer.source, toPage * placed(layer, layer.first), depth + 1);
            }
        }
    }

    const std::vector<Appearance>* named(const std::string& name) const {
        const auto found = named_.find(name);
        return found == named_.end() ? nullptr : &found->second;
    }
    const std::vector<Matrix>& shown(int symbol) const {
        static const std::vector<Matrix> kNowhere;
        const auto found = shown_.find(symbol);
        return found == shown_.end() ? kNowhere : found->second;
    }

    /// What a layer of a symbol covers on one of the symbol's frames, in the symbol's units.
    std::optional<Rect> boxOf(const timeline::Symbol& symbol, const Layer& layer, int frame) {
        if (frame < layer.first || frame > layer.last) return std::nullopt;
        Matrix toSymbol = placed(layer, frame);
        if (layer.carrier >= 0) {
            const Layer& carrier = symbol.layers[layer.carrier];
            toSymbol = placed(carrier, frame) * posed(carrier, frame)[layer.carrierBone] * toSymbol;
        }
        std::optional<Rect> box;
        switch (layer.kind) {
            case Layer::Kind::Picture: box = library_.pictures[layer.source].box; break;
            case Layer::Kind::Figure: box = figureBox(layer, frame); break;
            case Layer::Kind::Clip: box = wholeOf(layer.source); break;
            default: break;
        }
        return box ? std::optional(toSymbol.apply(*box)) : std::nullopt;
    }

    /// What a layer covers over all its frames.
    std::optional<Rect> wholeBoxOf(const timeline::Symbol& symbol, const Layer& layer) {
        std::optional<Rect> box;
        for (int frame = layer.first; frame <= layer.last; ++frame) widen(box, boxOf(symbol, layer, frame));
        return box;
    }

private:
    std::vector<float> channelsOf(const Layer& figure, int frame) const {
        std::vector<float> channels(library_.rigs[figure.source].channels());
        for (const auto& [channel, curve] : figure.pose) channels[channel] = curve.at(frame);
        return channels;
    }
    std::vector<Matrix> posed(const Layer& figure, std::span<const float> channels) const {
        const timeline::Rig& rig = library_.rigs[figure.source];
        std::vector<Matrix> bones(rig.bones.size());
        rig.solve(channels, bones);
        return bones;
    }
    std::vector<Matrix> posed(const Layer& figure, int frame) const { return posed(figure, channelsOf(figure, frame)); }

    std::optional<Rect> figureBox(const Layer& figure, int frame) const {
        const timeline::Rig& rig = library_.rigs[figure.source];
        const std::vector<float> channels = channelsOf(figure, frame);
        const std::vector<Matrix> bones = posed(figure, channels);
        const auto channel = [&](int bone, timeline::BoneChannel which) { return channels[channelOf(bone, which)]; };
        std::vector<float> opacity(rig.bones.size());
        for (int bone = 0; bone < std::ssize(rig.bones); ++bone) {
            const int parent = rig.bones[bone].parent;
            const float own = std::clamp(1 + channel(bone, timeline::BoneChannel::Alpha), 0.0F, 1.0F);
            opacity[bone] = parent < 0 ? own : own * opacity[parent];
        }
        std::optional<Rect> box;
        for (const timeline::Rig::Piece& piece : rig.pieces) {
            const long look = std::lround(channel(piece.bone, timeline::BoneChannel::Look));
            if (look < 0 || look >= std::ssize(piece.looks) || opacity[piece.bone] <= 0) continue;
            const timeline::Rig::Look& shown = piece.looks[look];
            if (shown.picture < 0) continue;
            if (shown.skin.vertices.empty()) {
                widen(box, bones[piece.bone].apply(library_.pictures[shown.picture].box));
                continue;
            }
            for (const timeline::Skin::Vertex& vertex : shown.skin.vertices) {
                const timeline::Point at = vertex.bentBy(bones);
                widen(box, Rect{at.x, at.y, 0, 0});
            }
        }
        return box;
    }

    /// What a clip covers over all its frames, since a clip shown inside another plays on its own.
    std::optional<Rect> wholeOf(int symbol) {
        if (const auto known = wholes_.find(symbol); known != wholes_.end()) return known->second;
        wholes_[symbol] = std::nullopt;
        std::optional<Rect> box;
        const timeline::Symbol& clip = library_.symbols[symbol];
        for (const Layer& layer : clip.layers) widen(box, wholeBoxOf(clip, layer));
        return wholes_[symbol] = box;
    }

    const timeline::Library& library_;
    std::map<std::string, std::vector<Appearance>> named_;
    std::map<int, std::vector<Matrix>> shown_;
    std::map<int, std::optional<Rect>> wholes_;
};

/// Whether the two meet on some frame of the mark, in some place where its clip is shown. A layer of the mark's own
/// clip is seen frame by frame with it; any other, on a clip that plays on its own, wherever it goes.
bool meetWithin(Stager& stager, const timeline::Library& library, int clip, const StagingMark& mark) {
    const auto boxes = [&](const Appearance& seen, const Matrix& clipOnPage) {
        const timeline::Symbol& symbol = library.symbols[seen.symbol];
        const Layer& layer = symbol.layers[seen.layer];
        const bool own = seen.symbol == clip;
        const std::optional<Rect> anywhere = own ? std::nullopt : stager.wholeBoxOf(symbol, layer);
        std::vector<std::optional<Rect>> frames;
        for (int frame = mark.first; frame <= mark.last; ++frame) {
            const std::optional<Rect> box = own ? stager.boxOf(symbol, layer, frame) : anywhere;
            frames.push_back(box ? std::optional((own ? clipOnPage : seen.toPage).apply(*box)) : std::nullopt);
        }
        return frames;
    };
    for (const Matrix& clipOnPage : stager.shown(clip)) {
        for (const Appearance& one : *stager.named(mark.one)) {
            const auto ones = boxes(one, clipOnPage);
            for (const Appearance& other : *stager.named(mark.other)) {
                const auto others = boxes(other, clipOnPage);
                for (std::size_t frame = 0; frame < ones.size(); ++frame) {
                    if (ones[frame] && others[frame] && meet(*ones[frame], *others[frame])) return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

void checkStaging(const timeline::Library& library, const std::vector<int>& pages, const MarkOrigins& origins) {
    // Each page is surveyed on its own, as the names on it are its own.
    std::vector<Stager> all;
    for (const int page : pages) all.emplace_back(library).survey(page, {});
    for (int clip = 0; clip < std::ssize(origins); ++clip) {
        const std::string& clipName = library.symbols[clip].name;
        const std::vector<StagingMark>& marks = library.symbols[clip].staging;
        std::vector<Stager*> surveys;
        for (Stager& stager : all) {
            if (!stager.shown(clip).empty()) surveys.push_back(&stager);
        }
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const StagingMark& mark = marks[i];
            const Origin& origin = origins[clip][i];
            // A clip that is only ever included in others is checked in each of them.
            if (surveys.empty()) break;
            for (const std::string* name : {&mark.one, &mark.other}) {
                const auto names = [&](const Stager* stager) { return stager->named(*name) != nullptr; };
                if (!name->empty() && std::ranges::none_of(surveys, names)) {
                    throw Mistake(origin, "nothing is named '" + *name + "' on a page that shows '" + clipName + "'");
                }
            }
            const auto meetThere = [&](Stager* stager) {
                return stager->named(mark.one) != nullptr && stager->named(mark.other) != nullptr &&
                       meetWithin(*stager, library, clip, mark);
            };
            if (mark.kind == StagingMark::Kind::Touch && std::ranges::none_of(surveys, meetThere)) {
                throw Mistake(origin, "'" + mark.one + "' and '" + mark.other + "' never meet on frames " +
                                          std::to_string(mark.first) + "-" + std::to_string(mark.last) + " of '" +
                                          clipName + "': mark them only where they touch");
            }
        }
    }
}

}  // namespace fern::baker
