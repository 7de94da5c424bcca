/*
 * Moves a clip along its timeline and runs what hangs on its frames. Commands come through go()
 * and ticks through advance(), and both make a move in two steps: show() places the frame's
 * layers, then arrive() lets the children arrive, runs the script and cues the sound. A script may
 * move the clip again meanwhile, so moves_ tells an outdated arrival to break off.
 */
#include "timeline/clip.h"

#include <algorithm>
#include <string>

#include "timeline/stage.h"

namespace fern::timeline {

const Scene* Clip::currentScene() const {
    if (symbol_ == nullptr) return nullptr;
    const auto found = std::ranges::find_if(symbol_->scenes, [&](const Scene& scene) {
        return frame_ >= scene.first && frame_ < scene.first + scene.frames;
    });
    return found == symbol_->scenes.end() ? nullptr : &*found;
}

void Clip::play() {
    // A clip already playing is left alone, so a needless call does not cost it this tick's
    // advance.
    if (!playing_) go(frame_, true);
}

void Clip::stop() {
    if (playing_) go(frame_, false);
}

void Clip::setScript(int frame, Script script) {
    scripts_[frame] = std::make_shared<const Script>(std::move(script));
}

Clip* Clip::parentClip() const {
    return dynamic_cast<Clip*>(parent());
}

void Clip::listen(std::string_view childName, Event::Kind kind, Handler handler) {
    if (auto* found = expectChild<DisplayObject>(childName)) found->on(kind, std::move(handler));
}

void Clip::unlisten(std::string_view childName, Event::Kind kind, const Handler& handler) {
    if (DisplayObject* found = child(childName)) found->off(kind, handler);
}

void Clip::complain(const std::string& what) const {
    if (hasStage()) stage().debug(symbolName() + " " + what);
}

void Clip::bind(Stage& stage, const Symbol& symbol, int frame) {
    stage_ = &stage;
    symbol_ = &symbol;
    symbolName_ = symbol.name;
    instances_.resize(symbol.layers.size());
    addHitShapes(symbol.hit);
    if (symbol.plainButton) playing_ = false;
    if (!symbol.tune.empty()) stage.soundtrack_.addCarrier(*this);
    frame_ = 0;
    // Only places the frame; its script waits for arrive().
    show(frame);
}

void Clip::jump(int frame, std::string_view sceneName, bool play) {
    const Scene* scene = sceneName.empty() ? currentScene() : sceneNamed(sceneName);
    if (scene == nullptr && !sceneName.empty()) {
        complain("has no scene " + std::string(sceneName));
    } else if (frame < 1 || frame > (scene != nullptr ? scene->frames : frameCount())) {
        complain("has no frame " + std::to_string(frame) + (scene != nullptr ? " in " + scene->name : ""));
    } else {
        // Scene frames count from 1: frame 4 of a scene that starts at 6 is 6 - 1 + 4 = 9.
        go(scene != nullptr ? scene->first - 1 + frame : frame, play);
    }
}

const Scene* Clip::sceneNamed(std::string_view name) const {
    if (symbol_ == nullptr) return nullptr;
    const auto found = std::ranges::find(symbol_->scenes, name, &Scene::name);
    return found == symbol_->scenes.end() ? nullptr : &*found;
}

void Clip::go(int frame, bool play) {
    if (expired()) return;
    playing_ = play;
    if (!hasStage()) return;
    // Keeps advance() from moving the clip again within this tick.
    sentInTick_ = stage().ticks();
    stage().perform([&] {
        // A jump to the current frame changes only whether the clip plays; the script does not run
        // again.
        if (frame == frame_) return;
        show(frame);
        arrive();
    });
}

void Clip::advance() {
    if (!playing_ || !onStage() || sentInTick_ == stage().ticks()) return;
    if (once_ && frame_ == frameCount()) {
        dropInstance(*this);
    } else if (frameCount() > 1) {
        // Wraps round: of 5 frames, 4 leads to 5, and 5 to 5 % 5 + 1 = 1.
        show(frame_ % frameCount() + 1);
        arrive();
    }
}

void Clip::show(int frame) {
    const int previous = std::exchange(frame_, frame);
    ++moves_;
    yetToArrive_ = true;
    firstCueFrame_ = frame;
    placeLayers(previous);
    for (const Script& step : afterPlacing_) step();
}

void Clip::arrive() {
    if (!std::exchange(yetToArrive_, false)) return;
    const std::uint64_t move = moves_;
    const auto stillHere = [&] { return moves_ == move && !expired(); };

    // Searches afresh each time, since a child's script may have changed the children.
    while (Clip* waiting = childYetToArrive()) {
        waiting->arrive();
        if (!stillHere()) return;
    }
    if (const auto found = scripts_.find(frame_); found != scripts_.end() && !follower_) {
        // Held, since a script may replace itself.
        const std::shared_ptr<const Script> script = found->second;
        (*script)();
    }
    // Tested again because the script may have moved or expired the clip.
    if (stillHere() && !symbol_->cues.empty()) stage().soundtrack_.cue(*this, firstCueFrame_);
}

Clip* Clip::childYetToArrive() const {
    for (const auto& child : children_) {
        Clip* clip = child->asClip();
        if (clip != nullptr && clip->yetToArrive_) return clip;
    }
    return nullptr;
}

}  // namespace fern::timeline
