#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "timeline/speaker.h"

namespace fern::timeline {

using DebugSink = std::function<void(std::string_view line)>;
/// Numbers spread evenly over [0, 1).
using RandomSource = std::function<double()>;

class Mixer {
public:
    /// An effect that varies draws its variation from `random`.
    Mixer(const Library& library, Speaker& speaker, DebugSink debug, RandomSource random);

    /// Starts an effect of the library, or one of its takes, never the one heard last. A name that is not there writes
    /// a debug line.
    /// `softer` is in decibels, under the variation; a cue of the timelines is heard as much softer again as its scene
    /// asks.
    void play(std::string_view sound, SoundSource source = SoundSource::Code, double softer = 0);
    /// Has the speaker make ready the effects of a page that opens on `frame` of `root`, in `scene`: those that the
    /// root cues in the rest of the scene, those of the clips that show on that frame and of all that they hold, and
    /// those that no clip cues, which code plays, each with all its takes. A clip that comes later on the page, as in a
    /// film, brings its own. From then on the cues are heard as much softer as the scene asks.
    void openScene(const Symbol& root, const Scene& scene, int frame);
    /// Changes neither volume. A tune stays off until a clip that carries it starts afresh.
    void stopAll();

    /// Holds for every sound.
    double volume() const { return volume_; }
    void setVolume(double volume);
    /// Holds, on top of that, for the sounds of the timelines, but not for those that code plays.
    double rootVolume() const { return rootVolume_; }
    void setRootVolume(double volume);

    /// The tunes now looping, oldest first.
    std::span<const Sound* const> tunes() const { return tunes_; }

private:
    friend class Soundtrack;

    /// A tune that is looping just goes on.
    void startTune(std::string_view name);
    void stopTune(const Sound& tune);
    const Sound* find(std::string_view name) const;

    struct Takes {
        /// The effect itself first.
        std::vector<const Sound*> sounds;
        /// Of the take heard last, once there is one.
        std::optional<std::size_t> last;
    };
    Takes& takesOf(const Sound& effect);

    const Library& library_;
    Speaker& speaker_;
    DebugSink debug_;
    RandomSource random_;
    /// The effects that no clip cues, which only code plays and every page may want. The library is whole by the
    /// first page, and never changes after, so this is found then, once.
    std::optional<std::set<std::string_view>> playedByCode_;
    double volume_ = 1;
    double rootVolume_ = 1;
    /// Of the scene opened last.
    double sceneSofter_ = 0;
    std::vector<const Sound*> tunes_;
    std::map<const Sound*, Takes> takes_;
};

}  // namespace fern::timeline
