#include "games/mole_page.h"

#include "timeline/stage.h"

namespace fern::games {
namespace {

constexpr double kSlideSeconds = 0.3;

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

void MolePage::leaveBy(timeline::Clip& homeButton) {
    homeButton_ = &homeButton;
    homeButton.play();
}

}  // namespace fern::games
