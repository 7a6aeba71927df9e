#pragma once
// A pool of idle objects: Create() hands out an idle one if there is one (as it was stored),
// else makes a new one and runs the one-time set-up on it; Store() resets an object and keeps it.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace game {

template <class T> class Pool {
  public:
    using Action = std::function<void(T&)>;

    Pool(int initialBufferSize, std::function<T()> customCreationFunc, Action ResetAction = {},
         Action OnetimeInitAction = {})
        : _customCreationFunc(std::move(customCreationFunc)), _resetAction(std::move(ResetAction)),
          _onetimeInitAction(std::move(OnetimeInitAction)) {
        if (initialBufferSize > 0)
            _objectStack.reserve(static_cast<std::size_t>(initialBufferSize));
    }

    // Nothing when the pool is empty and has no creation function.
    std::optional<T> Create() {
        if (!_objectStack.empty()) {
            T idle = std::move(_objectStack.back());
            _objectStack.pop_back();
            return idle;
        }
        if (!_customCreationFunc) return std::nullopt;
        T made = _customCreationFunc();
        if (_onetimeInitAction) _onetimeInitAction(made);
        return made;
    }

    void Store(T obj) {
        if (_resetAction) _resetAction(obj);
        _objectStack.push_back(std::move(obj));
    }

    int GetSize() const { return static_cast<int>(_objectStack.size()); }

  private:
    std::function<T()> _customCreationFunc;
    std::vector<T> _objectStack; // idle objects, the last stored on top
    Action _resetAction;
    Action _onetimeInitAction;
};

} // namespace game
