/*
 * Turns bitmaps into textured triangles and hands them to SDL. A stiff bitmap starts as the
 * four-cornered outline of its matrix, taken whole or cut by patches of pixels, and each polygon
 * that comes of it becomes a fan of triangles. A skinned picture takes the knots and triangles of
 * one of its nets instead, with the knots bent by the bones. Either way the result is one list of
 * vertices and one of indices into it, which drawing leaves as they are: triangles too large for
 * SDL are split in a copy.
 */
#include "platform/sdl/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

namespace fern::platform::sdl {
namespace {

using timeline::Matrix;
using timeline::Point;
using timeline::Rect;
using timeline::Skin;
using Polygon = std::vector<Point>;

/// How far a coarser net may stray: too little to be seen when one net takes over from another.
constexpr double kSlackPixels = 0.5;
/// Without a graphics card, setting up a triangle takes as long as filling this many pixels.
constexpr double kPixelsToSetUp = 70;
/// SDL's software renderer overflows on triangles much wider or taller than this, and reads far outside the bitmap.
constexpr float kLargestSide = 256;

// The corners run around the outline, so that neighbours in the list share a side. Both the
// cutting and the fan of triangles rely on that order.
Polygon outlineOf(const Matrix& placed) {
    return {placed.apply(Point{0, 0}), placed.apply(Point{1, 0}), placed.apply(Point{1, 1}), placed.apply(Point{0, 1})};
}

/// The part of a convex polygon on one side of `edge` along an axis: above it if `side` is 1, below it if -1.
Polygon cut(const Polygon& polygon, double Point::*axis, double edge, double side) {
    Polygon rest;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i];
        const Point to = polygon[(i + 1) % polygon.size()];
        const double fromInside = (from.*axis - edge) * side;
        const double toInside = (to.*axis - edge) * side;
        if (fromInside >= 0) rest.push_back(from);
        // The side crosses the edge, so the crossing point joins the rest. From x = 2 to x = 10
        // with the edge at 4 and `side` 1, the distances are -2 and 6, the fraction is -2 / -8 =
        // 0.25, and the point lies at x = 4. A corner right on the edge makes the product 0 and is
        // kept just once, by the line above.
        if (fromInside * toInside < 0) rest.push_back(from + (to - from) * (fromInside / (fromInside - toInside)));
    }
    return rest;
}

/// About how far the straight line between two knots strays from the bend that it stands for.
Point strayOf(const Skin::Vertex& from, const Skin::Vertex& to, std::span<const Matrix> bones) {
    // The side as the bones of one end alone would carry it. Being a difference of two points, it
    // holds no shift, only turn and stretch.
    const auto carried = [&](const Skin::Vertex& by) {
        return Skin::Vertex{to.x, to.y, by.bones, by.weights}.bentBy(bones) -
               Skin::Vertex{from.x, from.y, by.bones, by.weights}.bentBy(bones);
    };
    // If the pull passes evenly from one end's bones to the other's, the gap at a share t of the
    // way is t(1 - t) times this difference, which is largest halfway, at a quarter. Ends with the
    // same bones and weights give zero.
    return (carried(from) - carried(to)) * 0.25;
}

bool looksRound(const Skin& net, std::span<const Matrix> bones, double pixelsToAUnit) {
    // Bent knots are in the skin's units, so the slack is brought to them: at 2 pixels to a unit,
    // half a pixel is 0.25 units.
    const double slack = kSlackPixels / pixelsToAUnit;
    for (std::size_t first = 0; first < net.triangles.size(); first += 3) {
        for (std::size_t side = 0; side < 3; ++side) {
            const Point stray = strayOf(net.vertices[net.triangles[first + side]],
                                        net.vertices[net.triangles[first + (side + 1) % 3]], bones);
            if (dot(stray, stray) > slack * slack) return false;
        }
    }
    return true;
}

/// In pixels to be filled.
double costOf(const Skin& net, double pixelsToAUnit) {
    double cost = 0;
    for (std::size_t first = 0; first < net.triangles.size(); first += 3) {
        const auto corner = [&](std::size_t i) {
            const Skin::Vertex& knot = net.vertices[net.triangles[first + i]];
            return Point{knot.x, knot.y} * pixelsToAUnit;
        };
        // Half the cross product is the triangle's area, whichever way round it runs. Legs of 20
        // and 10 pixels cost 70 + 100 = 170. The knots are taken unbent, so the cost does not
        // depend on the pose.
        cost += kPixelsToSetUp + std::abs(cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return cost;
}

// Goes through the coarser nets in their stored order and stops at the first that costs more than
// the best so far or strays too far; those after it are not tried, so their order matters. At
// equal cost the later net wins. The result refers into `skin` and must not outlive it.
const Skin& quickestNet(const Skin& skin, std::span<const Matrix> bones, double pixelsToAUnit) {
    const Skin* best = &skin;
    for (const Skin& net : skin.coarser) {
        if (costOf(net, pixelsToAUnit) > costOf(*best, pixelsToAUnit) || !looksRound(net, bones, pixelsToAUnit)) break;
        best = &net;
    }
    return *best;
}

// Takes the colour of one end, which is enough because every vertex of a mesh is given the same
// colour.
SDL_Vertex halfway(const SDL_Vertex& from, const SDL_Vertex& to) {
    return {{(from.position.x + to.position.x) / 2, (from.position.y + to.position.y) / 2},
            from.color,
            {(from.tex_coord.x + to.tex_coord.x) / 2, (from.tex_coord.y + to.tex_coord.y) / 2}};
}

using Corners = std::array<int, 3>;

Corners cornersAt(std::span<const int> indices, std::size_t first) {
    return {indices[first], indices[first + 1], indices[first + 2]};
}

/// The triangle's longest side, as the corner from which it runs to the next, and its length on screen.
std::pair<int, float> longestSide(const Corners& corners, std::span<const SDL_Vertex> vertices) {
    std::pair<int, float> longest{0, 0.0F};
    for (int i = 0; i < 3; ++i) {
        const SDL_FPoint& from = vertices[corners[i]].position;
        const SDL_FPoint& to = vertices[corners[(i + 1) % 3]].position;
        // The larger of width and height rather than the true length, since the limit is on how
        // wide or tall a triangle is: a side of 200 by 240 counts as 240 and passes.
        const float length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
        if (length > longest.second) longest = {i, length};
    }
    return longest;
}

/// Halves the triangle across its longest side until each part is small enough.
void addSmall(const Corners& corners, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    const auto [longest, length] = longestSide(corners, vertices);
    if (length <= kLargestSide) {
        indices.insert(indices.end(), corners.begin(), corners.end());
        return;
    }
    const int from = corners[longest];
    const int to = corners[(longest + 1) % 3];
    const int across = corners[(longest + 2) % 3];
    // The index that the new vertex is about to get, so it must be read before the vertex is
    // added.
    const int middle = static_cast<int>(vertices.size());
    vertices.push_back(halfway(vertices[from], vertices[to]));
    // Both halves keep the turning sense of the whole and share the new side. A side of 600
    // becomes two of 300, then four of 150.
    addSmall({from, middle, across}, vertices, indices);
    addSmall({middle, to, across}, vertices, indices);
}

}  // namespace

double scaleOf(const Matrix& m) {
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

Mesh Mesh::whole(const Matrix& placed, SDL_Color colour) {
    Mesh mesh;
    mesh.addPolygon(outlineOf(placed), placed.inverse(), colour);
    return mesh;
}

Mesh Mesh::within(std::span<const SDL_Rect> patches, const Matrix& placed, SDL_Color colour) {
    Mesh mesh;
    const Polygon outline = outlineOf(placed);
    // `placed` must have an area, or there is no way back from pixels to the bitmap.
    const Matrix toBitmap = placed.inverse();
    // Patches meet between pixels, so no rounding can open a seam, however the bitmap is turned.
    for (const SDL_Rect& patch : patches) {
        // A patch at x = 10 with a width of 5 keeps what lies from 10 to 15. Cutting a convex
        // polygon leaves it convex, as the fan needs, and a patch beside the outline leaves
        // nothing and adds no triangles.
        const Polygon upright = cut(cut(outline, &Point::x, patch.x, 1), &Point::x, patch.x + patch.w, -1);
        mesh.addPolygon(cut(cut(upright, &Point::y, patch.y, 1), &Point::y, patch.y + patch.h, -1), toBitmap, colour);
    }
    return mesh;
}

Mesh Mesh::bent(const timeline::PictureDraw& item, const Matrix& toScreen, SDL_Color colour) {
    Mesh mesh;
    const Matrix matrix = toScreen * item.matrix;
    const Rect& box = item.picture->box;
    const Skin& net = quickestNet(*item.skin, item.bones, scaleOf(matrix));
    mesh.vertices_.reserve(net.vertices.size());
    for (const auto& vertex : net.vertices) {
        // The bones move the knot within the picture, then the matrix takes it to the screen. Its
        // place in the bitmap comes from where it lay before bending, so the image is carried
        // along with the net.
        mesh.addVertex(matrix.apply(vertex.bentBy(item.bones)),
                       {(vertex.x - box.left) / box.width, (vertex.y - box.top) / box.height}, colour);
    }
    mesh.indices_.assign(net.triangles.begin(), net.triangles.end());
    return mesh;
}

Rect Mesh::reach() const {
    // Starting from a vertex rather than from zero keeps the box from stretching to the screen's
    // corner.
    SDL_FPoint least = vertices_.front().position;
    SDL_FPoint most = least;
    for (const SDL_Vertex& vertex : vertices_) {
        least = {std::min(least.x, vertex.position.x), std::min(least.y, vertex.position.y)};
        most = {std::max(most.x, vertex.position.x), std::max(most.y, vertex.position.y)};
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

void Mesh::draw(SDL_Renderer& renderer, SDL_Texture& texture, SDL_BlendMode blending) const {
    if (indices_.empty()) return;
    SDL_SetTextureBlendMode(&texture, blending);
    const auto large = [&](std::size_t first) {
        return longestSide(cornersAt(indices_, first), vertices_).second > kLargestSide;
    };
    bool anyLarge = false;
    for (std::size_t first = 0; first < indices_.size() && !anyLarge; first += 3) anyLarge = large(first);
    if (!anyLarge) {
        SDL_RenderGeometry(&renderer, &texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        return;
    }
    // The copy keeps the old vertices at their places and new ones are only appended, so the old
    // indices stay valid throughout. Meshes without large triangles have been drawn above without
    // this copy.
    std::vector<SDL_Vertex> vertices = vertices_;
    std::vector<int> indices;
    for (std::size_t first = 0; first < indices_.size(); first += 3) {
        addSmall(cornersAt(indices_, first), vertices, indices);
    }
    SDL_RenderGeometry(&renderer, &texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Mesh::addVertex(Point onScreen, Point inBitmap, SDL_Color colour) {
    // SDL refuses a mesh that reaches beyond its texture, however little.
    const auto share = [](double value) { return std::clamp(static_cast<float>(value), 0.F, 1.F); };
    vertices_.push_back({{static_cast<float>(onScreen.x), static_cast<float>(onScreen.y)},
                         colour,
                         {share(inBitmap.x), share(inBitmap.y)}});
}

void Mesh::addPolygon(std::span<const Point> corners, const Matrix& toBitmap, SDL_Color colour) {
    const int first = static_cast<int>(vertices_.size());
    for (const Point corner : corners) addVertex(corner, toBitmap.apply(corner), colour);
    // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4, counted from `first`. Fewer than
    // three give none.
    for (int i = 2; i < std::ssize(corners); ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

}  // namespace fern::platform::sdl
