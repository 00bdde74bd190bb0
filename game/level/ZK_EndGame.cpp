/*
 * Registers the exit marker without template fields; ZK_FloorData searches for it.
 */
#include "game/level/ZK_EndGame.h"

TIPTOE_REGISTER_COMPONENT(tiptoe::ZK_EndGame, nullptr)
