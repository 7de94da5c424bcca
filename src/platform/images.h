#pragma once

#include <string>

#include "timeline/picture.h"

namespace fern::platform {

/// The image files that are packaged with the app.
class Images {
public:
    virtual ~Images() = default;
    /// The image at `path` within the content folder, one unit to a pixel with its top left corner on the origin;
    /// null if it is missing or unreadable. The picture lasts as long as this service. Its pixels are held only while
    /// it is drawn, so taking it off the stage unloads it.
    virtual const timeline::Picture* load(const std::string& path) = 0;
};

}  // namespace fern::platform
