// Dust, rain and light trails, and the log that repeats them in a replay.
#pragma once

#include "base/Math.h"

#include <array>
#include <cstdint>

enum ReplayEffectKind : std::int32_t {
    EFFECT_DUST = 0,
    EFFECT_RAIN = 1,
    EFFECT_BALL_TRAIL = 2,
    EFFECT_BAT_TRAIL = 3,
};

/// As replay files store it. The parameters, by kind:
///   dust    x, y, z, heading, distance, step, count, creation value, delay: all floats
///   rain    direction, speed, wind (floats); colour; intensity (a float)
///   trails  visible (0 or 1); colour
struct ReplayEffect {
    std::int32_t iFrame = 0;
    std::int32_t iKind = EFFECT_DUST;
    std::array<std::uint32_t, 12> auParameters{};
};
static_assert(sizeof(ReplayEffect) == 56);

constexpr int MAX_REPLAY_EFFECTS = 100;

/// The effects of the recorded play.
struct EffectLog {
    std::array<ReplayEffect, MAX_REPLAY_EFFECTS> aEntries;
    int nEntries = 0;
    int iCursor = 0; ///< The next entry to play back.
};

extern EffectLog g_effectLog;

// With the world of a game.
bool Scene_CreateParticles();
void Scene_DestroyParticles();
bool Scene_CreateRain();
void Scene_DestroyRain();
bool Scene_CreateLightTrails();
void Scene_DestroyLightTrails();

/// A burst of `iCount` dust puffs along a heading (degrees) from a point, after `fDelay` seconds.
void Scene_EmitParticles(const Vector3& vPoint, float fHeading, float fDistance, float fStep, int iCount,
                         float fCreationValue, float fDelay);

/// The same, left out of the log.
void Scene_EmitDust(const Vector3& vPoint, float fHeading, float fDistance, float fStep, int iCount,
                    float fCreationValue, float fDelay);

void Scene_ShowBallTrail(bool bVisible);
void Scene_ShowBatTrail(bool bVisible);

void Scene_SetRainDirection(float fDegrees);

/// Feet per second.
void Scene_SetRainWind(float fWind);

/// From 0 (dry) to 1.
void Scene_SetRainIntensity(float fIntensity);

/// Once a frame.
void Scene_UpdateEffects();

/// When a recording starts. Returns the number of entries.
int Scene_StartEffectLog();

/// Each playback frame: applies the entries up to the current replay frame.
void Scene_ReplayEffects();

/// After a jump in the playback: goes on from the current replay frame.
void Scene_SeekEffectLog();
