/*
 * Builds animator controllers from JSON: parameters, layers of states, and the transitions between
 * them. Load goes through a shared cache to Parse, which runs Read, and Read calls ReadLayer per
 * layer. Names are resolved to indices or pointers while reading, so the order matters: parameters
 * before layers, and a layer's states before its default state and transitions. Any error abandons
 * the whole controller, so a half-read one never leaves Parse. The layers share one list of
 * bindings, which lays out every animated value in a flat array.
 */
#include "engine/anim/AnimatorController.h"

#include <map>

#include "engine/core/EngineStateRegistry.h"
#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace tiptoe {
namespace {
// The transparent std::less<> lets Load search with a string_view without building a string first.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
  return cache;
}

// Leaves out untouched and returns false for an unknown word, which ReadLayer turns into an error.
bool ParseMode(std::string_view s, ConditionMode& out) {
  if (s == "if") out = ConditionMode::If;
  else if (s == "ifNot") out = ConditionMode::IfNot;
  else if (s == "greater") out = ConditionMode::Greater;
  else if (s == "less") out = ConditionMode::Less;
  else if (s == "equals") out = ConditionMode::Equals;
  else if (s == "notEqual") out = ConditionMode::NotEqual;
  else return false;
  return true;
}
}  // namespace

// The result is always above 0, also for a clip of length 0 such as one whose only key is at time
// 0, so a time can be divided by it.
float AnimatorState::length() const {
  // A state without motion lasts a second, so exit times still mean something.
  return clip && clip->length() > 0 ? clip->length() : 1.f;
}
bool AnimatorState::loop() const { return clip && clip->loop(); }

// Takes either form of the name, such as "Run" or "Base Layer.Run", and returns the first match,
// or -1. Transitions and the default state are looked up here too, so both forms work in the JSON.
int AnimatorLayer::FindState(std::string_view n) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n || states[i].fullPath == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view n) const {
  for (size_t i = 0; i < _parameters.size(); ++i)
    if (_parameters[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindLayer(std::string_view n) const {
  for (size_t i = 0; i < _layers.size(); ++i)
    if (_layers[i].name == n) return static_cast<int>(i);
  return -1;
}

// Gives each pair of path and property one slot, shared by all states and layers that animate it.
// _valueCount is the running total of floats and so the start of the next slot: if "Show" position
// (3 channels) comes first it starts at 0, "Show" active then starts at 3, and the total becomes
// 4. A repeated pair returns its existing index and adds nothing.
int AnimatorController::BindingFor(const std::string& path, const AnimatedPropertyInfo* property) {
  for (size_t i = 0; i < _bindings.size(); ++i)
    if (_bindings[i].path == path && _bindings[i].property == property) return static_cast<int>(i);
  _bindings.push_back({path, property, _valueCount});
  _valueCount += property->channels;
  return static_cast<int>(_bindings.size() - 1);
}

// Fills a local layer and appends it only once everything has been checked. Bindings are added to
// the controller along the way, though, so after a failure the controller must be dropped, as
// Parse does.
bool AnimatorController::ReadLayer(const JsonValue& json, std::string layerName, std::string& error) {
  AnimatorLayer layer;
  layer.name = std::move(layerName);
  layer.weight = static_cast<float>(json.GetNumber("weight", 1));
  const std::string where = "layer \"" + layer.name + "\"";
  const JsonValue* states = json.Get("states");
  if (!states || !states->IsArray() || states->items().empty()) {
    error = where + ": \"states\" must be a non-empty list";
    return false;
  }
  for (const JsonValue& s : states->items()) {
    if (!s.IsObject() || s.GetString("name").empty()) {
      error = where + ": every state needs a \"name\"";
      return false;
    }
    AnimatorState state;
    state.name = s.GetString("name");
    state.fullPath = layer.name + "." + state.name;
    // Checked before the state is added, so it can't match itself. As FindState also compares full
    // paths, a short name equal to an earlier state's full path is refused as well.
    if (layer.FindState(state.name) >= 0) {
      error = where + ": state \"" + state.name + "\" appears twice";
      return false;
    }
    state.speed = static_cast<float>(s.GetNumber("speed", 1));
    if (const JsonValue* clip = s.Get("clip")) {
      // A string names a clip file, shared through the clip cache; anything else is read as an
      // inline clip that belongs to this state alone.
      if (clip->IsString()) {
        state.clip = AnimationClip::Load(clip->AsString());
        if (!state.clip) {
          error = where + ", state \"" + state.name + "\": no clip \"" + clip->AsString() + "\"";
          return false;
        }
      } else {
        std::string clipError;
        state.clip = AnimationClip::FromJson(_name + ":" + state.name, *clip, clipError);
        if (!state.clip) {
          error = where + ", state \"" + state.name + "\": " + clipError;
          return false;
        }
      }
      // Entry i belongs to curve i of the clip, so the two lists must keep the same order. A state
      // without a clip has no entries.
      for (const auto& curve : state.clip->curves()) state.curveBindings.push_back(BindingFor(curve.path, curve.property));
    }
    layer.states.push_back(std::move(state));
  }
  if (const JsonValue* d = json.Get("defaultState")) {
    // A key that is present but not a string, or names no state, is an error; without the key the
    // layer keeps its initial defaultState.
    layer.defaultState = d->IsString() ? layer.FindState(d->AsString()) : -1;
    if (layer.defaultState < 0) {
      error = where + ": no default state \"" + (d->IsString() ? d->AsString() : std::string("?")) + "\"";
      return false;
    }
  }
  if (const JsonValue* transitions = json.Get("transitions")) {
    if (!transitions->IsArray()) {
      error = where + ": \"transitions\" must be a list";
      return false;
    }
    for (size_t ti = 0; ti < transitions->items().size(); ++ti) {
      const JsonValue& t = transitions->items()[ti];
      const std::string at = where + ", transition " + std::to_string(ti);
      AnimatorTransition tr;
      const std::string from = t.GetString("from"), to = t.GetString("to");
      // -1 stands for "Any" here, while FindState also returns -1 for an unknown name. The check
      // below therefore tests the word again before it treats a negative from as an error.
      tr.from = from == "Any" ? -1 : layer.FindState(from);
      tr.to = layer.FindState(to);
      if ((from != "Any" && tr.from < 0) || tr.to < 0) {
        error = at + ": unknown state \"" + (tr.to < 0 ? to : from) + "\"";
        return false;
      }
      tr.duration = static_cast<float>(t.GetNumber("duration", 0));
      // A value that isn't a number counts as no exit time, so the transition then needs
      // conditions.
      if (const JsonValue* e = t.Get("exitTime"); e && e->IsNumber()) {
        tr.hasExitTime = true;
        tr.exitTime = static_cast<float>(e->AsNumber());
      }
      tr.canTransitionToSelf = t.GetBool("canTransitionToSelf", false);
      if (const JsonValue* conditions = t.Get("conditions")) {
        if (!conditions->IsArray()) {
          error = at + ": \"conditions\" must be a list";
          return false;
        }
        for (const JsonValue& c : conditions->items()) {
          AnimatorCondition cond;
          const std::string param = c.GetString("parameter");
          // Works only because Read has stored all parameters before the first layer. The
          // condition keeps the index, so the parameter order must not change afterwards.
          cond.parameter = FindParameter(param);
          if (cond.parameter < 0) {
            error = at + ": unknown parameter \"" + param + "\"";
            return false;
          }
          if (!ParseMode(c.GetString("mode", "if"), cond.mode)) {
            error = at + ": unknown mode \"" + c.GetString("mode") + "\"";
            return false;
          }
          cond.threshold = static_cast<float>(c.GetNumber("threshold", 0));
          tr.conditions.push_back(cond);
        }
      }
      // With neither, nothing would hold the transition back and it would be free to fire at once.
      if (!tr.hasExitTime && tr.conditions.empty()) {
        error = at + ": needs conditions or an exit time";
        return false;
      }
      layer.transitions.push_back(std::move(tr));
    }
  }
  _layers.push_back(std::move(layer));
  return true;
}

bool AnimatorController::Read(const JsonValue& json, std::string& error) {
  if (!json.IsObject()) {
    error = "expected an object";
    return false;
  }
  if (const JsonValue* params = json.Get("parameters")) {
    if (!params->IsArray()) {
      error = "\"parameters\" must be a list";
      return false;
    }
    for (const JsonValue& p : params->items()) {
      AnimatorParameter param;
      param.name = p.GetString("name");
      const std::string type = p.GetString("type", "bool");
      // FindParameter sees only the parameters read so far, so the second of two equal names is
      // the one refused.
      if (param.name.empty() || FindParameter(param.name) >= 0) {
        error = "parameter names must be present and unique";
        return false;
      }
      if (type == "float") param.type = AnimatorParameterType::Float;
      else if (type == "int") param.type = AnimatorParameterType::Int;
      else if (type == "bool") param.type = AnimatorParameterType::Bool;
      else if (type == "trigger") param.type = AnimatorParameterType::Trigger;
      else {
        error = "parameter \"" + param.name + "\": unknown type \"" + type + "\"";
        return false;
      }
      // Every type is held as a float: true becomes 1, false 0, and numbers are converted.
      if (const JsonValue* d = p.Get("default"))
        param.defaultValue = d->IsBool() ? (d->AsBool() ? 1.f : 0.f) : static_cast<float>(d->AsNumber());
      _parameters.push_back(std::move(param));
    }
  }
  if (const JsonValue* layers = json.Get("layers")) {
    if (!layers->IsArray() || layers->items().empty()) {
      error = "\"layers\" must be a non-empty list";
      return false;
    }
    for (const JsonValue& l : layers->items()) {
      // The number is the count of layers already read, so an unnamed first layer is "Base Layer"
      // and an unnamed second one "Layer 1".
      std::string name = l.GetString("name", _layers.empty() ? "Base Layer" : "Layer " + std::to_string(_layers.size()));
      if (FindLayer(name) >= 0) {
        error = "layer \"" + name + "\" appears twice";
        return false;
      }
      if (!ReadLayer(l, std::move(name), error)) return false;
    }
    return true;
  }
  // Without "layers" the root object itself is read as the single layer, with its "states" and
  // "transitions" at the top level.
  return ReadLayer(json, "Base Layer", error);
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string name, std::string_view text,
                                                             std::string& error) {
  auto json = JsonValue::Parse(text, &error);
  if (!json) return nullptr;
  auto controller = std::make_shared<AnimatorController>();
  // Set before Read, because ReadLayer puts it in front of inline clip names, as in "Door:Open"
  // for state Open of controller Door.
  controller->_name = std::move(name);
  if (!controller->Read(*json, error)) return nullptr;
  return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  const std::string file = std::string(resourcePath) + ".json";
  std::shared_ptr<const AnimatorController> controller;
  if (auto text = Resources::LoadText(resourcePath, ".json")) {
    std::string error;
    controller = Parse(std::string(resourcePath), *text, error);
    if (!controller) Log::Error("animator controller " + file + ": " + error);
  } else {
    Log::Error("animator controller " + file + ": missing");
  }
  // Failures are cached as nullptr as well, so a broken file is reported once and not read again
  // until ClearCache.
  cache.emplace(std::string(resourcePath), controller);
  return controller;
}

void AnimatorController::ClearCache() { Cache().clear(); }
namespace {
// Exists for its initialiser, which registers ClearCache during static initialisation. Cache()
// builds its map on first use, so it doesn't depend on the order in which static objects are set
// up.
const bool kStateReset = EngineStateRegistry::Add(&AnimatorController::ClearCache);
}  // namespace

}  // namespace tiptoe
