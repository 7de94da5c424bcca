#pragma once

#include "platform/listeners.h"

namespace fern::platform {

enum class Key { Back, Other };

/// The running app, as the operating system sees it. Its reports arrive between frames.
class Application {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void activated() = 0;
        virtual void deactivated() = 0;
        virtual void keyPressed(Key key) = 0;
    };

    virtual ~Application() = default;
    virtual void quit() = 0;

    Listeners<Listener> listeners;
};

}  // namespace fern::platform
