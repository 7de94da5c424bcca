/*
 * Supplies the curves of movement: eases that turn a share of the time into a share of the way,
 * and Path, which bends a smooth line through points. Path's constructor samples the curve into
 * short straight stretches and adds up their lengths, so that at() can go by distance and an even
 * share gives an even pace.
 */
#include "baker/motion.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace fern::baker {
namespace {

using std::numbers::pi;
using timeline::Point;

// Goes backwards first: the result stays below 0 until `eased` passes 1.9 / 2.9, about 0.66, and
// gets down to about -0.12 on the way. It ends at 1.
double windup(double t) {
    constexpr double kDrawBack = 1.9;
    const double eased = (t + smooth(t)) / 2;
    return eased * eased * ((kDrawBack + 1) * eased - kDrawBack);
}

double bounce(double t) {
    constexpr double kFall = 0.46;
    constexpr double kFirstBounce = 0.8;
    if (t < kFall) return t * t / (kFall * kFall);
    if (t < kFirstBounce) return 1 - 0.2 * bow((t - kFall) / (kFirstBounce - kFall));
    return 1 - 0.06 * bow((t - kFirstBounce) / (1 - kFirstBounce));
}

}  // namespace

double linear(double time) {
    return std::clamp(time, 0.0, 1.0);
}

double smooth(double time) {
    return (1 - std::cos(pi * linear(time))) / 2;
}

Ease easeNamed(const std::string& name, const Origin& user) {
    static const std::map<std::string, Ease> kEases{
        {"linear", linear},
        {"smooth", smooth},
        {"in", [](double t) { return t * t; }},
        {"out", [](double t) { return t * (2 - t); }},
        {"windup", windup},
        {"back", [](double t) { return 1 - windup(1 - t); }},
        {"spring", [](double t) { return 1 - std::cos(4.5 * pi * t * std::sqrt(t)) * std::exp(-4 * t); }},
        {"bounce", bounce},
    };
    const auto found = kEases.find(name);
    if (found == kEases.end()) throw Mistake(user, "unknown ease '" + name + "'");
    return found->second;
}

// `ramp` must be 0.5 at most, or the two mirrored halves do not meet. With a ramp of 0.2, time
// 0.25 gives (0.25 - 0.1) / 0.8 = 0.1875, and time 0.75 gives 0.8125.
double cruise(double time, double ramp) {
    if (time > 0.5) return 1 - cruise(1 - time, ramp);
    return (time < ramp ? time * time / (2 * ramp) : time - ramp / 2) / (1 - ramp);
}

Path::Path(const std::vector<Point>& through) : points_{through.front()}, distances_{0} {
    constexpr int kStepsPerStretch = 24;
    for (std::size_t i = 0; i + 1 < through.size(); ++i) {
        const Point from = through[i];
        const Point to = through[i + 1];
        // Each tangent is as long as its own stretch, so a short stretch beside a long one makes no loop.
        const auto tangent = [&](Point direction) {
            // The lower bound avoids a division by zero where the line turns back to the point
            // before, which leaves no direction.
            return direction * (timeline::length(to - from) / std::max(timeline::length(direction), 1e-6));
        };
        const Point leaving = tangent(to - through[i == 0 ? 0 : i - 1]);
        const Point arriving = tangent(through[std::min(i + 2, through.size() - 1)] - from);
        for (int step = 1; step <= kStepsPerStretch; ++step) {
            const double t = static_cast<double>(step) / kStepsPerStretch;
            const Point next = from + (to - from) * (t * t * (3 - 2 * t)) + leaving * (t * (1 - t) * (1 - t)) +
                               arriving * (t * t * (t - 1));
            distances_.push_back(distances_.back() + timeline::length(next - points_.back()));
            points_.push_back(next);
        }
    }
}

Point Path::at(double share) const {
    const double distance = share * length();
    // The search leaves out the first and the last entry, so `i` has a stretch before it even for
    // a share below 0 or above 1; the first or last stretch is then carried on.
    const auto next = std::lower_bound(distances_.begin() + 1, distances_.end() - 1, distance);
    const auto i = static_cast<std::size_t>(next - distances_.begin());
    const double stretch = distances_[i] - distances_[i - 1];
    if (stretch == 0) return points_[i];
    return points_[i - 1] + (points_[i] - points_[i - 1]) * ((distance - distances_[i - 1]) / stretch);
}

}  // namespace fern::baker
