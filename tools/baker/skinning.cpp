#include "baker/skinning.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "baker/motion.h"

namespace fern::baker {
namespace {

using timeline::Point;
using timeline::Skin;

/// Fine enough for a bend to look round, and coarse enough for a screen without a graphics card.
constexpr int kMeshesAcross = 30;
constexpr int kLeastSquaresToAMesh = 2;

double beyond(const Chain::Joint& joint, Point p) {
    return smooth(0.5 + dot(p - joint.at, joint.axis) / (length(joint.axis) * 2 * joint.soft));
}

double nearness(const Chain& chain, Point p) {
    if (chain.reach == 0) return 1;
    double distance = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < chain.joints.size(); ++i) {
        const Point from = chain.joints[i].at;
        const Point line = (i + 1 < chain.joints.size() ? chain.joints[i + 1].at : chain.tip) - from;
        distance = std::min(distance, length(p - from - line * linear(dot(p - from, line) / dot(line, line))));
    }
    return 1 - smooth(2 * (distance / chain.reach - 1));
}

Skin::Vertex vertexAt(Point p, int bone, const std::vector<Chain>& chains) {
    struct Pull {
        double weight;
        int bone;
    };
    std::vector<Pull> pulls{{1, bone}};
    for (const Chain& chain : chains) {
        // Each joint takes over a share of what the one before it holds.
        std::size_t holder = 0;
        for (const Chain::Joint& joint : chain.joints) {
            const double taken = pulls[holder].weight * beyond(joint, p) * (holder == 0 ? nearness(chain, p) : 1);
            pulls[holder].weight -= taken;
            holder = pulls.size();
            pulls.push_back({taken, joint.bone});
        }
    }
    std::ranges::stable_sort(pulls, std::greater(), &Pull::weight);
    pulls.resize(Skin::kPulls, {0, 0});
    double total = 0;
    for (const Pull& pull : pulls) total += pull.weight;

    Skin::Vertex vertex{static_cast<float>(p.x), static_cast<float>(p.y)};
    for (std::size_t i = 0; i < Skin::kPulls; ++i) {
        vertex.bones[i] = static_cast<std::uint8_t>(pulls[i].bone);
        vertex.weights[i] = static_cast<float>(pulls[i].weight / total);
    }
    return vertex;
}

bool anyInk(const Coverage& coverage, int column, int row, int side) {
    for (int i = 0; i < side * side; ++i) {
        if (coverage.inked(column + i % side, row + i / side)) return true;
    }
    return false;
}

}  // namespace

Skin weaveSkin(const timeline::Picture& picture, const Coverage& coverage, int bone, const std::vector<Chain>& chains) {
    const int side = std::max(kLeastSquaresToAMesh, std::max(coverage.columns, coverage.rows) / kMeshesAcross + 1);
    const double square = Coverage::kSquarePixels / picture.density;

    Skin skin;
    std::map<std::pair<int, int>, std::uint16_t> knots;
    const auto knot = [&](int column, int row) {
        const auto [place, isNew] = knots.emplace(std::pair(column, row), skin.vertices.size());
        if (isNew) {
            const Point p{std::min(picture.box.left + column * square, picture.box.right()),
                          std::min(picture.box.top + row * square, picture.box.bottom())};
            skin.vertices.push_back(vertexAt(p, bone, chains));
        }
        return place->second;
    };
    for (int row = 0; row < coverage.rows; row += side) {
        for (int column = 0; column < coverage.columns; column += side) {
            if (!anyInk(coverage, column, row, side)) continue;
            const auto topRight = knot(column + side, row);
            const auto bottomLeft = knot(column, row + side);
            skin.triangles.insert(skin.triangles.end(), {knot(column, row), topRight, bottomLeft, topRight,
                                                         knot(column + side, row + side), bottomLeft});
        }
    }
    return skin;
}

}  // namespace fern::baker
