#pragma once

#include <memory>
#include <string_view>

#include "games/mole_level.h"

namespace fern::games {

/// The mole game on a scene of the root: a start page and a ring of fourteen levels.
class MoleGame final : public timeline::Tracked {
public:
    /// The scene's name must outlive the game.
    MoleGame(timeline::Clip& root, std::string_view scene);

    /// The scripts of the start frame and of a level's set-up frame.
    void showStartPage();
    void setUpLevel(const LevelRow& row);

private:
    void playbthandler();
    void mole_homebtplay0();
    void followRoot();

    std::string_view scene_;
    MolePage page_;
    std::unique_ptr<MoleLevel> level_;
};

}  // namespace fern::games
