#pragma once
namespace tiptoe {

/// What a task counts.
enum class ETaskType : int {
  SkipMatch = 0,  // main-line levels passed
};

/// Tasking -> Completed -> Finished; only Finished is stored (as the task's Uid).
enum class ETaskState : int {
  Tasking = 0,    // in progress
  Completed = 1,  // target reached, reward waiting
  Finished = 2,   // reward taken
  Failure = 3,    // reached by no rule
};

}  // namespace tiptoe
