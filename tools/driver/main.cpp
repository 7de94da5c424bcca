/*
 * Runs the driver as a program that reads commands from standard input and writes one line of JSON
 * for each to standard output. The options are read first, then the library, and the loop ends
 * with the input. Exceptions that reach main go to standard error with exit code 1, apart from the
 * answers.
 */
#include <iostream>
#include <limits>
#include <map>

#include "content/pack.h"
#include "driver/interpreter.h"
#include "driver/words.h"

namespace fern::driver {
namespace {

Options optionsIn(const std::vector<std::string>& words) {
    const std::map<std::string, Ads> behaviours{
        {"unsupported", Ads::Unsupported},
        {"working", Ads::Working},
        {"refusing", Ads::Refusing},
        {"failing", Ads::Failing},
    };
    Options options;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        // A name without a value gets an empty one, so a lone "--ads" ends in the usage error. If
        // an option is repeated, the last one counts.
        const std::string value = i + 1 < words.size() ? words[i + 1] : "";
        if (words[i] == "--seed") {
            options.seed = numberIn<std::uint32_t>(value, 0, std::numeric_limits<std::uint32_t>::max());
        } else if (words[i] == "--ads" && behaviours.contains(value)) {
            options.ads = behaviours.at(value);
        } else {
            throw DriverError("the options are [--seed N] [--ads unsupported|working|refusing|failing]");
        }
    }
    return options;
}

}  // namespace
}  // namespace fern::driver

int main(int argc, char** argv) try {
    const auto options = fern::driver::optionsIn({argv + 1, argv + argc});
    const auto library = fern::content::readLibrary(options.contentFolder);
    // Declared after the library, which must outlive the playthrough inside.
    fern::driver::Interpreter interpreter(library, options);
    // Flushed after each answer, so that a program waiting at the other end of a pipe can read it
    // before sending the next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << interpreter.answer(line) << '\n' << std::flush;
    return 0;
} catch (const std::exception& error) {
    std::cerr << "fern-valley-driver: " << error.what() << '\n';
    return 1;
}
