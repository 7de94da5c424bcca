/*
 * Reads YAML into a tree of Nodes that remember their file and line, and gives typed access that
 * refuses a wrong value at its place. Definitions keeps such trees by name: lineage() follows
 * `like` from a definition to its ancestors, fills in the variables that `with` gives, and returns
 * them oldest first. inherited() and inheritedEntries() rely on that order to let the youngest
 * win.
 */
#include "baker/node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace fern::baker {

class NodeReader {
public:
    explicit NodeReader(const std::filesystem::path& file) : file_(file.string()), source_(readFile(file)) {}

    Node read() const {
        try {
            return convert(YAML::Load(source_), 1);
        } catch (const YAML::Exception& error) {
            throw Mistake({file_, error.mark.line + 1}, "malformed YAML: " + error.msg);
        }
    }

private:
    Node convert(const YAML::Node& yaml, int fallbackLine) const {
        Node node;
        // A null value takes the line of its key or list instead of a mark of its own; its text
        // stays empty, so items() gives nothing for it. Marks count lines from 0, hence the 1.
        node.origin_ = {file_, yaml.IsNull() ? fallbackLine : yaml.Mark().line + 1};
        if (yaml.IsScalar()) {
            node.text_ = yaml.Scalar();
            // A block of lines begins below its bar.
            if (source_[static_cast<std::size_t>(yaml.Mark().pos)] == '|') ++node.origin_.line;
        } else if (yaml.IsSequence()) {
            node.kind_ = Node::Kind::List;
            for (const auto& item : yaml) node.children_.push_back(convert(item, node.origin_.line));
        } else if (yaml.IsMap()) {
            node.kind_ = Node::Kind::Map;
            for (const auto& entry : yaml) {
                Node child = convert(entry.second, entry.first.Mark().line + 1);
                child.key_ = entry.first.Scalar();
                // Looked up before the child is added, or it would find itself.
                if (node.find(child.key_) != nullptr) child.refuse("'" + child.key_ + "' is given twice");
                node.children_.push_back(std::move(child));
            }
        }
        return node;
    }

    std::string file_;
    std::string source_;
};

namespace {

// Puts in the value of each $name or ${name}: with a = 1 and b = 2, "$a-${b}c" becomes "1-2c".
// Braces are needed where a letter, digit or underscore follows the name. The search goes on
// behind the name in the original text, so a $ inside a value is not filled again.
std::string fill(const std::string& text, const Variables& variables, const Origin& origin) {
    std::string result;
    std::size_t done = 0;
    for (std::size_t sign = text.find('$'); sign != std::string::npos; sign = text.find('$', done)) {
        const bool braced = text[sign + 1] == '{';
        const std::size_t start = sign + (braced ? 2 : 1);
        std::size_t end = start;
        while (std::isalnum(static_cast<unsigned char>(text[end])) != 0 || text[end] == '_') ++end;
        const std::string name = text.substr(start, end - start);
        const auto value = variables.find(name);
        if (value == variables.end()) {
            // In a block of several lines the origin is that of the first, so the line breaks
            // before the sign are added to it.
            const auto linesAbove = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(sign), '\n');
            throw Mistake({origin.file, origin.line + static_cast<int>(linesAbove)}, "no `with` gives $" + name);
        }
        result += text.substr(done, sign - done) + value->second;
        done = end + (braced && text[end] == '}' ? 1 : 0);
    }
    return result + text.substr(done);
}

}  // namespace

// The whole text must be one finite number: "12px", " 5", "+5", "inf" and an empty text are
// refused.
double parseNumber(std::string_view text, const Origin& origin) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw Mistake(origin, "'" + std::string(text) + "' is not a number");
    }
    return value;
}

Node Node::load(const std::filesystem::path& file) {
    return NodeReader(file).read();
}

const std::string& Node::text() const {
    if (kind_ != Kind::Text) refuse("a single value is wanted here");
    return text_;
}

double Node::number() const {
    return parseNumber(text(), origin_);
}

int Node::count() const {
    const double value = number();
    // The upper bound also keeps the cast to int within range.
    if (value < 1 || value > 1e6 || value != std::floor(value)) refuse("a whole number from 1 up is wanted here");
    return static_cast<int>(value);
}

bool Node::flag() const {
    if (text() != "yes" && text() != "no" && text() != "true" && text() != "false") refuse("yes or no is wanted here");
    return text() == "yes" || text() == "true";
}

timeline::Point Node::point() const {
    if (kind_ != Kind::List || children_.size() != 2) refuse("a point [x, y] is wanted here");
    return {children_[0].number(), children_[1].number()};
}

// A single value or a map stands for a list of one, and an empty text for a list of none.
std::vector<Node> Node::items() const {
    if (kind_ == Kind::List) return children_;
    return kind_ == Kind::Text && text_.empty() ? std::vector<Node>{} : std::vector{*this};
}

// An empty value passes as a map without keys, so find() gives null on it. On a text with content,
// or a list with items, this refuses, and find() with it.
const std::vector<Node>& Node::entries() const {
    if (kind_ != Kind::Map && !items().empty()) refuse("keys with values are wanted here");
    return children_;
}

std::vector<Node> Node::lines() const {
    std::vector<Node> result;
    for (const Node& item : items()) {
        std::istringstream stream(item.text());
        Node line;
        for (line.origin_ = item.origin_; std::getline(stream, line.text_); ++line.origin_.line) result.push_back(line);
    }
    return result;
}

// The pointer leads into this node's children, so it lasts no longer than they do.
const Node* Node::find(std::string_view key) const {
    const auto found = std::ranges::find(entries(), key, &Node::key_);
    return found == children_.end() ? nullptr : &*found;
}

const Node& Node::operator[](std::string_view key) const {
    const Node* found = find(key);
    if (found == nullptr) refuse("'" + std::string(key) + "' is missing");
    return *found;
}

double Node::numberOr(std::string_view key, double otherwise) const {
    const Node* found = find(key);
    return found != nullptr ? found->number() : otherwise;
}

std::string Node::textOr(std::string_view key, const std::string& otherwise) const {
    const Node* found = find(key);
    return found != nullptr ? found->text() : otherwise;
}

bool Node::flagOr(std::string_view key, bool otherwise) const {
    const Node* found = find(key);
    return found != nullptr ? found->flag() : otherwise;
}

void Node::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Node& entry : entries()) {
        if (std::ranges::find(keys, entry.key_) == keys.end()) entry.refuse("unknown key '" + entry.key_ + "'");
    }
}

// Fills keys as well as texts, all the way down, and leaves this node as it was.
Node Node::filled(const Variables& variables) const {
    Node copy = *this;
    copy.key_ = fill(key_, variables, origin_);
    copy.text_ = fill(text_, variables, origin_);
    for (Node& child : copy.children_) child = child.filled(variables);
    return copy;
}

void Definitions::add(const Node& definition) {
    const auto [place, isNew] = all_.emplace(definition.key(), definition);
    if (!isNew) {
        definition.refuse("the " + noun_ + " '" + definition.key() + "' is also in " + place->second.origin().file);
    }
}

const Node& Definitions::named(const std::string& name, const Origin& user) const {
    const auto found = all_.find(name);
    if (found == all_.end()) throw Mistake(user, "unknown " + noun_ + " '" + name + "'");
    return found->second;
}

// The walk goes from the youngest upwards and keeps the first value of a variable, so the caller's
// wins, then the youngest definition's. If a clip gives size 2 and the one it is like gives size
// 1, $size is 2 in both.
std::vector<Node> Definitions::lineage(const std::string& name, const Origin& user, Variables given) const {
    std::vector<Node> line;
    for (const Node* next = &named(name, user); next != nullptr;) {
        // A line longer than the number of definitions must hold one of them twice, so the chain
        // of `like` runs in a ring.
        if (line.size() > all_.size()) next->refuse("the " + noun_ + " '" + next->key() + "' is like itself");
        line.insert(line.begin(), *next);
        for (const auto& [variable, value] : textsUnder(*next, "with")) {
            // A value may itself use variables gathered so far, such as those of younger
            // definitions.
            if (!given.contains(variable)) given[variable] = fill(value, given, next->origin());
        }
        // `like` is followed as written, because the variables are filled in only after the walk.
        const Node* like = next->find("like");
        next = like != nullptr ? &named(like->text(), like->origin()) : nullptr;
    }
    for (Node& definition : line) definition = definition.filled(given);
    return line;
}

// The result points into `lineage`, which must outlive it.
const Node* inherited(const std::vector<Node>& lineage, std::string_view key) {
    const Node* youngest = nullptr;
    for (const Node& definition : lineage) {
        if (const Node* found = definition.find(key)) youngest = found;
    }
    return youngest;
}

// Merges key by key: a younger entry replaces the older one whole, without merging what lies below
// it, and keys that only an ancestor has are kept.
std::map<std::string, Node> inheritedEntries(const std::vector<Node>& lineage, std::string_view key) {
    std::map<std::string, Node> merged;
    for (const Node& definition : lineage) {
        if (const Node* map = definition.find(key)) {
            for (const Node& entry : map->entries()) merged[entry.key()] = entry;
        }
    }
    return merged;
}

Variables textsUnder(const Node& node, std::string_view key) {
    Variables texts;
    if (const Node* map = node.find(key)) {
        for (const Node& entry : map->entries()) texts[entry.key()] = entry.text();
    }
    return texts;
}

}  // namespace fern::baker
