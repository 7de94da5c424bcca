/*
 * Builds a rig from a lineage of nodes and keeps the names by which its bones, looks and marks are
 * found again. The constructor makes three fixed bones, then the parts with their legs and chains,
 * then the pieces, and last the marks, since the later steps look up bones that the earlier ones
 * made. Bone numbers index rig_.bones and are the keys of the maps of looks and chains. The
 * constructor only orders pictures; skinned() needs them baked and then adds the skins to a copy
 * of the rig.
 */
#include "baker/skeleton.h"

#include <algorithm>
#include <list>

namespace fern::baker {

using timeline::Point;

/// Where a rig's pieces come from.
struct Skeleton::Wardrobe {
    PictureOrders& pictures;
    std::string drawing;
    std::vector<std::string> pieces;
    Recolouring colours;
    // From a part's name to the piece it wears instead of its own; "none" leaves the part bare.
    std::map<std::string, Node> swaps;
};

Skeleton::Skeleton(const std::vector<Node>& lineage, PictureOrders& pictures) {
    const Node& own = lineage.back();
    const Node* parts = inherited(lineage, "parts");
    if (parts == nullptr) own.refuse("the rig '" + own.key() + "' has no parts");
    const Node* centre = inherited(lineage, "centre");
    rig_.name = own.key();
    // The order of these three calls yields the numbers 0, 1 and 2 that kGround, kWhole and kSpin
    // stand for.
    addBone("ground", -1, {}, own);
    addBone("whole", kGround, {}, own);
    addBone("spin", kWhole, centre != nullptr ? centre->point() : Point{}, own);

    // Parts are listed back to front, so one may hang on a later one.
    const std::vector<Node> listed = parts->items();
    // Each round adds the first waiting part whose parent has a bone by now, so a parent's number
    // is lower than its children's. When no part qualifies, the rest hang on an unknown name or on
    // each other in a ring, and refusing them ends the loop.
    for (std::list<Node> waiting(listed.begin(), listed.end()); !waiting.empty();) {
        const auto next =
            std::ranges::find_if(waiting, [&](const Node& part) { return bones_.contains(part.textOr("on", "spin")); });
        if (next == waiting.end()) waiting.front().refuse("unknown part '" + waiting.front()["on"].text() + "'");
        // A chain's name stands for all its bones, and back() is the one nearest the tip: a part
        // on `tail` follows the tail's end, one on `tail1` its root.
        addBones(*next, bones_.at(next->textOr("on", "spin")).back());
        waiting.erase(next);
    }

    const Node& drawing = *inherited(lineage, "drawing");
    Wardrobe wardrobe{pictures,
                      drawing.text(),
                      pictures.drawings().pieces(drawing.text(), drawing.origin()),
                      {},
                      inheritedEntries(lineage, "swap")};
    for (const auto& [from, to] : inheritedEntries(lineage, "colours")) wardrobe.colours[from] = to.text();
    // addPiece() looks swaps up by part name, so a misspelt name would go unnoticed without this
    // check.
    for (const auto& [part, piece] : wardrobe.swaps) {
        if (!bones_.contains(part)) piece.refuse("unknown part '" + part + "'");
    }
    // Pieces go in as listed, not in the order of their bones, which keeps them running from back
    // to front.
    for (const Node& part : listed) addPiece(part, wardrobe);

    // Coming last, these replace marks of the same name that the bones and chains left.
    for (const auto& [name, mark] : inheritedEntries(lineage, "marks")) {
        const std::vector<Node> items = mark.items();
        if (items.size() != 3 || !bones_.contains(items[0].text())) mark.refuse("a mark is [a known part, x, y]");
        marks_[name] = {bones_.at(items[0].text()).back(), {items[1].number(), items[2].number()}};
    }
}

int Skeleton::addBone(const std::string& name, int parent, Point pivot, const Node& part) {
    const int bone = static_cast<int>(rig_.bones.size());
    // Skin vertices store a bone in eight bits, so 255 is the highest number, with the three fixed
    // bones counted in.
    if (bone > UINT8_MAX) part.refuse("the rig has too many parts");
    if (!bones_.emplace(name, std::vector{bone}).second) part.refuse("two parts are called '" + name + "'");
    rig_.bones.push_back({name, parent, pivot});
    marks_[name] = {bone, pivot};
    return bone;
}

void Skeleton::addBones(const Node& part, int parent) {
    part.allowOnly({"name", "on", "pivot", "piece", "bends", "knee", "ankle", "step", "tip", "lag"});
    const Node* pivot = part.find("pivot");
    const int bone = addBone(part["name"].text(), parent, pivot != nullptr ? pivot->point() : Point{}, part);
    if (part.find("knee") != nullptr || part.find("ankle") != nullptr) addLeg(part, bone);
    if (const Node* bends = part.find("bends")) {
        for (const Node& chain : bends->entries()) addChain(chain, bone);
    }
    if (const Node* lag = part.find("lag")) loose_.push_back({{bone}, part["tip"].point(), lag->number()});
}

// The part itself is the thigh; shin and foot get no piece but bend the thigh's picture. The foot
// hangs on `spin`, so a turn of the shin does not carry it along.
void Skeleton::addLeg(const Node& part, int thigh) {
    const Point hip = part["pivot"].point();
    const Point knee = part["knee"].point();
    const Point ankle = part["ankle"].point();
    // Equal points would make an axis or a blend of no length, and the skin's weights are divided
    // by both.
    if (hip == knee || knee == ankle || hip == ankle) part.refuse("hip, knee and ankle must lie apart");
    const int shin = addBone(part["name"].text() + "-shin", thigh, knee, part);
    const int foot = addBone(part["name"].text() + "-foot", kSpin, ankle, part);
    rig_.legs.push_back({thigh, shin, foot});
    // Runs parallel to rig_.legs, so both must grow together.
    steps_.push_back(part.numberOr("step", 0));

    // The ankle blends mostly above its joint, so that the toes keep their shape.
    const double shinLength = length(ankle - knee);
    const double ankleSoft = 0.4 * shinLength;
    // The foot's joint follows the shin's because it takes its share from what the shin holds.
    // With a shin of 100, ankleSoft is 40 and the blend's middle lies 24 above the ankle, so it
    // runs from 64 above to 16 below.
    chains_[thigh].push_back({{{shin, knee, ankle - hip, 0.8 * std::min(length(knee - hip), shinLength)},
                               {foot, ankle - Point{0, 0.6 * ankleSoft}, {0, 1}, ankleSoft}},
                              ankle});
}

// Turns n points into n - 1 bones, each hanging on the one before; the last point is only the tip.
// The bare list form leaves every setting at 0.
void Skeleton::addChain(const Node& chain, int owner) {
    if (chain.isMap()) chain.allowOnly({"joints", "lag", "soft", "reach"});
    const auto setting = [&](std::string_view key) { return chain.isMap() ? chain.numberOr(key, 0) : 0; };
    std::vector<Point> points;
    for (const Node& point : (chain.isMap() ? chain["joints"] : chain).items()) points.push_back(point.point());
    if (points.size() < 2 || std::ranges::adjacent_find(points) != points.end()) {
        chain.refuse("a chain needs a joint and a tip, all its points apart");
    }

    Chain made{{}, points.back(), setting("reach")};
    std::vector<int> bones;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        bones.push_back(addBone(chain.key() + std::to_string(i + 1), i == 0 ? owner : bones.back(), points[i], chain));
        const Point previous = points[i == 0 ? 0 : i - 1];
        // The blend is measured by the shorter neighbouring stretch: at a joint with 40 before it
        // and 60 after it, soft is 0.85 * 40 = 34. The first joint has no stretch before it, hence
        // the huge stand-by.
        const double gap = std::min(length(points[i + 1] - points[i]), i == 0 ? 1e9 : length(points[i] - previous));
        const double soft = setting("soft") > 0 ? setting("soft") : 0.85 * gap;
        made.joints.push_back({bones.back(), points[i], points[i + 1] - previous, soft});
    }
    if (!bones_.emplace(chain.key(), bones).second) chain.refuse("two parts are called '" + chain.key() + "'");
    marks_[chain.key()] = marks_[chain.key() + "1"];
    marks_[chain.key() + "-tip"] = {bones.back(), made.tip};
    if (setting("lag") > 0) loose_.push_back({bones, made.tip, setting("lag")});
    chains_[owner].push_back(std::move(made));
}

void Skeleton::addPiece(const Node& part, const Wardrobe& wardrobe) {
    const std::string& name = part["name"].text();
    const auto swap = wardrobe.swaps.find(name);
    const std::string id = swap != wardrobe.swaps.end() ? swap->second.text() : part.textOr("piece", name);
    if (id == "none") return;

    timeline::Rig::Piece piece{bones_.at(name).front(), {{}, {}}};
    // These names and piece.looks are parallel lists, so a look's place here is the number that
    // lookNamed() returns. Both begin with the plain look and the empty one.
    std::vector<std::string>& looks = looks_[piece.bone] = {"plain", "none"};
    for (const std::string& candidate : wardrobe.pieces) {
        if (candidate != id && !candidate.starts_with(id + "--")) continue;
        const int picture =
            wardrobe.pictures.order(wardrobe.drawing + "#" + candidate, wardrobe.colours, part.origin());
        if (candidate == id) {
            piece.looks.front().picture = picture;
        } else {
            // For the piece `hand`, the candidate `hand--open` becomes the look `open`.
            looks.push_back(candidate.substr(id.size() + 2));
            piece.looks.push_back({picture, {}});
        }
    }
    if (std::ranges::all_of(piece.looks, [](const auto& look) { return look.picture < 0; })) {
        part.refuse("unknown piece '" + wardrobe.drawing + "#" + id + "'");
    }
    rig_.pieces.push_back(std::move(piece));
}

std::vector<int> Skeleton::bonesNamed(const std::string& name) const {
    const auto found = bones_.find(name);
    return found == bones_.end() ? std::vector<int>{} : found->second;
}

int Skeleton::lookNamed(int bone, const std::string& look, const Origin& user) const {
    if (const auto looks = looks_.find(bone); looks != looks_.end()) {
        const auto found = std::ranges::find(looks->second, look);
        if (found != looks->second.end()) return static_cast<int>(found - looks->second.begin());
    }
    throw Mistake(user, rig_.name + "'s " + rig_.bones[bone].name + " has no look '" + look + "'");
}

Skeleton::Mark Skeleton::markNamed(const std::string& name, const Origin& user) const {
    const auto found = marks_.find(name);
    if (found == marks_.end()) throw Mistake(user, rig_.name + " has no mark '" + name + "'");
    return found->second;
}

// Picture numbers index both lists in `baked`, so it must stem from the same orders that the
// constructor placed. Pieces on bones without chains stay rigid and get no skin.
timeline::Rig Skeleton::skinned(const BakedPictures& baked) const {
    timeline::Rig rig = rig_;
    for (auto& piece : rig.pieces) {
        const auto chains = chains_.find(piece.bone);
        if (chains == chains_.end()) continue;
        for (auto& look : piece.looks) {
            if (look.picture < 0) continue;
            look.skin =
                weaveSkin(baked.pictures[look.picture], baked.coverage[look.picture], piece.bone, chains->second);
        }
    }
    return rig;
}

}  // namespace fern::baker
