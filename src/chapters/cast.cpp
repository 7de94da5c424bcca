#include "chapters/cast.h"

#include "chapters/chapter1/dragonfly.h"
#include "chapters/chapter1/mother.h"
#include "chapters/chapter1/ovi.h"
#include "chapters/chapter1/rham.h"
#include "chapters/chapter1/taken_eggs.h"
#include "chapters/chapter2/eggs.h"
#include "chapters/chapter2/lid.h"
#include "chapters/chapter2/mother.h"
#include "chapters/chapter3/cap.h"
#include "chapters/chapter3/mother.h"
#include "chapters/chapter3/pip.h"
#include "chapters/chapter4/pip.h"
#include "chapters/chapter4/raptors.h"
#include "chapters/chapter5/big_one.h"
#include "chapters/chapter5/cap.h"
#include "chapters/chapter5/grass.h"
#include "chapters/chapter5/guards.h"
#include "chapters/chapter5/pip.h"
#include "chapters/one_tap_clip.h"
#include "timeline/clip_classes.h"

namespace fern::chapters {

timeline::ClipClasses cast() {
    using timeline::classesOf;
    using namespace chapter1;
    using namespace chapter2;
    using namespace chapter3;
    using namespace chapter4;
    using namespace chapter5;

    timeline::ClipClasses all;
    timeline::addClasses(all, classesOf<tvmombbt1_170, oviabt1_134, rhamabt1_81, dragonfbt3_211, eggbt1_72>());
    timeline::addClasses(all, classesOf<tvmom1bt1_392, egg1bt1_346, egg3mv1_6_325>());
    timeline::addClasses(all, classesOf<vupi1bt_511, tvcap1bt_473, tvmoma2bt_504>());
    timeline::addClasses(all, classesOf<vupi2bt_580, rap1bt_529>());
    timeline::addClasses(all, classesOf<tvcap3bt_733, ankyl2bt_685, vupi3bt_743, bigterri2bt_694, grassbt1_640>());
    timeline::addClasses(all, classesOf<OneTapClip>());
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
