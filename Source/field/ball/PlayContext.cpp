#include "field/ball/PlayContext.h"

#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "field/park/Stadium.h"
#include "game/GameFlow.h"
#include "game/NetworkPlay.h"
#include "game/PlayMoments.h"
#include "presentation/camera/Camera.h"

namespace {

constexpr PlayerRecord AVERAGE_PLAYER = {.fArm = 5.5f, .fCatcherArm = 1.0f, .fHands = 0.98f};

constexpr float FIXED_VIEW_FOV = 5.42f;
constexpr float FIXED_VIEW_HEADING = 232.25f;
constexpr float FIXED_VIEW_PITCH = 94.34f;

} // namespace

const PlayerRecord& Ball_GetPlayer(int iActor)
{
    const PlayerRecord* pPlayer = Actor_Get(iActor).pPlayer;
    return pPlayer ? *pPlayer : AVERAGE_PLAYER;
}

float Ball_GetErrorChance(int iFielder, float fMultiplier)
{
    if (!g_pGame->settings.bErrors || g_ball.iErrorKind != BALL_ERROR_NONE) {
        return 0.0f;
    }
    return (1.0f - std::sqrt(Ball_GetPlayer(iFielder).fHands)) * g_stadium.afParkFactors[PARK_ERRORS] * fMultiplier;
}

void Ball_PlayUmpireVoice(UmpireCall iCall, float fDelay)
{
    Moments_Raise({.iKind = MOMENT_UMPIRE_CALLS,
                   .iActor = UMPIRE_HP,
                   .vPlace = Actor_Get(UMPIRE_HP).vBodyPosition,
                   .iValue = iCall,
                   .fDelay = fDelay});
}

void Ball_ShowFixedView(const Vector3& vCamera)
{
    if (Camera_IsCustomActive() || !g_pGame->pFielding->bAltThrowingControls2) {
        return;
    }
    Camera_StopAllMotion();
    Camera_SetX(vCamera.x);
    Camera_SetY(vCamera.y);
    Camera_SetZ(vCamera.z);
    Camera_SetFov(FIXED_VIEW_FOV);
    Camera_SetHeading(FIXED_VIEW_HEADING);
    Camera_SetPitch(FIXED_VIEW_PITCH);
}

void Ball_HidePitchPanels()
{
    Moments_Raise({.iKind = MOMENT_FIELD_TAKES_OVER});
}

void Ball_ForceStrikeZoneOff()
{
    Moments_Raise({.iKind = MOMENT_PITCH_PAST_ZONE});
}

void Ball_RequestTakeBase()
{
    Game_RequestState(ATBAT_TAKE_BASE);
    if (g_pGame->bNetwork) {
        Game_Network().reachSynchPoint(SYNCH_POSTPITCH);
    }
}

void Ball_ClearCount()
{
    g_pGame->iBalls = 0;
    g_pGame->iStrikes = 0;
}
