#pragma once

#include <libxml/tree.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "baker/support.h"
#include "timeline/geometry.h"

namespace fern::baker {

/// From "#43aea0" to the colour that takes its place.
using Recolouring = std::map<std::string, std::string>;

/// One piece cut out of its drawing together with all that it refers to, and nothing else: a change elsewhere in the
/// drawing leaves it as it was, and so its picture need not be baked again.
struct Cutting {
    std::string name;
    Origin origin;
    double density = 1;
    bool grain = true;
    std::string markup;

    /// A whole SVG document that shows `view`, one unit to a pixel.
    std::string document(const timeline::Rect& view) const;
};

/// All the SVG files of the book.
class Drawings {
public:
    explicit Drawings(const std::filesystem::path& assets);

    /// The ids of a drawing's pieces.
    std::vector<std::string> pieces(const std::string& drawing, const Origin& user) const;
    /// `name` is "chapter1/set#sky".
    Cutting cut(const std::string& name, const Recolouring& colours, const Origin& user) const;

private:
    struct Drawing {
        std::string file;
        std::shared_ptr<xmlDoc> document;
        std::map<std::string, xmlNode*> elements;
        std::map<std::string, xmlNode*> pieces;
        std::string styles;
    };

    static Drawing read(const std::filesystem::path& file);
    const Drawing& named(const std::string& drawing, const Origin& user) const;
    void gatherReferences(const Drawing& drawing, xmlNode* element, std::map<std::string, xmlNode*>& found) const;

    std::map<std::string, Drawing> drawings_;
    /// Those directly in the assets folder, which lend their ids to all others.
    std::vector<const Drawing*> shared_;
};

}  // namespace fern::baker
