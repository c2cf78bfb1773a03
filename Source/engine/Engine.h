// The top of the 3D engine: starting and stopping it, its displays, the game world and the graphics options.
//
// Throughout the engine an operation returns 0 for success and 1 for failure, and hands results back through
// references. A KR_ operation on a null handle does nothing and fails. Everything runs on the main thread.
#pragma once

enum DisplayMode : int {
    DISPLAY_NONE = 0,
    DISPLAY_2D = 1, ///< The front end's.
    DISPLAY_3D = 2, ///< The game's.
};

enum GraphicsOption : int {
    GRAPHICS_GENERAL = 0,
    GRAPHICS_FILTERING = 1,
    GRAPHICS_CHOICE_COUNT = 2, ///< The length of a list on the preferences screen.
    GRAPHICS_PLAYER_QUALITY = 3,
    GRAPHICS_PLAYER_SHADOWS = 4, ///< A ShadowMode.
    GRAPHICS_PLAYER_LIGHTING = 5,
    GRAPHICS_STADIUM_LIGHTING = 6,
    GRAPHICS_STADIUM_STANDS = 7,
    GRAPHICS_STADIUM_SKY = 8,
    GRAPHICS_BLURS = 9,
    GRAPHICS_WEATHER = 10,
    GRAPHICS_FLARES = 11,
    GRAPHICS_DISSOLVE = 12,
    GRAPHICS_MARKERS = 13,
    GRAPHICS_BODY_SHAPE = 14, ///< A BodyShapeDetail.
    GRAPHICS_OPTION_COUNT = 15,
};

/// Rewritten at the end of every frame; a text object may point at it.
extern char g_achEngineStatistics[512];

/// Opens the log, loads the options' defaults and starts both devices.
int KR_InitApp();

/// Also ends the game world, if it is up.
int KR_ExitApp();

/// Takes DXModeFlag bits and sizes in pixels; not while the 3D display is open. Where the hardware device can't start,
/// the software device is configured in its place: ask DEVICE_IsDirect3DConfigured which it was.
int KR_ConfigurePC(int iModeFlags, int iWidth3D, int iHeight3D, int iWidth2D, int iHeight2D);

/// The world stays up while the display changes.
int KR_InitGameWorld();

/// Destroys whatever is left of the world (objects, groups, assets, viewports and cameras) and closes the 3D display.
int KR_ExitGameWorld();

int KR_RenderFrame();

/// Has the models look their materials up again: before a world's first frame, and after textures were changed.
int KR_Fixup();

/// Closes the open display first, so a failure leaves DISPLAY_NONE.
int KR_SetDisplayMode(DisplayMode mode);
int KR_GetDisplayMode(DisplayMode& mode);

/// An index that is no GraphicsOption is ignored.
int KR_SetGraphicsOption(int iIndex, int iValue);
int KR_GetGraphicsOption(int iIndex, int& iValue);
