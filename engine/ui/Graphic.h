#pragma once
// Something the UI draws inside its rectangle: a mesh of triangles built in
// the rectangle's own space (canvas units, origin at the pivot), which the
// mesh modifiers on the same object (outlines, shadows, gradients, letter
// spacing) then edit in component order before it is drawn. Graphics are
// also what UI ray casts hit, when `raycastTarget` is set.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UIMatrix.h"

namespace tiptoe {

class Texture;
class Graphic;

struct UIVertex {
  Vec2 position{0};  ///< canvas units in the rectangle's own space
  Vec2 uv{0};
  Color color = Color::White();
  /// For text glyphs: the line, the character's index in it and the line's
  /// character count (spaces included); -1 and 0 for other graphics.
  int line = -1;
  int column = -1;
  int lineLength = 0;
};

/// Triangles (three vertices each) sharing one texture (none: plain colour).
struct UIMeshPart {
  const Texture* texture = nullptr;
  std::vector<UIVertex> vertices;
};

struct UIMesh {
  std::vector<UIMeshPart> parts;
  /// The part for `texture`, added when missing.
  UIMeshPart& Part(const Texture* texture);
  /// Empties the mesh but keeps its vertex storage for the next build, so a
  /// mesh rebuilt every frame stops allocating once it has grown.
  void Clear();
  /// Two triangles of an upright rectangle.
  static void AddQuad(UIMeshPart& part, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Color& color);
  /// Vertices over every part.
  size_t VertexCount() const;

 private:
  std::vector<UIMeshPart> _spare;  ///< emptied parts, their storage kept
};

/// A component that edits the mesh of the graphic on its object.
class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  /// Edits the quads `graphic` built this frame (an outline, a shadow) before they are drawn.
  virtual void ModifyMesh(UIMesh& mesh, const Graphic& graphic) = 0;
};

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  /// Multiplies the colour when drawn (a button's pressed or disabled tint).
  Color canvasTint = Color::White();

  /// The mesh to draw for a rectangle, modifiers applied. `pixelsPerUnit` is
  /// the screen scale (texts rasterise their glyphs at that size).
  void Rebuild(UIMesh& mesh, const UIRect& rect, float pixelsPerUnit) const;
  /// Whether a point in the rectangle's own space accepts pointer input
  /// (shapes that are not the whole rectangle say no outside themselves).
  virtual bool IsRaycastLocationValid(Vec2 /*local*/, const UIRect& /*rect*/) const { return true; }
  /// True when the mesh fills the whole rectangle with fully opaque colour
  /// (before the canvas tint), so nothing drawn under it shows. Says no
  /// unless the kind of graphic knows better.
  virtual bool CoversRectOpaque() const { return false; }

 protected:
  /// The graphic's own mesh; the default is its rectangle in its colour.
  virtual void BuildMesh(UIMesh& mesh, const UIRect& rect, float pixelsPerUnit) const;
  /// Whether an enabled mesh modifier sits on the object (it may change anything).
  bool HasMeshModifiers() const;

 private:
  mutable uint64_t _modifiersStamp = 0;  ///< componentsStamp _hasModifiers was found for
  mutable bool _hasModifiers = false;    ///< any modifier, enabled or not
};

}  // namespace tiptoe
