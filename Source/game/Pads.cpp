/*
 * Turns the buttons on the pads into game actions. A table gives each action its owner and default
 * buttons; the defaults fill one map per side, and a query masks a pad's bits with the map of the
 * side that the pad controls. Queries read the pads from the current step's inputs, not from
 * g_aPads, which the poller fills.
 */
#include "game/Pads.h"

#include "game/StepInputs.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <iterator>

VirtualPad g_aPads[PAD_COUNT];

namespace {

void (*poller)() = nullptr;

struct ActionBinding {
    GameAction iAction;
    ActionOwner owner;
    std::uint32_t iBits;
};

// Several actions share a button, such as pitch, throw and throw home on PAD_BUTTON_1, so a press
// answers to all of them and the caller must ask only for those that fit the moment. Rows may
// stand in any order, because each names its action.
constexpr ActionBinding ACTIONS[] = {
    {ACTION_PITCH, OWNER_FIELDING, PAD_BUTTON_1},
    {ACTION_PITCH_OFF_PLATE, OWNER_FIELDING, PAD_BUTTON_2},
    {ACTION_PICKOFF, OWNER_FIELDING, PAD_BUTTON_3},
    {ACTION_INTENTIONAL_BALL, OWNER_FIELDING, PAD_BUTTON_4},
    {ACTION_BACK_PICK, OWNER_FIELDING, PAD_BUTTON_8},
    {ACTION_SHOW_PITCH_KEY, OWNER_FIELDING, PAD_BUTTON_9},
    {ACTION_DIVE, OWNER_FIELDING, PAD_BUTTON_5},
    {ACTION_LEAP, OWNER_FIELDING, PAD_BUTTON_6},
    {ACTION_SWITCH_FIELDER, OWNER_FIELDING, PAD_BUTTON_7},
    {ACTION_THROW, OWNER_FIELDING, PAD_BUTTON_1},
    {ACTION_RUN_TO_BASE, OWNER_FIELDING, PAD_BUTTON_2},
    {ACTION_CHASE_RUNNER, OWNER_FIELDING, PAD_BUTTON_3},
    {ACTION_THROW_HOME, OWNER_FIELDING, PAD_BUTTON_1},
    {ACTION_THROW_FIRST, OWNER_FIELDING, PAD_BUTTON_2},
    {ACTION_THROW_THIRD, OWNER_FIELDING, PAD_BUTTON_3},
    {ACTION_THROW_SECOND, OWNER_FIELDING, PAD_BUTTON_4},
    {ACTION_RUN_TO_BASE_ALT, OWNER_FIELDING, PAD_BUTTON_5},
    {ACTION_CHASE_RUNNER_ALT, OWNER_FIELDING, PAD_BUTTON_6},
    {ACTION_THROW_RELAY, OWNER_FIELDING, PAD_BUTTON_8},

    {ACTION_SWING, OWNER_BATTING, PAD_BUTTON_1},
    {ACTION_BUNT, OWNER_BATTING, PAD_BUTTON_2},
    {ACTION_GUESS_PITCH, OWNER_BATTING, PAD_BUTTON_9},
    {ACTION_SLIDE, OWNER_BATTING, PAD_BUTTON_2},
    {ACTION_RUNNER_RETURN, OWNER_BATTING, PAD_BUTTON_3},
    {ACTION_RUNNER_ADVANCE, OWNER_BATTING, PAD_BUTTON_4},
    {ACTION_ALL_RETURN, OWNER_BATTING, PAD_BUTTON_5},
    {ACTION_ALL_ADVANCE, OWNER_BATTING, PAD_BUTTON_6},
    {ACTION_LEAD_BACK, OWNER_BATTING, PAD_BUTTON_7},
    {ACTION_LEAD_OFF, OWNER_BATTING, PAD_BUTTON_8},
    {ACTION_RUNNER_STOP, OWNER_BATTING, PAD_BUTTON_9},

    {ACTION_SHOW_LINE_SCORE, OWNER_ANYONE, PAD_PANEL_1},
    {ACTION_SHOW_MATCHUP, OWNER_ANYONE, PAD_PANEL_2},
    {ACTION_SHOW_DUE_UP, OWNER_ANYONE, PAD_PANEL_3},
    {ACTION_SHOW_RUNNER_INFO, OWNER_ANYONE, PAD_PANEL_4},
    {ACTION_STATS_SOURCE, OWNER_ANYONE, PAD_PANEL_5},
    {ACTION_STATS_SPLIT, OWNER_ANYONE, PAD_PANEL_6},
    {ACTION_PAUSE, OWNER_ANYONE, PAD_PAUSE},
    {ACTION_PITCH_REVIEW, OWNER_ANYONE, PAD_PITCH_REVIEW},
    {ACTION_SKIP_SCENE, OWNER_ANYONE, PAD_BUTTON_1},
    {ACTION_TOGGLE_CHAT, OWNER_ANYONE, PAD_CHAT_SHOW},
    {ACTION_ENTER_CHAT, OWNER_ANYONE, PAD_CHAT_TYPE},

    {ACTION_CAMERA_FORWARD, OWNER_ANYONE, PAD_BUTTON_4},
    {ACTION_CAMERA_BACKWARD, OWNER_ANYONE, PAD_BUTTON_1},
    {ACTION_CAMERA_SLIDE, OWNER_ANYONE, PAD_BUTTON_3},
    {ACTION_CAMERA_FAST, OWNER_ANYONE, PAD_BUTTON_2},
    {ACTION_CAMERA_WIDEN, OWNER_ANYONE, PAD_BUTTON_5},
    {ACTION_CAMERA_NARROW, OWNER_ANYONE, PAD_BUTTON_6},
    {ACTION_CAMERA_LEAVE, OWNER_ANYONE, PAD_PAUSE},

    {ACTION_REPLAY_LEAVE, OWNER_ANYONE, PAD_PAUSE},
    {ACTION_REPLAY_PLAY_PAUSE, OWNER_ANYONE, PAD_BUTTON_1},
    {ACTION_REPLAY_STEP_FORWARD, OWNER_ANYONE, PAD_BUTTON_2},
    {ACTION_REPLAY_STEP_BACK, OWNER_ANYONE, PAD_BUTTON_3},
    {ACTION_REPLAY_FREE_CAMERA, OWNER_ANYONE, PAD_BUTTON_4},
    {ACTION_REPLAY_SKIP_BACK, OWNER_ANYONE, PAD_BUTTON_5},
    {ACTION_REPLAY_SKIP_FORWARD, OWNER_ANYONE, PAD_BUTTON_6},
};
// Catches an action added without a row, but not a row that repeats one action in place of
// another.
static_assert(std::size(ACTIONS) == ACTION_COUNT);

bool IsPad(int iPad)
{
    return iPad >= 0 && iPad < PAD_COUNT;
}

std::uint32_t ButtonsFor(const VirtualPad& pad, GameAction iAction)
{
    // A pad that controls no side has iSide -1 and uses the first side's map.
    return g_aActionMaps[std::max(pad.iSide, 0)].aiButtons[iAction];
}

// The member pointer picks which bits to test, iTriggered or iHeld, so that presses and holds
// follow the same rules.
bool HasAction(GameAction iAction, std::uint32_t VirtualPad::*bits)
{
    const std::span<const VirtualPad, PAD_COUNT> pads = Game_GetStepInputs().pads;
    // One shared bit is enough: with the default swing on bit 4 (16), triggered bits of 48 give 48
    // & 16 = 16, a press.
    const auto has = [&](const VirtualPad& pad) { return (pad.*bits & ButtonsFor(pad, iAction)) != 0; };
    const ActionOwner owner = Bindings_GetOwner(iAction);
    // Returns before g_pGame is touched, so these actions can be asked for without a game; those
    // of a side need one.
    if (owner == OWNER_ANYONE)
        return std::ranges::any_of(pads, has);
    // Looked up at each call, so the pads change roles as soon as the sides swap batting and
    // fielding.
    const int iPad = (owner == OWNER_BATTING ? g_pGame->pBatting : g_pGame->pFielding)->iPad;
    // A side without a pad has no index into the array, and its actions count as not pressed.
    return IsPad(iPad) && has(pads[iPad]);
}

} // namespace

ActionMap g_aActionMaps[2] = {Bindings_DefaultActions(), Bindings_DefaultActions()};

ActionMap Bindings_DefaultActions()
{
    ActionMap map;
    for (const ActionBinding& binding : ACTIONS)
        map.aiButtons[binding.iAction] = binding.iBits;
    return map;
}

ActionOwner Bindings_GetOwner(GameAction iAction)
{
    // The search result is used unchecked, so the action must have a row in ACTIONS.
    return std::ranges::find(ACTIONS, iAction, &ActionBinding::iAction)->owner;
}

void Pads_SetPoller(void (*poll)())
{
    poller = poll;
}

void Pads_Poll()
{
    if (poller)
        poller();
}

PadDirection Input_GetPadDirection(int iPad)
{
    return Game_GetStepInputs().HeldDirection(iPad);
}

bool Input_IsActionPressed(GameAction iAction)
{
    return HasAction(iAction, &VirtualPad::iTriggered);
}

bool Input_IsActionHeld(GameAction iAction)
{
    return HasAction(iAction, &VirtualPad::iHeld);
}

bool Input_PadHasAction(int iPad, GameAction iAction)
{
    if (!IsPad(iPad))
        return false;
    const VirtualPad& pad = Game_GetStepInputs().pads[iPad];
    // The owner isn't consulted here: a fielding action counts even on the batting side's pad,
    // with that pad's own map.
    return (pad.iTriggered & ButtonsFor(pad, iAction)) != 0;
}
