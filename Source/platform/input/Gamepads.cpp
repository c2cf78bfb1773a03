/*
 * Polls pads and joysticks through SDL and folds buttons, hat, stick and triggers into one bit
 * mask. Gamepads_Update refreshes SDL, closes the slots of devices that have gone and opens new
 * ones in free slots; Gamepads_GetButtons then reads the current values from a slot's handles. The
 * slots and the started flag are shared without a lock, and no device is opened until
 * Gamepads_Start has succeeded.
 */
#include "platform/input/Gamepads.h"

#include <SDL.h>

#include <algorithm>

namespace {

// An SDL axis reaches about 32767 either way, so a stick or trigger counts from roughly 43% of its
// travel.
constexpr int AXIS_THRESHOLD = 14000;

// The triggers are missing because SDL reports them as axes; ReadController adds them.
constexpr std::pair<SDL_GameControllerButton, GamepadButton> CONTROLLER_BUTTONS[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GAMEPAD_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GAMEPAD_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GAMEPAD_RIGHT},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GAMEPAD_UP},
    {SDL_CONTROLLER_BUTTON_A, GAMEPAD_SOUTH},
    {SDL_CONTROLLER_BUTTON_B, GAMEPAD_EAST},
    {SDL_CONTROLLER_BUTTON_X, GAMEPAD_WEST},
    {SDL_CONTROLLER_BUTTON_Y, GAMEPAD_NORTH},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GAMEPAD_LEFT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GAMEPAD_RIGHT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_BACK, GAMEPAD_BACK},
    {SDL_CONTROLLER_BUTTON_START, GAMEPAD_START},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GAMEPAD_LEFT_STICK},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GAMEPAD_RIGHT_STICK},
};

// A null pJoystick marks a free slot. A controller is opened through both interfaces, so Close has
// two handles to give back.
struct Device {
    SDL_Joystick* pJoystick = nullptr;
    SDL_GameController* pController = nullptr; ///< When its layout is known.
};

Device devices[MAX_GAMEPADS];
bool bStarted = false;

std::uint32_t Bit(int iButton, bool bDown)
{
    return std::uint32_t{bDown} << iButton;
}

// SDL's y axis grows downwards, so a negative y is up. A diagonal sets two bits.
std::uint32_t StickBits(int x, int y)
{
    return Bit(GAMEPAD_LEFT, x < -AXIS_THRESHOLD) | Bit(GAMEPAD_RIGHT, x > AXIS_THRESHOLD) |
           Bit(GAMEPAD_UP, y < -AXIS_THRESHOLD) | Bit(GAMEPAD_DOWN, y > AXIS_THRESHOLD);
}

std::uint32_t ReadController(SDL_GameController* pController)
{
    const auto axis = [&](SDL_GameControllerAxis which) { return SDL_GameControllerGetAxis(pController, which); };
    std::uint32_t uBits = StickBits(axis(SDL_CONTROLLER_AXIS_LEFTX), axis(SDL_CONTROLLER_AXIS_LEFTY)) |
                          Bit(GAMEPAD_LEFT_TRIGGER, axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > AXIS_THRESHOLD) |
                          Bit(GAMEPAD_RIGHT_TRIGGER, axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > AXIS_THRESHOLD);
    for (const auto& [theirs, ours] : CONTROLLER_BUTTONS)
        uBits |= Bit(ours, SDL_GameControllerGetButton(pController, theirs));
    return uBits;
}

// Button 0 becomes bit 4, GAMEPAD_SOUTH, and button 11 the last bit, 15; further buttons are
// ignored. SDL answers 0 for a hat, axis or button that the device lacks.
std::uint32_t ReadJoystick(SDL_Joystick* pJoystick)
{
    const int iHat = SDL_JoystickGetHat(pJoystick, 0);
    std::uint32_t uBits = StickBits(SDL_JoystickGetAxis(pJoystick, 0), SDL_JoystickGetAxis(pJoystick, 1)) |
                          Bit(GAMEPAD_LEFT, iHat & SDL_HAT_LEFT) | Bit(GAMEPAD_RIGHT, iHat & SDL_HAT_RIGHT) |
                          Bit(GAMEPAD_UP, iHat & SDL_HAT_UP) | Bit(GAMEPAD_DOWN, iHat & SDL_HAT_DOWN);
    for (int iButton = GAMEPAD_SOUTH; iButton < NUM_GAMEPAD_BUTTONS; ++iButton)
        uBits |= Bit(iButton, SDL_JoystickGetButton(pJoystick, iButton - GAMEPAD_SOUTH));
    return uBits;
}

void Close(Device& device)
{
    if (device.pController)
        SDL_GameControllerClose(device.pController);
    if (device.pJoystick)
        SDL_JoystickClose(device.pJoystick);
    device = {};
}

// Asking for the instance ID finds devices that are already open, which would otherwise take a
// second slot at each update. When all slots are full a new device waits, and is tried again next
// time.
void OpenNewDevices()
{
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        Device* pFree = std::ranges::find(devices, nullptr, &Device::pJoystick);
        if (pFree != std::end(devices) && !SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i)))
            *pFree = {SDL_JoystickOpen(i), SDL_IsGameController(i) ? SDL_GameControllerOpen(i) : nullptr};
    }
}

} // namespace

void Gamepads_Start()
{
    // The window is not SDL's, and neither are the signals.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Hints must be set before SDL starts, which is when it reads them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    bStarted = bStarted || SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    Gamepads_Update();
}

void Gamepads_Stop()
{
    if (!bStarted)
        return;
    std::ranges::for_each(devices, Close);
    SDL_Quit();
    bStarted = false;
}

void Gamepads_Update()
{
    if (!bStarted)
        return;
    SDL_JoystickUpdate();
    // State is read directly and the events are never fetched, so they are thrown away before they
    // pile up.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (Device& device : devices)
        if (device.pJoystick && !SDL_JoystickGetAttached(device.pJoystick))
            Close(device);
    OpenNewDevices();
}

bool Gamepads_IsPresent(int iPad)
{
    return devices[iPad].pJoystick != nullptr;
}

// The index must be from 0 to MAX_GAMEPADS - 1; it is not checked.
std::uint32_t Gamepads_GetButtons(int iPad)
{
    const Device& device = devices[iPad];
    return device.pController ? ReadController(device.pController)
           : device.pJoystick ? ReadJoystick(device.pJoystick)
                              : 0;
}
