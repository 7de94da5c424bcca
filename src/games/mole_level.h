#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "games/level_table.h"
#include "games/mole_page.h"
#include "timeline/timer.h"

namespace fern::games {

/// One run of one level, from its title to its verdict. Its timer and its handlers end with it.
class MoleLevel final : public timeline::Tracked {
public:
    /// Sets the level up, with the root standing on the row's set-up frame.
    MoleLevel(MolePage& page, const LevelRow& row);

private:
    static constexpr int totalWorms = 10;

    /// A run passes through these once, in order.
    enum class Phase { Title, Playing, Judged, Answered };

    /// Nothing more happens once a home button has been tapped.
    bool in(Phase phase) const { return phase_ == phase && !page_.leaving(); }

    // Every level's handlers bear the names of level 1's, and the row says which level they serve.
    void mole_homebtplay1();
    void showGameView();
    void prepareWorms();
    void startTimer();

    void showWorm();
    void wormHit(const timeline::Event& press);
    void writeScore(const timeline::Container& holder) const;

    void evaluate();
    void alert_f();
    void alert_f1_1();
    void openAlert(const std::shared_ptr<timeline::Clip>& alert, std::string_view sound, timeline::Handler ok);
    void alertremovehandler();
    void alertremovehandler1_1();
    void closeAlert(timeline::Clip& alert, int goOnFrom);

    MolePage& page_;
    timeline::Clip& root_;
    const LevelRow& row_;
    Phase phase_ = Phase::Title;

    timeline::Timer timer_;
    std::vector<timeline::Ref<timeline::Clip>> holes_;
    int currentWorms_ = 0;
    int wormsHit_ = 0;
    std::shared_ptr<timeline::Clip> alert_;
    std::shared_ptr<timeline::Clip> alert1_1_;
    std::shared_ptr<timeline::Clip> titleView_;
};

}  // namespace fern::games
