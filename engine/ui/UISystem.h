#pragma once
// The UI's part in the frame: the event system (before Update: pointer down,
// up, click, enter, exit and drag sent to handlers from UI ray casts), the
// UI ray casts themselves, and the drawing of every canvas into the
// renderer's 2D pass. Headless (no render system, or the null backend)
// everything but the drawing works, so tests can click through forms.
//
// The first enabled Canvas adds the system to its world; it attaches itself
// to the world's RenderSystem as an overlay source when there is one.
//
// Order: root canvases and sorting-override canvases by sorting order (ties
// in the order they were enabled), each drawn depth-first in hierarchy order
// (later siblings on top). Layout groups arrange their children as the tree
// is walked, before the children are placed.
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/OverlaySource.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIMatrix.h"

namespace tiptoe {

class Canvas;
class Graphic;
class GraphicRaycaster;
class LayoutGroup;
class Mask;
class RectTransform;
class World;

class UISystem : public WorldSystem, public OverlaySource {
 public:
  /// The world's UI system, added when missing.
  static UISystem& Ensure(World& world);
  /// The current world's UI system, or nullptr.
  static UISystem* Find();

  ~UISystem() override;

  /// Canvases register while enabled; the system never owns them.
  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);

  /// A graphic with its placement, in drawing order.
  struct DrawItem {
    Graphic* graphic = nullptr;
    UIMatrix toScreen;
    UIRect rect;                 ///< own rectangle (own space)
    bool visible = true;         ///< false for a mask's hidden graphic
    bool raycastable = false;    ///< under a canvas with a GraphicRaycaster
    bool clipped = false;
    UIRect clip;                 ///< screen pixels
    bool holed = false;          ///< an inverted mask cuts this hole
    UIRect hole;
  };
  /// Lays the canvases out and lists their graphics back to front.
  const std::vector<DrawItem>& Collect();

  /// Objects whose graphics accept a pointer at `screen`, topmost first,
  /// on the layers of `layerMask`.
  void Raycast(Vec2 screen, std::vector<GameObject*>& out, unsigned layerMask = ~0u);
  /// The topmost object Raycast finds, or nullptr.
  GameObject* RaycastTop(Vec2 screen, unsigned layerMask = ~0u);

  /// Pixels a pressed pointer must move before a drag begins.
  float dragThreshold = 10;
  /// The object that last received a select event; none when it is gone.
  GameObject* selected() const { return _selected.Get(); }
  /// Moves the selection to `go` (none clears it), sending select events.
  void SetSelected(GameObject* go, PointerEventData* data = nullptr);
  /// Pointers now down or hovering (tests and diagnostics).
  const std::map<int, PointerEventData>& pointers() const { return _pointers; }

  void BeginFrame(World& world) override;
  void BeforeUpdate(World& world) override;
  void DrawOverlay(Overlay2D& overlay) override;

  // ---- sending events by hand (the event system uses these too) ----
  /// The nearest object from `go` upwards that has an enabled handler of kind I.
  template <class I>
  static GameObject* GetEventHandler(GameObject* go);
  /// Calls every enabled handler of kind I on `go`; false when there was none.
  template <class I, class F>
  static bool Execute(GameObject* go, F&& call);
  /// Execute on the nearest handler upwards; the object that handled it, or nullptr.
  template <class I, class F>
  static GameObject* ExecuteHierarchy(GameObject* go, F&& call);

 private:
  /// The components of one object the walk looks at, found once and kept
  /// while the object's component list stays the same.
  struct NodeParts {
    uint64_t stamp = 0;       ///< GameObject::componentsStamp they were found for
    uint64_t lastWalk = 0;    ///< the walk that last visited the object
    Canvas* canvas = nullptr;
    RectTransform* rect = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    LayoutGroup* layout = nullptr;
    Mask* mask = nullptr;
    Graphic* graphic = nullptr;
  };
  const NodeParts& PartsOf(GameObject& go);
  /// Drops the parts of objects the last walk did not visit, when they pile up.
  void ForgetUnvisitedParts();

  void Walk(GameObject& go, const UIMatrix& parentToScreen, const UIRect& parentRect, bool isWalkRoot, bool raycastable,
            bool clipped, UIRect clip, bool holed, UIRect hole);
  void ProcessPointer(PointerEventData& data, bool pressed, bool released, bool isTouch);
  void HandleEnterExit(PointerEventData& data, GameObject* newEnter);

  std::vector<Canvas*> _canvases;
  std::vector<DrawItem> _items;
  std::unordered_map<const GameObject*, NodeParts> _parts;
  uint64_t _walks = 0;
  size_t _visited = 0;  ///< objects the current walk has visited
  // Scratch lists reused from frame to frame.
  std::vector<Canvas*> _sortedCanvases;
  std::vector<GameObject*> _hits;
  std::vector<int> _seenPointers, _releasedPointers;
  UIMesh _mesh;
  std::vector<OverlayVertex> _vertices;
  std::vector<UIRect> _clips;
  std::map<int, PointerEventData> _pointers;
  Ref<GameObject> _selected;
  bool _attached = false;
};

}  // namespace tiptoe

#include "engine/core/GameObject.h"

namespace tiptoe {

template <class I>
GameObject* UISystem::GetEventHandler(GameObject* go) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject()->components())
      if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return t->gameObject();
  }
  return nullptr;
}

template <class I, class F>
bool UISystem::Execute(GameObject* go, F&& call) {
  if (!go) return false;
  // A handler may add or remove components or switch objects off.
  std::vector<Ref<Component>> handlers;
  for (const auto& c : go->components())
    if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
  for (auto& h : handlers)
    if (Component* c = h.Get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<I*>(c));
  return !handlers.empty();
}

template <class I, class F>
GameObject* UISystem::ExecuteHierarchy(GameObject* go, F&& call) {
  GameObject* target = GetEventHandler<I>(go);
  if (target) Execute<I>(target, call);
  return target;
}

}  // namespace tiptoe
