#pragma once

#include <memory>

#include "timeline/stage.h"

namespace fern::timeline {

/// The class of one symbol, which it names in `kSymbol`.
template <class T>
concept SingleClass = requires {
    T::kSymbol;
};

/// The class of a family of symbols. Each row of its `kFamily` names a `symbol`, whose clips are made from that row.
template <class T>
concept FamilyClass = requires {
    T::kFamily.front().symbol;
};

template <class T>
requires SingleClass<T> || FamilyClass<T>
void addClass(ClipClasses& classes) {
    if constexpr (SingleClass<T>) {
        addClass(classes, T::kSymbol, [] { return std::make_shared<T>(); });
    } else {
        for (const auto& row : T::kFamily) addClass(classes, row.symbol, [&row] { return std::make_shared<T>(row); });
    }
}

template <class... T>
ClipClasses classesOf() {
    ClipClasses classes;
    (addClass<T>(classes), ...);
    return classes;
}

}  // namespace fern::timeline
