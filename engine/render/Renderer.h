#pragma once
// Base of everything that draws in the world: mesh, line and trail renderers
// and particle systems. A renderer is drawn while it is enabled and its object
// is active in the hierarchy; it keeps an ordered list of materials, each
// drawing the whole mesh (one for almost everything).
//
// Materials follow the usual engine rule: sharedMaterial() is the asset, used
// by every renderer that loaded it; material() is this renderer's own copy,
// made on first call, so writing to it (a tint, a fade, the cone's depth
// buffer) changes only this object. Assigning a material with SetMaterial()
// or SetSharedMaterial() puts it in the slot as it is; a later material()
// call copies it again unless it is a copy this renderer made.
//
// Template fields shared by every renderer:
//   "material"   resource path of the first material ("Materials/Floor")
//   "materials"  list of resource paths, replacing the whole list
//   "color"      tint written into this object's own copy as "_Color" when it first comes alive
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/FrameData.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class Material;
class Mesh;

class Renderer : public Component {
 public:
  ~Renderer() override;

  // ---- materials ----
  /// The first material as assigned; nullptr when there is none.
  const std::shared_ptr<Material>& sharedMaterial() const;
  /// Every material slot as assigned (shared with other renderers).
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _materials; }
  /// Assigns shared materials; later writes through material() copy them first.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  /// This renderer's own copy of the first material (made now if needed);
  /// nullptr when the renderer has no material.
  std::shared_ptr<Material> material();
  /// Own copies of every slot.
  const std::vector<std::shared_ptr<Material>>& materials();
  /// The same as SetSharedMaterial(s): a material given in is shared until written to.
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }
  /// Shorthand for material()->SetColor("_Color", c).
  void SetColor(const Color& c);

  /// Every renderer that is enabled on an active object, in no fixed order.
  static const std::vector<Renderer*>& ActiveRenderers();

  // ---- used by the render system ----
  /// The mesh to draw this frame and its model matrix; nullptr draws nothing.
  /// Renderers whose geometry faces the camera rebuild it here.
  virtual const Mesh* PrepareDraw(const RenderView& view, Mat4& model) = 0;
  /// The material a slot-less renderer draws with ("Materials/Standard" for meshes).
  virtual std::shared_ptr<Material> DefaultMaterial() const;

  /// Adds the shared fields to a renderer type's registration.
  template <class T>
  static void DescribeRendererFields(ComponentType<T>& t) {
    t.Custom("material", [](T& r, const JsonValue& v, FieldContext&, std::string& e) {
      return static_cast<Renderer&>(r).ReadMaterialField(v, e);
    });
    t.Custom("materials", [](T& r, const JsonValue& v, FieldContext&, std::string& e) {
      return static_cast<Renderer&>(r).ReadMaterialsField(v, e);
    });
    t.Custom("color", [](T& r, const JsonValue& v, FieldContext&, std::string& e) {
      Renderer& self = r;
      if (!detail::ReadColor(v, self._tint, e)) return false;
      self._hasTint = true;
      return true;
    });
  }

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 private:
  bool ReadMaterialField(const JsonValue& v, std::string& error);
  bool ReadMaterialsField(const JsonValue& v, std::string& error);
  void Unlist();
  bool IsOwnCopy(const Material* m) const;

  std::vector<std::shared_ptr<Material>> _materials;
  std::vector<std::weak_ptr<Material>> _copies;  // copies this renderer made
  bool _hasTint = false;
  Color _tint;
  int _activeIndex = -1;
};

}  // namespace tiptoe
