#include "game/level/GuardStartFacing.h"

#include <cmath>
#include <optional>

#include "engine/math/MathUtil.h"

namespace tiptoe {
namespace {

// Closer than this a point counts as where the guard starts (a walking guard
// arrives within two frames' steps).
constexpr float kAtStart = 0.1f;

struct Placed {
  const TemplateNode* node;
  Mat4 world;
};

Mat4 WorldOf(const Mat4& parent, const TemplateNode& node) { return parent * TRS(node.position, node.rotation, node.scale); }

/// The floor plane: guards walk on x and z.
Vec3 Flat(const Vec3& v) { return {v.x, 0, v.z}; }
Vec3 PositionOf(const Mat4& world) { return Flat(Vec3(world[3])); }
Vec3 ForwardOf(const Mat4& world) { return Normalized(Flat(Vec3(world * Vec4(Vectors::kForward, 0)))); }

const TemplateComponent* ComponentOf(const TemplateNode& node, std::string_view type) {
  for (const auto& c : node.components)
    if (c.type && c.type->name == type) return &c;
  return nullptr;
}

const JsonValue* FieldOf(const TemplateComponent& c, std::string_view name) {
  for (const auto& f : c.fields)
    if (f.name == name) return &f.value;
  return nullptr;
}

std::optional<Placed> ChildOf(const Placed& at, std::string_view name) {
  for (const auto& child : at.node->children)
    if (child.name == name) return Placed{&child, WorldOf(at.world, child)};
  return std::nullopt;
}

struct RoutePoint {
  Vec3 position;
  Vec3 forward;
  bool stops;  // the guard halts there and turns to the point's facing
};

/// What the route's kind of point does on arrival: only a normal point sends the guard straight on.
std::optional<bool> StopsAt(const TemplateNode& node) {
  static const std::pair<const char*, int> kKinds[] = {
      {"MC_RoadPoint_Normal", 0}, {"MC_RoadPoint_Stand", 1}, {"MC_RoadPoint_WaitTime", 2}, {"MC_RoadPoint_WatiEvent", 3}};
  for (const auto& [type, kind] : kKinds)
    if (const TemplateComponent* c = ComponentOf(node, type)) {
      int pointType = kind;
      if (const JsonValue* v = FieldOf(*c, "_pointType"); v && v->IsNumber()) pointType = static_cast<int>(v->AsNumber());
      return pointType != 0;
    }
  return std::nullopt;
}

/// Road points under `at` in hierarchy order, as the guard collects them.
void CollectRoute(const Placed& at, std::vector<RoutePoint>& out) {
  if (auto stops = StopsAt(*at.node)) out.push_back({PositionOf(at.world), ForwardOf(at.world), *stops});
  for (const auto& child : at.node->children) CollectRoute({&child, WorldOf(at.world, child)}, out);
}

/// The way a guard starting at `start` first goes along `route`; none when it never leaves.
std::optional<Vec3> FirstWay(const Vec3& start, const std::vector<RoutePoint>& route) {
  for (const RoutePoint& p : route) {
    if (glm::length(p.position - start) >= kAtStart) return Normalized(p.position - start);
    if (p.stops) return p.forward;
  }
  return std::nullopt;
}

void Check(const Placed& guard, const std::string& path, const Placed& startPoint, const Vec3& way,
           std::vector<GuardStartFacingFault>& out) {
  const Vec3 facing = ForwardOf(startPoint.world);
  if (glm::length(facing) < 0.5f || glm::length(way) < 0.5f) return;
  const float off = Angle(facing, way);
  if (off <= kGuardStartFacingTolerance) return;
  // The start point's yaw is written in its guard's frame.
  const Vec3 local = Vec3(glm::inverse(guard.world) * Vec4(way, 0));
  const float yaw = std::round(std::atan2(local.x, local.z) * kRad2Deg);
  out.push_back({path, off, yaw == -180.f ? 180.f : yaw});
}

void CheckGuard(const Placed& at, const std::string& path, std::vector<GuardStartFacingFault>& out) {
  const TemplateNode& node = *at.node;
  const bool patrol = ComponentOf(node, "ZK_Guard_Patrol");
  const TemplateComponent* shout = ComponentOf(node, "ZK_Guard_Shout");
  const bool stand = ComponentOf(node, "ZK_Guard_Stand");
  if (!patrol && !shout && !stand) return;
  if (shout)
    if (const JsonValue* dead = FieldOf(*shout, "_isStartDead"); dead && dead->IsBool() && dead->AsBool()) return;
  const auto startPoint = ChildOf(at, "StartPoint");
  if (!startPoint) return;
  const Vec3 start = PositionOf(startPoint->world);
  std::vector<RoutePoint> route;
  if (stand) {
    if (auto standPoint = ChildOf(at, "StandPoint"))
      route.push_back({PositionOf(standPoint->world), ForwardOf(standPoint->world), true});
  } else if (auto road = ChildOf(at, "RoadPoint")) {
    CollectRoute(*road, route);
  }
  if (auto way = FirstWay(start, route)) Check(at, path, *startPoint, *way, out);
}

void Visit(const Placed& at, const std::string& path, std::vector<GuardStartFacingFault>& out) {
  if (!at.node->active) return;  // the guard manager only takes active guards
  CheckGuard(at, path, out);
  for (const auto& child : at.node->children)
    Visit({&child, WorldOf(at.world, child)}, path.empty() ? child.name : path + "/" + child.name, out);
}

}  // namespace

std::vector<GuardStartFacingFault> FindGuardStartFacingFaults(const TemplateNode& floor) {
  std::vector<GuardStartFacingFault> out;
  Visit({&floor, TRS(floor.position, floor.rotation, floor.scale)}, "", out);
  return out;
}

}  // namespace tiptoe
