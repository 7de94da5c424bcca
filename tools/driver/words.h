#pragma once

#include <charconv>
#include <string>

#include "driver/playthrough.h"

namespace fern::driver {

/// The whole word as a number from `least` to `most`, or else a DriverError.
template <typename Number>
Number numberIn(const std::string& word, Number least, Number most) {
    Number number{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    if (error != std::errc() || stop != end || !(least <= number && number <= most)) {
        throw DriverError('"' + word + "\" is not a number that will do here");
    }
    return number;
}

}  // namespace fern::driver
