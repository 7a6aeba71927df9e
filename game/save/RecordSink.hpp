#pragma once
// What a stored value reports its changes to: the saved record it belongs to, as the record's
// keeper (the save component) bound it. The keeper schedules its throttled write.

namespace game {

class RecordSink {
  public:
    virtual void ValueChanged() = 0;

  protected:
    ~RecordSink() = default;
};

} // namespace game
