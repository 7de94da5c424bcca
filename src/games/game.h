#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "timeline/clip.h"
#include "timeline/text_field.h"

namespace fern::games {

/// The catch game: a spinning player on the child's finger pops what rises from below. It runs while it is on the
/// stage; taking it off ends its steps and its drag.
class Game final : public timeline::Clip {
public:
    static constexpr std::string_view kSymbol = "Game";

    explicit Game(timeline::Stage& stage);

private:
    enum State { STATE_INIT = 10, STATE_PLAY = 20, STATE_END_GAME = 30 };
    static constexpr double SCOREBOARD_Y = 1200;

    struct Enemy {
        std::shared_ptr<timeline::Clip> clip;
        /// Units a frame, fixed when it is spawned.
        double speed = 0;
    };

    /// `narrowed` is the share of its width that the lettering keeps.
    std::shared_ptr<timeline::TextField> addText(std::string name, std::string text, double x, double narrowed);
    /// A whole number from 0 to `count` - 1.
    int roll(int count) const;

    void gameLoop();
    void initGame();
    void playGame();
    void makeEnemies();
    void moveEnemies();
    void testCollisions();
    void testForEnd();
    void endGame();
    /// Returns how many there were.
    template <class Test>
    int removeEnemies(const Test& test);

    State gameState_ = STATE_INIT;
    int score_ = 0;
    /// The misses.
    int chances_ = 0;
    int level_ = 1;
    std::vector<Enemy> enemies_;
    std::shared_ptr<timeline::Clip> player_;
    std::shared_ptr<timeline::TextField> scoreText_;
    std::shared_ptr<timeline::TextField> levelText_;
    std::shared_ptr<timeline::TextField> chancesText_;
};

}  // namespace fern::games
