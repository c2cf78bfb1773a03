/*
 * Keeps a stack of rectangle lists with callbacks and sends mouse messages to the topmost list, in
 * picture pixels. Input_OnMouse converts the point, then either continues a drag or reports the
 * event to the region under it; clicks and right presses that no region takes may go to the single
 * hot rectangle. All state lies in `mouse`, including whether the game wants the cursor.
 */
#include "app/input/Mouse.h"

#include "app/App.h"
#include "app/input/Input.h"
#include "platform/ui/Ui.h"
#include "presentation/overlays/HudPanel.h"

#include <algorithm>
#include <cmath>

namespace {

struct HotRegions {
    std::vector<CRect> rects;
    HotRegionCallback callback;
};

struct {
    std::vector<HotRegions> stack;
    CRect hotRect;
    void (*hotRectCallback)(HotEvent) = nullptr;
    bool bCursorShown = false;
    bool bButtonHeld = false;
    // An index into the list on top, -1 for none. Pushing and popping reset it, so Drag can rely
    // on a list being there.
    int iDragged = -1;
    CPoint dragPoint;
} mouse;

/// The picture's pixel under the middle of a pixel of the frame, which the picture fills at every resolution. A point
/// left of or above the picture stays outside it.
int FrameToPicture(int iFrame, int nFramePixels, int nPicturePixels)
{
    // Floored, since a bare cast rounds toward zero: with both sizes equal, -1 becomes -0.5, and
    // the cast would put it at 0, inside the picture.
    return static_cast<int>(std::floor((iFrame + 0.5) * nPicturePixels / nFramePixels));
}

CPoint InPicture(CPoint framePoint)
{
    const HudPoint picture = Hud_ScreenSize();
    return {FrameToPicture(framePoint.x, FRAME_WIDTH, picture.x),
            FrameToPicture(framePoint.y, FRAME_HEIGHT, picture.y)};
}

// Where rectangles overlap, the first in the list wins.
int FindRegion(CPoint point)
{
    if (mouse.stack.empty())
        return -1;
    const std::vector<CRect>& rects = mouse.stack.back().rects;
    const auto it = std::ranges::find_if(rects, [&](const CRect& rect) { return rect.Contains(point); });
    return it == rects.end() ? -1 : static_cast<int>(it - rects.begin());
}

void Report(HotEvent event, CPoint point)
{
    CPoint noMovement;
    if (const int iRegion = FindRegion(point); iRegion >= 0)
        mouse.stack.back().callback(iRegion, event, noMovement);
    else if (event != HOT_OVER && event != HOT_LEFT_DOWN && mouse.hotRectCallback && mouse.hotRect.Contains(point))
        mouse.hotRectCallback(event);
}

void Drag(CPoint point)
{
    CPoint movement{point.x - mouse.dragPoint.x, point.y - mouse.dragPoint.y};
    mouse.stack.back().callback(mouse.iDragged, HOT_DRAG, movement);
    // Only the movement that the callback left standing is used up. From 100 to 107 with 2 taken
    // off, the drag point moves to 105, and the next drag starts with those 2.
    mouse.dragPoint = {mouse.dragPoint.x + movement.x, mouse.dragPoint.y + movement.y};
}

} // namespace

void Input_PushHotRegions(std::span<const CRect> regions, HotRegionCallback callback)
{
    mouse.stack.push_back({{regions.begin(), regions.end()}, callback});
    mouse.iDragged = -1;
}

HotStackState Input_PopHotRegions()
{
    if (!mouse.stack.empty())
        mouse.stack.pop_back();
    mouse.iDragged = -1;
    if (!mouse.stack.empty())
        return HOT_REGIONS_REMAIN;
    Input_HideCursor();
    return HOT_REGIONS_EMPTY;
}

void Input_MoveHotRegions(std::span<const CRect> regions)
{
    if (!mouse.stack.empty())
        mouse.stack.back().rects.assign(regions.begin(), regions.end());
}

void Input_ClearHotRegions()
{
    mouse.stack.clear();
    // The stack is empty by now; this call ends the drag and hides the cursor.
    Input_PopHotRegions();
}

void Input_SetHotRect(const CRect& rect, void (*callback)(HotEvent))
{
    mouse.hotRect = rect;
    mouse.hotRectCallback = callback;
}

void Input_ClearHotRect()
{
    mouse.hotRectCallback = nullptr;
}

bool Input_IsMouseButtonHeld()
{
    return mouse.bButtonHeld;
}

bool Input_IsCursorShown()
{
    return mouse.bCursorShown;
}

void Input_OnMouse(const MSG& msg)
{
    const CPoint point = InPicture(msg.point);
    switch (msg.message) {
    case WM_MOUSEMOVE:
        mouse.bButtonHeld = msg.wParam != 0;
        if (mouse.bButtonHeld && mouse.iDragged >= 0)
            Drag(point);
        else
            Report(HOT_OVER, point);
        break;
    case WM_LBUTTONDOWN:
        mouse.bButtonHeld = true;
        // Set before the report, so that a callback which pushes or pops regions ends the drag.
        mouse.iDragged = FindRegion(point);
        mouse.dragPoint = point;
        Report(HOT_LEFT_DOWN, point);
        break;
    case WM_LBUTTONUP:
        mouse.bButtonHeld = false;
        mouse.iDragged = -1;
        Report(HOT_LEFT_CLICK, point);
        break;
    case WM_RBUTTONDOWN: Report(HOT_RIGHT_DOWN, point); break;
    case WM_RBUTTONUP: Report(HOT_RIGHT_CLICK, point); break;
    }
}

void Input_ShowCursor()
{
    mouse.bCursorShown = true;
    Input_UpdateCursor();
}

void Input_HideCursor()
{
    mouse.bCursorShown = false;
    Input_UpdateCursor();
}

// The shell shows the cursor whatever the game asked for.
void Input_UpdateCursor()
{
    Ui_ShowCursor(mouse.bCursorShown || g_app.iState == APPSTATE_SHELL);
}
