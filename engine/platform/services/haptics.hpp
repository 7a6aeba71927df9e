#pragma once
// The haptics service: the global on/off switch the game's vibration setting drives, and short
// vibrations by name.
//
//   haptics.Vibrate("punch", {0.6f, 45});
//
// While switched off nothing vibrates and nothing is recorded. Every vibration asked for while
// on is reported to the recorder (the trace) whether or not the device has a motor, and reaches
// the motor when the window path has handed one in (a phone's vibrator, a game controller's
// rumble).

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

struct HapticPulse {
    float strength = 0.5f; // 0 to 1
    int milliseconds = 40;
};

// A vibration motor of the device.
class HapticMotor {
  public:
    HapticMotor() = default;
    HapticMotor(const HapticMotor&) = delete;
    HapticMotor& operator=(const HapticMotor&) = delete;
    virtual ~HapticMotor() = default;

    virtual void Rumble(const HapticPulse& pulse) = 0;
};

class Haptics {
  public:
    using Recorder = std::function<void(std::string_view name)>;

    Haptics() = default;
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;
    virtual ~Haptics() = default;

    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;

    void Vibrate(std::string_view name, const HapticPulse& pulse);

    // The motor vibrations reach; null for none.
    void SetMotor(std::unique_ptr<HapticMotor> motor) { motor_ = std::move(motor); }
    bool HasMotor() const { return motor_ != nullptr; }

    void SetRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

  private:
    std::unique_ptr<HapticMotor> motor_;
    Recorder recorder_;
};

inline void Haptics::Vibrate(std::string_view name, const HapticPulse& pulse) {
    if (!Enabled()) return;
    if (recorder_) recorder_(name);
    if (motor_) motor_->Rumble(pulse);
}

} // namespace engine
