// The user's own five cameras, their keys and their file.
#include "app/App.h"
#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/File.h"
#include "league/GameRecord.h"
#include "platform/ui/Ui.h"
#include "presentation/camera/Camera.h"
#include "presentation/overlays/Labels.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* CUSTOM_FILE = "\\CustCamera.bin";
constexpr CameraView DEFAULT_VIEW = {{-10.25f, 3.0f, -10.25f}, 88, 45, 40};
constexpr float FARTHEST_FT = 2000.0f;

/// The views are read from the start of the file and what follows is left alone, within reason.
constexpr std::size_t CUSTOM_FILE_MAX_BYTES = 64u << 10;

// Whether Tab was down at the last poll, so that one press moves on by one camera only.
bool bTabLatched = false;

// A NaN fails every comparison, which rules it out for the position, pitch and field of view. The
// heading has no range to compare with, hence the explicit test.
bool IsUsable(const CameraView& view)
{
    return MATH_Length(view.vPosition) < FARTHEST_FT && std::isfinite(view.fHeading) && view.fPitch >= 0 &&
           view.fPitch <= 180 && view.fFov > 0 && view.fFov < 180 && (view.bEnabled == 0 || view.bEnabled == 1);
}

bool IsKeyHeld(int iKey)
{
    return g_app.bHasFocus && !g_app.bTextEntry && Ui_IsKeyDown(iKey);
}

void SelectNextEnabled()
{
    // Starts after the current slot and comes round to it last: of five, slot 3 tries 4, 0, 1, 2,
    // 3. Slot -1 starts at 0. With none enabled nothing changes.
    for (int i = 1; i <= CUSTOM_CAMERA_COUNT; ++i)
        if (const int iSlot = (g_camera.iCustomSlot + i) % CUSTOM_CAMERA_COUNT; g_camera.aCustom[iSlot].bEnabled)
            return Camera_SelectCustomView(iSlot);
}

} // namespace

void Camera_LoadCustomFile()
{
    const Bytes file = FILE_ReadAll(CUSTOM_FILE, CUSTOM_FILE_MAX_BYTES).value_or(Bytes());
    ByteReader reader(file);
    // Read to the side first, so that a short file cannot leave the game's views half replaced.
    CameraView aRead[CUSTOM_CAMERA_COUNT];
    reader.Read(aRead);
    // A file that is short or missing keeps the views the game has, and gets them back.
    if (reader.Ok())
        std::ranges::copy(aRead, g_camera.aCustom);
    // Checks whatever views are now in use, from the file or not, before they may be saved below.
    std::ranges::replace_if(
        g_camera.aCustom, [](const CameraView& view) { return !IsUsable(view); }, DEFAULT_VIEW);
    if (!reader.Ok())
        Camera_SaveCustomFile();
}

void Camera_SaveCustomFile()
{
    ByteWriter writer;
    writer.Write(g_camera.aCustom);
    // A failed write goes unreported; the views stay in memory.
    std::ignore = FILE_WriteAll(CUSTOM_FILE, writer.bytes);
}

void Camera_SelectCustomView(int iSlot)
{
    g_camera.iCustomSlot = iSlot;
    g_camera.home = g_camera.aCustom[iSlot];
    Camera_SetView(g_camera.home);
    Hud_ShowCameraLabel(iSlot + 1);
}

// Saves the present view in the slot and makes it the home view, but keeps the slot's enabled
// flag.
void Camera_StoreCustomView(int iSlot)
{
    CameraView& view = g_camera.aCustom[iSlot];
    g_camera.home =
        view = {Camera_GetPosition(), Camera_GetPitch(), Camera_GetHeading(), Camera_GetFov(), view.bEnabled};
    Camera_SaveCustomFile();
}

void Camera_PollCustomKeys()
{
    if (!Camera_IsCustomActive())
        return;
    // Not latched: a held digit selects again on each poll, and of several the highest wins.
    for (int iSlot = 0; iSlot < CUSTOM_CAMERA_COUNT; ++iSlot)
        if (IsKeyHeld('1' + iSlot))
            Camera_SelectCustomView(iSlot);
    const bool bTab = IsKeyHeld(VK_TAB);
    // The exchange comes first so that the latch is updated even when Tab is up.
    if (!std::exchange(bTabLatched, bTab) && bTab)
        SelectNextEnabled();
}

bool Camera_IsCustomActive()
{
    return std::ranges::any_of(g_camera.aCustom, &CameraView::bEnabled) && Menu_CustomCamerasAllowed();
}

// A human team rules the cameras out unless it only manages.
bool Menu_CustomCamerasAllowed()
{
    return !g_pGame->bNetwork && std::ranges::all_of(g_pGame->aTeams, [](const TeamBlock& team) {
        return !team.IsHuman() || team.bManageOnly;
    });
}
