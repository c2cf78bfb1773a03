// The mouse during a game: rectangles of the 3D picture that react to it, in the picture's own pixels at whatever
// resolution it is drawn.
#pragma once

#include "platform/ui/Messages.h"

#include <functional>
#include <span>

enum HotEvent {
    HOT_OVER = 0,
    HOT_LEFT_CLICK = 1, ///< When the button comes up.
    HOT_RIGHT_CLICK = 2,
    HOT_LEFT_DOWN = 3,
    HOT_RIGHT_DOWN = 4,
    HOT_DRAG = 5, ///< Goes to the rectangle in which the button went down.
};

enum HotStackState { HOT_REGIONS_REMAIN = 2, HOT_REGIONS_EMPTY = 4 };

/// For a drag, `movement` is the way since the last one; what the callback takes off it is offered again.
using HotRegionCallback = void (*)(int iRegion, HotEvent event, CPoint& movement);

/// Only the list on top of the stack reacts. The cursor is hidden when the last one is popped.
void Input_PushHotRegions(std::span<const CRect> regions, HotRegionCallback callback);
HotStackState Input_PopHotRegions();
void Input_ClearHotRegions();

/// Gives the list on top new rectangles; a drag goes on.
void Input_MoveHotRegions(std::span<const CRect> regions);

/// One further rectangle, which gets the clicks that no region takes.
void Input_SetHotRect(const CRect& rect, void (*callback)(HotEvent event));
void Input_ClearHotRect();

bool Input_IsMouseButtonHeld();
bool Input_IsCursorShown();

/// The main window passes its mouse messages on, with points in the frame's 800 x 600, which the picture fills.
void Input_OnMouse(const MSG& msg);
