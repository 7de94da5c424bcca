#pragma once

#include <string_view>

namespace fern::chapters {

/// One named clip on a chapter's page, a child of the root, and what becomes of it when the page is left.
struct Role {
    /// What a control does to it just before it turns the page: it halts the clips that would play on meanwhile.
    enum Leaving { Rewind, Stop, Stay };
    enum Kind {
        /// Rests, and waits for taps.
        Character,
        /// Plays and wraps, and never rests.
        Loop,
        /// Part of the set: it sways by itself and never rests, and answers taps all the same.
        Scenery,
        /// The chapter's tune, with nothing to see.
        Music,
        /// The page's own script moves it, not a class of its own.
        Plaything,
    };
    /// The chapter's film has the cast, but not its music or its trees.
    enum Presence { PageAndFilm, PageOnly };

    std::string_view instance;
    /// Empty for a clip without a class of its own.
    std::string_view symbol;
    /// Rewinding also stops it, on frame 1.
    Leaving leaving;
    Kind kind = Character;
    Presence presence = PageAndFilm;
};

}  // namespace fern::chapters
