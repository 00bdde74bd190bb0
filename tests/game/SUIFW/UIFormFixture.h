/*
 * Gives each test a throwaway content folder and points resource loading at it, so UIManager works
 * on forms the test wrote itself. SetUp fills the folder, installs it as the resource root, drops
 * cached templates, reloads the data tables and then writes the default forms. WriteForms turns
 * each FormSpec into a template file plus a row of the path table, and the probe in that template
 * turns its three numbers into its UI type when Init runs. Tests open forms through UIManager,
 * fetch them with Probe and read the counters.
 */
#pragma once
// A content root of its own for form tests: the game's root canvas, the
// small table fixture, and form templates written by the test, listed in the
// form path table. Forms are UI_IF_Probe, a form that records its calls.
#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/DataModule/DataModuleManager.h"
#include "game/SUIFW/BaseUIForm.h"
#include "game/SUIFW/UIManager.h"
#include "game/core/ZK_GameEvent.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {

class UI_IF_Probe : public BaseUIForm {
  TIPTOE_COMPONENT(UI_IF_Probe)

 public:
  // Filled from the numbers FormJson writes into the template, through the fields registered in
  // UIManagerTest.cpp. Init casts them to the UI enums, so they must be set by then.
  int _formType = 0, _showMode = 0, _lucency = 0;
  int inits = 0, refreshes = 0, displays = 0, hidings = 0, popped = 0, hides = 0, clicks = 0;
  std::vector<int> data;

  void Init() override {
    ++inits;
    _CurrentUIType.UIForms_Type = static_cast<UIFormType>(_formType);
    _CurrentUIType.UIForms_ShowMode = static_cast<UIFormShowMode>(_showMode);
    _CurrentUIType.UIForm_LucencyType = static_cast<UIFormLucenyType>(_lucency);
    // "Btn" has to match the child name in FormJson, since the handler is attached by object name.
    RigisterButtonObjectEvent("Btn", [this](GameObject*) { ++clicks; });
  }
  void InitData(const std::any& d) override {
    // The pointer form of any_cast gives null for an empty value or another type, so a form opened
    // without an int leaves the list as it was instead of throwing.
    if (const int* v = std::any_cast<int>(&d)) data.push_back(*v);
  }
  // Counts the call and then runs the base version, so IsShow keeps its real meaning while the
  // test can also tell how often the form was displayed.
  void Display() override {
    ++displays;
    BaseUIForm::Display();
  }
  void Hiding() override {
    ++hidings;
    BaseUIForm::Hiding();
  }
  void RefreshLanguage() override {}
  void Refresh() override { ++refreshes; }
  void PoppedRefresh() override { ++popped; }
  void OnHide() override { ++hides; }
  void onUpdate() override {}
};

class UIFormFixture : public GameFixture {
 protected:
  struct FormSpec {
    // Only the name is required: {"A"} means type, mode and lucency 0, while {"Rev1", 2, 1, 2} is
    // type 2, mode 1, lucency 2.
    FormSpec(std::string n, int t = 0, int m = 0, int l = 0, std::string extra = {})
        : name(std::move(n)), type(t), mode(m), lucency(l), extraComponents(std::move(extra)) {}
    std::string name;
    int type, mode, lucency;      // UIFormType, UIFormShowMode, UIFormLucenyType
    std::string extraComponents;  // JSON components appended to the form root
  };

  void SetUp() override {
    GameFixture::SetUp();
    // The process id separates test programs running side by side, and the counter separates the
    // tests within one program.
    _root = std::filesystem::temp_directory_path() /
            ("tiptoe-forms-" + std::to_string(::getpid()) + "-" + std::to_string(++_counter));
    // A folder left behind under the same name has to go first, because copy_file without options
    // fails when the target already exists.
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(_root / "SUIFW" / "Json");
    std::filesystem::create_directories(_root / "SUIFW" / "Forms");
    std::filesystem::create_directories(_root / "Json");
    std::filesystem::copy_file(std::filesystem::path(TIPTOE_SOURCE_DIR) / "resources/SUIFW/Canvas.json",
                               _root / "SUIFW" / "Canvas.json");
    for (const auto& f : std::filesystem::directory_iterator(std::filesystem::path(TIPTOE_TEST_FIXTURES) / "tables/small/Json"))
      std::filesystem::copy_file(f.path(), _root / "Json" / f.path().filename());
    _scoped = std::make_unique<ScopedResourceRoot>(_root);
    // Templates cached under an earlier root must not answer for the same paths in this one.
    Templates::ClearCache();
    DataModule::DataModuleManager::Reset();
    DataModule::DataModuleManager::instance()->LoadAllDataModule();
    ZK_GameEvent::instance();
    // As the tests use them, mode 1 forms go on the stack and mode 2 hides the others, while type
    // 1 is fixed and type 2 is a pop-up.
    WriteForms({{"A"}, {"B"}, {"Rev1", 2, 1, 2}, {"Rev2", 2, 1, 2}, {"Fix", 1}, {"PopT", 2, 0, 1}, {"PopI", 2, 0, 2},
                {"Solo", 0, 2}});
  }

  void TearDown() override {
    _scoped.reset();
    Templates::ClearCache();
    DataModule::DataModuleManager::Reset();
    GameFixture::TearDown();
    std::error_code ec;
    // The error_code overload reports a failed delete through ec, so leftovers do not throw out of
    // the teardown.
    std::filesystem::remove_all(_root, ec);
  }

  // The form root carries no Image; only "Btn" does. That is why a touch beside the button finds
  // no UI.
  static std::string FormJson(const FormSpec& f) {
    // The extra components join an array that already has entries, so they need a leading comma,
    // and an empty string must add none.
    std::string extra = f.extraComponents.empty() ? "" : ", " + f.extraComponents;
    return R"({ "name": ")" + f.name + R"(", "components": [
      { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      { "type": "UI_IF_Probe", "_formType": )" + std::to_string(f.type) + R"(, "_showMode": )" + std::to_string(f.mode) +
           R"(, "_lucency": )" + std::to_string(f.lucency) + " }" + extra + R"( ],
      "children": [ { "name": "root", "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } ],
        "children": [ { "name": "Btn", "components": [
          { "type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [300, 120] },
          { "type": "Image" }, { "type": "Button" } ] } ] } ] })";
  }

  /// Writes the templates and a path table naming them (plus `extraRows`, raw JSON rows).
  void WriteForms(const std::vector<FormSpec>& forms, const std::string& extraRows = {}) {
    std::string table = R"({ "ConfigInfo": [)";
    for (size_t i = 0; i < forms.size(); ++i) {
      Write("SUIFW/Forms/" + forms[i].name + ".json", FormJson(forms[i]));
      // The table value leaves out ".json" although the file is written with it, and the comma
      // goes before each row but the first.
      table += std::string(i ? "," : "") + R"({ "Key": ")" + forms[i].name + R"(", "Value": "SUIFW/Forms/)" +
               forms[i].name + R"(" })";
    }
    // extraRows is pasted in as it is, so after a non-empty list of forms it must start with its
    // own comma.
    table += extraRows + "] }";
    Write("SUIFW/Json/UIFormsConfigInfo.json", table);
  }

  void Write(const std::string& relative, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the cache is dropped and the next load reads the new content.
    std::ofstream(_root / relative) << text;
    Templates::ClearCache();
  }

  // Null when the form has not been loaded or is not a probe, so tests that expect a closed form
  // can still use it: closing keeps the form loaded.
  UI_IF_Probe* Probe(const std::string& name) {
    return dynamic_cast<UI_IF_Probe*>(UIManager::GetInstance()->GetUI(name));
  }

  std::filesystem::path _root;

 private:
  std::unique_ptr<ScopedResourceRoot> _scoped;
  static inline int _counter = 0;
};

}  // namespace tiptoe::test
