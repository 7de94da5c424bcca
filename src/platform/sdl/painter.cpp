#include "platform/sdl/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fern::platform::sdl {
namespace {

using timeline::Matrix;
using timeline::PictureDraw;
using timeline::Point;
using timeline::Rect;
using timeline::TextDraw;
using timeline::Tint;

constexpr SDL_Color kPaper{0xff, 0xfa, 0xf0, 0xff};
constexpr SDL_FRect kWhole{0, 0, 1, 1};

SDL_FPoint toSdl(Point p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

SDL_Color toSdl(Tint tint) {
    const auto byte = [](float share) { return static_cast<Uint8>(std::lround(std::clamp(share, 0.F, 1.F) * 255)); };
    return {byte(tint.red), byte(tint.green), byte(tint.blue), byte(tint.alpha)};
}

Tint inkOf(std::uint32_t colour) {
    const auto share = [colour](int shift) { return static_cast<float>((colour >> shift) & 0xffU) / 255; };
    return {share(16), share(8), share(0), 1};
}

/// Along the longer axis, so that a squash or a turn-about asks for no other size.
double scaleOf(const Matrix& m) {
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

bool isOpaque(Tint tint) {
    return toSdl(tint).a == SDL_ALPHA_OPAQUE;
}

bool isLevel(const Matrix& m) {
    return m.b == 0 && m.c == 0;
}

/// Takes fractions of the box to its units.
Matrix spanning(const Rect& box) {
    return {box.width, 0, 0, box.height, box.left, box.top};
}

/// Then smoothing changes nothing, and only doubles the work of a screen without a graphics card.
bool liesPixelOnPixel(SDL_Texture& texture, const Matrix& placed) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    const std::array misfits{std::abs(placed.a) - width, std::abs(placed.d) - height, std::remainder(placed.tx, 1),
                             std::remainder(placed.ty, 1)};
    return isLevel(placed) && std::ranges::all_of(misfits, [](double pixels) { return std::abs(pixels) < 0.001; });
}

bool bends(const PictureDraw& item) {
    return item.skin && !item.skin->vertices.empty();
}

/// Around all that the item draws, on the stage.
Rect reachOf(const PictureDraw& item) {
    if (!bends(item)) return item.matrix.apply(item.picture->box);
    Point least = item.skin->vertices.front().bentBy(item.bones);
    Point most = least;
    for (const auto& vertex : item.skin->vertices) {
        const Point p = vertex.bentBy(item.bones);
        least = {std::min(least.x, p.x), std::min(least.y, p.y)};
        most = {std::max(most.x, p.x), std::max(most.y, p.y)};
    }
    return item.matrix.apply(Rect{least.x, least.y, most.x - least.x, most.y - least.y});
}

bool shows(const PictureDraw& item, const Rect& view) {
    return !item.picture->files.empty() && toSdl(item.tint).a > 0 && reachOf(item).overlaps(view);
}

double scaleOf(const PictureDraw& item, const Matrix& toScreen) {
    const Matrix matrix = toScreen * item.matrix;
    return scaleOf(bends(item) ? matrix * item.bones[item.skin->vertices.front().bones[0]] : matrix);
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, const std::filesystem::path& contentFolder, Sharpness sharpness)
    : renderer_(renderer), pictures_(renderer, contentFolder, sharpness), lettering_(renderer, contentFolder) {}

void Painter::paint(const timeline::DrawList& list, const Rect& view, const SDL_Rect& target, Ground ground) {
    const Matrix toScreen = Matrix::placing({static_cast<double>(target.x), static_cast<double>(target.y)}, 0,
                                            {target.w / view.width, target.h / view.height}, {view.left, view.top});

    Occlusion occlusion(target);
    const std::vector<Step> steps = plan(list, view, toScreen, occlusion);
    if (ground == Ground::Paper && !occlusion.coversScreen()) {
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(&renderer_, kPaper.r, kPaper.g, kPaper.b, kPaper.a);
        SDL_RenderFillRect(&renderer_, &target);
    }

    SDL_RenderSetClipRect(&renderer_, &target);
    std::for_each(steps.rbegin(), steps.rend(), [&](const Step& step) {
        if (const auto* text = std::get_if<TextDraw>(step.item)) draw(*text, toScreen);
        if (step.texture) draw(std::get<PictureDraw>(*step.item), step, toScreen);
    });
    SDL_RenderSetClipRect(&renderer_, nullptr);
    lettering_.endFrame();
}

std::vector<Painter::Step> Painter::plan(const timeline::DrawList& list, const Rect& view, const Matrix& toScreen,
                                         Occlusion& occlusion) {
    std::vector<Step> steps;
    // Back to front, so that the backdrops, which take longest to decode, are begun first.
    std::vector<PictureCache::Wish> wishes;
    for (const auto& item : list) {
        if (const auto* picture = std::get_if<PictureDraw>(&item)) {
            if (!shows(*picture, view)) continue;
            wishes.push_back({picture->picture, sizeFor(*picture->picture, scaleOf(*picture, toScreen))});
        }
        steps.push_back({&item});
    }
    pictures_.fetch(wishes);
    std::ranges::reverse(steps);

    auto wish = wishes.rbegin();
    for (Step& step : steps) {
        const auto* picture = std::get_if<PictureDraw>(step.item);
        const PictureCache::Sprite* sprite = picture ? (wish++)->sprite : nullptr;
        if (!sprite) continue;
        step.texture = sprite->texture.get();
        if (bends(*picture)) continue;
        const Matrix placed = toScreen * picture->matrix * spanning(picture->picture->box);
        if (isLevel(placed)) {
            step.parts = occlusion.uncovered(sprite->coverage, placed);
            if (step.parts.solid.empty() && step.parts.translucent.empty()) step.texture = nullptr;
            if (isOpaque(picture->tint)) occlusion.cover(sprite->coverage, placed);
        } else {
            // Turned, the parts of the coverage would let single pixels through where their corners meet.
            step.parts.translucent = {kWhole};
        }
    }
    return steps;
}

void Painter::draw(const PictureDraw& item, const Step& step, const Matrix& toScreen) {
    const SDL_Color colour = toSdl(item.tint);
    SDL_Texture& texture = *step.texture;
    if (bends(item)) {
        useSampling(texture, SDL_ScaleModeLinear);
        addSkin(item, toScreen * item.matrix, colour);
    } else {
        const Matrix placed = toScreen * item.matrix * spanning(item.picture->box);
        useSampling(texture, liesPixelOnPixel(texture, placed) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        addQuads(step.parts.solid, placed, colour);
        if (isOpaque(item.tint)) flush(texture, SDL_BLENDMODE_NONE);
        addQuads(step.parts.translucent, placed, colour);
    }
    flush(texture, SDL_BLENDMODE_BLEND);
}

void Painter::draw(const TextDraw& item, const Matrix& toScreen) {
    const SDL_Color colour = toSdl(item.tint * inkOf(item.style.colour));
    if (item.text.empty() || colour.a == 0 || item.style.size <= 0) return;

    Matrix matrix = toScreen * item.matrix;
    const Lettering::Block& block = lettering_.set(item.text, item.style, scaleOf(matrix));
    matrix = matrix * Matrix{1 / block.scale, 0, 0, 1 / block.scale, 0, 0};
    // Level text is laid pixel on pixel, which keeps it crisp.
    constexpr double kSlack = 0.015;
    if (isLevel(matrix) && std::abs(matrix.a - 1) < kSlack && std::abs(matrix.d - 1) < kSlack) {
        matrix = Matrix::translation({std::round(matrix.tx), std::round(matrix.ty)});
    }
    for (const Lettering::Line& line : block.lines) {
        addQuads({&kWhole, 1}, matrix * spanning(line.box), colour);
        flush(*line.texture, SDL_BLENDMODE_BLEND);
    }
}

void Painter::addSkin(const PictureDraw& item, const Matrix& matrix, SDL_Color colour) {
    const Rect& box = item.picture->box;
    for (const auto& vertex : item.skin->vertices) {
        const Point inBitmap{std::clamp((vertex.x - box.left) / box.width, 0.0, 1.0),
                             std::clamp((vertex.y - box.top) / box.height, 0.0, 1.0)};
        vertices_.push_back({toSdl(matrix.apply(vertex.bentBy(item.bones))), colour, toSdl(inBitmap)});
    }
    indices_.assign(item.skin->triangles.begin(), item.skin->triangles.end());
}

void Painter::addQuads(std::span<const SDL_FRect> parts, const Matrix& toScreen, SDL_Color colour) {
    for (const SDL_FRect& part : parts) {
        const int first = static_cast<int>(vertices_.size());
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(first + corner);
        for (const float v : {part.y, part.y + part.h}) {
            for (const float u : {part.x, part.x + part.w}) {
                // SDL refuses a mesh that reaches beyond its texture, however little.
                const Point inBitmap{std::clamp(u, 0.F, 1.F), std::clamp(v, 0.F, 1.F)};
                vertices_.push_back({toSdl(toScreen.apply(inBitmap)), colour, toSdl(inBitmap)});
            }
        }
    }
}

void Painter::useSampling(SDL_Texture& texture, SDL_ScaleMode sampling) {
    SDL_ScaleMode current = sampling;
    SDL_GetTextureScaleMode(&texture, &current);
    if (current == sampling) return;
    // The change would also reach what has been queued with this texture.
    SDL_RenderFlush(&renderer_);
    SDL_SetTextureScaleMode(&texture, sampling);
}

void Painter::flush(SDL_Texture& texture, SDL_BlendMode blending) {
    if (!indices_.empty()) {
        SDL_SetTextureBlendMode(&texture, blending);
        SDL_RenderGeometry(&renderer_, &texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace fern::platform::sdl
