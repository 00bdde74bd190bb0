#pragma once

/// Folders that the file names written in the tables are joined to, and the
/// two event names of the ad buttons.
class ZK_ConstData {
 public:
  static constexpr const char* CharacterPrefab = "Prefab/Character/";
  static constexpr const char* SkinIcon = "Image/Icon/Skin/";
  static constexpr const char* LevelPrefabPath = "Level/Formal/";
  static constexpr const char* SkillIcon = "Image/Icon/Skill/";
  static constexpr const char* PlotPackageIcon = "Image/Icon/Plot/";
  static constexpr const char* PlotBG = "Image/Icon/PlotBG/";
  static constexpr const char* trailingIcon = "Image/Icon/Trailing/";
  static constexpr const char* TrailingEffect = "Prefab/Effect/";
  static constexpr const char* DouyinAdButtonShow = "gt_ad_button_show";
  static constexpr const char* DouyinAdButtonClick = "gt_ad_button_click";
};
