#pragma once

#include <cstddef>
#include <optional>

#include "platform/services.h"
#include "shell/flicking.h"
#include "shell/page.h"

namespace fern::shell {

/// A scrolling list of the publisher's other books. Each entry opens its page of the store once a visit.
class MoreApps final : public Page {
public:
    MoreApps(timeline::Clip& root, const platform::Services& services);

    void wire();

private:
    void back_ic3handler();
    timeline::Handler entryHandler(std::size_t entry);
    /// The four entries' handlers are one, which bears the first one's name and is told which entry it serves.
    void handlercon2(std::size_t entry);

    platform::Links& links_;
    const platform::Settings& settings_;
    std::optional<Flicking2> flick3_;
    timeline::Ref<timeline::Clip> list_;
};

}  // namespace fern::shell
