/*
 * Turns display objects and recorded events into JSON for the driver's answers. An object is
 * described together with its children, one level less deep at each step, and members that depend
 * on its kind are found by casting.
 */
#include "driver/description.h"

#include "timeline/clip.h"
#include "timeline/text_field.h"

namespace fern::driver {

using namespace timeline;

Json describe(const DisplayObject& object, int depth) {
    Json json{{"name", object.name()}, {"symbol", object.symbolName()}};
    if (const auto* clip = dynamic_cast<const Clip*>(&object); clip != nullptr && !clip->isPlainButton()) {
        json["frame"] = clip->currentFrame();
        json["frames"] = clip->frameCount();
        json["playing"] = clip->playing();
    }
    json["visible"] = object.visible();
    json["x"] = object.x();
    json["y"] = object.y();
    json["scale"] = object.scale().x;
    json["rotation"] = object.rotation();
    for (const auto& [key, box] : {std::pair("bounds", object.stageBounds()), std::pair("hit", object.hitBounds())}) {
        // A box becomes an array in the order left, top, width, height; an object without one
        // lacks the member.
        if (box) json[key] = {box->left, box->top, box->width, box->height};
    }
    if (const auto* field = dynamic_cast<const TextField*>(&object)) json["text"] = field->text();
    if (const Container* container = object.asContainer(); container != nullptr && depth > 0) {
        // At depth 0 the member is missing, while a container without children gets an empty
        // array.
        Json& children = json["children"] = Json::array();
        for (const auto& child : container->children()) children.push_back(describe(*child, depth - 1));
    }
    return json;
}

Json describe(const driver::Event& event) {
    Json json = event;
    // The second word is read only for "ads" events, which must therefore have one. In these two
    // kinds the last word becomes a real boolean, so "true" is written as true.
    const bool endsInFlag = event[0] == "ads" && (event[1] == "child-directed" || event[1] == "banner-visible");
    if (endsInFlag) json.back() = event.back() == "true";
    return json;
}

}  // namespace fern::driver
