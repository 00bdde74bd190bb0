#pragma once
// A small particle system for sparks, puffs, glows and bursts. Particles are
// born at the object (inside a sphere, hemisphere or cone shape), fly with a
// start speed, fall with gravity, and fade and shrink over their life; they
// are drawn as camera-facing quads. It simulates in Update whether or not
// anything draws it, so game code can rely on isPlaying and particleCount in
// headless runs. A system draws from its own seeded random source and never
// touches the game's.
//
// Play states: Play() starts (or resumes) it; it emits for `duration`
// seconds, then loops or finishes emitting. Stop() ends emission and the live
// particles die out; isPlaying stays true until the last one is gone
// (Stop(true, true) clears them at once). Deactivating the object clears it;
// activating it plays again when "playOnAwake" is set.
//
// Template fields (besides "material", "materials", "color"):
//   "duration" (5 s), "looping" (true), "playOnAwake" (true), "startDelay" (0 s)
//   "startLifetime", "startSpeed", "startSize": a number or [min, max] (5, 5, 1)
//   "startColor" (white), "colorOverLifetime" (Gradient, multiplies; white)
//   "sizeOverLifetime" [start factor, end factor] ([1, 1])
//   "gravityModifier" (0; 1 is 9.81 units/s^2 down)
//   "rateOverTime" particles per second (10)
//   "bursts": [ {"time": 0, "count": 30}, ... ]  (seconds into each cycle)
//   "shape": "sphere" | "hemisphere" | "cone" | "point" ("cone"), "shapeRadius" (1),
//   "shapeAngle" (25, cone half angle in degrees; the cone opens along +y)
//   "simulationSpace": "local" | "world" ("local": particles move with the object)
//   "maxParticles" (1000)
// Without a material it draws with "Materials/Particle" (soft round dots, alpha).
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace tiptoe {

/// A value drawn uniformly between min and max for each particle.
struct FloatRange {
  float min = 0;
  float max = 0;
  FloatRange() = default;
  /// Always `v`.
  FloatRange(float v) : min(v), max(v) {}
  /// Uniform in lo..hi.
  FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
  float time = 0;  ///< seconds into the cycle
  int count = 0;
};

enum class ParticleShape { Sphere, Hemisphere, Cone, Point };
enum class SimulationSpace { Local, World };

template <>
struct FieldReader<FloatRange> {
  /// A number or [min, max].
  static bool Read(const JsonValue& v, FieldContext& ctx, FloatRange& out, std::string& error);
};
template <>
struct FieldReader<ParticleBurst> {
  /// {"time": seconds, "count": particles}.
  static bool Read(const JsonValue& v, FieldContext& ctx, ParticleBurst& out, std::string& error);
};

class ParticleSystem : public Renderer {
  TIPTOE_COMPONENT(ParticleSystem)

 public:
  /// Seeds its own random source; stopped until enabled (or Play).
  ParticleSystem();

  /// Starts or resumes; does nothing while already playing. `withChildren`
  /// also plays every particle system below this object.
  void Play(bool withChildren = true);
  /// Ends emission; `clear` also removes the live particles at once.
  void Stop(bool withChildren = true, bool clear = false);
  /// Freezes a playing system: particles neither move nor age until Play.
  void Pause(bool withChildren = true);
  /// Removes every live particle (the state stays).
  void Clear(bool withChildren = true);
  /// Emits `count` particles now, playing or not.
  void Emit(int count);
  /// Runs the simulation `seconds` forward from the current state (tests, warm-up).
  void Simulate(float seconds);

  /// The play state (see the banner); isEmitting is false once emission has ended.
  bool isPlaying() const { return _state == State::Playing; }
  bool isPaused() const { return _state == State::Paused; }
  bool isStopped() const { return _state == State::Stopped; }
  bool isEmitting() const { return _state == State::Playing && _emitting; }
  /// Playing, paused with particles, or particles still alive.
  bool IsAlive() const { return _state != State::Stopped || !_particles.empty(); }
  /// Live particles, at most maxParticles.
  int particleCount() const { return static_cast<int>(_particles.size()); }
  /// Seconds into the current cycle.
  float time() const { return _time; }

  /// Seconds of one emission cycle.
  float duration() const { return _duration; }
  void SetDuration(float seconds) { _duration = seconds; }
  /// Whether a cycle starts again when one ends.
  bool looping() const { return _looping; }
  void SetLooping(bool on) { _looping = on; }
  /// Whether enabling the component plays it.
  bool playOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool on) { _playOnAwake = on; }
  /// Particles emitted per second while emitting.
  float rateOverTime() const { return _rate; }
  void SetRateOverTime(float perSecond) { _rate = perSecond; }
  /// Extra particles at given seconds into each cycle.
  void SetBursts(std::vector<ParticleBurst> bursts) { _bursts = std::move(bursts); }
  /// Seconds each new particle lives.
  void SetStartLifetime(FloatRange r) { _startLifetime = r; }
  /// World units per second out of the shape.
  void SetStartSpeed(FloatRange r) { _startSpeed = r; }
  /// Quad edge in world units.
  void SetStartSize(FloatRange r) { _startSize = r; }
  /// Tint at birth; colorOverLifetime multiplies it.
  void SetStartColor(const Color& c) { _startColor = c; }
  /// Multiplies the colour from birth (0) to death (1).
  void SetColorOverLifetime(Gradient g) { _colorOverLifetime = std::move(g); }
  /// Size factor at birth and at death, blended linearly.
  void SetSizeOverLifetime(float start, float end) { _sizeOverLifetime = Vec2(start, end); }
  /// 1 pulls 9.81 world units/s^2 down; 0 none.
  void SetGravityModifier(float g) { _gravityModifier = g; }
  /// Where particles start: `radius` in world units, cone half angle in degrees.
  void SetShape(ParticleShape shape, float radius, float angleDegrees);
  /// Local: live particles follow the object; World: they stay where they were born.
  void SetSimulationSpace(SimulationSpace space) { _space = space; }
  /// Cap on live particles (negative counts as 0); extra ones are dropped now.
  void SetMaxParticles(int n);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  const Mesh* PrepareDraw(const RenderView& view, Mat4& model) override;
  std::shared_ptr<Material> DefaultMaterial() const override;

 private:
  friend struct ParticleSystemFields;
  enum class State { Stopped, Playing, Paused };
  struct Particle {
    Vec3 position;  // in the simulation space
    Vec3 velocity;
    float age;
    float lifetime;
    float size;
  };
  void Step(float dt);
  void EmitOne();
  float Draw(const FloatRange& r);
  template <class F>
  void ForEachChild(bool withChildren, F&& f);

  // content
  float _duration = 5;
  bool _looping = true;
  bool _playOnAwake = true;
  float _startDelay = 0;
  FloatRange _startLifetime{5};
  FloatRange _startSpeed{5};
  FloatRange _startSize{1};
  Color _startColor = Color::White();
  Gradient _colorOverLifetime;
  Vec2 _sizeOverLifetime{1, 1};
  float _gravityModifier = 0;
  float _rate = 10;
  std::vector<ParticleBurst> _bursts;
  ParticleShape _shape = ParticleShape::Cone;
  float _shapeRadius = 1;
  float _shapeAngle = 25;
  SimulationSpace _space = SimulationSpace::Local;
  int _maxParticles = 1000;

  // run time
  State _state = State::Stopped;
  bool _emitting = false;
  float _time = 0;
  float _delayLeft = 0;
  float _emitCarry = 0;
  std::vector<char> _burstDone;
  std::vector<Particle> _particles;
  std::minstd_rand _random;
  Mesh _mesh{"ParticleSystem"};
};

}  // namespace tiptoe
