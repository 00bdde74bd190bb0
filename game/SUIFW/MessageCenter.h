#pragma once
// A static hub of messages by type name, each with a chain of handlers that
// take one key/value record. No form of the game sends on it; it is kept for
// forms that want to talk without knowing each other.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tiptoe {

class KeyValuesUpdate {
 public:
  KeyValuesUpdate(std::string key, std::any values) : _Key(std::move(key)), _Values(std::move(values)) {}
  const std::string& Key() const { return _Key; }
  const std::any& Values() const { return _Values; }

 private:
  std::string _Key;
  std::any _Values;
};

/// A handler; copies compare equal, so the one added can be removed again.
class DelMessageDelivery {
 public:
  DelMessageDelivery() = default;
  explicit DelMessageDelivery(std::function<void(const KeyValuesUpdate&)> fn);
  void operator()(const KeyValuesUpdate& kv) const {
    if (_fn) _fn(kv);
  }
  friend bool operator==(const DelMessageDelivery& a, const DelMessageDelivery& b) { return a._id == b._id; }

 private:
  unsigned long long _id = 0;
  std::function<void(const KeyValuesUpdate&)> _fn;
};

class MessageCenter {
 public:
  /// Creates the entry with an empty chain when absent, then appends.
  static void AddMsgListener(const std::string& messageType, const DelMessageDelivery& handler);
  /// Removes the handler from an existing entry; the entry stays, maybe empty.
  static void RemoveMsgListener(const std::string& messageType, const DelMessageDelivery& handele);
  static void ClearALLMsgListener();
  /// Calls the chain of that type when it exists and is not empty.
  static void SendMessage(const std::string& messageType, const KeyValuesUpdate& kv);
  static const std::map<std::string, std::vector<DelMessageDelivery>>& _dicMessages() { return Messages(); }

 private:
  static std::map<std::string, std::vector<DelMessageDelivery>>& Messages();
};

}  // namespace tiptoe
