/*
 * Keeps the engine's settings and open display in g_engine and runs start-up and shutdown in a
 * fixed order. The expected sequence is KR_InitApp, KR_ConfigurePC, then the game world and the
 * display modes, and KR_ExitApp last. KR_ConfigurePC only records what KR_SetDisplayMode later
 * opens. Graphics options are stored in one table, and PushOptions copies the ones other modules
 * keep for themselves.
 */
#include "engine/Engine.h"

#include "base/Trace.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/devices/DisplaySetup.h"
#include "engine/devices/HardwareDevice.h"
#include "engine/models/ModelLighting.h"
#include "engine/models/Shadow.h"
#include "engine/models/Texture.h"

#include <array>

char g_achEngineStatistics[512];

namespace {

using GraphicsOptionTable = std::array<int, GRAPHICS_OPTION_COUNT>;

constexpr GraphicsOptionTable DefaultOptions()
{
    GraphicsOptionTable options{};
    // Options not named below start at 1.
    options.fill(1);
    options[GRAPHICS_PLAYER_QUALITY] = 0;
    options[GRAPHICS_PLAYER_SHADOWS] = SHADOW_PROJECTED;
    options[GRAPHICS_BODY_SHAPE] = BODY_SHAPE_FULL;
    return options;
}

struct EngineState {
    // The flags left after KR_ConfigurePC has dropped what the hardware can't do.
    int iModeFlags = 0;
    int iWidth3D = 0, iHeight3D = 0;
    int iWidth2D = 0, iHeight2D = 0;
    DisplayMode displayMode = DISPLAY_NONE;
    bool bWorldUp = false;
    GraphicsOptionTable options = DefaultOptions();
};

EngineState g_engine;

bool IsOption(int iIndex)
{
    return iIndex >= 0 && iIndex < GRAPHICS_OPTION_COUNT;
}

// Only these four options are handed on; the rest just sit in the table for KR_GetGraphicsOption.
void PushOptions()
{
    Shadow_SetMode(g_engine.options[GRAPHICS_PLAYER_SHADOWS]);
    Render_SetLighting(g_engine.options[GRAPHICS_PLAYER_LIGHTING] != 0);
    KelmoDevD3D_SetFiltering(g_engine.options[GRAPHICS_FILTERING] != 0);
    Render_SetBodyShapeDetail(g_engine.options[GRAPHICS_BODY_SHAPE]);
}

// Does nothing when no display is open, so callers needn't check first.
void CloseDisplay()
{
    if (g_engine.displayMode == DISPLAY_2D)
        DEVICE_ExitPC2D();
    else if (g_engine.displayMode == DISPLAY_3D)
        DEVICE_ExitPC3D();
    g_engine.displayMode = DISPLAY_NONE;
}

int ReportDisplayFailure(const char* pszOperation)
{
    Log_Write("%s failed\n", pszOperation);
    DEBUG_Trace("%s failed\n", pszOperation);
    return 1;
}

} // namespace

int KR_InitApp()
{
    Log_Open();
    Log_Write("KR_InitApp();");
    g_engine.options = DefaultOptions();
    PushOptions();
    return DEVICE_InitApp();
}

int KR_ExitApp()
{
    // The world goes while the devices still run, and the log closes last so that each step can
    // write to it.
    if (g_engine.bWorldUp)
        KR_ExitGameWorld();
    CloseDisplay();
    const int iStatus = DEVICE_ExitApp();
    Log_Write("KR_ExitApp();");
    Log_Close();
    return iStatus;
}

int KR_ConfigurePC(int iModeFlags, int iWidth3D, int iHeight3D, int iWidth2D, int iHeight2D)
{
    Log_Write("KR_ConfigurePC() - modeflags %d 3d (%d,%d) 2d (%d,%d)", iModeFlags, iWidth3D, iHeight3D, iWidth2D,
              iHeight2D);
    // Objects and models are made for one device, so the choice can't wait until the display is opened.
    if ((iModeFlags & DX_MODE_DIRECT3D) && !DX_HasHardware())
        iModeFlags &= ~(DX_MODE_DIRECT3D | DX_MODE_HARDWARE_TL);

    g_engine.iModeFlags = iModeFlags;
    g_engine.iWidth3D = iWidth3D;
    g_engine.iHeight3D = iHeight3D;
    g_engine.iWidth2D = iWidth2D;
    g_engine.iHeight2D = iHeight2D;
    return DEVICE_Configure(iWidth3D, iHeight3D, iModeFlags & DX_MODE_DIRECT3D);
}

int KR_InitGameWorld()
{
    Log_Write("KR_InitGameWorld();");
    // Materials left from before would lose their images with the list.
    KR_ExitScene();
    // The steps run from left to right and stop at the first failure; bWorldUp is set only after
    // all of them succeed.
    if (DEVICE_InitGameWorld() || Texture_InitList() || Shadow_Init() || Shadow_InitPropVertexBuffer() ||
        KR_InitScene("SCENE"))
        return 1;
    g_engine.bWorldUp = true;
    return 0;
}

int KR_ExitGameWorld()
{
    Log_Write("KR_ExitGameWorld();");
    Shadow_Exit();
    // The scene goes before the textures, because its materials still refer to images in that
    // list.
    KR_ExitScene();
    Texture_ReleaseAll();
    const int iStatus = DEVICE_ExitGameWorld();
    // The devices give up what they draw into with the world, so the next world must open the display again.
    if (g_engine.displayMode == DISPLAY_3D)
        CloseDisplay();
    Log_Write("KR_ExitGameWorld();");
    g_engine.bWorldUp = false;
    return iStatus;
}

int KR_RenderFrame()
{
    return KR_RenderScene();
}

int KR_Fixup()
{
    return KR_FixupScene();
}

int KR_SetDisplayMode(DisplayMode mode)
{
    Log_Write("KR_SetDisplayMode(%d->%d);", g_engine.displayMode, mode);
    // Asking for the open mode doesn't reopen it. A new size from KR_ConfigurePC takes effect only
    // after the display has been closed, for example through DISPLAY_NONE.
    if (mode == g_engine.displayMode)
        return 0;

    CloseDisplay();
    if (mode == DISPLAY_2D && DEVICE_InitPC2D(g_engine.iWidth2D, g_engine.iHeight2D))
        return ReportDisplayFailure("DEVICE_InitPC2D");
    if (mode == DISPLAY_3D && DEVICE_InitPC3D(g_engine.iModeFlags, g_engine.iWidth3D, g_engine.iHeight3D))
        return ReportDisplayFailure("DEVICE_InitPC3D");
    // Reached only on success; until then the mode is the DISPLAY_NONE that CloseDisplay left.
    g_engine.displayMode = mode;
    return 0;
}

int KR_GetDisplayMode(DisplayMode& mode)
{
    mode = g_engine.displayMode;
    return 0;
}

int KR_SetGraphicsOption(int iIndex, int iValue)
{
    if (IsOption(iIndex))
        g_engine.options[iIndex] = iValue;
    PushOptions();
    return 0;
}

int KR_GetGraphicsOption(int iIndex, int& iValue)
{
    // For an unknown index iValue keeps what the caller put there, and the status is still 0.
    if (IsOption(iIndex))
        iValue = g_engine.options[iIndex];
    return 0;
}
