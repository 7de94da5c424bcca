#pragma once

#include <string>

#include "shell/page.h"

namespace fern::shell {

/// Five icons, and the way to the more-apps page. Each takes one tap a visit.
class Menu final : public Page {
public:
    using Page::Page;

    void wire();

private:
    timeline::Handler iconHandler(const std::string& icon);
    /// The five icons' handlers are one, which bears the first one's name and is told which icon it serves.
    void ui1bthandler(const std::string& icon);
    void ui6bthandler();
};

}  // namespace fern::shell
