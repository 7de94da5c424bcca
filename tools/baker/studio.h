#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "baker/node.h"
#include "baker/pictures.h"
#include "baker/puppet.h"
#include "timeline/library.h"

namespace fern::baker {

class ClipPlan;

/// What the book's YAML files define, as they were written.
struct DefinitionsOfTheBook {
    Definitions rigs{"rig"};
    Definitions clips{"clip"};
    std::vector<Node> scenes;
};

DefinitionsOfTheBook readDefinitions(const std::filesystem::path& assets);

/// All the rigs and clips of the book, through which they find each other.
class Studio {
public:
    Studio(const std::filesystem::path& assets, std::vector<timeline::Sound> sounds);
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio();

    PictureOrders& pictures() { return pictures_; }
    const Definitions& clipDefinitions() const { return book_.clips; }

    /// Places in the library.
    int rigNumber(const Node& name) const;
    int symbolNumber(const std::string& name, const Origin& user) const;

    Puppet& puppet(int number) { return *puppets_[number]; }
    ClipPlan& clip(int number) { return *clips_[number]; }
    void expectSound(const std::string& name, bool tune, const Origin& user) const;

    timeline::Library bake(const Folders& folders);

private:
    void refuseNesting(int clip, std::vector<int>& path, std::vector<bool>& cleared) const;
    /// The book's one clip, with every scene's pages on it; `pages` gets their numbers in the book's order.
    timeline::Symbol bindRoot(const std::vector<timeline::Symbol>& symbols, std::vector<int>& pages) const;

    Drawings drawings_;
    PictureOrders pictures_{drawings_};
    std::vector<timeline::Sound> sounds_;
    DefinitionsOfTheBook book_;
    std::vector<std::unique_ptr<Puppet>> puppets_;
    std::vector<std::unique_ptr<ClipPlan>> clips_;
};

}  // namespace fern::baker
