/*
 * Supplies compile-time names that tie the form code to its data. UIManager loads the canvas by
 * path, then finds it by tag and its layers by node name; UIMaskMgr looks up the same tag and
 * script node. The strings must therefore match the canvas template exactly, and a change on one
 * side needs the same change on the other.
 */
#pragma once
// Fixed names of the form framework: resource paths, tags, layer nodes, the
// registry names of the forms and the mask colour constants (the colours the
// mask actually uses are UIMaskMgr's).
#include <string_view>

namespace tiptoe {

class SysDefine {
 public:
  static constexpr std::string_view SYS_PATH_CANVAS = "SUIFW/Canvas";
  static constexpr std::string_view SYS_PATH_UIFORMS_CONFIG_INFO = "SUIFW/Json/UIFormsConfigInfo";
  static constexpr std::string_view SYS_PATH_CONFIG_INFO = "SUIFW/Json/SysConfigInfo";        // not read
  static constexpr std::string_view SYS_PATH_LANGUAGE = "SUIFW/Json/LauguageJSONConfig";      // not read
  // Searched among active objects only, so the canvas must be active when UIManager and UIMaskMgr
  // wake.
  static constexpr std::string_view SYS_TAG_CANVAS = "_TagCanvas";
  // A form's type picks one of these three layers. If the node is missing, the form hangs directly
  // under the canvas root.
  static constexpr std::string_view SYS_NORMAL_NODE = "Normal";
  static constexpr std::string_view SYS_FIXED_NODE = "Fixed";
  static constexpr std::string_view SYS_POPUP_NODE = "PopUp";
  // Parent of both the UIManager and the UIMaskMgr objects; without it they stay where they were
  // created.
  static constexpr std::string_view SYS_SCRIPTMANAGER_NODE = "_ScriptMgr";

  // Channels run from 0 to 1 and are mostly written as a byte value over 255: 220 / 255.f is about
  // 0.863. The f suffix is needed, as 50 / 255 in integers would give 0.
  static constexpr float SYS_UIMASK_LUCENCY_COLOR_RGB = 255 / 255.f;
  static constexpr float SYS_UIMASK_LUCENCY_COLOR_RGB_A = 0 / 255.f;
  static constexpr float SYS_UIMASK_TRANS_LUCENCY_COLOR_RGB = 220 / 255.f;
  static constexpr float SYS_UIMASK_TRANS_LUCENCY_COLOR_RGB_A = 50 / 255.f;
  static constexpr float SYS_UIMASK_IMPENETRABLE_COLOR_RGB = 0 / 255.f;
  static constexpr float SYS_UIMASK_IMPENETRABLE_COLOR_RGB_A = 0.8f;

  // UIManager looks forms up by the value, case included, not by the constant's name:
  // UI_PATH_OFFLINE stands for "OffLine". A name without an entry in the path table logs an error
  // and opens nothing.
  static constexpr std::string_view UI_PATH_TEST = "Test";
  static constexpr std::string_view UI_PATH_RATEUS = "RateUs";
  static constexpr std::string_view UI_PATH_SELECTLANGUAGE = "SelectLanguage";
  static constexpr std::string_view UI_PATH_GAME = "Game";
  static constexpr std::string_view UI_PATH_OFFLINE = "OffLine";
  static constexpr std::string_view UI_PATH_TIPS = "Tips";
  static constexpr std::string_view UI_PATH_LOADINGAD = "LoadingAD";
  static constexpr std::string_view UI_Path_Guide = "Guide";
  static constexpr std::string_view UI_Path_GAMEREVIVE = "GameRevive";
  static constexpr std::string_view UI_PATH_SELECTSKIN = "SelectSkin";
  static constexpr std::string_view UI_PATH_SELECTLEVEL = "SelectLevel";
  static constexpr std::string_view UI_PATH_SETTLEMENT = "Settlement";
  static constexpr std::string_view UI_PATH_MAIN = "Main";
  static constexpr std::string_view UI_PATH_SETTLEMENTSUCCEED = "SettlementSucceed";
  static constexpr std::string_view UI_PATH_GETITEM = "GetItem";
  static constexpr std::string_view UI_PATH_CHESTROOM = "ChestRoom";
  static constexpr std::string_view UI_PATH_UNLOCKCHAPTER = "UnlockChapter";
  static constexpr std::string_view UI_PATH_SETTING = "Setting";
  static constexpr std::string_view UI_PATH_UNLOCKBOSSSKIN = "UnlockBossSkin";
  static constexpr std::string_view UI_PATH_GETDISCOUNTSKIN = "GetDiscountSkin";
  static constexpr std::string_view UI_PATH_GETSPECIALSKIN = "GetSpecialSkin";
  static constexpr std::string_view UI_PATH_GAMETOP = "GameTop";
  static constexpr std::string_view UI_PATH_PLOTWINDOW = "PlotWindow";
  static constexpr std::string_view UI_PATH_PLOTSETTLEMENTSUCCEED = "PlotSettlementSucceed";
  static constexpr std::string_view UI_PATH_GETTRAILING = "GetTrailing";
  static constexpr std::string_view UI_PATH_SIGNINANDTASK = "SignInAndTask";
  static constexpr std::string_view UI_PATH_GETPLOTREWARD = "GetPlotReward";
};

}  // namespace tiptoe
