#include "baker/skinning.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "baker/motion.h"

namespace fern::baker {
namespace {

using timeline::Point;
using timeline::Skin;

/// The sides that a mesh may have, in squares of the coverage.
constexpr std::array kMeshSides{2, 3, 4, 6, 8, 12};
/// How many times as long those of the coarser nets are.
constexpr std::array kCoarsenings{2, 3, 5};
/// How far a net may cut the corner of a true bend when a joint turns by one radian: so many units, and a share of
/// the way that the point travels.
constexpr double kSlack = 4;
constexpr double kSlackShare = 0.12;
/// Without a graphics card, setting up a mesh takes as long as filling this many squares.
constexpr int kSquaresToSetUp = 6;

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

struct Mesh {
    int column = 0;
    int row = 0;
    int width = 0;
    int height = 0;
};

bool anyInk(const Coverage& coverage, const Mesh& mesh) {
    for (int i = 0; i < mesh.width * mesh.height; ++i) {
        if (coverage.inked(mesh.column + i % mesh.width, mesh.row + i / mesh.width)) return true;
    }
    return false;
}

/// The meshes of that size which hold any ink.
std::vector<Mesh> netOf(const Coverage& coverage, int width, int height) {
    std::vector<Mesh> net;
    for (int row = 0; row < coverage.rows; row += height) {
        for (int column = 0; column < coverage.columns; column += width) {
            const Mesh mesh{column, row, width, height};
            if (anyInk(coverage, mesh)) net.push_back(mesh);
        }
    }
    return net;
}

/// How fast a point moves as the joint turns, but for a quarter turn that is the same everywhere.
Point swing(const Chain& chain, std::size_t joint, Point p) {
    double share = nearness(chain, p);
    for (std::size_t i = 0; i <= joint; ++i) share *= beyond(chain.joints[i], p);
    return (p - chain.joints[joint].at) * share;
}

/// Whether the straight line between two knots stays near the bend that it stands for.
bool follows(const std::vector<Chain>& chains, Point from, Point to) {
    const Point middle = (from + to) * 0.5;
    for (const Chain& chain : chains) {
        for (std::size_t joint = 0; joint < chain.joints.size(); ++joint) {
            const Point straight = (swing(chain, joint, from) + swing(chain, joint, to)) * 0.5;
            const double slack = kSlack + kSlackShare * length(middle - chain.joints[joint].at);
            if (length(straight - swing(chain, joint, middle)) > slack) return false;
        }
    }
    return true;
}

/// The net that is quickest to draw among those on which a bend still looks round: coarse for a frond, fine for a knee.
template <typename PlaceOf>
std::vector<Mesh> quickestNet(const Coverage& coverage, const std::vector<Chain>& chains, PlaceOf placeOf) {
    const auto round = [&](const Mesh& mesh) {
        const Point topLeft = placeOf(mesh.column, mesh.row);
        const Point topRight = placeOf(mesh.column + mesh.width, mesh.row);
        const Point bottomLeft = placeOf(mesh.column, mesh.row + mesh.height);
        return follows(chains, topRight, bottomLeft) && follows(chains, topLeft, topRight) &&
               follows(chains, topLeft, bottomLeft);
    };
    std::vector<std::vector<Mesh>> nets;
    for (const int width : kMeshSides) {
        for (const int height : kMeshSides) nets.push_back(netOf(coverage, width, height));
    }
    std::ranges::stable_sort(nets, {}, [](const std::vector<Mesh>& net) {
        return net.empty() ? 0 : net.size() * (kSquaresToSetUp + net[0].width * net[0].height);
    });
    const auto found = std::ranges::find_if(nets, [&](const auto& net) { return std::ranges::all_of(net, round); });
    return found != nets.end() ? *found : netOf(coverage, kMeshSides[0], kMeshSides[0]);
}

}  // namespace

Skin weaveSkin(const timeline::Picture& picture, const Coverage& coverage, int bone, const std::vector<Chain>& chains) {
    const double square = Coverage::kSquarePixels / picture.density;
    const auto placeOf = [&](int column, int row) {
        return Point{std::min(picture.box.left + column * square, picture.box.right()),
                     std::min(picture.box.top + row * square, picture.box.bottom())};
    };

    const auto weave = [&](const std::vector<Mesh>& net) {
        Skin skin;
        std::map<std::pair<int, int>, std::uint16_t> knots;
        const auto knot = [&](int column, int row) {
            const auto [place, isNew] = knots.emplace(std::pair(column, row), skin.vertices.size());
            if (isNew) skin.vertices.push_back(vertexAt(placeOf(column, row), bone, chains));
            return place->second;
        };
        for (const auto& [column, row, width, height] : net) {
            const auto topRight = knot(column + width, row);
            const auto bottomLeft = knot(column, row + height);
            skin.triangles.insert(skin.triangles.end(), {knot(column, row), topRight, bottomLeft, topRight,
                                                         knot(column + width, row + height), bottomLeft});
        }
        return skin;
    };

    const std::vector<Mesh> net = quickestNet(coverage, chains, placeOf);
    if (net.empty()) return {};
    Skin skin = weave(net);
    for (const int times : kCoarsenings) {
        skin.coarser.push_back(weave(netOf(coverage, net[0].width * times, net[0].height * times)));
    }
    return skin;
}

}  // namespace fern::baker
