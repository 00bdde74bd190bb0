/*
 * Keeps geometry, bounds and version in step. Set and in-place edits both end in Commit, whose new
 * version number tells a backend to upload again.
 */
#include "engine/render/Mesh.h"

#include <limits>

#include "engine/render/GpuReleaseQueue.h"

namespace tiptoe {

Mesh::Mesh(std::string name) : _name(std::move(name)), _id(GpuReleaseQueue::NextId()) {}

Mesh::~Mesh() {
  if (_uploaded) GpuReleaseQueue::Push(GpuReleaseQueue::Kind::Mesh, _id);
}

void Mesh::Set(std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
  _vertices = std::move(vertices);
  _indices = std::move(indices);
  Commit();
}

void Mesh::Clear() {
  _vertices.clear();
  _indices.clear();
}

// Recomputing replaces bounds given through SetBounds, so call that after Commit.
void Mesh::Commit() {
  RecomputeBounds();
  ++_version;
}

void Mesh::RecomputeBounds() {
  if (_vertices.empty()) {
    _bounds = {};
    return;
  }
  // Starts inside out, so the first vertex sets both corners.
  Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const Vertex& v : _vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  _bounds = {lo, hi};
}

}  // namespace tiptoe
