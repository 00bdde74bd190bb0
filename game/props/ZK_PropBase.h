#pragma once
// Base of every prop of a floor. Props are driven by the floor's prop
// manager, not by the engine: Init once when the floor is built, DoUpdate each
// Playing frame. Their physics reactions run whenever physics reports them.
#include "engine/resources/ComponentRegistry.h"
#include "game/props/EPropType.h"

namespace tiptoe {

class ZK_PropBase : public Component {
 public:
  EPropType _propType = EPropType::Decorate;

  virtual void Init() {}
  virtual void DoUpdate(float /*dt*/) {}

  /// The "_propType" field every prop has.
  template <class T>
  static void DescribeFields(ComponentType<T>& type) {
    type.Field("_propType", static_cast<decltype(ZK_PropBase::_propType) T::*>(&ZK_PropBase::_propType));
  }
};

}  // namespace tiptoe
