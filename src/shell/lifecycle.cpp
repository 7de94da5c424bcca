/*
 * Turns activation into a screen kept awake and full root volume, deactivation into normal idling
 * and silence, and the Back key into quitting. None of this reaches the object until listen() has
 * registered it.
 */
#include "shell/lifecycle.h"

#include "timeline/stage.h"

namespace fern::shell {

Lifecycle::Lifecycle(const timeline::Clip& root, const platform::Services& services)
    : root_(root), application_(services.application), screen_(services.screen) {}

void Lifecycle::listen() {
    application_.listeners.add(*this);
}

void Lifecycle::evtActivate1() {
    screen_.setIdleMode(platform::IdleMode::KeepAwake);
    controlVolume1(1);
}

void Lifecycle::evtDeactivate1() {
    screen_.setIdleMode(platform::IdleMode::Normal);
    controlVolume1(0);
}

void Lifecycle::evtKeyboard1(platform::Key key) {
    if (key == platform::Key::Back) application_.quit();
}

void Lifecycle::controlVolume1(double volume) {
    root_.stage().mixer().setRootVolume(volume);
}

}  // namespace fern::shell
