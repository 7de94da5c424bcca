/*
 * A level runs as a chain of events: the constructor shows the title panel, its play button starts
 * the timer, ticks send up worms and presses on them raise the score. The verdict falls on the
 * tick after the tenth worm or on the tenth hit, whichever comes first, and the button of its
 * alert sends the root on to the next or the retry frame. The phase moves forward at each of these
 * turns, so repeated taps on a panel that is still sliding away do nothing.
 */
#include "games/mole_level.h"

#include <span>
#include <string>

#include "timeline/stage.h"
#include "timeline/text_field.h"

namespace fern::games {

using timeline::Clip;
using timeline::Event;

namespace {

constexpr std::string_view kHitSound = "Hit";
constexpr std::string_view kCompleteSound = "Complete_s";
constexpr std::string_view kFailedSound = "Failed_s";

constexpr double kAlertFirstScale = 0.2;
constexpr double kAlertGrowSeconds = 0.6;

}  // namespace

MoleLevel::MoleLevel(MolePage& page, const LevelRow& row)
    : page_(page),
      root_(page.root()),
      row_(row),
      timer_(root_.stage(), row.timerDelay, [this] { showWorm(); }),
      alert_(root_.stage().makeClip(row.successAlert)),
      alert1_1_(root_.stage().makeClip(row.failureAlert)),
      titleView_(root_.stage().makeClip(row.titleView)) {
    // A name without a clip on the root is passed over, so there may be fewer holes than the row
    // asks for.
    for (const std::string_view name : std::span(kHoleNames).first(row.holes)) {
        if (Clip* hole = root_.child<Clip>(name)) holes_.emplace_back(hole);
    }
    writeScore(root_);
    page_.showPanel(titleView_);
    root_.listen(row.homeButton, Event::Tap, {this, &MoleLevel::mole_homebtplay1});
    titleView_->listen("playB", Event::Tap, {this, &MoleLevel::showGameView});
}

void MoleLevel::mole_homebtplay1() {
    // showWorm looks at neither the phase nor the home button, so only stopping the timer ends the
    // worms here.
    timer_.stop();
    root_.unlisten(row_.homeButton, Event::Tap, {this, &MoleLevel::mole_homebtplay1});
    if (Clip* button = root_.child<Clip>(row_.homeButton)) page_.leaveBy(*button);
}

void MoleLevel::showGameView() {
    if (!in(Phase::Title)) return;
    phase_ = Phase::Playing;
    page_.slideAway(*titleView_, {titleView_->x(), -titleView_->height()});
    prepareWorms();
}

void MoleLevel::prepareWorms() {
    for (const auto& hole : holes_) {
        hole->on(Event::Press, {this, &MoleLevel::wormHit});
        hole->stopAt(1);
    }
    startTimer();
}

void MoleLevel::startTimer() {
    // showWorm picks an index among the holes, which needs at least one.
    if (!holes_.empty()) timer_.start();
}

void MoleLevel::showWorm() {
    // Checked before a worm is sent, so the tenth worm can still be hit until the eleventh tick
    // judges the run.
    if (currentWorms_ == totalWorms) {
        evaluate();
        return;
    }
    // The cast drops the fraction: with five holes, a random 0.5 gives 2.5 and so index 2. The
    // index stays in range only while random() is below 1.
    Clip& hole = *holes_[static_cast<std::size_t>(root_.stage().random() * static_cast<double>(holes_.size()))];
    hole.setScript(hole.frameCount(), [&hole] { hole.stopAt(1); });
    // A hole that is still busy shows no new worm, but the worm counts.
    hole.play();
    ++currentWorms_;
}

void MoleLevel::wormHit(const Event& press) {
    if (!in(Phase::Playing) || (press.target->name() != "worm" && press.target->name() != "hArea")) return;
    root_.stage().mixer().play(kHitSound);
    ++wormsHit_;
    for (const auto& hole : holes_) {
        if (press.target->within(*hole)) {
            hole->playFrom(row_.hitFrame);
            page_.celebrate(*hole);
        }
    }
    writeScore(root_);
    if (wormsHit_ == totalWorms) evaluate();
}

void MoleLevel::writeScore(const timeline::Container& holder) const {
    if (auto* scoreTF = holder.child<timeline::TextField>("scoreTF")) {
        scoreTF->setText(std::to_string(wormsHit_) + "/" + std::to_string(totalWorms));
    }
}

void MoleLevel::evaluate() {
    phase_ = Phase::Judged;
    // After a tenth hit the timer is still running, and its next tick could judge the run a second
    // time.
    timer_.stop();
    // Reaching the threshold is not enough: if it is 6, six hits fail and seven win.
    if (wormsHit_ > row_.winThreshold) {
        alert_f();
    } else {
        alert_f1_1();
    }
}

void MoleLevel::alert_f() {
    openAlert(alert_, kCompleteSound, {this, &MoleLevel::alertremovehandler});
}

void MoleLevel::alert_f1_1() {
    openAlert(alert1_1_, kFailedSound, {this, &MoleLevel::alertremovehandler1_1});
}

void MoleLevel::openAlert(const std::shared_ptr<Clip>& alert, std::string_view sound, timeline::Handler ok) {
    timeline::Stage& stage = root_.stage();
    stage.mixer().play(sound);
    writeScore(*alert);
    page_.showPanel(alert);
    alert->listen("ok_bt", Event::Tap, std::move(ok));
    stage.tweens().scaleFrom(*alert, kAlertFirstScale,
                             {.seconds = kAlertGrowSeconds, .ease = timeline::Ease::ExponentialOut});
}

void MoleLevel::alertremovehandler() {
    closeAlert(*alert_, row_.nextFrame);
}

void MoleLevel::alertremovehandler1_1() {
    closeAlert(*alert1_1_, row_.retryFrame);
}

void MoleLevel::closeAlert(Clip& alert, int goOnFrom) {
    if (!in(Phase::Judged)) return;
    phase_ = Phase::Answered;
    page_.slideAway(alert, {timeline::kStageWidth, alert.y()});
    root_.playFrom(goOnFrom);
}

}  // namespace fern::games
