/*
 * Puts the chapters' role tables to work: cast registers a class for each role that can make one,
 * and halt stops one chapter's clips as their roles say.
 */
#include "chapters/cast.h"

namespace fern::chapters {

timeline::ClipClasses cast() {
    timeline::ClipClasses all;
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        for (const Role& role : rolesOf(chapter)) {
            if (role.make != nullptr) timeline::addClass(all, role.symbol, role.make);
        }
    }
    return all;
}

void halt(const timeline::Clip& root, int chapter, bool film) {
    for (const Role& role : rolesOf(chapter)) {
        // Roles marked PageOnly are passed over for a film before the root is asked for their
        // clips.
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
