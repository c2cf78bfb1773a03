// A manager's orders for the coming pitch and his defensive alignment: the two words that play reads. A person who
// only manages gives both in his menus; the computer chooses the alignment for its own side, and for a person who
// asks it to.
#pragma once

#include <cstdint>

/// The bits of `iManageOnlyFlags`.
enum ManageOnlyOrder : std::uint32_t {
    ORDER_TAKE_PITCH = 1u << 0,
    ORDER_SWING = 1u << 1,
    ORDER_SACRIFICE_BUNT = 1u << 2,
    ORDER_SQUEEZE = 1u << 3,
    ORDER_HIT_AND_RUN = 1u << 4,
    ORDER_STEAL_SECOND = 1u << 5,
    ORDER_STEAL_THIRD = 1u << 6,
    ORDER_STEAL_HOME = 1u << 7,
    ORDER_BUTCHER_BOY = 1u << 8,
    ORDER_BUNT = 1u << 9,
    ORDER_INTENTIONAL_WALK = 1u << 10,
    ORDER_PITCH_AROUND = 1u << 11,
    ORDER_PITCH_OUT = 1u << 12,
    ORDER_BEAN_BALL = 1u << 13,
    ORDER_PIPE_IT = 1u << 14,
    ORDER_PICKOFF_FIRST = 1u << 15,
    ORDER_PICKOFF_SECOND = 1u << 16,
    ORDER_PICKOFF_THIRD = 1u << 17,

    ORDERS_OFFENSIVE = 0x003FF,
    ORDERS_DEFENSIVE = 0x3FC00,
    /// These stand for the whole at-bat; the others last one pitch.
    ORDERS_STANDING = ORDER_SACRIFICE_BUNT | ORDER_INTENTIONAL_WALK | ORDER_PITCH_AROUND,
};

/// The bits of the defensive alignment: one of each group is set, and two are switches.
enum AlignmentBits : std::uint32_t {
    ALIGN_OF_SPREAD_BUNCHED = 1u << 0,
    ALIGN_OF_SPREAD_NORMAL = 1u << 1,
    ALIGN_OF_SPREAD_GUARD_LINES = 1u << 2,
    ALIGN_OF_SPREAD_MASK = 0x7u << 0,

    ALIGN_OF_DEPTH_CLOSE_IN = 1u << 3,
    ALIGN_OF_DEPTH_SHALLOW = 1u << 4,
    ALIGN_OF_DEPTH_NORMAL = 1u << 5,
    ALIGN_OF_DEPTH_DEEP = 1u << 6,
    ALIGN_OF_DEPTH_MASK = 0xFu << 3,

    ALIGN_OF_SHIFT_FAR_LEFT = 1u << 7,
    ALIGN_OF_SHIFT_LEFT = 1u << 8,
    ALIGN_OF_SHIFT_NORMAL = 1u << 9,
    ALIGN_OF_SHIFT_RIGHT = 1u << 10,
    ALIGN_OF_SHIFT_FAR_RIGHT = 1u << 11,
    ALIGN_OF_SHIFT_MASK = 0x1Fu << 7,

    ALIGN_IF_DEFENSE_DOUBLE_PLAY = 1u << 12,
    ALIGN_IF_DEFENSE_NORMAL = 1u << 13,
    ALIGN_IF_DEFENSE_GUARD_LINES = 1u << 14,
    ALIGN_IF_DEFENSE_MASK = 0x7u << 12,

    ALIGN_IF_DEPTH_SHALLOW = 1u << 15,
    ALIGN_IF_DEPTH_NORMAL = 1u << 16,
    ALIGN_IF_DEPTH_BACK = 1u << 17,
    ALIGN_IF_DEPTH_MASK = 0x7u << 15,

    ALIGN_IF_SHIFT_FAR_LEFT = 1u << 18,
    ALIGN_IF_SHIFT_LEFT = 1u << 19,
    ALIGN_IF_SHIFT_NORMAL = 1u << 20,
    ALIGN_IF_SHIFT_RIGHT = 1u << 21,
    ALIGN_IF_SHIFT_FAR_RIGHT = 1u << 22,
    ALIGN_IF_SHIFT_MASK = 0x1Fu << 18,

    ALIGN_HOLD_RUNNER = 1u << 23,
    ALIGN_BUNT_DEFENSE = 1u << 24,

    ALIGN_DEFAULT = ALIGN_OF_SPREAD_NORMAL | ALIGN_OF_DEPTH_NORMAL | ALIGN_OF_SHIFT_NORMAL | ALIGN_IF_DEFENSE_NORMAL |
                    ALIGN_IF_DEPTH_BACK | ALIGN_IF_SHIFT_NORMAL,
};

/// Play depends on both words, so they are saved with the game.
struct ManageOnlyState {
    std::uint32_t iManageOnlyFlags = 0;
    std::uint32_t iDefensiveAlignment = ALIGN_DEFAULT;
};

extern ManageOnlyState g_manageOnly;

/// The orders (`ManageOnlyOrder` bits) and the defensive alignment (`AlignmentBits`) in force. The menu of a side
/// managed only and the computer manager set them; the flow, the controls and the defense's positioning read them.
std::uint32_t Menu_GetManageOnlyFlags();
void Menu_SetManageOnlyFlags(std::uint32_t iOrders);
std::uint32_t Menu_GetAlignmentFlags();
void Menu_SetAlignmentFlags(std::uint32_t iAlignment);
