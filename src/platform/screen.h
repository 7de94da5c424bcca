#pragma once

namespace fern::platform {

enum class IdleMode { Normal, KeepAwake };

class Screen {
public:
    virtual ~Screen() = default;
    /// Kept awake, the screen neither dims nor sleeps while a film plays untouched.
    virtual void setIdleMode(IdleMode mode) = 0;
};

}  // namespace fern::platform
