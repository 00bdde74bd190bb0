/*
 * Runs the state machine of a controller and writes the resulting pose to the object and its
 * children. Each LateUpdate advances every layer's clock, takes at most one transition per layer,
 * samples the current state, mixes in the one being left, and lays the layers over each other
 * before anything is applied. Poses are flat float arrays laid out by the controller's bindings,
 * each with a mask of the bindings really driven. Play, CrossFade and the parameter setters only
 * change the run state, which shows at the next Evaluate.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace tiptoe {

bool AnimatorStateInfo::IsName(std::string_view n) const {
  return state && (state->name == n || state->fullPath == n);
}

std::string_view AnimatorStateInfo::name() const { return state ? std::string_view(state->name) : std::string_view(); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  // State, parameter and binding indices belong to one controller, so a new one always starts
  // afresh.
  Rebind();
}

bool Animator::SetController(std::string_view resourcePath) {
  auto controller = AnimatorController::Load(resourcePath);
  // A failed load leaves the present controller running.
  if (!controller) return false;
  SetController(std::move(controller));
  return true;
}

// Puts every layer in its default state and every parameter at its default, and sizes the pose
// buffers for the controller. Without a controller the lists stay empty.
void Animator::Rebind() {
  _layers.clear();
  _parameters.clear();
  _targets.clear();
  // The next Evaluate looks the targets up, so children added before then are still found.
  _targetsResolved = false;
  if (!_controller) return;
  for (const AnimatorLayer& l : _controller->layers()) {
    LayerRun run;
    run.state = l.defaultState;
    _layers.push_back(run);
  }
  for (const AnimatorParameter& p : _controller->parameters()) _parameters.push_back(p.defaultValue);
  const size_t values = static_cast<size_t>(_controller->valueCount());
  const size_t bindings = _controller->bindings().size();
  _pose.assign(values, 0);
  _layerPose.assign(values, 0);
  _fromPose.assign(values, 0);
  _poseMask.assign(bindings, 0);
  _layerMask.assign(bindings, 0);
  _fromMask.assign(bindings, 0);
}

void Animator::ResolveTargets() {
  _targets.assign(_controller->bindings().size(), Ref<GameObject>());
  for (size_t i = 0; i < _targets.size(); ++i) {
    const std::string& path = _controller->bindings()[i].path;
    Transform* t = path.empty() ? transform() : transform()->Find(path);
    // A path that leads nowhere leaves an empty reference: its curves are sampled but not applied.
    // A child that appears later is not picked up until the next Rebind.
    if (t) _targets[i] = Ref<GameObject>(t->gameObject());
  }
  _targetsResolved = true;
}

void Animator::OnEnable() {
  // The first enable always rebinds, which drops any state or parameter set before it. Later ones
  // do so unless the state is to be kept.
  if (!_started || !_keepStateOnDisable) Rebind();
  _started = true;
}

void Animator::LateUpdate() { Evaluate(Time::deltaTime()); }

// ---------------------------------------------------------------- parameters

int Animator::FindParameterOrWarn(std::string_view name) const {
  int index = _controller ? _controller->FindParameter(name) : -1;
  // Each unknown name is warned about once per animator, since callers may set it every frame.
  // Rebind does not clear this list.
  if (index < 0 && std::find(_warnedParameters.begin(), _warnedParameters.end(), name) == _warnedParameters.end()) {
    _warnedParameters.emplace_back(name);
    Log::Warning("animator on \"" + gameObject()->name() + "\": no parameter \"" + std::string(name) +
                 "\" in controller \"" + (_controller ? _controller->name() : std::string("(none)")) + "\"");
  }
  return index;
}

void Animator::SetParameter(std::string_view name, float value) {
  int i = FindParameterOrWarn(name);
  if (i >= 0 && i < static_cast<int>(_parameters.size())) _parameters[i] = value;
}

float Animator::GetParameter(std::string_view name) const {
  int i = FindParameterOrWarn(name);
  return i >= 0 && i < static_cast<int>(_parameters.size()) ? _parameters[i] : 0.f;
}

// ---------------------------------------------------------------- states

bool Animator::Resolve(std::string_view stateName, int layer, int& outLayer, int& outState) const {
  if (!_controller) return false;
  const auto& layers = _controller->layers();
  if (layer >= 0) {
    if (layer >= static_cast<int>(layers.size())) return false;
    outLayer = layer;
    outState = layers[layer].FindState(stateName);
    return outState >= 0;
  }
  // A negative layer means the first layer that has a state of this name.
  for (size_t l = 0; l < layers.size(); ++l) {
    int s = layers[l].FindState(stateName);
    if (s >= 0) {
      outLayer = static_cast<int>(l);
      outState = s;
      return true;
    }
  }
  return false;
}

bool Animator::HasState(std::string_view stateName, int layer) const {
  int l = 0, s = 0;
  return Resolve(stateName, layer, l, s);
}

// Switches a layer to another state. With a fade the state being left keeps its own clock and goes
// on playing underneath. Only one such state is kept: a fade begun during another starts from the
// current state, and the older one drops out. fadeDuration is above zero whenever fromState is
// set, so Evaluate can divide by it.
void Animator::StartState(LayerRun& run, int state, float fade, float time) {
  if (fade > 0) {
    run.fromState = run.state;
    run.fromTime = run.time;
    run.fadeDuration = fade;
    run.fadeElapsed = 0;
  } else {
    run.fromState = -1;
  }
  run.state = state;
  run.time = time;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  int l = 0, s = 0;
  if (!Resolve(stateName, layer, l, s)) {
    Log::Error("animator on \"" + gameObject()->name() + "\": no state \"" + std::string(stateName) +
               "\" in controller \"" + (_controller ? _controller->name() : std::string("(none)")) + "\"");
    return;
  }
  if (_layers.size() != _controller->layers().size()) Rebind();
  LayerRun& run = _layers[l];
  // kKeepTime leaves a state that is already current alone, any fade into it included; another
  // state starts at 0. With an explicit time the state restarts even if it is current.
  if (normalizedTime == kKeepTime) {
    if (run.state == s) return;
    normalizedTime = 0;
  }
  // normalizedTime is a share of the state's length: 0.25 of a 2 s state starts it at 0.5 s.
  StartState(run, s, 0, normalizedTime * _controller->layers()[l].states[s].length());
}

void Animator::CrossFade(std::string_view stateName, float seconds, int layer) {
  int l = 0, s = 0;
  if (!Resolve(stateName, layer, l, s)) {
    Log::Error("animator on \"" + gameObject()->name() + "\": no state \"" + std::string(stateName) +
               "\" in controller \"" + (_controller ? _controller->name() : std::string("(none)")) + "\"");
    return;
  }
  if (_layers.size() != _controller->layers().size()) Rebind();
  // Zero or negative seconds make a hard cut. Unlike Play with kKeepTime, this restarts a state
  // that is already current.
  StartState(_layers[l], s, std::max(seconds, 0.f), 0);
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  AnimatorStateInfo info;
  info.layer = layer;
  if (!_controller || layer < 0 || layer >= static_cast<int>(_layers.size())) return info;
  // During a fade this is the state being entered, not the one being left.
  const AnimatorState& state = _controller->layers()[layer].states[_layers[layer].state];
  info.state = &state;
  info.length = state.length();
  info.loop = state.loop();
  // Not wrapped: a 1 s loop that has run for 2.5 s reports 2.5.
  info.normalizedTime = _layers[layer].time / info.length;
  return info;
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < static_cast<int>(_layers.size()) && _layers[layer].fromState >= 0;
}

// ---------------------------------------------------------------- evaluation

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  // All conditions must hold; a transition with none passes.
  for (const AnimatorCondition& c : t.conditions) {
    const float v = _parameters[c.parameter];
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If: ok = v != 0; break;
      case ConditionMode::IfNot: ok = v == 0; break;
      case ConditionMode::Greater: ok = v > c.threshold; break;
      case ConditionMode::Less: ok = v < c.threshold; break;
      // Parameters are stored as floats, so both sides are rounded to compare as whole numbers:
      // 2.9999 equals 3.
      case ConditionMode::Equals: ok = std::lround(v) == std::lround(c.threshold); break;
      case ConditionMode::NotEqual: ok = std::lround(v) != std::lround(c.threshold); break;
    }
    if (!ok) return false;
  }
  return true;
}

// Takes the first transition that is due, at most one per call. previousNormalized is the state's
// time before this frame's step, needed to see which points the frame has crossed.
Animator::Handover Animator::RunTransitions(int layerIndex, float previousNormalized) {
  const AnimatorLayer& layer = _controller->layers()[layerIndex];
  LayerRun& run = _layers[layerIndex];
  const AnimatorState& current = layer.states[run.state];
  const float now = run.time / current.length();
  // On a state that does not loop, or with an exit time of 1 or more, the exit stays reached, so
  // conditions may come true later. On a loop with exit time 0.75, a frame from 1.7 to 1.8 passes
  // (floor goes from 0 to 1) but one from 1.8 to 1.9 does not: the conditions must hold in the
  // very frame that crosses.
  auto exitReached = [&](const AnimatorTransition& t) {
    if (!t.hasExitTime) return true;
    if (!current.loop() || t.exitTime >= 1) return now >= t.exitTime;
    // Below 1 on a looping state: each pass through that point counts.
    return std::floor(now - t.exitTime) > std::floor(previousNormalized - t.exitTime);
  };
  // Transitions from any state first, then the current state's own, in file order.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : layer.transitions) {
      if (pass == 0 ? t.from != -1 : t.from != run.state) continue;
      if (pass == 0 && t.to == run.state && !t.canTransitionToSelf) continue;
      if (!exitReached(t) || !ConditionsHold(t)) continue;
      // Only the triggers of the transition taken are used up; others stay set until a transition
      // consumes them.
      for (const AnimatorCondition& c : t.conditions)
        if (_controller->parameters()[c.parameter].type == AnimatorParameterType::Trigger) _parameters[c.parameter] = 0;
      Handover handover;
      // The frame that reaches an exit time has already run past it, and the
      // last pose applied was the frame before: without a cross-fade still
      // sampling the old state, whatever the next state does not drive would
      // stay short of where the old state takes it (a bounce left at 98 %).
      // So the old state's pose at the crossing goes under the new state's.
      // A crossing before this frame (the conditions came true later) hands
      // over the pose of now instead.
      if (t.hasExitTime && t.duration <= 0) {
        // On a loop with exit time 0.75 and now at 1.8 the crossing is floor(1.05) + 0.75 = 1.75.
        const float crossing =
            !current.loop() || t.exitTime >= 1 ? t.exitTime : std::floor(now - t.exitTime) + t.exitTime;
        // Must be read before StartState overwrites run.state.
        handover.state = run.state;
        handover.time = (crossing > previousNormalized ? crossing : now) * current.length();
      }
      StartState(run, t.to, t.duration, 0);
      return handover;
    }
  }
  return {};
}

// Writes only the values the state's clip drives and marks them in mask. The other values are left
// over from earlier calls, so readers must check the mask. A state without a clip drives nothing.
void Animator::SampleState(const AnimatorState& state, float time, std::vector<float>& values,
                           std::vector<char>& mask, bool holdPassEnd) {
  std::fill(mask.begin(), mask.end(), 0);
  if (!state.clip) return;
  float t = state.clip->ClipTime(time);
  // A loop ending exactly on its length wraps to 0, which would hand over the first pose instead
  // of the last.
  if (holdPassEnd && state.clip->loop() && time > 0 && t == 0) t = state.clip->length();
  const auto& curves = state.clip->curves();
  const auto& bindings = _controller->bindings();
  for (size_t i = 0; i < curves.size(); ++i) {
    const int b = state.curveBindings[i];
    curves[i].Sample(t, values.data() + bindings[b].offset);
    mask[b] = 1;
  }
}

// Lays src over dst with weight w, binding by binding. A binding that dst lacks takes the src
// value in full whatever the weight, as there is nothing to mix it with.
void Animator::Blend(std::vector<float>& dst, std::vector<char>& dstMask, const std::vector<float>& src,
                     const std::vector<char>& srcMask, float w) const {
  const auto& bindings = _controller->bindings();
  for (size_t b = 0; b < bindings.size(); ++b) {
    if (!srcMask[b]) continue;
    float* d = dst.data() + bindings[b].offset;
    const float* s = src.data() + bindings[b].offset;
    const AnimatedPropertyInfo& p = *bindings[b].property;
    if (!dstMask[b] || w >= 1) {
      std::copy_n(s, p.channels, d);
    } else if (p.blend == AnimatedBlend::Stepped) {
      if (w >= 0.5f) std::copy_n(s, p.channels, d);
    } else if (p.blend == AnimatedBlend::Rotation) {
      // Mixed as plain numbers, 350 and 10 degrees would meet at 180, the opposite direction. The
      // result goes back to Euler degrees because that is what the pose holds.
      Quat q = Slerp(EulerToQuat(Vec3(d[0], d[1], d[2])), EulerToQuat(Vec3(s[0], s[1], s[2])), w);
      Vec3 e = QuatToEuler(q);
      d[0] = e.x, d[1] = e.y, d[2] = e.z;
    } else {
      for (int c = 0; c < p.channels; ++c) d[c] += (s[c] - d[c]) * w;
    }
    dstMask[b] = 1;
  }
}

void Animator::Evaluate(float dt) {
  if (!_controller) return;
  if (_layers.size() != _controller->layers().size()) Rebind();
  if (!_targetsResolved) ResolveTargets();
  dt *= _speed;
  std::fill(_poseMask.begin(), _poseMask.end(), 0);
  const auto& layers = _controller->layers();
  for (size_t l = 0; l < layers.size(); ++l) {
    LayerRun& run = _layers[l];
    const AnimatorLayer& layer = layers[l];
    // Taken before the clock moves, for the exit time test in RunTransitions.
    const float previous = run.time / layer.states[run.state].length();
    run.time += dt * layer.states[run.state].speed;
    if (run.fromState >= 0) {
      run.fromTime += dt * layer.states[run.fromState].speed;
      // The fade runs on the animator's speed, not the states' own, and on its absolute value, so
      // it also ends when playing backwards.
      run.fadeElapsed += std::abs(dt);
      if (run.fadeElapsed >= run.fadeDuration) run.fromState = -1;
    }
    Handover handover;
    // No transition is tried during a fade, so a trigger set meanwhile waits. The frame that ends
    // the fade already checks again.
    if (run.fromState < 0) handover = RunTransitions(static_cast<int>(l), previous);

    // Sampled after the transitions, so a state just entered shows its first pose in this same
    // frame.
    SampleState(layer.states[run.state], run.time, _layerPose, _layerMask);
    if (run.fromState >= 0 || handover.state >= 0) {
      const bool fading = run.fromState >= 0;
      if (fading)
        SampleState(layer.states[run.fromState], run.fromTime, _fromPose, _fromMask);
      else
        SampleState(layer.states[handover.state], handover.time, _fromPose, _fromMask, true);
      // The old pose is the base and the new one goes on top: 0.1 s into a 0.4 s fade gives weight
      // 0.25. What only the old state drives stays at its full value. A handover uses weight 1, so
      // the old state shows only where the new one drives nothing.
      Blend(_fromPose, _fromMask, _layerPose, _layerMask, fading ? run.fadeElapsed / run.fadeDuration : 1.f);
      // The result was built in the from buffers; swapping makes it the layer's pose without a
      // copy.
      _layerPose.swap(_fromPose);
      _layerMask.swap(_fromMask);
    }
    // The first layer counts in full whatever its weight says.
    Blend(_pose, _poseMask, _layerPose, _layerMask, l == 0 ? 1.f : layer.weight);
  }
  const auto& bindings = _controller->bindings();
  for (size_t b = 0; b < bindings.size(); ++b) {
    // What no state drives this frame is not written, so the object keeps the last value it had.
    if (!_poseMask[b]) continue;
    if (GameObject* go = _targets[b].Get()) bindings[b].property->apply(*go, _pose.data() + bindings[b].offset);
  }
}

struct AnimatorFields {
  static void Describe(ComponentType<Animator>& t) {
    // Null removes the controller. A wrong type or a failed load reports an error and leaves the
    // present one in place.
    t.Custom("controller", [](Animator& a, const JsonValue& v, FieldContext&, std::string& error) {
      if (v.IsNull()) {
        a.SetController(std::shared_ptr<const AnimatorController>());
        return true;
      }
      if (!v.IsString()) {
        error = "expected a controller resource path";
        return false;
      }
      auto controller = AnimatorController::Load(v.AsString());
      if (!controller) {
        error = "no animator controller \"" + v.AsString() + "\"";
        return false;
      }
      a.SetController(std::move(controller));
      return true;
    });
    t.Field("speed", &Animator::_speed);
    t.Field("keepStateOnDisable", &Animator::_keepStateOnDisable);
  }
};

}  // namespace tiptoe

TIPTOE_REGISTER_COMPONENT(tiptoe::Animator, [](auto& t) { tiptoe::AnimatorFields::Describe(t); })
