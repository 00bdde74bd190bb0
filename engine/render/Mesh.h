#pragma once
// Triangle geometry on the CPU side. The backend uploads a mesh the first time
// it is drawn and again whenever its version changes, so a mesh that is
// refilled every frame (lines, trails, particles) costs one upload per frame
// and no allocation once its buffers have grown to fit.
//
// Winding: front faces are clockwise seen from outside, the usual rule for a
// left-handed world.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathUtil.h"

namespace tiptoe {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Color color = Color::White();
};

/// Axis-aligned box in the mesh's own space.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};
  /// Middle, full size and half size of the box.
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  Vec3 extents() const { return (max - min) * 0.5f; }
  /// One of the eight corners, i in 0..7: bit 0 takes max.x, bit 1 max.y, bit 2 max.z.
  Vec3 Corner(int i) const { return {(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z}; }
};

class Mesh {
 public:
  /// Empty, with a fresh process-wide id.
  explicit Mesh(std::string name = {});
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  /// For messages and statistics; need not be unique.
  const std::string& name() const { return _name; }
  /// Unique for the process; backends key their GPU copies by it.
  uint64_t id() const { return _id; }
  /// Bumped by every change; the backend re-uploads when it differs from its copy.
  uint64_t version() const { return _version; }

  /// The geometry: three indices per triangle.
  const std::vector<Vertex>& vertices() const { return _vertices; }
  const std::vector<uint32_t>& indices() const { return _indices; }
  int vertexCount() const { return static_cast<int>(_vertices.size()); }
  int indexCount() const { return static_cast<int>(_indices.size()); }
  int triangleCount() const { return indexCount() / 3; }
  /// Box around the vertices in the mesh's space (or as set by SetBounds).
  const Bounds& bounds() const { return _bounds; }

  /// Replaces the geometry and recomputes the bounds.
  void Set(std::vector<Vertex> vertices, std::vector<uint32_t> indices);
  /// In-place editing for geometry rebuilt every frame: clear, append, then
  /// Commit(). Capacity is kept, so steady-state refills do not allocate.
  void Clear();
  std::vector<Vertex>& EditVertices() { return _vertices; }
  std::vector<uint32_t>& EditIndices() { return _indices; }
  /// Ends an edit: recomputes the bounds and bumps the version.
  void Commit();
  /// Overrides the computed bounds (a shader that moves vertices, like the sight fan).
  void SetBounds(const Bounds& bounds) { _bounds = bounds; }

  /// Set by a backend once it holds a GPU copy, so destruction tells it to free it.
  void MarkUploaded() const { _uploaded = true; }

 private:
  void RecomputeBounds();

  std::string _name;
  uint64_t _id;
  uint64_t _version = 1;
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  Bounds _bounds;
  mutable bool _uploaded = false;
};

}  // namespace tiptoe
