// Texts by ID in the display language, and the label widget that follows
// the language-change event.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DataModule/DataModuleManager.h"
#include "game/data/ZK_CoreData.h"
#include "game/localization/LanguageMgr.h"
#include "game/localization/Widget_LocalizationTextByID.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {

// The small table fixture: row 16 "Level {0}" / "第{0}关"; row 5 English
// "two\nlines" written with a backslash and n, its Japanese cell empty.
class LocalizationTest : public GameFixture {
 protected:
  // The resource root is switched before the tables are loaded, so the load reads tables/small.
  // The reset in between drops whatever manager an earlier test left behind. A failed load stops
  // the test here, before a text is asked for.
  void SetUp() override {
    GameFixture::SetUp();
    _scoped = std::make_unique<ScopedResourceRoot>(std::filesystem::path(TIPTOE_TEST_FIXTURES) / "tables/small");
    DataModule::DataModuleManager::Reset();
    ASSERT_TRUE(DataModule::DataModuleManager::instance()->LoadAllDataModule());
  }
  // Undoes SetUp in reverse order: the loaded tables go first, then the resource root, then the
  // base fixture.
  void TearDown() override {
    DataModule::DataModuleManager::Reset();
    _scoped.reset();
    GameFixture::TearDown();
  }
  std::unique_ptr<ScopedResourceRoot> _scoped;
};

TEST_F(LocalizationTest, WithoutAnArchiveTheDisplayLanguageIsTheDevicesInAllTenLanguages) {
  // Twelve device languages map onto the ten display languages. Plain and simplified Chinese share
  // CN, and Russian, which has no texts of its own, ends at EN.
  struct Case {
    SystemLanguage device;
    ELanguage display;
  } cases[] = {{SystemLanguage::Chinese, ELanguage::CN},       {SystemLanguage::ChineseSimplified, ELanguage::CN},
               {SystemLanguage::ChineseTraditional, ELanguage::HK}, {SystemLanguage::Japanese, ELanguage::JA},
               {SystemLanguage::Korean, ELanguage::KO},        {SystemLanguage::German, ELanguage::DE},
               {SystemLanguage::French, ELanguage::FR},        {SystemLanguage::Italian, ELanguage::IT},
               {SystemLanguage::Portuguese, ELanguage::PT},    {SystemLanguage::Spanish, ELanguage::ES},
               {SystemLanguage::English, ELanguage::EN},       {SystemLanguage::Russian, ELanguage::EN}};
  // Each round drops the singletons and sets the device language before it asks for LanguageMgr,
  // so the language read belongs to this case and not to the one before. The tables have to be
  // loaded again because the reset dropped their manager too.
  for (const Case& c : cases) {
    SingletonRegistry::ResetAll();
    DataModule::DataModuleManager::instance()->LoadAllDataModule();
    Platform::SetDeviceLanguage(c.device);
    EXPECT_EQ(LanguageMgr::GetInstance()->Language(), c.display) << static_cast<int>(c.device);
  }
}

TEST_F(LocalizationTest, TextsFallBackToEnglishAndBreakLinesAtBackslashN) {
  Platform::SetDeviceLanguage(SystemLanguage::Japanese);
  LanguageMgr* lang = LanguageMgr::GetInstance();
  // Row 5 has no Japanese text, so the English one comes back, its backslash and n turned into a
  // real line break. Row 16 falls back in the same way, and its {0} is left for the caller to
  // fill.
  EXPECT_EQ(lang->ShowText(5), "two\nlines");
  EXPECT_EQ(lang->ShowText(16), "Level {0}");
  // A change of language counts for the next lookup at once; no frame has to pass, unlike for the
  // widget below.
  lang->SetLanguage(ELanguage::CN);
  EXPECT_EQ(lang->ShowText(16), "第{0}关");
}

TEST_F(LocalizationTest, MissingIdsGiveNothingAndOnlyUnknownOnesAreLogged) {
  LogCapture log;
  LanguageMgr* lang = LanguageMgr::GetInstance();
  EXPECT_EQ(lang->ShowText(-1), "");
  // This has to be checked before the lookup of 999, because the capture keeps collecting and that
  // lookup does log.
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(lang->ShowText(999), "");
  EXPECT_TRUE(log.Contains("LanguageMgr/ShowText()/ Query is Null!  Parameter lauguageID: 999"));
}

TEST_F(LocalizationTest, AnEmptyTableIsReportedAndEnglishKept) {
  // Takes the place of the small root until the test ends. The rows cached by SetUp are cleared
  // along with the manager, so that they cannot answer for the missing tables.
  ScopedResourceRoot empty(dataDir());  // no tables here
  DataModule::DataModuleManager::Reset();
  DataModule::TableTextData::ClearCache();
  // Korean makes the result telling: EN can then only be the default, not the device's language.
  Platform::SetDeviceLanguage(SystemLanguage::Korean);
  LogCapture log;
  EXPECT_EQ(LanguageMgr::GetInstance()->Language(), ELanguage::EN);
  EXPECT_TRUE(log.Contains("多语言字典为空"));
}

TEST_F(LocalizationTest, TheArchivesLanguageIsShownTheDevicesOnlyOnTheFirstStart) {
  Platform::SetDeviceLanguage(SystemLanguage::German);
  ZK_CoreData::instance()->LoadArchivedData();
  EXPECT_EQ(ZK_CoreData::instance()->Language(), ELanguage::DE);
  EXPECT_EQ(LanguageMgr::GetInstance()->Language(), ELanguage::DE) << "the first start reads the device's language";
  ZK_CoreData::instance()->SetLanguage(ELanguage::KO);  // the player's choice
  // The choice has to be written out here, since the singleton reset that plays the restart drops
  // what is only in memory.
  ZK_CoreData::instance()->RealSaveData();

  SingletonRegistry::ResetAll();  // a restart, on a device set to English now
  DataModule::DataModuleManager::instance()->LoadAllDataModule();
  // The device now differs from the saved choice, so KO can only come from the archive.
  Platform::SetDeviceLanguage(SystemLanguage::English);
  ZK_CoreData::instance()->LoadArchivedData();
  EXPECT_EQ(LanguageMgr::GetInstance()->Language(), ELanguage::KO);
}

TEST_F(LocalizationTest, WidgetFillsItsLabelAndRefreshesOnTheLanguageEvent) {
  ZK_GameEvent::instance();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* go = GameObject::Create("Label", canvas->transform());
  go->AddComponent<RectTransform>();
  auto* label = go->AddComponent<Text>();
  auto* widget = go->AddComponent<Widget_LocalizationTextByID>();
  // The ID and the bold flag are set before the first frame, in which the widget fills its label.
  widget->_id = 16;
  widget->isBold = true;
  Step();
  EXPECT_EQ(label->text, "Level {0}");
  EXPECT_TRUE(label->bold());
  LanguageMgr::GetInstance()->SetLanguage(ELanguage::CN);
  EXPECT_EQ(label->text, "Level {0}") << "the event is queued, not sent at once";
  Step();
  EXPECT_EQ(label->text, "第{0}关");
  EXPECT_EQ(widget->_curLanguage, ELanguage::CN);
  // From here on label and widget point to destroyed objects and must not be read. The last step
  // delivers one more language event, and the test passes if that runs through without touching
  // them.
  World::Current().DestroyImmediate(go);
  LanguageMgr::GetInstance()->SetLanguage(ELanguage::EN);
  Step();  // a destroyed widget has left the bus
}

}  // namespace tiptoe::test
