/*
 * Keeps one table of handler chains by message name and, when a name is sent, runs its chain in
 * the order the handlers were added.
 */
#include "game/SUIFW/MessageCenter.h"

#include <algorithm>

#include "game/core/SingletonRegistry.h"

namespace tiptoe {

std::map<std::string, std::vector<DelMessageDelivery>>& MessageCenter::Messages() {
  // Built on first use; the registered callback empties the map but never deletes it, so the
  // returned reference stays valid.
  static auto* messages = [] {
    auto* m = new std::map<std::string, std::vector<DelMessageDelivery>>();
    SingletonRegistry::AddPermanent([m] { m->clear(); });
    return m;
  }();
  return *messages;
}

void MessageCenter::AddMsgListener(const std::string& messageType, const DelMessageDelivery& handler) {
  Messages()[messageType].push_back(handler);
}

void MessageCenter::RemoveMsgListener(const std::string& messageType, const DelMessageDelivery& handele) {
  auto it = Messages().find(messageType);
  if (it == Messages().end()) return;
  auto& chain = it->second;
  // Removes the first equal handler, so one added twice still runs once.
  if (auto pos = std::find(chain.begin(), chain.end(), handele); pos != chain.end()) chain.erase(pos);
}

void MessageCenter::ClearALLMsgListener() { Messages().clear(); }

void MessageCenter::SendMessage(const std::string& messageType, const KeyValuesUpdate& kv) {
  auto it = Messages().find(messageType);
  if (it == Messages().end() || it->second.empty()) return;
  // Handlers may add or remove listeners while running; the copy keeps this loop valid.
  auto chain = it->second;
  for (const auto& handler : chain) handler(kv);
}

}  // namespace tiptoe
