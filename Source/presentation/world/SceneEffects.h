// Dust, rain and light trails, and the log that repeats them in a replay.
#pragma once

struct Vector3;

/// A burst of `iCount` dust puffs along a heading (degrees) from a point, after `fDelay` seconds.
void Scene_EmitParticles(const Vector3& vPoint, float fHeading, float fDistance, float fStep, int iCount,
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
