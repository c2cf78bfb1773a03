/*
 * Turns the blimp and the moon about the vertical axis. Scene_InitMoon draws the moon's first
 * heading, and later headings are worked out from it and the elapsed game time, so it must run
 * before Scene_UpdateMoon.
 */
#include "presentation/overlays/MoonAndBlimp.h"

#include "base/Random.h"
#include "engine/Mesh.h"
#include "game/GameClock.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"
#include "presentation/world/GameWorld.h"

namespace {

constexpr float BLIMP_DEGREES_A_SECOND = 0.6f;
constexpr float MOON_DEGREES_A_MINUTE = 0.25f;

float fBlimpHeading = 0;
float fFirstMoonHeading = 0;
int iMoonSide = SIDE_VISITORS;

void Turn(KelmoMeshObject* pObject, float fHeading)
{
    if (pObject)
        KR_SetObjectOrientation(pObject, MATH_HeadingVector(fHeading), {0, 1, 0});
}

} // namespace

void Scene_InitMoon()
{
    fFirstMoonHeading = RANDOM_Range(RANDOM_SHOW, 57.5f, 77.5f);
    iMoonSide = SIDE_VISITORS;
    Turn(g_world.pMoon, fFirstMoonHeading);
}

void Scene_UpdateMoon()
{
    // The moon moves just when the side at bat changes.
    if (iMoonSide == g_pGame->iSideAtBat)
        return;
    iMoonSide = g_pGame->iSideAtBat;
    int iHours = 0, iMinutes = 0;
    Clock_GetElapsedTime(&iHours, &iMinutes);
    // After 2 hours 30 minutes, 150 minutes turn it back 37.5 degrees.
    Turn(g_world.pMoon, fFirstMoonHeading - MOON_DEGREES_A_MINUTE * static_cast<float>(iHours * 60 + iMinutes));
}

void Scene_TurnBlimp()
{
    fBlimpHeading = MATH_WrapAngle360(fBlimpHeading + BLIMP_DEGREES_A_SECOND * g_time.fStep);
    Turn(g_world.pBlimp, fBlimpHeading);
}
