#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "baker/skeleton.h"
#include "baker/tracks.h"

namespace fern::baker {

/// A sound cue, until it is known that there is such a sound.
struct WrittenCue {
    int frame = 1;
    std::string sound;
    Origin origin;
};

/// A movement that is added to whatever pose a figure is in.
struct Action {
    /// How the feet go, for an action that covers ground.
    struct Gait {
        double stride = 0;
        double lift = 0;
        double air = 0;
    };

    /// Frame 0 equals the last, so that it can repeat.
    Tracks tracks;
    std::vector<WrittenCue> cues;
    std::optional<Gait> gait;
    /// The frames over which it sets in and dies away.
    int fade = 0;
};

/// A rig with all that it can do.
class Puppet {
public:
    Puppet(const std::vector<Node>& lineage, PictureOrders& pictures);

    const std::string& name() const { return skeleton_.rig().name; }
    const Skeleton& skeleton() const { return skeleton_; }
    const std::vector<Node>& life() const { return life_; }

    /// A number, or a percentage of the rig's height.
    double distance(const std::string& text, const Origin& origin) const;
    double height() const { return height_; }

    const Node* findPose(const std::string& name) const;
    bool isGait(const std::string& name) const;
    const Action& action(const std::string& name, const Origin& user);
    /// The action's place among the rig's loops.
    int loop(const std::string& name, const Origin& user);

    /// The cues of all the actions that have been worked out.
    std::vector<WrittenCue> cues() const;
    timeline::Rig finish(const BakedPictures& baked) const;

private:
    Action rehearse(const Node& definition);

    Skeleton skeleton_;
    double height_ = 100;
    std::vector<Node> life_;
    std::map<std::string, Node> poses_;
    std::map<std::string, Node> definitions_;
    std::map<std::string, Action> actions_;
    std::set<std::string> inRehearsal_;
    std::vector<std::string> loops_;
};

}  // namespace fern::baker
