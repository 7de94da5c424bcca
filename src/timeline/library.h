#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "timeline/curve.h"
#include "timeline/picture.h"
#include "timeline/rig.h"

namespace fern::timeline {

struct HitShape {
    enum class Kind { Box, Oval };
    Kind kind = Kind::Box;
    Rect box;
};

/// A text hangs from its origin: that is the top of its first line, at the left end or in the middle.
struct TextStyle {
    enum class Align { Left, Centre };
    double size = 40;
    /// 0xRRGGBB
    std::uint32_t colour = 0x2e2a3a;
    bool bold = false;
    Align align = Align::Left;
    /// Lines break at this width; at 0 only at line ends.
    double width = 0;
};

/// Where a layer stands and how it is tinted. A curve without keys means 0 for X, Y and Turn, and 1 for the others.
enum class Place { X, Y, Turn, ScaleX, ScaleY, Alpha, Red, Green, Blue };
constexpr int kPlaces = 9;

/// One child of a clip, over one span of the clip's frames. All its curves count the clip's frames.
struct Layer {
    /// An Empty layer is a clip of one frame that draws nothing: a place for a hit shape.
    enum class Kind { Empty, Picture, Figure, Clip, Text };

    /// The instance name, or "".
    std::string name;
    Kind kind = Kind::Empty;
    /// Among the library's pictures, rigs or symbols.
    int source = -1;
    int first = 1;
    int last = 1;

    std::array<Curve, kPlaces> place;
    /// The child's own point that stands on (X, Y).
    Point pivot;
    /// In the child's own units.
    std::vector<HitShape> hit;

    /// A figure layer of the same clip (or -1) that carries this one: X and Y then count in the units of that
    /// figure's drawing, and the child moves with the bone.
    int carrier = -1;
    int carrierBone = 0;

    /// Clip: plays through once and is then seen no more, also if its parent rests meanwhile.
    bool once = false;
    /// Clip: where this has keys, the child does not play but shows the frame that the curve says (rounded).
    Curve shownFrame;

    /// Figure: its pose, and how strongly each of the rig's loops (the `channel`) is added to it.
    std::vector<ChannelCurve> pose;
    std::vector<ChannelCurve> loops;
    /// Figure: the age at which it starts, so that no two breathe in step.
    int headStart = 0;

    std::string text;
    TextStyle style;
};

struct Cue {
    int frame = 1;
    std::string sound;
    /// Decibels under the sound's own size: a sound that its clip has just made is heard again a little softer.
    float softer = 0;
};

/// A moment that the content says is staged so on purpose, for those who check how the cast moves: two figures (or a
/// figure and a prop) that may overlap there, as in a kiss, a carry or a ride, or one figure that may move against the
/// way it faces, as in a start or a recoil. Names are instance names anywhere on the page; frames are the clip's own.
struct StagingMark {
    enum class Kind { Touch, StepBack };
    Kind kind = Kind::Touch;
    int first = 1;
    int last = 1;
    std::string one;
    /// Empty for a step back.
    std::string other;
    /// Where the content says so, as `chapter3/cap.yaml:28`, for those who tell of a mark that excused nothing.
    std::string where;
};

struct Scene {
    std::string name;
    int first = 1;
    int frames = 1;
    /// Decibels under their size at which its clips' cues are heard. A film is watched, not played: its score
    /// carries, and its voices and steps stand back from it, each as much, so that they keep their sizes.
    float softer = 0;
};

/// What a clip is made from.
struct Symbol {
    std::string name;
    int frames = 1;
    /// A plain button has no playhead: it shows frame 1, and its last frame while it is held down.
    bool plainButton = false;
    /// Back to front.
    std::vector<Layer> layers;
    std::vector<HitShape> hit;
    /// In the order of their frames.
    std::vector<Cue> cues;
    /// Loops while the clip plays; "" for none.
    std::string tune;
    /// Only the root has them.
    std::vector<Scene> scenes;
    std::vector<StagingMark> staging;
};

struct Sound {
    std::string name;
    /// Within the content folder.
    std::string file;
    bool tune = false;
    /// An effect that is heard again and again, and so is played a little differently each time.
    bool varies = false;
};

/// An effect that a page plays again and again is baked as several takes, `land`, `land-2` and `land-3`, and the
/// mixer plays them in turn. An effect has this many takes at most, each numbered with one digit.
constexpr int kMostTakes = 9;
static_assert(kMostTakes <= 9);

/// The effect that a take belongs to, which is what the clips cue: `land` for all three.
constexpr std::string_view effectOfTake(std::string_view name) {
    const bool later =
        name.size() > 2 && name[name.size() - 2] == '-' && name.back() >= '2' && name.back() <= '0' + kMostTakes;
    return later ? name.substr(0, name.size() - 2) : name;
}

/// Which take of its effect this is: 1 for `land`, 2 for `land-2`.
constexpr int numberOfTake(std::string_view name) {
    return effectOfTake(name).size() == name.size() ? 1 : name.back() - '0';
}

/// Take `number` of an effect, from 1 to `kMostTakes`: the first has the effect's own name, `land`, and each later
/// one adds its number, `land-2`.
inline std::string nameOfTake(std::string_view effect, int number) {
    return number == 1 ? std::string(effect) : std::string(effect) + '-' + std::to_string(number);
}

/// The whole content of a book. It never changes once it is read.
struct Library {
    std::vector<Picture> pictures;
    std::vector<Rig> rigs;
    std::vector<Symbol> symbols;
    std::vector<Sound> sounds;

    const Symbol* symbol(std::string_view name) const {
        const auto found = std::ranges::find(symbols, name, &Symbol::name);
        return found == symbols.end() ? nullptr : &*found;
    }
};

}  // namespace fern::timeline
