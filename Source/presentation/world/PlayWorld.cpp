/*
 * Turns the moments that play raises into calls on effects, player models, the pitch grid and the
 * park. PlayWorld_Listen registers PlayWorld_Hear, whose switch passes on the moment's fields,
 * with a meaning that depends on its kind.
 */
#include "presentation/world/PlayWorld.h"

#include "engine/Device.h"
#include "engine/StadiumAnims.h"
#include "field/park/Stadium.h"
#include "game/PlayMoments.h"
#include "league/PlayerRecord.h"
#include "presentation/world/PitchGrid.h"
#include "presentation/world/PlayerModel.h"
#include "presentation/world/SceneEffects.h"
#include "presentation/world/StadiumSetup.h"

#include <string_view>

namespace {

/// The scripts' triggers, by ParkShow.
constexpr std::string_view PARK_SHOW_TRIGGERS[] = {
    SA_TRIGGER_HOME_RUN,   SA_TRIGGER_FOUNTAINS, SA_TRIGGER_STRIKEOUT,   SA_TRIGGER_STOLEN_BASE,
    SA_TRIGGER_GREAT_PLAY, SA_TRIGGER_ERROR,     SA_TRIGGER_NEW_PITCHER,
};
// Checks the number of triggers only; their order must be kept in step with ParkShow by hand.
static_assert(std::size(PARK_SHOW_TRIGGERS) == PARK_SHOW_NEW_PITCHER + 1);

} // namespace

void PlayWorld_Listen()
{
    Moments_Listen(PlayWorld_Hear);
    Stadium_SetRendererQuery(DEVICE_IsDirect3DConfigured);
}

void PlayWorld_Hear(const Moment& moment)
{
    switch (moment.iKind) {
    case MOMENT_RAIN_AND_DUST_DRIFT: Scene_UpdateEffects(); break;
    case MOMENT_BALL_STRUCK: Scene_ShowBallTrail(true); break;
    // Whichever of these comes first ends the trail that the struck ball began.
    case MOMENT_DEAD_BALL_THROWN:
    case MOMENT_BALL_READY_FOR_PITCH:
    case MOMENT_BALL_TOUCHES_GROUND:
    case MOMENT_BALL_GIVEN_TO_FIELDER:
    case MOMENT_SIGNS_GIVEN:
    case MOMENT_PLAY_OPENED: Scene_ShowBallTrail(false); break;
    case MOMENT_BATTER_SWINGS: Scene_ShowBatTrail(moment.bFlag); break;
    case MOMENT_ACTOR_BUILD_SET:
        // Here iSecondValue is the height in inches, and fValue says how far to go from the normal
        // body toward row iValue.
        PlayerModel_SetBuild(moment.iActor, static_cast<float>(moment.iSecondValue), BODY_NORMAL, moment.iValue,
                             moment.fValue);
        break;
    case MOMENT_PITCHER_AIMS:
        // Hiding the grid hides the target too, so the target needs a call only when aiming goes
        // on.
        Pitcher_ShowLocationGrid(moment.bFlag);
        if (moment.bFlag) {
            Pitcher_ShowTarget(moment.iValue);
        }
        break;
    case MOMENT_PITCHER_STOPS_AIMING: Pitcher_ShowLocationGrid(false); break;
    case MOMENT_PARK_READY: Stadium_FillSetup(); break;
    // iValue must be a ParkShow, since it indexes the table directly.
    case MOMENT_PARK_SHOW_STARTS: SA_TriggerAnim(PARK_SHOW_TRIGGERS[moment.iValue]); break;
    case MOMENT_PARK_SCENERY_STEPS: SA_UpdateAnims(); break;
    // Other kinds of moment change nothing here.
    default: break;
    }
}
