/*
 * Runs the replay's control panel: mouse events reach OnMouse through hot regions and become
 * presses, drags and releases. These change the replay, the recording's place or the camera.
 * Hud_UpdateVcrPanel then repeats a held camera button, moves the slider along with playback and
 * redraws the panel with its regions. Everything meets in vcr, which remembers the button held,
 * the slider and the panel's place. Opening and closing both pass through Hud_ShowVcrPanel, which
 * keeps the hot regions paired.
 */
#include "presentation/overlays/ReplayControls.h"

#include "Audio/crowd/Crowd.h"
#include "app/input/Input.h"
#include "app/input/Mouse.h"
#include "base/Text.h"
#include "field/park/ParkWalls.h"
#include "game/GameTime.h"
#include "presentation/camera/Camera.h"
#include "presentation/overlays/BatterPanels.h"
#include "presentation/overlays/HudPanel.h"
#include "presentation/overlays/VcrLayout.h"
#include "presentation/replay/Recording.h"
#include "presentation/replay/Replay.h"
#include "presentation/world/SceneEffects.h"

#include <algorithm>
#include <utility>

namespace {

/// From VCR_STEP_BACK on.
constexpr void (*STEPS[])() = {Replay_VcrStepBack, Replay_VcrStepForward, Replay_VcrSkipBack, Replay_VcrSkipForward};

// A held camera button acts at most 30 times a second.
constexpr float REPEAT_SECONDS = 1.0f / 30;
constexpr float CAMERA_RATE = 50.0f; ///< Feet or degrees a second.
constexpr float ZOOM_RATE = 15.0f;

/// Between the panel and the batter bar under it.
constexpr int BATTER_BAR_CLEARANCE = 4;

HudPanel panel(GROUP_2D_VCR);

struct {
    bool bOpen = false;
    bool bPlaced = false; ///< Once it has been put in its first place, it stays where the person drags it.
    HudPoint origin{};
    // Pixels from the left stop, from 0 to VCR_SLIDER_TRAVEL.
    int iSlider = 0;
    int iHeld = VCR_NONE;
    // Set when play or pause was pressed on a replay already held, so that the release lets it run
    // again.
    bool bResume = false;
    // Seconds until the held camera button acts again.
    float fRepeat = 0;
} vcr;

// This range test, like the one for the step buttons, relies on the enum keeping each group
// together and in order.
bool IsCameraButton(int iButton)
{
    return iButton >= VCR_ROTATE_DOWN && iButton <= VCR_ZOOM_OUT;
}

bool IsStepButton(int iButton)
{
    return iButton >= VCR_STEP_BACK && iButton <= VCR_SKIP_FORWARD;
}

// The slider's place is added here, so its picture and its hot region travel together.
HudPoint OffsetOf(int iButton)
{
    const CRect& rect = VCR_BUTTONS[iButton].rect;
    return {rect.left + (iButton == VCR_SLIDER ? vcr.iSlider : 0), rect.top};
}

// Regions are built in button order, so a region's index is the button number that OnMouse works
// with.
std::vector<CRect> GetRegions()
{
    std::vector<CRect> regions;
    for (int iButton = 0; iButton < VCR_BUTTON_COUNT; ++iButton) {
        const HudPoint at = vcr.origin + OffsetOf(iButton);
        regions.push_back(Box(at.x, at.y, VCR_BUTTONS[iButton].rect.Width(), VCR_BUTTONS[iButton].rect.Height()));
    }
    return regions;
}

void AddPicture(const char* pszName, HudPoint offset)
{
    panel.Image(Text_Format("VCRControls/%s", pszName), offset, HUD_BRIGHT);
}

// Pieces are laid down from the back: the body, the slider, the pause picture of a running replay,
// then the pressed button over them. The regions move last, to match where a drag has put things.
void Refresh()
{
    panel.Begin(vcr.origin);
    for (int iPiece = 0; iPiece < VCR_PIECE_COUNT; ++iPiece)
        AddPicture(Text_Format("vcr_control_%02d", iPiece + 1).c_str(), {VCR_PIECE_EDGES[iPiece], 0});
    AddPicture(VCR_BUTTONS[VCR_SLIDER].pszPressed, OffsetOf(VCR_SLIDER));
    if (!g_replay.bHeld)
        AddPicture("button_pause_reg", OffsetOf(VCR_PAUSE));
    // With a resume pending, the held button is drawn with the pressed picture of VCR_PLAY,
    // whichever of the two numbers was pressed.
    if (vcr.iHeld != VCR_NONE && vcr.iHeld != VCR_SLIDER && vcr.iHeld != VCR_TOP_BAR)
        AddPicture(VCR_BUTTONS[vcr.bResume ? VCR_PLAY : vcr.iHeld].pszPressed, OffsetOf(vcr.iHeld));
    panel.End();
    Input_MoveHotRegions(GetRegions());
}

void Hud_SyncVcrSlider()
{
    // At least 1, so an empty recording does not divide by zero.
    const int nFrames = std::max(g_recording.LastFrame(), 1);
    // Adding half the divisor rounds to the nearest pixel. With a travel of 100 and a last frame
    // of 8, frame 3 gives (300 + 4) / 8 = 38.
    vcr.iSlider = std::min((g_recording.iCurrent * VCR_SLIDER_TRAVEL + nFrames / 2) / nFrames, VCR_SLIDER_TRAVEL);
}

// Height is held between 1 and 1000 first. The move is made just when Stadium_IntersectWalls
// returns true for the new place; otherwise the whole step is dropped, not shortened.
void MoveCameraBy(const Vector3& vStep)
{
    Vector3 vTo = Camera_GetPosition() + vStep;
    vTo.y = std::clamp(vTo.y, 1.0f, 1000.0f);
    if (Stadium_IntersectWalls(vTo.x, vTo.y, vTo.z))
        Camera_SetPosition(vTo);
}

void WorkCamera(int iButton)
{
    // Any motion under way is stopped so that it does not compete with the person's hand.
    Camera_StopAllMotion();
    Camera_Unfreeze();
    vcr.fRepeat = REPEAT_SECONDS;
    // With a frame of 0.02 seconds, one call moves or turns the camera by 1 and zooms by 0.3.
    const float fStep = CAMERA_RATE * g_time.fStep, fZoom = ZOOM_RATE * g_time.fStep;
    const float fHeading = Camera_GetHeading();
    // The place one step behind, taken from the present one, leaves a vector one step forward.
    const Vector3 vAhead = Camera_GetPosition() - Camera_PlaceBehindPoint(Camera_GetPosition(), fStep);
    switch (iButton) {
    // Pitch stops just short of 0 and 180 degrees, while heading wraps round and has no stops.
    case VCR_ROTATE_DOWN: return Camera_SetPitch(std::min(Camera_GetPitch() + fStep, 179.9f));
    case VCR_ROTATE_UP: return Camera_SetPitch(std::max(Camera_GetPitch() - fStep, 0.01f));
    case VCR_ROTATE_LEFT: return Camera_SetHeading(Camera_WrapAngle(fHeading + fStep));
    case VCR_ROTATE_RIGHT: return Camera_SetHeading(Camera_WrapAngle(fHeading - fStep));
    case VCR_STRAFE_DOWN: return MoveCameraBy({0, -fStep, 0});
    case VCR_STRAFE_UP: return MoveCameraBy({0, fStep, 0});
    case VCR_STRAFE_LEFT: return MoveCameraBy(MATH_HeadingVector(fHeading + 90) * fStep);
    case VCR_STRAFE_RIGHT: return MoveCameraBy(MATH_HeadingVector(fHeading - 90) * fStep);
    case VCR_MOVE_IN: return MoveCameraBy(vAhead);
    case VCR_MOVE_OUT: return MoveCameraBy(-vAhead);
    case VCR_ZOOM_IN: return Camera_SetFov(std::max(Camera_GetFov() - fZoom, 5.0f));
    case VCR_ZOOM_OUT: return Camera_SetFov(std::min(Camera_GetFov() + fZoom, 90.0f));
    }
}

void Press(int iButton)
{
    vcr.iHeld = iButton;
    const bool bPlayPause = iButton == VCR_PAUSE || iButton == VCR_PLAY;
    // This must read bHeld before the next line sets it. Pressing pause on a running replay holds
    // it at once and leaves bResume false; pressing on a held replay marks it to resume on
    // release.
    vcr.bResume = bPlayPause && g_replay.bHeld;
    g_replay.bHeld |= bPlayPause || iButton == VCR_SLIDER || IsStepButton(iButton);
    // Camera buttons act on the press and do not pause the replay. The step buttons pause it now
    // and step on release.
    if (IsCameraButton(iButton))
        WorkCamera(iButton);
    else if (iButton == VCR_SLIDER || iButton == VCR_TOP_BAR)
        Input_HideCursor();
}

/// A button acts only when the mouse comes up over it.
void Release(bool bOverIt)
{
    // The held button is cleared before any action runs, so closing the panel from here finds
    // nothing held.
    const int iButton = std::exchange(vcr.iHeld, VCR_NONE);
    Input_ShowCursor();
    // The exchange comes first in the test, so the pending resume is dropped even when the mouse
    // comes up elsewhere.
    if (std::exchange(vcr.bResume, false) && bOverIt)
        g_replay.bHeld = false;
    else if (bOverIt && IsStepButton(iButton))
        STEPS[iButton - VCR_STEP_BACK]();
    else if (bOverIt && iButton == VCR_CLOSE)
        Hud_CloseVcrPanel();
}

/// Returns how much of the movement fitted.
int Slide(int& iPlace, int iMovement, int iLimit)
{
    // From 95 with a limit of 100, a movement of 10 stops at 100 and returns 5. The limit must not
    // be negative.
    const int iBefore = std::exchange(iPlace, std::clamp(iPlace + iMovement, 0, iLimit));
    return iPlace - iBefore;
}

// Movement is cut down to what fitted and handed back through the reference, so the caller learns
// how far the panel or slider really went.
void Drag(CPoint& movement)
{
    if (vcr.iHeld == VCR_TOP_BAR) {
        movement = {Slide(vcr.origin.x, movement.x, Hud_ScreenSize().x - VCR_WIDTH),
                    Slide(vcr.origin.y, movement.y, Hud_ScreenSize().y - VCR_HEIGHT)};
    } else if (vcr.iHeld == VCR_SLIDER) {
        movement.x = Slide(vcr.iSlider, movement.x, VCR_SLIDER_TRAVEL);
        Replay_SeekFrame(vcr.iSlider * g_recording.FrameCount() / VCR_SLIDER_TRAVEL);
        // Going forward, playback itself catches up with the sounds and effects.
        if (movement.x < 0) {
            Crowd_SeekReplaySounds();
            Scene_SeekEffectLog();
        }
    }
}

void OnMouse(int iButton, HotEvent event, CPoint& movement)
{
    if (event == HOT_LEFT_DOWN)
        Press(iButton);
    else if (event == HOT_LEFT_CLICK)
        Release(iButton == vcr.iHeld);
    else if (event == HOT_DRAG)
        Drag(movement);
}

} // namespace

// Against the right edge, with its bottom 4 pixels above the batter bar.
HudPoint Hud_GetVcrPanelFirstPlace(HudPoint screen)
{
    return {screen.x - VCR_WIDTH, screen.y + BATTER_BAR_FROM_CORNER.y - BATTER_BAR_CLEARANCE - VCR_HEIGHT};
}

void Hud_OpenVcrPanel()
{
    const HudPoint farthest = {Hud_ScreenSize().x - VCR_WIDTH, Hud_ScreenSize().y - VCR_HEIGHT};
    if (!std::exchange(vcr.bPlaced, true))
        vcr.origin = Hud_GetVcrPanelFirstPlace(Hud_ScreenSize());
    // A place kept from an earlier opening is fitted to the present screen. The inner max keeps
    // the limits valid if the screen is smaller than the panel.
    vcr.origin = {std::clamp(vcr.origin.x, 0, std::max(farthest.x, 0)),
                  std::clamp(vcr.origin.y, 0, std::max(farthest.y, 0))};
    // Opening starts the recording from its first frame.
    g_recording.iCurrent = vcr.iSlider = 0;
    Hud_ShowVcrPanel(true);
}

HudPoint Hud_GetVcrPanelOrigin()
{
    return vcr.origin;
}

void Hud_CloseVcrPanel()
{
    Hud_ShowVcrPanel(false);
}

void Hud_ShowVcrPanel(bool bShow)
{
    // A repeated call changes nothing, so each push of hot regions gets just one pop.
    if (std::exchange(vcr.bOpen, bShow) == bShow)
        return;
    vcr.iHeld = VCR_NONE;
    vcr.bResume = false;
    if (bShow) {
        Input_PushHotRegions(GetRegions(), OnMouse);
        Input_ShowCursor();
        Refresh();
        panel.Show();
        return;
    }
    Input_PopHotRegions();
    // The pitch review's panel shares the group.
    panel.Begin();
    panel.End();
    panel.Hide();
}

void Hud_UpdateVcrPanel()
{
    if (!vcr.bOpen)
        return;
    // The button came up without a click reaching OnMouse. Releasing here brings the cursor back
    // and performs no action.
    if (vcr.iHeld != VCR_NONE && !Input_IsMouseButtonHeld())
        Release(false);
    // The timer runs down just while a camera button is held, and WorkCamera sets it again.
    if (IsCameraButton(vcr.iHeld) && (vcr.fRepeat -= g_time.fStep) <= 0)
        WorkCamera(vcr.iHeld);
    // During a drag the mouse owns the slider; at other times it follows playback.
    if (vcr.iHeld != VCR_SLIDER)
        Hud_SyncVcrSlider();
    Refresh();
}
