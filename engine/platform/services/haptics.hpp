#pragma once
// The haptics service. The game only switches haptic feedback on and off as a whole.

namespace engine {

class Haptics {
  public:
    Haptics() = default;
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;
    virtual ~Haptics() = default;

    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
};

} // namespace engine
