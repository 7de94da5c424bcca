#pragma once

#include <string_view>

namespace fern::platform {

/// Lines for the developer, which never reach the child.
class DebugOutput {
public:
    virtual ~DebugOutput() = default;
    virtual void write(std::string_view line) = 0;
};

}  // namespace fern::platform
