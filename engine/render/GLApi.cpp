/*
 * Looks up each listed GL function by name, stopping at the first that is absent.
 */
#include "engine/render/GLApi.h"

namespace tiptoe {

bool GLApi::Load(void* (*getProc)(const char*), const char** missing) {
#define TIPTOE_GL_LOAD(type, name)                                \
  name = reinterpret_cast<type>(getProc("gl" #name));             \
  if (!name) {                                                    \
    if (missing) *missing = "gl" #name;                           \
    return false;                                                 \
  }
  // Expands to one lookup and check per row, in the order of the list.
  TIPTOE_GL_FUNCTIONS(TIPTOE_GL_LOAD)
#undef TIPTOE_GL_LOAD
  return true;
}

}  // namespace tiptoe
