#pragma once

#include "chapters/chapter1/moments.h"
#include "chapters/chapter1/nest_visitor.h"
#include "chapters/role.h"

namespace fern::chapters::chapter1 {

/// Rham comes to the nest twice and is shooed twice. In between he sulks on a rock until Mother hurries back.
class rhamabt1_81 final : public NestVisitor {
public:
    static constexpr Role kRole{
        .instance = rham::kName, .symbol = rham::kSymbol, .leaving = Role::Rewind, .make = made<rhamabt1_81>};

    rhamabt1_81() {
        restAt(rham::kOnTheBranch, &rhamabt1_81::rham1btnhandler);
        restAt(rham::kOnTheRim, &rhamabt1_81::rham2btnhandler);
        restAt(rham::kOnTheRock);
        restAt(rham::kByTheNest, &rhamabt1_81::rham3btnhandler);
        restAt(rham::kOnTheTreetop, &rhamabt1_81::rham4btnhandler);
    }

private:
    void rham1btnhandler() {
        if (motherIdle()) send(rham::kSwoop);
    }

    void rham2btnhandler() {
        if (motherIdle()) sendAll({rham::kFleeToRock, mother::kShoo});
    }

    void rham3btnhandler() {
        if (motherIdle()) sendAll({rham::kFleeToTreetop, mother::kShoo});
    }

    void rham4btnhandler() { send(rham::kFlyOff); }
};

}  // namespace fern::chapters::chapter1
