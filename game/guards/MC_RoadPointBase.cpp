/*
 * Levels a road point with its parent, keeping local x and z.
 */
#include "game/guards/MC_RoadPointBase.h"

namespace tiptoe {

void MC_RoadPointBase::Init(ZK_GuardBase*) {
  const Vec3 p = transform()->localPosition();
  transform()->SetLocalPosition({p.x, 0, p.z});
}

}  // namespace tiptoe
