// Something that reacts when a data value or container changes, and the
// list of them each value keeps (never saved).
#pragma once

#include <algorithm>
#include <vector>

namespace mk {

class IDataEventListener {
 public:
  virtual ~IDataEventListener() = default;
  // The value or container listened to has changed.
  virtual void OnEventRaised() = 0;
};

class DataListenerList {
 public:
  // Adds the listener unless it is already there.
  void Register(IDataEventListener* listener) {
    if (listener && !Contains(listener)) _listeners.push_back(listener);
  }
  // Removes the listener if it is there.
  void UnRegister(IDataEventListener* listener) { std::erase(_listeners, listener); }
  bool Contains(const IDataEventListener* listener) const {
    return std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
  }
  int Count() const { return static_cast<int>(_listeners.size()); }

  // Last registered first. Works on a copy, so a listener may unregister
  // itself or another mid-raise: a removed one is not called, and one added
  // mid-raise waits for the next raise.
  void Raise() {
    if (_listeners.empty()) return;
    const std::vector<IDataEventListener*> snapshot = _listeners;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
      if (Contains(*it)) (*it)->OnEventRaised();
  }

 private:
  std::vector<IDataEventListener*> _listeners;
};

}  // namespace mk
