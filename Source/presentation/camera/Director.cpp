/*
 * Chooses the camera's shots from the state of the game, one frame at a time. Camera_DirectFrame
 * branches on the at-bat state, sets a view up on the frame a state is entered, and hands fidgets,
 * appeals, live play and scenes to their own routines. Those either cut, which first stops all
 * motion, or glide and drift over some seconds. g_director carries timers, shot flags and the play
 * style between frames, while g_camera.home is the view that a fidget close-up returns to.
 * Camera_DirectFrame stands aside while the user's own cameras are active.
 */
#include "presentation/camera/Director.h"

#include "app/App.h"
#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "field/fielders/Defense.h"
#include "game/Batter.h"
#include "game/GameFlow.h"
#include "game/GameTime.h"
#include "game/PitchBat.h"
#include "game/Pitcher.h"
#include "game/Sides.h"
#include "league/GameRecord.h"
#include "platform/ui/Ui.h"
#include "presentation/camera/DirectorState.h"

#include <algorithm>
#include <optional>
#include <utility>

DirectorState g_director;

namespace {

constexpr float APPEAL_SECONDS = 1.6f;
// A fidget counter below this means that the pitcher or batter is about to move.
constexpr int FIDGET_NOTICE_MS = 500;
// A close-up begun at 100 s is due to end after 105 s; if it does so at 105 s, the next may start
// after 111 s.
constexpr float FIDGET_SHOT_SECONDS = 5.0f, FIDGET_REST_SECONDS = 6.0f;

// Indexed by the BATTING_VIEW constants, so the order matters. Each row is position, pitch,
// heading, field of view. Not constant, because Camera_SetBattingViewField tunes it.
CameraView battingViews[BATTING_VIEW_COUNT] = {
    {{-10.25f, 3.0f, -10.25f}, 88, 45, 40},
    {{-9.925f, 5.0f, -9.925f}, 95, 45, 45},
    {{-9.6f, 7.0f, -9.6f}, 102, 45, 50},
    {{-21.21f, 2.45f, -21.21f}, 88, 45, 17.8f},
    {{-13.22f, 3.0f, -6.48f}, 87.94f, 60.87f, 50},
    {{64.64f, 9.03f, 54.62f}, 99.5f, 232.97f, 35.2f},
    {{153.98f, 16.22f, 123.63f}, 94.34f, 232.25f, 6.42f},
    {{-70, 80, -70}, 115, 45, 50},
};

constexpr CameraView RAISED_HOME_VIEW = {{-10, 30, -10}, 108.8f, 45, 20.6f};
constexpr CameraView BATTER_ARRIVING_VIEW = {{14, 7.1f, 14}, 101.6f, 225, 40.6f};
constexpr CameraView THIRD_BASE_UMPIRE_VIEW = {{70, 10, 0}, 94.34f, 90, 30};
constexpr CameraView PITCHER_CLOSE_UPS[] = {
    {{28, 5, 33}, 94, 57, 40}, {{39, 4, 26}, 92, 12, 40}, {{44, 13, 30}, 126, -9.5f, 40}};
constexpr CameraView RIGHTY_CLOSE_UP = {{4.3f, 5.2f, 9.75f}, 101, 200, 40},
                     LEFTY_CLOSE_UP = {{9.5f, 2.5f, 5.3f}, 87, 250, 40};

// Outlives the call that starts the shot because the camera is given its address;
// Camera_AimAtBatter moves the aim by writing here.
Vector3 vCelebration;

/// Across the line from home plate to centre field.
CameraView Mirrored(const CameraView& view, bool bMirror = true)
{
    // Swapping x and z reflects the position, and 90 minus the heading reflects the direction:
    // (-13.22, 3, -6.48) at 60.87 becomes (-6.48, 3, -13.22) at 29.13. A heading of 45 lies on the
    // line and stays.
    return bMirror ? CameraView{{view.vPosition.z, view.vPosition.y, view.vPosition.x},
                                view.fPitch,
                                90 - view.fHeading,
                                view.fFov}
                   : view;
}

void UpdateHomeView()
{
    const int iView = g_pGame->pBatting->iBattingCamera;
    // A user's camera counts only once a slot has been chosen; a negative slot falls through to
    // the batting views.
    if (Camera_IsCustomActive() && g_camera.iCustomSlot >= 0)
        g_camera.home = g_camera.aCustom[g_camera.iCustomSlot];
    else
        g_camera.home = Mirrored(battingViews[iView], iView == BATTING_VIEW_SIDE && g_batter.bBatsLeft);
}

void Cut(const CameraView& view)
{
    // A look-at or a motion left running would pull the camera off the new view.
    Camera_StopLookAt();
    Camera_StopAllMotion();
    Camera_SetView(view);
}

void ShowWalkUp()
{
    if (!g_batter.bWalkUpShown)
        return Cut(BATTER_ARRIVING_VIEW);
    // Half the time a wide shot of 26 to 60 degrees, otherwise a tight one of 16 to 26.
    const float fFov = Shot_Chance() ? Shot_Random(26, 60) : Shot_Random(16, 26);
    Cut({{10, 4, 10}, 90, g_flow.bStadiumSide == (g_pGame->iSideAtBat == SIDE_VISITORS) ? 175.0f : 275.0f, fFov});
}

void BeginBetweenPitches(int iState)
{
    if (iState == ATBAT_PRE_AT_BAT && g_pGame->settings.bBatterWalkUp && !g_batter.bWalkUpDone)
        ShowWalkUp();
    else if (!g_director.bCoachShot)
        Camera_GlideToBattingView(0);
    // Drawn whichever view was chosen above, so the style is settled before the play begins.
    Camera_PickPlayStyle();
}

/// The close-up of whoever is about to fidget; none when somebody stands where the camera would.
std::optional<CameraView> ChooseFidget()
{
    // The pitcher goes before the batter and the batter before the fielders when several are about
    // to fidget.
    if (g_pitcher.iFidgetMs < FIDGET_NOTICE_MS) {
        const CameraView& view = PITCHER_CLOSE_UPS[RANDOM_Index(RANDOM_SHOW, std::size(PITCHER_CLOSE_UPS))];
        // Mirroring half the time doubles the choice of angles: (28, 5, 33) at 57 also serves as
        // (33, 5, 28) at 33.
        return Mirrored(view, Shot_Chance());
    }
    if (g_batter.iFidgetMs < FIDGET_NOTICE_MS)
        return g_batter.bBatsLeft ? LEFTY_CLOSE_UP : RIGHTY_CLOSE_UP;
    if (int iFielder = 0; Defense_FindFidgeter(&iFielder)) {
        const Vector3& vFielder = Actor_Get(iFielder).vPosition;
        // Stands 25 ft nearer home on the line from the plate to the fielder, so one who is 100 ft
        // out is seen from 75 ft out. The camera's height is fixed at 5 ft, and the pitch makes up
        // for it.
        const Vector3 vShort = vFielder - MATH_HeadingVector(MATH_Heading(vFielder)) * 25;
        const Vector3 vCamera{vShort.x, 5, vShort.z};
        return CameraView{vCamera, Camera_PitchToward(vCamera, vFielder), MATH_Heading(vFielder - vCamera),
                          Camera_GetFov()};
    }
    return std::nullopt;
}

bool ShowFidget()
{
    const std::optional<CameraView> view = ChooseFidget();
    // Tested before the cut, so a refusal leaves the picture as it was.
    if (!view || !Camera_IsClearOfBodies(view->vPosition))
        return false;
    Cut(*view);
    g_director.vFidgetSpot = view->vPosition;
    return true;
}

void DirectFidgets()
{
    // fNextFidgetCheck has two meanings: while a close-up is up it is the time to end it,
    // otherwise the earliest time for a new one.
    const bool bDue = g_time.fNow > g_director.fNextFidgetCheck;
    // A person choosing his pitch keeps the batter and the zone in sight, with the pitch key beside them.
    const bool bPersonChoosing = Side_PersonPitches(*g_pGame->pFielding) && !g_pGame->state.bDefenseMenusDone;
    // A close-up that somebody walks into, as a batter stepping out of the box may, ends there.
    const bool bWalkedInto = g_director.bFidgetShot && !Camera_IsClearOfBodies(g_director.vFidgetSpot);
    // Tested before a new close-up may start, so a finished one is followed by its rest.
    // ShowFidget stands last in the other condition because it cuts the camera as soon as it finds
    // a subject.
    if (g_director.bFidgetShot && (bDue || g_pGame->state.bDefenseMenusDone || bWalkedInto)) {
        Cut(g_camera.home);
        g_director.bFidgetShot = false;
        g_director.fNextFidgetCheck = g_time.fNow + FIDGET_REST_SECONDS;
    } else if (bDue && !g_director.bFidgetShot && !g_pGame->state.bDefenseMenusDone && !bPersonChoosing &&
               ShowFidget()) {
        // Until somebody fidgets, every step is a chance to catch him at it.
        g_director.bFidgetShot = true;
        g_director.fNextFidgetCheck = g_time.fNow + FIDGET_SHOT_SECONDS;
    }
}

// The first frame shows the pitcher's side view when a check swing was called a ball and appealed.
// When the countdown runs out, the view cuts to the umpire.
void DirectAppeal(bool bFirstFrame)
{
    if (bFirstFrame) {
        const bool bAppealed = Batter_GetCheckSwingAppeal() && g_ball.iUmpireCall == RESULT_BALL;
        // Zero means that nothing is pending, and it also clears a countdown left from an earlier
        // pitch.
        g_director.fAppealCountdown = bAppealed ? APPEAL_SECONDS : 0.0f;
        if (bAppealed)
            Cut(battingViews[BATTING_VIEW_PITCHER_2]);
    } else if (g_director.fAppealCountdown > 0 && (g_director.fAppealCountdown -= g_time.fStep) <= 0) {
        // Reached once, on the step that takes the countdown to zero or below. For a right-handed
        // batter (70, 10, 0) at 90 is mirrored to (0, 10, 70) at 0.
        Cut(Mirrored(THIRD_BASE_UMPIRE_VIEW, !g_batter.bBatsLeft));
    }
}

void DirectPlay()
{
    // The overhead view goes on after the third out; the other styles then leave the camera as it
    // is.
    if (g_director.iStyle == STYLE_OVERHEAD)
        Camera_FollowOverhead();
    else if (g_pGame->iOuts < 3)
        g_ball.bReturnThrow ? Camera_ShotPickoff() : Camera_FollowPlay();
}

// The subject's address is handed on, so it must stay valid for as long as the camera looks at it.
void DriftToOutfield(const Vector3* pSubject, float fLongest, float fWidest)
{
    const float fSeconds = Shot_Random(1, fLongest);
    const Vector3 vSpot{Shot_Random(0, fWidest), Shot_Random(20, 100), Shot_Random(190, 230)};
    Camera_LookAtPoint(pSubject);
    // Exchanging x and z sends half of the drifts to the other side of the field.
    Camera_MoveTo(Shot_Chance() ? vSpot : Vector3{vSpot.z, vSpot.y, vSpot.x}, fSeconds);
}

} // namespace

const CameraView& Camera_GetBattingView(int iView)
{
    return battingViews[iView];
}

void Camera_SetBattingViewField(int iView, int iField, float fValue)
{
    CameraView& view = battingViews[iView];
    // Heading is field 3 and pitch field 4, the reverse of their order in the view tables. Neither
    // index is checked: iField must be 0 to 5.
    float* const apFields[] = {&view.vPosition.x, &view.vPosition.y, &view.vPosition.z,
                               &view.fHeading,    &view.fPitch,      &view.fFov};
    *apFields[iField] = fValue;
}

void Camera_InitForGame()
{
    g_director = {};
    Camera_ResetBattingView();
}

void Camera_ResetBattingView()
{
    Camera_GlideToBattingView(0);
    Camera_Update();
}

// Recomputes the home view first, so a changed setting, batter or tuned view takes effect here.
// With 0 seconds it serves as a jump.
void Camera_GlideToBattingView(float fSeconds)
{
    UpdateHomeView();
    Camera_StopLookAt();
    Camera_StopAllMotion();
    Camera_ClearPitchLimit();
    // A heading may have built up several turns, as in the home run trot, which adds 1080 degrees.
    // Wrapping it first keeps the glide from starting that far out.
    Camera_SetHeading(Camera_WrapAngle(Camera_GetHeading()));
    Camera_MoveToView(g_camera.home, fSeconds);
    // Drops a fielder cut that was asked for but not made, which would otherwise take the view
    // away again.
    g_director.bCutPending = false;
}

void Camera_JumpToHighView()
{
    Camera_SetView(battingViews[BATTING_VIEW_HIGH]);
}

void Camera_SetRaisedHomeView()
{
    Cut(RAISED_HOME_VIEW);
}

void Camera_LeavePitcherView()
{
    const int iView = g_pGame->pBatting->iBattingCamera;
    // Exact comparison is enough because the position was copied from this table; a camera that
    // has moved at all is no longer in that view.
    if ((iView == BATTING_VIEW_PITCHER_1 || iView == BATTING_VIEW_PITCHER_2) &&
        Camera_GetPosition() == battingViews[iView].vPosition)
        Camera_JumpToHighView();
}

void Camera_JumpOverhead(float fPitch)
{
    Cut(battingViews[BATTING_VIEW_BLIMP]);
    // Replaces the table's own pitch, so this has to follow the cut.
    Camera_SetPitch(fPitch);
}

void Camera_PickPlayStyle()
{
    // A blimp's view of the batter makes the fielding side watch from overhead too, until the view changes back.
    int& iFieldingStyle = g_pGame->pFielding->iFieldingCamera;
    // iFieldingStyle refers to the fielding side's own setting, so the swap below changes that
    // setting itself.
    const bool bBlimp = g_pGame->pBatting->iBattingCamera == BATTING_VIEW_BLIMP;
    // Saves only when the style is not overhead yet, so repeated calls under the blimp view do not
    // overwrite the saved one. Until something is saved it holds overhead, which suits a side that
    // chose overhead itself.
    if (bBlimp && iFieldingStyle != STYLE_OVERHEAD)
        g_director.iSavedStyle = std::exchange(iFieldingStyle, STYLE_OVERHEAD);
    else if (!bBlimp && iFieldingStyle == STYLE_OVERHEAD)
        iFieldingStyle = g_director.iSavedStyle;

    // The draw goes into a copy, so a setting of random stays random and is drawn afresh each
    // time. It yields 0 to 4 and so never overhead.
    int iStyle = iFieldingStyle;
    if (iStyle == FIELDING_CAMERA_RANDOM)
        iStyle = RANDOM_Index(RANDOM_SHOW, std::size(PLAY_STYLES));
    g_director.iStyle = iStyle;
    // Overhead is 5, one past the end of PLAY_STYLES, and must not be used as an index.
    if (iStyle != STYLE_OVERHEAD && !Camera_IsCustomActive())
        g_director.style = PLAY_STYLES[iStyle];
}

void Camera_DirectFrame()
{
    const GameStateBlock& state = g_pGame->state;
    const bool bBetweenPitches = state.iState == ATBAT_PRE_AT_BAT || state.iState == ATBAT_MENUS;
    // Pauses, barriers and waits for the other machine keep whatever is on the screen.
    if (state.iState > ATBAT_SPECIAL)
        return;
    // Holding the Pause key between pitches freezes the director, including the setup on entering
    // a state.
    if (Camera_IsCustomActive() || (bBetweenPitches && g_app.bHasFocus && Ui_IsKeyDown(VK_PAUSE)))
        return;
    // Comes before the switch, so that a glide to the batting view has refreshed the home view
    // before a fidget shot can start.
    if (bBetweenPitches && state.bEntered)
        BeginBetweenPitches(state.iState);

    switch (state.iState) {
    case ATBAT_MENUS:
        if (g_pGame->iMode == GAME_MODE_NORMAL || g_pGame->iMode == GAME_MODE_PITCHING_PRACTICE)
            DirectFidgets();
        break;
    case ATBAT_PRE_PITCH:
        // The glide has already replaced any close-up, so the flags are just cleared; a coach shot
        // is kept until here.
        if (state.bEntered) {
            Camera_GlideToBattingView(0);
            Camera_ClearPlayShotFlags();
            g_director.bCoachShot = g_director.bFidgetShot = g_director.bPickoffShown = false;
        }
        break;
    case ATBAT_POST_PITCH: DirectPlay(); break;
    case ATBAT_TAKE_BASE: DirectAppeal(state.bEntered); break;
    // A new substate counts as a first frame too, so each part of a scene can set up its own shot.
    case ATBAT_SPECIAL: Camera_DirectScene(state.iSubstate, state.bEntered || state.bSubstateChanged); break;
    }
}

Vector3 Shot_RandomFieldPoint(float fHighest)
{
    // The two rectangles leave out the square of 100 ft beside home plate, so a point from here
    // has x or z of at least 100.
    if (Shot_Chance(1.0f / 3))
        return {Shot_Random(100, 275), Shot_Random(10, fHighest), Shot_Random(0, 100)};
    return {Shot_Random(0, 275), Shot_Random(10, fHighest), Shot_Random(100, 275)};
}

void Camera_ShotAfterPlay()
{
    // Static because the camera keeps looking at this address after the function returns.
    static Vector3 vLanding;
    if (Camera_IsCustomActive())
        return;
    // One draw decides among all the shots, so the limits below are cumulative.
    const float fDraw = Shot_Random(0, 1);
    const bool bGame = g_pGame->iMode == GAME_MODE_NORMAL;
    const bool bAnyShot = bGame && g_ball.bBeyondWalls && g_ball.iThrowBackMs <= 0;
    // The derby and the practices only ever look up or at the ball's landing spot.
    const bool bThrowingBack = bGame && g_ball.bBeyondWalls && g_ball.iThrowBackMs > 0;
    // With every shot open each gets a quarter: up, mound, batter, landing spot. While the ball is
    // being thrown back it is half up and half landing spot; otherwise about a third and two
    // thirds.
    const float fUpward = bAnyShot ? 0.25f : bThrowingBack ? 0.5f : 0.33f;
    if (fDraw < fUpward || g_pGame->iMode > GAME_MODE_PITCHING_PRACTICE) {
        const float fSeconds = Shot_Random(2, 17);
        Camera_MoveTo(0, 50, 0, fSeconds);
        // The tilt takes a third of the move: in a move of 15 s the pitch reaches 110 after 5 s.
        Camera_TurnPitchTo(110, fSeconds / 3);
    } else if (bAnyShot && fDraw < 0.5f) {
        DriftToOutfield(&MOUND_CENTER, 21, 300);
    } else if (bAnyShot && fDraw < 0.75f) {
        DriftToOutfield(&Actor_Get(BATTER).vLookAt, 15, 150);
    } else {
        vLanding = {g_ball.vHomeRunPosition.x, 0, g_ball.vHomeRunPosition.z};
        Camera_LookAtPoint(&vLanding);
        const float fSeconds = Shot_Random(2, 7);
        Camera_MoveTo({Shot_Random(0, 200), Shot_Random(20, 70), Shot_Random(0, 200)}, fSeconds);
    }
}

// Zoom and move both take 5 s and so finish together, while the aim stays on the actor.
void Camera_ShotInjury(int iActor)
{
    if (Camera_IsCustomActive())
        return;
    Camera_StopAllMotion();
    Camera_ZoomFovTo(30, 5);
    Camera_LookAtPoint(&Actor_Get(iActor).vLookAt);
    Camera_MoveTo(Shot_RandomFieldPoint(50), 5);
}

void Camera_ShotCoachSigns()
{
    if (!Camera_IsCustomActive())
        return;
    Cut(Shot_Chance() ? CameraView{{110, 4, -25}, 90, 0, Shot_Random(18, 55)}
                      : CameraView{{50, 4, 0}, 90, 0, Shot_Random(8, 55)});
    Camera_LookAtPoint(&Actor_Get(BASE_COACH_3B).vLookAt);
    // Keeps BeginBetweenPitches from gliding back to the batting view while the signs are shown.
    g_director.bCoachShot = true;
}

void Camera_ShotHomeRunTrot()
{
    if (Camera_IsCustomActive())
        return;
    Cut({Camera_GetPosition(), 82, Shot_Random(0, 360), 70});
    // Three full turns in 40 s, or 27 degrees a second. Camera_FollowHomeRunTrot sets the position
    // again each frame, 25 ft behind the batter for the heading of that moment.
    Camera_TurnHeadingTo(Camera_GetHeading() + 1080, 40, false);
    Camera_FollowHomeRunTrot();
}

void Camera_FollowHomeRunTrot()
{
    const Vector3& vBatter = Actor_Get(BATTER).vBodyPosition;
    if (!Camera_IsCustomActive())
        Camera_SetPosition(Camera_PlaceBehindPoint({vBatter.x, 4, vBatter.z}, 25));
}

void Camera_ShotHomePlateCelebration(int iSide, bool bSlow)
{
    if (Camera_IsCustomActive())
        return;
    // The camera runs along one line toward the plate, from 30 to 40 ft away down to 0 to 10 ft.
    // Mirroring both ends alike keeps it on that line for the other side.
    const CameraView from{{-8, Shot_Random(1, 10), Shot_Random(30, 40)}, 90, 0, 50};
    const CameraView to{{-8, Shot_Random(1, 10), Shot_Random(0, 10)}, 90, 0, 50};
    Cut(Mirrored(from, iSide != SIDE_VISITORS));
    Camera_MoveTo(Mirrored(to, iSide != SIDE_VISITORS).vPosition, bSlow ? 10 : 5);
    // Must come before the look-at, or the camera would first aim at the spot of an earlier
    // celebration.
    Camera_AimAtBatter();
    Camera_LookAtPoint(&vCelebration);
}

void Camera_AimAtBatter()
{
    // The height is fixed at 5 ft, so the aim does not bob with the batter's body.
    vCelebration = {Actor_Get(BATTER).vBodyPosition.x, 5, Actor_Get(BATTER).vBodyPosition.z};
}
