#pragma once

#include <string_view>

#include "timeline/stage.h"

namespace fern::shell {

/// The classes of the controls, and of the gallery's panels. The catch game's home button takes off the root the clip
/// of the symbol `catchGame`, which must outlive the classes.
timeline::ClipClasses clips(std::string_view catchGame);

}  // namespace fern::shell
