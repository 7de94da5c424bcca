/*
 * Turns a frame's draw list into SDL draws, reusing a backdrop texture for what lies still.
 * Visible items become pieces, the pieces are described as sheets to the planner, and its plan
 * says which patches of each go to the backdrop and which to the screen. The backdrop is renewed
 * first, then copied to the target, and the pieces follow from back to front. Pieces, sheets and
 * patches are matched by index, so none may be dropped or reordered in between. The looks of each
 * frame are kept to compare with the next.
 */
#include "platform/sdl/painter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>

namespace fern::platform::sdl {
namespace {

using timeline::Matrix;
using timeline::PictureDraw;
using timeline::Point;
using timeline::Rect;
using timeline::TextDraw;
using timeline::Tint;

constexpr SDL_Color kPaper{0xff, 0xfa, 0xf0, 0xff};
constexpr SDL_Color kUntinted{0xff, 0xff, 0xff, 0xff};
constexpr Rect kWhole{0, 0, 1, 1};
/// Of a turned picture smaller than this, in pixels, the patches' many corners cost more than its empty parts.
constexpr double kLeastAreaToCut = 96 * 96;

SDL_Color toSdl(Tint tint) {
    // Clamped first, as a share above 1 would wrap around in a byte. A share of 0.5 gives 127.5,
    // rounded to 128.
    const auto byte = [](float share) { return static_cast<Uint8>(std::lround(std::clamp(share, 0.F, 1.F) * 255)); };
    return {byte(tint.red), byte(tint.green), byte(tint.blue), byte(tint.alpha)};
}

Tint inkOf(std::uint32_t colour) {
    // The lowest byte is blue and the highest is ignored: 0x336699 has a red of 0x33, which is 51
    // / 255 = 0.2.
    const auto share = [colour](int shift) { return static_cast<float>((colour >> shift) & 0xffU) / 255; };
    return {share(16), share(8), share(0), 1};
}

double areaOf(const Matrix& placed) {
    return std::abs(placed.determinant());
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
    // How far the size is from the texture's, and the position from the nearest whole pixel: a
    // `tx` of 7.9996 misses by 0.0004 and passes. Mirrored pictures may pass too, since only the
    // size of `a` and `d` counts.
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
    // The box is taken around the bent knots before the matrix is applied, so for a turned item it
    // may be larger than needed, but not smaller.
    return item.matrix.apply(Rect{least.x, least.y, most.x - least.x, most.y - least.y});
}

bool shows(const PictureDraw& item, const Rect& view) {
    // The alpha is tested as the byte that will be drawn, so a share of 0.001, which rounds to 0,
    // already counts as unseen.
    return !item.picture->files.empty() && toSdl(item.tint).a > 0 && reachOf(item).overlaps(view);
}

double scaleOnScreen(const PictureDraw& item, const Matrix& toScreen) {
    const Matrix matrix = toScreen * item.matrix;
    // The first bone of the first knot speaks for the whole skin, so that a size given by the
    // bones counts when the bitmap's size is chosen.
    return scaleOf(bends(item) ? matrix * item.bones[item.skin->vertices.front().bones[0]] : matrix);
}

std::size_t lookOf(std::size_t subject, const Matrix& placed, SDL_Color colour) {
    // The colour's four bytes are taken as one number. Together with the six of the matrix, a
    // change of tint or place is meant to give another look.
    std::size_t look = mingled(subject, std::bit_cast<Uint32>(colour));
    for (const double number : {placed.a, placed.b, placed.c, placed.d, placed.tx, placed.ty}) {
        look = mingled(look, std::hash<double>()(number));
    }
    return look;
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, const std::filesystem::path& contentFolder, Sharpness sharpness)
    : renderer_(renderer),
      sharpness_(sharpness),
      pictures_(renderer, contentFolder, sharpness),
      lettering_(renderer, contentFolder) {}

void Painter::paint(const timeline::DrawList& list, const Rect& view, const SDL_Rect& target, Ground ground) {
    // A view 1600 units wide on a target of 800 pixels gives a scale of 0.5, with the view's top
    // left corner on the target's.
    const Matrix toScreen = Matrix::placing({static_cast<double>(target.x), static_cast<double>(target.y)}, 0,
                                            {target.w / view.width, target.h / view.height}, {view.left, view.top});
    aimAt(target);
    const std::vector<Piece> pieces = piecesOf(list, view, toScreen);
    const Planner::Plan plan = planner_->plan(sheetsOf(pieces));

    renewBackdrop(pieces, plan.onBackdrop);
    SDL_RenderSetClipRect(&renderer_, &target);
    if (ground == Ground::Paper && !plan.bare.empty()) {
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(&renderer_, kPaper.r, kPaper.g, kPaper.b, kPaper.a);
        SDL_RenderFillRects(&renderer_, plan.bare.data(), static_cast<int>(plan.bare.size()));
    }
    // The backdrop begins at the screen's corner, not the target's, so a pixel has the same
    // coordinates in both and the same patches serve for either.
    const Rect backdropBox{0, 0, static_cast<double>(target.x + target.w), static_cast<double>(target.y + target.h)};
    // Its patches are passed as solid, so they are copied without blending. Without a backdrop the
    // texture is null, which is harmless only while there are no patches, as `draw` then returns
    // before using it.
    draw({.texture = backdrop_.get(), .colour = kUntinted, .placed = spanning(backdropBox)}, {plan.fromBackdrop, {}});
    for (std::size_t i = 0; i < pieces.size(); ++i) draw(pieces[i], plan.onScreen[i]);
    SDL_RenderSetClipRect(&renderer_, nullptr);
    // The pieces hold bare pointers to the lettering's textures, so the frame ends there only
    // after the last draw.
    lettering_.endFrame();
}

void Painter::aimAt(const SDL_Rect& target) {
    // The same target keeps its planner and its backdrop from frame to frame; another one begins
    // both anew.
    if (planner_ && SDL_RectEquals(&planner_->screen(), &target) == SDL_TRUE) return;
    planner_.emplace(target);
    // The backdrop may round a shade the other way.
    if (sharpness_ == Sharpness::Exact) return;
    backdrop_.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, target.x + target.w,
                                      target.y + target.h));
}

std::vector<Painter::Piece> Painter::piecesOf(const timeline::DrawList& list, const Rect& view,
                                              const Matrix& toScreen) {
    std::vector<const timeline::DrawList::value_type*> shown;
    // Back to front, so that the backdrops, which take longest to decode, are begun first.
    std::vector<PictureCache::Wish> wishes;
    for (const auto& item : list) {
        if (const auto* picture = std::get_if<PictureDraw>(&item)) {
            // Left out of both lists at once, since the second pass pairs the pictures in `shown`
            // with the wishes by order alone.
            if (!shows(*picture, view)) continue;
            wishes.push_back({picture->picture, sizeFor(*picture->picture, scaleOnScreen(*picture, toScreen))});
        }
        shown.push_back(&item);
    }
    pictures_.fetch(wishes);

    std::vector<Piece> pieces;
    // Moves on by one for each picture, even if its sprite is null and it is left out of this
    // frame.
    auto wish = wishes.begin();
    for (const auto* item : shown) {
        if (const auto* text = std::get_if<TextDraw>(item)) {
            addLines(*text, toScreen, pieces);
        } else if (const PictureCache::Sprite* sprite = (wish++)->sprite) {
            const auto& picture = std::get<PictureDraw>(*item);
            const std::hash<const void*> hash;
            // The sprite counts towards the subject because the cache may lend another size for a
            // while: when the right one arrives, the picture no longer passes for still.
            Piece piece{sprite->texture.get(), &sprite->coverage, mingled(hash(picture.picture), hash(sprite)),
                        toSdl(picture.tint)};
            if (bends(picture)) {
                piece.whole = Mesh::bent(picture, toScreen, piece.colour);
            } else {
                // Read from the right: fractions of the bitmap to the picture's box, to the stage,
                // to pixels.
                piece.placed = toScreen * picture.matrix * spanning(picture.picture->box);
                // A picture seen edge-on shows nothing, and its matrix would have no inverse for
                // the later steps.
                if (areaOf(piece.placed) == 0) continue;
                if (!isLevel(piece.placed) && areaOf(piece.placed) < kLeastAreaToCut) {
                    piece.whole = Mesh::whole(piece.placed, piece.colour);
                }
            }
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

void Painter::addLines(const TextDraw& item, const Matrix& toScreen, std::vector<Piece>& pieces) {
    const SDL_Color colour = toSdl(item.tint * inkOf(item.style.colour));
    Matrix matrix = toScreen * item.matrix;
    if (item.text.empty() || colour.a == 0 || item.style.size <= 0 || areaOf(matrix) == 0) return;

    const Lettering::Block& block = lettering_.set(item.text, item.style, scaleOf(matrix));
    // The lines are already set at the block's scale, so it is taken out again: a matrix of 1.99
    // with a block set at 2 leaves 0.995, near enough to 1 to be laid pixel on pixel below.
    matrix = matrix * Matrix{1 / block.scale, 0, 0, 1 / block.scale, 0, 0};
    // Level text is laid pixel on pixel, which keeps it crisp.
    constexpr double kSlack = 0.015;
    if (isLevel(matrix) && std::abs(matrix.a - 1) < kSlack && std::abs(matrix.d - 1) < kSlack) {
        matrix = Matrix::translation({std::round(matrix.tx), std::round(matrix.ty)});
    }
    const std::size_t subject = std::hash<std::string_view>()(item.text);
    for (const Lettering::Line& line : block.lines) {
        pieces.push_back({line.texture.get(), nullptr, subject, colour, matrix * spanning(line.box)});
    }
}

std::vector<Planner::Sheet> Painter::sheetsOf(std::span<const Piece> pieces) {
    std::vector<Planner::Sheet> sheets;
    std::vector<std::size_t> looks;
    for (const Piece& piece : pieces) {
        Planner::Sheet& sheet = sheets.emplace_back();
        sheet.reach = piece.whole ? piece.whole->reach() : piece.placed.apply(kWhole);
        sheet.whole = piece.whole.has_value();
        // A piece with its own mesh is not cut or kept as still, so its reach is all that the
        // planner gets.
        if (sheet.whole) continue;
        sheet.coverage = piece.coverage;
        sheet.toBitmap = piece.placed.inverse();
        sheet.opaque = piece.colour.a == SDL_ALPHA_OPAQUE;
        const std::size_t look = looks.emplace_back(lookOf(piece.subject, piece.placed, piece.colour));
        // Searches the last frame's looks, which must stay sorted and untouched until the loop
        // ends; this frame's are gathered apart and take their place afterwards.
        if (backdrop_ && std::ranges::binary_search(looks_, look)) sheet.look = look;
    }
    std::ranges::sort(looks);
    looks_ = std::move(looks);
    return sheets;
}

void Painter::renewBackdrop(std::span<const Piece> pieces, std::span<const Planner::Patches> patches) {
    // Spares the change of render target when nothing is new, and keeps a missing backdrop from
    // being made the target.
    if (std::ranges::all_of(patches, &Planner::Patches::empty)) return;
    // The caller may be drawing into a texture rather than the window, so the target is remembered
    // and put back.
    SDL_Texture* screen = SDL_GetRenderTarget(&renderer_);
    SDL_SetRenderTarget(&renderer_, backdrop_.get());
    for (std::size_t i = 0; i < pieces.size(); ++i) draw(pieces[i], patches[i]);
    SDL_SetRenderTarget(&renderer_, screen);
}

void Painter::draw(const Piece& piece, const Planner::Patches& patches) {
    if (patches.empty()) return;
    SDL_Texture& texture = *piece.texture;
    // Here the patches only tell whether to draw at all: the mesh is drawn in full.
    if (piece.whole) {
        useSampling(texture, SDL_ScaleModeLinear);
        piece.whole->draw(renderer_, texture, SDL_BLENDMODE_BLEND);
        return;
    }
    useSampling(texture, liesPixelOnPixel(texture, piece.placed) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // Solid parts overwrite what lies beneath, which spares reading it back; only the translucent
    // ones are blended.
    Mesh::within(patches.solid, piece.placed, piece.colour).draw(renderer_, texture, SDL_BLENDMODE_NONE);
    Mesh::within(patches.translucent, piece.placed, piece.colour).draw(renderer_, texture, SDL_BLENDMODE_BLEND);
}

void Painter::useSampling(SDL_Texture& texture, SDL_ScaleMode sampling) {
    // Starts as the wanted mode, so that a failed query counts as no change.
    SDL_ScaleMode current = sampling;
    SDL_GetTextureScaleMode(&texture, &current);
    if (current == sampling) return;
    // The change would also reach what has been queued with this texture.
    SDL_RenderFlush(&renderer_);
    SDL_SetTextureScaleMode(&texture, sampling);
}

}  // namespace fern::platform::sdl
