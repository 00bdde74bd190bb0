#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/render/GLContext.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // --gles: every GL context of the run is OpenGL ES 3.0 (ctest's gles. copies of the drawing tests).
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--gles") tiptoe::GLContext::ForceGles(true);
  // Tests assert on log lines through captures; keep the console readable.
  tiptoe::Log::SetEcho(false);
  // The layer names come from the real content, before any test moves the content root.
  tiptoe::Layers::Load();
  return RUN_ALL_TESTS();
}
