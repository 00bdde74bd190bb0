#pragma once
// A shader program by resource path. "Shaders/Standard" reads
// resources/Shaders/Standard.json:
//   { "source": "Shaders/Standard",        GLSL file, ".glsl" (both stages, see below)
//     "queue": 2000,                       default render queue (>= 2500: transparent)
//     "blend": "opaque" | "alpha" | "additive" | "premultiplied",
//     "cull": "back" | "front" | "off",
//     "zWrite": true, "zTest": true,
//     "properties": { "_Color": [1, 1, 1, 1], "_MainTex": "white", "_Glossiness": 0.2 } }
// The GLSL file holds both stages: the backend compiles it twice, with VERTEX
// or FRAGMENT defined, behind a version line of its own ("#version 330 core",
// or "#version 300 es" with default precisions for an ES build), so the file
// has no #version of its own and must stay within what both dialects accept.
// A line `#include "Shaders/Lighting"` pastes that .glsl file in (one level).
// Vertex inputs, by fixed location: a_Position (0), a_Normal (1),
// a_TexCoord (2), a_Color (3). Per-frame uniforms the backend sets when the
// shader declares them: u_Model, u_NormalMatrix, u_ViewProjection,
// u_CameraPosition, u_Ambient{Sky,Equator,Ground}, u_Dir{Count,Direction,Color},
// u_Local{Count,Position,Direction,Color} (see resources/Shaders/Lighting.glsl).
//
// Variants: a software renderer runs both sides of every branch for every
// pixel, so what differs from draw to draw is decided by the backend when it
// picks a program, not by the shader at run time. It defines TEXTURED when
// the material carries a texture larger than the 1 x 1 white default, and
// LOCAL_LIGHTS when the frame has spot or point lights. A shader that never
// mentions a name is built once for both cases.
//
// A missing or broken shader logs one error and draws magenta, so it shows.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/MathUtil.h"

namespace tiptoe {

class Texture;

enum class BlendMode { Opaque, Alpha, Additive, Premultiplied };
enum class CullMode { Back, Front, Off };

/// Render queues: below kTransparentQueue draws front to back with depth
/// writes, from it on back to front, blended.
inline constexpr int kGeometryQueue = 2000;
inline constexpr int kTransparentQueue = 2500;

/// The variant names a shader can be built with, as bits.
enum ShaderVariant : unsigned {
  kVariantTextured = 1u << 0,     ///< "TEXTURED"
  kVariantLocalLights = 1u << 1,  ///< "LOCAL_LIGHTS"
};
inline constexpr unsigned kVariantCount = 4;

/// Default of a material property as the shader file gives it.
struct ShaderPropertyDefault {
  std::string name;
  enum class Kind { Float, Vector, Texture } kind = Kind::Float;
  Vec4 value{0};
  std::string texture;  // "white" or a resource path
};

class Shader {
 public:
  /// The shader at a resource path, loaded once. A missing or malformed one
  /// logs an error and yields the magenta fallback (never nullptr).
  static std::shared_ptr<Shader> Find(std::string_view resourcePath);
  /// The magenta shader drawn in place of a broken one.
  static std::shared_ptr<Shader> Fallback();
  /// Builds a shader from its parts (tests, tools).
  static std::shared_ptr<Shader> FromSource(std::string name, std::string source);
  /// Forgets every loaded shader (the next Find reads the file again).
  static void ClearCache();

  /// From GLSL text without a version line; the render state keeps its defaults.
  Shader(std::string name, std::string source);

  /// The resource path, or the name given.
  const std::string& name() const { return _name; }
  /// Unique for the process; backends key compiled programs by it.
  uint64_t id() const { return _id; }
  /// GLSL without a version line; see the header comment.
  const std::string& source() const { return _source; }
  /// The whole text one stage is compiled from: the version line of the
  /// dialect (GLSL 3.30 core, or GLSL ES 3.00 with default precisions), the
  /// variant's defines, the stage's define, then source(). The backend
  /// compiles exactly this, and the offline shader check validates it.
  std::string StageText(bool gles, bool fragment, unsigned variant) const;
  /// True for the magenta shader drawn in place of a broken one.
  bool isFallback() const { return _fallback; }
  /// The variant bits the source reads (see the header comment); others are dropped.
  unsigned variants() const { return _variants; }

  /// Defaults of the shader file; a material may override each.
  int renderQueue() const { return _queue; }
  BlendMode blend() const { return _blend; }
  CullMode cull() const { return _cull; }
  bool zWrite() const { return _zWrite; }
  bool zTest() const { return _zTest; }
  /// Property defaults a new material starts from.
  const std::vector<ShaderPropertyDefault>& defaults() const { return _defaults; }

  /// Set by the backend when compiling failed, so the error is logged once.
  void MarkBroken() const { _broken = true; }
  /// True once compiling failed in a backend.
  bool broken() const { return _broken; }

 private:
  friend class ShaderLoader;
  std::string _name;
  uint64_t _id;
  std::string _source;
  unsigned _variants = 0;
  int _queue = kGeometryQueue;
  BlendMode _blend = BlendMode::Opaque;
  CullMode _cull = CullMode::Back;
  bool _zWrite = true;
  bool _zTest = true;
  bool _fallback = false;
  std::vector<ShaderPropertyDefault> _defaults;
  mutable bool _broken = false;
};

/// Names of the modes as content writes them; false for an unknown name.
bool ParseBlendMode(std::string_view text, BlendMode& out);
bool ParseCullMode(std::string_view text, CullMode& out);

}  // namespace tiptoe
