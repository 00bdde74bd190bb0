/*
 * Turns device touches, mouse buttons or steering keys into lasting finger records and answers
 * gesture questions about them. DoUpdate marks the records, polls the devices through AddFinger
 * and RefreshFinger, then flags the ones nothing reported as released. GetFingers hands the held
 * fingers to the averaging functions, which compare each finger's last two positions to get drags,
 * centres and pinches. Records, scratch lists and the UI ray caster live in one process-wide
 * state, so a query reads whatever the latest DoUpdate left there.
 */
#include "game/player/ZK_Import.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "game/core/SingletonRegistry.h"

namespace tiptoe {

ZK_Import::StaticState& ZK_Import::Statics() {
  static StaticState* state = [] {
    auto* s = new StaticState();
    SingletonRegistry::AddPermanent([] { ZK_Import::ResetStatics(); });
    return s;
  }();
  return *state;
}

// Clearing the list destroys the records, so finger pointers obtained earlier from GetFingers
// dangle after this.
void ZK_Import::ResetStatics() {
  StaticState& s = Statics();
  s.fingers.clear();
  s.tempFingers.clear();
  s.tempRaycastResults.clear();
  // The ray caster belongs to the UI layer, which installs it again when it starts.
  s.raycaster = nullptr;
}

void ZK_Import::SetGuiRaycaster(GuiRaycaster raycaster) { Statics().raycaster = std::move(raycaster); }

// An index occurs at most once, because AddFinger creates a record only when this search fails.
// The pointer stays valid while the list grows, since the list holds owning pointers and not the
// records themselves.
ZK_Import::Finger* ZK_Import::FindFinger(int index) {
  auto& list = Statics().fingers;
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if ((*it)->Index == index) return it->get();
  return nullptr;
}

void ZK_Import::DoUpdate() {
  // A second instance polling in the same frame would copy each held finger's current position
  // over its last one and wipe out that frame's movement.
  if (existing() != this) return;
  auto& list = Statics().fingers;
  // 1. Mark.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    Finger& f = **it;
    // The release was visible for one frame and ends here. Clearing Set before the poll makes the
    // next contact with the same index count as a new press.
    if (f.Up) {
      f.Set = false;
      f.Up = false;
    }
    f.Marked = true;
  }
  // 2. Poll.
  if (Input::touchCount() > 0) {
    for (int i = 0; i < Input::touchCount(); ++i) {
      const Touch& t = Input::GetTouch(i);
      // An ended touch is not reported, so its record stays marked and the sweep turns it into a
      // release.
      if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
      AddFinger(t.fingerId, t.position, t.pressure);
      RefreshFinger(t.fingerId, t.phase == TouchPhase::Moved);
    }
  } else {
    Vec2 pointer = Input::mousePosition();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // A pointer outside the window counts as not reported, so dragging out with a button held
    // releases the finger.
    bool inside = pointer.x >= 0 && pointer.y >= 0 && pointer.x < w && pointer.y < h;
    for (int button = 0; button < 4; ++button) {
      if (!Input::GetMouseButton(button) || !inside) continue;
      AddFinger(-1 - button, pointer, 1);
      if (Input::GetKey(Key::LeftControl)) {
        Vec2 center(w * 0.5f, h * 0.5f);
        // Mirrors the pointer through the screen centre to simulate a pinch: on an 800x600 screen
        // a pointer at (500, 300) puts the second finger at (300, 300).
        AddFinger(-5, center - (pointer - center), 1);
      }
    }
  }
  // The keys' finger: down at the centre first, pushed out from the next frame on.
  if (const Vec2 steer = KeyboardSteering(); steer != Vec2(0)) {
    const Vec2 center(Screen::width() * 0.5f, Screen::height() * 0.5f);
    const Finger* held = FindFinger(kKeyFinger);
    // Starting at the centre gives the next frame something to measure from: on an 800x600 screen,
    // holding right reports (400, 300), then (500, 300), which reads as one 100 pixel drag. While
    // the direction stays the same, later frames show no movement.
    AddFinger(kKeyFinger, held && held->Set ? center + steer * kKeyReach : center, 1);
    RefreshFinger(kKeyFinger, held && held->Set);
  }
  // 3. Sweep.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    Finger& f = **it;
    // Set stays true along with Up, so GetFingers still returns the finger in the frame of its
    // release.
    if (f.Marked && f.Set) f.Up = true;
  }
}

void ZK_Import::AddFinger(int index, Vec2 position, float pressure) {
  Finger* f = FindFinger(index);
  if (!f) {
    Statics().fingers.push_back(std::make_unique<Finger>());
    f = Statics().fingers.back().get();
  }
  f->Index = index;
  // Being unmarked is what keeps the finger from being released by the sweep in DoUpdate.
  f->Marked = false;
  f->Pressure = pressure;
  // A finger already held shifts its old position into LastScreenPosition. A new press sets both
  // positions to the same point, so its first delta is zero, and decides StartedOverGui once for
  // the whole hold, even if the finger later slides off the UI.
  if (f->Set) {
    f->Down = false;
    f->Up = false;
    f->LastScreenPosition = f->ScreenPosition;
  } else {
    f->Down = true;
    f->Set = true;
    f->Moved = false;
    f->Up = false;
    f->StartedOverGui = PointOverGui(position);
    f->StartScreenPosition = position;
    f->LastScreenPosition = position;
  }
  f->ScreenPosition = position;
}

// Must follow AddFinger for the same index, which sets the two positions compared here.
void ZK_Import::RefreshFinger(int index, bool isMove) {
  Finger* f = FindFinger(index);
  if (!f) return;
  f->Move = isMove;
  if (!f->Moved) {
    Vec2 d = f->LastScreenPosition - f->ScreenPosition;
    // Compares squared lengths, so the threshold is 20 pixels between two reports, not from the
    // start of the press: a step of (15, 15) gives 450 and counts, (12, 16) gives exactly 400 and
    // does not. Once true, Moved lasts until the next press.
    if (glm::dot(d, d) > 400.f) f->Moved = true;
  }
}

const ZK_Import::FingerList& ZK_Import::GetFingers(bool ignoreIfStartedOverGui) {
  // The first query creates the component if there is none yet.
  if (InstanceCount() == 0) {
    GameObject* go = GameObject::Create(std::string(kTypeName));
    go->AddComponent<ZK_Import>();
  }
  StaticState& s = Statics();
  // AnyFingersSet, AnyFingersDown and GetTouchMove also come through here, so calling them refills
  // a list the caller still holds.
  s.tempFingers.clear();
  for (const auto& f : s.fingers)
    if (f->Set && !(ignoreIfStartedOverGui && f->StartedOverGui)) s.tempFingers.push_back(f.get());
  return s.tempFingers;
}

float ZK_Import::ScaleFactor() {
  float dpi = Screen::dpi();
  // At 400 dpi this is 0.5, so a drag of 100 pixels counts as 50.
  return dpi > 0 ? 200.f / dpi : 1.f;
}

Vec2 ZK_Import::GetScaledDelta(const FingerList& list) {
  if (list.empty()) return Vec2(0);
  Vec2 sum(0);
  for (const Finger* f : list) sum += f->ScreenPosition - f->LastScreenPosition;
  // Fingers at rest count in the average: if one of two moves 10 pixels, the result is 5 before
  // scaling.
  return sum / static_cast<float>(list.size()) * ScaleFactor();
}

bool ZK_Import::PointOverGui(Vec2 point) { return !RaycastGui(point).empty(); }

const std::vector<ZK_Import::RaycastResult>& ZK_Import::RaycastGui(Vec2 point) {
  return RaycastGui(point, 1u << Layers::kUI);
}

const std::vector<ZK_Import::RaycastResult>& ZK_Import::RaycastGui(Vec2 point, unsigned layerMask) {
  StaticState& s = Statics();
  s.tempRaycastResults.clear();
  if (!s.raycaster || !s.raycaster(point, s.tempRaycastResults)) {
    // Drops hits that a failed cast may have left behind.
    s.tempRaycastResults.clear();
    return s.tempRaycastResults;
  }
  // Runs backwards so that erasing an entry does not shift those still to be visited.
  for (size_t i = s.tempRaycastResults.size(); i-- > 0;) {
    GameObject* go = s.tempRaycastResults[i].gameObject;
    if (!go || !(layerMask & (1u << go->layer()))) s.tempRaycastResults.erase(s.tempRaycastResults.begin() + i);
  }
  return s.tempRaycastResults;
}

Vec2 ZK_Import::GetScreenCenter(const FingerList& list) {
  // An empty list gives the origin, not the middle of the screen.
  if (list.empty()) return Vec2(0);
  Vec2 sum(0);
  for (const Finger* f : list) sum += f->ScreenPosition;
  return sum / static_cast<float>(list.size());
}

Vec2 ZK_Import::GetLastScreenCenter(const FingerList& list) {
  if (list.empty()) return Vec2(0);
  Vec2 sum(0);
  for (const Finger* f : list) sum += f->LastScreenPosition;
  return sum / static_cast<float>(list.size());
}

// The mean distance of the fingers from the given centre; a single finger measured from its own
// centre gives 0.
float ZK_Import::GetScreenDistance(const FingerList& list, Vec2 center) {
  if (list.empty()) return 0;
  float sum = 0;
  for (const Finger* f : list) sum += glm::length(f->ScreenPosition - center);
  return sum / static_cast<float>(list.size());
}

float ZK_Import::GetLastScreenDistance(const FingerList& list, Vec2 center) {
  if (list.empty()) return 0;
  float sum = 0;
  for (const Finger* f : list) sum += glm::length(f->LastScreenPosition - center);
  return sum / static_cast<float>(list.size());
}

bool ZK_Import::TryGetPinchScale(const FingerList& list, Vec2 center, Vec2 lastCenter, float& scale,
                                 float wheelSensitivity) {
  float distance = GetScreenDistance(list, center);
  float lastDistance = GetLastScreenDistance(list, lastCenter);
  // Also guards the division. Fingers that were 100 pixels from their centre on average and are
  // now 150 give a scale of 1.5; a lone finger has distance 0 and falls through to the wheel.
  if (lastDistance > 0) {
    scale = distance / lastDistance;
    return true;
  }
  if (wheelSensitivity != 0) {
    float wheel = Input::mouseScrollDelta();
    // Only the sign of the wheel matters: a sensitivity of 0.1 gives 0.9 for a positive scroll and
    // 1.1 for a negative one. With no scroll, scale is left untouched.
    if (wheel > 0) {
      scale = 1 - wheelSensitivity;
      return true;
    }
    if (wheel < 0) {
      scale = 1 + wheelSensitivity;
      return true;
    }
  }
  return false;
}

float ZK_Import::GetPinchScale(const FingerList& list, float wheelSensitivity) {
  // Stays 1, meaning no change, when neither fingers nor wheel give a scale.
  float scale = 1;
  TryGetPinchScale(list, GetScreenCenter(list), GetLastScreenCenter(list), scale, wheelSensitivity);
  return scale;
}

float ZK_Import::GetPinchScale(const FingerList& list) { return GetPinchScale(list, 0); }

bool ZK_Import::AnyFingersSet() {
  for (const Finger* f : GetFingers(true))
    if (f->Set) return true;
  return false;
}

bool ZK_Import::AnyFingersDown() {
  for (const Finger* f : GetFingers(true))
    if (f->Down) return true;
  return false;
}

bool ZK_Import::AnyMouseButtonSet() {
  for (int b = 0; b < 4; ++b)
    if (Input::GetMouseButton(b)) return true;
  return false;
}

Vec2 ZK_Import::KeyboardSteering() {
  auto held = [](Key a, Key b) { return Input::GetKey(a) || Input::GetKey(b); };
  const Vec2 push(static_cast<float>(held(Key::Right, Key::D)) - static_cast<float>(held(Key::Left, Key::A)),
                  static_cast<float>(held(Key::Up, Key::W)) - static_cast<float>(held(Key::Down, Key::S)));
  // The zero test comes first because normalizing a zero vector divides by zero. Up and right
  // together give about (0.71, 0.71), so diagonals push no harder.
  return push == Vec2(0) ? push : glm::normalize(push);
}

// Reads the devices directly, not the finger records, so it is already false in the release frame
// while GetFingers may still return the finger.
bool ZK_Import::PrimaryPointerHeld() {
  if (Input::GetMouseButton(0) || KeyboardSteering() != Vec2(0)) return true;
  for (int i = 0; i < Input::touchCount(); ++i) {
    TouchPhase phase = Input::GetTouch(i).phase;
    if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) return true;
  }
  return false;
}

bool ZK_Import::GetTouchDown() const { return AnyFingersDown(); }
bool ZK_Import::GetTouchSet() const { return AnyFingersSet(); }
bool ZK_Import::GetTouchMove() const {
  for (const Finger* f : GetFingers(true))
    if (f->Move) return true;
  return false;
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_Import, nullptr)
