#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "platform/sdl/lettering.h"
#include "platform/sdl/occlusion.h"
#include "platform/sdl/picture_cache.h"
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
    /// One item that shows.
    struct Step {
        const timeline::DrawList::value_type* item = nullptr;
        /// Null for a text, and for a picture that is wholly covered or cannot be read.
        SDL_Texture* texture = nullptr;
        /// What must be drawn of a stiff picture.
        Coverage parts = {};
    };

    /// From front to back.
    std::vector<Step> plan(const timeline::DrawList& list, const timeline::Rect& view, const timeline::Matrix& toScreen,
                           Occlusion& occlusion);
    void draw(const timeline::PictureDraw& item, const Step& step, const timeline::Matrix& toScreen);
    void draw(const timeline::TextDraw& item, const timeline::Matrix& toScreen);
    void addSkin(const timeline::PictureDraw& item, const timeline::Matrix& matrix, SDL_Color colour);
    /// `parts` are in fractions of the bitmap, which `toScreen` takes to pixels.
    void addQuads(std::span<const SDL_FRect> parts, const timeline::Matrix& toScreen, SDL_Color colour);
    /// A draw with that texture must follow, as SDL binds it without taking note.
    void useSampling(SDL_Texture& texture, SDL_ScaleMode sampling);
    void flush(SDL_Texture& texture, SDL_BlendMode blending);

    SDL_Renderer& renderer_;
    PictureCache pictures_;
    Lettering lettering_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace fern::platform::sdl
