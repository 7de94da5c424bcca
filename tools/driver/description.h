#pragma once

#include <nlohmann/json.hpp>

#include "driver/recorder.h"
#include "timeline/display_object.h"

namespace fern::driver {

using Json = nlohmann::ordered_json;

/// With `depth` levels of children. Members that do not apply are left out.
Json describe(const timeline::DisplayObject& object, int depth);
Json describe(const Event& event);

}  // namespace fern::driver
