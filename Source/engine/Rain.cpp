/*
 * Simulates falling drops and draws them as short streaks. The setters store position, velocity,
 * count and time; the work happens in Draw, which moves the live drops by the time passed since
 * the previous draw and then draws them. A drop that reaches the floor height is parked there,
 * undrawn, until a random chance puts it back at the top of the box.
 */
#include "engine/Rain.h"

#include "base/Random.h"
#include "engine/Device.h"
#include "engine/models/Primitives.h"

#include <algorithm>

namespace {

constexpr float FIRST_SPAWN_HEIGHT_FT = 100.0f;

/// Spent drops wait here, and a few of them start again with every step.
constexpr float FLOOR_FT = -20.0f;
constexpr float RESPAWN_CHANCE = 0.05f;

constexpr float STREAK_LENGTH_FT = 3.0f;
constexpr std::uint32_t STREAK_TAIL_COLOR = 0x40F0F0F0;
constexpr std::uint32_t STREAK_HEAD_COLOR = 0xF08080F0;

std::span<Vector3> LiveDrops(KelmoRainObject& rain)
{
    return std::span(rain.avDrops).first(rain.nDrops);
}

Vector3 SpawnPoint(const KelmoRainObject& rain)
{
    const float dx = (RANDOM_Uniform(RANDOM_SHOW) - 0.5f) * rain.fWidth;
    const float dz = (RANDOM_Uniform(RANDOM_SHOW) - 0.5f) * rain.fHeight;
    return rain.frame.vPosition + Vector3{dx, 0.0f, dz};
}

void MoveDrops(KelmoRainObject& rain, float fSeconds)
{
    for (Vector3& vDrop : LiveDrops(rain)) {
        if (vDrop.y > FLOOR_FT)
            vDrop += rain.vVelocity * fSeconds;
        else if (RANDOM_Chance(RANDOM_SHOW, RESPAWN_CHANCE))
            vDrop = SpawnPoint(rain);
        // Parks a drop that has left the box through the bottom or the top; the negated test
        // catches a NaN height too. From y = -19 at -30 ft/s, a step of 0.05 s gives -20.5, which
        // becomes -20.
        if (!(vDrop.y >= FLOOR_FT && vDrop.y <= rain.frame.vPosition.y))
            vDrop.y = FLOOR_FT;
    }
}

int DrawStreaks(KelmoRainObject& rain)
{
    const float fSpeed = MATH_Length(rain.vVelocity);
    // Without motion a streak has no direction, and the division below would be by zero.
    if (fSpeed == 0.0f)
        return 0;
    const Vector3 vStreak = rain.vVelocity * (STREAK_LENGTH_FT / fSpeed);
    Prim_BeginInWorld(RENDER_MODE_DEFAULT, IDENTITY_MATRIX);
    for (const Vector3& vDrop : LiveDrops(rain)) {
        if (vDrop.y > FLOOR_FT)
            Line_AddGradient(vDrop - vStreak, STREAK_TAIL_COLOR, vDrop, STREAK_HEAD_COLOR);
    }
    return Line_FlushGradient();
}

int Draw(KelmoObject& object)
{
    auto& rain = static_cast<KelmoRainObject&>(object);
    // Several draws at the same time value, as with two viewports in a frame, move the drops once.
    if (rain.fTime != rain.fTimeOfLastDraw)
        MoveDrops(rain, rain.fTime - rain.fTimeOfLastDraw);
    rain.fTimeOfLastDraw = rain.fTime;
    std::fill(rain.avDrops.begin() + rain.nDrops, rain.avDrops.end(), Vector3{});
    return DrawStreaks(rain);
}

} // namespace

int KR_CreateRainObject(std::string_view name, KelmoGroup* pGroup, KelmoRainObject*& pRain)
{
    pRain = Object_Create<KelmoRainObject>(name, pGroup);
    // Since Draw also moves the drops, they stand still on the software device.
    pRain->pfnDraw = DEVICE_IsDirect3DConfigured() ? Draw : Object_DrawNothing;
    KR_SetSpriteSize(pRain, 1.0f, 1.0f);
    return KR_SetRainOrigin(pRain, 0.0f, FIRST_SPAWN_HEIGHT_FT, 0.0f);
}

int KR_DestroyRainObject(KelmoRainObject* pRain)
{
    return Object_Free(pRain);
}

int KR_SetRainOrigin(KelmoRainObject* pRain, float x, float fTop, float z)
{
    if (!pRain)
        return 1;
    pRain->frame.vPosition = {x, fTop, z};
    return 0;
}

int KR_SetRainVelocity(KelmoRainObject* pRain, const Vector3& vVelocity)
{
    if (!pRain)
        return 1;
    pRain->vVelocity = vVelocity;
    return 0;
}

int KR_SetRainDropCount(KelmoRainObject* pRain, int nDrops)
{
    if (!pRain)
        return 1;
    // The clamp keeps LiveDrops inside the array: 5000 becomes 2048, and a negative count becomes
    // 0.
    pRain->nDrops = std::clamp(nDrops, 0, RAIN_MAX_DROPS);
    return 0;
}

int KR_SetRainTime(KelmoRainObject* pRain, float fSeconds)
{
    if (!pRain)
        return 1;
    // An absolute time, not a step: 10.0 after a draw at 9.5 moves the drops by half a second.
    pRain->fTime = fSeconds;
    return 0;
}

int KR_ShiftRainDrops(KelmoRainObject* pRain, float dx, float dy, float dz)
{
    if (!pRain)
        return 1;
    for (Vector3& vDrop : LiveDrops(*pRain))
        vDrop += {dx, dy, dz};
    return 0;
}
