#include "engine/render/GpuReleaseQueue.h"

namespace tiptoe {
namespace {
std::vector<uint64_t>& Queue(GpuReleaseQueue::Kind kind) {
  // Never destroyed: shared meshes held in function statics die at exit, after
  // any queue object would have.
  static auto* queues = new std::vector<uint64_t>[2];
  return queues[static_cast<int>(kind)];
}
}  // namespace

void GpuReleaseQueue::Push(Kind kind, uint64_t id) { Queue(kind).push_back(id); }

void GpuReleaseQueue::Drain(Kind kind, std::vector<uint64_t>& out) {
  out.clear();
  out.swap(Queue(kind));
}

uint64_t GpuReleaseQueue::NextId() {
  static uint64_t next = 0;
  return ++next;
}

}  // namespace tiptoe
