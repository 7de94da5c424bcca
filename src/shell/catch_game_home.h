#pragma once

#include <algorithm>
#include <string_view>

#include "shell/navigation_clip.h"

namespace fern::shell {

/// The catch game's home button. Code put the game on the root, so it would outstay its page unless taken off.
class homebt2_919 final : public NavigationClip {
public:
    static constexpr std::string_view kSymbol = "homebt2_919";

    /// It finds the game on the root by the game's symbol, which must outlive it.
    explicit homebt2_919(std::string_view game) : NavigationClip(kRow, {}), game_(game) {}

private:
    static constexpr Row kRow{kSymbol, "homebtn9", Sounds::PlayOn, kNoReset, kMenu};

    void act() override { homebtnhandler8(); }

    void homebtnhandler8() {
        // There is no game yet while the page plays in.
        const auto onRoot = parent()->children();
        const auto game = std::ranges::find(onRoot, game_, &DisplayObject::symbolName);
        if (game != onRoot.end()) parent()->removeChild(**game);
        NavigationClip::act();
    }

    std::string_view game_;
};

}  // namespace fern::shell
