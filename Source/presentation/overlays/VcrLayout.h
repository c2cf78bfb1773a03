// Where the replay controls lie on their panel, in pixels; shared with the generator of their pictures.
#pragma once

#include "platform/ui/Geometry.h"

enum VcrButton : int {
    VCR_NONE = -1,
    VCR_CLOSE = 0,
    VCR_PAUSE = 1,
    VCR_PLAY = 2,
    VCR_SLIDER = 3,
    VCR_ROTATE_DOWN = 4,
    VCR_ROTATE_LEFT = 5,
    VCR_ROTATE_RIGHT = 6,
    VCR_ROTATE_UP = 7,
    VCR_STRAFE_DOWN = 8,
    VCR_STRAFE_LEFT = 9,
    VCR_STRAFE_RIGHT = 10,
    VCR_STRAFE_UP = 11,
    VCR_MOVE_IN = 12,
    VCR_MOVE_OUT = 13,
    VCR_ZOOM_IN = 14,
    VCR_ZOOM_OUT = 15,
    VCR_STEP_BACK = 16,
    VCR_STEP_FORWARD = 17,
    VCR_SKIP_BACK = 18,
    VCR_SKIP_FORWARD = 19,
    VCR_TOP_BAR = 20,
    VCR_BUTTON_COUNT = 21,
};

struct VcrButtonArt {
    const char* pszPressed; ///< The picture shown while it is down; the background carries its idle look.
    CRect rect;
};

constexpr VcrButtonArt VCR_BUTTONS[VCR_BUTTON_COUNT] = {
    {"button_close", Box(360, 6, 15, 15)},
    {"button_pause", Box(72, 25, 32, 20)},
    {"button_play", Box(72, 25, 32, 20)},
    {"button_slider", Box(6, 49, 11, 20)},
    {"camera_rotate_down", Box(242, 47, 32, 20)},
    {"camera_rotate_left", Box(276, 47, 32, 20)},
    {"camera_rotate_right", Box(276, 25, 32, 20)},
    {"camera_rotate_up", Box(242, 25, 32, 20)},
    {"camera_strafe_down", Box(174, 47, 32, 20)},
    {"camera_strafe_left", Box(208, 47, 32, 20)},
    {"camera_strafe_right", Box(208, 25, 32, 20)},
    {"camera_strafe_up", Box(174, 25, 32, 20)},
    {"camera_move_in", Box(310, 25, 32, 20)},
    {"camera_move_out", Box(310, 47, 32, 20)},
    {"camera_zoom_in", Box(344, 25, 32, 20)},
    {"camera_zoom_out", Box(344, 47, 32, 20)},
    {"frame_back_1", Box(38, 25, 32, 20)},
    {"frame_forward_1", Box(106, 25, 32, 20)},
    {"frame_back_10", Box(4, 25, 32, 20)},
    {"frame_forward_10", Box(140, 25, 32, 20)},
    {nullptr, Box(0, 0, 344, 24)},
};

constexpr int VCR_WIDTH = 380, VCR_HEIGHT = 72;
constexpr int VCR_SLIDER_TRAVEL = 153;

/// The background comes in four pieces between these edges.
constexpr int VCR_PIECE_COUNT = 4;
constexpr int VCR_PIECE_EDGES[VCR_PIECE_COUNT + 1] = {0, 106, 208, 310, VCR_WIDTH};

/// The pitch review's panel, in three pieces, and on the display its buttons, which borrow these pictures.
constexpr CRect REVIEW_FIRST_PIECE = Box(10, 10, 62, 66);
constexpr int REVIEW_PIECE_COUNT = 3;

constexpr struct {
    VcrButton iLook;
    CRect rect;
} REVIEW_BUTTONS[] = {{VCR_SKIP_BACK, Box(14, 49, 31, 23)},     {VCR_STEP_BACK, Box(48, 49, 31, 23)},
                      {VCR_PLAY, Box(82, 49, 31, 23)},          {VCR_PAUSE, Box(82, 49, 31, 23)},
                      {VCR_STEP_FORWARD, Box(116, 49, 31, 23)}, {VCR_SKIP_FORWARD, Box(150, 49, 31, 23)}};
