#include "presentation/world/GameWorld.h"

GameWorld g_world;
