#pragma once

#include "shell/page.h"

namespace fern::shell {

/// The copy of chapter 2's page. Its controls take no taps of their own, and so answer only once the page has come to
/// rest. The copy of chapter 1's page needs nothing of the kind.
class CopyPage final : public Page {
public:
    using Page::Page;

    void wire();

private:
    void next11btnplay() { play("next11btn"); }
    /// Spelt "pre" as it has always been, though its button is "prev".
    void pre11btnhandler() { play("prev11btn"); }
    void home11btnhandler() { play("home11btn"); }
};

}  // namespace fern::shell
