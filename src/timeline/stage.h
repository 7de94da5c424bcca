#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "timeline/clip.h"
#include "timeline/mixer.h"
#include "timeline/pointer.h"
#include "timeline/soundtrack.h"
#include "timeline/tweens.h"

namespace fern::timeline {

class Timer;

/// Gives symbols their classes. A symbol that is not listed makes a plain `Clip`.
using ClipClasses = std::map<std::string, std::function<std::shared_ptr<Clip>()>, std::less<>>;

/// Gives the symbol its class. A second class for one symbol is a mistake in the code, which would otherwise keep the
/// first and never make the other: it throws, naming the symbol.
void addClass(ClipClasses& classes, std::string_view symbol, ClipClasses::mapped_type make);
/// Adds each of `more`, as `addClass` does.
void addClasses(ClipClasses& classes, const ClipClasses& more);

/// The same seed gives the same numbers on every machine.
RandomSource seededRandom(std::uint32_t seed);

/// What the stage is handed from outside, besides its content and its speaker.
struct StageOptions {
    DebugSink debug = [](std::string_view) {};
    RandomSource random = seededRandom(0);
    /// The width and height of a text as it is drawn. Without it they are estimated.
    std::function<Point(std::string_view, const TextStyle&)> measureText = nullptr;
};

/// How depth would be seen. Everything in the plane z = 0 looks the same under any perspective.
struct Perspective {
    double fieldOfView = 55;
    Point centre;
};

/// Owns the display tree and everything that moves it. Its own handlers hear of every press, release and tap.
class Stage final : public EventSource {
public:
    /// The library and the speaker must outlive it.
    Stage(const Library& library, Speaker& speaker, StageOptions options = {});
    ~Stage() override;

    /// Holds for the clips made from now on. Throws if one of them names a symbol that already has a class.
    void addClasses(const ClipClasses& classes) { timeline::addClasses(classes_, classes); }
    /// Gives the root its symbol, puts it on the stage and runs its frame 1. Throws if there is no such symbol.
    void open(std::shared_ptr<Clip> root, std::string_view symbol);
    Clip& root() const { return *root_; }

    /// A new clip, of its symbol's class, that has arrived on frame 1. It advances only while it is on the stage.
    /// Throws if there is no such symbol.
    std::shared_ptr<Clip> makeClip(std::string_view symbol);

    /// One frame: clips advance, parents first; then come per-frame handlers, tweens and timers. Whatever is made,
    /// jumped or registered meanwhile waits for the next tick.
    void tick();
    std::int64_t ticks() const { return ticks_; }

    /// Empties the list and fills it, back to front.
    void draw(DrawList& list) const;
    /// What a press there would reach, or null.
    DisplayObject* hitTest(Point point) const;

    Pointer& pointer() { return pointer_; }
    Mixer& mixer() { return mixer_; }
    const Mixer& mixer() const { return mixer_; }
    Tweens& tweens() { return tweens_; }
    const Library& library() const { return library_; }
    double random() const { return options_.random(); }
    void debug(std::string_view line) const { options_.debug(line); }
    const StageOptions& options() const { return options_; }

    const Perspective& perspective() const { return perspective_; }
    void setPerspective(const Perspective& perspective) { perspective_ = perspective; }

private:
    friend class Clip;
    friend class Container;
    friend class Pointer;
    friend class Timer;

    struct FrameListener {
        DisplayObject* object;
        std::uint64_t mark;
    };

    /// Runs something that may run scripts. Sounds start when the outermost of these ends.
    template <class Action>
    void perform(const Action& action) {
        {
            const Nesting nesting(nesting_);
            action();
        }
        if (nesting_ == 0) soundtrack_.flush();
    }

    class Nesting {
    public:
        explicit Nesting(int& depth) : depth_(++depth) {}
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        ~Nesting() { --depth_; }

    private:
        int& depth_;
    };

    const Symbol& symbolNamed(std::string_view name) const;
    std::shared_ptr<Clip> instantiate(const Symbol& symbol, int frame = 1);
    void gather(DisplayObject& object);

    const Library& library_;
    StageOptions options_;
    ClipClasses classes_;
    Mixer mixer_;
    Soundtrack soundtrack_{mixer_};
    Pointer pointer_{*this};
    Tweens tweens_;
    Perspective perspective_;
    std::vector<Ref<Timer>> timers_;
    std::int64_t ticks_ = 0;
    int nesting_ = 0;

    /// Who takes part in this tick, fixed when it begins.
    std::vector<Clip*> clips_;
    std::vector<FrameListener> frameListeners_;
    /// What has been removed lives to the end of the tick, so that its own script can finish.
    std::vector<std::shared_ptr<DisplayObject>> removed_;
    std::shared_ptr<Clip> root_;
};

}  // namespace fern::timeline
