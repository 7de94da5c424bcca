#include <iostream>
#include <span>

#include "baker/book.h"

int main(int argc, char** argv) {
    using namespace fern;
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() != 4) {
        std::cerr << "usage: fern-valley-baker ASSETS OUTPUT CACHE\n";
        return 2;
    }
    try {
        baker::bakeBook({arguments[1], arguments[2], arguments[3]});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
