#include "games/mole_page.h"

#include <optional>
#include <string_view>

#include "timeline/stage.h"

namespace fern::games {
namespace {

constexpr double kSlideSeconds = 0.3;

/// Behind the worm and in front of it.
constexpr std::string_view kTickleFlash = "worms-tickle-flash";
constexpr std::string_view kTickleStars = "worms-tickled";
constexpr std::string_view kWatchingPip = "watching-pip";
/// Where his cheer begins; after it he watches from the start again.
constexpr int kPipCheers = 301;

/// Plays the clip once inside `holder`, at that index or on top, and takes it away at its end.
void playOnce(timeline::Clip& holder, std::string_view symbol, std::optional<int> index = {}) {
    const std::shared_ptr<timeline::Clip> clip = holder.stage().makeClip(symbol);
    timeline::Clip& once = *clip;
    once.setScript(once.frameCount(), [&holder, &once] { holder.removeChild(once); });
    if (index) {
        holder.addChildAt(clip, *index);
    } else {
        holder.addChild(clip);
    }
}

}  // namespace

void MolePage::showPanel(const std::shared_ptr<timeline::Clip>& panel) {
    std::erase_if(panels_, [](const auto& shown) { return !shown; });
    panels_.emplace_back(panel.get());
    root_.addChild(panel);
}

void MolePage::slideAway(timeline::Clip& panel, timeline::Point to) {
    root_.stage().tweens().moveTo(panel, to,
                                  {.seconds = kSlideSeconds, .done = [this, &panel] { root_.removeChild(panel); }});
}

void MolePage::removePanels() {
    for (const auto& panel : panels_) {
        if (panel) root_.removeChild(*panel);
    }
    panels_.clear();
}

void MolePage::celebrate(timeline::Clip& hole) {
    playOnce(hole, kTickleFlash, 0);
    playOnce(hole, kTickleStars);
    // A cheer under way goes on, however fast the child tickles.
    auto* pip = root_.child<timeline::Clip>(kWatchingPip);
    if (pip != nullptr && pip->currentFrame() < kPipCheers) pip->playFrom(kPipCheers);
}

void MolePage::leaveBy(timeline::Clip& homeButton) {
    homeButton_ = &homeButton;
    homeButton.play();
}

}  // namespace fern::games
