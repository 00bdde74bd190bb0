#pragma once
// A state machine description shared by every animator that uses it, loaded
// by resource path ("Anim/Agent" reads resources/Anim/Agent.json):
//   { "parameters": [ {"name": "isScale", "type": "bool", "default": false},
//                     {"name": "speed", "type": "float"}, {"name": "level", "type": "int"},
//                     {"name": "hit", "type": "trigger"} ],
//     "layers": [ {
//       "name": "Base Layer", "weight": 1,
//       "defaultState": "Idle",                         (default: the first state)
//       "states": [ {"name": "Idle", "clip": "Anim/Clips/Agent_Idle", "speed": 1},
//                   {"name": "GetCoin_Char", "clip": { inline clip, see AnimationClip.h }},
//                   {"name": "Empty"} ],                a state without a clip lasts 1 s
//       "transitions": [
//         {"from": "Idle", "to": "Run", "duration": 0.1,
//          "conditions": [ {"parameter": "isRun", "mode": "if"} ]},
//         {"from": "GetCoin_Char", "to": "Idle", "exitTime": 1, "duration": 0.15},
//         {"from": "Any", "to": "Dead", "conditions": [ {"parameter": "hit", "mode": "if"} ]} ] } ] }
// A file with "states" (and "transitions", "defaultState") at the top is one
// layer named "Base Layer". States are known by their name and by the full
// path "<layer>.<name>" ("Base Layer.GetCoin_Char").
//
// Condition modes: "if" / "ifNot" (bool, trigger), "greater" / "less" (float,
// int; against "threshold"), "equals" / "notEqual" (int). A transition fires
// when all its conditions hold and, with "exitTime", once the state's
// normalized time reaches it (each loop for an exit time below 1 on a looping
// state). "duration" is the cross-fade in seconds; without one, a state left
// at its exit time still shows its pose at that point on the frame it is left,
// so what the next state does not drive rests where the old one took it
// (a bounce ends at full size). "Any" transitions are tested
// first and never re-enter the state they lead to unless "canTransitionToSelf".
// Triggers are used up by the transition they fire.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/JsonValue.h"

namespace tiptoe {

class AnimationClip;
struct AnimatedPropertyInfo;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = -1;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  int from = -1;  ///< -1: any state
  int to = -1;
  float duration = 0;
  bool hasExitTime = false;
  float exitTime = 1;
  bool canTransitionToSelf = false;
  std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
  std::string name;
  std::string fullPath;  ///< "<layer>.<name>"
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
  /// For each curve of the clip, its index in the controller's bindings.
  std::vector<int> curveBindings;
  /// Seconds of one pass of the clip; 1 without a clip, so exit times still mean something.
  float length() const;
  /// Whether the clip loops (false without one).
  bool loop() const;
};

struct AnimatorLayer {
  std::string name;
  float weight = 1;
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int FindState(std::string_view name) const;  ///< by name or full path; -1 when absent
};

/// One animated property of one object, shared by every clip that drives it.
struct AnimatorBinding {
  std::string path;
  const AnimatedPropertyInfo* property = nullptr;
  int offset = 0;  ///< first float of its value in an animator's buffers
};

class AnimatorController {
 public:
  /// The controller at a resource path, loaded once; nullptr with an error
  /// line naming the file and the fault when missing or malformed.
  static std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath);
  /// From JSON text; nullptr with `error` set when malformed.
  static std::shared_ptr<AnimatorController> Parse(std::string name, std::string_view text, std::string& error);
  /// Forgets every loaded controller.
  static void ClearCache();

  /// The resource path, or the name given to Parse.
  const std::string& name() const { return _name; }
  /// Parameters, layers and bindings in file order; indexes into them are stable.
  const std::vector<AnimatorParameter>& parameters() const { return _parameters; }
  const std::vector<AnimatorLayer>& layers() const { return _layers; }
  const std::vector<AnimatorBinding>& bindings() const { return _bindings; }
  /// Floats an animator needs to hold one value of every binding.
  int valueCount() const { return _valueCount; }
  /// Index of the parameter or layer of that name; -1 when absent.
  int FindParameter(std::string_view name) const;
  int FindLayer(std::string_view name) const;

 private:
  bool Read(const JsonValue& json, std::string& error);
  bool ReadLayer(const JsonValue& json, std::string name, std::string& error);
  int BindingFor(const std::string& path, const AnimatedPropertyInfo* property);

  std::string _name;
  std::vector<AnimatorParameter> _parameters;
  std::vector<AnimatorLayer> _layers;
  std::vector<AnimatorBinding> _bindings;
  int _valueCount = 0;
};

}  // namespace tiptoe
