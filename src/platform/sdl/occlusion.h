#pragma once

#include <vector>

#include "platform/sdl/bitmap.h"
#include "timeline/geometry.h"

namespace fern::platform::sdl {

/// Spares the drawing of sky and hills where nearer ground will cover them. Pictures are offered from front to back.
/// It only remembers the widest covered stretch of each row of pixels, which is all that a landscape needs.
class Occlusion {
public:
    explicit Occlusion(const SDL_Rect& screen) : screen_(screen), rows_(screen.h) {}

    /// What is left to draw of a picture. `toScreen` takes fractions of it to pixels, without a turn.
    Coverage uncovered(const Coverage& coverage, const timeline::Matrix& toScreen) const;
    /// Its solid parts hide what is offered from now on.
    void cover(const Coverage& coverage, const timeline::Matrix& toScreen);
    bool coversScreen() const;

private:
    struct Stretch {
        double left = 0;
        double right = 0;
    };

    void addUncovered(const SDL_FRect& part, const timeline::Matrix& toScreen, std::vector<SDL_FRect>& parts) const;
    /// From the first row whose middle the box holds to the one after the last.
    std::pair<int, int> rowsOf(const timeline::Rect& box) const;

    SDL_Rect screen_;
    std::vector<Stretch> rows_;
};

}  // namespace fern::platform::sdl
