/*
 * Keeps the player's place in the level order, the chapters and the plot packages, and builds the
 * floor that belongs to it. Init copies the saved progress, turns the tables into lists and hands
 * the progress back; from then on the copies here are changed first and passed to ZK_CoreData by
 * the two HandBack methods. RefreshLevel is the centre: it removes the old floor, lets
 * RefreshLevelInfo choose a record and set the look, then builds, initialises and frames the new
 * floor. GamePass only moves the progress on, so the next RefreshLevel is what shows the next
 * level.
 */
#include "game/level/ZK_SceneManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/DataModule/DataModuleManager.h"
#include "game/DataModule/GameDataTable.h"
#include "game/SUIFW/UIManager.h"
#include "game/core/GameScreens.h"
#include "game/core/ZK_Game.h"
#include "game/core/ZK_Tools.h"
#include "game/data/ZK_CoreData.h"
#include "game/effects/Zk_EffectManager.h"
#include "game/items/ZK_SkillSystem.h"
#include "game/level/ZK_FloorData.h"
#include "game/player/ZK_Camera.h"
#include "game/player/ZK_Character.h"
#include "game/player/ZK_Character2.h"
#include "game/progression/ZK_RewardLogic.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/progression/ZK_TaskSystem.h"
#include "game/screens/UI_Diplomats.h"
#include "game/services/ZK_SDK.h"


namespace tiptoe {
namespace {

constexpr const char* kFormalPrefix = "Level/Formal/";

// Gives an empty path when the table has no such row; RefreshLevel then plays the fallback floor
// and LevelsWithoutFloor lists the level.
std::string FloorPath(int levelId) {
  const DataModule::TableLevelData* row = GameDataTable::GetTableLevelData(levelId);
  if (!row) {
    Log::Error("TableLevel has no row " + std::to_string(levelId));
    return {};
  }
  return kFormalPrefix + row->LevelPrefab;
}

}  // namespace

// ---------------------------------------------------------------------------
// start-up

void ZK_SceneManager::Init() {
  _curLevelInfo = SLevelInfo{};
  ArchivedData_Character& archive = ZK_CoreData::instance()->_archivedData;
  _archiveInfo = archive._levelUnlockInfo.value_or(SLevelUnlockInfo{});
  _plotPackageArchiveInfo = archive._plotPackageArchiveInfoDic.value_or(std::map<ELevelType, SPlotPackageArchiveInfo>{});
  // Adds blank progress for packages the save does not know yet; try_emplace leaves saved entries
  // as they are.
  for (const auto& row : DataModule::DataModuleManager::instance()->TablePlotPackageData_Dictionary())
    _plotPackageArchiveInfo.try_emplace(static_cast<ELevelType>(row.LevelType));

  // Emptied first because ParseTable appends: a second Init would otherwise double the levels and
  // continue the chapter numbering from the old ones.
  _levelList.clear();
  _repeatLevelList.clear();
  _plotPackageDic.clear();
  _chapterList.clear();
  _curChapterInfo = SCurChapterInfo{};
  // Needs _archiveInfo to be loaded already, since parsing ends by working out the current chapter
  // from it.
  ParseTable();
  LogLevelsWithoutFloor();

  HandBackProgress();
  HandBackPlotProgress();

  // The base that ApplyLevelLook sets the camera from, so it has to be read before a Small level
  // has shifted the camera.
  if (Camera* camera = Camera::main()) _normalCameraPos = camera->transform()->position();
  if (Light* spot = _SpotLight.Get()) {
    // A light's kind cannot be written in a template (the entry's "type" names the component).
    spot->SetType(LightType::Spot);
    spot->SetSpotAngle(_SpotAngle);
  }
  ZK_SDK::instance()->SetLevel(_archiveInfo._curLevelIndex);
}

void ZK_SceneManager::ParseTable() {
  const auto& tables = *DataModule::DataModuleManager::instance();
  for (const auto& row : tables.TableLevelOrderData_Dictionary()) {
    SLevelInfo info;
    info._id = row.LevelID;
    info._isShowCard = row.IsShowCard;
    info._isShowMoneyBox = row.IsShowMoneyBox;
    info._moneyNumber = row.MoneyNumber;
    info._levelPrefab = FloorPath(row.LevelID);
    // The position in this list is the step that _curLevelIndex counts from 0; _id is the table's
    // level number and may differ from it.
    _levelList.push_back(std::move(info));
  }

  int begin = 1;
  for (const auto& row : tables.TableChapterData_Dictionary()) {
    SChapterInfo chapter;
    // The id equals the chapter's index in _chapterList, which GetCurChapterData relies on when it
    // uses the id as an index.
    chapter._id = static_cast<int>(_chapterList.size());
    chapter._levelNumber = row.LevelNumber;
    chapter._bossID = row.BossSkinID;
    chapter._beginNumber = begin;
    // Begin and end are level numbers counted from 1, both inclusive: chapters of 5 and 10 levels
    // become 1..5 and 6..15, and the open chapter then starts at 16.
    begin += row.LevelNumber;
    chapter._endNumber = begin - 1;
    _chapterList.push_back(chapter);
  }
  // Endless play goes on in chapters of 20; this one is moved along as play goes on.
  SChapterInfo open;
  open._id = static_cast<int>(_chapterList.size());
  open._levelNumber = kOpenChapterLength;
  open._bossID = -1;
  open._beginNumber = begin;
  open._endNumber = begin + kOpenChapterLength - 1;
  _chapterList.push_back(open);

  // Has to wait until the open chapter is in the list, because it may be the one that matches.
  CalculateCurChapterInfo();

  for (const auto& row : tables.TablePlotPackageData_Dictionary()) {
    SPlotPackageInfo package;
    package._id = row.ID;
    package._levelType = static_cast<ELevelType>(row.LevelType);
    for (int levelId : row.LevelList) {
      SLevelInfo info;
      info._id = levelId;
      info._levelPrefab = FloorPath(levelId);
      info._levelType = package._levelType;
      package._levelInfoList.push_back(std::move(info));
    }
    package._unlockLevel = row.UnlockLevel;
    package._unlockParam = row.UnlockParam;
    package._nameID = row.NameID;
    package._icon = "Image/Icon/Plot/" + row.Icon;
    package._plotBG = "Image/Icon/PlotBG/" + row.BG;
    package._useGun = row.UseGun;
    package._useReducer = row.UseReducer;
    package._usePotion = row.UsePotion;
    package._rewardType = row.ItemType;
    package._rewardValue = row.RewardValue;
    // The first package of a type stays and a later one is dropped. The message reads from the row
    // because the package may already have been moved from.
    if (!_plotPackageDic.emplace(package._levelType, std::move(package)).second)
      Log::Error("TablePlotPackage row " + std::to_string(row.ID) + " repeats level type " +
                 std::to_string(row.LevelType) + "; only the first package of a type is kept");
  }
}

void ZK_SceneManager::InitRepeatLevel() {
  _repeatLevelList.clear();
  ZK_SkillSystem* skills = ZK_SkillSystem::existing();
  const std::vector<int> skillLevels = skills ? skills->SkillUnlockLevels() : std::vector<int>{};
  // Index 20 is level 21, so the first twenty levels never come back in endless play. With twenty
  // levels or fewer the list stays empty and RefreshLevelInfo falls back to the first level.
  for (size_t i = 20; i < _levelList.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    // Compares level numbers, not indexes: a skill unlocked at level 25 keeps index 24 out.
    // Without a skill system nothing is left out.
    if (std::find(skillLevels.begin(), skillLevels.end(), number) == skillLevels.end())
      _repeatLevelList.push_back(_levelList[i]);
  }
  // The list holds copies, so shuffling it leaves the order of _levelList alone.
  ZK_Tools::ListRandom(_repeatLevelList);
}

// ---------------------------------------------------------------------------
// chapters

void ZK_SceneManager::CalculateCurChapterInfo() {
  const int i = _archiveInfo._curLevelIndex;
  const int n = static_cast<int>(_levelList.size());
  if (i < n) {
    // At a boundary the following chapter matches too, and the last match wins.
    for (const SChapterInfo& chapter : _chapterList) {
      // With chapters 1..5 and 6..15, step index 5 fits both ranges and ends in the second.
      if (chapter._beginNumber - 1 <= i && i <= chapter._endNumber) {
        _curChapterInfo._curChapterIndex = chapter._id;
        // Counted from 1 within the chapter: index 4 in chapter 1..5 gives 4 - 1 + 2 = 5, its last
        // level, and index 5 in chapter 6..15 gives 1.
        _curChapterInfo._curLevelIndex = i - chapter._beginNumber + 2;
        _curChapterInfo._maxLevelNumber = chapter._levelNumber;
      }
    }
    return;
  }
  if (_chapterList.empty()) return;
  // Past the table the last chapter is moved in place to the block of 20 that holds the step. With
  // 100 levels and index 125, k is 5, the chapter becomes 121..140 and the step is its sixth
  // level.
  const int k = (i - n) % kOpenChapterLength;
  SChapterInfo& open = _chapterList.back();
  open._beginNumber = i - k + 1;
  open._endNumber = i - k + kOpenChapterLength;
  _curChapterInfo._curChapterIndex = open._id;
  _curChapterInfo._curLevelIndex = k + 1;
  _curChapterInfo._maxLevelNumber = kOpenChapterLength;
}

const SChapterInfo& ZK_SceneManager::GetCurChapterData() const {
  // A shared blank record stands in for an index outside the list, so callers can read the result
  // without a check.
  static const SChapterInfo kNone;
  const int index = _curChapterInfo._curChapterIndex;
  if (index < 0 || index >= static_cast<int>(_chapterList.size())) return kNone;
  return _chapterList[index];
}

bool ZK_SceneManager::IsBossFloor() const {
  if (!_curChapterInfo.IsCurChapLastestLevel()) return false;
  // A last level counts as a boss floor only if the chapter's boss id names a known skin.
  return ZK_SkinSystem::instance()->GetSkinInfo(GetCurChapterData()._bossID) != nullptr;
}

bool ZK_SceneManager::IsGuideFloor() const {
  const SChapterInfo& chapter = GetCurChapterData();
  if (chapter._guideIndex != _curChapterInfo._curLevelIndex) return false;
  ZK_SkillSystem* skills = ZK_SkillSystem::existing();
  // The lock is asked for anew on each call, so the floor stops being a guide floor once the skill
  // is unlocked.
  return skills && skills->IsKnownAndLocked(static_cast<ESkillType>(chapter._skillType));
}

void ZK_SceneManager::CalculateGuide(int skillType, int level) {
  for (SChapterInfo& chapter : _chapterList) {
    // Unlike in CalculateCurChapterInfo the ranges do not overlap, so a level falls into one
    // chapter at most: level 8 in chapter 6..15 sets the guide index to 3. A later call for the
    // same chapter replaces the earlier skill.
    if (chapter._beginNumber - 1 <= level && level <= chapter._endNumber - 1) {
      chapter._guideIndex = level - chapter._beginNumber + 1;
      chapter._skillType = skillType;
    }
  }
}

// ---------------------------------------------------------------------------
// choosing and building the level

bool ZK_SceneManager::RefreshLevelInfo() {
  // Points into the stored lists, so the pickup flags cleared below stay cleared there as well.
  // When nothing can be chosen the method returns false and leaves _curLevelInfo and the look
  // unchanged.
  SLevelInfo* chosen = nullptr;
  if (_curLevelType != ELevelType::Normal) {
    auto it = _plotPackageDic.find(_curLevelType);
    if (it == _plotPackageDic.end() || it->second._levelInfoList.empty()) return false;
    std::vector<SLevelInfo>& list = it->second._levelInfoList;
    const int c = PlotProgress(_curLevelType)._curLevelIndex;
    // A saved index beyond the package, for instance after the package got shorter, starts again
    // at its first level.
    chosen = (c >= 0 && c < static_cast<int>(list.size())) ? &list[c] : &list[0];
    if (MeshRenderer* bg = _objPlotBG.Get()) {
      bg->gameObject()->SetActive(true);
      // If the picture cannot be loaded, the material keeps the texture it had.
      if (auto texture = Texture::Load(it->second._plotBG)) bg->material()->SetTexture("_MainTex", texture);
    }
  } else {
    if (_levelList.empty()) return false;
    const int i = _archiveInfo._curLevelIndex;
    const int n = static_cast<int>(_levelList.size());
    // Beyond the table the shuffled list is played round and round: with 100 levels, 70 repeats
    // and index 175, the pick is 75 % 70 = entry 5.
    if (i < n)
      chosen = &_levelList[i];
    else if (_repeatLevelList.empty())
      chosen = &_levelList[0];
    else
      chosen = &_repeatLevelList[(i - n) % static_cast<int>(_repeatLevelList.size())];
    if (MeshRenderer* bg = _objPlotBG.Get()) bg->gameObject()->SetActive(false);
  }
  // A pickup of this step already taken stays gone on the shared record, retries included.
  if (chosen->_isShowCard && _archiveInfo._cardIndex >= _archiveInfo._curLevelIndex) chosen->_isShowCard = false;
  // Both pickup checks compare with the main step index, the value AddCard and AddMoneyBoxPrice
  // stored.
  if (chosen->_isShowMoneyBox && _archiveInfo._moneyBoxIndex >= _archiveInfo._curLevelIndex)
    chosen->_isShowMoneyBox = false;
  // Copied after the flags are settled, because the floor's Init shows or hides its pickups from
  // this copy.
  _curLevelInfo = *chosen;
  ApplyLevelLook();
  return true;
}

void ZK_SceneManager::ApplyLevelLook() {
  // Every setting here is written for both cases, so leaving a special level type undoes its look
  // without a separate reset.
  if (ZK_Character* agent = ZK_Character::existing()) agent->ShowSpaceMan(_curLevelType == ELevelType::Space);
  // Must happen before the floor's Init, which places agent 2 only if it is active.
  if (ZK_Character2* agent2 = ZK_Character2::existing()) agent2->gameObject()->SetActive(_curLevelType == ELevelType::Mirror);

  const bool small = _curLevelType == ELevelType::Small;
  // The names run against the use: the "Small" walls are on in all types but Small, and the "Big"
  // walls only in Small.
  if (GameObject* walls = _objWallDeadSmall.Get()) walls->SetActive(!small);
  if (GameObject* walls = _objWallDeadBig.Get()) walls->SetActive(small);
  // The offset is added to the remembered position, not the current one, so retrying a Small level
  // does not move the camera further each time.
  if (Camera* camera = Camera::main())
    camera->transform()->SetPosition(small ? _normalCameraPos + _miniTypeCameraDvalue : _normalCameraPos);

  const bool dark = _curLevelType == ELevelType::Dark;
  RenderSettings::SetAmbientSkyColor(dark ? _darkAmbientSkyColor : _normalAmbientSkyColor);
  RenderSettings::SetAmbientEquatorColor(dark ? _darkAmbientEquatorColor : _normalAmbientEquatorColor);
  RenderSettings::SetAmbientGroundColor(dark ? _darkAmbientGroundColor : _normalAmbientGroundColor);
  if (Light* light = _staticDayLight.Get()) light->gameObject()->SetActive(!dark);
  if (Light* light = _staticNightLight.Get()) light->gameObject()->SetActive(dark);
  if (Light* light = _SpotLight.Get()) light->gameObject()->SetActive(dark);
}

void ZK_SceneManager::RefreshLevel() {
  // Cleared before the old floor goes, so no effect of the last attempt carries over into the new
  // one.
  if (Zk_EffectManager* effects = Zk_EffectManager::existing()) effects->RemoveAllEffect();

  if (ZK_FloorData* old = _curLevelData.Get()) {
    // Agent 1 stands on the floor as its child while playing; it outlives every floor.
    if (ZK_Character* agent = ZK_Character::existing(); agent && agent->transform()->IsChildOf(old->transform()))
      agent->transform()->SetParent(nullptr, true);
    // Switched off as well as destroyed, so the old floor takes no part in what follows, whenever
    // the destruction takes effect.
    old->gameObject()->SetActive(false);
    Destroy(old->gameObject());
  }
  // Emptied at once, so if no new floor can be built, DoUpdate finds nothing to drive.
  _curLevelData.Reset();

  // The result is not used: if no level could be chosen, the build goes on with the record chosen
  // before.
  RefreshLevelInfo();

  Transform* root = _rotateRoot.Get();
  // The root is levelled before the build because spawn points and the floor's extent are read in
  // world space; a leftover tilt would shift both.
  if (root) root->SetLocalRotation(Quat(1, 0, 0, 0));
  _levelTilt.Reset();

  // The test path is taken and cleared in one step, so it serves a single build and the next
  // refresh returns to the chosen level. The level record itself is still the chosen one.
  std::string path = _testFloorPath.empty() ? _curLevelInfo._levelPrefab : std::exchange(_testFloorPath, {});
  if (path.empty() || !Templates::Load(path)) {
    Log::Error("关卡" + path + "找不到");
    path = kFallbackFloor;
  }
  ZK_FloorData* data = BuildFloor(path, root);
  // A copy without floor data was destroyed: the guide floor stands in as for a missing template.
  if (!data && path != kFallbackFloor) data = BuildFloor(kFallbackFloor, root);
  if (!data) return;
  data->transform()->SetLocalPositionAndRotation(Vec3(0), Quat(1, 0, 0, 0));
  _curLevelData = Ref<ZK_FloorData>(data);
  // Comes before the extent is measured, so pickups hidden by this level do not count towards it.
  data->Init(_curLevelInfo);
  if (Bounds extent; data->Extent(extent))
    if (ZK_Camera* camera = ZK_Camera::existing()) {
      // A space floor is seen whole however far it is tilted.
      if (_curLevelType == ELevelType::Space && root) extent = _levelTilt.Reach(extent, root->position());
      // Fitted anew for every floor, after ApplyLevelLook has set the camera's base position.
      camera->FitFloor(extent);
    }
  SetBgColor();
  // The agent has just been moved to the new spawn point; speed left from the last attempt would
  // carry it off from there.
  if (ZK_Character* agent = ZK_Character::existing()) agent->ResetVelocity();
}

ZK_FloorData* ZK_SceneManager::BuildFloor(const std::string& path, Transform* root) {
  // The new copy hangs under the tilting root, so turning the root turns the whole floor.
  GameObject* floor = Templates::Instantiate(path, root);
  if (!floor) return nullptr;
  if (ZK_FloorData* data = floor->GetComponent<ZK_FloorData>()) return data;
  // Untracked, this copy would never be destroyed and would stand under every later floor.
  Log::Error("floor " + path + " has no ZK_FloorData on its root");
  Destroy(floor);
  return nullptr;
}

// The pointers lead into _levelList and the plot packages and are good only until those lists are
// rebuilt. The repeat list is not searched, since it holds copies of _levelList entries.
std::vector<const SLevelInfo*> ZK_SceneManager::LevelsWithoutFloor() const {
  std::vector<const SLevelInfo*> missing;
  auto check = [&](const SLevelInfo& level) {
    if (level._levelPrefab.empty() || !Resources::Exists(level._levelPrefab)) missing.push_back(&level);
  };
  for (const SLevelInfo& level : _levelList) check(level);
  for (const auto& [type, package] : _plotPackageDic)
    for (const SLevelInfo& level : package._levelInfoList) check(level);
  return missing;
}

void ZK_SceneManager::LogLevelsWithoutFloor() const {
  const std::vector<const SLevelInfo*> missing = LevelsWithoutFloor();
  if (missing.empty()) return;
  std::string line = "~~~" + std::to_string(missing.size()) + " levels have no floor and play " + kFallbackFloor + ":";
  for (const SLevelInfo* level : missing) {
    line += " " + std::to_string(level->_id);
    // Cutting off the prefix by its length works because every non-empty path comes from
    // FloorPath, which puts it in front.
    if (!level->_levelPrefab.empty()) line += " (" + level->_levelPrefab.substr(std::string_view(kFormalPrefix).size()) + ")";
  }
  Log::Warning(line);
}

bool ZK_SceneManager::RefreshLevel_Test(const std::string& floorName) {
  // A typed name names a file in the floor folder, nothing outside it.
  const bool plain = !floorName.empty() && floorName.size() <= 64 &&
                     std::all_of(floorName.begin(), floorName.end(), [](char c) {
                       // The cast is needed because isalnum is undefined for negative char values,
                       // which bytes outside ASCII can have.
                       return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
                     });
  if (!plain) {
    Log::Error("~~~developer panel: \"" + floorName + "\" is not a floor name (letters, digits, _ and - only)");
    return false;
  }
  const std::string path = std::string(kFormalPrefix) + floorName;
  // Tried before anything is changed, so a wrong name leaves the current floor standing.
  if (!Templates::Load(path)) {
    Log::Error("~~~developer panel: no floor template " + path);
    return false;
  }
  // Has to be set before RefreshLevel, which picks it up and clears it.
  _testFloorPath = path;
  RefreshLevel();
  return true;
}

// Paints the background and the current floor's ground, but leaves _curColorIndex alone, so the
// interface colour does not follow.
void ZK_SceneManager::SetBgColor_Test(const Color& c) {
  if (Camera* background = _spriteGameBG.Get()) background->SetBackgroundColor(c);
  if (ZK_FloorData* floor = _curLevelData.Get())
    for (const Ref<MeshRenderer>& ground : floor->_groundMeshRendererList)
      if (MeshRenderer* r = ground.Get()) r->material()->SetColor("_Color", c);
}

// ---------------------------------------------------------------------------
// passing, pickups

void ZK_SceneManager::GamePass() {
  ZK_Game* game = ZK_Game::instance();
  if (_curLevelType != ELevelType::Normal) {
    SPlotPackageArchiveInfo& a = _plotPackageArchiveInfo[_curLevelType];
    const SPlotPackageInfo* package = GetCurPlotLevelInfo();
    const int count = package ? static_cast<int>(package->_levelInfoList.size()) : 0;
    // Records the furthest level passed, which stays when the current index wraps back to 0.
    if (a._maxPlayLevel < a._curLevelIndex) a._maxPlayLevel = a._curLevelIndex;
    int next = a._curLevelIndex + 1;
    // In a package of 5, passing index 4 makes next 5, which pays the reward and returns to index
    // 0.
    if (next >= count) {
      // The flag is part of the saved progress, so playing the package through again pays nothing
      // more.
      if (!a._isCashing) {
        if (package)
          ZK_RewardLogic::instance()->RewardSettlement(SRewardData(package->_rewardType, package->_rewardValue), 1);
        a._isCashing = true;
        ZK_CoreData::instance()->_curGameData._isPlotCashing = true;
      }
      next = 0;
    }
    a._curLevelIndex = next;
    HandBackPlotProgress();
    game->SetGameState(EGameState::SettlementSucceed);
    return;
  }
  // Advanced first, so the task check and the reported level already see the new step.
  _archiveInfo._curLevelIndex += 1;
  ZK_TaskSystem::instance()->CheckAllTask();
  ZK_SDK::instance()->SetLevel(_archiveInfo._curLevelIndex);
  game->SetGameState(EGameState::SettlementSucceed);
  // Follows the state change, so whatever SetGameState runs on the spot still reads the chapter
  // position of the level just passed.
  CalculateCurChapterInfo();
  HandBackProgress();
  // _curLevelInfo still describes the passed level here; it changes only with the next
  // RefreshLevelInfo.
  ZK_CoreData::instance()->AddMoneyNumber(CurrLevelMoneyNumber(), true);
}

void ZK_SceneManager::AddCard() {
  // Marks the card as taken for this step: taken at index 7, it is hidden on a retry (7 >= 7) and
  // can show again at index 8.
  _archiveInfo._cardIndex = _archiveInfo._curLevelIndex;
  HandBackProgress();
  ZK_CoreData* data = ZK_CoreData::instance();
  data->SetCardNumber(data->CardNumber() + 1);
}

void ZK_SceneManager::AddMoneyBoxPrice() {
  _archiveInfo._moneyBoxIndex = _archiveInfo._curLevelIndex;
  HandBackProgress();
  ZK_CoreData::instance()->AddGold(ZK_CoreData::_globalData.MoneyBoxPrice);
  GameScreens::Get().RefreshShowMoneyText(true);
}

int ZK_SceneManager::CurrLevelMoneyNumber() const {
  ZK_SkillSystem* skills = ZK_SkillSystem::existing();
  const float bonus = skills ? skills->GoldBonus() : 1.f;
  // The fraction is cut off, not rounded: 50 with a bonus of 1.25 gives 62.
  return static_cast<int>(static_cast<float>(_curLevelInfo._moneyNumber) * bonus);
}

// ---------------------------------------------------------------------------
// plot packages

const SPlotPackageInfo* ZK_SceneManager::GetCurPlotLevelInfo() const {
  if (_curLevelType == ELevelType::Normal) return nullptr;
  auto it = _plotPackageDic.find(_curLevelType);
  return it == _plotPackageDic.end() ? nullptr : &it->second;
}

const SPlotPackageArchiveInfo& ZK_SceneManager::PlotProgress(ELevelType type) const {
  // A type without saved progress reads as a blank record; nothing is added to the map.
  static const SPlotPackageArchiveInfo kNone;
  auto it = _plotPackageArchiveInfo.find(type);
  return it == _plotPackageArchiveInfo.end() ? kNone : it->second;
}

void ZK_SceneManager::UnlockPlotLevel(ELevelType type) {
  auto progress = _plotPackageArchiveInfo.find(type);
  auto package = _plotPackageDic.find(type);
  if (progress == _plotPackageArchiveInfo.end() || package == _plotPackageDic.end()) return;
  // The index counts from 0 and the unlock level from 1: a package for level 10 takes progress
  // from index 9 on, and earlier calls change nothing.
  if (_archiveInfo._curLevelIndex < package->second._unlockLevel - 1) return;
  progress->second._unlockParam += 1;
  HandBackPlotProgress();
}

void ZK_SceneManager::RefreshPlotRemind() {
  // Matches only the very step at which a package becomes due, index 9 for level 10. The flag then
  // stays up until ResetPlotRemind.
  for (const auto& [type, package] : _plotPackageDic)
    if (package._unlockLevel == _archiveInfo._curLevelIndex + 1) isPlotRemind = true;
}

void ZK_SceneManager::ResetPlotRemind() {
  isPlotRemind = false;
  UI_Diplomats::instance()->SetPlotRed();
}

void ZK_SceneManager::HandBackProgress() {
  // _archiveInfo is a copy of the saved data, so a change to it reaches the save only through this
  // call.
  ZK_CoreData::instance()->RefreshSceneUnlockData(_archiveInfo);
}

void ZK_SceneManager::HandBackPlotProgress() {
  ZK_CoreData::instance()->RefreshplotPackageData(_plotPackageArchiveInfo);
}

// ---------------------------------------------------------------------------
// look

void ZK_SceneManager::SetBgColor() {
  Camera* background = _spriteGameBG.Get();
  if (IsBossFloor()) {
    if (background) background->SetBackgroundColor(_bgColorBoss);
  } else {
    const int count = static_cast<int>(_bgColorList.size());
    // An empty colour list leaves the index at 0, which the range check below rejects, so the
    // background keeps its colour.
    _curColorIndex = count > 0 ? Platform::Random().Range(0, count) : 0;
    if (_curColorIndex >= 0 && _curColorIndex < count && background)
      background->SetBackgroundColor(_bgColorList[_curColorIndex]);
  }
  // Comes last so that GetCurUIColor already answers for the newly drawn index.
  if (UIManager* ui = UIManager::existing()) ui->RefreshUIColor();
}

Color ZK_SceneManager::GetCurUIColor() const {
  if (IsBossFloor()) return _uiColorBoss;
  // Background and interface colours are paired by index; if the interface list is the shorter
  // one, the unpaired entries get blue.
  if (_curColorIndex >= 0 && _curColorIndex < static_cast<int>(_bgColorList.size()) &&
      _curColorIndex < static_cast<int>(_uiColorList.size()))
    return _uiColorList[_curColorIndex];
  return Color::Blue();
}

// ---------------------------------------------------------------------------
// per frame and per step

void ZK_SceneManager::DoUpdate(float dt) {
  if (ZK_FloorData* floor = _curLevelData.Get()) floor->DoUpdate(dt);
}

void ZK_SceneManager::DoFixedUpdate(float step) {
  ZK_Game* game = ZK_Game::existing();
  // The tilt gets the level type and game state on every step and decides from them; without a
  // game object the state is None.
  _levelTilt.DoFixedUpdate(step, _curLevelType, game ? game->GameState() : EGameState::None, _rotateRoot.Get());
}

}  // namespace tiptoe

// The keys by which the scene's settings are read into the manager; a renamed key no longer
// matches the data written for it.
TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_SceneManager, [](auto& t) {
  using S = tiptoe::ZK_SceneManager;
  t.Field("_successEffect", &S::_successEffect);
  t.Field("_symbolEffect", &S::_symbolEffect);
  t.Field("_doubtEffect", &S::_doubtEffect);
  t.Field("_shoutEffect", &S::_shoutEffect);
  t.Field("_hitEffect", &S::_hitEffect);
  t.Field("_moneyEffect", &S::_moneyEffect);
  t.Field("_electricShockEffect", &S::_electricShockEffect);
  t.Field("_phyMaterialGuard", &S::_phyMaterialGuard);
  t.Field("_BossAnimator", &S::_BossAnimator);
  t.Field("_bgColorList", &S::_bgColorList);
  t.Field("_uiColorList", &S::_uiColorList);
  t.Field("_bgColorBoss", &S::_bgColorBoss);
  t.Field("_uiColorBoss", &S::_uiColorBoss);
  // Holds a camera in spite of its name; SetBgColor changes its background colour.
  t.Field("_spriteGameBG", &S::_spriteGameBG);
  t.Field("_objPlotBG", &S::_objPlotBG);
  t.Field("_rotateRoot", &S::_rotateRoot);
  t.Field("_objWallDeadSmall", &S::_objWallDeadSmall);
  t.Field("_objWallDeadBig", &S::_objWallDeadBig);
  t.Field("_normalAmbientSkyColor", &S::_normalAmbientSkyColor);
  t.Field("_normalAmbientEquatorColor", &S::_normalAmbientEquatorColor);
  t.Field("_normalAmbientGroundColor", &S::_normalAmbientGroundColor);
  t.Field("_darkAmbientSkyColor", &S::_darkAmbientSkyColor);
  t.Field("_darkAmbientEquatorColor", &S::_darkAmbientEquatorColor);
  t.Field("_darkAmbientGroundColor", &S::_darkAmbientGroundColor);
  t.Field("_staticDayLight", &S::_staticDayLight);
  t.Field("_staticNightLight", &S::_staticNightLight);
  t.Field("_SpotLight", &S::_SpotLight);
  t.Field("_SpotAngle", &S::_SpotAngle);
  // The tilt settings live inside _levelTilt, not in the manager itself, so they need a reader of
  // their own that writes into the nested value and passes on success or failure.
  t.Custom("_pitchSensitivity", [](S& s, const tiptoe::JsonValue& v, tiptoe::FieldContext& c, std::string& e) {
    return tiptoe::FieldReader<float>::Read(v, c, s._levelTilt._pitchSensitivity, e);
  });
  t.Custom("_pitchMin", [](S& s, const tiptoe::JsonValue& v, tiptoe::FieldContext& c, std::string& e) {
    return tiptoe::FieldReader<float>::Read(v, c, s._levelTilt._pitchMin, e);
  });
  t.Custom("_pitchMax", [](S& s, const tiptoe::JsonValue& v, tiptoe::FieldContext& c, std::string& e) {
    return tiptoe::FieldReader<float>::Read(v, c, s._levelTilt._pitchMax, e);
  });
  t.Custom("_yawSensitivity", [](S& s, const tiptoe::JsonValue& v, tiptoe::FieldContext& c, std::string& e) {
    return tiptoe::FieldReader<float>::Read(v, c, s._levelTilt._yawSensitivity, e);
  });
  t.Custom("_yawMin", [](S& s, const tiptoe::JsonValue& v, tiptoe::FieldContext& c, std::string& e) {
    return tiptoe::FieldReader<float>::Read(v, c, s._levelTilt._yawMin, e);
  });
  t.Custom("_yawMax", [](S& s, const tiptoe::JsonValue& v, tiptoe::FieldContext& c, std::string& e) {
    return tiptoe::FieldReader<float>::Read(v, c, s._levelTilt._yawMax, e);
  });
  t.Custom("_dampening", [](S& s, const tiptoe::JsonValue& v, tiptoe::FieldContext& c, std::string& e) {
    return tiptoe::FieldReader<float>::Read(v, c, s._levelTilt._dampening, e);
  });
  t.Field("_miniTypeCameraDvalue", &S::_miniTypeCameraDvalue);
})
