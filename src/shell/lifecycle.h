#pragma once

#include "platform/services.h"
#include "timeline/clip.h"

namespace fern::shell {

/// Keeps the book in step with the app around it. Nothing pauses in the background: the book only falls silent.
class Lifecycle final : private platform::Application::Listener {
public:
    Lifecycle(const timeline::Clip& root, const platform::Services& services);

    /// Listening again changes nothing.
    void listen();

private:
    void activated() override { evtActivate1(); }
    void deactivated() override { evtDeactivate1(); }
    void keyPressed(platform::Key key) override { evtKeyboard1(key); }

    void evtActivate1();
    void evtDeactivate1();
    void evtKeyboard1(platform::Key key);
    /// The root's own volume. The sound button has the mixer's, so coming back to the book does not undo a mute.
    void controlVolume1(double volume);

    const timeline::Clip& root_;
    platform::Application& application_;
    platform::Screen& screen_;
};

}  // namespace fern::shell
