#pragma once

#include "chapters/chapter1/moments.h"
#include "chapters/chapter1/nest_visitor.h"
#include "chapters/role.h"

namespace fern::chapters::chapter1 {

/// Ovi creeps up and takes the wrong two eggs. Only Mother's return makes her give them back.
class oviabt1_134 final : public NestVisitor {
public:
    static constexpr Role kRole{
        .instance = ovi::kName, .symbol = ovi::kSymbol, .leaving = Role::Stop, .make = made<oviabt1_134>};

    oviabt1_134() {
        restAt(ovi::kPeeking, &oviabt1_134::ovi1btnhandler);
        restAt(ovi::kAtTheNest, &oviabt1_134::ovi2btnhandler);
        restAt(ovi::kProud);
    }

private:
    void ovi1btnhandler() {
        if (motherIdle()) send(ovi::kTiptoe);
    }

    void ovi2btnhandler() {
        if (motherIdle()) sendAll({ovi::kTakeEggs, mother::kWanderOff, second_egg::kRollAway, first_egg::kRollAway});
    }
};

}  // namespace fern::chapters::chapter1
