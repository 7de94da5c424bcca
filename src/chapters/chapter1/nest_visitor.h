#pragma once

#include "chapters/chapter1/moments.h"
#include "chapters/character_clip.h"

namespace fern::chapters::chapter1 {

/// Those who tease Mother, and dare to only while she sits still by her nest.
class NestVisitor : public CharacterClip {
protected:
    bool motherIdle() const { return standsAt(mother::kBrooding) || standsAt(mother::kWatchful); }
};

}  // namespace fern::chapters::chapter1
