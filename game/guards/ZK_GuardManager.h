#pragma once
// The guards of one floor, in hierarchy order. The floor initialises it after
// the prop manager (so event-source props exist before guards register with
// them) and updates it after the props each Playing frame.
#include <vector>

#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class ZK_GuardBase;

class ZK_GuardManager : public Component {
  TIPTOE_COMPONENT(ZK_GuardManager)

 public:
  std::vector<Ref<ZK_GuardBase>> _guardList;

  void Init();
  void DoUpdate(float dt);
  const std::vector<Ref<ZK_GuardBase>>& GuardList() const { return _guardList; }

 private:
  std::vector<Ref<ZK_GuardBase>> _updating;
};

}  // namespace tiptoe
