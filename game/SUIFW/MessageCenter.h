#pragma once
// A static hub of messages by type name, each with a chain of handlers that
// take one key/value record. No form of the game sends on it; it is kept for
// forms that want to talk without knowing each other.
#include <map>
#include <string>
#include <vector>

#include "game/SUIFW/DelMessageDelivery.h"

namespace tiptoe {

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
