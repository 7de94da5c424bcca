/*
 * Runs the baker from the command line, either baking the book or writing only the moment headers;
 * a failure prints its message and exits with 1, a wrong call with 2.
 */
#include <iostream>
#include <span>
#include <string_view>

#include "baker/book.h"
#include "baker/moments.h"

int main(int argc, char** argv) {
    using namespace fern;
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    // Both forms have four arguments, counting the program's name, so the first word tells them
    // apart.
    const bool moments = arguments.size() == 4 && std::string_view(arguments[1]) == "--moments";
    if (arguments.size() != 4) {
        std::cerr << "usage: fern-valley-baker ASSETS OUTPUT CACHE\n"
                     "       fern-valley-baker --moments ASSETS HEADERS\n";
        return 2;
    }
    try {
        if (moments) {
            baker::writeMomentHeaders(arguments[2], arguments[3]);
            return 0;
        }
        baker::bakeBook({arguments[1], arguments[2], arguments[3]});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
