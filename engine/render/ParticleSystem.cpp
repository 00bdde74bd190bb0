/*
 * Emits, moves and draws particles. Update and Simulate both advance time through Step, which
 * first ages, moves and removes the live particles and then works out how many the rate and the
 * bursts owe, adding them through EmitOne. The play state decides whether Update steps at all,
 * while a separate emitting flag lets a system go on playing with no births until its last
 * particle dies. PrepareDraw rebuilds one mesh of camera-facing quads from the live list.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace tiptoe {
namespace {
constexpr float kGravity = 9.81f;
// Each constructed system takes the next seed, so neighbours differ, and the same order of
// construction repeats the same sequences.
uint32_t gSeed = 0x2545F491u;
}  // namespace

bool FieldReader<FloatRange>::Read(const JsonValue& v, FieldContext&, FloatRange& out, std::string& error) {
  if (v.IsNumber()) {
    out = FloatRange(static_cast<float>(v.AsNumber()));
    return true;
  }
  // The order of the two numbers is not checked: a reversed pair such as [3, 1] is accepted, and
  // Draw then returns 3 every time.
  if (v.IsArray() && v.items().size() == 2 && v.items()[0].IsNumber() && v.items()[1].IsNumber()) {
    out = FloatRange(static_cast<float>(v.items()[0].AsNumber()), static_cast<float>(v.items()[1].AsNumber()));
    return true;
  }
  error = "expected a number or [min, max]";
  return false;
}

bool FieldReader<ParticleBurst>::Read(const JsonValue& v, FieldContext&, ParticleBurst& out, std::string& error) {
  // Only the count is required; a burst without a time fires at the start of the cycle.
  if (!v.IsObject() || !v.Get("count") || !v.Get("count")->IsNumber()) {
    error = "expected {\"time\": seconds, \"count\": n}";
    return false;
  }
  out.time = static_cast<float>(v.GetNumber("time", 0));
  out.count = static_cast<int>(v.GetNumber("count", 0));
  return true;
}

ParticleSystem::ParticleSystem() : _random(gSeed++) {}

// Callers hand `false` on to each system found, because the search under each child already
// reaches the deeper ones.
template <class F>
void ParticleSystem::ForEachChild(bool withChildren, F&& f) {
  if (!withChildren) return;
  Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i)
    for (ParticleSystem* ps : t->GetChild(i)->gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
  // Restarts from zero when stopped or when only leftover particles are dying out. A paused system
  // skips this and carries on where it was, even if it was paused while dying out.
  if (_state == State::Stopped || (_state == State::Playing && !_emitting)) {
    _time = 0;
    _emitCarry = 0;
    _delayLeft = _startDelay;
    _burstDone.assign(_bursts.size(), 0);
    _emitting = true;
  }
  _state = State::Playing;
  ForEachChild(withChildren, [](ParticleSystem& ps) { ps.Play(false); });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  _emitting = false;
  if (clear) _particles.clear();
  // With particles left the state has to remain Playing, or Update would stop ageing them; Step
  // sets Stopped once the last is gone.
  if (_particles.empty()) _state = State::Stopped;
  else if (_state == State::Paused) _state = State::Playing;  // the remaining particles die out
  ForEachChild(withChildren, [clear](ParticleSystem& ps) { ps.Stop(false, clear); });
}

void ParticleSystem::Pause(bool withChildren) {
  if (_state == State::Playing) _state = State::Paused;
  ForEachChild(withChildren, [](ParticleSystem& ps) { ps.Pause(false); });
}

void ParticleSystem::Clear(bool withChildren) {
  _particles.clear();
  ForEachChild(withChildren, [](ParticleSystem& ps) { ps.Clear(false); });
}

void ParticleSystem::SetShape(ParticleShape shape, float radius, float angleDegrees) {
  _shape = shape;
  _shapeRadius = radius;
  _shapeAngle = angleDegrees;
}

void ParticleSystem::SetMaxParticles(int n) {
  _maxParticles = std::max(n, 0);
  // Cuts from the back of the list, which need not hold the newest particles, since Step's removal
  // reorders it.
  if (static_cast<int>(_particles.size()) > _maxParticles) _particles.resize(_maxParticles);
}

void ParticleSystem::OnEnable() {
  _particles.reserve(std::min(_maxParticles, 256));
  if (_playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  _particles.clear();
  _emitting = false;
  _state = State::Stopped;
}

void ParticleSystem::Update() {
  if (_state == State::Playing) Step(Time::deltaTime());
}

// Calls Step directly, so it advances a paused system too. Steps are at most 1/60 s: 0.04 s runs
// as two full steps and one of about 0.0067. The small threshold keeps a rounding remainder from
// adding another step.
void ParticleSystem::Simulate(float seconds) {
  const float step = 1.f / 60.f;
  while (seconds > 1e-6f) {
    float dt = std::min(step, seconds);
    Step(dt);
    seconds -= dt;
  }
}

float ParticleSystem::Draw(const FloatRange& r) {
  // A fixed or reversed range returns its min without using up a random number.
  if (r.max <= r.min) return r.min;
  std::uniform_real_distribution<float> d(r.min, r.max);
  return d(_random);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the cap the particle is dropped, not queued for later.
  if (static_cast<int>(_particles.size()) >= _maxParticles) return;
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  Vec3 dir(0, 1, 0), pos(0);
  switch (_shape) {
    case ParticleShape::Point: {
      // A uniform height plus a uniform angle spreads directions evenly over the sphere; picking
      // two uniform angles would crowd the poles.
      float z = unit(_random) * 2 - 1, a = unit(_random) * 6.2831853f, r = std::sqrt(1 - z * z);
      dir = Vec3(r * std::cos(a), z, r * std::sin(a));
      break;
    }
    case ParticleShape::Sphere:
    case ParticleShape::Hemisphere: {
      float z = unit(_random) * 2 - 1, a = unit(_random) * 6.2831853f, r = std::sqrt(1 - z * z);
      dir = Vec3(r * std::cos(a), z, r * std::sin(a));
      if (_shape == ParticleShape::Hemisphere) dir.y = std::abs(dir.y);
      // The cube root fills the volume evenly; without it particles would bunch at the centre.
      pos = dir * (_shapeRadius * std::cbrt(unit(_random)));
      break;
    }
    case ParticleShape::Cone: {
      // The square root fills the base disc evenly by area.
      float a = unit(_random) * 6.2831853f, rr = _shapeRadius * std::sqrt(unit(_random));
      pos = Vec3(rr * std::cos(a), 0, rr * std::sin(a));
      float spread = std::tan(std::clamp(_shapeAngle, 0.f, 89.f) * kDeg2Rad);
      // Tilt grows from the axis to the rim: at 45 degrees, a particle half way out gets 0.5
      // sideways per 1 up, about 27 degrees. With no radius a random factor takes its place, so
      // the cone still opens.
      float edge = _shapeRadius > 0 ? rr / _shapeRadius : unit(_random);
      dir = Normalized(Vec3(std::cos(a) * spread * edge, 1, std::sin(a) * spread * edge));
      break;
    }
  }
  Particle p;
  if (_space == SimulationSpace::World) {
    const Transform* t = transform();
    p.position = t->TransformPoint(pos);
    dir = t->TransformDirection(dir);
  } else {
    p.position = pos;
  }
  p.velocity = dir * Draw(_startSpeed);
  p.age = 0;
  // The floor keeps PrepareDraw's division by lifetime away from zero.
  p.lifetime = std::max(Draw(_startLifetime), 1e-3f);
  p.size = Draw(_startSize);
  _particles.push_back(p);
}

void ParticleSystem::Step(float dt) {
  if (dt <= 0) return;
  // Age and move what is alive first, so newborns start at age zero.
  Vec3 gravity(0, -kGravity * _gravityModifier, 0);
  // Local velocities are scaled and rotated by the object when drawn, so gravity is converted the
  // opposite way: at scale 2, 9.81 becomes 4.905 and still looks like 9.81.
  if (_space == SimulationSpace::Local && _gravityModifier != 0)
    gravity = transform()->InverseTransformDirection(gravity) / transform()->lossyScale();
  for (size_t i = 0; i < _particles.size();) {
    Particle& p = _particles[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap, and `i` stays put so that it gets its own update in this
      // step.
      p = _particles.back();
      _particles.pop_back();
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }

  if (_emitting) {
    float dtLeft = dt;
    if (_delayLeft > 0) {
      float wait = std::min(_delayLeft, dtLeft);
      _delayLeft -= wait;
      dtLeft -= wait;
    }
    // Splits the step at cycle ends: with a duration of 1, time 0.9 and 0.3 left, it runs spans of
    // 0.1 and 0.2.
    while (dtLeft > 0 && _emitting) {
      float cycle = std::max(_duration, 1e-3f);
      float span = std::min(dtLeft, cycle - _time);
      float from = _time, to = _time + span;
      // The tolerance catches bursts lying on a span's edge, and the flag stops the neighbouring
      // span from firing them again.
      for (size_t b = 0; b < _bursts.size(); ++b)
        if (!_burstDone[b] && _bursts[b].time >= from - 1e-6f && _bursts[b].time < to + 1e-6f) {
          _burstDone[b] = 1;
          Emit(_bursts[b].count);
        }
      // Fractions carry over: 10 per second over 0.25 s gives 2.5, so 2 are born now and 3 after
      // the next such span.
      _emitCarry += _rate * span;
      int n = static_cast<int>(_emitCarry);
      _emitCarry -= n;
      Emit(n);
      _time = to;
      dtLeft -= span;
      if (_time >= cycle - 1e-6f) {
        if (_looping) {
          _time = 0;
          std::fill(_burstDone.begin(), _burstDone.end(), 0);
        } else {
          _time = cycle;
          _emitting = false;
        }
      }
    }
  }
  if (!_emitting && _particles.empty()) _state = State::Stopped;
}

const Mesh* ParticleSystem::PrepareDraw(const RenderView& view, Mat4& model) {
  if (_particles.empty()) return nullptr;
  _mesh.Clear();
  auto& vertices = _mesh.EditVertices();
  auto& indices = _mesh.EditIndices();
  const bool local = _space == SimulationSpace::Local;
  const Mat4& toWorld = transform()->localToWorldMatrix();
  // Only the x scale sizes the quads, so uneven scaling does not stretch them.
  const float scale = local ? transform()->lossyScale().x : 1.f;
  const Vec3 normal = -view.forward;
  for (const Particle& p : _particles) {
    float life = p.age / p.lifetime;
    Color c = _colorOverLifetime.Evaluate(life);
    c = Color(c.r * _startColor.r, c.g * _startColor.g, c.b * _startColor.b, c.a * _startColor.a);
    // For size 2, factors [1, 0] and a quarter of the life gone, the factor is 0.75 and so is the
    // half edge at scale 1.
    float half = 0.5f * scale * p.size * (_sizeOverLifetime.x + (_sizeOverLifetime.y - _sizeOverLifetime.x) * life);
    Vec3 centre = local ? Vec3(toWorld * Vec4(p.position, 1)) : p.position;
    Vec3 r = view.right * half, u = view.up * half;
    uint32_t first = static_cast<uint32_t>(vertices.size());
    vertices.push_back({centre - r - u, normal, {0, 0}, c});
    vertices.push_back({centre - r + u, normal, {0, 1}, c});
    vertices.push_back({centre + r + u, normal, {1, 1}, c});
    vertices.push_back({centre + r - u, normal, {1, 0}, c});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  _mesh.Commit();
  // The vertices are in world space already, whichever simulation space is used, so the object's
  // matrix must not be applied again.
  model = Mat4(1);
  return &_mesh;
}

std::shared_ptr<Material> ParticleSystem::DefaultMaterial() const { return Material::Load("Materials/Particle"); }

namespace {
// SetMaxParticles takes a negative count as 0; content gets told instead.
const char* CheckMaxParticles(const int& n) { return n < 0 ? "maxParticles cannot be negative" : nullptr; }
}  // namespace

// A friend of the component, which lets it name the private fields.
struct ParticleSystemFields {
  static void Describe(ComponentType<ParticleSystem>& t) {
    Renderer::DescribeRendererFields(t);
    t.Field("duration", &ParticleSystem::_duration);
    t.Field("looping", &ParticleSystem::_looping);
    t.Field("playOnAwake", &ParticleSystem::_playOnAwake);
    t.Field("startDelay", &ParticleSystem::_startDelay);
    t.Field("startLifetime", &ParticleSystem::_startLifetime);
    t.Field("startSpeed", &ParticleSystem::_startSpeed);
    t.Field("startSize", &ParticleSystem::_startSize);
    t.Field("startColor", &ParticleSystem::_startColor);
    t.Field("colorOverLifetime", &ParticleSystem::_colorOverLifetime);
    t.Field("sizeOverLifetime", &ParticleSystem::_sizeOverLifetime);
    t.Field("gravityModifier", &ParticleSystem::_gravityModifier);
    t.Field("rateOverTime", &ParticleSystem::_rate);
    t.Field("bursts", &ParticleSystem::_bursts);
    // The numbers must follow the declaration order of ParticleShape.
    t.Enum("shape", &ParticleSystem::_shape, {{"sphere", 0}, {"hemisphere", 1}, {"cone", 2}, {"point", 3}});
    t.Field("shapeRadius", &ParticleSystem::_shapeRadius);
    t.Field("shapeAngle", &ParticleSystem::_shapeAngle);
    t.Enum("simulationSpace", &ParticleSystem::_space, {{"local", 0}, {"world", 1}});
    t.Field("maxParticles", &ParticleSystem::_maxParticles, &CheckMaxParticles);
  }
};

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::ParticleSystem, [](auto& t) { tiptoe::ParticleSystemFields::Describe(t); })
