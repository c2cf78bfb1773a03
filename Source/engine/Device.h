// Forwards drawing to the hardware or the software device, and opens and closes the displays.
#pragma once

#include "engine/devices/DeviceTypes.h"

/// The 3D display's size in pixels, and the device that objects and models are made for.
int DEVICE_Configure(int iWidth, int iHeight, bool bDirect3D);

/// What create operations choose their draw routines by. It holds whichever display is open, since worlds are
/// loaded behind the front end's.
bool DEVICE_IsDirect3DConfigured();

// Both devices, the hardware one first.
int DEVICE_InitApp();
int DEVICE_ExitApp();
int DEVICE_InitGameWorld();
int DEVICE_ExitGameWorld();

/// The front end's display always belongs to the software device.
int DEVICE_InitPC2D(int iWidth, int iHeight);
int DEVICE_ExitPC2D();

/// On the device that the DXModeFlag bits name.
int DEVICE_InitPC3D(int iModeFlags, int iWidth, int iHeight);
int DEVICE_ExitPC3D();

// Of the 3D display.
int DEVICE_GetDisplayWidth();
int DEVICE_GetDisplayHeight();
int DEVICE_GetDisplaySize(int* piWidth, int* piHeight);

// These go to the hardware device while its display is open, and otherwise to the software device.
int DEVICE_CanDraw(bool& bCanDraw);
int DEVICE_BeginFrame();
int DEVICE_EndFrame();
int DEVICE_SetViewport(const KelmoViewport& viewport, bool b3D);

/// SHADE_TEXTURED and opaque; null binds no texture.
int DEVICE_SetMaterial(const KelmoMaterial* pMaterial);

/// An object's render word.
int DEVICE_SetRenderMode(std::uint32_t uRenderMode);

/// After the last object of a group: what the group held back is drawn.
void DEVICE_EndGroup();

/// Releases a texture slot.
int DEVICE_DestroyTram(int iSlot);
