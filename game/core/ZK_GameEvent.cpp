#include "game/core/ZK_GameEvent.h"

#include <algorithm>

namespace tiptoe {

ZK_GameEvent::ZK_GameEvent() = default;

void ZK_GameEvent::RegisterEvent(EEventID eventID, const EventCallBack& func, bool isSingle) {
  (isSingle ? _singleCallbackList : _callbackList)[static_cast<int>(eventID)].push_back(func);
}

void ZK_GameEvent::UnregisterEvent(EEventID eventID, const EventCallBack& func, bool isSingle) {
  Chain& chain = (isSingle ? _singleCallbackList : _callbackList)[static_cast<int>(eventID)];
  // Like removing a delegate: the last occurrence goes.
  auto it = std::find(chain.rbegin(), chain.rend(), func);
  // A reverse iterator's base() lies one past its element, hence the step: removing A from A, B, A
  // erases index 2.
  if (it != chain.rend()) chain.erase(std::next(it).base());
}

void ZK_GameEvent::SendEvent(EEventID eventID, std::shared_ptr<const EventParam> param, bool isImmediately) {
  if (isImmediately) {
    Dispatch(eventID, param.get());
    return;
  }
  _pendingList.push_back({eventID, std::move(param)});
}

void ZK_GameEvent::Dispatch(EEventID eventID, const EventParam* param) {
  int slot = static_cast<int>(eventID);
  if (!_callbackList[slot].empty()) {
    // A chain is invoked as it stood when the dispatch began.
    Chain chain = _callbackList[slot];
    for (const EventCallBack& callback : chain) callback(param);
  }
  if (!_singleCallbackList[slot].empty()) {
    Chain chain = _singleCallbackList[slot];
    for (const EventCallBack& callback : chain) callback(param);
    // Also drops one-shot listeners that a handler registered for this event during the loop.
    _singleCallbackList[slot].clear();
  }
}

void ZK_GameEvent::Update() {
  if (_pendingList.empty()) return;
  // Handlers may queue more; those lie beyond n and are dropped by the clear.
  size_t n = _pendingList.size();
  for (size_t i = n; i-- > 0;) {
    // Copied because a handler that queues an event may reallocate the list; the copy also keeps
    // the parameter alive.
    EventInfo info = _pendingList[i];
    Dispatch(info._eventID, info._param.get());
  }
  _pendingList.clear();
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_GameEvent, nullptr)
