/*
 * Turns what is held on the keyboard and gamepads into the state of the virtual pads in g_aPads.
 * Input_Poll, handed to Pads_SetPoller as the program starts, reads every device into `devices`
 * and then merges the attached ones into each pad. Key-down messages gather in iTappedKeyBits
 * between polls, and the next poll takes them. Input_BindTeamPads decides which device feeds which
 * pad from the teams in g_pGame, so those must be set first.
 */
#include "app/input/Input.h"

#include "app/App.h"
#include "app/input/Bindings.h"
#include "league/GameRecord.h"
#include "platform/input/Gamepads.h"

#include <algorithm>
#include <utility>

namespace {

// Both counts are in polls: a button held after its press repeats on the 10th poll after it, then
// on the 13th, the 16th and so on.
constexpr int POLLS_BEFORE_REPEAT = 10;
constexpr int POLLS_BETWEEN_REPEATS = 3;

struct InputDevice {
    std::uint32_t iHeld = 0;
    std::uint32_t iPressed = 0; ///< Since the last poll.
};

InputDevice devices[INPUT_DEVICE_COUNT];
KeyboardMap keyboardMap = KEYBOARD_MAP_GAME;
std::uint32_t iTappedKeyBits = 0;
std::uint32_t (*deviceReader)(int iDevice) = nullptr;

/// Every program that runs play polls the devices before each of its steps, as it is started.
[[maybe_unused]] const bool bPolledForPlay = (Pads_SetPoller(Input_Poll), true);

bool IsPad(int iPad)
{
    return iPad >= 0 && iPad < PAD_COUNT;
}

bool IsDevice(int iDevice)
{
    return iDevice >= 0 && iDevice < INPUT_DEVICE_COUNT;
}

// The keyboard's presses come from the tapped keys, so a key released and pressed again between
// two polls still counts. Gamepads have only their held bits to compare: 0011 before and 0110 now
// gives 0100 as pressed. The old bits are read here before Input_Poll overwrites them.
InputDevice ReadDevice(int iDevice)
{
    if (iDevice == KEYBOARD_DEVICE && !deviceReader) {
        // Taken even during text entry, so that typed letters do not act as buttons once it ends.
        const std::uint32_t iTapped = std::exchange(iTappedKeyBits, 0);
        if (g_app.bTextEntry)
            return {};
        return {Bindings_HeldKeyBits(keyboardMap) | iTapped, iTapped};
    }
    const std::uint32_t iHeld =
        deviceReader ? deviceReader(iDevice) : Bindings_GamepadBits(Gamepads_GetButtons(iDevice - 1));
    return {iHeld, iHeld & ~devices[iDevice].iHeld};
}

// Needs pad.iHeld to be this poll's already. Releasing all repeat buttons, or a new press of one,
// starts the long wait again; the press itself reaches iTriggered without this function.
std::uint32_t TakeRepeats(VirtualPad& pad, std::uint32_t iPressed)
{
    const std::uint32_t iRepeating = pad.iHeld & pad.iRepeatMask;
    if (!iRepeating || iPressed & pad.iRepeatMask) {
        pad.iRepeatPolls = POLLS_BEFORE_REPEAT;
        return 0;
    }
    if (--pad.iRepeatPolls > 0)
        return 0;
    pad.iRepeatPolls = POLLS_BETWEEN_REPEATS;
    return iRepeating;
}

void UpdatePad(VirtualPad& pad)
{
    InputDevice merged;
    for (int iDevice = 0; iDevice < INPUT_DEVICE_COUNT; ++iDevice) {
        if (!pad.abAttached[iDevice])
            continue;
        merged.iHeld |= devices[iDevice].iHeld;
        merged.iPressed |= devices[iDevice].iPressed;
        if (devices[iDevice].iPressed)
            pad.iConfiguration = iDevice == KEYBOARD_DEVICE ? PAD_CONFIGURATION_KEYBOARD : PAD_CONFIGURATION_GAMEPAD;
    }
    // A button let go and pressed again between polls is held both times, so the XOR alone would
    // miss it.
    pad.iChanged = (pad.iHeld ^ merged.iHeld) | merged.iPressed;
    pad.iHeld = merged.iHeld;
    pad.iTriggered = merged.iPressed | (pad.iHeld & pad.iLevelMask) | TakeRepeats(pad, merged.iPressed);
}

std::uint32_t ButtonsFor(const VirtualPad& pad, GameAction iAction)
{
    return g_aActionMaps[std::max(pad.iSide, 0)].aiButtons[iAction];
}

/// A side whose gamepad has gone gets the keyboard, unless the other side has that.
int DeviceOf(int iSide, bool bKeyboardTaken)
{
    const std::vector<int> present = Input_GetPresentDevices();
    int iController = g_pGame->aTeams[iSide].iController;
    if (iController == NO_CONTROLLER)
        iController = Input_GetDefaultController(iSide);
    // With the keyboard and the second gamepad present the list is {0, 2}: controller 1 means
    // device 2, and controller 2 is past the end, so it falls to the keyboard.
    const int iDevice = iController >= 0 && iController < std::ssize(present) ? present[iController] : KEYBOARD_DEVICE;
    return iDevice == KEYBOARD_DEVICE && bKeyboardTaken ? -1 : iDevice;
}

} // namespace

void Input_Init()
{
    Gamepads_Start();
    std::ranges::fill(g_aPads, VirtualPad{});
    Input_SelectSideMaps();
}

void Input_Shutdown()
{
    Gamepads_Stop();
}

std::vector<int> Input_GetPresentDevices()
{
    Gamepads_Update();
    std::vector<int> present{KEYBOARD_DEVICE};
    for (int iGamepad = 0; iGamepad < MAX_GAMEPADS; ++iGamepad)
        if (deviceReader || Gamepads_IsPresent(iGamepad))
            present.push_back(iGamepad + 1);
    return present;
}

int Input_GetDefaultController(int iSide)
{
    const bool bSecondPerson = iSide == SIDE_VISITORS && g_pGame->aTeams[SIDE_HOME].IsHuman() && !g_pGame->bNetwork;
    return Input_GetControllerForTurn(bSecondPerson ? 1 : 0, static_cast<int>(Input_GetPresentDevices().size()));
}

// nAttached counts the keyboard: with 3 attached, turns 0 and 1 give 1 and 2; with 2 they give 1
// and 0, the keyboard.
int Input_GetControllerForTurn(int iTurn, int nAttached)
{
    if (nAttached <= 1)
        return KEYBOARD_DEVICE;
    return (1 + iTurn) % nAttached;
}

void Input_OnKeyDown(int iKey)
{
    iTappedKeyBits |= Bindings_KeyBits(keyboardMap, iKey);
}

void Input_SetDeviceReader(std::uint32_t (*reader)(int))
{
    deviceReader = reader;
}

void Input_Poll()
{
    Gamepads_Update();
    // All devices are read before any pad, so pads that share a device see the same press.
    for (int iDevice = 0; iDevice < INPUT_DEVICE_COUNT; ++iDevice)
        devices[iDevice] = ReadDevice(iDevice);
    std::ranges::for_each(g_aPads, UpdatePad);
}

bool Input_IsFreeCamAction(GameAction iAction)
{
    if (iAction == ACTION_CAMERA_LEAVE)
        return Input_PadHasAction(0, iAction) || Input_PadHasAction(PAUSE_PAD, iAction);
    return g_aPads[0].iHeld & ButtonsFor(g_aPads[0], iAction);
}

void Input_ForgetTappedKeys()
{
    iTappedKeyBits = 0;
}

void Input_ClearPad(int iPad)
{
    if (IsPad(iPad))
        g_aPads[iPad] = {.iSide = g_aPads[iPad].iSide};
}

void Input_SetPadLevelMask(int iPad, std::uint32_t iMask)
{
    if (IsPad(iPad))
        g_aPads[iPad].iLevelMask = iMask;
}

void Input_SetPadRepeatMask(int iPad, std::uint32_t iMask)
{
    if (IsPad(iPad))
        g_aPads[iPad].iRepeatMask = iMask;
}

// Taps already gathered keep the bits of the old map, since Input_OnKeyDown translated them; held
// keys are looked up in the new one from the next poll.
void Input_SetKeyboardMap(KeyboardMap iMap)
{
    keyboardMap = iMap;
}

void Input_AttachDevice(int iPad, int iDevice)
{
    if (IsPad(iPad) && IsDevice(iDevice))
        g_aPads[iPad].abAttached[iDevice] = true;
}

void Input_DetachDevice(int iPad, int iDevice)
{
    if (IsPad(iPad) && IsDevice(iDevice))
        g_aPads[iPad].abAttached[iDevice] = false;
}

void Input_AttachAllDevices(int iPad)
{
    for (const int iDevice : Input_GetPresentDevices())
        Input_AttachDevice(iPad, iDevice);
}

void Input_AttachDevicesToPads()
{
    Input_BindTeamPads();
    // Twice, so that a button still held from the menus is neither a press nor a change.
    Input_Poll();
    Input_Poll();
}

// The home side chooses first. If both people are set to the keyboard, DeviceOf gives -1 for the
// visitors, and their pad keeps its side but has no device.
void Input_BindTeamPads()
{
    std::ranges::fill(g_aPads, VirtualPad{});
    bool bKeyboardTaken = false;
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
        const TeamBlock& team = g_pGame->aTeams[iSide];
        if (!team.IsHuman() || !IsPad(team.iPad))
            continue;
        g_aPads[team.iPad].iSide = iSide;
        if (team.bRemoteSide)
            continue;
        const int iDevice = DeviceOf(iSide, bKeyboardTaken);
        Input_AttachDevice(team.iPad, iDevice);
        bKeyboardTaken |= iDevice == KEYBOARD_DEVICE;
    }
    if (!bKeyboardTaken)
        Input_AttachDevice(PAUSE_PAD, KEYBOARD_DEVICE);
}

void Input_SelectSideMaps()
{
    std::ranges::fill(g_aActionMaps, Bindings_DefaultActions());
}

void Input_ResetSideControl()
{
    TeamBlock& person = g_pGame->aTeams[SIDE_HOME];
    TeamBlock& computer = g_pGame->aTeams[SIDE_VISITORS];
    g_pGame->nHumanSides = 1;
    g_pGame->bSimulated = false;
    person.iManagedBy = MANAGED_BY_HUMAN;
    person.iPad = 0;
    computer.iManagedBy = MANAGED_BY_COMPUTER;
    computer.iPad = NO_PAD;
}
