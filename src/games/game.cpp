#include "games/game.h"

#include "timeline/stage.h"

namespace fern::games {
namespace {

/// The score row's format sets the size alone. The lettering is wide: at full width "Score:" would touch its number.
constexpr timeline::TextStyle kFormat{.size = 35};
/// How much each label is narrowed, so that all three end the same small step before their numbers.
constexpr double kScoreNarrowed = 0.83;
constexpr double kMissNarrowed = 0.94;
constexpr double kLevelNarrowed = 0.9;
/// Three digits still end well before the misses' label.
constexpr double kNumberNarrowed = 0.9;

/// A little wider than the 2048 stage, for the player's drag and for where enemies rise alike. A finger never leaves
/// the stage, so the strip beyond it only lets an enemy rise half out of sight at the right edge, where the player can
/// still touch it.
constexpr int kFieldWidth = 2100;
constexpr double kSpawnY = 1600;
constexpr double kEscapeY = -35;
constexpr int kEnemyLooks = 5;
constexpr double kTurnPerFrame = 15;

/// The level is added to both.
constexpr int kBaseSpawnPercent = 2;
constexpr double kBaseSpeed = 10;

constexpr int kScorePerLevel = 20;
constexpr int kMissesAllowed = 5;

}  // namespace

Game::Game(timeline::Stage& stage) : Clip(std::string(kSymbol)) {
    on(timeline::Event::EachFrame, {this, &Game::gameLoop});
    addChild(stage.makeClip("BackImage8"));
    addText("scoreLabel", "Score:", 45, kScoreNarrowed);
    addText("levelLabel", "Level:", 380, kLevelNarrowed);
    addText("chancesLabel", "Miss:", 240, kMissNarrowed);
    scoreText_ = addText("scoreText", "0", 145, kNumberNarrowed);
    levelText_ = addText("levelText", "1", 480, kNumberNarrowed);
    chancesText_ = addText("chancesText", "0", 335, kNumberNarrowed);
}

std::shared_ptr<timeline::TextField> Game::addText(std::string name, std::string text, double x, double narrowed) {
    auto field = std::make_shared<timeline::TextField>(std::move(text), kFormat);
    field->setName(std::move(name));
    field->setPosition({x, SCOREBOARD_Y});
    field->setScale({narrowed, 1});
    addChild(field);
    return field;
}

int Game::roll(int count) const {
    return static_cast<int>(stage().random() * count);
}

template <class Test>
int Game::removeEnemies(const Test& test) {
    for (const Enemy& enemy : enemies_) {
        if (test(*enemy.clip)) removeChild(*enemy.clip);
    }
    return static_cast<int>(
        std::erase_if(enemies_, [](const Enemy& enemy) { return enemy.clip->parent() == nullptr; }));
}

void Game::gameLoop() {
    switch (gameState_) {
        case STATE_INIT: initGame(); break;
        case STATE_PLAY: playGame(); break;
        case STATE_END_GAME: endGame(); break;
    }
}

void Game::initGame() {
    player_ = stage().makeClip("PlayerImage8");
    // On top of the score row: brought down to the row, the flower lies over the badge's upper edge.
    addChild(player_);
    stage().pointer().startDrag(*player_, {0, 0, kFieldWidth, SCOREBOARD_Y});
    gameState_ = STATE_PLAY;
}

void Game::playGame() {
    player_->setRotation(player_->rotation() + kTurnPerFrame);
    makeEnemies();
    moveEnemies();
    testCollisions();
    testForEnd();
}

void Game::makeEnemies() {
    if (roll(100) >= kBaseSpawnPercent + level_) return;
    const std::shared_ptr<Clip> enemy = stage().makeClip("EnemyImage8");
    enemy->stopAt(roll(kEnemyLooks) + 1);
    enemy->setPosition({static_cast<double>(roll(kFieldWidth)), kSpawnY});
    addChild(enemy);
    enemies_.push_back({enemy, kBaseSpeed + level_});
}

void Game::moveEnemies() {
    for (const auto& [clip, speed] : enemies_) clip->setY(clip->y() - speed);
    chances_ += removeEnemies([](const Clip& enemy) { return enemy.y() < kEscapeY; });
    chancesText_->setText(std::to_string(chances_));
}

void Game::testCollisions() {
    const int caught = removeEnemies([&](const Clip& enemy) { return enemy.overlaps(*player_); });
    for (int i = 0; i < caught; ++i) stage().mixer().play("Pop8");
    score_ += caught;
    scoreText_->setText(std::to_string(score_));
}

void Game::testForEnd() {
    if (chances_ >= kMissesAllowed) {
        gameState_ = STATE_END_GAME;
    } else if (score_ > level_ * kScorePerLevel) {
        levelText_->setText(std::to_string(++level_));
    }
}

void Game::endGame() {
    removeEnemies([](const Clip&) { return true; });
}

}  // namespace fern::games
