// The player's display and detail choices, and their file. The screens edit the fields, then apply them.
#pragma once

#include <cstdint>

constexpr const char* GFX_OPTIONS_FILE = "gfxopts.bin";
constexpr std::uint32_t GFX_OPTIONS_TAG = 0x12340001;

/// The file is an exact copy. Switches are 0 or 1.
struct GfxOptions {
    std::uint32_t uTag = GFX_OPTIONS_TAG;
    std::int32_t iDriver = -1; ///< In the engine's list; -1 is the first with hardware.
    std::uint8_t bDirect3D = 1;
    std::uint8_t bHardwareTnL = 0;
    std::uint8_t spare[2] = {};
    std::int32_t iResolution = -1; ///< In the driver's list of modes; -1 is its default.
    std::int32_t iWidth = 800;
    std::int32_t iHeight = 600;
    std::int32_t iColorDepth = 0;    ///< 0 for 16 bits, 1 for 32.
    std::int32_t iTextureDetail = 1; ///< 0 low, 1 high.
    std::int32_t bFiltering = 1;
    std::int32_t iPlayerQuality = 0;
    std::int32_t iPlayerShadows = 2; ///< A ShadowMode.
    std::int32_t bPlayerLighting = 1;
    std::uint8_t bNameOnJersey = 1;
    std::uint8_t bBaseCoaches = 1;
    std::uint8_t bOnDeckBatter = 1;
    std::uint8_t bUmpires = 1;
    std::int32_t bStadiumLighting = 1;
    std::int32_t bStands = 1;
    std::int32_t bSky = 1;
    std::int32_t bBlurs = 1;
    std::int32_t bLensFlares = 1;
    std::int32_t bWeather = 1;
    std::int32_t bDissolves = 1;
    std::int32_t bAttractMode = 0;
    std::int32_t iAttractDelay = 30; ///< Seconds.
    std::int32_t bMarkers = 1;
    std::int32_t iBodyShape = 2; ///< A BodyShapeDetail.
};
static_assert(sizeof(GfxOptions) == 96);

extern GfxOptions g_gfxOptions;

/// A missing or foreign file is replaced by the defaults; a field out of range gets its own default.
void GfxOptions_Load();
void GfxOptions_SetDefaults();
bool GfxOptions_Save();

/// Hands the choices to the engine and the world. The display is configured only while the 3D one is closed; false
/// when that fails.
bool GfxOptions_Apply();
