/*
 * Routes each display and drawing call to the Direct3D or the software device. All routing hangs
 * on g_device.bDirect3DActive, which is set only by a successful hardware DEVICE_InitPC3D and
 * cleared when a 2D display opens or the 3D one closes. The configured flag is separate and never
 * steers a drawing call. Starting and stopping the app or a world goes to both devices instead.
 */
#include "engine/Device.h"

#include "engine/Log.h"
#include "engine/devices/DisplaySetup.h"
#include "engine/devices/HardwareDevice.h"
#include "engine/devices/SoftwareDevice.h"

namespace {

struct DeviceState {
    // Size of the 3D display, written by DEVICE_Configure and again by DEVICE_InitPC3D; opening
    // the 2D display leaves it alone.
    int iWidth = 0, iHeight = 0;
    bool bDirect3DConfigured = false;
    bool bDirect3DActive = false;
};

DeviceState g_device;

} // namespace

int DEVICE_Configure(int iWidth, int iHeight, bool bDirect3D)
{
    g_device.iWidth = iWidth;
    g_device.iHeight = iHeight;
    g_device.bDirect3DConfigured = bDirect3D;
    return 0;
}

bool DEVICE_IsDirect3DConfigured()
{
    return g_device.bDirect3DConfigured;
}

int DEVICE_InitApp()
{
    // The || stops at the first failure, so the software device isn't started if the hardware one
    // fails, and it reduces any nonzero status to 1.
    return KelmoDevD3D_InitApp() || KelmoDevSW_InitApp();
}

int DEVICE_ExitApp()
{
    return KelmoDevD3D_ExitApp() || KelmoDevSW_ExitApp();
}

int DEVICE_InitGameWorld()
{
    return KelmoDevD3D_InitGameWorld() || KelmoDevSW_InitGameWorld();
}

int DEVICE_ExitGameWorld()
{
    return KelmoDevD3D_ExitGameWorld() || KelmoDevSW_ExitGameWorld();
}

int DEVICE_InitPC2D(int iWidth, int iHeight)
{
    g_device.bDirect3DActive = false;
    return KelmoDevSW_Init2D(iWidth, iHeight);
}

int DEVICE_ExitPC2D()
{
    return KelmoDevSW_Exit2D();
}

int DEVICE_InitPC3D(int iModeFlags, int iWidth, int iHeight)
{
    const bool bDirect3D = iModeFlags & DX_MODE_DIRECT3D;
    // Recorded before the device is opened, so the new size stands even when opening fails.
    g_device.iWidth = iWidth;
    g_device.iHeight = iHeight;
    Log_Write("DEVICE_InitPC3D: mode %d w %d h %d", iModeFlags, iWidth, iHeight);
    Log_Write("DEVICE_InitPC3D: d3d %d hwtl %d 32bpp %d", bDirect3D, (iModeFlags & DX_MODE_HARDWARE_TL) != 0,
              (iModeFlags & DX_MODE_32BIT) != 0);

    const int iStatus =
        bDirect3D ? KelmoDevD3D_Init3D(iModeFlags, iWidth, iHeight) : KelmoDevSW_Init3D(iModeFlags, iWidth, iHeight);
    // After a failed hardware start the flag stays false, and later calls go to the software
    // device.
    g_device.bDirect3DActive = bDirect3D && iStatus == 0;
    return iStatus;
}

int DEVICE_ExitPC3D()
{
    if (g_device.bDirect3DActive)
        KelmoDevD3D_Exit3D();
    else
        KelmoDevSW_Exit3D();
    // Cleared last, because the flag decides above which device is closed.
    g_device.bDirect3DActive = false;
    return 0;
}

int DEVICE_GetDisplayWidth()
{
    return g_device.iWidth;
}

int DEVICE_GetDisplayHeight()
{
    return g_device.iHeight;
}

int DEVICE_GetDisplaySize(int* piWidth, int* piHeight)
{
    if (piWidth)
        *piWidth = g_device.iWidth;
    if (piHeight)
        *piHeight = g_device.iHeight;
    return 0;
}

int DEVICE_CanDraw(bool& bCanDraw)
{
    // Set in advance because only the hardware device is asked; with the software device the
    // answer is true.
    bCanDraw = true;
    return g_device.bDirect3DActive ? KelmoDevD3D_CanDraw(bCanDraw) : 0;
}

int DEVICE_BeginFrame()
{
    return g_device.bDirect3DActive ? KelmoDevD3D_BeginFrame() : KelmoDevSW_BeginFrame();
}

int DEVICE_EndFrame()
{
    return g_device.bDirect3DActive ? KelmoDevD3D_EndFrame() : KelmoDevSW_EndFrame();
}

int DEVICE_SetViewport(const KelmoViewport& viewport, bool b3D)
{
    return g_device.bDirect3DActive ? KelmoDevD3D_SetViewport(viewport, b3D) : KelmoDevSW_SetViewport(viewport, b3D);
}

int DEVICE_SetMaterial(const KelmoMaterial* pMaterial)
{
    if (g_device.bDirect3DActive)
        KelmoDevD3D_SetMaterial(pMaterial, SHADE_TEXTURED, false);
    else
        KelmoDevSW_SetMaterial(pMaterial, SHADE_TEXTURED, false);
    return 0;
}

int DEVICE_SetRenderMode(std::uint32_t uRenderMode)
{
    if (g_device.bDirect3DActive)
        KelmoDevD3D_SetDepthMode(uRenderMode);
    else
        KelmoDevSW_SetDepthMode(uRenderMode);
    return 0;
}

void DEVICE_EndGroup()
{
    if (g_device.bDirect3DActive)
        KelmoDevD3D_EndGroup();
}

int DEVICE_DestroyTram(int iSlot)
{
    // The slot number goes to whichever device is active now, so a hardware slot has to be
    // released before its display closes.
    return g_device.bDirect3DActive ? KelmoDevD3D_DestroyTram(iSlot) : KelmoDevSW_DestroyTram(iSlot);
}
