/*
 * Draws one FrameData into the target framebuffer with OpenGL. RenderFrame resets the GL state,
 * draws the opaque items, repeats those that local lights reach, and goes on to the blended items
 * and the overlay; the background comes before or after the opaque items. Programs, meshes and
 * textures are made when a draw first needs them and kept in maps by id; version numbers tell when
 * to upload again. Cached state and per-program stamps skip repeated GL calls, so code that
 * changes GL directly must also reset the matching cache.
 */
#include "engine/render/GLRenderBackend.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/GpuReleaseQueue.h"
#include "engine/render/LocalLightBounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Overlay2D.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace tiptoe {
namespace {

// Vertex inputs by fixed location, the same for every shader.
const char* const kAttributes[] = {"a_Position", "a_Normal", "a_TexCoord", "a_Color"};

bool IsSampler(GLenum type) { return type == GL_SAMPLER_2D; }

}  // namespace

// Needs the target's context to be current. The overlay's vertex layout is recorded once in its
// own vertex array, with locations 0, 2 and 3 of kAttributes; overlay vertices have no normal, so
// 1 stays off.
GLRenderBackend::GLRenderBackend(std::shared_ptr<GLFramebuffer> target)
    : _target(std::move(target)), _context(_target->context()), gl(_context->gl()) {
  gl.GenVertexArrays(1, &_overlayVao);
  gl.GenBuffers(1, &_overlayVbo);
  gl.BindVertexArray(_overlayVao);
  gl.BindBuffer(GL_ARRAY_BUFFER, _overlayVbo);
  const GLsizei stride = sizeof(OverlayVertex);
  gl.EnableVertexAttribArray(0);
  gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(OverlayVertex, position)));
  gl.EnableVertexAttribArray(2);
  gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(OverlayVertex, uv)));
  gl.EnableVertexAttribArray(3);
  gl.VertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(OverlayVertex, color)));
  // Unbound so that later buffer or attribute calls cannot alter the overlay's layout.
  gl.BindVertexArray(0);
  _overlayShader = Shader::Find("Shaders/Overlay");
  _white = Texture::White();
}

GLRenderBackend::~GLRenderBackend() {
  for (auto& [id, m] : _meshes) {
    gl.DeleteVertexArrays(1, &m.vao);
    gl.DeleteBuffers(1, &m.vbo);
    gl.DeleteBuffers(1, &m.ibo);
  }
  for (auto& [id, t] : _textures) gl.DeleteTextures(1, &t.id);
  for (auto& [id, p] : _programs)
    if (p.id) gl.DeleteProgram(p.id);
  gl.DeleteVertexArrays(1, &_overlayVao);
  gl.DeleteBuffers(1, &_overlayVbo);
}

// Frees the GL objects of meshes and textures whose ids were queued for release. An id with no
// entry in this backend's map is skipped.
void GLRenderBackend::ReleaseDead() {
  GpuReleaseQueue::Drain(GpuReleaseQueue::Kind::Mesh, _dead);
  for (uint64_t id : _dead) {
    auto it = _meshes.find(id);
    if (it == _meshes.end()) continue;
    gl.DeleteVertexArrays(1, &it->second.vao);
    gl.DeleteBuffers(1, &it->second.vbo);
    gl.DeleteBuffers(1, &it->second.ibo);
    _meshes.erase(it);
  }
  GpuReleaseQueue::Drain(GpuReleaseQueue::Kind::Texture, _dead);
  for (uint64_t id : _dead) {
    auto it = _textures.find(id);
    if (it == _textures.end()) continue;
    gl.DeleteTextures(1, &it->second.id);
    _textures.erase(it);
  }
}

// ---------------------------------------------------------------- programs

bool GLRenderBackend::Build(const Shader& shader, unsigned variant, Program& out) {
  GLuint stages[2] = {0, 0};
  const GLenum kinds[2] = {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER};
  bool ok = true;
  // Stops at the first stage that fails. Its entry in stages is set by then, so the clean-up below
  // still deletes it.
  for (int s = 0; s < 2 && ok; ++s) {
    std::string text = shader.StageText(_context->gles(), s == 1, variant);
    const char* src = text.c_str();
    stages[s] = gl.CreateShader(kinds[s]);
    gl.ShaderSource(stages[s], 1, &src, nullptr);
    gl.CompileShader(stages[s]);
    GLint status = 0;
    gl.GetShaderiv(stages[s], GL_COMPILE_STATUS, &status);
    if (!status) {
      char info[2048] = {};
      gl.GetShaderInfoLog(stages[s], sizeof(info) - 1, nullptr, info);
      Log::Error("shader " + shader.name() + (s == 0 ? " (vertex)" : " (fragment)") + " does not compile: " + info);
      ok = false;
    }
  }
  if (ok) {
    out.id = gl.CreateProgram();
    gl.AttachShader(out.id, stages[0]);
    gl.AttachShader(out.id, stages[1]);
    // Locations take effect only when bound before linking. Fixing them lets one vertex array per
    // mesh serve every program.
    for (GLuint i = 0; i < 4; ++i) gl.BindAttribLocation(out.id, i, kAttributes[i]);
    gl.LinkProgram(out.id);
    GLint status = 0;
    gl.GetProgramiv(out.id, GL_LINK_STATUS, &status);
    if (!status) {
      char info[2048] = {};
      gl.GetProgramInfoLog(out.id, sizeof(info) - 1, nullptr, info);
      Log::Error("shader " + shader.name() + " does not link: " + info);
      gl.DeleteProgram(out.id);
      out.id = 0;
      ok = false;
    }
  }
  // A linked program keeps its compiled code, so the shader objects can go whether or not the
  // build succeeded.
  for (GLuint s : stages)
    if (s) gl.DeleteShader(s);
  if (!ok) return false;

  // The location is -1 when the linked program does not use the name, which is why the setters
  // test for >= 0 before they send a value.
  auto loc = [&](const char* name) { return gl.GetUniformLocation(out.id, name); };
  out.model = loc("u_Model");
  out.normalMatrix = loc("u_NormalMatrix");
  out.viewProjection = loc("u_ViewProjection");
  out.cameraPosition = loc("u_CameraPosition");
  out.ambientSky = loc("u_AmbientSky");
  out.ambientEquator = loc("u_AmbientEquator");
  out.ambientGround = loc("u_AmbientGround");
  out.dirCount = loc("u_DirCount");
  out.dirDirection = loc("u_DirDirection");
  out.dirColor = loc("u_DirColor");
  out.localCount = loc("u_LocalCount");
  out.localPosition = loc("u_LocalPosition");
  out.localDirection = loc("u_LocalDirection");
  out.localColor = loc("u_LocalColor");
  out.screenSize = loc("u_ScreenSize");
  out.depth = loc("u_Depth");

  GLint count = 0;
  gl.GetProgramiv(out.id, GL_ACTIVE_UNIFORMS, &count);
  // Uniform1i below writes to the program in use. This bypasses UseProgram(), so ProgramFor resets
  // _current after a build.
  gl.UseProgram(out.id);
  int unit = 0;
  for (GLint i = 0; i < count; ++i) {
    char name[256] = {};
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    gl.GetActiveUniform(out.id, static_cast<GLuint>(i), sizeof(name) - 1, &length, &size, &type, name);
    std::string_view n(name, static_cast<size_t>(length));
    // What remains after the engine's own and the built-in uniforms is treated as a material
    // property, matched by name.
    if (n.starts_with("u_") || n.starts_with("gl_")) continue;
    // GL reports an array under its first element: "_Weights[0]" is looked up in the material as
    // "_Weights".
    if (n.ends_with("[0]")) n.remove_suffix(3);
    PropertyUniform u{Material::PropertyId(n), gl.GetUniformLocation(out.id, name), type, size, -1};
    // Uniforms without a location of their own, such as members of uniform blocks, cannot be set
    // one by one.
    if (u.location < 0) continue;
    if (IsSampler(type)) {
      // Samplers get units 0, 1, 2 and so on in the order GL lists them. The program remembers the
      // number, so later only the texture has to be bound to that unit.
      u.unit = unit++;
      gl.Uniform1i(u.location, u.unit);
    }
    out.properties.push_back(u);
  }
  out.ok = true;
  return true;
}

GLRenderBackend::Program& GLRenderBackend::ProgramFor(const Shader& shader, unsigned variant) {
  // Bits the shader does not support are dropped, so callers may ask for any variant, and requests
  // that differ only in those bits share a program.
  variant &= shader.variants();
  const uint64_t key = shader.id() * kVariantCount + variant;
  auto it = _programs.find(key);
  if (it == _programs.end()) {
    Program p;
    // A failed build is stored too, with ok false, so a broken shader is compiled once and not
    // again for every draw.
    if (!Build(shader, variant, p)) shader.MarkBroken();
    _current = 0;  // building binds the new program
    it = _programs.emplace(key, std::move(p)).first;
  }
  if (!it->second.ok) {
    const auto& fallback = Shader::Fallback();
    if (&shader == fallback.get()) return it->second;  // not even that builds; draws are skipped
    // Ends after one step, because the fallback shader returns its own entry above even when that
    // is broken. Callers therefore still have to check ok. DrawOverlay keeps one returned
    // reference across a second call, so _programs must not move its entries when it grows.
    return ProgramFor(*fallback);
  }
  return it->second;
}

unsigned GLRenderBackend::VariantFor(const Material& material, const FrameData& frame) {
  unsigned variant = frame.localLights.empty() ? 0u : unsigned{kVariantLocalLights};
  // The textured variant is chosen only when some texture of the material is more than plain
  // white; otherwise the cheaper program without it will do.
  if (material.shader()->variants() & kVariantTextured)
    for (const MaterialProperty& prop : material.properties())
      if (prop.type == MaterialPropertyType::Texture && prop.texture && !prop.texture->isPlainWhite()) {
        variant |= kVariantTextured;
        break;
      }
  return variant;
}

void GLRenderBackend::SetFrameUniforms(Program& p, const FrameData& f) {
  // Frame values are sent once per program and frame, at its first draw. Setting p.frame to 0
  // forces them to be sent again, as _frameNumber is at least 1 while drawing.
  if (p.frame == _frameNumber) return;
  p.frame = _frameNumber;
  const RenderView& v = f.view;
  if (p.viewProjection >= 0) gl.UniformMatrix4fv(p.viewProjection, 1, GL_FALSE, &v.viewProjection[0][0]);
  if (p.cameraPosition >= 0) gl.Uniform3fv(p.cameraPosition, 1, &v.position.x);
  if (p.ambientSky >= 0) gl.Uniform3fv(p.ambientSky, 1, &f.ambientSky.x);
  if (p.ambientEquator >= 0) gl.Uniform3fv(p.ambientEquator, 1, &f.ambientEquator.x);
  if (p.ambientGround >= 0) gl.Uniform3fv(p.ambientGround, 1, &f.ambientGround.x);
  if (p.dirCount >= 0) {
    const int n = static_cast<int>(f.directionalLights.size());
    gl.Uniform1i(p.dirCount, n);
    // Sized by the limits in FrameData, so the light lists must not be longer than those limits.
    Vec3 dir[FrameData::kMaxDirectionalLights], col[FrameData::kMaxDirectionalLights];
    for (int i = 0; i < n; ++i) {
      dir[i] = f.directionalLights[i].direction;
      col[i] = f.directionalLights[i].color;
    }
    if (n > 0 && p.dirDirection >= 0) gl.Uniform3fv(p.dirDirection, n, &dir[0].x);
    if (n > 0 && p.dirColor >= 0) gl.Uniform3fv(p.dirColor, n, &col[0].x);
  }
  if (p.localCount >= 0) {
    const int n = static_cast<int>(f.localLights.size());
    gl.Uniform1i(p.localCount, n);
    Vec4 pos[FrameData::kMaxLocalLights], dir[FrameData::kMaxLocalLights], col[FrameData::kMaxLocalLights];
    for (int i = 0; i < n; ++i) {
      const LightData& l = f.localLights[i];
      // The scalars travel in the w components: range with the position, the cone's edge with the
      // direction and its inner edge with the colour. Three arrays thus carry a whole light.
      pos[i] = Vec4(l.position, l.range);
      dir[i] = Vec4(l.direction, l.cosOuter);
      col[i] = Vec4(l.color, l.cosInner);
    }
    if (n > 0 && p.localPosition >= 0) gl.Uniform4fv(p.localPosition, n, &pos[0].x);
    if (n > 0 && p.localDirection >= 0) gl.Uniform4fv(p.localDirection, n, &dir[0].x);
    if (n > 0 && p.localColor >= 0) gl.Uniform4fv(p.localColor, n, &col[0].x);
  }
  if (p.screenSize >= 0) {
    // Screen's size comes first because overlay positions are in screen pixels, which may differ
    // from target pixels. The view's size serves when Screen has none.
    int sw = Screen::width() > 0 ? Screen::width() : v.width;
    int sh = Screen::height() > 0 ? Screen::height() : v.height;
    const float size[2] = {static_cast<float>(sw), static_cast<float>(sh)};
    gl.Uniform2fv(p.screenSize, 1, size);
  }
}

void GLRenderBackend::SetMaterialUniforms(Program& p, const Material& m) {
  static const float kZero[16] = {};
  // A program keeps its uniform values: when it last took them from this
  // material as it is now, only the textures need binding again (their units
  // are shared by every program, and a texture may have changed its pixels).
  const bool valuesHeld = p.valuesFrom == &m && p.valuesStamp == m.propertiesStamp();
  p.valuesFrom = &m;
  p.valuesStamp = m.propertiesStamp();
  for (const PropertyUniform& u : p.properties) {
    if (valuesHeld && !IsSampler(u.type)) continue;
    const MaterialProperty* prop = m.Find(u.propertyId);
    if (IsSampler(u.type)) {
      // A missing property, one of another type or one without a texture samples white, which
      // leaves a colour multiplied by it unchanged.
      const Texture* t = prop && prop->type == MaterialPropertyType::Texture ? prop->texture.get() : nullptr;
      gl.ActiveTexture(GL_TEXTURE0 + u.unit);
      gl.BindTexture(GL_TEXTURE_2D, TextureId(t ? t : _white.get()));
      continue;
    }
    const bool isArray = prop && prop->type == MaterialPropertyType::FloatArray;
    switch (u.type) {
      case GL_FLOAT:
        if (u.size > 1 || isArray) {
          // Filled with zeros first, so a short array leaves no old values behind: 3 floats for a
          // uniform of 8 set elements 0 to 2 and clear the other 5. Surplus floats are ignored.
          _scratch.assign(static_cast<size_t>(u.size), 0.f);
          if (isArray) std::copy_n(prop->floats.begin(), std::min<size_t>(prop->floats.size(), u.size), _scratch.begin());
          else if (prop) _scratch[0] = prop->vector.x;
          gl.Uniform1fv(u.location, u.size, _scratch.data());
        } else {
          gl.Uniform1fv(u.location, 1, prop ? &prop->vector.x : kZero);
        }
        break;
      case GL_FLOAT_VEC2:
        // A float array keeps its values in floats and not in vector, so it counts as missing here
        // and gives zero.
        gl.Uniform2fv(u.location, 1, prop && !isArray ? &prop->vector.x : kZero);
        break;
      case GL_FLOAT_VEC3:
        gl.Uniform3fv(u.location, 1, prop && !isArray ? &prop->vector.x : kZero);
        break;
      case GL_FLOAT_VEC4:
        if (isArray || u.size > 1) {
          // Float arrays travel four to a vector.
          _scratch.assign(static_cast<size_t>(u.size) * 4, 0.f);
          // Five floats for a vec4[3] fill the first vector and the x of the second; the remaining
          // seven components are 0.
          if (isArray) std::copy_n(prop->floats.begin(), std::min<size_t>(prop->floats.size(), _scratch.size()), _scratch.begin());
          else if (prop) std::copy_n(&prop->vector.x, 4, _scratch.begin());
          gl.Uniform4fv(u.location, u.size, _scratch.data());
        } else {
          gl.Uniform4fv(u.location, 1, prop ? &prop->vector.x : kZero);
        }
        break;
      case GL_INT:
      case GL_BOOL:
        // The value is cut to an integer, so 0.5 sets a bool to false.
        gl.Uniform1i(u.location, prop ? static_cast<int>(prop->vector.x) : 0);
        break;
      default:
        break;
    }
  }
}

// ---------------------------------------------------------------- resources

GLRenderBackend::GpuMesh& GLRenderBackend::Upload(const Mesh& mesh) {
  auto [it, added] = _meshes.try_emplace(mesh.id());
  GpuMesh& g = it->second;
  if (added) {
    gl.GenVertexArrays(1, &g.vao);
    gl.GenBuffers(1, &g.vbo);
    gl.GenBuffers(1, &g.ibo);
    // The vertex array records the index buffer bound while it is bound, and each attribute
    // pointer records the current GL_ARRAY_BUFFER. That is why both buffers are bound before the
    // layout is described.
    gl.BindVertexArray(g.vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    const GLsizei stride = sizeof(Vertex);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    gl.EnableVertexAttribArray(3);
    gl.VertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    mesh.MarkUploaded();
  } else {
    // Brings back the layout and the index buffer. GL_ARRAY_BUFFER is not part of a vertex array,
    // so an update has to bind it again below.
    gl.BindVertexArray(g.vao);
  }
  if (g.version != mesh.version()) {
    // A mesh edited after its first upload is a per-frame one: give it room to grow.
    const bool dynamic = !added;
    const GLenum usage = dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    const size_t vbytes = mesh.vertices().size() * sizeof(Vertex);
    const size_t ibytes = mesh.indices().size() * sizeof(uint32_t);
    gl.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
    if (vbytes > g.vboBytes) {
      // Storage is replaced only when the data outgrows it. An edited mesh that needs 1000 bytes
      // gets 1500, and later versions up to that size reuse the buffer. A first upload gets
      // exactly its size.
      g.vboBytes = dynamic ? vbytes + vbytes / 2 : vbytes;
      gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vboBytes), nullptr, usage);
    }
    if (vbytes) gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), mesh.vertices().data());
    if (ibytes > g.iboBytes) {
      g.iboBytes = dynamic ? ibytes + ibytes / 2 : ibytes;
      gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.iboBytes), nullptr, usage);
    }
    if (ibytes) gl.BufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), mesh.indices().data());
    // The buffers may be larger than the data, so the draw goes by this count and not by their
    // capacity.
    g.indexCount = mesh.indexCount();
    g.version = mesh.version();
  }
  return g;
}

// Returns the GL name, uploading first if the version has changed. An upload binds the texture to
// the active unit, so callers select their unit before the call; otherwise another sampler's
// texture would be replaced.
GLuint GLRenderBackend::TextureId(const Texture* texture) {
  auto [it, added] = _textures.try_emplace(texture->id());
  GpuTexture& g = it->second;
  if (added) {
    gl.GenTextures(1, &g.id);
    texture->MarkUploaded();
  }
  if (g.version != texture->version()) {
    gl.BindTexture(GL_TEXTURE_2D, g.id);
    // Rows are tightly packed. With GL's default alignment of 4, an Alpha8 row 5 pixels wide would
    // be read as 8 bytes.
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool alpha = texture->format() == TextureFormat::Alpha8;
    gl.TexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture->width(), texture->height(), 0,
                  alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture->pixels().data());
    const GLint filter = texture->filter() == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = texture->wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // No mipmaps are made, so the minifying filter must be one that does not use them; GL's
    // default would leave the texture incomplete.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Coverage-only images read as white with that alpha, in every shader.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, alpha ? GL_ONE : GL_RED);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alpha ? GL_ONE : GL_GREEN);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alpha ? GL_ONE : GL_BLUE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha ? GL_RED : GL_ALPHA);
    g.version = texture->version();
  }
  return g.id;
}

// ---------------------------------------------------------------- state

void GLRenderBackend::ApplyState(BlendMode blend, CullMode cull, bool zWrite, bool zTest, bool frontCW) {
  // When the state is unknown everything is set; otherwise only what differs from the last call.
  const bool all = !_state.known;
  if (all || blend != _state.blend) {
    switch (blend) {
      case BlendMode::Opaque: gl.Disable(GL_BLEND); break;
      case BlendMode::Alpha:
        gl.Enable(GL_BLEND);
        // Alpha is blended with its own factors so that coverage adds up: half-transparent over an
        // opaque pixel gives 0.5 + 1 * 0.5 = 1.
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
      case BlendMode::Additive:
        gl.Enable(GL_BLEND);
        // Adds the colour scaled by its alpha and leaves the target's alpha as it was.
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
      case BlendMode::Premultiplied:
        gl.Enable(GL_BLEND);
        gl.BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
  }
  if (all || cull != _state.cull) {
    if (cull == CullMode::Off) {
      gl.Disable(GL_CULL_FACE);
    } else {
      gl.Enable(GL_CULL_FACE);
      gl.CullFace(cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
  }
  if (all || zWrite != _state.zWrite) gl.DepthMask(zWrite ? GL_TRUE : GL_FALSE);
  if (all || zTest != _state.zTest) {
    if (zTest) gl.Enable(GL_DEPTH_TEST);
    else gl.Disable(GL_DEPTH_TEST);
  }
  // Front faces are clockwise for an ordinary model matrix; Draw passes false for a mirrored one,
  // which reverses the winding.
  if (all || frontCW != _state.frontCW) gl.FrontFace(frontCW ? GL_CW : GL_CCW);
  _state = {blend, cull, zWrite, zTest, frontCW, true};
}

// ---------------------------------------------------------------- frame

void GLRenderBackend::RenderFrame(const FrameData& frame) {
  // Advanced before any drawing, so the stamps left in programs by the last frame no longer match.
  ++_frameNumber;
  // Done before the validity check, so dead objects are freed even while the target cannot be
  // drawn to.
  ReleaseDead();
  if (!_target->valid()) return;
  const int w = _target->width(), h = _target->height();
  _target->BindForDrawing();
  gl.Viewport(0, 0, w, h);
  // glClear obeys the scissor and the write masks, and the last frame may have ended with depth
  // writes off, so all three are reset before clearing.
  gl.Disable(GL_SCISSOR_TEST);
  gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl.DepthMask(GL_TRUE);
  // Equal depth has to pass: DrawLocalLights draws the same surfaces a second time.
  gl.DepthFunc(GL_LEQUAL);
  // Other code may have used the context since the last frame, so neither the cached state nor the
  // current program is relied on.
  _state.known = false;
  _current = 0;
  _counts = {};

  const RenderView& view = frame.view;
  const Color bg = frame.hasCamera ? view.background : Color::Black();
  gl.ClearColor(bg.r, bg.g, bg.b, 1);
  // Without a camera the target is always cleared, to black. With one, clearColor false keeps the
  // old colour, but depth is cleared either way.
  gl.Clear((!frame.hasCamera || view.clearColor ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT);

  // Opaque draws that write and test depth can go first; then the background
  // goes behind them and the local lights are added where they reach, before
  // anything is blended over them.
  auto plainOpaque = [](const DrawItem& d) {
    const Material& m = *d.material;
    return d.queue < kTransparentQueue && m.blend() == BlendMode::Opaque && m.zWrite() && m.shader()->zTest();
  };
  // One draw in the opaque queues that skips the depth write or test is enough to rule out a late
  // background, which would paint over pixels whose depth was never recorded.
  bool allPlain = true;
  for (const DrawItem& d : frame.draws)
    if (d.queue < kTransparentQueue && !plainOpaque(d)) allPlain = false;
  const bool background = frame.hasCamera && view.backgroundTexture;
  const bool lateBackground = background && allPlain;
  if (background && !lateBackground) DrawBackground(view, false);
  const bool splitLights = !frame.localLights.empty();
  _lit.clear();

  bool opaqueDone = false;
  // Runs once, either at the first transparent item or after the loop when there is none. This
  // relies on the draws being sorted with the opaque queues first.
  auto finishOpaque = [&] {
    if (opaqueDone) return;
    opaqueDone = true;
    if (!_lit.empty()) DrawLocalLights(frame);
    if (lateBackground) DrawBackground(view, true);
  };
  for (const DrawItem& d : frame.draws) {
    if (d.queue >= kTransparentQueue) finishOpaque();
    unsigned variant = VariantFor(*d.material, frame);
    if (splitLights && plainOpaque(d) && (d.material->shader()->variants() & kVariantLocalLights)) {
      // The first pass leaves out the local lights; the item is drawn again with them, but only in
      // the part of the screen they reach. _lit points into frame.draws, which must stay unchanged
      // until the second pass is done.
      variant &= ~unsigned{kVariantLocalLights};
      _lit.push_back(&d);
    }
    Program& p = ProgramFor(*d.material->shader(), variant);
    if (!p.ok) continue;
    Draw(d, p, frame);
  }
  finishOpaque();

  DrawOverlay(frame);
  gl.BindVertexArray(0);
  gl.UseProgram(0);
  _current = 0;
}

void GLRenderBackend::UseProgram(GLuint program) {
  if (program == _current) return;
  gl.UseProgram(program);
  // Build calls gl.UseProgram itself, so _current is reset there; a stale value here would send
  // uniforms to the wrong program.
  _current = program;
  ++_counts.programSwitches;
}

void GLRenderBackend::DrawLocalLights(const FrameData& frame) {
  gl.Enable(GL_SCISSOR_TEST);
  // Each item is drawn again with the full variant, scissored to the rectangle its lights can
  // touch. Blending is off for these items, so the new colour replaces the first pass. Both
  // variants must give the same depth, or the surface would fail the test against itself.
  for (const DrawItem* d : _lit) {
    ScissorRect rect;
    if (!LocalLightRect(d->mesh->bounds(), d->model, frame.localLights, frame.view, rect)) continue;
    Program& p = ProgramFor(*d->material->shader(), VariantFor(*d->material, frame));
    if (!p.ok) continue;
    gl.Scissor(rect.x, rect.y, rect.width, rect.height);
    Draw(*d, p, frame);
  }
  gl.Disable(GL_SCISSOR_TEST);
}

void GLRenderBackend::Draw(const DrawItem& d, Program& p, const FrameData& frame) {
  {
    // Uniform calls act on the program in use, so this comes before every setter below.
    UseProgram(p.id);
    SetFrameUniforms(p, frame);
    if (p.model >= 0) gl.UniformMatrix4fv(p.model, 1, GL_FALSE, &d.model[0][0]);
    if (p.normalMatrix >= 0) {
      // The inverse transpose keeps normals square to surfaces under uneven scale: a model
      // stretched by 2 along x scales the normal's x by 0.5.
      glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(d.model)));
      gl.UniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, &n[0][0]);
    }
    SetMaterialUniforms(p, *d.material);
    const Material& m = *d.material;
    ApplyState(m.blend(), m.cull(), m.zWrite(), m.shader()->zTest(), !d.flipWinding);
    GpuMesh& g = Upload(*d.mesh);
    // Upload has left the mesh's vertex array bound; the null pointer is offset 0 in its index
    // buffer.
    gl.DrawElements(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr);
    ++_counts.drawCalls;
  }
}

namespace {
bool IsPlain(const Texture* t) { return !t || t->isPlainWhite(); }
// A named constant because Uniform1fv takes an address.
const float kNoDepth = 0;
}  // namespace

// Draws `count` OverlayVertex entries, given in screen pixels, with the overlay shader. Blend and
// depth state are the caller's to set beforehand.
void GLRenderBackend::DrawScreenTriangles(const void* vertices, int count, const Texture* texture, float depth) {
  Program& p = ProgramFor(*_overlayShader, IsPlain(texture) ? 0u : unsigned{kVariantTextured});
  if (!p.ok || count <= 0) return;
  UseProgram(p.id);
  p.frame = 0;  // the overlay's screen size is set on every use
  // An empty frame will do, because only the screen size matters here and that comes from Screen.
  FrameData none;
  SetFrameUniforms(p, none);
  if (p.depth >= 0) gl.Uniform1fv(p.depth, 1, &depth);
  gl.BindVertexArray(_overlayVao);
  gl.BindBuffer(GL_ARRAY_BUFFER, _overlayVbo);
  const size_t bytes = static_cast<size_t>(count) * sizeof(OverlayVertex);
  if (bytes > _overlayVboBytes) {
    // The buffer is shared with DrawOverlay and only grows, with half as much again to spare. Both
    // callers rewrite it from the start.
    _overlayVboBytes = bytes + bytes / 2;
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_overlayVboBytes), nullptr, GL_DYNAMIC_DRAW);
  }
  gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices);
  gl.ActiveTexture(GL_TEXTURE0);
  gl.BindTexture(GL_TEXTURE_2D, TextureId(texture ? texture : _white.get()));
  gl.DrawArrays(GL_TRIANGLES, 0, count);
  ++_counts.drawCalls;
}

void GLRenderBackend::DrawBackground(const RenderView& view, bool behind) {
  const Texture* t = view.backgroundTexture;
  const float sw = static_cast<float>(Screen::width() > 0 ? Screen::width() : view.width);
  const float sh = static_cast<float>(Screen::height() > 0 ? Screen::height() : view.height);
  // Crop the image to fill the screen without stretching it.
  float screenAspect = sw / sh, imageAspect = static_cast<float>(t->width()) / static_cast<float>(t->height());
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  if (imageAspect > screenAspect) {
    // The share of the image's width that stays visible. A square image on a 540 x 960 screen
    // keeps 0.5625, so u runs from 0.21875 to 0.78125 and both sides lose the same amount.
    float keep = screenAspect / imageAspect;
    u0 = (1 - keep) * 0.5f;
    u1 = u0 + keep;
  } else {
    // The same for an image narrower than the screen: a square one on a 2:1 screen keeps 0.5 of
    // its height, v from 0.25 to 0.75.
    float keep = imageAspect / screenAspect;
    v0 = (1 - keep) * 0.5f;
    v1 = v0 + keep;
  }
  const Color c = view.background;
  const OverlayVertex quad[6] = {{{0, 0}, {u0, v0}, c},   {{0, sh}, {u0, v1}, c},  {{sw, sh}, {u1, v1}, c},
                                 {{0, 0}, {u0, v0}, c},   {{sw, sh}, {u1, v1}, c}, {{sw, 0}, {u1, v0}, c}};
  // Depth is never written, so anything drawn later can cover the background. Drawn late, it is
  // tested at depth 1 and leaves nearer opaque pixels alone.
  ApplyState(BlendMode::Opaque, CullMode::Off, false, behind, true);
  DrawScreenTriangles(quad, 6, t, behind ? 1.f : 0.f);
}

void GLRenderBackend::DrawOverlay(const FrameData& frame) {
  const Overlay2D* overlay = frame.overlay;
  if (!overlay || overlay->empty()) return;
  // Plain quads (panels, masks) and textured ones (icons, glyphs) use two
  // programs, so flat colour never pays for a texture fetch.
  Program* programs[2] = {&ProgramFor(*_overlayShader, 0), &ProgramFor(*_overlayShader, kVariantTextured)};
  for (Program* p : programs) {
    if (!p->ok) return;
    UseProgram(p->id);
    // The background may have used this program earlier in the frame, so the stamp is cleared to
    // send the frame values again.
    p->frame = 0;
    SetFrameUniforms(*p, frame);
    if (p->depth >= 0) gl.Uniform1fv(p->depth, 1, &kNoDepth);
  }
  const auto& vertices = overlay->vertices();
  // Without a depth test, batches cover each other in list order.
  ApplyState(BlendMode::Alpha, CullMode::Off, false, false, true);
  gl.BindVertexArray(_overlayVao);
  gl.BindBuffer(GL_ARRAY_BUFFER, _overlayVbo);
  const size_t bytes = vertices.size() * sizeof(OverlayVertex);
  if (bytes > _overlayVboBytes) {
    _overlayVboBytes = bytes + bytes / 2;
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_overlayVboBytes), nullptr, GL_DYNAMIC_DRAW);
  }
  gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
  // Clip rectangles are in screen pixels; the target may be finer.
  const float sx = Screen::width() > 0 ? static_cast<float>(_target->width()) / Screen::width() : 1.f;
  // A 540-pixel-wide screen on a 1080-pixel target gives a factor of 2, so a clip rectangle at x =
  // 10 starts at target pixel 20.
  const float sy = Screen::height() > 0 ? static_cast<float>(_target->height()) / Screen::height() : 1.f;
  gl.ActiveTexture(GL_TEXTURE0);
  bool scissor = false;
  for (const OverlayBatch& b : overlay->batches()) {
    if (b.clipped) {
      if (!scissor) gl.Enable(GL_SCISSOR_TEST);
      scissor = true;
      // The corner is cut down to a whole pixel, while the size is rounded to the nearest.
      gl.Scissor(static_cast<GLint>(b.clipX * sx), static_cast<GLint>(b.clipY * sy),
                 static_cast<GLsizei>(b.clipWidth * sx + 0.5f), static_cast<GLsizei>(b.clipHeight * sy + 0.5f));
    } else if (scissor) {
      gl.Disable(GL_SCISSOR_TEST);
      scissor = false;
    }
    const bool plain = IsPlain(b.texture);
    // Both programs were prepared above, so changing between batches costs only the switch.
    UseProgram(programs[plain ? 0 : 1]->id);
    if (!plain) gl.BindTexture(GL_TEXTURE_2D, TextureId(b.texture));
    gl.DrawArrays(GL_TRIANGLES, b.firstVertex, b.vertexCount);
    ++_counts.drawCalls;
  }
  // The scissor would also cut later clears and blits, so it is not left on.
  if (scissor) gl.Disable(GL_SCISSOR_TEST);
}

}  // namespace tiptoe
