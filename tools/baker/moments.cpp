/*
 * Collects the named frames of a character's clip and writes them as C++ constants, one header for
 * each chapter. Moments::of() goes through a clip's lineage in passes: segment lines, then moments
 * with a line of their own, then the buttons that stand at the rests. writeMomentHeaders() gathers
 * the clips by chapter folder, builds the moments of the characters among them, finds the name
 * under which each stands on the pages, and has header() print them. All chapters are gathered
 * before the first file is written, so a mistake in a clip leaves the headers as they were.
 */
#include "baker/moments.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "baker/script.h"
#include "baker/studio.h"

namespace fern::baker {
namespace {

/// "at-the-nest" as the code writes a constant: "kAtTheNest".
std::string constantName(const std::string& name) {
    // A dash is dropped and makes the next letter a capital; a digit stays as it is, so "egg-2-go"
    // becomes "kEgg2Go".
    std::string constant = "k";
    bool capital = true;
    for (const char letter : name) {
        if (letter == '-') {
            capital = true;
            continue;
        }
        constant += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
        capital = false;
    }
    return constant;
}

/// "first-egg" as the code writes a namespace: "first_egg".
std::string namespaceName(std::string name) {
    std::ranges::replace(name, '-', '_');
    return name;
}

// Keeps names to a form that constantName() and namespaceName() can work with: "first-egg" passes;
// "Egg", "2nd", "egg-" and "egg--two" are refused. A double dash would become a double underscore,
// which C++ reserves.
void expectName(const std::string& name, const Origin& origin) {
    const bool wellMade = !name.empty() && std::islower(static_cast<unsigned char>(name.front())) != 0 &&
                          !name.ends_with('-') && name.find("--") == std::string::npos &&
                          std::ranges::all_of(name, [](char letter) {
                              return std::islower(static_cast<unsigned char>(letter)) != 0 ||
                                     std::isdigit(static_cast<unsigned char>(letter)) != 0 || letter == '-';
                          });
    if (!wellMade) throw Mistake(origin, "'" + name + "' is no name for a moment: small letters, digits and dashes");
}

/// The one name under which the chapter's pages show the clip.
std::string instanceOf(const std::string& symbol, const std::vector<const Node*>& chapterClips, const Origin& origin) {
    // Being a set, it counts the same name on several pages once. Layers that show the clip
    // without a name are passed over, and a character under no name is refused just like one under
    // two.
    std::set<std::string> names;
    for (const Node* clip : chapterClips) {
        const Node* layers = clip->find("layers");
        for (const Node& layer : layers != nullptr ? layers->items() : std::vector<Node>{}) {
            const Node* shown = layer.find("clip");
            if (shown != nullptr && shown->text() == symbol && layer.find("name") != nullptr) {
                names.insert(layer["name"].text());
            }
        }
    }
    if (names.size() != 1) {
        throw Mistake(origin, "the character '" + symbol + "' must stand on its chapter's pages under one name, not " +
                                  std::to_string(names.size()));
    }
    return *names.begin();
}

struct Character {
    Moments moments;
    std::string instance;
};

// Takes the characters by value so that it can sort them: the text then does not depend on the
// order in which the clips were gathered.
std::string header(const std::string& chapter, std::vector<Character> characters) {
    std::ranges::sort(characters, {}, [](const Character& each) { return each.moments.character(); });
    std::ostringstream out;
    out << "#pragma once\n\n// Made by the baker from assets/" << chapter
        << ": each character's moments, by the names that its clip gives them.\n\n#include <string_view>\n\n"
        << "#include \"chapters/moment.h\"\n\nnamespace fern::chapters::" << chapter << " {\n";
    for (const Character& each : characters) {
        const Moments& moments = each.moments;
        out << "\nnamespace " << namespaceName(moments.character()) << " {\n"
            << "inline constexpr std::string_view kName = \"" << each.instance << "\";\n"
            << "inline constexpr std::string_view kSymbol = \"" << moments.symbol() << "\";\n";
        // A rest "sit" on frame 24 with the button "wing" becomes: inline constexpr Rest
        // kSit{{kName, 24}, {"wing"}}; without buttons the inner list stays empty.
        for (const Moments::Named& rest : moments.rests()) {
            out << "inline constexpr Rest " << constantName(rest.name) << "{{kName, " << rest.frame << "}, {";
            for (std::size_t i = 0; i < rest.buttons.size(); ++i)
                out << (i > 0 ? ", \"" : "\"") << rest.buttons[i] << '"';
            out << "}};\n";
        }
        for (const Moments::Named& start : moments.starts()) {
            out << "inline constexpr Moment " << constantName(start.name) << "{kName, " << start.frame << "};\n";
        }
        for (const Moments::Named& end : moments.ends()) {
            out << "inline constexpr int " << constantName(end.name) << " = " << end.frame << ";\n";
        }
        out << "}  // namespace " << namespaceName(moments.character()) << '\n';
    }
    out << "\n}  // namespace fern::chapters::" << chapter << '\n';
    return out.str();
}

}  // namespace

// The lineage must come oldest first, as Definitions::lineage() gives it. Inherited scripts add
// their moments before the clip's own, and a name that both give is refused as a double, not
// overridden.
std::optional<Moments> Moments::of(const std::vector<Node>& lineage, const std::string& symbol) {
    // A clip that is like a character keeps its moments, as a film's copy of it does.
    const Node* character = inherited(lineage, "character");
    if (character == nullptr) return std::nullopt;
    Moments moments;
    moments.character_ = character->text();
    expectName(moments.character_, character->origin());
    // Set before the first add(), which puts the symbol into its complaints.
    moments.symbol_ = symbol;
    const Node* length = inherited(lineage, "frames");
    const int frames = length != nullptr ? length->count() : 1;

    std::vector<Line> lines;
    for (const Node& definition : lineage) {
        if (const Node* script = definition.find("script"))
            std::ranges::move(parseScript(*script, frames), std::back_inserter(lines));
    }
    // All segments are gathered before the single moments are read, so that a moment is also
    // checked against segments further down the script.
    std::vector<Span> segments;
    for (Line& line : lines) {
        Words& words = line.words;
        const std::string what = words.peek();
        if (what == "segment") {
            segments.push_back(line.span);
            words.next("segment");
            // A segment over frames 10 to 24 with start=hop and rest=sit puts hop on 10 and sit on
            // 24. Both `rest` and `end` take the last frame.
            if (const auto name = words.option("start"))
                moments.add(moments.starts_, *name, line.span.first, words.origin());
            if (const auto name = words.option("rest"))
                moments.add(moments.rests_, *name, line.span.last, words.origin());
            if (const auto name = words.option("end"))
                moments.add(moments.ends_, *name, line.span.last, words.origin());
        }
    }
    // A moment on a frame that no segment begins or ends with has a line of its own.
    for (Line& line : lines) {
        Words& words = line.words;
        const std::string what = words.peek();
        if (what != "rest" && what != "start" && what != "end") continue;
        words.next(what);
        if (line.span.first != line.span.last) words.refuse("a moment is a single frame");
        const int frame = line.span.first;
        // A start clashes with a segment's first frame, a rest or an end with its last. Beside a
        // segment from 10 to 24, "24 start hop" is allowed and "24 rest sit" is refused.
        const bool onASegmentsLine = std::ranges::any_of(segments, [&](const Span& segment) {
            return what == "start" ? segment.first == frame : segment.last == frame;
        });
        if (onASegmentsLine) words.refuse("say it on the line of the segment, as " + what + "=NAME");
        moments.add(what == "rest"    ? moments.rests_
                    : what == "start" ? moments.starts_
                                      : moments.ends_,
                    words.next("its name"), frame, words.origin());
        words.expectEnd();
    }
    for (const Node& definition : lineage) {
        const Node* layers = definition.find("layers");
        for (const Node& layer : layers != nullptr ? layers->items() : std::vector<Node>{}) {
            const Node* rest = layer.find("rest");
            if (rest == nullptr) continue;
            // Only the rests are searched, so a button that names a start or an end is refused
            // too.
            const auto named = std::ranges::find(moments.rests_, rest->text(), &Named::name);
            if (named == moments.rests_.end())
                rest->refuse("'" + symbol + "' has no rest called '" + rest->text() + "'");
            if (layer.find("name") == nullptr) rest->refuse("a button at a rest needs a name, for the code to find it");
            named->buttons.push_back(layer["name"].text());
        }
    }
    // The sort is stable, so two starts on the same frame keep the order in which they were read.
    for (std::vector<Named>* kind : {&moments.rests_, &moments.starts_, &moments.ends_}) {
        std::ranges::stable_sort(*kind, {}, &Named::frame);
    }
    return moments;
}

// `kind` must be one of this object's own three lists, since the check for two rests on one frame
// compares its address with that of rests_. Starts and ends may share a frame.
void Moments::add(std::vector<Named>& kind, const std::string& name, int frame, const Origin& origin) {
    expectName(name, origin);
    // A name is unique across all three kinds, because header() writes them into one namespace and
    // frameOf() does not tell which kind it found.
    if (frameOf(name)) throw Mistake(origin, "'" + symbol_ + "' names two moments '" + name + "'");
    if (&kind == &rests_ && std::ranges::find(rests_, frame, &Named::frame) != rests_.end()) {
        throw Mistake(origin, "'" + symbol_ + "' rests twice on frame " + std::to_string(frame));
    }
    kind.push_back({name, frame});
}

std::optional<int> Moments::frameOf(const std::string& name) const {
    for (const std::vector<Named>* kind : {&rests_, &starts_, &ends_}) {
        const auto found = std::ranges::find(*kind, name, &Named::name);
        if (found != kind->end()) return found->frame;
    }
    return std::nullopt;
}

void writeMomentHeaders(const std::filesystem::path& assets, const std::filesystem::path& folder) {
    const DefinitionsOfTheBook book = readDefinitions(assets);
    std::map<std::string, std::vector<const Node*>> clipsOfChapters;
    for (const auto& [name, definition] : book.clips.all()) {
        // The chapter is the folder that holds the file directly: a clip in
        // assets/chapter1/nest.yaml belongs to chapter1, one in assets/chapter1/birds/nest.yaml
        // does not.
        const std::string chapter = std::filesystem::path(definition.origin().file).parent_path().filename().string();
        if (chapter.starts_with("chapter")) clipsOfChapters[chapter].push_back(&definition);
    }
    std::map<std::string, std::vector<Character>> characters;
    for (const auto& [chapter, clips] : clipsOfChapters) {
        // Makes the entry even if no clip of the chapter is a character; its header is then
        // written with an empty namespace.
        std::vector<Character>& cast = characters[chapter];
        for (const Node* definition : clips) {
            // A film's copy of a character, which is like it, has its moments too, but the character is the original.
            if (definition->find("character") == nullptr) continue;
            // There is a value to take, since the definition itself has the `character` that of()
            // looks for.
            Moments moments =
                *Moments::of(book.clips.lineage(definition->key(), definition->origin()), definition->key());
            if (std::ranges::any_of(
                    cast, [&](const Character& other) { return other.moments.character() == moments.character(); })) {
                definition->refuse("the chapter has two characters called '" + moments.character() + "'");
            }
            cast.push_back({std::move(moments), instanceOf(definition->key(), clips, definition->origin())});
        }
    }
    for (const auto& [chapter, cast] : characters) {
        updateFile(folder / "chapters" / chapter / "moments.h", header(chapter, cast));
    }
}

}  // namespace fern::baker
