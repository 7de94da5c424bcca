#pragma once

#include <optional>
#include <string_view>

#include "timeline/stage.h"

namespace fern::driver {

/// `path` is "." or steps joined by "/". A step is a child's instance name or, failing that, its symbol; of several,
/// the topmost. Null if there is no such object.
timeline::DisplayObject* lookUp(timeline::DisplayObject& root, std::string_view path);

/// A point on the stage where a press reaches the object or one inside it, as near the middle of a hit shape as can be.
std::optional<timeline::Point> pressablePoint(const timeline::Stage& stage, const timeline::DisplayObject& object);

}  // namespace fern::driver
