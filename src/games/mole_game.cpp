#include "games/mole_game.h"

namespace fern::games {

using timeline::Clip;
using timeline::Event;

MoleGame::MoleGame(Clip& root, std::string_view scene) : scene_(scene), page_(root) {
    root.afterPlacing([this] { followRoot(); });
}

void MoleGame::showStartPage() {
    Clip& root = page_.root();
    root.stop();
    root.listen("playbt", Event::Tap, {this, &MoleGame::playbthandler});
    root.listen("mole_homebt0", Event::Tap, {this, &MoleGame::mole_homebtplay0});
}

void MoleGame::setUpLevel(const LevelRow& row) {
    page_.root().stop();
    level_ = std::make_unique<MoleLevel>(page_, row);
}

void MoleGame::playbthandler() {
    if (page_.leaving()) return;
    page_.root().unlisten("playbt", Event::Tap, {this, &MoleGame::playbthandler});
    page_.root().playFrom(kLevels.front().retryFrame);
}

void MoleGame::mole_homebtplay0() {
    page_.root().unlisten("mole_homebt0", Event::Tap, {this, &MoleGame::mole_homebtplay0});
    if (Clip* button = page_.root().child<Clip>("mole_homebt0")) page_.leaveBy(*button);
}

void MoleGame::followRoot() {
    const timeline::Scene* scene = page_.root().currentScene();
    if (scene == nullptr || scene->name != scene_) {
        // What code has put on the root would otherwise stay over every later page.
        level_.reset();
        page_.removePanels();
        return;
    }
    // A hole has no scripts, so a new one would show its worm unasked.
    for (const std::string_view name : kHoleNames) {
        Clip* hole = page_.root().child<Clip>(name);
        if (hole != nullptr && hole->currentFrame() == 1) hole->stop();
    }
}

}  // namespace fern::games
