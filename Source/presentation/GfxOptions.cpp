/*
 * Keeps the player's graphics choices in one global struct, stores it as a raw byte image and
 * pushes it into the engine and the world. Loading checks the file's size and tag, mends fields
 * that are out of range and then applies the result; a file that fails the check is replaced by
 * the defaults. ENGINE_OPTIONS drives both the mending and the applying, so the range check and
 * the hand-over cover the same engine fields.
 */
#include "presentation/GfxOptions.h"

#include "base/File.h"
#include "base/Trace.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/devices/DisplaySetup.h"
#include "engine/models/ModelLighting.h"
#include "engine/models/Shadow.h"
#include "presentation/world/GameWorld.h"
#include "presentation/world/PlayerModel.h"
#include "presentation/world/StadiumLoad.h"

#include <algorithm>
#include <cstring>

GfxOptions g_gfxOptions;

namespace {

constexpr GfxOptions DEFAULTS;
constexpr int FRONT_END_WIDTH = 800, FRONT_END_HEIGHT = 600;
constexpr int LONGEST_LIST = 64;
constexpr int LONGEST_ATTRACT_DELAY = 3600;

// Each row ties an engine option to the field that holds it and to the largest value accepted
// there; the least is 0. A new row is at once range-checked on load and handed over on apply.
constexpr struct {
    GraphicsOption iOption;
    std::int32_t GfxOptions::*piField;
    int iMost;
} ENGINE_OPTIONS[] = {
    {GRAPHICS_GENERAL, &GfxOptions::iTextureDetail, 1},
    {GRAPHICS_FILTERING, &GfxOptions::bFiltering, 1},
    {GRAPHICS_PLAYER_QUALITY, &GfxOptions::iPlayerQuality, 2},
    {GRAPHICS_PLAYER_SHADOWS, &GfxOptions::iPlayerShadows, SHADOW_PROJECTED},
    {GRAPHICS_PLAYER_LIGHTING, &GfxOptions::bPlayerLighting, 1},
    {GRAPHICS_STADIUM_LIGHTING, &GfxOptions::bStadiumLighting, 1},
    {GRAPHICS_STADIUM_STANDS, &GfxOptions::bStands, 1},
    {GRAPHICS_STADIUM_SKY, &GfxOptions::bSky, 1},
    {GRAPHICS_BLURS, &GfxOptions::bBlurs, 1},
    {GRAPHICS_WEATHER, &GfxOptions::bWeather, 1},
    {GRAPHICS_FLARES, &GfxOptions::bLensFlares, 1},
    {GRAPHICS_DISSOLVE, &GfxOptions::bDissolves, 1},
    {GRAPHICS_MARKERS, &GfxOptions::bMarkers, 1},
    {GRAPHICS_BODY_SHAPE, &GfxOptions::iBodyShape, BODY_SHAPE_FULL},
};

// The field type is a parameter because the struct mixes one-byte and four-byte fields. A bad
// value becomes the field's default, not the nearest limit: an iPlayerQuality of 7 becomes 0, not
// 2.
template <class Field>
void KeepWithin(Field GfxOptions::*pField, int iLeast, int iMost)
{
    if (g_gfxOptions.*pField < iLeast || g_gfxOptions.*pField > iMost)
        g_gfxOptions.*pField = DEFAULTS.*pField;
}

/// The last driver is the software one, which is always there and lists every size.
bool IsListedSize(int iWidth, int iHeight)
{
    // Width and height must both match the same mode, but that mode may belong to a driver other
    // than the chosen one.
    return std::ranges::any_of(DX_GetDrivers(), [&](const DriverInfo& driver) {
        return std::ranges::any_of(driver.modes, [&](const DisplayModeInfo& mode) {
            return mode.iWidth == iWidth && mode.iHeight == iHeight;
        });
    });
}

void MendFields()
{
    for (const auto& option : ENGINE_OPTIONS)
        KeepWithin(option.piField, 0, option.iMost);
    // The one-byte switches need a loop of their own, since the braced list must hold pointers of
    // a single member type.
    for (const auto pSwitch : {&GfxOptions::bDirect3D, &GfxOptions::bHardwareTnL, &GfxOptions::bNameOnJersey,
                               &GfxOptions::bBaseCoaches, &GfxOptions::bOnDeckBatter, &GfxOptions::bUmpires})
        KeepWithin(pSwitch, 0, 1);
    KeepWithin(&GfxOptions::iDriver, -1, LONGEST_LIST);
    KeepWithin(&GfxOptions::iResolution, -1, LONGEST_LIST);
    KeepWithin(&GfxOptions::iColorDepth, 0, 1);
    KeepWithin(&GfxOptions::bAttractMode, 0, 1);
    KeepWithin(&GfxOptions::iAttractDelay, 0, LONGEST_ATTRACT_DELAY);
    // The three are reset together, because an index left behind could name a size other than 800
    // by 600.
    if (!IsListedSize(g_gfxOptions.iWidth, g_gfxOptions.iHeight)) {
        g_gfxOptions.iWidth = DEFAULTS.iWidth;
        g_gfxOptions.iHeight = DEFAULTS.iHeight;
        g_gfxOptions.iResolution = DEFAULTS.iResolution;
    }
}

bool ReadFile()
{
    const std::optional<Bytes> file = FILE_ReadAll(GFX_OPTIONS_FILE, sizeof(GfxOptions));
    if (!file || file->size() != sizeof(GfxOptions))
        return false;
    // The copy overwrites the global before the tag is checked, so after a false return the caller
    // must fill it again, as GfxOptions_Load does.
    std::memcpy(&g_gfxOptions, file->data(), sizeof(GfxOptions));
    return g_gfxOptions.uTag == GFX_OPTIONS_TAG;
}

int ModeFlags()
{
    return DX_MODE_FULL_SCREEN | (g_gfxOptions.bDirect3D == 1 ? DX_MODE_DIRECT3D : 0) |
           (g_gfxOptions.iColorDepth == 1 ? DX_MODE_32BIT : 0) |
           (g_gfxOptions.bHardwareTnL == 1 ? DX_MODE_HARDWARE_TL : 0);
}

} // namespace

void GfxOptions_Load()
{
    if (ReadFile()) {
        MendFields();
        GfxOptions_Apply();
        return;
    }
    DEBUG_Trace("Resetting graphics options...\n");
    GfxOptions_SetDefaults();
    GfxOptions_Save();
}

void GfxOptions_SetDefaults()
{
    g_gfxOptions = DEFAULTS;
}

bool GfxOptions_Save()
{
    // The format is the memory layout of the struct, so moving or resizing a field changes the
    // meaning of files already written.
    return FILE_WriteAll(GFX_OPTIONS_FILE, {reinterpret_cast<const std::uint8_t*>(&g_gfxOptions), sizeof(GfxOptions)});
}

bool GfxOptions_Apply()
{
    for (const auto& option : ENGINE_OPTIONS)
        KR_SetGraphicsOption(option.iOption, g_gfxOptions.*option.piField);

    DisplayMode mode = DISPLAY_NONE;
    KR_GetDisplayMode(mode);
    // A nonzero result means failure. The engine options are set by then, but the viewports and
    // the world's options stay as they were. With the 3D display already open, this call is
    // skipped and the rest still runs.
    if (mode != DISPLAY_3D &&
        KR_ConfigurePC(ModeFlags(), g_gfxOptions.iWidth, g_gfxOptions.iHeight, FRONT_END_WIDTH, FRONT_END_HEIGHT))
        return false;

    const KelmoRect screen = {0, 0, static_cast<float>(g_gfxOptions.iWidth), static_cast<float>(g_gfxOptions.iHeight)};
    KR_SetViewportRect(g_world.pViewport3D, screen);
    KR_SetViewportRect(g_world.pViewport2D, screen);
    Stadium_ApplyLightingOption();
    Stadium_ApplyStandsOption();
    Stadium_ApplySkyOption();
    World_ApplyMarkerOption();
    PlayerModel_ApplyOnDeckOption();
    PlayerModel_ApplyUmpireOption();
    PlayerModel_ApplyCoachOption();
    return true;
}
