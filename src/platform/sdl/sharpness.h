#pragma once

namespace fern::platform::sdl {

/// Whether a frame may make do with what earlier frames have left.
enum class Sharpness {
    /// Any size of a picture that is at hand will do until the best is decoded, so that a zoom never stalls.
    Prompt,
    /// Nothing but the best will do: the same frame always gives the same pixels.
    Exact,
};

}  // namespace fern::platform::sdl
