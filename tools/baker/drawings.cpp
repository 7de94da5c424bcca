/*
 * Parses the SVG files below the asset folder with libxml2 and cuts single pieces out of them as
 * markup that stands by itself. Construction keeps each document with an index of its ids, its
 * top-level groups and its styles; drawings that lie directly in the folder also lend their ids to
 * all others. `cut` looks up a piece, follows its references through its own drawing and the
 * shared ones, and wraps everything in one group. The indexes point into the parsed documents, so
 * they are good only while those are kept.
 */
#include "baker/drawings.h"

#include <libxml/parser.h>

#include <algorithm>
#include <functional>
#include <set>

#include "baker/node.h"

namespace fern::baker {
namespace {

// Borrows libxml2's memory: the view must not outlive the node or buffer it came from.
std::string_view view(const xmlChar* text) {
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

std::string_view valueOf(const xmlAttr* attribute) {
    return attribute->children != nullptr ? view(attribute->children->content) : "";
}

// An attribute that is there but empty gives "", not `otherwise`.
std::string attribute(const xmlNode* element, std::string_view name, const std::string& otherwise = "") {
    for (const xmlAttr* each = element->properties; each != nullptr; each = each->next) {
        if (view(each->name) == name) return std::string(valueOf(each));
    }
    return otherwise;
}

int lineOf(const xmlNode* element) {
    return static_cast<int>(xmlGetLineNo(element));
}

// Goes in document order, a parent before its children, and starts with `element` itself.
void visit(xmlNode* element, const std::function<void(xmlNode*)>& action) {
    action(element);
    for (xmlNode* child = xmlFirstElementChild(element); child != nullptr; child = xmlNextElementSibling(child)) {
        visit(child, action);
    }
}

std::string markupOf(xmlNode* element) {
    const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), element->doc, element, 0, 0);
    // Copied into a string, because the buffer is freed on return.
    return std::string(view(xmlBufferContent(buffer.get())));
}

std::vector<std::string> idsReferredToBy(const xmlNode* element) {
    std::vector<std::string> ids;
    for (const xmlAttr* each = element->properties; each != nullptr; each = each->next) {
        const std::string_view value = valueOf(each);
        // libxml2 keeps the prefix apart from the name, so this matches `xlink:href` as well.
        if (view(each->name) == "href" && value.starts_with('#')) ids.emplace_back(value.substr(1));
        constexpr std::string_view kUrl = "url(#";
        // One value can hold several: "fill:url(#sky);mask:url(#hill)" gives `sky` and `hill`.
        for (auto at = value.find(kUrl); at != std::string_view::npos; at = value.find(kUrl, at)) {
            at += kUrl.size();
            ids.emplace_back(value.substr(at, value.find(')', at) - at));
        }
    }
    return ids;
}

/// What the pieces inherit from the `<svg>` element, such as round line ends.
std::string inheritedAttributes(const xmlNode* svg) {
    // These describe the file as a whole; `document` writes a size and viewBox of its own.
    const std::set<std::string_view> own{"viewBox", "width", "height", "id", "version"};
    std::string text;
    for (const xmlAttr* each = svg->properties; each != nullptr; each = each->next) {
        if (own.contains(view(each->name))) continue;
        text.append(" ").append(view(each->name)).append("=\"").append(valueOf(each)).append("\"");
    }
    return text;
}

void recolour(std::string& markup, const Recolouring& colours) {
    // The '#' and six digits.
    constexpr std::size_t kLength = 7;
    // Searching on from `at + 1` passes over a colour just written, so two colours can be swapped
    // without the second exchange undoing the first.
    for (auto at = markup.find('#'); at != std::string::npos; at = markup.find('#', at + 1)) {
        const auto other = colours.find(markup.substr(at, kLength));
        if (other != colours.end()) markup.replace(at, kLength, other->second);
    }
}

}  // namespace

// Width and height equal those of the viewBox, so one unit of the drawing is one pixel.
std::string Cutting::document(const timeline::Rect& view) const {
    using std::to_string;
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width=")" +
           to_string(view.width) + "\" height=\"" + to_string(view.height) + "\" viewBox=\"" + to_string(view.left) +
           " " + to_string(view.top) + " " + to_string(view.width) + " " + to_string(view.height) + "\">" + markup +
           "</svg>";
}

Drawings::Drawings(const std::filesystem::path& assets) {
    for (const auto& file : filesBelow(assets, ".svg")) {
        // "town/house.svg" becomes "town/house", the part of a picture's name before the '#'.
        const auto name = file.lexically_relative(assets).replace_extension();
        const Drawing& drawing = drawings_[name.generic_string()] = read(file);
        // `shared_` keeps addresses of elements in `drawings_`, which therefore must stay where
        // they are.
        if (!name.has_parent_path()) shared_.push_back(&drawing);
    }
}

Drawings::Drawing Drawings::read(const std::filesystem::path& file) {
    Drawing drawing;
    drawing.file = file.string();
    const std::string source = readFile(file);

    // The first error is the one that names the cause; those after it only follow from it.
    std::vector<Mistake> errors;
    // Errors are collected here and thrown later, as an exception must not pass through the C code
    // of the parser.
    xmlSetStructuredErrorFunc(&errors, [](void* list, auto* error) {
        const std::string message = error->message;
        static_cast<std::vector<Mistake>*>(list)->emplace_back(
            Origin{error->file != nullptr ? error->file : "", error->line},
            "malformed SVG: " + message.substr(0, message.find('\n')));
    });
    drawing.document.reset(
        xmlReadMemory(source.data(), static_cast<int>(source.size()), drawing.file.c_str(), nullptr, XML_PARSE_NONET),
        xmlFreeDoc);
    // The handler holds the address of the local `errors`, so it has to be unset before this
    // method ends.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!errors.empty()) throw Mistake(errors.front());
    if (!drawing.document) throw Mistake({drawing.file, 1}, "malformed SVG: the file is empty");

    xmlNode* svg = xmlDocGetRootElement(drawing.document.get());
    visit(svg, [&](xmlNode* element) {
        // Taken from any depth, since a piece that is cut out would otherwise lose the rules that
        // style it.
        if (view(element->name) == "style") drawing.styles += markupOf(element);
        const std::string id = attribute(element, "id");
        // Leaves only this call; `visit` still goes on to the children.
        if (id.empty()) return;
        if (!drawing.elements.emplace(id, element).second) {
            throw Mistake({drawing.file, lineOf(element)}, "the id '" + id + "' is used twice");
        }
        // Only groups directly below the root can be cut; ids further down serve as targets of
        // references.
        if (element->parent == svg && view(element->name) == "g") drawing.pieces[id] = element;
    });
    return drawing;
}

const Drawings::Drawing& Drawings::named(const std::string& drawing, const Origin& user) const {
    const auto found = drawings_.find(drawing);
    if (found == drawings_.end()) throw Mistake(user, "unknown drawing '" + drawing + "'");
    return found->second;
}

std::vector<std::string> Drawings::pieces(const std::string& drawing, const Origin& user) const {
    std::vector<std::string> ids;
    for (const auto& [id, element] : named(drawing, user).pieces) ids.push_back(id);
    return ids;
}

// Adds to `found` what the element refers to, and what those targets refer to in turn.
void Drawings::gatherReferences(const Drawing& drawing, xmlNode* element,
                                std::map<std::string, xmlNode*>& found) const {
    visit(element, [&](const xmlNode* user) {
        for (const std::string& id : idsReferredToBy(user)) {
            const auto hasIt = [&](const Drawing* candidate) { return candidate->elements.contains(id); };
            // A drawing's own id wins over a shared one.
            const auto lender = std::ranges::find_if(shared_, hasIt);
            if (!hasIt(&drawing) && lender == shared_.end()) {
                throw Mistake({drawing.file, lineOf(user)}, "nothing has the id '" + id + "'");
            }
            const Drawing& owner = hasIt(&drawing) ? drawing : **lender;
            xmlNode* target = owner.elements.at(id);
            const auto [known, isNew] = found.emplace(id, target);
            // One id from two drawings would clash, since all targets end up in the same markup.
            if (known->second != target) {
                throw Mistake({drawing.file, lineOf(user)}, "the id '" + id + "' means two things in one piece");
            }
            // Following a target only the first time ends circles of references. It is searched as
            // part of `owner`, so its ids are looked up in its own drawing first.
            if (isNew) gatherReferences(owner, target, found);
        }
    });
}

Cutting Drawings::cut(const std::string& name, const Recolouring& colours, const Origin& user) const {
    const std::size_t hash = name.find('#');
    if (hash == std::string::npos) throw Mistake(user, "a picture is named drawing#piece, not '" + name + "'");
    const Drawing& drawing = named(name.substr(0, hash), user);
    const auto found = drawing.pieces.find(name.substr(hash + 1));
    if (found == drawing.pieces.end()) throw Mistake(user, "unknown piece '" + name + "'");
    xmlNode* piece = found->second;
    // The piece's own attribute comes first, then that of the `<svg>` element, its parent, then
    // the default.
    const auto setting = [&](std::string_view key, const std::string& otherwise) {
        return attribute(piece, key, attribute(piece->parent, key, otherwise));
    };

    Cutting cutting;
    cutting.name = name;
    cutting.origin = {drawing.file, lineOf(piece)};
    cutting.density = parseNumber(setting("data-density", "1"), cutting.origin);
    if (cutting.density <= 0) throw Mistake(cutting.origin, "a density must be more than 0");
    cutting.grain = setting("data-grain", "yes") != "no";

    std::map<std::string, xmlNode*> references;
    gatherReferences(drawing, piece, references);
    // The group surrounds the definitions too, so that they inherit the same attributes as the
    // piece.
    cutting.markup = drawing.styles + "<g" + inheritedAttributes(piece->parent) + "><defs>";
    for (const auto& [id, element] : references) cutting.markup += markupOf(element);
    cutting.markup += "</defs>" + markupOf(piece) + "</g>";
    // Comes last, so that styles and borrowed elements are recoloured along with the piece.
    recolour(cutting.markup, colours);
    return cutting;
}

}  // namespace fern::baker
