#pragma once

#include "timeline/transform_track.h"

namespace fern::root {

/// Rocks the gallery's egg on its base, from the page's first frame to the end of its idle loop.
timeline::TransformTrack galleryTrack();

}  // namespace fern::root
