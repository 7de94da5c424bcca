#pragma once

#include <array>

#include "shell/info_panels.h"
#include "shell/page.h"
#include "shell/places.h"

namespace fern::shell {

/// Meet the dinosaurs. Here the root never rests: it idles in a loop, from which a tap cuts to a character's trick.
class Gallery final : public Page {
public:
    /// The loop leaves out the page's first frame, so that the page is wired once a visit.
    static constexpr Place kLoopStart = kGallery.frame(2);
    static constexpr Place kLoopEnd = kGallery.frame(1031);

    struct Trick {
        const char* button;
        Place first;
        Place last;
    };

    static constexpr std::array kTricks{
        Trick{"tvmbt1", kGallery.frame(1378), kGallery.frame(1465)},
        Trick{"bronmbt1", kGallery.frame(1289), kGallery.frame(1377)},
        Trick{"ovimbt1", kGallery.frame(1199), kGallery.frame(1288)},
        Trick{"trimbt1", kGallery.frame(1108), kGallery.frame(1198)},
        Trick{"ankylmbt1", kGallery.frame(1032), kGallery.frame(1107)},
    };

    using Page::Page;

    void wire();
    void idle() { turnTo(root(), kLoopStart); }

private:
    void handler1(const mc_피아노_819::Panel& panel);
    void tvmbt1play(const Trick& trick) { turnTo(root(), trick.first); }
};

}  // namespace fern::shell
