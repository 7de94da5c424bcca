#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/sdl/lettering.h"
#include "platform/sdl/mesh.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/planner.h"
#include "timeline/draw_list.h"

namespace fern::platform::sdl {

/// Draws a frame's list with SDL's renderer: the one way to pixels, for the window as for picture files.
class Painter {
public:
    /// What shows where the list draws nothing.
    enum class Ground { Paper, Untouched };

    Painter(SDL_Renderer& renderer, const std::filesystem::path& contentFolder, Sharpness sharpness);

    /// Fills `target` (in pixels) with the part `view` of the stage.
    void paint(const timeline::DrawList& list, const timeline::Rect& view, const SDL_Rect& target,
               Ground ground = Ground::Paper);

private:
    /// A picture or a line of text, on its way to the screen.
    struct Piece {
        SDL_Texture* texture = nullptr;
        const Coverage* coverage = nullptr;
        /// Stands for what the texture shows.
        std::size_t subject = 0;
        SDL_Color colour{};
        /// Takes fractions of a stiff bitmap to pixels.
        timeline::Matrix placed = {};
        /// Set for what is not cut into patches.
        std::optional<Mesh> whole = {};
    };

    void aimAt(const SDL_Rect& target);
    /// From back to front.
    std::vector<Piece> piecesOf(const timeline::DrawList& list, const timeline::Rect& view,
                                const timeline::Matrix& toScreen);
    void addLines(const timeline::TextDraw& item, const timeline::Matrix& toScreen, std::vector<Piece>& pieces);
    /// Also notes how the pieces lie, to tell in the next frame which of them are still.
    std::vector<Planner::Sheet> sheetsOf(std::span<const Piece> pieces);
    void renewBackdrop(std::span<const Piece> pieces, std::span<const Planner::Patches> patches);
    void draw(const Piece& piece, const Planner::Patches& patches);
    /// A draw with that texture must follow, as SDL binds it without taking note.
    void useSampling(SDL_Texture& texture, SDL_ScaleMode sampling);

    SDL_Renderer& renderer_;
    Sharpness sharpness_;
    PictureCache pictures_;
    Lettering lettering_;
    std::optional<Planner> planner_;
    /// Reaches from the screen's corner to the far corner of the target. Without it, nothing counts as still.
    TextureHandle backdrop_;
    /// Those of the last frame's stiff pieces, sorted.
    std::vector<std::size_t> looks_;
};

}  // namespace fern::platform::sdl
