#pragma once
// GPU copies are owned by the backend, CPU objects by whoever loaded them.
// When a mesh or texture that has a GPU copy dies, its id is queued here and
// the backend frees the copy at the start of its next frame, on the thread
// and context that own it.
#include <cstdint>
#include <vector>

namespace tiptoe {

class GpuReleaseQueue {
 public:
  enum class Kind { Mesh, Texture };
  /// Queues the GPU copy of a dead mesh or texture for freeing (any thread).
  static void Push(Kind kind, uint64_t id);
  /// Moves the queued ids of `kind` into `out` (cleared first) and empties the queue.
  static void Drain(Kind kind, std::vector<uint64_t>& out);
  /// Next process-wide id for a mesh, texture or shader.
  static uint64_t NextId();
};

}  // namespace tiptoe
