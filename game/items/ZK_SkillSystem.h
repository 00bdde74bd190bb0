#pragma once
// The player's skills: made once at start from the skill tables and the
// archive's skill list, stepped every frame outside Loading (the cool-downs
// run in real play time, also between levels), unlocked as the player passes
// their unlock levels or confirms them on their guide level, and raised with
// coins. Gun, reducer and potion are used from the in-level buttons; the shoe
// and the briefcase are passive bonuses.
#include <memory>
#include <utility>
#include <vector>

#include "game/core/Singleton.h"
#include "game/items/ZK_SkillBase.h"

namespace tiptoe {

class ZK_SkillSystem : public Singleton<ZK_SkillSystem> {
 public:
  /// Builds every skill from the tables (records matched by table position,
  /// so the skill table's order must stay stable between versions).
  void Init();
  /// Every skill's cool-down clock, in ascending unlock level.
  void DoUpdate(float dt);

  /// The in-level buttons.
  void UseSkillGun() { Use(ESkillType::Gun); }
  void UseSkillReducer() { Use(ESkillType::Reducer); }
  void UseSkillPotion() { Use(ESkillType::Potion); }
  /// The gun fired: its cool-down starts.
  void UseSkillGunSuccessed();
  /// The guide's confirmation of a new skill: unlocked, ready, red dot shown.
  void UnlockSkill(ESkillType type);
  /// On a successful settlement: unlocks every skill whose level was passed.
  void CheckUnlockSkill();
  /// Every active skill ready at once (developer panel).
  void ResetAllSkillCD();

  /// Factor on the agent's steering velocity: 1 + the shoe's number once unlocked.
  float SpeedUp() const { return Bonus(ESkillType::Shoe); }
  /// Factor on a level's gold: 1 + the briefcase's number once unlocked.
  float GoldBonus() const { return Bonus(ESkillType::Briefcase); }

  /// The skill of `type`, none when the tables have no such skill.
  ZK_SkillBase* GetSkill(ESkillType type) const;
  /// Main-line level numbers at which some skill unlocks (they stay out of the repeat list).
  std::vector<int> SkillUnlockLevels() const;
  /// The skill exists and is still locked (its guide level shows it in the cage).
  bool IsKnownAndLocked(ESkillType type) const;
  bool IsActiveSkill(ESkillType type) const;

  /// Skills by type, in ascending unlock level (equal levels in table order).
  std::vector<std::pair<ESkillType, std::unique_ptr<ZK_SkillBase>>> _skillDic;
  /// A skill was unlocked and the skill screen has not been shown since (the menu's red dot).
  bool _showSkillRed = false;

 private:
  friend class Singleton<ZK_SkillSystem>;
  ZK_SkillSystem() = default;

  void Use(ESkillType type);
  float Bonus(ESkillType type) const;
};

}  // namespace tiptoe
