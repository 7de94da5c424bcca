/*
 * Gives one clip two rests, the dragonfly's and the skink's, each with its own handler. Either
 * handler acts only while Mother is idle; otherwise the tap changes nothing.
 */
#pragma once

#include "chapters/chapter1/moments.h"
#include "chapters/chapter1/nest_visitor.h"
#include "chapters/role.h"

namespace fern::chapters::chapter1 {

/// The dragonfly lures the skink to the nest, and Mother shoos them both.
class dragonfbt3_211 final : public NestVisitor {
public:
    static constexpr Role kRole{.instance = dragonfly::kName,
                                .symbol = dragonfly::kSymbol,
                                .leaving = Role::Rewind,
                                .make = made<dragonfbt3_211>};

    dragonfbt3_211() {
        restAt(dragonfly::kHovering, &dragonfbt3_211::dragonf1btnhandler);
        restAt(dragonfly::kSkinkByTheNest, &dragonfbt3_211::skink1btnhandler);
    }

private:
    void dragonf1btnhandler() {
        if (motherIdle()) send(dragonfly::kLoop);
    }

    void skink1btnhandler() {
        // The scoot moves this clip and the shoo moves Mother's, which goes back to frame 3 even
        // if she was watchful at 38.
        if (motherIdle()) sendAll({dragonfly::kScoot, mother::kShoo});
    }
};

}  // namespace fern::chapters::chapter1
