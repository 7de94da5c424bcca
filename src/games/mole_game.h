#pragma once

#include <memory>

#include "games/mole_level.h"

namespace fern::games {

/// The mole game on the root's "Scene 12": a start page and a ring of fourteen levels.
class MoleGame final : public timeline::Tracked {
public:
    explicit MoleGame(timeline::Clip& root);

    /// The scripts of the start frame and of a level's set-up frame.
    void showStartPage();
    void setUpLevel(const LevelRow& row);

private:
    void playbthandler();
    void mole_homebtplay0();
    void followRoot();

    MolePage page_;
    std::unique_ptr<MoleLevel> level_;
};

}  // namespace fern::games
