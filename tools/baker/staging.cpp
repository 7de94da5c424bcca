#include "baker/staging.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <tuple>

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

/// A clip as a page shows it, and what says which of its frames it shows.
struct Showing {
    int symbol = 0;
    /// Among the survey's showings, or -1 for the page itself; and the parent's layer that shows it.
    int parent = -1;
    int layer = -1;
    /// The outermost showing whose frame says this one's, through clips that each show the frame that their parent's
    /// script gives them: itself, where it plays on its own, as a character does between taps.
    int clock = 0;
    /// Where the clock stands on the page, as its layers stand on their first frames.
    Matrix clockOnPage;
};

/// A named layer of a showing.
struct Named {
    int showing = 0;
    int layer = 0;
    friend bool operator<(const Named& l, const Named& r) {
        return std::tie(l.showing, l.layer) < std::tie(r.showing, r.layer);
    }
};

class Stager {
public:
    explicit Stager(const timeline::Library& library) : library_(library) {}

    /// Every clip below the page and each of their named layers.
    void survey(int symbol, int parent = -1, int layer = -1, const Matrix& toPage = {}, int depth = 0) {
        const int index = static_cast<int>(showings_.size());
        const bool follows = parent >= 0 && !symbolOf(parent).layers[layer].shownFrame.keys.empty();
        showings_.push_back({symbol, parent, layer, follows ? showings_[parent].clock : index,
                             follows ? showings_[parent].clockOnPage : toPage});
        const timeline::Symbol& shown = library_.symbols[symbol];
        for (int i = 0; i < std::ssize(shown.layers); ++i) {
            const Layer& child = shown.layers[i];
            if (!child.name.empty()) named_[child.name].push_back({index, i});
            // Nesting is refused already; the depth only keeps a mistake from running away.
            if (child.kind == Layer::Kind::Clip && depth < 32) {
                survey(child.source, index, i, toPage * placed(child, child.first), depth + 1);
            }
        }
    }

    bool names(const std::string& name) const { return named_.contains(name); }
    /// The showings of a symbol.
    std::vector<int> showingsOf(int symbol) const {
        std::vector<int> found;
        for (int i = 0; i < std::ssize(showings_); ++i) {
            if (showings_[i].symbol == symbol) found.push_back(i);
        }
        return found;
    }
    int clockOf(int showing) const { return showings_[showing].clock; }
    int framesOf(int showing) const { return symbolOf(showing).frames; }

    /// The layers so named that a mark of the showing means: its own, or those below it, where it holds any; and
    /// otherwise any on the page.
    std::vector<Named> meant(const std::string& name, int showing) const {
        std::vector<Named> within;
        const std::vector<Named>& all = named_.at(name);
        std::ranges::copy_if(all, std::back_inserter(within),
                             [&](const Named& n) { return below(n.showing, showing); });
        return within.empty() ? all : within;
    }

    /// Which of its frames a showing shows on a frame of its clock, if it shows at all then.
    std::optional<int> frameAt(int showing, int clockFrame) const {
        const auto at = placeAt(showing, clockFrame);
        return at ? std::optional(at->first) : std::nullopt;
    }

    /// What a named layer covers on the page on each frame of its clock, from frame 1.
    const std::vector<std::optional<Rect>>& track(const Named& named) {
        if (const auto known = tracks_.find(named); known != tracks_.end()) return known->second;
        const Showing& showing = showings_[named.showing];
        const timeline::Symbol& symbol = library_.symbols[showing.symbol];
        const Layer& layer = symbol.layers[named.layer];
        std::vector<std::optional<Rect>> boxes;
        for (int frame = 1; frame <= framesOf(showing.clock); ++frame) {
            const auto at = placeAt(named.showing, frame);
            const std::optional<Rect> box = at ? boxOf(symbol, layer, at->first) : std::nullopt;
            boxes.push_back(box ? std::optional((showing.clockOnPage * at->second).apply(*box)) : std::nullopt);
        }
        return tracks_[named] = std::move(boxes);
    }

    /// What it covers on any frame of its clock.
    std::optional<Rect> whole(const Named& named) {
        if (const auto known = wholeTracks_.find(named); known != wholeTracks_.end()) return known->second;
        std::optional<Rect> box;
        for (const std::optional<Rect>& each : track(named)) widen(box, each);
        return wholeTracks_[named] = box;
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

    const timeline::Symbol& symbolOf(int showing) const { return library_.symbols[showings_[showing].symbol]; }

    bool below(int showing, int above) const {
        for (int at = showing; at >= 0; at = showings_[at].parent) {
            if (at == above) return true;
        }
        return false;
    }

    /// The frame that a showing shows on a frame of its clock, and how it stands in the clock's units then.
    std::optional<std::pair<int, Matrix>> placeAt(int showing, int clockFrame) const {
        const Showing& shown = showings_[showing];
        if (shown.clock == showing) return std::pair{clockFrame, Matrix{}};
        const auto parent = placeAt(shown.parent, clockFrame);
        const Layer& layer = symbolOf(shown.parent).layers[shown.layer];
        if (!parent || parent->first < layer.first || parent->first > layer.last) return std::nullopt;
        const int frame = std::clamp(static_cast<int>(std::lround(layer.shownFrame.at(parent->first, 1))), 1,
                                     library_.symbols[shown.symbol].frames);
        return std::pair{frame, parent->second * placed(layer, parent->first)};
    }

    const timeline::Library& library_;
    std::vector<Showing> showings_;
    std::map<std::string, std::vector<Named>> named_;
    std::map<Named, std::vector<std::optional<Rect>>> tracks_;
    std::map<Named, std::optional<Rect>> wholeTracks_;
    std::map<int, std::optional<Rect>> wholes_;
};

/// What a page says of a touch: whether it shows the mark's frames at all, and whether the two meet there.
struct Seen {
    bool shown = false;
    bool met = false;
};

/// A layer whose clock is the mark's own clip's is seen frame by frame with it, since the page's script says which
/// frame each shows: the mark's own layers, and in a film all its cast. Two that go by one clock but another than the
/// mark's meet on a frame of theirs; and one that goes by a clock of its own, as a character who waits for taps,
/// wherever it goes.
Seen judgeTouch(Stager& stager, int clip, const StagingMark& mark) {
    Seen seen;
    for (const int showing : stager.showingsOf(clip)) {
        const int clock = stager.clockOf(showing);
        std::vector<int> when;
        for (int frame = 1; frame <= stager.framesOf(clock); ++frame) {
            const std::optional<int> shown = stager.frameAt(showing, frame);
            if (shown && *shown >= mark.first && *shown <= mark.last) when.push_back(frame);
        }
        if (when.empty()) continue;
        seen.shown = true;
        for (const Named& one : stager.meant(mark.one, showing)) {
            for (const Named& other : stager.meant(mark.other, showing)) {
                const int ones = stager.clockOf(one.showing);
                const int others = stager.clockOf(other.showing);
                const auto at = [&](const Named& named, int frame) {
                    return stager.clockOf(named.showing) == clock ? stager.track(named)[frame - 1]
                                                                  : stager.whole(named);
                };
                const auto meetAt = [&](int frame) {
                    const std::optional<Rect> oneBox = at(one, frame);
                    const std::optional<Rect> otherBox = at(other, frame);
                    return oneBox && otherBox && meet(*oneBox, *otherBox);
                };
                bool met = false;
                if (ones == others && ones != clock) {
                    const auto together = [&](int frame) {
                        const std::optional<Rect>& oneBox = stager.track(one)[frame - 1];
                        const std::optional<Rect>& otherBox = stager.track(other)[frame - 1];
                        return oneBox && otherBox && meet(*oneBox, *otherBox);
                    };
                    for (int frame = 1; frame <= stager.framesOf(ones) && !met; ++frame) met = together(frame);
                } else {
                    // One that goes by another clock than the mark's may be anywhere that it goes, on any of them.
                    met = std::ranges::any_of(when, meetAt);
                }
                if (met) {
                    seen.met = true;
                    return seen;
                }
            }
        }
    }
    return seen;
}

}  // namespace

void checkStaging(const timeline::Library& library, const std::vector<int>& pages, const MarkOrigins& origins) {
    // Each page is surveyed on its own, as the names on it are its own.
    std::vector<Stager> all;
    for (const int page : pages) all.emplace_back(library).survey(page);
    for (int clip = 0; clip < std::ssize(origins); ++clip) {
        const std::string& clipName = library.symbols[clip].name;
        const std::vector<StagingMark>& marks = library.symbols[clip].staging;
        std::vector<Stager*> surveys;
        for (Stager& stager : all) {
            if (!stager.showingsOf(clip).empty()) surveys.push_back(&stager);
        }
        // A clip that is only ever included in others is checked in each of them.
        if (surveys.empty()) continue;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const StagingMark& mark = marks[i];
            const Origin& origin = origins[clip][i];
            for (const std::string* name : {&mark.one, &mark.other}) {
                const auto names = [&](const Stager* stager) { return stager->names(*name); };
                if (!name->empty() && std::ranges::none_of(surveys, names)) {
                    throw Mistake(origin, "nothing is named '" + *name + "' on a page that shows '" + clipName + "'");
                }
            }
            if (mark.kind != StagingMark::Kind::Touch) continue;
            // A page that never shows the mark's frames has nothing to say of it.
            bool shown = false;
            bool met = false;
            for (Stager* stager : surveys) {
                if (!stager->names(mark.one) || !stager->names(mark.other)) continue;
                const Seen seen = judgeTouch(*stager, clip, mark);
                shown = shown || seen.shown;
                met = met || seen.met;
            }
            if (shown && !met) {
                throw Mistake(origin, "'" + mark.one + "' and '" + mark.other + "' never meet on frames " +
                                          std::to_string(mark.first) + "-" + std::to_string(mark.last) + " of '" +
                                          clipName + "': mark them only where they touch");
            }
        }
    }
}

}  // namespace fern::baker
