#pragma once

#include <vector>

#include "baker/pictures.h"

namespace fern::baker {

/// A row of joints inside one piece, such as a tail.
struct Chain {
    /// It moves whatever lies beyond the line through `at` across `axis`, with a blend of `soft` to both sides.
    struct Joint {
        int bone = 0;
        timeline::Point at;
        timeline::Point axis;
        double soft = 0;
    };

    std::vector<Joint> joints;
    timeline::Point tip;
    /// How far from the chain it still pulls; 0 for any distance.
    double reach = 0;
};

/// Lays a net over the picture's ink. What no chain pulls stays with `bone`.
timeline::Skin weaveSkin(const timeline::Picture& picture, const Coverage& coverage, int bone,
                         const std::vector<Chain>& chains);

}  // namespace fern::baker
