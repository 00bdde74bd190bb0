// The form manager's show modes, close rules, mask and failure messages.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/SUIFW/ConfigManagerByJson.h"
#include "game/SUIFW/JsonAnlysisException.h"
#include "game/SUIFW/UIMaskMgr.h"
#include "game/player/ZK_Import.h"
#include "tests/game/SUIFW/UIFormFixture.h"

namespace tiptoe::test {

// Lets templates name "UI_IF_Probe" as a component type and fill these three fields by key. The
// keys must match those FormJson writes.
TIPTOE_REGISTER_COMPONENT(UI_IF_Probe, [](auto& t) {
  t.Field("_formType", &UI_IF_Probe::_formType);
  t.Field("_showMode", &UI_IF_Probe::_showMode);
  t.Field("_lucency", &UI_IF_Probe::_lucency);
})

class UIManagerTest : public UIFormFixture {};

// The first GetInstance does the whole start-up, so the path table written by SetUp has to exist
// before it.
TEST_F(UIManagerTest, StartUpBuildsTheCanvasAndReadsThePathTable) {
  UIManager* ui = UIManager::GetInstance();
  ASSERT_NE(ui->canvasRoot(), nullptr);
  EXPECT_EQ(ui->canvasRoot()->transform()->position(), Vec3(30, 0, 0));
  EXPECT_EQ(ui->transform()->parent()->gameObject()->name(), "_ScriptMgr");
  EXPECT_EQ(ui->formsPaths().at("Rev1"), "SUIFW/Forms/Rev1");
  // The persistent scene outlives an unload of the other scenes, and the canvas with the forms on
  // it stays with it.
  EXPECT_EQ(ui->canvasRoot()->scene(), world->persistentScene());
}

// The second call finds A already shown, so it hands over the new data without another Init or
// Display: data becomes {1, 2} while inits and displays stay at 1.
TEST_F(UIManagerTest, ReopeningAShownNormalFormOnlyPassesItsData) {
  UIManager* ui = UIManager::GetInstance();
  ui->ShowUIForms("A", 1);
  ui->ShowUIForms("A", 2);
  UI_IF_Probe* a = Probe("A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->data, (std::vector<int>{1, 2}));
  EXPECT_EQ(a->refreshes, 1);
  EXPECT_EQ(a->displays, 1);
  EXPECT_EQ(a->inits, 1);
  EXPECT_TRUE(a->IsShow());
  EXPECT_EQ(a->transform()->parent()->gameObject()->name(), "Normal");
}

// Forms of mode 1 share a stack. Opening Rev2 hides Rev1 beneath it, and a close takes off the top
// and shows the one below again, so closing "Rev1" here removes Rev2.
TEST_F(UIManagerTest, ClosingAReverseChangeFormPopsTheTopOfTheStack) {
  UIManager* ui = UIManager::GetInstance();
  ui->ShowUIForms("Rev1");
  ui->ShowUIForms("Rev2");
  UI_IF_Probe *r1 = Probe("Rev1"), *r2 = Probe("Rev2");
  EXPECT_FALSE(r1->IsShow()) << "frozen under the new top";
  EXPECT_TRUE(r2->IsShow());
  ui->CloseUIForms("Rev1");  // whatever the name, the top goes
  EXPECT_FALSE(r2->IsShow());
  EXPECT_TRUE(r1->IsShow());
  EXPECT_EQ(ui->ShowCurrentStackUIFormsCount(), 1);
  // Taken just before the last close, so that a Display of Rev1 during the pop would show up as a
  // higher count.
  int displays = r1->displays;
  ui->CloseUIForms("Rev2");
  EXPECT_FALSE(r1->IsShow());
  EXPECT_EQ(ui->ShowCurrentStackUIFormsCount(), 0);
  EXPECT_EQ(r1->displays, displays) << "closing the only entry re-displays nothing";
  ui->CloseUIForms("Rev1");  // an empty stack: nothing happens
  EXPECT_EQ(ui->ShowCurrentStackUIFormsCount(), 0);
}

// Solo hides both the plain form A and the stacked Rev1, but Rev1 stays on the stack. Closing Solo
// can therefore bring both back.
TEST_F(UIManagerTest, HideOtherHidesEverythingAndBringsItBack) {
  UIManager* ui = UIManager::GetInstance();
  ui->ShowUIForms("A");
  ui->ShowUIForms("Rev1");
  ui->ShowUIForms("Solo");
  EXPECT_FALSE(Probe("A")->IsShow());
  EXPECT_FALSE(Probe("Rev1")->IsShow());
  EXPECT_EQ(ui->ShowCurrentStackUIFormsCount(), 1) << "the stack keeps its content";
  ui->CloseUIForms("Solo");
  EXPECT_FALSE(Probe("Solo")->IsShow());
  EXPECT_TRUE(Probe("A")->IsShow());
  EXPECT_TRUE(Probe("Rev1")->IsShow());
}

// The four forms share mode 0 and differ in type, so only the type decides what is closed: A and B
// are type 0, Fix is 1 and PopT is 2. Two stay shown, yet all four remain loaded, since a closed
// form is kept for the next opening.
TEST_F(UIManagerTest, ClosingAllNormalFormsLeavesFixedFormsAndPopUps) {
  UIManager* ui = UIManager::GetInstance();
  for (const char* name : {"A", "B", "Fix", "PopT"}) ui->ShowUIForms(name);
  ui->CloseAllUI_NormalForms();
  EXPECT_FALSE(Probe("A")->IsShow());
  EXPECT_FALSE(Probe("B")->IsShow());
  EXPECT_TRUE(Probe("Fix")->IsShow());
  EXPECT_TRUE(Probe("PopT")->IsShow());
  EXPECT_EQ(ui->ShowCurrentUIFormsCount(), 2);
  EXPECT_EQ(ui->ShowALLUIFormCount(), 4);
}

// The lucency of the pop-up picks the mask colour: PopT with 1 gives color2, PopI with 2 gives
// color3, and with no pop-up left the mask returns to color1 and is switched off.
TEST_F(UIManagerTest, MaskFollowsThePopUps) {
  UIManager* ui = UIManager::GetInstance();
  ui->ShowUIForms("PopT");
  UIMaskMgr* mask = UIMaskMgr::GetInstance();
  ASSERT_NE(mask->maskPanel(), nullptr);
  // Opened with time 0: the colour is there before any frame runs.
  EXPECT_TRUE(mask->maskPanel()->activeSelf());
  EXPECT_EQ(mask->maskColor(), mask->color2);
  ui->ShowUIForms("PopI");
  Step();
  EXPECT_EQ(mask->maskColor(), mask->color3);
  // Index childCount - 1 is the last place, so no sibling comes after the newly opened pop-up.
  EXPECT_EQ(Probe("PopI")->transform()->GetSiblingIndex(), Probe("PopI")->transform()->parent()->childCount() - 1);
  ui->CloseUIForms("PopI");
  // Three frames give a delayed colour change time to show before the check.
  Step(3);
  // The translucent pop-up that stays is shown over the dark mask.
  EXPECT_EQ(mask->maskColor(), mask->color3);
  EXPECT_TRUE(mask->maskPanel()->activeSelf());
  ui->CloseUIForms("PopT");
  Step(3);
  EXPECT_EQ(mask->maskColor(), mask->color1);
  EXPECT_FALSE(mask->maskPanel()->activeSelf());
  EXPECT_EQ(mask->uiCameraDepth(), 0);
}

// The two sizes sit on either side of a 2:1 screen: 2160 / 1080 is exactly 2 and gets the 50 unit
// gap, while 2159 / 1080 falls just short and gets none.
TEST_F(UIManagerTest, TallScreensKeepFiftyUnitsFreeAtTheTop) {
  struct Case {
    int w, h;
    Vec2 offsetMax;
  } cases[] = {{1080, 2160, {0, -50}}, {1080, 2159, {0, 0}}};
  for (const Case& c : cases) {
    // Each case needs a new world and new singletons, so that the manager and form A are built at
    // that case's screen size. Input and data tables were set up for the old world only and have
    // to be made again.
    world.reset();
    SingletonRegistry::ResetAll();
    world = std::make_unique<World>();
    world->AddSystem<InputSystem>();
    DataModule::DataModuleManager::instance()->LoadAllDataModule();
    // Set before GetInstance, because the size must be known when the canvas and the form are
    // built.
    Screen::Set(c.w, c.h, 0);
    UIManager::GetInstance()->ShowUIForms("A");
    auto* root = Probe("A")->transform()->Find("root")->gameObject()->GetComponent<RectTransform>();
    EXPECT_EQ(root->offsetMax(), c.offsetMax) << c.w << "x" << c.h;
  }
}

// PointOverGui is what keeps a touch on a button from reaching the game, so it has to be true on
// the button and false on the bare form around it.
TEST_F(UIManagerTest, ButtonsOfAShownFormAnswerTouchesAndHideThemFromTheGame) {
  UIManager::GetInstance()->ShowUIForms("A");
  UI_IF_Probe* a = Probe("A");
  Vec2 centre(540, 960);
  EXPECT_TRUE(ZK_Import::PointOverGui(centre));
  EXPECT_FALSE(ZK_Import::PointOverGui({100, 100})) << "the form's background takes no touches";
  // Press and release each get a frame of their own, so the input code sees both phases of the
  // click.
  TouchDown(0, centre);
  Step();
  TouchUp(0, centre);
  Step();
  EXPECT_EQ(a->clicks, 1);
  // Disabling the button stops its handler, so the same press and release leave the count at 1.
  a->gameObject()->transform()->Find("root/Btn")->gameObject()->GetComponent<Button>()->SetInteractable(false);
  TouchDown(0, centre);
  Step();
  TouchUp(0, centre);
  Step();
  EXPECT_EQ(a->clicks, 1) << "a disabled button swallows the click";
}

// Three different faults are tried: a table row whose file does not exist, a name without a row,
// and a template without a form component. Each must log its own message and leave no form loaded.
TEST_F(UIManagerTest, ContentFaultsAreLoggedAndNothingIsShown) {
  Write("SUIFW/Forms/NoForm.json", R"({ "name": "NoForm", "components": [ { "type": "RectTransform" } ] })");
  // This replaces the default table, so only A, Missing and NoForm have paths. The extra rows
  // begin with a comma because they follow the row for A.
  WriteForms({{"A"}}, R"(, { "Key": "Missing", "Value": "SUIFW/Forms/Missing" }, { "Key": "NoForm", "Value": "SUIFW/Forms/NoForm" })");
  LogCapture log;
  UIManager* ui = UIManager::GetInstance();
  ui->ShowUIForms("Missing");
  EXPECT_TRUE(log.Contains("ResourcesMgr/GetInstance()/TResource 提取的资源找不到，请检查。 path=SUIFW/Forms/Missing"));
  EXPECT_TRUE(log.Contains("_TraCanvasTransfrom==null Or goCloneUIPrefabs==null!! ,Plese Check!, 参数uiFormName=Missing"));
  EXPECT_TRUE(log.Contains("出现不可以预估的错误，请检查，参数 uiFormName=Missing"));
  ui->ShowUIForms("SelectLevel");  // a registry name with no path at all
  EXPECT_TRUE(log.Contains("参数uiFormName=SelectLevel"));
  ui->ShowUIForms("NoForm");
  EXPECT_TRUE(log.Contains("baseUiForm==null! ,请先确认窗体预设对象上是否加载了baseUIForm的子类脚本！ 参数 uiFormName=NoForm"));
  // Destruction takes effect when a frame runs, so the clone of NoForm can only be looked for
  // after a step.
  Step();
  EXPECT_EQ(GameObject::Find("NoForm(Clone)"), nullptr) << "the orphan clone is not left standing";
  EXPECT_EQ(ui->ShowALLUIFormCount(), 0);
  ui->ShowUIForms("A");
  // An unknown object name is logged and the handler is attached to nothing.
  Probe("A")->RigisterButtonObjectEvent("Nope", [](GameObject*) {});
  EXPECT_TRUE(log.Contains("~~~找不到UI 界面: Nope"));
}

TEST_F(UIManagerTest, ABrokenPathTableIsReportedAndTheGameGoesOn) {
  // The text breaks off in the middle of a row, so parsing fails. It must be written before the
  // first GetInstance, which reads the table, and the log capture must start before that call too.
  Write("SUIFW/Json/UIFormsConfigInfo.json", R"({ "ConfigInfo": [ { "Key": "A", "Value": )");
  LogCapture log;
  UIManager* ui = UIManager::GetInstance();
  EXPECT_TRUE(log.Contains(
      "ConfigManagerByJson/InitAndAnalysisJson()/Json Analysis Exception ! Parameter jsonPath=SUIFW/Json/UIFormsConfigInfo"));
  // With no paths read, A is treated like an unknown name: the call logs it and GetUI returns
  // null.
  ui->ShowUIForms("A");
  EXPECT_EQ(ui->GetUI("A"), nullptr);
  EXPECT_TRUE(log.Contains("参数uiFormName=A"));
}

// A key may appear once per table. T2 repeats "A" and is refused even though the values differ,
// and a missing file raises the same exception type as a bad table.
TEST_F(UIManagerTest, PathTableRejectsRepeatedNamesAndStartsAfreshEachTime) {
  Write("SUIFW/Json/T1.json", R"({ "ConfigInfo": [ { "Key": "A", "Value": "x" }, { "Key": "B", "Value": "y" } ] })");
  Write("SUIFW/Json/T2.json", R"({ "ConfigInfo": [ { "Key": "A", "Value": "x" }, { "Key": "A", "Value": "z" } ] })");
  ConfigManagerByJson first("SUIFW/Json/T1");
  EXPECT_EQ(first.GetAppSettingMaxNumber(), 2);
  EXPECT_THROW(ConfigManagerByJson("SUIFW/Json/T2"), JsonAnlysisException);
  EXPECT_THROW(ConfigManagerByJson("SUIFW/Json/None"), JsonAnlysisException);
  ConfigManagerByJson empty("");
  EXPECT_EQ(empty.GetAppSettingMaxNumber(), 0);
}

}  // namespace tiptoe::test
