/*
 * Turns the SVG document of a cutting into a trimmed bitmap and a bitmap into WebP bytes. print()
 * measures the ink, renders a generous view around it with librsvg, cuts away the clear border and
 * lays the paper grain on what is left. Up to that point pixels are cairo's 32-bit words with
 * alpha on top and colours multiplied by it; only webp() converts them to straight colours. Faults
 * in a cutting are thrown as Mistake with its origin, failures of libwebp as runtime_error.
 */
#include "baker/bitmap.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace fern::baker {
namespace {

using timeline::Rect;

// In pixels. The message in print() spells the number out, so the two must change together.
constexpr int kLargestSide = 4096;
/// Room around the ink for the paper's shadow, in units.
constexpr double kShadowRoom = 28;
constexpr std::uint32_t kOpaque = 255;

// Makes a C library's release function part of the deleter's type, so the owning pointers below
// need not store it.
template <auto Release>
struct Releaser {
    void operator()(auto* owned) const { Release(owned); }
};
using Svg = std::unique_ptr<RsvgHandle, Releaser<g_object_unref>>;
using Surface = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>>;
using Pen = std::unique_ptr<cairo_t, Releaser<cairo_destroy>>;

constexpr std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

void check(GError* error, const Cutting& cutting) {
    if (error == nullptr) return;
    // Owns the error before throwing, so that it is freed once its message has been copied into
    // the exception.
    const std::unique_ptr<GError, Releaser<g_error_free>> owned(error);
    throw Mistake(cutting.origin, std::string("malformed SVG: ") + owned->message);
}

Svg open(const Cutting& cutting, const Rect& view) {
    const std::string document = cutting.document(view);
    GError* error = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    check(error, cutting);
    return svg;
}

// Cairo draws straight into the bitmap's own pixels. The bitmap must outlive the surface, and its
// pixels must not be reallocated meanwhile.
Surface surfaceOn(Bitmap& bitmap) {
    return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                       CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                       bitmap.width * 4));
}

/// A view that surely holds the piece and its shadow, with its corner on a whole pixel of every size.
Rect roomFor(const Cutting& cutting) {
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    // With a view and a viewport of one unit each, the ink comes back in the document's units. No
    // layer is named, so the whole document is measured.
    rsvg_handle_get_geometry_for_layer(open(cutting, {0, 0, 1, 1}).get(), nullptr, &viewport, &ink, nullptr, &error);
    check(error, cutting);
    const double pixel = 1 / cutting.density;
    // Rounds down to a multiple of four pixels, so the corner stays whole when the picture is
    // halved twice. At density 2, ink from x 11 gives (11 - 28) * 2 = -34, rounded to -36, which
    // is -18 units.
    const double left = std::floor((ink.x - kShadowRoom) / pixel / 4) * 4;
    const double top = std::floor((ink.y - kShadowRoom) / pixel / 4) * 4;
    const double width = std::ceil((ink.x + ink.width + kShadowRoom) / pixel) - left;
    const double height = std::ceil((ink.y + ink.height + kShadowRoom) / pixel) - top;
    // Clip paths may still cut it down, so the true limit is only applied to the finished print.
    if (std::max(width, height) > 2 * kLargestSide) throw Mistake(cutting.origin, cutting.name + " is far too large");
    return {left * pixel, top * pixel, width * pixel, height * pixel};
}

// The grain is taken by value because a surface needs pixels that it may write to.
void layGrain(Bitmap& bitmap, Bitmap grain, double density) {
    const Surface target = surfaceOn(bitmap);
    const Surface tile = surfaceOn(grain);
    const Pen pen(cairo_create(target.get()));
    // Grain grows with the density but never shrinks: at density 2 each of its pixels covers two
    // by two, at 0.5 still one.
    cairo_scale(pen.get(), std::max(density, 1.0), std::max(density, 1.0));
    cairo_set_source_surface(pen.get(), tile.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_REPEAT);
    // Paints only where there is ink already and leaves the alpha as it is, so the clear rim stays
    // clear.
    cairo_set_operator(pen.get(), CAIRO_OPERATOR_ATOP);
    cairo_paint(pen.get());
}

struct Extent {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// The part of the bitmap worth keeping; empty if it is all clear.
Extent extentOfInk(const Bitmap& bitmap) {
    int left = bitmap.width;
    int top = bitmap.height;
    int right = 0;
    int bottom = 0;
    int solid = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint32_t alpha = alphaOf(bitmap.sample(x, y));
            // An alpha of 1 is too faint to see and would only widen the extent.
            if (alpha < 2) continue;
            solid += alpha == kOpaque ? 1 : 0;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    // Any pixel that counts sets right to at least 1, so 0 means that none did.
    if (right == 0) return {};
    const int width = right - left;
    const int height = bottom - top;
    // A solid sheet, such as a sky, can be drawn without blending. All others need a clear rim for smooth edges.
    if (solid == width * height && width % 4 == 0 && height % 4 == 0) return {left, top, width, height};
    constexpr int kRim = 4;
    // On whole pixels of the smaller sizes too, scenery that stands still is drawn sharper and faster.
    left = left / 4 * 4 - kRim;
    // The rim can take the corner to -4, outside the bitmap, so print() copies with sample() and
    // not with at().
    top = top / 4 * 4 - kRim;
    // Rounds the size up to a multiple of four with room for the rim. Ink from 30 to 95 gives left
    // 24 and width (95 - 24 + 7) / 4 * 4 = 76, so it ends at 100.
    return {left, top, (right - left + kRim + 3) / 4 * 4, (bottom - top + kRim + 3) / 4 * 4};
}

std::uint32_t straightened(std::uint32_t pixel) {
    const std::uint32_t alpha = alphaOf(pixel);
    // A clear pixel has no colour to recover, and its alpha of 0 must not reach the division
    // below.
    if (alpha == 0 || alpha == kOpaque) return pixel;
    std::uint32_t result = alpha << 24;
    for (const int shift : {0, 8, 16}) {
        // Divides the alpha out again, rounding to the nearest: 64 at alpha 128 gives (16320 + 64)
        // / 128 = 128. The limit keeps a channel from spilling into the next.
        result |= std::min(kOpaque, (((pixel >> shift) & 0xff) * kOpaque + alpha / 2) / alpha) << shift;
    }
    return result;
}

/// Smooth scaling mixes clear pixels into an edge, so they take their neighbours' colour instead of staying black.
void bleed(Bitmap& bitmap) {
    for (int round = 0; round < 4; ++round) {
        // Reading from a copy lets the colour spread by one pixel a round in every direction.
        // Without it, it would run along the whole row in scanning order.
        const Bitmap before = bitmap;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                if (bitmap.at(x, y) != 0) continue;
                // Alpha is the top byte, so the largest word is the most opaque neighbour. The
                // mask drops that alpha: the pixel takes the colour but stays clear.
                bitmap.at(x, y) = 0xffffff & std::max({before.sample(x - 1, y), before.sample(x + 1, y),
                                                       before.sample(x, y - 1), before.sample(x, y + 1)});
            }
        }
    }
}

}  // namespace

// Averages two by two pixels, rounded: 255, 255, 0 and 0 give 512 / 4 = 128. As colours are still
// multiplied by alpha, clear pixels don't darken an edge. An odd last row or column is dropped.
Bitmap Bitmap::halved() const {
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (const int shift : {0, 8, 16, 24}) {
                const auto part = [&](int dx, int dy) { return (sample(2 * x + dx, 2 * y + dy) >> shift) & 0xff; };
                half.at(x, y) |= (part(0, 0) + part(1, 0) + part(0, 1) + part(1, 1) + 2) / 4 << shift;
            }
        }
    }
    return half;
}

std::string Bitmap::webp() const {
    Bitmap straight = *this;
    std::ranges::transform(pixels, straight.pixels.begin(), straightened);
    // Must follow the straightening, or the rim would take on colours darkened by their alpha.
    bleed(straight);

    WebPConfig config;
    WebPPicture picture;
    if (WebPConfigInit(&config) == 0 || WebPPictureInit(&picture) == 0) throw std::runtime_error("libwebp is unfit");
    config.quality = 85;
    config.method = 4;
    // Keeps the colours of fully clear pixels, which the encoder may otherwise change. Without it
    // the bleeding would be lost.
    config.exact = 1;
    config.use_sharp_yuv = 1;
    // Smoothing would wipe the grain off the paper.
    config.filter_strength = 0;

    std::string bytes;
    picture.use_argb = 1;
    picture.width = width;
    picture.height = height;
    picture.argb = straight.pixels.data();
    picture.argb_stride = width;
    picture.custom_ptr = &bytes;
    // libwebp hands over the output in pieces and goes on as long as this returns nonzero.
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* from) {
        static_cast<std::string*>(from->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    const bool encoded = WebPEncode(&config, &picture) != 0;
    // Frees only what libwebp allocated, since the pixels belong to the local copy. It comes
    // before the check so that a failure leaks nothing.
    WebPPictureFree(&picture);
    if (!encoded) throw std::runtime_error("libwebp could not encode a picture");
    return bytes;
}

Bitmap printView(const Cutting& cutting, const Rect& view) {
    // Rounds because the view's sides are whole pixels divided by the density, and multiplying
    // back may land just below a whole number.
    Bitmap bitmap(static_cast<int>(std::lround(view.width * cutting.density)),
                  static_cast<int>(std::lround(view.height * cutting.density)));
    const Surface surface = surfaceOn(bitmap);
    const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    GError* error = nullptr;
    // The document handle and the pen are temporaries that live until the call returns. The flush
    // below then completes the drawing before the pixels are read.
    rsvg_handle_render_document(open(cutting, view).get(), Pen(cairo_create(surface.get())).get(), &viewport, &error);
    check(error, cutting);
    cairo_surface_flush(surface.get());
    return bitmap;
}

Print print(const Cutting& cutting, const Bitmap& grain) {
    const Rect room = roomFor(cutting);
    const Bitmap whole = printView(cutting, room);
    const Extent ink = extentOfInk(whole);
    if (ink.width == 0) throw Mistake(cutting.origin, cutting.name + " draws nothing");
    if (std::max(ink.width, ink.height) > kLargestSide) {
        throw Mistake(cutting.origin, cutting.name + " is more than 4096 pixels across");
    }

    const double pixel = 1 / cutting.density;
    Print result{Bitmap(ink.width, ink.height),
                 {room.left + ink.left * pixel, room.top + ink.top * pixel, ink.width * pixel, ink.height * pixel}};
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) result.bitmap.at(x, y) = whole.sample(ink.left + x, ink.top + y);
    }
    // Comes after trimming, so the grain's tiles start at the corner of the print itself. A grain
    // without pixels means plain paper.
    if (!grain.pixels.empty()) layGrain(result.bitmap, grain, cutting.density);
    return result;
}

}  // namespace fern::baker
