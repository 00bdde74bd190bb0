#pragma once
// Every skin's state, the worn skin and the progress-skin bar. The one place
// that unlocks skins: rewards, purchases, the discount and special offers and
// the special-skin ad all end in its common unlock step, which also puts the
// new skin on.
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/core/Singleton.h"
#include "game/data/SSkinArchiveInfo.h"
#include "game/progression/SSkinInfo.h"

namespace tiptoe {

class ZK_SkinSystem : public Singleton<ZK_SkinSystem> {
 public:
  /// Builds the skins from TableSkin and the archive, wears the stored skin and
  /// grants the SkinOneSkinID skin. Once, before the reward system.
  void Init();

  /// The skin with that Uid, or null.
  SSkinInfo* GetSkinInfo(int id);
  /// The same answer by a walk over all skins.
  SSkinInfo* GetSkinByUID(int uid);
  /// Every skin in TableSkin file order.
  const std::vector<SSkinInfo*>& SkinsInTableOrder() const { return _skinOrder; }

  int CurSkinID() const { return _curSkinID; }
  /// Wears a skin: the agent rebuilds its look from the skin's template.
  void SetCurSkinID(int value);

  /// The kind has no lock list or an empty one.
  bool TypeSkinIsAllUnlock(EUnlockType type) const;
  /// The progress-drop pool is empty.
  bool SkinDropIsAllUnlock() const { return _skinDropList.empty(); }
  /// The coins reach the cheapest price among the locked coin-kind skins.
  bool IsShowRemind() const;

  // ---- the progress bar ----
  /// After a won level: the bar grows by AddSkinProgress (clamped to 0..1) while the pool holds a skin.
  void AddSkinProgress();
  float GetSkinProgress() const { return _archiveInfo._SkinProgress; }
  void ResetSkinProgress();
  /// Draws the skin the full bar offers (stored in _curDropSkinInfo); null when the pool is empty.
  SSkinInfo* GetDropSkinInfo();

  // ---- unlocking ----
  /// One random locked skin of a kind; with `isSpend` only the coin kinds sell,
  /// at their price. Null when nothing was unlocked.
  SSkinInfo* UnlockSkin(EUnlockType type, bool isSpend);
  /// Unlocks that skin if it is locked (rewards, the special-skin ad).
  void UnlockSkin(int skinID);
  /// Buys that skin at SkinDiscount x its price (fraction dropped); false when not sold or too dear.
  bool UnlockSkinInDisCount(int skinID);
  /// Completion of the "BossSkin" rewarded ad.
  void CB_AD_UnlockBossSkin(int bossSkinUID) { UnlockSkin(bossSkinUID); }
  /// Developer panel: unlocks everything; the worn skin stays.
  void UnlockAllSkin();

  // Fields as the rest of the game reads them.
  int _curSkinID = 0;
  SSkinInfo* _curSkinInfo = nullptr;
  SSkinInfo* _curDropSkinInfo = nullptr;
  std::vector<SSkinInfo*> _skinUnlockList;
  std::map<EUnlockType, std::vector<SSkinInfo*>> _skinLockDic;
  std::vector<SSkinInfo*> _skinDropList;
  SSkinArchiveInfo _archiveInfo;
  SSkinInfo* _lastRandomSkin = nullptr;

 private:
  void ParseTable();
  /// The unlock step every unlock shares; the caller hands the stored part back.
  void UnlockOne(SSkinInfo* skin);
  void HandBack();
  /// Still-locked skins of a list of Uids, in list order, skipping those already in `out`.
  void AppendLocked(const std::vector<int>& uids, std::vector<SSkinInfo*>& out) const;

  std::vector<std::unique_ptr<SSkinInfo>> _skins;
  std::vector<SSkinInfo*> _skinOrder;
  std::unordered_map<int, SSkinInfo*> _skinList;
};

}  // namespace tiptoe
