#pragma once
// Draws frames with OpenGL 3.3 core (or GLES 3.0) into a GLFramebuffer.
// Meshes, textures and shader programs are uploaded on first use and kept,
// keyed by the CPU object's id; a changed version re-uploads, a dead object's
// copy is freed at the start of the next frame.
//
// A frame: the opaque draws without spot and point lights; those lights added
// by redrawing only what they reach, cut to where they reach it; the camera's
// background picture behind it all (covered pixels are never shaded); then
// the blended draws and the 2D overlay.
//
// Shader properties: after linking, every active uniform whose name does not
// start with "u_" is a material property of that name (arrays without their
// "[0]"); each draw uploads the material's value, or zero (white for
// samplers) when the material lacks it. A float array property fills a
// float[] uniform, or a vec4[] one four floats at a time (how the sight cone
// packs its 256 depths into 64 uniform vectors, which every GLES 3 device holds).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/GLFramebuffer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Shader.h"

namespace tiptoe {

class Material;
class Mesh;
class Shader;
class Texture;

class GLRenderBackend final : public RenderBackend {
 public:
  /// Draws into `target`, which it keeps alive.
  explicit GLRenderBackend(std::shared_ptr<GLFramebuffer> target);
  ~GLRenderBackend() override;

  bool draws() const override { return true; }
  int targetWidth() const override { return _target->width(); }
  int targetHeight() const override { return _target->height(); }
  void RenderFrame(const FrameData& frame) override;
  BackendCounts counts() const override { return _counts; }

  /// The framebuffer every frame is drawn into.
  const std::shared_ptr<GLFramebuffer>& target() const { return _target; }

 private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint64_t version = 0;
    size_t vboBytes = 0, iboBytes = 0;
    int indexCount = 0;
  };
  struct GpuTexture {
    GLuint id = 0;
    uint64_t version = 0;
  };
  struct PropertyUniform {
    int propertyId;
    GLint location;
    GLenum type;
    GLint size;
    int unit;  // samplers
  };
  struct Program {
    GLuint id = 0;
    bool ok = false;
    uint64_t frame = 0;
    GLint model = -1, normalMatrix = -1, viewProjection = -1, cameraPosition = -1;
    GLint ambientSky = -1, ambientEquator = -1, ambientGround = -1;
    GLint dirCount = -1, dirDirection = -1, dirColor = -1;
    GLint localCount = -1, localPosition = -1, localDirection = -1, localColor = -1;
    GLint screenSize = -1, depth = -1;
    std::vector<PropertyUniform> properties;
    /// Where the property values the program holds came from (see SetMaterialUniforms).
    const Material* valuesFrom = nullptr;
    uint64_t valuesStamp = 0;
  };
  struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Off;
    bool zWrite = true, zTest = true, frontCW = true;
    bool known = false;
  };

  void ReleaseDead();
  /// The program of a shader's variant (ShaderVariant bits; those it does not read are dropped).
  Program& ProgramFor(const Shader& shader, unsigned variant = 0);
  bool Build(const Shader& shader, unsigned variant, Program& out);
  /// The variant a draw of this material needs in this frame.
  static unsigned VariantFor(const Material& material, const FrameData& frame);
  void Draw(const DrawItem& d, Program& p, const FrameData& frame);
  /// Redraws the opaque draws in `_lit` with the frame's spot and point lights,
  /// each cut to the rectangle those lights can reach (see LocalLightBounds.h).
  void DrawLocalLights(const FrameData& frame);
  GpuMesh& Upload(const Mesh& mesh);
  GLuint TextureId(const Texture* texture);
  void SetFrameUniforms(Program& p, const FrameData& frame);
  /// Makes `program` current, counting the switch when it is one.
  void UseProgram(GLuint program);
  void SetMaterialUniforms(Program& p, const Material& m);
  void ApplyState(BlendMode blend, CullMode cull, bool zWrite, bool zTest, bool frontCW);
  /// The camera's background picture; `behind` puts it at the far plane under
  /// what is already drawn, so covered pixels are not shaded.
  void DrawBackground(const RenderView& view, bool behind);
  void DrawOverlay(const FrameData& frame);
  /// Screen-pixel triangles in the overlay shader; `depth` is their NDC depth (1: the far plane).
  void DrawScreenTriangles(const void* vertices, int count, const Texture* texture, float depth = 0);

  std::shared_ptr<GLFramebuffer> _target;
  std::shared_ptr<GLContext> _context;
  const GLApi& gl;
  uint64_t _frameNumber = 0;
  GLuint _current = 0;  ///< the program in use, 0 when unknown
  BackendCounts _counts;  ///< of the frame being drawn, then of the last one
  std::unordered_map<uint64_t, GpuMesh> _meshes;
  std::unordered_map<uint64_t, GpuTexture> _textures;
  std::unordered_map<uint64_t, Program> _programs;
  std::shared_ptr<Shader> _overlayShader;
  std::shared_ptr<Texture> _white;
  GLuint _overlayVao = 0, _overlayVbo = 0;
  size_t _overlayVboBytes = 0;
  RenderState _state;
  std::vector<uint64_t> _dead;
  std::vector<float> _scratch;
  std::vector<const DrawItem*> _lit;  ///< this frame's opaque draws that local lights may reach
};

}  // namespace tiptoe
