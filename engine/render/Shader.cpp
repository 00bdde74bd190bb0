/*
 * Loads shaders from a JSON descriptor and a GLSL file, and composes the text a backend compiles
 * for each stage. Find looks in a cache by path and otherwise calls ShaderLoader::Load, which
 * pastes in includes, builds the Shader and then fills in its render state and property defaults.
 * A failure at any of these steps logs an error and returns the one shared magenta fallback.
 * ClearCache is registered with the engine state registry, so the next Find after it loads afresh.
 */
#include "engine/render/Shader.h"

#include <map>

#include "engine/core/EngineStateRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/GpuReleaseQueue.h"
#include "engine/resources/JsonValue.h"
#include "engine/resources/Resources.h"

namespace tiptoe {

// Reads the descriptor and the GLSL of one shader.
class ShaderLoader {
 public:
  static std::shared_ptr<Shader> Load(std::string_view path);
  static bool ReadProperties(Shader& shader, const JsonValue& props, std::string& error);
};

namespace {

// Needs no include, texture or light, and names neither variant, so its variant bits stay zero.
const char* const kFallbackSource = R"(
#ifdef VERTEX
in vec3 a_Position;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
void main() { gl_Position = u_ViewProjection * (u_Model * vec4(a_Position, 1.0)); }
#endif
#ifdef FRAGMENT
out vec4 o_Color;
void main() { o_Color = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
)";

// The transparent comparator lets Find search with a string_view without building a string first.
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<Shader>, std::less<>> cache;
  return cache;
}

// Pastes `#include "Path"` lines in; included files may not include again.
bool ExpandIncludes(const std::string& text, const std::string& file, std::string& out, std::string& error) {
  // Copies the text line by line, replacing include lines. On failure, out may hold part of the
  // result and must not be used.
  out.clear();
  size_t pos = 0;
  while (pos < text.size()) {
    // A last line without a newline runs to the end of the text.
    size_t eol = text.find('\n', pos);
    if (eol == std::string::npos) eol = text.size();
    std::string_view line(text.data() + pos, eol - pos);
    size_t first = line.find_first_not_of(" \t");
    // Only spaces and tabs may come before the directive, so an include behind a line comment is
    // copied as ordinary text.
    if (first != std::string_view::npos && line.substr(first).starts_with("#include")) {
      size_t q1 = line.find('"'), q2 = line.rfind('"');
      // With a single quote mark both searches find the same position, which this also reports as
      // malformed.
      if (q1 == std::string_view::npos || q2 <= q1) {
        error = file + ": malformed #include";
        return false;
      }
      std::string path(line.substr(q1 + 1, q2 - q1 - 1));
      auto included = Resources::LoadText(path, ".glsl");
      if (!included) {
        error = file + ": cannot include \"" + path + "\"";
        return false;
      }
      // A plain text search, so even a mention inside a comment of the included file is refused.
      if (included->find("#include") != std::string::npos) {
        error = path + ".glsl: nested #include is not supported";
        return false;
      }
      out += *included;
      // Keeps the next line separate when the included file does not end in a newline.
      out += '\n';
    } else {
      out.append(line);
      out += '\n';
    }
    pos = eol + 1;
  }
  return true;
}

}  // namespace

Shader::Shader(std::string name, std::string source)
    : _name(std::move(name)), _id(GpuReleaseQueue::NextId()), _source(std::move(source)) {
  // Reads the member, since the parameter has been moved from. Load passes text with includes
  // already pasted, so a name that appears only in an included file counts too.
  if (_source.find("TEXTURED") != std::string::npos) _variants |= kVariantTextured;
  if (_source.find("LOCAL_LIGHTS") != std::string::npos) _variants |= kVariantLocalLights;
}

// An unknown name leaves out unchanged.
bool ParseBlendMode(std::string_view t, BlendMode& out) {
  if (t == "opaque") out = BlendMode::Opaque;
  else if (t == "alpha") out = BlendMode::Alpha;
  else if (t == "additive") out = BlendMode::Additive;
  else if (t == "premultiplied") out = BlendMode::Premultiplied;
  else return false;
  return true;
}

bool ParseCullMode(std::string_view t, CullMode& out) {
  if (t == "back") out = CullMode::Back;
  else if (t == "front") out = CullMode::Front;
  else if (t == "off") out = CullMode::Off;
  else return false;
  return true;
}

bool ShaderLoader::ReadProperties(Shader& shader, const JsonValue& props, std::string& error) {
  if (!props.IsObject()) {
    error = "\"properties\" must be an object";
    return false;
  }
  for (const auto& [name, value] : props.members()) {
    ShaderPropertyDefault d;
    d.name = name;
    if (value.IsNumber()) {
      d.kind = ShaderPropertyDefault::Kind::Float;
      d.value.x = static_cast<float>(value.AsNumber());
    } else if (value.IsString()) {
      d.kind = ShaderPropertyDefault::Kind::Texture;
      // Only the name is kept here; no texture is loaded.
      d.texture = value.AsString();
    } else if (value.IsArray() && !value.items().empty() && value.items().size() <= 4) {
      d.kind = ShaderPropertyDefault::Kind::Vector;
      // Components the file leaves out keep these values: [0.5, 0.2] becomes (0.5, 0.2, 0, 1), so
      // a three-number colour is opaque.
      d.value = Vec4(0, 0, 0, 1);
      for (size_t i = 0; i < value.items().size(); ++i) {
        if (!value.items()[i].IsNumber()) {
          error = "property \"" + name + "\": expected numbers";
          return false;
        }
        d.value[static_cast<int>(i)] = static_cast<float>(value.items()[i].AsNumber());
      }
    } else {
      error = "property \"" + name + "\": expected a number, up to four numbers or a texture name";
      return false;
    }
    shader._defaults.push_back(std::move(d));
  }
  return true;
}

std::shared_ptr<Shader> ShaderLoader::Load(std::string_view path) {
  const std::string file = std::string(path) + ".json";
  // Returning the fallback drops a partly filled shader, so a descriptor with one bad field never
  // takes effect in part.
  auto fail = [&](const std::string& why) {
    Log::Error("shader " + file + ": " + why + "; drawing it magenta");
    return Shader::Fallback();
  };
  auto text = Resources::LoadText(path, ".json");
  if (!text) return fail("missing");
  std::string error;
  auto json = JsonValue::Parse(*text, &error);
  if (!json) return fail(error);
  if (!json->IsObject()) return fail("expected an object");
  // Without a "source" entry, the GLSL file shares the descriptor's path.
  std::string sourcePath = json->GetString("source", std::string(path));
  auto glsl = Resources::LoadText(sourcePath, ".glsl");
  if (!glsl) return fail("cannot read " + sourcePath + ".glsl");
  std::string source;
  if (!ExpandIncludes(*glsl, sourcePath + ".glsl", source, error)) return fail(error);

  auto shader = std::make_shared<Shader>(std::string(path), std::move(source));
  // A fraction is cut off: 2450.7 becomes 2450.
  shader->_queue = static_cast<int>(json->GetNumber("queue", kGeometryQueue));
  if (const JsonValue* b = json->Get("blend")) {
    if (!b->IsString() || !ParseBlendMode(b->AsString(), shader->_blend)) return fail("unknown \"blend\"");
  }
  if (const JsonValue* c = json->Get("cull")) {
    if (!c->IsString() || !ParseCullMode(c->AsString(), shader->_cull)) return fail("unknown \"cull\"");
  }
  // Must follow the blend mode, which decides the default: opaque shaders write depth, the blended
  // modes do not unless the file says so.
  shader->_zWrite = json->GetBool("zWrite", shader->_blend == BlendMode::Opaque);
  shader->_zTest = json->GetBool("zTest", true);
  if (const JsonValue* props = json->Get("properties"))
    if (!ReadProperties(*shader, *props, error)) return fail(error);
  return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  auto shader = ShaderLoader::Load(resourcePath);
  // A fallback is cached as well, so a broken shader logs its error once and is not read again
  // until ClearCache.
  cache.emplace(std::string(resourcePath), shader);
  return shader;
}

// The order matters: GLSL requires the version line first, and the defines must come before the
// source that tests them.
std::string Shader::StageText(bool gles, bool fragment, unsigned variant) const {
  std::string text = gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision mediump sampler2D;\n"
                          : "#version 330 core\n";
  if (variant & kVariantTextured) text += "#define TEXTURED\n";
  if (variant & kVariantLocalLights) text += "#define LOCAL_LIGHTS\n";
  // Restarts line numbering, so compiler messages count lines of source(), with includes pasted
  // in, and not the lines added here.
  text += fragment ? "#define FRAGMENT\n#line 1\n" : "#define VERTEX\n#line 1\n";
  text += _source;
  return text;
}

std::shared_ptr<Shader> Shader::Fallback() {
  // Built on first use and kept outside the cache, so ClearCache leaves it alone and every broken
  // shader shares one id.
  static std::shared_ptr<Shader> fallback = [] {
    auto s = std::make_shared<Shader>("Fallback", kFallbackSource);
    s->_fallback = true;
    return s;
  }();
  return fallback;
}

// Bypasses the cache and does not expand includes, so the text must already be complete.
std::shared_ptr<Shader> Shader::FromSource(std::string name, std::string source) {
  return std::make_shared<Shader>(std::move(name), std::move(source));
}

// Shaders still held elsewhere stay alive; a later Find of the same path makes a new object with a
// new id.
void Shader::ClearCache() { Cache().clear(); }
namespace {
const bool kStateReset = EngineStateRegistry::Add(&Shader::ClearCache);
}  // namespace

}  // namespace tiptoe
