/*
 * Shows the dust, rain and light trails of a play, and logs them so that a replay can repeat them.
 * Live calls work on one shared set of rain and trail state, while playback passes the logged
 * values straight to the engine objects. Nothing is logged in the replay viewer, so playback there
 * doesn't add to the log it reads. The log is read through a cursor that moves forward, which
 * needs the entries in frame order.
 */
#include "presentation/world/SceneEffects.h"

#include "engine/LightTrail.h"
#include "engine/Mesh.h"
#include "engine/Rain.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"
#include "presentation/GfxOptions.h"
#include "presentation/camera/Camera.h"
#include "presentation/replay/Replay.h"
#include "presentation/world/GameWorld.h"
#include "presentation/world/Particles.h"

#include <algorithm>
#include <bit>
#include <utility>

EffectLog g_effectLog;

namespace {

constexpr float RAIN_TOP_FT = 300.0f;
constexpr float RAIN_AREA_FT = 300.0f;
constexpr float RAIN_AHEAD_OF_CAMERA_FT = 30.0f;
constexpr float CAMERA_CUT_FT = 100.0f;

/// Feet a second; it tilts the rain by 45 degrees.
constexpr float MAX_RAIN_WIND = 29.33f;

constexpr std::uint32_t RAIN_COLOR = 0xC0A0A0E0;
constexpr std::uint32_t TRAIL_COLOR = 0xFFFFFFFF;

struct RainState {
    float fDirection = 0.0f;
    float fSpeed = 150.0f;
    float fWind = 0.0f;
    std::uint32_t uColor = RAIN_COLOR;
    float fIntensity = 0.0f;
};

struct Trail {
    ReplayEffectKind iKind;
    KelmoLightTrailObject* pObject = nullptr;
    // The last visibility asked for through ShowTrail. Only a change from it makes a log entry.
    bool bLoggedVisible = true;
};

struct {
    KelmoRainObject* pRain = nullptr;
    RainState rain;
    Vector3 vLastCamera{};
    Trail ballTrail{EFFECT_BALL_TRAIL}, batTrail{EFFECT_BAT_TRAIL};
} effects;

/// Every parameter is a 32-bit word.
template <class... Parameters>
void LogEffect(ReplayEffectKind iKind, Parameters... parameters)
{
    // Once the log is full, further entries are dropped silently. Words that a kind doesn't use
    // stay zero.
    if (!g_pGame->bReplayViewer && g_effectLog.nEntries < MAX_REPLAY_EFFECTS) {
        g_effectLog.aEntries[g_effectLog.nEntries++] = {
            Replay_GetCurrentFrame(), iKind, {std::bit_cast<std::uint32_t>(parameters)...}};
    }
}

void LogRain()
{
    const RainState& rain = effects.rain;
    LogEffect(EFFECT_RAIN, rain.fDirection, rain.fSpeed, rain.fWind, rain.uColor, rain.fIntensity);
}

void ShowRain(const RainState& rain)
{
    // The tilt is proportional to the wind: half of MAX_RAIN_WIND gives 22.5 degrees. At full wind
    // and a speed of 150, the downward part is about 106.
    const float fTilt = rain.fWind / MAX_RAIN_WIND * 45.0f * RADIANS_PER_DEGREE;
    const Vector3 vFall = MATH_HeadingVector(rain.fDirection) * std::sin(fTilt) - Vector3{0.0f, std::cos(fTilt), 0.0f};
    KR_SetRainVelocity(effects.pRain, vFall * rain.fSpeed);
    KR_SetObjectPackedColor(effects.pRain, rain.uColor);
    // The intensity is clamped only here; the state keeps the value it was given. An intensity of
    // 0.5 shows half of RAIN_MAX_DROPS.
    KR_SetRainDropCount(effects.pRain, static_cast<int>(std::clamp(rain.fIntensity, 0.0f, 1.0f) * RAIN_MAX_DROPS));
}

void KeepRainBeforeCamera()
{
    const Vector3 vCamera = Camera_GetPosition();
    const Vector3 vCentre = vCamera + MATH_HeadingVector(Camera_GetHeading()) * RAIN_AHEAD_OF_CAMERA_FT;
    // The exchange also stores this frame's position, so the move is measured from one frame to
    // the next.
    const Vector3 vMove = vCamera - std::exchange(effects.vLastCamera, vCamera);
    KR_SetRainTime(effects.pRain, g_time.fNow);
    KR_SetRainOrigin(effects.pRain, vCentre.x, RAIN_TOP_FT, vCentre.z);
    // A jump of more than 100 feet on either axis counts as a camera cut, and the drops are
    // carried along with it. After smaller moves they keep their places.
    if (std::fabs(vMove.x) > CAMERA_CUT_FT || std::fabs(vMove.z) > CAMERA_CUT_FT)
        KR_ShiftRainDrops(effects.pRain, vMove.x, 0.0f, vMove.z);
}

bool CreateTrail(Trail& trail, LightTrailVariant variant, KelmoObject* pTracked, int nLanes)
{
    trail.bLoggedVisible = true;
    // Each step runs only if the one before returned zero. A late failure leaves the object in the
    // trail, where Scene_DestroyLightTrails finds it.
    return !KR_CreateLightTrailObject("LIGHTTRAIL", World_GetGroup(GROUP_EFFECTS), variant, trail.pObject) &&
           !KR_SetLightTrailTarget(pTracked, trail.pObject) && !KR_SetLightTrailNodes(trail.pObject, nLanes);
}

void ShowTrail(Trail& trail, bool bVisible)
{
    KR_SetObjectVisible(trail.pObject, bVisible);
    if (std::exchange(trail.bLoggedVisible, bVisible) != bVisible)
        LogEffect(trail.iKind, int{bVisible}, TRAIL_COLOR);
}

// Leaves effects.rain and the trails' bLoggedVisible alone, so playing an entry back doesn't
// disturb the live state.
void ApplyEffect(const ReplayEffect& effect)
{
    // The entry may have come from a file.
    const auto number = [&](int iParameter) {
        const float fValue = std::bit_cast<float>(effect.auParameters[iParameter]);
        // A NaN would pass through std::clamp, and converting it to int is undefined, so anything
        // not finite becomes 0.
        return std::isfinite(fValue) ? fValue : 0.0f;
    };
    if (effect.iKind == EFFECT_DUST) {
        const int nPuffs = static_cast<int>(std::clamp<float>(number(6), 0, MAX_PARTICLES));
        Scene_EmitDust({number(0), number(1), number(2)}, number(3), number(4), number(5), nPuffs, number(7),
                       number(8));
    } else if (effect.iKind == EFFECT_RAIN) {
        // The colour is a packed integer, so its word is taken as it is and not read as a float.
        ShowRain({number(0), number(1), number(2), effect.auParameters[3], number(4)});
    } else if (effect.iKind == EFFECT_BALL_TRAIL || effect.iKind == EFFECT_BAT_TRAIL) {
        const Trail& trail = effect.iKind == EFFECT_BALL_TRAIL ? effects.ballTrail : effects.batTrail;
        KR_SetObjectVisible(trail.pObject, effect.auParameters[0] != 0);
        KR_SetLightTrailColor(trail.pObject, effect.auParameters[1]);
    }
}

} // namespace

void Scene_EmitParticles(const Vector3& vPoint, float fHeading, float fDistance, float fStep, int iCount,
                         float fCreationValue, float fDelay)
{
    // The count is logged as a float because ApplyEffect reads it as one. The bits of the integer
    // 5 would read as a tiny fraction and give no puffs.
    LogEffect(EFFECT_DUST, vPoint.x, vPoint.y, vPoint.z, fHeading, fDistance, fStep, static_cast<float>(iCount),
              fCreationValue, fDelay);
    Scene_EmitDust(vPoint, fHeading, fDistance, fStep, iCount, fCreationValue, fDelay);
}

void Scene_EmitDust(const Vector3& vPoint, float fHeading, float fDistance, float fStep, int iCount,
                    float fCreationValue, float fDelay)
{
    const Vector3 vAlong = MATH_HeadingVector(fHeading);
    for (int iPuff = 0; iPuff < iCount; ++iPuff) {
        const float fBefore = static_cast<float>(iPuff);
        // Each puff starts one step farther out than the last, and 0.02 seconds later. With a
        // distance of 2, a step of 1 and no delay, three puffs lie 2, 3 and 4 along the heading,
        // with delays of 0.02, 0.04 and 0.06.
        const Vector3 vPosition = vPoint + vAlong * (fDistance + fBefore * fStep) - Vector3{0.0f, 0.2f, 0.0f};
        const Vector3 vRise = {0.0f, 0.3f * fStep + 0.1f * fBefore, 0.0f};
        Particle_Emit(PARTICLE_DUST, vPosition, vAlong * (fStep * (0.5f + 0.3f * fBefore)) + vRise, vAlong * -0.05f,
                      fCreationValue + fBefore + 1.0f, fDelay + 0.02f * (fBefore + 1.0f));
    }
}

bool Scene_CreateRain()
{
    if (KR_CreateRainObject("RAIN", World_GetGroup(GROUP_EFFECTS), effects.pRain))
        return false;
    // A new world starts dry, whatever the last one left here.
    effects.rain = {};
    KR_SetRainOrigin(effects.pRain, 175.0f, RAIN_TOP_FT, 175.0f);
    KR_SetSpriteSize(effects.pRain, RAIN_AREA_FT, RAIN_AREA_FT);
    ShowRain(effects.rain);
    return true;
}

void Scene_DestroyRain()
{
    KR_DestroyRainObject(std::exchange(effects.pRain, nullptr));
}

void Scene_SetRainDirection(float fDegrees)
{
    effects.rain.fDirection = fDegrees;
    ShowRain(effects.rain);
}

void Scene_SetRainWind(float fWind)
{
    // Keeps the tilt in ShowRain between 0 and 45 degrees.
    effects.rain.fWind = std::clamp(fWind, 0.0f, MAX_RAIN_WIND);
    ShowRain(effects.rain);
}

void Scene_SetRainIntensity(float fIntensity)
{
    effects.rain.fIntensity = fIntensity;
    ShowRain(effects.rain);
    // The entry carries all five rain values, so a direction or wind set earlier goes in with it.
    // Setting those alone logs nothing.
    LogRain();
}

bool Scene_CreateLightTrails()
{
    return CreateTrail(effects.ballTrail, TRAIL_BALL, g_world.pBall, 1) &&
           CreateTrail(effects.batTrail, TRAIL_BAT, g_world.apBats[0], 2);
}

void Scene_DestroyLightTrails()
{
    KR_DestroyLightTrailObject(std::exchange(effects.ballTrail.pObject, nullptr));
    KR_DestroyLightTrailObject(std::exchange(effects.batTrail.pObject, nullptr));
}

void Scene_ShowBallTrail(bool bVisible)
{
    ShowTrail(effects.ballTrail, bVisible);
}

void Scene_ShowBatTrail(bool bVisible)
{
    ShowTrail(effects.batTrail, bVisible);
}

void Scene_UpdateEffects()
{
    if (!g_world.bBuilt)
        return;
    Particle_UpdateAll(g_time.fStep);

    KeepRainBeforeCamera();
    // In the viewer the look of the rain comes from the log entries, which the live state would
    // otherwise overwrite each frame.
    if (!g_pGame->bReplayViewer)
        ShowRain(effects.rain);
    KR_SetObjectVisible(effects.pRain, g_pGame->bRaining);

    for (KelmoLightTrailObject* pTrail : {effects.ballTrail.pObject, effects.batTrail.pObject}) {
        KR_SampleLightTrail(pTrail);
        // This bypasses ShowTrail, so turning blurs off changes neither bLoggedVisible nor the
        // log.
        if (!g_gfxOptions.bBlurs)
            KR_SetObjectVisible(pTrail, false);
    }
}

int Scene_StartEffectLog()
{
    g_effectLog.nEntries = g_effectLog.iCursor = 0;
    LogRain();
    for (Trail* pTrail : {&effects.ballTrail, &effects.batTrail}) {
        // Pretending that the trail was visible makes the hiding below count as a change, so it is
        // logged. Outside the viewer the log thus opens with three entries: rain, ball trail and
        // bat trail.
        pTrail->bLoggedVisible = true;
        ShowTrail(*pTrail, false);
    }
    return g_effectLog.nEntries;
}

void Scene_ReplayEffects()
{
    EffectLog& log = g_effectLog;
    for (; log.iCursor < log.nEntries && log.aEntries[log.iCursor].iFrame <= Replay_GetCurrentFrame(); ++log.iCursor)
        ApplyEffect(log.aEntries[log.iCursor]);
}

void Scene_SeekEffectLog()
{
    EffectLog& log = g_effectLog;
    log.iCursor = 0;
    // Stops before the entries of the current frame, which Scene_ReplayEffects then applies. With
    // entries at frames 5, 10 and 12, a jump to 10 leaves the cursor on the second. Skipped
    // entries are not applied.
    while (log.iCursor < log.nEntries && log.aEntries[log.iCursor].iFrame < Replay_GetCurrentFrame())
        ++log.iCursor;
}
