#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "baker/support.h"
#include "timeline/geometry.h"

namespace fern::baker {

using Variables = std::map<std::string, std::string>;

/// A piece of YAML that remembers where it was written, and answers a wrong question with a Mistake.
class Node {
public:
    static Node load(const std::filesystem::path& file);

    const Origin& origin() const { return origin_; }
    /// The key that it stands under in a map.
    const std::string& key() const { return key_; }
    bool isMap() const { return kind_ == Kind::Map; }

    const std::string& text() const;
    double number() const;
    int count() const;
    bool flag() const;
    timeline::Point point() const;

    /// The items of a list; anything else counts as a list of itself.
    std::vector<Node> items() const;
    const std::vector<Node>& entries() const;
    /// Each line of a text, or of a list of texts, with its own origin.
    std::vector<Node> lines() const;

    const Node* find(std::string_view key) const;
    const Node& operator[](std::string_view key) const;
    double numberOr(std::string_view key, double otherwise) const;
    std::string textOr(std::string_view key, const std::string& otherwise) const;
    bool flagOr(std::string_view key, bool otherwise) const;
    /// A misspelt key must not pass unseen.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    /// With every `$name` filled in.
    Node filled(const Variables& variables) const;

    [[noreturn]] void refuse(const std::string& cause) const { throw Mistake(origin_, cause); }

private:
    enum class Kind { Text, List, Map };
    friend class NodeReader;

    Kind kind_ = Kind::Text;
    Origin origin_;
    std::string key_;
    std::string text_;
    std::vector<Node> children_;
};

/// The clips, or the rigs, of all files by their names.
class Definitions {
public:
    explicit Definitions(std::string noun) : noun_(std::move(noun)) {}

    void add(const Node& definition);
    const std::map<std::string, Node>& all() const { return all_; }
    const Node& named(const std::string& name, const Origin& user) const;

    /// The definition behind all those that it is `like`, the oldest first, with the values of `with` filled in.
    std::vector<Node> lineage(const std::string& name, const Origin& user, Variables given = {}) const;

private:
    std::string noun_;
    std::map<std::string, Node> all_;
};

/// What the youngest of a lineage that has the key gives for it.
const Node* inherited(const std::vector<Node>& lineage, std::string_view key);
/// The entries of the maps under that key, the younger over the older.
std::map<std::string, Node> inheritedEntries(const std::vector<Node>& lineage, std::string_view key);
/// The texts of the map under that key, if there is one.
Variables textsUnder(const Node& node, std::string_view key);

double parseNumber(std::string_view text, const Origin& origin);

}  // namespace fern::baker
