#pragma once

#include <string>
#include <vector>

#include "baker/support.h"
#include "timeline/geometry.h"

namespace fern::baker {

/// Takes the share of the time that has passed to the share of the way that is done.
using Ease = double (*)(double);

/// Both hold at their ends beyond 0 and 1.
double linear(double time);
double smooth(double time);
Ease easeNamed(const std::string& name, const Origin& user);

/// Gets up to speed over the share `ramp` of the time, keeps it, and slows down as long.
double cruise(double time, double ramp);

/// 0 at both ends and 1 in the middle, as a thrown thing flies.
constexpr double bow(double time) {
    return 4 * time * (1 - time);
}

/// A smooth line through some points.
class Path {
public:
    explicit Path(const std::vector<timeline::Point>& through);

    double length() const { return distances_.back(); }
    /// At that share of its length; it runs straight on beyond both ends, for eases that overshoot.
    timeline::Point at(double share) const;

private:
    std::vector<timeline::Point> points_;
    std::vector<double> distances_;
};

}  // namespace fern::baker
