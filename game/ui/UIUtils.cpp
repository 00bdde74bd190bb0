/*
 * Formats durations and maps world points onto the root canvas, which is found by name and kept
 * with its camera in one cache. A failed lookup is tried again on the next call.
 */
#include "game/ui/UIUtils.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SingletonRegistry.h"

namespace tiptoe {

namespace {
struct Cache {
  Ref<GameObject> root;
  Ref<Camera> camera;
};
Cache& TheCache() {
  static Cache* cache = [] {
    auto* c = new Cache();
    // The registry's callback empties the cache; the object itself is never freed, so the captured
    // pointer stays valid.
    SingletonRegistry::AddPermanent([c] { *c = Cache(); });
    return c;
  }();
  return *cache;
}
}  // namespace

std::string UIUtils::GetSecondString_HMS(int second) {
  std::string out;
  // Division truncates towards zero: 3605 gives 1h5s, and -3725 gives -1h-2m-5s with a sign on
  // each part.
  if (second >= 3600 || second <= -3600) out += std::to_string(second / 3600) + "h";
  int rest = second % 3600;
  if (rest >= 60 || rest <= -60) out += std::to_string(rest / 60) + "m";
  out += std::to_string(second % 60) + "s";
  return out;
}

GameObject* UIUtils::GetUGUIRoot() {
  Cache& c = TheCache();
  if (!c.root) c.root = GameObject::Find("Canvas(Clone)");
  return c.root.Get();
}

Camera* UIUtils::GetUGUICam() {
  Cache& c = TheCache();
  if (!c.camera)
    if (GameObject* root = GetUGUIRoot()) c.camera = root->GetComponentInChildren<Camera>(true);
  return c.camera.Get();
}

void UIUtils::WorldPosToUIAnchoredPosition(const Vec3& worldPos, RectTransform* uiRT) {
  GameObject* root = GetUGUIRoot();
  if (!root || !uiRT || !root->GetComponent<Canvas>()) return;
  Camera* main = Camera::main();
  if (!main) return;
  Vec3 screen = main->WorldToScreenPoint(worldPos);
  UIMatrix m;
  UIRect r;
  RectTransform::Resolve(*root, m, r);
  // The root's matrix leads from canvas to screen, so its inverse brings the screen point back to
  // canvas units.
  uiRT->anchoredPosition = m.Inverse().Apply({screen.x, screen.y});
}

}  // namespace tiptoe
