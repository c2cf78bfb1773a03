/*
 * Each call projects a point far off toward the sun into the picture and, if the glare has any
 * strength there, draws FLARE_LIGHTS along the line from that point through the middle. The one
 * panel is rebuilt on each call, or emptied when the sun is out of play, behind the camera or too
 * far outside the picture, so that no old glare stays up.
 */
#include "presentation/world/LensFlare.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "field/park/Stadium.h"
#include "presentation/camera/Camera.h"
#include "presentation/overlays/HudArt.h"
#include "presentation/overlays/HudPanel.h"
#include "presentation/world/StadiumSetup.h"

#include <algorithm>
#include <cmath>

namespace {

/// From the field toward the sun, high over the first-base side as the players' shadows have it; lower at sunset.
constexpr Vector3 TO_DAY_SUN = {-0.70710678f, 0.70710678f, 0.0f};
constexpr Vector3 TO_EVENING_SUN = {-0.96592583f, 0.25881904f, 0.0f};
constexpr float SUN_DISTANCE_FT = 5000.0f;
constexpr int SKY_SUNSET_FIRST = 5;

struct FlareLight {
    float fAlong; ///< From the sun (0) through the middle of the picture (1) and beyond.
    int iSize;    ///< Pixels.
    HudColor tint;
    const char* pszImage;
};

constexpr FlareLight FLARE_LIGHTS[] = {
    {0.0f, 260, {1.0f, 0.95f, 0.8f, 0.9f}, HUD_FLARE_GLOW}, {0.0f, 80, {1.0f, 1.0f, 0.95f, 1.0f}, HUD_FLARE_GLOW},
    {0.35f, 40, {1.0f, 0.8f, 0.5f, 0.35f}, HUD_FLARE_RING}, {0.6f, 24, {0.6f, 0.9f, 1.0f, 0.30f}, HUD_FLARE_GLOW},
    {1.15f, 70, {0.7f, 1.0f, 0.7f, 0.22f}, HUD_FLARE_RING}, {1.45f, 30, {1.0f, 0.6f, 0.9f, 0.28f}, HUD_FLARE_GLOW},
    {1.8f, 110, {0.6f, 0.7f, 1.0f, 0.18f}, HUD_FLARE_RING},
};

HudPanel flare(GROUP_2D);

void HideFlare()
{
    flare.Begin();
    flare.End();
}

bool SunIsOut()
{
    int bFlares = 0;
    KR_GetGraphicsOption(GRAPHICS_FLARES, bFlares);
    return bFlares && g_world.bBuilt && !Stadium_IsNight() && !Stadium_RoofClosed() &&
           g_stadiumSetup.iSky != SKY_NONE && g_stadiumSetup.iSky != SKY_DAY_RAIN;
}

} // namespace

void Scene_UpdateLensFlare()
{
    const Vector3 vToSun = g_stadiumSetup.iSky >= SKY_SUNSET_FIRST ? TO_EVENING_SUN : TO_DAY_SUN;
    Vector3 vView, vSun;
    Camera_GetViewDirection(vView);
    // Given a view vector of length one, 0.2 is the cosine of about 78 degrees.
    const bool bFacing = MATH_Dot(vView, vToSun) > 0.2f;
    if (!SunIsOut() || !bFacing ||
        KR_ProjectPoint(g_world.pViewport3D, Camera_GetPosition() + vToSun * SUN_DISTANCE_FT, vSun) != 0) {
        HideFlare();
        return;
    }
    // The glare is strongest with the sun in the middle of the picture, and gone once it has left it.
    const HudPoint screen = Hud_ScreenSize();
    const float fMiddleX = static_cast<float>(screen.x) / 2, fMiddleY = static_cast<float>(screen.y) / 2;
    // Distance from the middle as a share of the half diagonal: 0 in the middle, 1 in a corner.
    const float fOff = std::hypot(vSun.x - fMiddleX, vSun.y - fMiddleY) / std::hypot(fMiddleX, fMiddleY);
    // Full up to 0.2 and nothing from 1.2 on. At 800 by 600, a sun at (700, 300) is 300 / 500 =
    // 0.6 off, so its strength is 0.6.
    const float fStrength = std::clamp(1.2f - fOff, 0.0f, 1.0f);
    if (fStrength <= 0) {
        HideFlare();
        return;
    }
    flare.Begin();
    for (const FlareLight& light : FLARE_LIGHTS) {
        // With that same sun, fAlong 1.8 gives x = 700 - 300 * 1.8 = 160, across the middle from
        // it.
        const float x = vSun.x + (fMiddleX - vSun.x) * light.fAlong, y = vSun.y + (fMiddleY - vSun.y) * light.fAlong;
        HudColor tint = light.tint;
        tint.a *= fStrength;
        flare.Image(light.pszImage, {static_cast<int>(x) - light.iSize / 2, static_cast<int>(y) - light.iSize / 2},
                    tint, {light.iSize, light.iSize});
    }
    flare.End();
}
