#pragma once
// The game's event bus: standing and one-shot listeners per event, immediate
// dispatch inside the sender or queued dispatch once per frame, newest first.
#include <array>
#include <memory>
#include <vector>

#include "engine/resources/ComponentRegistry.h"
#include "game/core/EEventID.h"
#include "game/core/EventCallBack.h"
#include "game/core/EventParam.h"
#include "game/core/Mono_Singleton_DontDestroyOnLoad.h"

namespace tiptoe {

class ZK_GameEvent : public Mono_Singleton_DontDestroyOnLoad<ZK_GameEvent> {
  TIPTOE_COMPONENT(ZK_GameEvent)

 public:
  struct EventInfo {
    EEventID _eventID;
    std::shared_ptr<const EventParam> _param;
  };

  ZK_GameEvent();

  void RegisterEvent(EEventID eventID, const EventCallBack& func, bool isSingle = false);
  void UnregisterEvent(EEventID eventID, const EventCallBack& func, bool isSingle = false);
  void SendEvent(EEventID eventID, std::shared_ptr<const EventParam> param, bool isImmediately = false);

  /// Dispatches the events queued before this call, newest first.
  void Update() override;
  /// After the game loop's own per-frame step.
  int ExecutionOrder() const override { return 1000; }

  size_t PendingCount() const { return _pendingList.size(); }

 private:
  using Chain = std::vector<EventCallBack>;
  void Dispatch(EEventID eventID, const EventParam* param);

  std::array<Chain, kEventIDCount> _callbackList;
  std::array<Chain, kEventIDCount> _singleCallbackList;
  std::vector<EventInfo> _pendingList;
};

}  // namespace tiptoe
