/*
 * Waits on frame 1 until a tap or the page sets it playing; frame 6 then carries out the row's
 * sound choice, reset and page turn.
 */
#include "shell/navigation_clip.h"

#include <utility>

#include "timeline/stage.h"

namespace fern::shell {
namespace {

constexpr int kRest = 1;
constexpr int kPressed = 2;
constexpr int kActs = 6;

}  // namespace

NavigationClip::NavigationClip(const Row& control, Reset reset) : control_(control), reset_(std::move(reset)) {
    setScript(kRest, [this] { rest(); });
    setScript(kActs, [this] { act(); });
}

void NavigationClip::rest() {
    stop();
    if (control_.button == kPlayedByPage) return;
    listen(control_.button, timeline::Event::Tap, {this, &NavigationClip::homebtn1handler});
}

void NavigationClip::homebtn1handler() {
    playFrom(kPressed);
}

void NavigationClip::act() {
    Clip& root = *parentClip();
    if (control_.sounds == Sounds::Stop) stage().mixer().stopAll();
    if (reset_) reset_(root, control_.resetList);
    // Comes last, because the jump can replace the page and with it the clips that the reset has
    // to find.
    turnTo(root, control_.destination);
}

}  // namespace fern::shell
