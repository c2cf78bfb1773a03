/*
 * Turns what happens in play into camera shots and replay records. PlayCamera_Listen registers one
 * handler, and each moment that reaches it is passed on by kind, either straight to a camera or
 * replay call or to a helper here that first decides whether and from where to shoot. The moment's
 * general fields change meaning with its kind: iValue may be an event code or a pitch result,
 * fValue a time or a heading. The helpers share no state but the camera itself, so the latest shot
 * wins.
 */
#include "presentation/camera/PlayCamera.h"

#include "base/Random.h"
#include "field/actors/Actor.h"
#include "field/officials/Umpire.h"
#include "game/GameFlow.h"
#include "game/PlayEventCodes.h"
#include "game/PlayMoments.h"
#include "league/GameRecord.h"
#include "presentation/camera/Camera.h"
#include "presentation/camera/CameraScripts.h"
#include "presentation/camera/Director.h"
#include "presentation/camera/PitchReviewKey.h"
#include "presentation/replay/PitchReview.h"

namespace {

constexpr float SIGNS_SHOT_CHANCE = 0.2f;

constexpr float ARGUMENT_FOV = 30.6f;
constexpr float ARGUMENT_CAMERA_HEIGHT_FT = 5.0f;

/// By umpire: head height over his base. The camera keeps a pointer to what it looks at.
constexpr Vector3 ARGUMENT_FOCUS[UMPIRE_COUNT] = {
    {0.0f, 4.0f, 0.0f}, {0.0f, 4.0f, 90.0f}, {90.0f, 4.0f, 90.0f}, {90.0f, 4.0f, 0.0f}};

/// The long-lens views of the plate from the outfield.
constexpr Vector3 FIXED_VIEW_OF_WALK = {153.98f, 16.22f, 123.63f};
constexpr Vector3 FIXED_VIEW_OF_STRIKEOUT = {133.98f, 16.22f, 103.63f};
constexpr float FIXED_VIEW_FOV = 5.42f;
constexpr float FIXED_VIEW_HEADING = 232.25f;
constexpr float FIXED_VIEW_PITCH = 94.34f;

void LogPlaceEvent(const Moment& moment)
{
    const auto iCode = static_cast<PlayEventCode>(moment.iValue);
    Camera_LogPointEvent(iCode, moment.vPlace);
    // Must follow the logging above: Camera_LogContactEvent looks at the entry just before the
    // contact, and adds a pitch at the plate if none is there.
    if (iCode == PLAY_EVENT_BAT_CONTACT) {
        Camera_LogContactEvent();
    }
}

/// Cuts to a camera that keeps looking at a subject, which must outlive the shot.
void CutCamera(const Vector3& vPosition, float fFov, const Vector3* pSubject)
{
    // A motion still running would pull the camera off the new spot.
    Camera_StopAllMotion();
    Camera_SetX(vPosition.x);
    Camera_SetY(vPosition.y);
    Camera_SetZ(vPosition.z);
    Camera_SetFov(fFov);
    Camera_LookAtPoint(pSubject);
}

/// If the fielding side has asked for fixed views.
void ShowFixedView(const Vector3& vCamera)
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

void ShootCoachSigns()
{
    const TeamBlock& fielding = *g_pGame->pFielding;
    // A person fielding without the alternate controls is not interrupted; for the others about
    // one set of signs in five is shown.
    if ((!fielding.IsHuman() || fielding.bAltThrowingControls2) && RANDOM_Chance(RANDOM_SHOW, SIGNS_SHOT_CHANCE)) {
        Camera_ShotCoachSigns();
    }
}

void ShootPunchOut()
{
    if (Camera_IsCustomActive()) {
        return;
    }
    const ActorRecord& umpire = Actor_Get(UMPIRE_HP);
    const float fDistance = RANDOM_Range(RANDOM_SHOW, 20.0f, 30.0f);
    const float fAngle = RANDOM_Range(RANDOM_SHOW, 30.0f, 60.0f);
    // Stands 20 to 30 feet from the umpire. The height is then drawn on its own, so it does not
    // depend on his.
    Vector3 vCamera = umpire.vPosition + MATH_HeadingVector(fAngle) * fDistance;
    vCamera.y = RANDOM_Range(RANDOM_SHOW, 2.0f, 10.0f);
    // The subject is a field of the actor's own record, not a local, because the camera keeps the
    // pointer.
    CutCamera(vCamera, RANDOM_Range(RANDOM_SHOW, 35.0f, 50.0f), &umpire.vLookAt);
}

/// `fHeading` is the way the umpire faces.
void ShootArgument(int iUmpire, int iArguer, float fHeading)
{
    // The table starts with the home plate umpire, so iUmpire must be one of the UMPIRE_COUNT
    // actors from UMPIRE_HP on.
    const Vector3& vFocus = ARGUMENT_FOCUS[iUmpire - UMPIRE_HP];
    const bool bPlayer = iArguer <= BASERUNNER3;
    const float fSide = RANDOM_Chance(RANDOM_SHOW, 0.5f) ? 1.0f : -1.0f;
    Vector3 vCamera;
    // With a player arguing, half the shots come from behind the umpire and a quarter each from
    // the two below. With anyone else those two share evenly.
    if (bPlayer && RANDOM_Chance(RANDOM_SHOW, 0.5f)) {
        vCamera = Actor_Get(iUmpire).vPosition + MATH_HeadingVector(fHeading + 180.0f + 15.0f * fSide) * 15.0f;
    } else if (RANDOM_Chance(RANDOM_SHOW, 0.5f)) {
        // The umpire faces the arguer, so going on along that heading puts the camera behind the
        // arguer, 15 degrees to one side.
        vCamera = Actor_Get(iArguer).vPosition + MATH_HeadingVector(fHeading + 15.0f * fSide) * 15.0f;
    } else {
        // 180 + 110 = 290, so this stands 70 degrees to one side of the way the umpire faces, 18
        // feet from the point looked at.
        vCamera = vFocus + MATH_HeadingVector(fHeading + 180.0f + 110.0f * fSide) * 18.0f;
    }
    vCamera.y = ARGUMENT_CAMERA_HEIGHT_FT;
    CutCamera(vCamera, ARGUMENT_FOV, &vFocus);
}

} // namespace

void PlayCamera_Listen()
{
    Moments_Listen(PlayCamera_Hear);
    Game_SetViewHeadingSource(Camera_GetHeading);
}

void PlayCamera_Hear(const Moment& moment)
{
    switch (moment.iKind) {
    case MOMENT_PLAY_EVENT_BY_ACTORS:
        Camera_LogActorEvent(moment.iActor, moment.iSecondValue, static_cast<PlayEventCode>(moment.iValue));
        break;
    case MOMENT_PLAY_EVENT_AT_PLACE: LogPlaceEvent(moment); break;
    case MOMENT_PITCH_PATH_SET: Replay_RecordPitch(); break;
    case MOMENT_PITCH_RESULT_KNOWN: Replay_SetPitchResult(moment.iValue); break;
    case MOMENT_FIELDER_GOES_FOR_BALL: Camera_RequestFielderCut(moment.iActor, false); break;
    case MOMENT_THROW_RUNS_LOOSE: Camera_TurnToBall(); break;
    case MOMENT_PITCH_STAYS_LIVE: Camera_ShotBallInPlay(); break;
    case MOMENT_PITCH_RUNS_TO_BACKSTOP: Camera_ShotBallToBackstop(); break;
    case MOMENT_COACH_GIVES_SIGNS: ShootCoachSigns(); break;
    case MOMENT_FIELDER_RUNS_TO_BASE: Camera_SetBaseLookPoint(moment.fValue, moment.iBase); break;
    case MOMENT_UMPIRE_PUNCHES_OUT: ShootPunchOut(); break;
    case MOMENT_ARGUMENT_BEGINS: ShootArgument(moment.iActor, moment.iSecondValue, moment.fValue); break;
    case MOMENT_BATTER_SENT_TO_FIRST: ShowFixedView(FIXED_VIEW_OF_WALK); break;
    case MOMENT_HOME_BATTER_RUNG_UP: ShowFixedView(FIXED_VIEW_OF_STRIKEOUT); break;
    case MOMENT_MOUND_VISIT_BEGINS: Camera_JumpToHighView(); break;
    case MOMENT_GAME_READIED: Camera_InitForGame(); break;
    case MOMENT_PLAYERS_DECIDED:
        // Directing comes first, so that the motions it starts are already there for this frame's
        // update.
        Camera_DirectFrame();
        Camera_Update();
        break;
    case MOMENT_PITCH_REVIEW_ASKED: Camera_ReviewPitches(); break;
    default: break;
    }
}
