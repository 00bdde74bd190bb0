#pragma once
// The level catalogue: knows every level, decides which one is played next,
// builds its floor, counts progress and pays a passed level's coins, and sets
// the level's look (background colour, day or night lighting, camera). The
// main line is a fixed sequence grouped into chapters; after its last level a
// shuffled repeat list goes on forever. Plot packages stand beside it, one per
// level type. Placed in the main scene, which sets its public values.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/PrefabRef.h"
#include "game/core/Mono_Singleton_DontDestroyOnLoad.h"
#include "game/data/SLevelUnlockInfo.h"
#include "game/data/SPlotPackageArchiveInfo.h"
#include "game/level/SChapterInfo.h"
#include "game/level/SCurChapterInfo.h"
#include "game/level/SLevelInfo.h"
#include "game/level/SPlotPackageInfo.h"
#include "game/player/ZK_LevelTilt.h"
#include "game/types/ELevelType.h"

namespace tiptoe {

class Camera;
class Light;
class MeshRenderer;
class ZK_FloorData;

class ZK_SceneManager : public Mono_Singleton_DontDestroyOnLoad<ZK_SceneManager> {
  TIPTOE_COMPONENT(ZK_SceneManager)

 public:
  /// Levels of the open-ended chapter that follows the main line, and of every
  /// chapter of endless play after it.
  static constexpr int kOpenChapterLength = 20;
  /// The floor built when a level's own template is missing.
  static constexpr const char* kFallbackFloor = "Level/Formal/guide1";

  // ---- scene values ----
  // Effect templates handed to the agents, guards, props and HUD.
  PrefabRef _successEffect, _symbolEffect, _doubtEffect, _shoutEffect, _hitEffect, _moneyEffect,
      _electricShockEffect;
  /// The chapter boss's surface and its animation controller (resource path).
  PhysicMaterial _phyMaterialGuard;
  std::string _BossAnimator;
  /// Parallel lists: a floor's background colour and the UI colour that goes with it.
  std::vector<Color> _bgColorList;
  std::vector<Color> _uiColorList;
  Color _bgColorBoss = Color::White();
  Color _uiColorBoss = Color::White();
  /// The background behind every floor: the camera's clear colour.
  Ref<Camera> _spriteGameBG;
  int _curColorIndex = 0;
  /// Shown behind plot levels, with the package's background picture.
  Ref<MeshRenderer> _objPlotBG;
  /// Every floor is placed under it; space levels tilt it.
  Ref<Transform> _rotateRoot;
  /// Two alternative sets of deadly boundary walls (Small levels use the big one).
  Ref<GameObject> _objWallDeadSmall;
  Ref<GameObject> _objWallDeadBig;
  // Lighting: ambient colours of day and night, the two directional lights and the spot light.
  Color _normalAmbientSkyColor, _normalAmbientEquatorColor, _normalAmbientGroundColor;
  Color _darkAmbientSkyColor, _darkAmbientEquatorColor, _darkAmbientGroundColor;
  Ref<Light> _staticDayLight;
  Ref<Light> _staticNightLight;
  Ref<Light> _SpotLight;
  float _SpotAngle = 30;

  /// The built floor.
  Ref<ZK_FloorData> _curLevelData;

  /// The tilt of space levels (targets, limits, the angles shown); reset with every floor.
  ZK_LevelTilt _levelTilt;

  /// The main camera's position at start-up, and its offset for Small levels.
  Vec3 _normalCameraPos{0};
  Vec3 _miniTypeCameraDvalue{0, 48, -28};

  // ---- progress and catalogue ----
  SLevelUnlockInfo _archiveInfo;
  std::map<ELevelType, SPlotPackageArchiveInfo> _plotPackageArchiveInfo;
  /// A plot package became available at the current level.
  bool isPlotRemind = false;

  SLevelInfo _curLevelInfo;
  std::vector<SLevelInfo> _levelList;
  std::vector<SLevelInfo> _repeatLevelList;
  std::map<ELevelType, SPlotPackageInfo> _plotPackageDic;
  ELevelType _curLevelType = ELevelType::Normal;
  std::vector<SChapterInfo> _chapterList;
  SCurChapterInfo _curChapterInfo;

  const std::map<ELevelType, SPlotPackageInfo>& PlotPackageDic() const { return _plotPackageDic; }
  ELevelType CurLevelType() const { return _curLevelType; }

  // ---- operations ----
  /// Start-up: progress from the archive, the tables read, camera and spot light noted.
  void Init();
  /// The repeat list; after the skills, whose unlock levels it leaves out.
  void InitRepeatLevel();
  void SelectLevelType(ELevelType type) { _curLevelType = type; }
  /// Destroys the old floor and builds the floor of the level to play now.
  void RefreshLevel();
  /// The catalogue's levels (main line, then plot packages) whose floor template is not shipped.
  std::vector<const SLevelInfo*> LevelsWithoutFloor() const;
  /// Developer panel: builds the floor template "Level/Formal/<name>" in place
  /// of the current level's. False (logged) for a name that is not a plain
  /// file name or a template that does not load.
  bool RefreshLevel_Test(const std::string& floorName);
  /// Developer panel: `c` as the background colour and on the floor's ground.
  void SetBgColor_Test(const Color& c);
  /// The current level is passed: progress, coins, the success screen.
  void GamePass();
  /// Counts the current level as passed.
  void CB_Skip() { GamePass(); }
  void AddCard();
  void AddMoneyBoxPrice();
  /// The current level's coins with the skills' gold bonus, truncated.
  int CurrLevelMoneyNumber() const;
  const SChapterInfo& GetCurChapterData() const;
  bool IsBossFloor() const;
  bool IsGuideFloor() const;
  /// A skill with unlock level number `level` marks its chapter's guide level.
  void CalculateGuide(int skillType, int level);
  void CalculateCurChapterInfo();
  /// The package of the current level type; none for Normal or a type without one.
  const SPlotPackageInfo* GetCurPlotLevelInfo() const;
  void UnlockPlotLevel(ELevelType type);
  void RefreshPlotRemind();
  void ResetPlotRemind();
  void SetBgColor();
  Color GetCurUIColor() const;

  /// Per frame of Playing: the floor's props, then its guards.
  void DoUpdate(float dt);
  /// Per physics step of GameMain and Playing: the tilt of space levels.
  void DoFixedUpdate(float step);

  /// Hand the progress record and the package map back to the archive.
  void HandBackProgress();
  void HandBackPlotProgress();

  /// The progress record of a package (a zeroed one when it has none).
  const SPlotPackageArchiveInfo& PlotProgress(ELevelType type) const;

 private:
  void ParseTable();
  /// Chooses the level record; false when a plot package has no levels.
  bool RefreshLevelInfo();
  /// Builds the template under `root`; none (a copy without floor data is destroyed, logged) on failure.
  ZK_FloorData* BuildFloor(const std::string& path, Transform* root);
  void LogLevelsWithoutFloor() const;
  void ApplyLevelLook();
  /// Set by RefreshLevel_Test for the one rebuild it asks for.
  std::string _testFloorPath;
};

}  // namespace tiptoe
