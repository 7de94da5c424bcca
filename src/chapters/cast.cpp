#include "chapters/cast.h"

#include "chapters/chapter2/lid.h"
#include "timeline/clip_classes.h"

namespace fern::chapters {

timeline::ClipClasses cast() {
    timeline::ClipClasses all = timeline::classesOf<chapter2::egg3mv1_6_325>();
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        for (const Role& role : rolesOf(chapter)) {
            if (role.make != nullptr) timeline::addClass(all, role.symbol, role.make);
        }
    }
    return all;
}

void halt(const timeline::Clip& root, int chapter, bool film) {
    for (const Role& role : rolesOf(chapter)) {
        if (role.leaving == Role::Stay || (film && role.presence == Role::PageOnly)) continue;
        timeline::Clip* clip = root.expectChild(role.instance);
        if (clip == nullptr) continue;
        if (role.leaving == Role::Rewind) {
            clip->stopAt(1);
        } else {
            clip->stop();
        }
    }
}

}  // namespace fern::chapters
