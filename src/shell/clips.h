#pragma once

#include <string_view>

#include "shell/reset_list.h"
#include "timeline/stage.h"

namespace fern::shell {

/// The classes of the controls, and of the gallery's panels. The catch game's home button takes off the root the clip
/// of the symbol `catchGame`, which must outlive the classes. The other controls halt a chapter's cast by `reset`.
timeline::ClipClasses clips(std::string_view catchGame, const Reset& reset);

}  // namespace fern::shell
