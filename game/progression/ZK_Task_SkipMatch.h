#pragma once
// The task that counts the main-line levels passed.
#include "game/progression/ZK_Task.h"

namespace tiptoe {

/// Counts the main-line levels passed.
class ZK_Task_SkipMatch : public ZK_Task {
 public:
  void CheckTask() override;
};

}  // namespace tiptoe
