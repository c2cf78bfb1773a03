// The four pads as play reads them: what is held and pressed on each, and which of their buttons are which action of
// the game. The machine polls its devices into them before a step; in a network game pads 0 and 2 are this machine's
// and pads 1 and 3 the other's.
#pragma once

#include <cstdint>

constexpr int PAD_COUNT = 4;
constexpr int INPUT_DEVICE_COUNT = 5;

/// Holds the keyboard when no side uses it, so that it can still pause the game.
constexpr int PAUSE_PAD = 2;

enum PadBits : std::uint32_t {
    PAD_LEFT = 1u << 0,
    PAD_DOWN = 1u << 1,
    PAD_RIGHT = 1u << 2,
    PAD_UP = 1u << 3,
    PAD_BUTTON_1 = 1u << 4,
    PAD_BUTTON_2 = 1u << 5,
    PAD_BUTTON_3 = 1u << 6,
    PAD_BUTTON_4 = 1u << 7,
    PAD_BUTTON_5 = 1u << 8,
    PAD_BUTTON_6 = 1u << 9,
    PAD_BUTTON_7 = 1u << 10,
    PAD_BUTTON_8 = 1u << 11,
    PAD_PITCH_REVIEW = 1u << 12,
    PAD_BUTTON_9 = 1u << 13,
    PAD_PANEL_1 = 1u << 14, ///< The six keys that show and change the panels.
    PAD_PANEL_2 = 1u << 15,
    PAD_PANEL_3 = 1u << 16,
    PAD_PANEL_4 = 1u << 17,
    PAD_PANEL_5 = 1u << 18,
    PAD_PANEL_6 = 1u << 19,
    PAD_CHAT_SHOW = 1u << 20,
    PAD_CHAT_TYPE = 1u << 21,
    PAD_PAUSE = 1u << 25,

    PAD_DIRECTIONS = PAD_LEFT | PAD_DOWN | PAD_RIGHT | PAD_UP,
    PAD_SKIP_BUTTONS = PAD_BUTTON_1 | PAD_BUTTON_2 | PAD_BUTTON_3, ///< Any of these ends a replay.
};

/// A 3 x 3 grid, row by row.
enum PadDirection : int {
    PAD_DIR_UP_LEFT = 0,
    PAD_DIR_UP = 1,
    PAD_DIR_UP_RIGHT = 2,
    PAD_DIR_LEFT = 3,
    PAD_DIR_NONE = 4,
    PAD_DIR_RIGHT = 5,
    PAD_DIR_DOWN_LEFT = 6,
    PAD_DIR_DOWN = 7,
    PAD_DIR_DOWN_RIGHT = 8,
    PAD_DIR_COUNT = 9,
};

enum GameAction : int {
    // The fielding side's pitcher
    ACTION_PITCH = 0,
    ACTION_PITCH_OFF_PLATE = 1,
    ACTION_INTENTIONAL_BALL = 2,
    ACTION_PICKOFF = 3,

    // The batting side's batter
    ACTION_SWING = 4,
    ACTION_BUNT = 5,
    ACTION_GUESS_PITCH = 6,

    // The fielding side
    ACTION_LEAP = 7,
    ACTION_DIVE = 8,
    ACTION_SWITCH_FIELDER = 9,
    ACTION_THROW = 10, ///< 10 to 12 serve direction throwing.
    ACTION_RUN_TO_BASE = 11,
    ACTION_CHASE_RUNNER = 12,
    ACTION_THROW_FIRST = 13, ///< 13 to 19 serve one button per base.
    ACTION_THROW_SECOND = 14,
    ACTION_THROW_THIRD = 15,
    ACTION_THROW_HOME = 16,
    ACTION_THROW_RELAY = 17,
    ACTION_RUN_TO_BASE_ALT = 18,
    ACTION_CHASE_RUNNER_ALT = 19,
    ACTION_BACK_PICK = 26,
    ACTION_SHOW_PITCH_KEY = 29,

    // The batting side's runners
    ACTION_RUNNER_ADVANCE = 20,
    ACTION_RUNNER_RETURN = 21,
    ACTION_RUNNER_STOP = 22,
    ACTION_ALL_ADVANCE = 23,
    ACTION_ALL_RETURN = 24,
    ACTION_SLIDE = 25,
    ACTION_LEAD_OFF = 27,
    ACTION_LEAD_BACK = 28,

    // Either side
    ACTION_SHOW_LINE_SCORE = 30,
    ACTION_STATS_SOURCE = 31,
    ACTION_STATS_SPLIT = 32,
    ACTION_SHOW_DUE_UP = 33,
    ACTION_SHOW_RUNNER_INFO = 34,
    ACTION_SHOW_MATCHUP = 35,
    ACTION_PAUSE = 43,
    ACTION_PITCH_REVIEW = 44,
    ACTION_SKIP_SCENE = 45,
    ACTION_TOGGLE_CHAT = 53,
    ACTION_ENTER_CHAT = 54,

    // The free camera
    ACTION_CAMERA_FORWARD = 36,
    ACTION_CAMERA_BACKWARD = 37,
    ACTION_CAMERA_SLIDE = 38,
    ACTION_CAMERA_WIDEN = 39,
    ACTION_CAMERA_NARROW = 40,
    ACTION_CAMERA_FAST = 41,
    ACTION_CAMERA_LEAVE = 42,

    // Replays and pitch review
    ACTION_REPLAY_LEAVE = 46,
    ACTION_REPLAY_PLAY_PAUSE = 47,
    ACTION_REPLAY_STEP_FORWARD = 48,
    ACTION_REPLAY_STEP_BACK = 49,
    ACTION_REPLAY_SKIP_FORWARD = 50,
    ACTION_REPLAY_SKIP_BACK = 51,
    ACTION_REPLAY_FREE_CAMERA = 52,

    ACTION_COUNT = 55,
};

enum KeyboardMap : int {
    KEYBOARD_MAP_GAME = 0,
    KEYBOARD_MAP_MENU = 1,
};

/// Which kind of device drives a pad.
enum PadConfiguration : int {
    PAD_CONFIGURATION_KEYBOARD = 2, ///< In the menus, PAD_BUTTON_4 goes back.
    PAD_CONFIGURATION_GAMEPAD = 8,  ///< In the menus, PAD_BUTTON_2 goes back.
};

struct VirtualPad {
    std::uint32_t iTriggered = 0; ///< PadBits pressed since the last poll.
    std::uint32_t iChanged = 0;
    std::uint32_t iHeld = 0;
    std::uint32_t iLevelMask = 0;  ///< Bits that count as triggered for as long as they are held.
    std::uint32_t iRepeatMask = 0; ///< Bits that repeat while they are held.
    int iRepeatPolls = 0;          ///< Until the next repeat.
    int iConfiguration = PAD_CONFIGURATION_KEYBOARD;
    int iSide = -1; ///< The side it controls, or -1.
    bool abAttached[INPUT_DEVICE_COUNT] = {};
};

/// One side's controller configuration.
struct ActionMap {
    std::uint32_t aiButtons[ACTION_COUNT] = {}; ///< The PadBits of each GameAction.
    int iRunnerLayout = 0;                      ///< 0 or 1: which bases the pad's directions pick for the runners.
};

/// The direction that a set of PadBits stands for.
constexpr PadDirection Input_DirectionFromBits(std::uint32_t iBits)
{
    const int iColumn = (iBits & PAD_LEFT) ? 0 : (iBits & PAD_RIGHT) ? 2 : 1;
    const int iRow = (iBits & PAD_UP) ? 0 : (iBits & PAD_DOWN) ? 2 : 1;
    return static_cast<PadDirection>(iColumn + 3 * iRow);
}

/// Each side's controller configuration.
extern ActionMap g_aActionMaps[2];

/// The pads as last polled; a step reads them through its inputs.
extern VirtualPad g_aPads[PAD_COUNT];

/// The machine names how it reads its devices into g_aPads; a step on this machine polls them first. Without a
/// poller the pads stay as they are.
void Pads_SetPoller(void (*poll)());
void Pads_Poll();

enum ActionOwner { OWNER_FIELDING, OWNER_BATTING, OWNER_ANYONE };

/// Which side's pad an action is read from.
ActionOwner Bindings_GetOwner(GameAction iAction);

/// The buttons that each action has until a side chooses others.
ActionMap Bindings_DefaultActions();

/// The direction held on a pad; none for a side without a pad (-1).
PadDirection Input_GetPadDirection(int iPad);

/// Whether the side that the action belongs to, batting or fielding, has just pressed it or is holding it.
bool Input_IsActionPressed(GameAction iAction);
bool Input_IsActionHeld(GameAction iAction);

/// Whether the action has just been pressed on this pad.
bool Input_PadHasAction(int iPad, GameAction iAction);
