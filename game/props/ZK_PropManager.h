#pragma once
// The props of one floor, in hierarchy order.
#include <vector>

#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class ZK_PropBase;

class ZK_PropManager : public Component {
  TIPTOE_COMPONENT(ZK_PropManager)

 public:
  std::vector<Ref<ZK_PropBase>> _propList;

  /// Collects the active props below this object and initialises them in order.
  void Init();
  void DoUpdate(float dt);
  /// A collected coin leaves the list before it destroys itself.
  void RemoveProp(ZK_PropBase* prop);
  const std::vector<Ref<ZK_PropBase>>& PropList() const { return _propList; }

 private:
  std::vector<Ref<ZK_PropBase>> _updating;
};

}  // namespace tiptoe
