#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Tests assert on log lines through captures; keep the console readable.
  tiptoe::Log::SetEcho(false);
  // The layer names come from the real content, before any test moves the content root.
  tiptoe::Layers::Load();
  return RUN_ALL_TESTS();
}
