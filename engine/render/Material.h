#pragma once
// A shader plus named properties: "_Color", "_MainTex", "_SightAngle",
// "_SightDepthBuffer" and whatever else a shader reads. Materials load by
// resource path and are shared by everyone who loads that path; a renderer
// hands out a copy of its own on first write (Renderer::material()), so one
// object's tint never shows on another. "Materials/Floor" reads
// resources/Materials/Floor.json:
//   { "shader": "Shaders/Standard",
//     "renderQueue": 2000,                 optional, else the shader's
//     "blend": "alpha", "cull": "off", "zWrite": false,   optional overrides
//     "properties": {
//       "_Color": [0.9, 0.88, 0.85, 1] or "#E6E0D9",   a vector / colour
//       "_Glossiness": 0.2,                             a float
//       "_MainTex": "Image/Floor",                      a texture (PNG path)
//       "_Weights": {"floats": [0.1, 0.2]} } }          a float array
// Reads of a property the material lacks give zero (black for colours).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Shader.h"

namespace tiptoe {

class Texture;

enum class MaterialPropertyType { Float, Vector, FloatArray, Texture };

struct MaterialProperty {
  int id = -1;
  MaterialPropertyType type = MaterialPropertyType::Float;
  Vec4 vector{0};  // a float lives in x
  std::vector<float> floats;
  std::shared_ptr<Texture> texture;
};

class Material {
 public:
  /// The shared material at a resource path, loaded once; nullptr (with an
  /// error line naming the file) when missing or malformed.
  static std::shared_ptr<Material> Load(std::string_view resourcePath);
  /// Forgets every loaded material (the next Load reads the file again).
  static void ClearCache();

  /// Interned property name: the same text always gives the same id.
  static int PropertyId(std::string_view name);
  /// The text an id was interned from.
  static const std::string& PropertyName(int id);

  /// A fresh material with the shader's defaults (the fallback shader for none).
  explicit Material(std::shared_ptr<Shader> shader, std::string name = {});
  /// A copy of everything, named "<name> (Instance)".
  std::shared_ptr<Material> Clone() const;

  /// The resource path it was loaded from, or the name given.
  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// Never null: a material without one uses the fallback shader.
  const std::shared_ptr<Shader>& shader() const { return _shader; }
  /// Changes the shader; properties already set stay, the new shader's
  /// defaults fill in the ones that are missing.
  void SetShader(std::shared_ptr<Shader> shader);

  /// Draw order: lower first; kTransparentQueue and up draw back to front.
  int renderQueue() const { return _renderQueue >= 0 ? _renderQueue : _shader->renderQueue(); }
  /// -1 returns to the shader's queue.
  void SetRenderQueue(int queue) { _renderQueue = queue; }
  /// Render state, taken from the shader unless the material file overrides it.
  BlendMode blend() const { return _blend; }
  void SetBlend(BlendMode mode) { _blend = mode; }
  CullMode cull() const { return _cull; }
  void SetCull(CullMode mode) { _cull = mode; }
  bool zWrite() const { return _zWrite; }
  void SetZWrite(bool on) { _zWrite = on; }
  /// True for the back-to-front queues.
  bool isTransparent() const { return renderQueue() >= kTransparentQueue; }

  /// True when the material holds a property of that name, of any type.
  bool HasProperty(std::string_view name) const { return Find(PropertyId(name)) != nullptr; }

  /// Typed properties by name or interned id; reads of a missing one give zero.
  void SetFloat(std::string_view name, float value) { SetFloat(PropertyId(name), value); }
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const { return GetFloat(PropertyId(name)); }
  float GetFloat(int id) const;

  /// Colours and vectors share storage: a colour is a vector (r, g, b, a).
  void SetColor(std::string_view name, const Color& c) { SetVector(PropertyId(name), c.ToVec4()); }
  Color GetColor(std::string_view name) const;
  void SetVector(std::string_view name, const Vec4& v) { SetVector(PropertyId(name), v); }
  void SetVector(int id, const Vec4& v);
  Vec4 GetVector(std::string_view name) const { return GetVector(PropertyId(name)); }
  Vec4 GetVector(int id) const;

  /// Copies `count` floats in; the storage is reused, so refilling an array of
  /// the same length every frame does not allocate.
  void SetFloatArray(std::string_view name, const float* values, int count) {
    SetFloatArray(PropertyId(name), values, count);
  }
  void SetFloatArray(int id, const float* values, int count);
  void SetFloatArray(std::string_view name, const std::vector<float>& values) {
    SetFloatArray(name, values.data(), static_cast<int>(values.size()));
  }
  /// Empty when the material has no such array.
  const std::vector<float>& GetFloatArray(std::string_view name) const;

  /// A shared texture property; GetTexture gives nullptr when unset.
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;

  /// "_Color" and "_MainTex", the two every shader of ours knows.
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& c) { SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

  /// Every property held, in the order first set.
  const std::vector<MaterialProperty>& properties() const { return _properties; }
  /// The property with that id, or nullptr.
  const MaterialProperty* Find(int id) const;
  /// Changes with every property set, and no two materials share one: a
  /// program that last took its values from this material at this stamp
  /// still holds them.
  uint64_t propertiesStamp() const { return _propertiesStamp; }

 private:
  MaterialProperty& Slot(int id, MaterialPropertyType type);
  void ApplyShaderDefaults(bool onlyMissing);

  std::string _name;
  std::shared_ptr<Shader> _shader;
  int _renderQueue = -1;
  BlendMode _blend = BlendMode::Opaque;
  CullMode _cull = CullMode::Back;
  bool _zWrite = true;
  std::vector<MaterialProperty> _properties;
  uint64_t _propertiesStamp = 0;
};

}  // namespace tiptoe
