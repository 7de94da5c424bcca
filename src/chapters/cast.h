#pragma once

#include "timeline/stage.h"

namespace fern::chapters {

/// The classes of all five chapters' scripted clips.
timeline::ClipClasses cast();

}  // namespace fern::chapters
