// Which keys and gamepad buttons press which pad bits.
#pragma once

#include "app/input/Input.h"

std::uint32_t Bindings_KeyBits(KeyboardMap iMap, int iKey);
std::uint32_t Bindings_HeldKeyBits(KeyboardMap iMap);
std::uint32_t Bindings_GamepadBits(std::uint32_t uButtons);
