#pragma once

#include "shell/reset_list.h"
#include "timeline/stage.h"

namespace fern::shell {

/// The classes of the controls, and of the gallery's panels.
timeline::ClipClasses clips(const Reset& reset);

}  // namespace fern::shell
