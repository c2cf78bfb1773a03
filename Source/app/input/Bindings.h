// Which keys and gamepad buttons press which pad bits, and which pad bits are which actions.
#pragma once

#include "app/input/Input.h"

std::uint32_t Bindings_KeyBits(KeyboardMap iMap, int iKey);
std::uint32_t Bindings_HeldKeyBits(KeyboardMap iMap);
std::uint32_t Bindings_GamepadBits(std::uint32_t uButtons);

ActionMap Bindings_DefaultActions();

enum ActionOwner { OWNER_FIELDING, OWNER_BATTING, OWNER_ANYONE };

ActionOwner Bindings_GetOwner(GameAction iAction);
