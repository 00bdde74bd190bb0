// shaderdump OUTDIR
// Writes the exact text the GL backend compiles for every shader under
// resources/Shaders/ (and the magenta fallback), every variant it can be
// built in, both stages, for both dialects:
//   OUTDIR/gl33/Standard.TEXTURED.frag, OUTDIR/es30/Standard.vert, ...
// so an offline compiler (glslangValidator) can check what a phone's GLES
// driver would be given without a phone. Exit status 1 when a shader does not
// load (its error is logged), 2 for a bad command line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"

using namespace tiptoe;

namespace {

std::string VariantSuffix(unsigned variant) {
  std::string s;
  if (variant & kVariantTextured) s += ".TEXTURED";
  if (variant & kVariantLocalLights) s += ".LOCAL_LIGHTS";
  return s;
}

bool Write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: shaderdump OUTDIR\n");
    return 2;
  }
  const std::filesystem::path outDir = argv[1];
  std::vector<std::shared_ptr<Shader>> shaders{Shader::Fallback()};
  bool ok = true;
  for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / "Shaders")) {
    if (entry.path().extension() != ".json") continue;
    auto shader = Shader::Find("Shaders/" + entry.path().stem().string());
    if (shader->isFallback()) ok = false;  // Find logged why
    else shaders.push_back(shader);
  }
  int files = 0;
  for (const bool gles : {false, true}) {
    const std::filesystem::path dir = outDir / (gles ? "es30" : "gl33");
    std::filesystem::create_directories(dir);
    for (const auto& shader : shaders) {
      // A shader is built only in the variants whose names it reads.
      for (unsigned variant = 0; variant < kVariantCount; ++variant) {
        if ((variant & shader->variants()) != variant) continue;
        const std::string stem = shader->name().substr(shader->name().rfind('/') + 1) + VariantSuffix(variant);
        for (const bool fragment : {false, true}) {
          const auto file = dir / (stem + (fragment ? ".frag" : ".vert"));
          if (!Write(file, shader->StageText(gles, fragment, variant))) {
            std::fprintf(stderr, "shaderdump: cannot write %s\n", file.string().c_str());
            return 1;
          }
          ++files;
        }
      }
    }
  }
  std::printf("shaderdump: %d files for %zu shaders in %s\n", files, shaders.size(), outDir.string().c_str());
  return ok ? 0 : 1;
}
