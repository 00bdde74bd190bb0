/*
 * Lets a pooled object hand itself back to the pool.
 */
#include "game/core/ZK_ObjectBase.h"

#include "game/level/ZK_ResourcePool.h"

namespace tiptoe {

void ZK_ObjectBase::Resource_Destory() { ZK_ResourcePool::instance()->SaveObject(this); }

}  // namespace tiptoe
