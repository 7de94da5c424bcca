#pragma once

#include <string>

namespace fern::platform {

class Links {
public:
    virtual ~Links() = default;
    /// Hands a web address to the system. Nothing tells whether it could be shown.
    virtual void open(const std::string& address) = 0;
};

}  // namespace fern::platform
