#include "presentation/world/PlayWorld.h"

#include "game/PlayMoments.h"
#include "league/PlayerRecord.h"
#include "presentation/world/PitchGrid.h"
#include "presentation/world/PlayerModel.h"
#include "presentation/world/SceneEffects.h"

void PlayWorld_Listen()
{
    Moments_Listen(PlayWorld_Hear);
}

void PlayWorld_Hear(const Moment& moment)
{
    switch (moment.iKind) {
    case MOMENT_RAIN_AND_DUST_DRIFT: Scene_UpdateEffects(); break;
    case MOMENT_BALL_STRUCK: Scene_ShowBallTrail(true); break;
    case MOMENT_DEAD_BALL_THROWN:
    case MOMENT_BALL_READY_FOR_PITCH:
    case MOMENT_BALL_TOUCHES_GROUND:
    case MOMENT_BALL_GIVEN_TO_FIELDER:
    case MOMENT_SIGNS_GIVEN:
    case MOMENT_PLAY_OPENED: Scene_ShowBallTrail(false); break;
    case MOMENT_BATTER_SWINGS: Scene_ShowBatTrail(moment.bFlag); break;
    case MOMENT_ACTOR_BUILD_SET:
        PlayerModel_SetBuild(moment.iActor, static_cast<float>(moment.iSecondValue), BODY_NORMAL, moment.iValue,
                             moment.fValue);
        break;
    case MOMENT_PITCHER_AIMS:
        Pitcher_ShowLocationGrid(moment.bFlag);
        if (moment.bFlag) {
            Pitcher_ShowTarget(moment.iValue);
        }
        break;
    case MOMENT_PITCHER_STOPS_AIMING: Pitcher_ShowLocationGrid(false); break;
    default: break;
    }
}
