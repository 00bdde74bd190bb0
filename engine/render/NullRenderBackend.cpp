/*
 * Answers target size queries from Screen, as this backend owns no surface.
 */
#include "engine/input/Input.h"
#include "engine/render/NullRenderBackend.h"

namespace tiptoe {

int NullRenderBackend::targetWidth() const { return Screen::width(); }
int NullRenderBackend::targetHeight() const { return Screen::height(); }

}  // namespace tiptoe
