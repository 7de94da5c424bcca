#pragma once

#include "timeline/library.h"

namespace fern::content {

/// The player takes every index, count and frame in the library as it is: this makes sure, once, that each one is in
/// range. Throws a ContentError that names the record.
void checkNumbers(const timeline::Library& library);

}  // namespace fern::content
