#pragma once

#include "platform/advertising.h"
#include "platform/application.h"
#include "platform/debug_output.h"
#include "platform/images.h"
#include "platform/links.h"
#include "platform/screen.h"
#include "platform/sensor.h"
#include "platform/settings.h"

namespace fern::platform {

/// The world outside the book. All of it outlives the book, and reports nothing once the book is gone.
struct Services {
    Application& application;
    Screen& screen;
    Sensor& sensor;
    Links& links;
    Advertising& advertising;
    Images& images;
    DebugOutput& debug;
    Settings settings;
};

}  // namespace fern::platform
