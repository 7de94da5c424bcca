#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "timeline/container.h"

namespace fern::timeline {

/// A container with frames, counted from 1, and a playhead. Its symbol says which children stand on which frames.
///
/// A class derived from it registers its scripts in its constructor. It has no symbol, children or stage yet by then:
/// those come just before it arrives on frame 1.
class Clip : public Container {
public:
    using Script = std::function<void()>;

    /// A clip that is given no symbol has one empty frame, and goes by this name.
    explicit Clip(std::string symbolName = {}) : Container(std::move(symbolName)) {}

    /// Counted over all scenes.
    int currentFrame() const { return frame_; }
    int frameCount() const { return symbol_ != nullptr ? symbol_->frames : 1; }
    bool playing() const { return playing_; }
    /// The scene that shows; null for a clip without scenes.
    const Scene* currentScene() const;
    /// A plain button shows frame 1, and its last frame while it is held down.
    bool isPlainButton() const { return symbol_ != nullptr && symbol_->plainButton; }

    void play();
    void stop();
    /// A jump acts at once. The frame counts within `scene`, or else within the scene that shows. A jump to the frame
    /// that shows runs no script; one to nowhere writes a debug line and does nothing.
    void playFrom(int frame, std::string_view scene = {}) { jump(frame, scene, true); }
    void stopAt(int frame, std::string_view scene = {}) { jump(frame, scene, false); }

    /// Runs on each arrival on that frame (counted over all scenes), in place of any script that it had.
    void setScript(int frame, Script script);
    /// Runs whenever the children of a frame have been placed, before any script.
    void afterPlacing(Script step) { afterPlacing_.push_back(std::move(step)); }

    /// Null where the parent is no clip.
    Clip* parentClip() const;

    /// `child`, for a name that the content must have: one that is not there writes a debug line.
    template <class T = Clip>
    T* expectChild(std::string_view name) const {
        T* found = child<T>(name);
        if (found == nullptr) complain("has no child " + std::string(name) + " on frame " + std::to_string(frame_));
        return found;
    }

    /// `on` and `off` for the child of that name. Listening to a child that is not there writes a debug line.
    void listen(std::string_view childName, Event::Kind kind, Handler handler);
    void unlisten(std::string_view childName, Event::Kind kind, const Handler& handler);

    Clip* asClip() override { return this; }

private:
    friend class Soundtrack;
    friend class Stage;

    /// Leaves it showing that frame, yet to arrive there.
    void bind(Stage& stage, const Symbol& symbol, int frame = 1);
    const Scene* sceneNamed(std::string_view name) const;
    void complain(const std::string& what) const;

    void jump(int frame, std::string_view sceneName, bool play);
    /// The frame counts over all scenes.
    void go(int frame, bool play);
    void advance();
    /// Moves the playhead and places the children, but runs no script: so every script finds all its siblings.
    void show(int frame);
    /// Runs what `show` left to be run: the first scripts of new children, then its own script and sounds.
    void arrive();
    Clip* childYetToArrive() const;

    void placeLayers(int previousFrame);
    std::shared_ptr<DisplayObject> makeInstance(const Layer& layer) const;
    void addInstance(int index);
    static void dropInstance(DisplayObject& instance);
    void placeInstance(DisplayObject& instance, const Layer& layer) const;
    void animateInstance(DisplayObject& instance, const Layer& layer) const;
    void cueFramesSince(int frame);
    void linkCarriers();

    const Symbol* symbol_ = nullptr;
    /// What stands on each layer of the symbol.
    std::vector<Ref<DisplayObject>> instances_;
    std::map<int, std::shared_ptr<const Script>> scripts_;
    std::vector<Script> afterPlacing_;

    int frame_ = 1;
    bool playing_ = true;
    /// Plays through once and vanishes.
    bool once_ = false;
    /// Shows the frames that its parent's layer dictates, and runs no scripts.
    bool follower_ = false;
    bool yetToArrive_ = false;
    /// The first frame whose sounds belong to this arrival.
    int firstCueFrame_ = 1;
    /// Counts the moves of the playhead, which tells whether a script has moved it.
    std::uint64_t moves_ = 0;
    /// The tick in which it was last sent somewhere, and in which it therefore does not advance.
    std::int64_t sentInTick_ = -1;
};

}  // namespace fern::timeline
