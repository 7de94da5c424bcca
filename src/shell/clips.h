#pragma once

#include "timeline/stage.h"

namespace fern::shell {

/// The classes of the controls, and of the gallery's panels.
timeline::ClipClasses clips();

}  // namespace fern::shell
