#pragma once

#include <memory>
#include <string_view>

#include "timeline/clip.h"

namespace fern::chapters {

/// One named clip on a chapter's page, a child of the root: who it is, what class plays it, and what becomes of it
/// when the page is left. A character's class, or its row of a family's table, holds its own, and the chapter's cast
/// lists them; the classes, the halting and the tests all take them from there.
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
        /// A clip within another of the cast, with a class of its own: it comes and goes with that one.
        Part,
    };
    /// The chapter's film has the cast, but not its music or its trees.
    enum Presence { PageAndFilm, PageOnly };
    using Make = std::shared_ptr<timeline::Clip> (*)();

    /// Its instance name on the root, or within the one of the cast that holds it.
    std::string_view instance;
    /// Empty for a clip without a class of its own.
    std::string_view symbol = {};
    /// Rewinding also stops it, on frame 1.
    Leaving leaving = Stay;
    Kind kind = Character;
    Presence presence = PageAndFilm;
    /// Makes a clip of its class, where it has one.
    Make make = nullptr;
};

/// The chapter's tune.
constexpr Role music(std::string_view instance) {
    return {.instance = instance, .leaving = Role::Rewind, .kind = Role::Music, .presence = Role::PageOnly};
}

/// A role's `make` for a class of its own.
template <class Character>
std::shared_ptr<timeline::Clip> made() {
    return std::make_shared<Character>();
}

/// A role's `make` for a member of a family, which is made from its row.
template <class Family, const auto& row>
std::shared_ptr<timeline::Clip> madeFrom() {
    return std::make_shared<Family>(row);
}

}  // namespace fern::chapters
