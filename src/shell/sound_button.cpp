#include "shell/sound_button.h"

#include "timeline/stage.h"

namespace fern::shell {
namespace {

constexpr int kSoundOn = 1;
constexpr int kMuted = 2;

}  // namespace

soundbt_231::soundbt_231() {
    setScript(kSoundOn, [this] { offerMute(); });
    setScript(kMuted, [this] { offerUnmute(); });
}

void soundbt_231::offerMute() {
    // Every new button starts here, also in a book that was muted on an earlier page.
    if (stage().mixer().volume() == 0) {
        stopAt(kMuted);
        return;
    }
    stop();
    listen("soundstopbtn", timeline::Event::Tap, {this, &soundbt_231::stopsound});
}

void soundbt_231::offerUnmute() {
    stop();
    listen("soundonbtn", timeline::Event::Tap, {this, &soundbt_231::playsound});
}

void soundbt_231::stopsound() {
    stopAt(kMuted);
    stage().mixer().setVolume(0);
}

void soundbt_231::playsound() {
    stage().mixer().setVolume(1);
    stopAt(kSoundOn);
}

}  // namespace fern::shell
