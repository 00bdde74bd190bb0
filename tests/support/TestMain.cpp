#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Tests assert on log lines through captures; keep the console readable.
  tiptoe::Log::SetEcho(false);
  return RUN_ALL_TESTS();
}
