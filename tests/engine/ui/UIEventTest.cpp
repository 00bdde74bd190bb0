// Pointer events from touches and the mouse, ray casts, and the controls
// that answer them.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UITestScene.h"
#include "tests/support/EngineFixture.h"

namespace tiptoe::test {

namespace {
/// Records the pointer events it receives.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  // Handler names in the order they arrive, so a test can compare a whole sequence as well as
  // count single entries.
  std::vector<std::string> events;
  void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
  void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
  void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(PointerEventData&) override { events.push_back("drag"); }
  void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};
using Events = std::vector<std::string>;
}  // namespace

// Every test starts with an empty root canvas and adds its own boxes under it. Input is only
// queued by the touch and mouse calls, so each is followed by Step() before results are read.
class UIEventTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    canvas = MakeCanvas();
  }
  // Adds an Image because ray casts look for graphics: a bare rectangle would let the pointer
  // through. A null parent means the root canvas, so SetUp must have run first.
  GameObject* Box(const char* name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
    RectTransform* rt = MakeRect(name, parent ? parent : canvas, pos, size);
    rt->gameObject()->AddComponent<Image>();
    return rt->gameObject();
  }
  // Steps once after the press and once after the release, so the two are handled separately, as
  // with a real finger. Pointer 0 is used throughout and is free again when this returns.
  void Tap(Vec2 p) {
    TouchDown(0, p);
    Step();
    TouchUp(0, p);
    Step();
  }
  GameObject* canvas = nullptr;
};

TEST_F(UIEventTest, PressAndReleaseOnTheSameObjectClicks) {
  GameObject* box = Box("Box", {0, 0}, {200, 200});
  auto* rec = box->AddComponent<Recorder>();
  Tap(CentreOf(box));
  // The exit comes last and without any move: a lifted finger no longer hovers over anything, so
  // the release itself ends the hover.
  EXPECT_EQ(rec->events, (Events{"enter", "down", "up", "click", "exit"}));
}

TEST_F(UIEventTest, ReleasingElsewhereOrDraggingAwayGivesNoClick) {
  GameObject* box = Box("Box", {0, 0}, {200, 200});
  auto* rec = box->AddComponent<Recorder>();
  Vec2 c = CentreOf(box);
  TouchDown(0, c);
  Step();
  // The box reaches 100 units either side of its centre, so a move of 500 leaves it by a wide
  // margin.
  TouchMove(0, c + Vec2(500, 0));
  Step();
  TouchUp(0, c + Vec2(500, 0));
  Step();
  // The recorder also drags, so the drag goes to it and the click is lost to the drag threshold check.
  EXPECT_EQ(std::count(rec->events.begin(), rec->events.end(), "click"), 0);
  EXPECT_NE(std::find(rec->events.begin(), rec->events.end(), "begin"), rec->events.end());
  // The end of the drag is reported after everything else, including the up and the exit, even
  // though the pointer was released outside the box.
  EXPECT_EQ(rec->events.back(), "end");
}

TEST_F(UIEventTest, ADragStartedOnAButtonGoesToTheScrollViewAndCancelsTheClick) {
  GameObject* view = Box("View", {0, 0}, {600, 600});
  auto* scroll = view->AddComponent<ScrollRect>();
  RectTransform* content = MakeRect("Content", view, {0, 0}, {600, 1200});
  scroll->content = content;
  scroll->horizontal = false;
  // Unrestricted movement without inertia leaves the content exactly where the pointer put it, so
  // the offset can be compared with a plain number.
  scroll->movementType = MovementType::Unrestricted;
  scroll->inertia = false;
  // The button sits inside the content and handles clicks, while the drag has to find its way up
  // to the ScrollRect on the view.
  GameObject* button = Box("Button", {0, 0}, {300, 100}, content->gameObject());
  int clicks = 0;
  button->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  Vec2 c = CentreOf(button);
  TouchDown(0, c);
  Step();
  TouchMove(0, c + Vec2(0, 20));  // past the threshold: the drag begins here
  Step();
  TouchMove(0, c + Vec2(0, 80));
  Step();
  TouchUp(0, c + Vec2(0, 80));
  Step();
  EXPECT_EQ(clicks, 0);
  // Followed from where the drag began, 1 pixel per unit on a 1080 x 1920 screen.
  EXPECT_NEAR(content->anchoredPosition.y, 60, 1e-3f);
  // The centre is worked out afresh because the button moved up with the content. It is 60 units
  // from the old point and the button is only 50 from centre to edge, so a tap at c would miss it.
  Tap(CentreOf(button));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventTest, TopmostTargetWinsAndNonTargetsLetThePointerThrough) {
  GameObject* below = Box("Below", {0, 0}, {400, 400});
  // Created after the other box with the same centre, so it is drawn over it and both contain the
  // test point.
  GameObject* above = Box("Above", {0, 0}, {200, 200});
  auto* recBelow = below->AddComponent<Recorder>();
  auto* recAbove = above->AddComponent<Recorder>();
  auto* ui = UISystem::Find();
  ASSERT_NE(ui, nullptr);
  Vec2 c = CentreOf(above);
  EXPECT_EQ(ui->RaycastTop(c), above);
  // The switch is on the graphic, not on the handlers: the Recorder stays attached, yet the tap
  // below passes it by and reaches the box underneath.
  above->GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(ui->RaycastTop(c), below);
  Tap(c);
  EXPECT_TRUE(recAbove->events.empty());
  EXPECT_EQ(std::count(recBelow->events.begin(), recBelow->events.end(), "click"), 1);
  // Layer filter: the UI layer only, or nothing on another mask.
  EXPECT_EQ(ui->RaycastTop(c, 1u << 5), below);
  EXPECT_EQ(ui->RaycastTop(c, 1u << 8), nullptr);
}

TEST_F(UIEventTest, MasksCutRaycastsInsideOrOutside) {
  GameObject* frame = Box("Frame", {0, 0}, {200, 200});
  auto* mask = frame->AddComponent<Mask>();
  // The child reaches 300 units from the centre and the frame 100. A point 250 to the side is
  // therefore on the child but outside the mask, while the centre is inside both.
  GameObject* child = Box("Child", {0, 0}, {600, 600}, frame);
  auto* ui = UISystem::Find();
  Vec2 c = CentreOf(frame);
  EXPECT_EQ(ui->RaycastTop(c), child);
  EXPECT_EQ(ui->RaycastTop(c + Vec2(250, 0)), nullptr) << "outside the mask the child is cut away";
  mask->inverted = true;
  EXPECT_EQ(ui->RaycastTop(c), frame) << "inside an inverted mask only the mask itself is hit";
  EXPECT_EQ(ui->RaycastTop(c + Vec2(250, 0)), child);
}

TEST_F(UIEventTest, OverrideSortingCanvasesDrawAndHitByTheirOrder) {
  GameObject* first = Box("First", {0, 0}, {300, 300});
  auto* nested = first->AddComponent<Canvas>();
  // A later sibling at the same place and size, so hierarchy order alone puts it on top.
  GameObject* second = Box("Second", {0, 0}, {300, 300});
  auto* ui = UISystem::Find();
  Vec2 c = CentreOf(first);
  EXPECT_EQ(ui->RaycastTop(c), second) << "inline canvases follow the hierarchy";
  // Only with overrideSorting set does sortingOrder count. At 5 the nested canvas ranks above the
  // root canvas, and at -1 below it, which gives the hit back to the second box.
  nested->overrideSorting = true;
  nested->sortingOrder = 5;
  EXPECT_EQ(ui->RaycastTop(c), first);
  const auto& items = ui->Collect();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.back().graphic->gameObject(), first) << "drawn last, over the root canvas";
  nested->sortingOrder = -1;
  EXPECT_EQ(ui->RaycastTop(c), second);
}

TEST_F(UIEventTest, ButtonsClickOnlyWhileInteractable) {
  GameObject* go = Box("Button", {0, 0}, {200, 100});
  auto* button = go->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Tap(CentreOf(go));
  button->SetInteractable(false);
  // This tap must add nothing, so the count below stays at the one click from the first tap.
  Tap(CentreOf(go));
  EXPECT_EQ(clicks, 1);
  // The disabled look goes through canvasTint, separate from the graphic's own color.
  EXPECT_EQ(go->GetComponent<Image>()->canvasTint, button->disabledColor);
}

TEST_F(UIEventTest, MouseButtonActsAsAPointer) {
  GameObject* go = Box("Button", {0, 0}, {200, 100});
  int clicks = 0;
  go->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  // The move is queued ahead of the press in the same step, so the press already lands on the
  // button.
  Input::QueueMouseMove(CentreOf(go));
  Input::QueueMouseButton(0, true);
  Step();
  Input::QueueMouseButton(0, false);
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventTest, ToggleGroupKeepsOneOn) {
  auto* group = canvas->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    GameObject* go = Box("Toggle", {-300.f + 300 * i, 0}, {200, 200});
    auto* t = go->AddComponent<Toggle>();
    // The starting state is set before the toggle joins the group. The boxes stand at -300, 0 and
    // 300 and are 200 wide, so no tap can touch two of them.
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    toggles.push_back(t);
  }
  std::vector<std::pair<int, bool>> changes;
  // The index is captured by value because it is gone by the time the taps call the listeners; the
  // list is shared by reference.
  for (int i = 0; i < 3; ++i) toggles[i]->onValueChanged.AddListener([&, i](bool on) { changes.push_back({i, on}); });
  Tap(CentreOf(toggles[2]->gameObject()));
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  // The toggle that loses its place reports before the new one does, and the middle one, which
  // never changed, reports nothing.
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}}));
  Tap(CentreOf(toggles[2]->gameObject()));
  EXPECT_TRUE(toggles[2]->isOn()) << "the group does not allow switching all off";
  group->allowSwitchOff = true;
  Tap(CentreOf(toggles[2]->gameObject()));
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UIEventTest, SliderFollowsThePointerAndStretchesItsFill) {
  GameObject* go = Box("Slider", {0, 0}, {800, 60});
  // Zero size with anchors from 0 to 1 stretches the area over the whole slider, so the fill's
  // anchors are fractions of the slider's width.
  RectTransform* area = MakeRect("Fill Area", go, {0, 0}, {0, 0});
  area->anchorMin = {0, 0};
  area->anchorMax = {1, 1};
  RectTransform* fill = MakeRect("Fill", area->gameObject(), {0, 0}, {0, 0});
  auto* slider = go->AddComponent<Slider>();
  slider->fillRect = fill;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  Vec2 c = CentreOf(go);
  Tap(c + Vec2(200, 0));  // three quarters along 800 units
  EXPECT_FLOAT_EQ(slider->value(), 8);  // 7.5 rounds to 8
  // The fill follows the rounded value, 8 / 10 = 0.8, rather than the pointer's own 0.75.
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.8f);
  slider->SetValue(25);
  EXPECT_FLOAT_EQ(slider->value(), 10);
  // One entry per change: the release at the same spot adds none, and SetValue(25) reports the
  // clamped 10.
  EXPECT_EQ(values, (std::vector<float>{8, 10}));
}

TEST_F(UIEventTest, ClampedScrollViewKeepsItsContentInside) {
  GameObject* view = Box("View", {0, 0}, {600, 600});
  auto* scroll = view->AddComponent<ScrollRect>();
  RectTransform* content = MakeRect("Content", view, {0, 0}, {600, 1200});
  // Anchored and pivoted at the top, so an offset of 0 lines up the two top edges. The allowed
  // range is then 0 to 1200 - 600 = 600.
  content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
  content->anchoredPosition = {0, 0};
  scroll->content = content;
  scroll->horizontal = false;
  scroll->movementType = MovementType::Clamped;
  scroll->inertia = false;
  Vec2 c = CentreOf(view);
  TouchDown(0, c);
  Step();
  // The drag covers 1000 units. Even if the first move of 100 only starts it, 900 remain, still
  // well beyond the limit of 600.
  for (int i = 1; i <= 10; ++i) {
    TouchMove(0, c + Vec2(0, 100.f * i));
    Step();
  }
  TouchUp(0, c + Vec2(0, 1000));
  Step();
  EXPECT_NEAR(content->anchoredPosition.y, 600, 1e-3f) << "the content's bottom stops at the view's bottom";
}

TEST_F(UIEventTest, AnInputFieldTakesTypedTextOnlyWhileItHasTheFocus) {
  // The test never assigns textComponent. The field has to pick up the Text on its child by
  // itself, or shown() would give its fallback.
  auto field = [&](const char* name, Vec2 pos) {
    GameObject* go = Box(name, pos, {400, 100});
    MakeRect("Text", go, {0, 0}, {400, 100})->gameObject()->AddComponent<Text>();
    return go->AddComponent<InputField>();
  };
  InputField* a = field("A", {0, 300});
  InputField* b = field("B", {0, -300});
  std::vector<std::string> ended;
  a->onEndEdit.AddListener([&](std::string t) { ended.push_back("A " + t); });
  b->onEndEdit.AddListener([&](std::string t) { ended.push_back("B " + t); });
  auto shown = [](InputField* f) { return f->textComponent ? f->textComponent->text : "<no text>"; };

  // Text typed without focus is dropped, not held back: it does not turn up in the field after the
  // tap below either.
  Input::QueueText("lost");
  Step();
  EXPECT_EQ(a->text(), "") << "nothing has the focus yet";
  Tap(CentreOf(a->gameObject()));
  ASSERT_TRUE(a->isFocused());
  // Two entries queued before one step are both taken, in order.
  Input::QueueText("ab");
  Input::QueueText("\xC3\xA9");  // one two-byte character
  Step();
  EXPECT_EQ(a->text(), "ab\xC3\xA9");
  EXPECT_EQ(shown(a), "ab\xC3\xA9|") << "a caret while focused";
  Input::QueueKey(Key::Backspace, true);
  Step();
  Input::QueueKey(Key::Backspace, false);
  EXPECT_EQ(a->text(), "ab") << "Backspace takes the whole character off";

  // Moving the focus to the other field also ends the first edit, which is where the "A ab" entry
  // comes from.
  Tap(CentreOf(b->gameObject()));
  EXPECT_TRUE(b->isFocused());
  EXPECT_FALSE(a->isFocused());
  EXPECT_EQ(shown(a), "ab");
  // The character and Return arrive in the same step, and the character still has to be in the
  // text when the edit ends.
  Input::QueueText("7");
  Input::QueueKey(Key::Return, true);
  Step();
  EXPECT_FALSE(b->isFocused()) << "Return ends the edit";
  Input::QueueText("8");
  Step();
  EXPECT_EQ(b->text(), "7");
  EXPECT_EQ(ended, (std::vector<std::string>{"A ab", "B 7"}));
}

}  // namespace tiptoe::test
