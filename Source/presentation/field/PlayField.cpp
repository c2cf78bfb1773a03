/*
 * Turns the moments that play raises into changes to what is drawn. PlayField_Listen registers
 * PlayField_Hear, which sends each kind of moment to the ball, the markers, the strike-zone
 * displays or the actors. Over a pitch the zone displays are released, laid out and shown as the
 * options ask, then forced off once the pitch is past.
 */
#include "presentation/field/PlayField.h"

#include "field/actors/Actor.h"
#include "field/ball/PitchFlight.h"
#include "game/PlayMoments.h"
#include "presentation/field/ActorDisplay.h"
#include "presentation/field/ActorModel.h"
#include "presentation/field/BallDisplay.h"
#include "presentation/field/FieldMarkerModels.h"

namespace {

void ReadyZoneForPitch()
{
    g_strikeZone.bBoxForcedOff = false;
    g_strikeZone.bOutlineForcedOff = false;
}

void ShowZoneForPitcher()
{
    // Both are laid out even when their option is off, because toggling one on later only changes
    // its visibility.
    Ball_SetStrikeZoneBox();
    Ball_SetZoneOutline();
    if (g_strikeZone.bBoxOption) {
        Ball_ShowStrikeZone();
    }
    if (g_strikeZone.bOutlineOption) {
        Ball_ShowZoneOutline();
    }
}

/// A left-hander's pitch spins the mirror way.
void SpinPitch(const Moment& moment)
{
    // The flag marks a left-hander: a roll of 30 becomes -30, and the rate stays the same.
    const PitchSpin spin = Ball_GetPitchSpin(moment.iValue);
    Ball_OrientForPitch(moment.bFlag ? -spin.fRoll : spin.fRoll, spin.fRate);
}

void PutZoneAway()
{
    // The flags must be set before the calls: Ball_HideStrikeZone leaves the box up while its
    // option is on and it isn't forced off.
    g_strikeZone.bBoxForcedOff = true;
    g_strikeZone.bOutlineForcedOff = true;
    Ball_HideStrikeZone();
    Ball_HideZoneOutline();
}

} // namespace

void PlayField_Listen()
{
    Moments_Listen(PlayField_Hear);
    // Lets play advance a blend held by the model without depending on the drawing code.
    Actor_SetModelBlendStep(Actor_AdvanceModelBlend);
}

void PlayField_Hear(const Moment& moment)
{
    switch (moment.iKind) {
    case MOMENT_BALL_MOVED: Ball_UpdateSpin(); break;
    case MOMENT_FIELD_MOVED: Cursor_UpdateAll(); break;
    case MOMENT_BALL_READY_FOR_PITCH:
        Ball_StopSpin();
        ReadyZoneForPitch();
        break;
    case MOMENT_SIGNS_GIVEN: ReadyZoneForPitch(); break;
    case MOMENT_BALL_TOUCHES_GROUND:
    case MOMENT_BALL_REBOUNDS: Ball_OrientToVelocity(); break;
    case MOMENT_PITCH_SPINS: SpinPitch(moment); break;
    case MOMENT_THROW_RELEASED: Ball_OrientForThrow(moment.iValue); break;
    case MOMENT_PITCHER_SET: ShowZoneForPitcher(); break;
    case MOMENT_PITCH_PAST_ZONE: PutZoneAway(); break;
    case MOMENT_TASK_STARTS: Actor_EmitTaskDust(moment.iActor); break;
    case MOMENT_ACTOR_ANIMATES: Actor_UpdateVisibility(moment.iActor); break;
    case MOMENT_GAME_SET_UP: Actor_ResetDisplays(); break;
    case MOMENT_ACTOR_LOOKS_CHANGE: Actor_ChangeModelLooks(moment.iActor); break;
    // Moments that change nothing drawn here are ignored.
    default: break;
    }
}
