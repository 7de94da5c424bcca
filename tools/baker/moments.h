#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "baker/node.h"

namespace fern::baker {

/// The moments that a character's clip names for the code, which knows it by these names alone: where it rests, with
/// the buttons that stand there; where the segments begin that the code starts; and where those end that lead back
/// to a rest.
class Moments {
public:
    struct Named {
        std::string name;
        int frame = 0;
        /// Only a rest has buttons, in the order in which its clip lists them.
        std::vector<std::string> buttons = {};
    };

    /// What the clip's `character`, its segments' `start=`, `rest=` and `end=`, its lines `N rest NAME`, `N start NAME`
    /// and `N end NAME`, and its buttons' `rest:` name; nothing if it has no `character`.
    static std::optional<Moments> of(const std::vector<Node>& lineage, const std::string& symbol);

    const std::string& character() const { return character_; }
    const std::string& symbol() const { return symbol_; }
    const std::vector<Named>& rests() const { return rests_; }
    const std::vector<Named>& starts() const { return starts_; }
    const std::vector<Named>& ends() const { return ends_; }

    /// The frame of any moment by its name, or nothing if it names none.
    std::optional<int> frameOf(const std::string& name) const;

private:
    void add(std::vector<Named>& kind, const std::string& name, int frame, const Origin& origin);

    std::string character_;
    std::string symbol_;
    std::vector<Named> rests_;
    std::vector<Named> starts_;
    std::vector<Named> ends_;
};

/// The moments of every chapter's characters, as a header for each chapter that the code includes:
/// `chapters/chapterN/moments.h` below `folder`. A header that would not change is left as it is.
void writeMomentHeaders(const std::filesystem::path& assets, const std::filesystem::path& folder);

}  // namespace fern::baker
