/*
 * Registers the inverted mask with the base class's showMaskGraphic as a field.
 */
#include "game/ui/RevertMask.h"

#include "engine/ui/UIFields.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(RevertMask, [](auto& t) { BaseField(t, "showMaskGraphic", &Mask::showMaskGraphic); })

}  // namespace tiptoe
