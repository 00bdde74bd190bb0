#pragma once
// Gives an object its own copies of its first renderer's materials, so tints
// and fades written at run time stay on this object. The slot at `_index`
// keeps the shared material.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class ZK_MaterialCloner : public Component {
  TIPTOE_COMPONENT(ZK_MaterialCloner)

 public:
  int _index = 1;

  void Awake() override;
};

}  // namespace tiptoe
