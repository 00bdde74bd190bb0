// Rewarded ads end to end through the SDK object's messages: what each request
// stores and sends, what each completion pays and relays, and what pays nothing.
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "game/SUIFW/UIManager.h"
#include "game/core/ZK_Tools.h"
#include "game/player/AgentLinks.h"
#include "game/screens/UI_Diplomats.h"
#include "tests/game/services/ServicesFixture.h"
#include "game/progression/ZK_SkinSystem.h"
#include "game/progression/ZK_TrailingSystem.h"
#include "game/services/ZK_AD_Interface.h"

namespace tiptoe::test {
namespace {

using AdLogicTest = ServicesFixture;

// One rewarded site: how it is requested, the site name the native side must receive, and what its
// completion changes. The request is stored as a function and runs inside the loop, after the
// shared settings and that case's starting balances are in place.
struct PayoutCase {
  const char* name;
  std::function<void(ZK_AD_Logic&)> request;
  const char* site;
  int coinsPaid;
  int keysAfter;  // from 1 key held
  std::vector<std::string> relays;
};

TEST_F(AdLogicTest, EachSitePaysItsSlotThenRelaysToItsScreen) {
  const int gift = ZK_CoreData::_globalData.SkinPriceAD;
  // With a gift of 0 the AddCoin case would pass even if nothing were paid.
  ASSERT_GT(gift, 0);
  const std::vector<PayoutCase> cases = {
      {"MoreCoin", [](ZK_AD_Logic& a) { a.AD_MoreCoin(120); }, "MoreCoin", 240, 1,
       {"refreshShowMoneyText delayed", "CB_CloseSettlementSucceed"}},
      {"AddCoin", [](ZK_AD_Logic& a) { a.AD_AddCoin(); }, "AddCoin", gift, 1,
       {"refreshShowMoneyText delayed", "CB_AddCoin"}},
      {"AddCard", [](ZK_AD_Logic& a) { a.AD_AddCard(); }, "AddCard", 0, 3, {"CB_KeyNumberChanged"}},
      {"BossSkin", [](ZK_AD_Logic& a) { a.AD_BossSkin(3); }, "BossSkin", 0, 1, {"CB_UnlockBossSkin 3"}},
      {"UnlockTheme", [](ZK_AD_Logic& a) { a.AD_UnlockTheme(ELevelType::Dark); }, "UnlockTheme", 0, 1,
       {"CB_UnlockTheme 6"}},
      {"UnlockTail", [](ZK_AD_Logic& a) { a.AD_UnlockTrailing(4); }, "UnlockTail", 0, 1, {"CB_UnlockTrailing 4"}},
  };
  // Takes effect although the table is already built, because the requests run later. With a
  // multiple of 3, 120 level coins pay 120 x (3 - 1) = 240 more.
  ZK_CoreData::_globalData.SettlementMultiple = 3;
  scene()._archiveInfo._curLevelIndex = 49;  // every plot package can be unlocked
  const int darkAds = scene().PlotProgress(ELevelType::Dark)._unlockParam;
  ZK_SkinSystem::instance()->Init();
  ZK_TrailingSystem::instance()->Init();
  // Both must start locked, or the unlock checks after the loop would hold without any ad.
  ASSERT_TRUE(ZK_SkinSystem::instance()->GetSkinInfo(3)->IsLocked());
  ASSERT_TRUE(ZK_TrailingSystem::instance()->GetTrailingInfo(4)->IsLocked());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from 120 coins and 1 key, so payouts do not add up across cases. MoreCoin
    // ends at 120 + 240 = 360 coins, and AddCard at 1 + 2 = 3 keys.
    core().SetMoneyNumber(120);
    core().SetCardNumber(1);
    // Set by hand so that the completion can be seen to clear it; the check at the end of the pass
    // would otherwise hold from the start.
    core()._isADPlayer = true;
    relays.clear();
    bridge->calls.clear();
    c.request(ads());
    EXPECT_EQ(bridge->Calls("displayAd"), (std::vector<NativeCall>{{"displayAd", {std::string("s:") + c.site}}}));
    EXPECT_TRUE(relays.empty()) << "nothing is paid before the ad completes";
    CompleteSite(c.site);
    EXPECT_EQ(core().MoneyNumber(), 120 + c.coinsPaid);
    EXPECT_EQ(core().CardNumber(), c.keysAfter);
    EXPECT_EQ(relays, c.relays);
    EXPECT_FALSE(core()._isADPlayer);
  }
  // A theme counts the ads watched for it: one completion adds exactly one to the count read
  // before the loop. The archive's own entry must show the same number, so the progress is there
  // to be saved.
  EXPECT_EQ(scene().PlotProgress(ELevelType::Dark)._unlockParam, darkAds + 1);
  EXPECT_FALSE(ZK_SkinSystem::instance()->GetSkinInfo(3)->IsLocked());
  EXPECT_FALSE(ZK_TrailingSystem::instance()->GetTrailingInfo(4)->IsLocked());
  EXPECT_EQ(core()._archivedData._plotPackageArchiveInfoDic->at(ELevelType::Dark)._unlockParam, darkAds + 1);
}

TEST_F(AdLogicTest, MoreCoinStoresTheExtraMultipleOfTheLevelCoins) {
  ZK_CoreData::_globalData.SettlementMultiple = 3;
  ads().AD_MoreCoin(120);
  // The level's own coins are left out of the stored amount: 120 x (3 - 1) = 240, not 360.
  EXPECT_EQ(ads()._moneyValue, 240);
}

TEST_F(AdLogicTest, SkipHasNoRequestButItsCompletionSkipsTheLevel) {
  // Completions are sent to the SDK's object by name, so it has to exist. No ad is requested here
  // that could bring it into being.
  ZK_SDK::instance();
  scene()._archiveInfo._curLevelIndex = 4;
  CompleteSite("Skip");
  EXPECT_EQ(scene()._archiveInfo._curLevelIndex, 5);
}

TEST_F(AdLogicTest, CoinSitesShareOneSlotSoTheNewerRequestPaysBoth) {
  ZK_CoreData::_globalData.SettlementMultiple = 3;
  core().SetMoneyNumber(0);
  ads().AD_AddCoin();
  // Overwrites the gift stored by the line above with 50 x (3 - 1) = 100. Paying does not empty
  // the slot, so each of the two completions pays 100, and 200 coins arrive in all.
  ads().AD_MoreCoin(50);  // 100 coins, before the gift ad came back
  CompleteSite("AddCoin");
  CompleteSite("MoreCoin");
  EXPECT_EQ(core().MoneyNumber(), 200);
}

TEST_F(AdLogicTest, ATrailUnlockCompletingAfterItsScreenClosedStillUnlocks) {
  ZK_TrailingSystem::instance()->Init();
  ASSERT_TRUE(ZK_TrailingSystem::instance()->GetTrailingInfo(6)->IsLocked());
  // The trail's number is kept by the ad logic from the request on, which is why the unlock needs
  // no open screen when the ad completes.
  ads().AD_UnlockTrailing(6);
  // The trail screen is gone: the real coordinator's relay reaches no form.
  GameScreens::Register(*UI_Diplomats::instance());
  CompleteSite("UnlockTail");
  EXPECT_FALSE(ZK_TrailingSystem::instance()->GetTrailingInfo(6)->IsLocked());
  EXPECT_EQ(core()._archivedData._TrailingArchiveInfo->_trailingUnlockList.back(), 6);
  // Looks the manager up without creating it, so the check itself cannot bring one into being.
  EXPECT_EQ(UIManager::existing(), nullptr) << "the relay opened no form";
}

TEST_F(AdLogicTest, AnythingButACompletionWithAKnownSitePaysNothing) {
  // Covers text that is not JSON, JSON that is not an object, a missing or differently spelled
  // key, values that are not strings, a cut-off object and site names that pay nothing.
  const std::vector<std::string> messages = {
      "", "MoreCoin", "\"MoreCoin\"", "[\"MoreCoin\"]", "{}", "{\"adSite\":3}", "{\"adSite\":null}",
      "{\"adSite\":[\"MoreCoin\"]}", "{\"adsite\":\"MoreCoin\"}", "{\"adSite\":\"MoreCoin\"", "{\"adSite\":\"Nope\"}",
      "{\"adSite\":\"GameEnd\"}", "{\"adSite\":\"\"}"};
  // Real requests are pending, so a message wrongly taken as a completion would have something to
  // pay. Balances, flag and relays are set after them, so the checks below see only what the
  // messages did.
  ads().AD_MoreCoin(120);
  ads().AD_AddCard();
  core().SetMoneyNumber(10);
  core().SetCardNumber(0);
  core()._isADPlayer = true;
  relays.clear();
  for (const auto& m : messages) {
    SCOPED_TRACE(m);
    LogCapture log;
    Complete(m);
    // The message is logged as received even when it is then ignored, so a bad payload can still
    // be read in the log.
    EXPECT_TRUE(log.Contains("~~~onAdPlayCompleted: " + m));
  }
  EXPECT_EQ(core().MoneyNumber(), 10);
  EXPECT_EQ(core().CardNumber(), 0);
  EXPECT_TRUE(relays.empty());
  EXPECT_TRUE(core()._isADPlayer);
}

TEST_F(AdLogicTest, ARequestReportsAnalyticsThenDisplaysThenReportsTheClick) {
  LogCapture log;
  ads().AD_BossSkin(3);
  const std::vector<NativeCall> expected = {
      {"logEvent", {"s:0", "s:ADReward"}},
      {"logEvent", {"s:0", "s:BossSkin"}},
      {"logEvent", {"s:BossSkin", "s:ADImpression"}},
      {"displayAd", {"s:BossSkin"}},
      {"logDouyinAdEvent", {"s:BossSkin", "s:gt_ad_button_click"}},
  };
  // Compares only the last five calls, because making the SDK object and the first-start event
  // have already left calls in the record.
  std::vector<NativeCall> calls(bridge->calls.end() - static_cast<long>(expected.size()), bridge->calls.end());
  EXPECT_EQ(calls, expected);
  EXPECT_TRUE(log.Contains("~~~PlayAD: BossSkin"));
}

TEST_F(AdLogicTest, AvailabilityAsksTheNativeSideAndLogsTheAnswer) {
  bridge->available["MoreCoin"] = true;
  LogCapture log;
  EXPECT_TRUE(ads().IsAvailableAD("MoreCoin"));
  EXPECT_FALSE(ads().IsAvailableAD("AddCard"));
  EXPECT_TRUE(log.Contains("~~~IsAvailableAD:MoreCoin result: True"));
  EXPECT_TRUE(log.Contains("~~~IsAvailableAD:AddCard result: False"));

  // The script still lists MoreCoin as available, so the false answer can only come from the error
  // the bridge raises, which must not escape to the caller.
  bridge->failing.insert("adAvailable");
  EXPECT_FALSE(ads().IsAvailableAD("MoreCoin")) << "a bridge that cannot answer has no ad";
}

TEST_F(AdLogicTest, AdButtonCheckCountsTheButtonAsShownOnlyWhenAnAdIsReady) {
  bridge->available["UnlockTheme"] = true;
  EXPECT_TRUE(ZK_Tools::IsAD_Douyin("UnlockTheme"));
  EXPECT_FALSE(ZK_Tools::IsAD_Douyin("MoreCoin"));
  // Compares the whole list, so the check on MoreCoin, which has no ad ready, must have reported
  // nothing.
  EXPECT_EQ(bridge->Calls("logDouyinAdEvent"),
            (std::vector<NativeCall>{{"logDouyinAdEvent", {"s:UnlockTheme", "s:gt_ad_button_show"}}}));
}

TEST_F(AdLogicTest, VibrationReachesTheNativeSideOnlyWhenSwitchedOn) {
  core().SetIsVibrate(false);
  ads().Vibrate(50, 1);
  EXPECT_TRUE(bridge->Calls("static runShake").empty());
  core().SetIsVibrate(true);
  ads().Init();
  AgentLinks::Vibrate(50, 1);  // what the agent's collision calls
  // The argument kinds matter as much as the values: an object that is not null, the duration as a
  // 64-bit integer and the power as a 32-bit one. The earlier call, made with the switch off, must
  // not appear.
  EXPECT_EQ(bridge->Calls("static runShake"),
            (std::vector<NativeCall>{{"static runShake", {"obj", "i64:50", "i32:1"}}}));
}

TEST_F(AdLogicTest, OutsidePagesOpenTheConfiguredWebAddresses) {
  std::vector<std::string> opened;
  // Replaces the platform's way of opening an address, so the test records the requests and no
  // browser starts. Returning true reports each one as opened.
  Platform::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  ads().Open_GDPR();
  ads().Open_Evaluate();
  EXPECT_EQ(opened, (std::vector<std::string>{ServicesSettings::Get().privacyPolicyUrl, ServicesSettings::Get().storePageUrl}));
  EXPECT_TRUE(IsWebAddress(opened[0]));
  EXPECT_TRUE(IsWebAddress(opened[1]));
}

TEST(WebAddress, OnlyAbsoluteHttpAddressesWithAHost) {
  for (const char* ok : {"https://example.com", "http://example.com/a?b=c#d", "https://play.google.com/store/apps/details?id=x"})
    EXPECT_TRUE(IsWebAddress(ok)) << ok;
  // The scheme must stand at the very start and in lower case, which rules out the upper-case form
  // and the text that begins with an option. An empty host, a space or a line break inside the
  // address, and other schemes are refused too.
  for (const char* bad : {"", "example.com", "file:///etc/passwd", "javascript:alert(1)", "https://", "https:///path",
                          "https://exa mple.com", "https://example.com/\n", "HTTPS://example.com", "ftp://example.com",
                          "https://@evil", "--help https://example.com"})
    EXPECT_FALSE(IsWebAddress(bad)) << bad;
}

}  // namespace
}  // namespace tiptoe::test
