#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/node.h"
#include "baker/skinning.h"
#include "timeline/rig.h"

namespace fern::baker {

/// A rig's `parts` and `marks`: its bones and pieces, and the names by which scripts know them.
class Skeleton {
public:
    /// The bone that stays on the ground when `whole` leaves it; the parts on it are the figure's shadow.
    static constexpr int kGround = 0;
    static constexpr int kWhole = 1;
    static constexpr int kSpin = 2;

    struct Mark {
        int bone = 0;
        timeline::Point at;
    };

    /// Bones that swing after the one that they hang on.
    struct Loose {
        std::vector<int> bones;
        timeline::Point tip;
        double lag = 0;
    };

    Skeleton(const std::vector<Node>& lineage, PictureOrders& pictures);

    /// Still without skins and loops.
    const timeline::Rig& rig() const { return rig_; }
    /// One bone for a part, several for a chain, none for an unknown name.
    std::vector<int> bonesNamed(const std::string& name) const;
    int lookNamed(int bone, const std::string& look, const Origin& user) const;
    Mark markNamed(const std::string& name, const Origin& user) const;
    bool hasMark(const std::string& name) const { return marks_.contains(name); }
    const std::vector<Loose>& loose() const { return loose_; }
    /// For each leg of the rig, when in a gait's round it lifts.
    const std::vector<double>& steps() const { return steps_; }

    timeline::Rig skinned(const BakedPictures& baked) const;

private:
    struct Wardrobe;

    int addBone(const std::string& name, int parent, timeline::Point pivot, const Node& part);
    void addBones(const Node& part, int parent);
    void addLeg(const Node& part, int thigh);
    void addChain(const Node& chain, int owner);
    void addPiece(const Node& part, const Wardrobe& wardrobe);

    timeline::Rig rig_;
    std::map<std::string, std::vector<int>> bones_;
    std::map<std::string, Mark> marks_;
    std::map<int, std::vector<std::string>> looks_;
    std::map<int, std::vector<Chain>> chains_;
    std::vector<Loose> loose_;
    std::vector<double> steps_;
};

}  // namespace fern::baker
