/*
 * Goes through a whole library of pictures, rigs and clips, and throws a `ContentError` at the
 * first fault it meets. `checkNumbers` makes a `Checker`, which takes the pictures first, then the
 * rigs, then the clips, and last the nesting of clips in one another. The order matters, because
 * later checks use as subscripts the indices that earlier ones have found in range. On the way
 * down, `Within` objects keep a shared trail of where the check stands, and `fail` turns it into
 * the start of its message.
 */
#include "content/checks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/pack.h"

namespace fern::content {
namespace {

using namespace timeline;

/// Nine hours of frames: far more than any clip has, and few enough that no sum of frame numbers overflows.
constexpr int kMostFrames = 1 << 20;
/// Far beyond any place, size or turn in the book, and small enough that sums and products of such numbers stay
/// finite, also in single precision.
constexpr double kLargest = 1e9;

// Holds the library by reference and changes nothing in it. One checker serves one run, since its
// trail belongs to the record in hand.
class Checker {
public:
    explicit Checker(const Library& library) : library_(library) {}

    void checkAll() {
        for (std::size_t i = 0; i < library_.pictures.size(); ++i) {
            const Picture& picture = library_.pictures[i];
            const Within within(*this, "picture", i, picture.name);
            rect(picture.box);
            number(picture.density);
            if (!(picture.density > 0)) fail("its density is not above 0");
        }
        for (std::size_t i = 0; i < library_.rigs.size(); ++i) checkRig(library_.rigs[i], i);
        for (std::size_t i = 0; i < library_.symbols.size(); ++i) checkSymbol(library_.symbols[i], i);
        // Comes after every clip has passed `checkSymbol`, because the walk uses each clip layer's
        // source as a subscript into `visits` and the symbols.
        std::vector<Visit> visits(library_.symbols.size(), Visit::Not);
        for (std::size_t i = 0; i < library_.symbols.size(); ++i) checkNesting(i, visits);
    }

private:
    /// A step along the way to the record being checked, such as "clip tvmombbt1_170" or "look 2". It goes by its name
    /// where it has one.
    struct Step {
        std::string_view kind;
        std::size_t index;
        std::string_view name;
    };

    // Puts a step on the trail for as long as its scope lasts. `fail` builds its text before the
    // throw unwinds these objects, so the message still has the full path.
    class Within {
    public:
        Within(Checker& checker, std::string_view kind, std::size_t index, std::string_view name = {})
            : trail_(checker.trail_) {
            trail_.push_back({kind, index, name});
        }
        // A copy would take a second step off the trail for the one that was put on.
        Within(const Within&) = delete;
        Within& operator=(const Within&) = delete;
        ~Within() { trail_.pop_back(); }

    private:
        std::vector<Step>& trail_;
    };

    void checkRig(const Rig& rig, std::size_t index) {
        const Within within(*this, "rig", index, rig.name);
        const std::size_t bones = rig.bones.size();
        for (std::size_t i = 0; i < bones; ++i) {
            const Within bone(*this, "bone", i, rig.bones[i].name);
            const int parent = rig.bones[i].parent;
            // A root has -1, and any other bone must name one before it: bone 3 may hang from 0, 1
            // or 2, but not from 3 or 4. This also rules out rings of parents.
            if (parent < -1 || parent >= static_cast<int>(i)) {
                fail("its parent " + std::to_string(parent) + " is no earlier bone");
            }
            point(rig.bones[i].pivot);
        }
        for (std::size_t i = 0; i < rig.pieces.size(); ++i) {
            const Within piece(*this, "piece", i);
            among(rig.pieces[i].bone, bones, "bone");
            for (std::size_t look = 0; look < rig.pieces[i].looks.size(); ++look) {
                const Within inLook(*this, "look", look);
                // A look may go without a picture, marked by -1.
                amongOrNone(rig.pieces[i].looks[look].picture, library_.pictures.size(), "picture");
                skin(rig.pieces[i].looks[look].skin, bones);
            }
        }
        for (std::size_t i = 0; i < rig.legs.size(); ++i) {
            const Within leg(*this, "leg", i);
            const Rig::Leg& joints = rig.legs[i];
            // Must come before the next check, which uses the foot as a subscript.
            for (const int bone : {joints.thigh, joints.shin, joints.foot}) among(bone, bones, "bone");
            if (rig.bones[joints.foot].parent < 0) fail("its foot hangs from no bone");
        }
        for (std::size_t i = 0; i < rig.loops.size(); ++i) {
            const Within loop(*this, "loop", i);
            frameCount(rig.loops[i].frames);
            channels(rig.loops[i].curves, rig.channels(), "channel");
        }
    }

    void skin(const Skin& net, std::size_t bones) {
        for (const Skin::Vertex& vertex : net.vertices) {
            number(vertex.x);
            number(vertex.y);
            for (const float weight : vertex.weights) number(weight);
            for (const std::uint8_t bone : vertex.bones) among(bone, bones, "bone");
        }
        // Each triangle is three corners in a row, so a list of 7 leaves one over and fails.
        if (net.triangles.size() % 3 != 0) fail("its triangles do not come in threes");
        for (const std::uint16_t corner : net.triangles) among(corner, net.vertices.size(), "vertex");
        for (std::size_t i = 0; i < net.coarser.size(); ++i) {
            const Within coarser(*this, "coarser net", i);
            // A coarser net is a skin too, bound to the same bones but with vertices of its own,
            // so its corners are counted against its own list. The recursion ends at a net without
            // coarser ones.
            skin(net.coarser[i], bones);
        }
    }

    void checkSymbol(const Symbol& symbol, std::size_t index) {
        const Within within(*this, "clip", index, symbol.name);
        frameCount(symbol.frames);
        hits(symbol.hit);
        // Raised to each cue's frame in turn, so cues must come in order but may share a frame: 5,
        // 5, 9 passes, and 9, 5 fails.
        int lastCue = 1;
        for (const Cue& cue : symbol.cues) {
            frameOf(cue.frame, lastCue, symbol.frames, "a cue");
            lastCue = cue.frame;
        }
        for (std::size_t i = 0; i < symbol.scenes.size(); ++i) {
            const Scene& scene = symbol.scenes[i];
            const Within inScene(*this, "scene", i, scene.name);
            frameOf(scene.first, 1, symbol.frames, "its first frame");
            // The scene must end within the clip. In a clip of 100 frames, one that starts on 91
            // may last at most 100 - 91 + 1 = 10 frames.
            frameOf(scene.frames, 1, symbol.frames - scene.first + 1, "its length");
        }
        // Sources first, since a layer may be carried by one that comes after it.
        for (std::size_t i = 0; i < symbol.layers.size(); ++i) {
            const Within inLayer(*this, "layer", i, symbol.layers[i].name);
            source(symbol.layers[i]);
        }
        for (std::size_t i = 0; i < symbol.layers.size(); ++i) {
            const Within inLayer(*this, "layer", i, symbol.layers[i].name);
            layer(symbol, i);
        }
        // A carried layer's place counts from its carrier's, so a ring of carriers would never be placed.
        for (std::size_t i = 0; i < symbol.layers.size(); ++i) {
            std::size_t steps = 0;
            for (int carrier = symbol.layers[i].carrier; carrier != -1; carrier = symbol.layers[carrier].carrier) {
                // Without a ring, a chain of carriers cannot meet a layer twice, so among 3 layers
                // it takes at most 2 steps. A count beyond the number of layers therefore proves a
                // ring. The loop above has already found each carrier in range or -1, so the
                // subscript holds.
                if (++steps > symbol.layers.size()) {
                    const Within inLayer(*this, "layer", i, symbol.layers[i].name);
                    fail("its carriers go round in a ring");
                }
            }
        }
    }

    // `Under` marks a clip whose own layers are still being walked, and `Done` one whose whole
    // tree has been cleared.
    enum class Visit { Not, Under, Done };

    /// A clip is made together with the clips on its layers, so none may hold itself, however deep down.
    void checkNesting(std::size_t index, std::vector<Visit>& visits) {
        // A clip that many others hold is walked only once.
        if (visits[index] == Visit::Done) return;
        const Symbol& symbol = library_.symbols[index];
        const Within within(*this, "clip", index, symbol.name);
        // Meeting a clip that is still open means that the path has come back to it. If A holds B
        // and B holds A, the trail reads clip A, clip B, clip A, which shows the whole round.
        if (visits[index] == Visit::Under) fail("it holds itself");
        visits[index] = Visit::Under;
        for (const Layer& layer : symbol.layers) {
            if (layer.kind == Layer::Kind::Clip) checkNesting(layer.source, visits);
        }
        visits[index] = Visit::Done;
    }

    // Decides by the layer's kind which list its source counts in. Empty and text layers have
    // their source left unchecked, as nothing here looks it up.
    void source(const Layer& layer) {
        switch (layer.kind) {
            case Layer::Kind::Picture: return among(layer.source, library_.pictures.size(), "picture");
            case Layer::Kind::Figure: return among(layer.source, library_.rigs.size(), "rig");
            case Layer::Kind::Clip: return among(layer.source, library_.symbols.size(), "clip");
            case Layer::Kind::Empty:
            case Layer::Kind::Text: return;
        }
        // Reached only by a value that is none of the named kinds, since each of those returns
        // from the switch.
        fail("its kind " + std::to_string(static_cast<int>(layer.kind)) + " is unknown");
    }

    void layer(const Symbol& symbol, std::size_t index) {
        const Layer& layer = symbol.layers[index];
        frameOf(layer.first, 1, symbol.frames, "its first frame");
        frameOf(layer.last, layer.first, symbol.frames, "its last frame");
        for (const Curve& place : layer.place) curve(place);
        point(layer.pivot);
        hits(layer.hit);
        curve(layer.shownFrame);
        // -1 means that nothing carries the layer, and its carrier bone is then not looked at.
        if (layer.carrier != -1) {
            among(layer.carrier, symbol.layers.size(), "carrier");
            const Layer& carrier = symbol.layers[layer.carrier];
            if (carrier.kind != Layer::Kind::Figure || layer.carrier == static_cast<int>(index)) {
                fail("its carrier " + std::to_string(layer.carrier) + " is no other figure");
            }
            // The carrier may come later in the list, yet its source can be used as a subscript
            // here, because the pass over all sources is complete before the first call to
            // `layer`.
            among(layer.carrierBone, library_.rigs[carrier.source].bones.size(), "carrier bone");
        }
        if (layer.kind == Layer::Kind::Figure) {
            const Rig& rig = library_.rigs[layer.source];
            channels(layer.pose, rig.channels(), "channel");
            channels(layer.loops, rig.loops.size(), "loop");
            frameOf(layer.headStart, 0, kMostFrames, "its head start");
        }
        // The style is checked on text layers alone.
        if (layer.kind == Layer::Kind::Text) {
            if (layer.style.align != TextStyle::Align::Left && layer.style.align != TextStyle::Align::Centre) {
                fail("its alignment is unknown");
            }
            number(layer.style.size);
            number(layer.style.width);
            if (!(layer.style.size > 0)) fail("its lettering is not above 0 in size");
        }
    }

    void hits(const std::vector<HitShape>& shapes) {
        for (const HitShape& shape : shapes) {
            if (shape.kind != HitShape::Kind::Box && shape.kind != HitShape::Kind::Oval) fail("a hit shape is unknown");
            rect(shape.box);
        }
    }

    // Each curve names the channel or loop that it drives, and `count` is how many the rig has.
    // `kind` only words the message.
    void channels(const std::vector<ChannelCurve>& curves, std::size_t count, std::string_view kind) {
        for (const auto& [channel, values] : curves) {
            among(channel, count, kind);
            curve(values);
        }
    }

    void curve(const Curve& curve) {
        // Starts at the lowest frame allowed, so keys may lie before frame 1. Equal neighbours
        // pass too: -4, 0, 0, 12 is in order, and 12, 0 is not.
        float last = -kMostFrames;
        for (const Curve::Key& key : curve.keys) {
            number(key.value);
            // Put as a negated condition so that a NaN frame, for which each comparison is false,
            // fails as well.
            if (!(key.frame >= last && key.frame <= kMostFrames)) fail("a curve's keys are out of order");
            last = key.frame;
        }
    }

    void frameCount(int frames) { frameOf(frames, 1, kMostFrames, "its length"); }

    // Both ends count as within. `what` begins the message, so it has to read as its subject.
    void frameOf(int frame, int least, int most, std::string_view what) {
        if (frame < least || frame > most) {
            fail(std::string(what) + ", " + std::to_string(frame) + ", is not within " + std::to_string(least) +
                 " to " + std::to_string(most));
        }
    }

    void among(std::integral auto index, std::size_t count, std::string_view kind) {
        // The comparisons from `<utility>` keep the sign: with a plain `<`, an index of -1 would
        // turn into a huge unsigned number when compared with the count.
        if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, count)) {
            fail("its " + std::string(kind) + " " + std::to_string(index) + " is not among the " +
                 std::to_string(count));
        }
    }

    void amongOrNone(int index, std::size_t count, std::string_view kind) {
        if (index != -1) among(index, count, kind);
    }

    void point(Point point) {
        number(point.x);
        number(point.y);
    }

    void rect(const Rect& rect) {
        number(rect.left);
        number(rect.top);
        number(rect.width);
        number(rect.height);
    }

    /// A NaN fails this too.
    void number(double value) {
        // Infinities fail here as well as numbers that are merely too large.
        if (!(std::abs(value) <= kLargest)) {
            std::ostringstream number;
            number << value;
            fail("it holds the number " + number.str());
        }
    }

    // Joins the steps from the outermost inwards. For unnamed records, a wrong parent reads as
    // "rig 0, bone 4: its parent 7 is no earlier bone".
    [[noreturn]] void fail(const std::string& what) const {
        std::string where;
        for (const auto& [kind, index, name] : trail_) {
            if (!where.empty()) where += ", ";
            where += std::string(kind) + " " + (name.empty() ? std::to_string(index) : printable(name));
        }
        throw ContentError(where + ": " + what);
    }

    /// A damaged name must not break the message's one line, nor write to the terminal.
    static std::string printable(std::string_view name) {
        std::string text(name);
        // Keeps only the characters from space to tilde. A byte of 128 or more is replaced whether
        // `char` is signed or not, so a letter of several bytes in UTF-8 becomes as many question
        // marks.
        std::ranges::replace_if(
            text, [](char c) { return c < ' ' || c > '~'; }, '?');
        return text;
    }

    const Library& library_;
    // The path to the record in hand, outermost first. Only `Within` changes it, and its names are
    // views into the library.
    std::vector<Step> trail_;
};

}  // namespace

// A normal return means that the whole library has passed. Otherwise the first fault ends the run,
// and later ones go unreported.
void checkNumbers(const Library& library) {
    Checker(library).checkAll();
}

}  // namespace fern::content
