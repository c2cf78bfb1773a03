/*
 * Translates keys and gamepad buttons into the game's PAD_ bits. Each device has a table of pairs,
 * and Gather combines the bits of the pairs whose input counts as down. The callers differ only in
 * the table and in that test: one given key, the keys held now, or a mask of buttons.
 */
#include "app/input/Bindings.h"

#include "platform/input/Gamepads.h"
#include "platform/ui/Ui.h"

#include <algorithm>

namespace {

struct Binding {
    // A key code in the keyboard tables, a bit's position in the button mask in the gamepad table.
    int iInput;
    std::uint32_t iBits;
};

/// W, A, S and D lie like the bases and like a gamepad's four buttons.
constexpr Binding GAME_KEYS[] = {
    {VK_LEFT, PAD_LEFT},      {VK_DOWN, PAD_DOWN},      {VK_RIGHT, PAD_RIGHT},    {VK_UP, PAD_UP},
    {VK_SPACE, PAD_BUTTON_1}, {'S', PAD_BUTTON_1},      {'D', PAD_BUTTON_2},      {'A', PAD_BUTTON_3},
    {'W', PAD_BUTTON_4},      {'Q', PAD_BUTTON_5},      {'E', PAD_BUTTON_6},      {'Z', PAD_BUTTON_7},
    {'C', PAD_BUTTON_8},      {'X', PAD_BUTTON_9},      {'R', PAD_PITCH_REVIEW},  {VK_ESCAPE, PAD_PAUSE},
    {VK_F1, PAD_PANEL_1},     {VK_F1 + 1, PAD_PANEL_2}, {VK_F1 + 2, PAD_PANEL_3}, {VK_F1 + 3, PAD_PANEL_4},
    {VK_F1 + 4, PAD_PANEL_5}, {VK_F1 + 5, PAD_PANEL_6}, {VK_F12, PAD_CHAT_SHOW},  {VK_RETURN, PAD_CHAT_TYPE},
};

// Return confirms here, while in GAME_KEYS it opens chat typing, so the map in use decides what a
// key does.
constexpr Binding MENU_KEYS[] = {
    {VK_LEFT, PAD_LEFT},     {VK_DOWN, PAD_DOWN},       {VK_RIGHT, PAD_RIGHT},
    {VK_UP, PAD_UP},         {VK_RETURN, PAD_BUTTON_1}, {VK_SPACE, PAD_BUTTON_1},
    {VK_BACK, PAD_BUTTON_4}, {VK_ESCAPE, PAD_PAUSE},    {VK_F12, PAD_CHAT_SHOW},
};

constexpr Binding GAMEPAD_BUTTONS[] = {
    {GAMEPAD_LEFT, PAD_LEFT},
    {GAMEPAD_DOWN, PAD_DOWN},
    {GAMEPAD_RIGHT, PAD_RIGHT},
    {GAMEPAD_UP, PAD_UP},
    {GAMEPAD_SOUTH, PAD_BUTTON_1},
    {GAMEPAD_EAST, PAD_BUTTON_2},
    {GAMEPAD_WEST, PAD_BUTTON_3},
    {GAMEPAD_NORTH, PAD_BUTTON_4},
    {GAMEPAD_LEFT_SHOULDER, PAD_BUTTON_5},
    {GAMEPAD_RIGHT_SHOULDER, PAD_BUTTON_6},
    {GAMEPAD_LEFT_TRIGGER, PAD_BUTTON_7},
    {GAMEPAD_RIGHT_TRIGGER, PAD_BUTTON_8},
    {GAMEPAD_LEFT_STICK, PAD_BUTTON_9},
    {GAMEPAD_RIGHT_STICK, PAD_PANEL_1},
    {GAMEPAD_BACK, PAD_PITCH_REVIEW},
    {GAMEPAD_START, PAD_PAUSE},
};

// Several inputs may share a bit, as Space and S do; the OR sets it once, however many are down.
std::uint32_t Gather(std::span<const Binding> bindings, auto isDown)
{
    std::uint32_t iBits = 0;
    for (const Binding& binding : bindings)
        if (isDown(binding.iInput))
            iBits |= binding.iBits;
    return iBits;
}

std::span<const Binding> KeysOf(KeyboardMap iMap)
{
    // The tables differ in length and so in type; the explicit span gives both branches one type.
    return iMap == KEYBOARD_MAP_MENU ? std::span<const Binding>(MENU_KEYS) : GAME_KEYS;
}

} // namespace

std::uint32_t Bindings_KeyBits(KeyboardMap iMap, int iKey)
{
    // A key that isn't in the map gives 0.
    return Gather(KeysOf(iMap), [=](int iBound) { return iBound == iKey; });
}

std::uint32_t Bindings_HeldKeyBits(KeyboardMap iMap)
{
    return Gather(KeysOf(iMap), Ui_IsKeyDown);
}

std::uint32_t Bindings_GamepadBits(std::uint32_t uButtons)
{
    // The shift binds tighter than the &, so this tests the single bit at position iButton.
    return Gather(GAMEPAD_BUTTONS, [=](int iButton) { return uButtons >> iButton & 1; });
}
