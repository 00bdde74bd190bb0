/*
 * Turns the registered canvases into one flat, back-to-front list of graphics, and uses that list
 * for both hit testing and drawing. Collect sorts the canvases and lets Walk descend each tree,
 * handing placement, ray cast flag, clip and hole down from parent to child. Raycast reads the
 * list from its end, DrawOverlay from its topmost full-screen backdrop upwards. BeforeUpdate keeps
 * one record per finger or mouse, and ProcessPointer compares that record with a fresh ray cast to
 * decide which handlers to call. The list is a shared member that the next Collect overwrites, so
 * no reference to it may be kept across a ray cast.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/InsertionSort.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(Mask, [](auto& t) {
  // When false, Walk still lists the graphic but marks it invisible: DrawOverlay skips it, while
  // Raycast can still hit it.
  t.Field("showMaskGraphic", &Mask::showMaskGraphic);
  t.Field("inverted", &Mask::inverted);
})

UISystem& UISystem::Ensure(World& world) {
  if (UISystem* ui = world.GetSystem<UISystem>()) return *ui;
  return *world.AddSystem<UISystem>();
}

UISystem* UISystem::Find() { return World::Exists() ? World::Current().GetSystem<UISystem>() : nullptr; }

// The render system may already be gone when the world tears its systems
// down, so the overlay source is not removed here; it is only called while
// the world renders.
UISystem::~UISystem() = default;

void UISystem::AddCanvas(Canvas* canvas) {
  // A canvas listed twice would be walked twice and its graphics drawn twice.
  if (std::find(_canvases.begin(), _canvases.end(), canvas) == _canvases.end()) _canvases.push_back(canvas);
}

void UISystem::RemoveCanvas(Canvas* canvas) { std::erase(_canvases, canvas); }

namespace {

// The upright box around the four mapped corners. For a rotated rectangle it is larger than the
// rectangle: a 100 x 100 square turned by 45 degrees gives a box about 141 wide. Mask clips and
// holes are such boxes.
UIRect ScreenBounds(const UIMatrix& m, const UIRect& r) {
  Vec2 c[4] = {m.Apply(r.min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.max()), m.Apply({r.x + r.width, r.y})};
  Vec2 lo = c[0], hi = c[0];
  for (const Vec2& p : c) lo = glm::min(lo, p), hi = glm::max(hi, p);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// An opaque panel over the whole screen: nothing listed before it shows.
bool HidesEverythingBelow(const UISystem::DrawItem& it) {
  if (!it.visible || it.clipped || it.holed || it.graphic->canvasTint.a < 1) return false;
  const UIMatrix& m = it.toScreen;
  // The box of a rotated panel covers more than the panel does, so only unrotated ones qualify.
  // Turning one down merely costs some drawing below it.
  if (m.x.y != 0 || m.y.x != 0 || !it.graphic->CoversRectOpaque()) return false;
  const UIRect b = ScreenBounds(m, it.rect);
  return b.x <= 0 && b.y <= 0 && b.x + b.width >= static_cast<float>(Screen::width()) &&
         b.y + b.height >= static_cast<float>(Screen::height());
}

// Looks at the object itself and then at its ancestors. A walk that starts at an override canvas
// has not passed through the parents, so it has to learn here of a raycaster above it.
bool HasRaycaster(const GameObject& go) {
  for (Transform* t = go.transform(); t; t = t->parent())
    if (t->gameObject()->GetComponent<GraphicRaycaster>()) return true;
  return false;
}

}  // namespace

// Looks the components up again only when the object's stamp has changed. The returned reference
// survives entries being added for children, because unordered_map does not move its elements when
// it grows, and entries are erased only after the walks.
const UISystem::NodeParts& UISystem::PartsOf(GameObject& go) {
  NodeParts& parts = _parts[&go];
  ++_visited;
  parts.lastWalk = _walks;
  if (parts.stamp != go.componentsStamp()) {
    parts.stamp = go.componentsStamp();
    parts.canvas = go.GetComponent<Canvas>();
    parts.rect = go.GetComponent<RectTransform>();
    parts.raycaster = go.GetComponent<GraphicRaycaster>();
    parts.layout = go.GetComponent<LayoutGroup>();
    parts.mask = go.GetComponent<Mask>();
    parts.graphic = go.GetComponent<Graphic>();
  }
  return parts;
}

// The threshold keeps the sweep rare: with 300 objects visited, nothing is erased until the map
// holds 856 entries (2 * 300 + 256).
void UISystem::ForgetUnvisitedParts() {
  // Objects come and go with forms and levels; an address may be reused, but
  // never with the same stamp, so stale entries are only wasted room.
  if (_parts.size() < 2 * _visited + 256) return;
  std::erase_if(_parts, [this](const auto& entry) { return entry.second.lastWalk != _walks; });
}

const std::vector<UISystem::DrawItem>& UISystem::Collect() {
  _items.clear();
  // Advanced before any object is visited, so an entry whose lastWalk equals it was seen in this
  // pass.
  ++_walks;
  _visited = 0;
  std::vector<Canvas*>& sorted = _sortedCanvases;
  sorted.clear();
  for (Canvas* c : _canvases)
    if (c->isActiveAndEnabled() && c->isSorted()) sorted.push_back(c);
  // A handful of canvases, sorted every frame without allocating.
  InsertionSort(sorted, [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : sorted) {
    UIMatrix m;
    UIRect r;
    RectTransform::Resolve(*c->gameObject(), m, r);
    // An override canvas inherits the clipping of the masks above it.
    bool clipped = false, holed = false;
    UIRect clip, hole;
    if (!c->isRootCanvas()) {
      for (Transform* t = c->transform()->parent(); t; t = t->parent()) {
        const Mask* mask = t->gameObject()->GetComponent<Mask>();
        if (!mask || !mask->enabled()) continue;
        UIMatrix pm;
        UIRect pr;
        RectTransform::Resolve(*t->gameObject(), pm, pr);
        UIRect b = ScreenBounds(pm, pr);
        if (mask->inverted) holed = true, hole = b;
        else clip = clipped ? UIRect::Intersect(clip, b) : b, clipped = true;
      }
    }
    Walk(*c->gameObject(), m, r, true, HasRaycaster(*c->gameObject()), clipped, clip, holed, hole);
  }
  // Must wait until all canvases are walked; earlier, the objects of the later ones would look
  // unvisited.
  ForgetUnvisitedParts();
  return _items;
}

void UISystem::Walk(GameObject& go, const UIMatrix& parentToScreen, const UIRect& parentRect, bool isWalkRoot,
                    bool raycastable, bool clipped, UIRect clip, bool holed, UIRect hole) {
  if (!go.activeInHierarchy()) return;
  const NodeParts& parts = PartsOf(go);
  UIMatrix toScreen;
  UIRect own;
  // The start of a walk was already resolved to screen space by Collect; every other object is
  // placed relative to its parent's rectangle.
  if (isWalkRoot) {
    toScreen = parentToScreen;
    own = parentRect;
  } else {
    // Collect walks such a canvas by itself, so going on here would list its graphics a second
    // time. The check is skipped for a walk's root, which would otherwise turn back at once.
    if (const Canvas* c = parts.canvas; c && c->enabled() && c->overrideSorting) return;  // own slot
    UIMatrix toParent;
    RectTransform::Place(parts.rect, go, parentRect, toParent, own);
    toScreen = parentToScreen * toParent;
  }
  if (parts.raycaster) raycastable = true;
  if (LayoutGroup* layout = parts.layout; layout && layout->enabled()) layout->SetLayout(own);
  const Mask* mask = parts.mask;
  if (mask && !mask->enabled()) mask = nullptr;
  // Listed before the object's own mask changes clip or hole, so a mask's graphic is cut only by
  // masks above it. An inverted mask would otherwise erase its own graphic.
  if (Graphic* g = parts.graphic; g && g->enabled()) {
    DrawItem item{g, toScreen, own, !(mask && !mask->showMaskGraphic), raycastable, clipped, clip, holed, hole};
    _items.push_back(item);
  }
  if (mask) {
    UIRect b = ScreenBounds(toScreen, own);
    // Nested plain masks narrow each other: spans 0..100 and 50..150 leave 50..100. The values are
    // this call's own copies, so siblings of the object are not affected.
    if (mask->inverted) holed = true, hole = b;
    else clip = clipped ? UIRect::Intersect(clip, b) : b, clipped = true;
  }
  Transform* t = go.transform();
  for (int i = 0; i < t->childCount(); ++i)
    Walk(*t->GetChild(i)->gameObject(), toScreen, own, false, raycastable, clipped, clip, holed, hole);
}

// Collects afresh on each call, so a cast sees what handlers moved, hid or switched off earlier in
// the same frame.
void UISystem::Raycast(Vec2 screen, std::vector<GameObject*>& out, unsigned layerMask) {
  out.clear();
  const auto& items = Collect();
  // Tests before decrementing, so the unsigned index runs from the last item to 0 and an empty
  // list ends at once.
  for (size_t i = items.size(); i-- > 0;) {
    const DrawItem& it = items[i];
    Graphic* g = it.graphic;
    if (!it.raycastable || !g->raycastTarget) continue;
    if (!(layerMask & (1u << g->gameObject()->layer()))) continue;
    // Clip and hole are in screen pixels and are compared with the point as given; the graphic's
    // rectangle is in its own space and needs the inverse map below.
    if (it.clipped && !it.clip.Contains(screen)) continue;
    if (it.holed && it.hole.Contains(screen)) continue;
    Vec2 local = it.toScreen.Inverse().Apply(screen);
    if (!it.rect.Contains(local) || !g->IsRaycastLocationValid(local, it.rect)) continue;
    out.push_back(g->gameObject());
  }
}

GameObject* UISystem::RaycastTop(Vec2 screen, unsigned layerMask) {
  Raycast(screen, _hits, layerMask);
  return _hits.empty() ? nullptr : _hits.front();
}

void UISystem::SetSelected(GameObject* go, PointerEventData* data) {
  if (_selected.Get() == go) return;
  PointerEventData none;
  PointerEventData& d = data ? *data : none;
  // The old object is told while selected() still returns it, the new one after selected() has
  // changed.
  if (GameObject* old = _selected.Get()) Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(d); });
  _selected = go;
  if (go) Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(d); });
}

void UISystem::BeginFrame(World& world) {
  // Tried every frame until a render system exists, then never again; a second registration would
  // list this source twice.
  if (_attached) return;
  if (auto* render = world.GetSystem<RenderSystem>()) {
    render->AddOverlaySource(this);
    _attached = true;
  }
}

void UISystem::BeforeUpdate(World&) {
  std::vector<int>& seen = _seenPointers;
  std::vector<int>& released = _releasedPointers;
  seen.clear();
  released.clear();
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch& t = Input::GetTouch(i);
    auto [it, fresh] = _pointers.try_emplace(t.fingerId);
    PointerEventData& d = it->second;
    d.pointerId = t.fingerId;
    // A new record has no earlier position, so its first delta is zero rather than a jump from the
    // default one.
    d.delta = fresh ? Vec2(0) : t.position - d.position;
    d.position = t.position;
    bool up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    ProcessPointer(d, t.phase == TouchPhase::Began, up, true);
    seen.push_back(t.fingerId);
    if (up) released.push_back(t.fingerId);
  }
  // The mouse is one more pointer that also hovers; while fingers are down it
  // rests (a touch screen's synthetic mouse would press everything twice).
  if (Input::touchCount() == 0) {
    auto [it, fresh] = _pointers.try_emplace(-1);
    PointerEventData& d = it->second;
    d.pointerId = -1;
    Vec2 p = Input::mousePosition();
    d.delta = fresh ? Vec2(0) : p - d.position;
    d.position = p;
    ProcessPointer(d, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false);
  }
  // Counted as seen even while fingers are down, or the loop below would take the resting mouse
  // for a vanished finger and release it.
  seen.push_back(-1);
  // Fingers that vanished without an end are let go where they were.
  for (auto& [id, d] : _pointers)
    if (std::find(seen.begin(), seen.end(), id) == seen.end()) {
      ProcessPointer(d, false, true, true);
      released.push_back(id);
    }
  // Erased only now, since erasing inside the loop above would invalidate its iterator.
  for (int id : released) _pointers.erase(id);
  // Read after the pointers are processed, so an object selected by this frame's press gets its
  // update in the same frame.
  if (GameObject* sel = _selected.Get()) {
    PointerEventData d;
    Execute<IUpdateSelectedHandler>(sel, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(d); });
  }
}

void UISystem::ProcessPointer(PointerEventData& d, bool pressed, bool released, bool isTouch) {
  GameObject* hit = RaycastTop(d.position);
  d.pointerCurrentRaycast = hit;
  const bool held = !released && (d.pointerPress || d.pointerDrag || pressed);
  if (pressed) {
    d.eligibleForClick = true;
    d.delta = Vec2(0);
    d.dragging = false;
    d.pressPosition = d.position;
    d.pointerPressRaycast = hit;
    // A finger does not hover before it lands, so enter has to be sent here, ahead of the down
    // event.
    HandleEnterExit(d, hit);
    // Selection follows the press: whatever takes selection under the pointer, or nothing.
    SetSelected(GetEventHandler<ISelectHandler>(hit), &d);
    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // A control that handles clicks but not presses is still remembered, because the release
    // compares against this object.
    if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
    d.pointerPress = press;
    d.pointerDrag = GetEventHandler<IDragHandler>(hit);
    return;
  }
  if (!isTouch || held) HandleEnterExit(d, hit);
  if (held && !released) {
    GameObject* drag = d.pointerDrag.Get();
    // Measured from the press position, so slow movement adds up: at the default threshold of 10,
    // an offset of (6, 8) has length 10 and starts the drag. OnDrag then follows in the same
    // frame.
    if (drag && !d.dragging && glm::length(d.position - d.pressPosition) >= dragThreshold) {
      Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
      d.dragging = true;
    }
    if (drag && d.dragging) {
      // Dragging takes the pointer away from a press handler that does not drag.
      if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        // The handler has just had its up event; forgetting it keeps the release from sending
        // another.
        d.pointerPress.Reset();
      }
      Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
    }
  }
  if (released) {
    if (GameObject* press = d.pointerPress.Get()) {
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      // A click needs the release to be over the same control. The search climbs from the object
      // hit, so releasing over a button's child still counts, while sliding off the button does
      // not.
      if (d.eligibleForClick && press == GetEventHandler<IPointerClickHandler>(hit)) {
        ++d.clickCount;
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
      }
    }
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging)
      Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.pointerPress.Reset();
    d.pointerDrag.Reset();
    d.eligibleForClick = false;
    d.dragging = false;
    // A lifted finger is over nothing, so all it had entered is exited; the mouse goes on
    // hovering.
    if (isTouch) HandleEnterExit(d, nullptr);
  }
}

void UISystem::HandleEnterExit(PointerEventData& d, GameObject* newEnter) {
  GameObject* old = d.pointerEnter.Get();
  if (old == newEnter) return;
  auto chain = [](GameObject* go) {
    std::vector<GameObject*> out;
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) out.push_back(t->gameObject());
    return out;
  };
  std::vector<GameObject*> oldChain = chain(old), newChain = chain(newEnter);
  auto inChain = [](const std::vector<GameObject*>& c, GameObject* go) { return std::find(c.begin(), c.end(), go) != c.end(); };
  // Both chains run from the object up to the root and stop at the first shared ancestor. Moving
  // between two siblings sends exit to one and enter to the other, and nothing to their parent.
  // With no new object the whole old chain is exited.
  for (GameObject* go : oldChain) {
    if (inChain(newChain, go)) break;
    Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
  }
  d.pointerEnter = newEnter;
  for (GameObject* go : newChain) {
    if (inChain(oldChain, go)) break;
    Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
  }
}

void UISystem::DrawOverlay(Overlay2D& overlay) {
  // Every graphic is rebuilt every frame; the scratch lists live on, so a
  // steady screen draws without allocating.
  UIMesh& mesh = _mesh;
  std::vector<OverlayVertex>& verts = _vertices;
  std::vector<UIRect>& clips = _clips;
  const std::vector<DrawItem>& items = Collect();
  // Forms stack: below a full-screen opaque backdrop nothing needs building or drawing.
  size_t first = items.size();
  while (first > 0 && !HidesEverythingBelow(items[first - 1])) --first;
  // The scan stops one past the topmost backdrop, and this step includes the backdrop itself. With
  // it at index 6 of 10 items, the loop ends at 7 and drawing starts at 6; with none, it starts at
  // 0.
  if (first > 0) --first;
  for (size_t i = first; i < items.size(); ++i) {
    const DrawItem& it = items[i];
    if (!it.visible) continue;
    it.graphic->Rebuild(mesh, it.rect, it.toScreen.PixelsPerUnit());
    // An inverted mask's hole is drawn around: up to four clip rectangles.
    clips.clear();
    // Without a mask the area is so large that it acts as unbounded, which gives a hole something
    // to be cut from.
    UIRect full = it.clipped ? it.clip : UIRect{-1e6f, -1e6f, 2e6f, 2e6f};
    if (it.holed) {
      const UIRect& h = it.hole;
      // Bands below and above the hole in full width, then left and right of it at its height, so
      // none overlap and blended graphics are not drawn twice. In a 100 x 100 clip, a 20 x 10 hole
      // at (30, 40) leaves heights 40 and 50, and widths 30 and 50.
      UIRect pieces[4] = {{full.x, full.y, full.width, h.y - full.y},
                          {full.x, h.y + h.height, full.width, full.y + full.height - h.y - h.height},
                          {full.x, h.y, h.x - full.x, h.height},
                          {h.x + h.width, h.y, full.x + full.width - h.x - h.width, h.height}};
      for (const UIRect& p : pieces) {
        // A hole may reach past the clip, which makes pieces too large or negative. Intersecting
        // trims them and the empty ones are dropped; a hole over the whole clip leaves none, and
        // nothing is drawn.
        UIRect c = UIRect::Intersect(p, full);
        if (c.width > 0 && c.height > 0) clips.push_back(c);
      }
    } else {
      clips.push_back(full);
    }
    for (const UIMeshPart& part : mesh.parts) {
      verts.clear();
      const Color tint = it.graphic->canvasTint;
      for (const UIVertex& v : part.vertices)
        verts.push_back({it.toScreen.Apply(v.position), v.uv,
                         Color(v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a)});
      if (verts.empty()) continue;
      for (const UIRect& c : clips) {
        if (it.clipped || it.holed) overlay.SetClip({c.x, c.y, c.width, c.height});
        // Rounds down to whole triangles: 8 vertices are drawn as 6.
        overlay.DrawTriangles(verts.data(), static_cast<int>(verts.size()) / 3 * 3, part.texture);
        // Cleared after each draw, so the clip does not carry over to a later item that has none.
        if (it.clipped || it.holed) overlay.ClearClip();
      }
    }
  }
}

}  // namespace tiptoe
