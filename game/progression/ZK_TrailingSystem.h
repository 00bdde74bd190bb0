#pragma once
// Every trail's state, the worn trail and the try-out: a pickup in a level
// lets the player wear a locked trail for one level, then offers it for a
// rewarded ad. A try-out that ends in a death stays pending until a level is won.
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/core/Singleton.h"
#include "game/data/STrailingArchiveInfo.h"
#include "game/progression/STrailingInfo.h"

namespace tiptoe {

class ZK_TrailingSystem : public Singleton<ZK_TrailingSystem> {
 public:
  /// Builds the trails, wears the stored one and grants SkinOneTrailID. Once, after the reward system.
  void Init();

  /// The trail with that ID, or null.
  STrailingInfo* GetTrailingInfo(int id);
  /// Every trail in TableTrailing file order.
  const std::vector<STrailingInfo*>& TrailsInTableOrder() const { return _trailOrder; }

  int CurTrailingID() const { return _curTrailingID; }
  /// Wears a trail: the agent shows it at once.
  void SetCurTrailingID(int value);

  bool CheckUnlocked(int id);
  /// The trail has been tried out.
  bool CheckCanShow(int id) const;
  /// The kind has no lock list or an empty one.
  bool TypeSkinIsAllUnlock(EUnlockType type) const;
  /// Some SpecialUnlock trail is locked and at least one trail has been tried out.
  bool HasCanUnlock() const;

  // ---- try-out ----
  /// The try-out pickup: shows the next locked trail of TrailingTryOutList.
  void TryOutTrailing();
  /// Shows that trail on the agent without wearing it.
  void TryOutTrailing(int id);
  int GetTryingOutTrailingID() const { return _curTryTrailingID; }
  /// The try-out offer opened: the trail counts as tried and the walk moves on.
  void RefreshTryTrailingData();
  void NextTryOutTrailingID();
  /// Back on the main screen: the worn trail replaces a tried one.
  void StopTryOutTrailing();
  /// Every trail of TrailingTryOutList is unlocked (the floor then hides its try-out pickups).
  bool TryTrailingIsAllUnlocked();

  /// Unlocks and wears a trail (rewards, the "UnlockTail" ad).
  void UnlockTrailing(int ID);
  /// Developer panel: unlocks everything; the worn trail stays.
  void UnlockAllTrailing();

  int _curTrailingID = 0;
  /// What the agent shows now: the worn trail or the one being tried.
  STrailingInfo* _curTrailingInfo = nullptr;
  std::vector<STrailingInfo*> _trailingUnlockList;
  std::map<EUnlockType, std::vector<STrailingInfo*>> _trailingLockDic;
  STrailingArchiveInfo _archiveInfo;
  int _curTryTrailingID = -1;

 private:
  void ParseTable();
  void HandBack();
  void ShowOnAgent(const STrailingInfo* info);

  std::vector<std::unique_ptr<STrailingInfo>> _trails;
  std::vector<STrailingInfo*> _trailOrder;
  std::unordered_map<int, STrailingInfo*> _trailingList;
};

}  // namespace tiptoe
