/*
 * Measures the trail's speed each frame and switches its moving and standing parts by it. Update
 * runs Init first if nobody has, then MeasureSpeed, then the virtual UpdateParts, which relies on
 * the speed being fresh.
 */
#include "game/progression/MC_Trailing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace tiptoe {

void MC_Trailing::Init() {
  _initialised = true;
  Transform* root = transform();
  auto part = [&](const char* name) -> GameObject* {
    Transform* t = root->Find(name);
    // A missing child is only logged: its reference stays empty and later code skips that part.
    if (!t) Log::Error(std::string("~~~trail \"") + gameObject()->name() + "\" has no child \"" + name + "\"");
    return t ? t->gameObject() : nullptr;
  };
  _tuoWei = part("TuoWei");
  _dongTai = part("DongTai");
  _jingTai = part("JingTai");
  _trailRenderers.clear();
  if (_tuoWei)
    for (TrailRenderer* trail : _tuoWei->GetComponentsInChildren<TrailRenderer>(true)) _trailRenderers.emplace_back(trail);
  if (_dongTai) _dongTai->SetActive(false);
  _speedProbe = GetComponent<MC_GetCurSpeed>();
  _timer = 0;
  _hasLastPos = false;
  _curSpeed = 0;
}

void MC_Trailing::ClearTrail() {
  for (auto& trail : _trailRenderers)
    if (trail) trail->Clear();
}

bool MC_Trailing::MeasureSpeed() {
  // The probe sits before this component on the object, so it has measured this frame already.
  if (const MC_GetCurSpeed* probe = _speedProbe.Get()) {
    _curSpeed = probe->curSpeed;
    return true;
  }
  const Vec3 p = transform()->position();
  const float dt = Time::deltaTime();
  // Without an earlier position or elapsed time there is nothing to divide, so the speed reads 0
  // and the trail counts as standing.
  const bool measured = _hasLastPos && dt > 0;
  _curSpeed = measured ? glm::length(p - _lastPos) / dt : 0.0f;
  _lastPos = p;
  _hasLastPos = true;
  return measured;
}

void MC_Trailing::Update() {
  if (!_initialised) Init();
  MeasureSpeed();
  UpdateParts(Time::deltaTime());
}

void MC_Trailing::UpdateParts(float dt) {
  const bool moving = IsMoving();
  if (moving) {
    if (_dongTai) _dongTai->SetActive(true);
    _timer = 0;
  } else {
    // Time since the last moving frame. With frames of 0.3 s the moving part goes off on the third
    // still one, at 0.9 s. The standing part appears at once, so both show in between.
    _timer += dt;
    if (_timer >= kLinger && _dongTai) _dongTai->SetActive(false);
  }
  if (_jingTai) _jingTai->SetActive(!moving);
}

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::MC_Trailing, [](auto&) {})
