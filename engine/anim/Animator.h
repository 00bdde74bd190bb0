#pragma once
// Plays an AnimatorController on an object: per layer a current state (and,
// while cross-fading, the state it fades from), parameters that transitions
// test, and clips that drive transforms, active flags and colours of the
// object and its children. It runs first in the LateUpdate phase, so
// LateUpdate code sees this frame's pose and can still override it. Disabled,
// it leaves everything as it last was (an object handed over to physics).
//
// State names are the short name ("GetCoin_Char") or the full path with the
// layer ("Base Layer.GetCoin_Char"). An unknown name is logged as an error
// naming the state and the controller, and nothing changes.
//
// Enabling the animator (or its object) starts over from the default states
// and parameters, unless "keepStateOnDisable" is set.
//
// Template fields: "controller" (resource path), "speed" (1),
// "keepStateOnDisable" (false).
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class GameObject;

struct AnimatorStateInfo {
  const AnimatorState* state = nullptr;  ///< nullptr without a controller
  int layer = 0;
  /// Time in the state over its length: 0.5 half way, 1 at the end of the
  /// first pass; it keeps growing (past 1 once a non-looping state is over).
  float normalizedTime = 0;
  float length = 0;  ///< seconds of one pass
  bool loop = false;
  /// True for the state's short name or its full path.
  bool IsName(std::string_view name) const;
  std::string_view name() const;
};

class Animator : public Component {
  TIPTOE_COMPONENT(Animator)

 public:
  /// Passed as normalizedTime: keep playing a state that is already current.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  /// The shared controller played; none until set.
  const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }
  /// Switches controller and starts over from its defaults.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  /// Loads by resource path; false (logged) when it cannot be loaded.
  bool SetController(std::string_view resourcePath);

  /// Jumps to a state. `layer` -1 looks the name up in every layer. With the
  /// default time a state already playing goes on; any other value restarts
  /// it at that normalized time.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
  /// Fades from the current pose into a state over `seconds` (the new state starts at 0).
  void CrossFade(std::string_view stateName, float seconds, int layer = -1);
  /// True when the name resolves in that layer (-1: any).
  bool HasState(std::string_view stateName, int layer = -1) const;

  /// Parameters by name; an unknown name warns once and reads 0.
  void SetBool(std::string_view name, bool value) { SetParameter(name, value ? 1.f : 0.f); }
  bool GetBool(std::string_view name) const { return GetParameter(name) != 0; }
  void SetFloat(std::string_view name, float value) { SetParameter(name, value); }
  float GetFloat(std::string_view name) const { return GetParameter(name); }
  void SetInteger(std::string_view name, int value) { SetParameter(name, static_cast<float>(value)); }
  int GetInteger(std::string_view name) const { return static_cast<int>(GetParameter(name)); }
  /// A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name) { SetParameter(name, 1); }
  void ResetTrigger(std::string_view name) { SetParameter(name, 0); }

  /// Layers of the controller (0 without one).
  int layerCount() const { return static_cast<int>(_layers.size()); }
  /// The current state of a layer; a blank info for a layer out of range.
  AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
  /// True while the layer cross-fades (false out of range).
  bool IsInTransition(int layer = 0) const;

  /// Multiplies every state's playback rate (1 normal).
  float speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  /// When true, re-enabling goes on from where it stopped.
  bool keepStateOnDisable() const { return _keepStateOnDisable; }
  void SetKeepStateOnDisable(bool keep) { _keepStateOnDisable = keep; }

  /// Advances by `dt` seconds (times speed), runs transitions and applies the
  /// pose. LateUpdate calls it with the frame time.
  void Evaluate(float dt);
  /// Back to the default states and parameters; finds the animated objects again.
  void Rebind();

  void OnEnable() override;
  void LateUpdate() override;
  int ExecutionOrder() const override { return -1000; }

 private:
  friend struct AnimatorFields;
  struct LayerRun {
    int state = 0;
    float time = 0;  // seconds in the state (already times the state's speed)
    int fromState = -1;
    float fromTime = 0;
    float fadeDuration = 0;
    float fadeElapsed = 0;
  };

  void SetParameter(std::string_view name, float value);
  float GetParameter(std::string_view name) const;
  int FindParameterOrWarn(std::string_view name) const;
  bool Resolve(std::string_view stateName, int layer, int& outLayer, int& outState) const;
  void StartState(LayerRun& run, int state, float fade, float time);
  bool ConditionsHold(const AnimatorTransition& t) const;
  /// A state left without a cross-fade and the time (seconds in it) whose
  /// pose it hands over; `state` -1 when nothing is owed.
  struct Handover {
    int state = -1;
    float time = 0;
  };
  Handover RunTransitions(int layerIndex, float previousNormalized);
  /// `holdPassEnd`: a looping state sampled exactly at the end of a pass
  /// shows that pass's last key rather than wrapping to its first.
  void SampleState(const AnimatorState& state, float time, std::vector<float>& values, std::vector<char>& mask,
                   bool holdPassEnd = false);
  void Blend(std::vector<float>& dst, std::vector<char>& dstMask, const std::vector<float>& src,
             const std::vector<char>& srcMask, float weight) const;
  void ResolveTargets();

  std::shared_ptr<const AnimatorController> _controller;
  float _speed = 1;
  bool _keepStateOnDisable = false;
  bool _started = false;
  std::vector<LayerRun> _layers;
  std::vector<float> _parameters;
  std::vector<Ref<GameObject>> _targets;
  bool _targetsResolved = false;
  // Pose buffers, sized once per controller: no allocation per frame.
  std::vector<float> _pose, _layerPose, _fromPose;
  std::vector<char> _poseMask, _layerMask, _fromMask;
  mutable std::vector<std::string> _warnedParameters;
};

}  // namespace tiptoe
