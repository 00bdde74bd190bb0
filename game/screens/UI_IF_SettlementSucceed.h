#pragma once
#include "game/screens/UI_IF_ChestRoom.h"
