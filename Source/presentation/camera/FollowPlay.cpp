// The camera during a play: after the ball, the man who has it, and the base it is thrown to.
#include "engine/Scene.h"
#include "field/ball/Ball.h"
#include "field/fielders/FielderAI.h"
#include "field/park/ParkWalls.h"
#include "field/runners/Runner.h"
#include "field/runners/RunnerAI.h"
#include "game/GameTime.h"
#include "game/Pitcher.h"
#include "league/GameRecord.h"
#include "presentation/camera/DirectorState.h"
#include "presentation/world/GameWorld.h"

#include <algorithm>
#include <utility>

namespace {

// Camera_FollowBall glides in an eleventh of the time left: 0.5 s at the start, shrinking toward
// 0, then a flat 0.25 s once this has run out.
constexpr float FOLLOW_SECONDS = 5.5f;
constexpr float OVERHEAD_PLAY_PITCH = 122.0f;
// Compared with x and z separately, not with the distance from home: (180, 10) is deep, (170, 170)
// is not.
constexpr float DEEP_FT = 175.0f;
constexpr float BEHIND_BASE_FT = 34.375f, BEHIND_FIRST_FT = 24.375f;
constexpr Vector3 TOWARD_HOME = {-25, 0, -25};

/// By play style: how far inside a base the camera looks.
constexpr float BASE_LOOK_INSETS[] = {5, 10, 20, 30, 35};

DirectorState& director = g_director;

bool PersonFields()
{
    return g_pGame->pFielding->IsHuman() && !g_pGame->pFielding->bManageOnly;
}

bool CutsToFielders()
{
    return g_pGame->pFielding->bAltThrowingControls2;
}

const Vector3& PositionOf(int iFielder)
{
    // An index that is no fielder gives the ball's own place, so callers can pass the holder even
    // while nobody has the ball.
    return Actor_IsFielder(iFielder) ? Actor_Get(iFielder).vBodyPosition : g_ball.vPosition;
}

bool IsDeep(const Vector3& v, float fFeet = DEEP_FT)
{
    return v.x > fFeet || v.z > fFeet;
}

void MoveOverGround(const Vector3& v, float fSeconds)
{
    Camera_MoveXTo(v.x, fSeconds);
    Camera_MoveZTo(v.z, fSeconds);
}

void ApplyStyle(float fSeconds)
{
    Camera_MoveYTo(director.style.fHeight, fSeconds);
    Camera_TurnPitchTo(director.style.fPitch, fSeconds);
    Camera_ZoomFovTo(director.style.fFov, fSeconds);
}

Vector3 SightLineTo(const Vector3& vPoint, float fHeading)
{
    return Camera_PlaceOnSightLine(vPoint, Camera_GetY(), Camera_GetPitch(), fHeading);
}

void CutToGroundLevel(const Vector3& vSpot, float fHeading)
{
    Camera_MoveTo(vSpot.x, 6, vSpot.z, 0);
    Camera_TurnPitchTo(90, 0);
    Camera_TurnHeadingTo(fHeading, 0, true);
}

Vector3 BaseLookPoint(int iBase)
{
    const float fInset = BASE_LOOK_INSETS[std::min<int>(director.iStyle, std::size(BASE_LOOK_INSETS) - 1)];
    const Vector3& vBase = BaseTable[iBase];
    // Both axes are pulled toward the middle of the infield: with an inset of 10, a base at (0,
    // 90) gives (10, 0, 80).
    return {vBase.x > 0 ? vBase.x - fInset : fInset, 0, vBase.z > 0 ? vBase.z - fInset : fInset};
}

/// 0 (home) to 3, or -1.
int FindThrownBase()
{
    for (int iBase = 0; iBase < BASE_HOME; ++iBase)
        if (MATH_GroundDistance(g_fielders.vThrowTarget, BaseTable[iBase]) < 20)
            return iBase;
    return -1;
}

/// Whether the play may go on beyond this base, so that the infield has to stay in view.
bool RunnersNeedRoom(int iBase)
{
    int nActive = 0, iLeadBase = 0;
    for (const RunnerRecord& runner : g_runners.aRecords) {
        nActive += runner.bActive;
        // Ends as the base of the last active record, not the highest one, so the order of the
        // records decides who counts as the lead runner.
        iLeadBase = runner.bActive ? runner.iBase : iLeadBase;
    }
    if (iBase == 0 || nActive == 0)
        return false;
    // Wrapped to plus or minus 180, so that a heading of 355 from third counts as -5 and passes
    // the 8-degree test below.
    const float fOffLine = MATH_WrapAngle180(MATH_Heading(g_ball.vPosition - BaseTable[BASE_THIRD]));
    // Two active runners and a throw to first give 2 > 1, which opens the view. At third the lead
    // runner must have second or more and the ball must lie near the line; elsewhere he must be
    // past the base.
    return nActive > iBase ||
           (iBase == BASE_THIRD ? iLeadBase >= BASE_SECOND && std::fabs(fOffLine) <= 8 : iLeadBase > iBase);
}

void Camera_ShotBase(int iBase)
{
    director.bBaseView = true;
    if (RunnersNeedRoom(iBase))
        return CutToGroundLevel(BaseTable[iBase] + TOWARD_HOME, HEADING_OUT);
    float fHeading = MATH_Heading(g_ball.vPosition - BaseTable[iBase]);
    // Between 180 and 270 the ball lies on the home side on both axes, and facing it would turn
    // the camera toward the plate.
    if (fHeading > 180 && fHeading < 270)
        fHeading = HEADING_OUT;
    // Ten degrees to either side of straight back, by chance: for a heading of 45 the camera
    // stands at 215 or 235 from the base, and ten feet nearer at first than elsewhere.
    const Vector3 vBack = MATH_HeadingVector(fHeading + (Shot_Chance() ? 170 : 190));
    CutToGroundLevel(BaseTable[iBase] + vBack * (iBase == BASE_FIRST ? BEHIND_FIRST_FT : BEHIND_BASE_FT), fHeading);
}

void ShowReceiver()
{
    CutToGroundLevel(PositionOf(Fielder_GetReceiver()) + TOWARD_HOME, HEADING_OUT);
    director.bBaseView = true;
}

void Camera_ShotFielder()
{
    // With the ball off the ground the shot is of the man going for it. On the ground, or after a
    // forced cut, the code below frames the ball itself.
    if (g_ball.iPhase != BALL_ON_GROUND && !director.bCutForced)
        return CutToGroundLevel(PositionOf(Fielder_GetChaser()) + Vector3{-40, 0, -40}, HEADING_OUT);
    // The first frame of a phase cuts; later ones glide after the ball. 38.89 feet back on both
    // axes makes 55 feet over the ground.
    const float fSeconds = g_ball.bPhaseChanged ? 0.0f : 1.25f;
    Camera_MoveTo(g_ball.vPosition.x - 38.89f, 9.625f, g_ball.vPosition.z - 38.89f, fSeconds);
    Camera_TurnPitchTo(112.5f, fSeconds);
    Camera_TurnHeadingTo(HEADING_OUT, fSeconds, true);
}

enum Framing { FRAMED_OUTSIDE, FRAMED_AT_EDGE, FRAMED_WELL };

Framing FramingOf(int iFielder)
{
    const Vector3 vPoint = PositionOf(iFielder) - MATH_HeadingVector(Camera_GetHeading()) * 10;
    Vector3 vPixel{};
    if (!g_world.pViewport3D || KR_ProjectPoint(g_world.pViewport3D, {vPoint.x, 4, vPoint.z}, vPixel) != 0)
        return FRAMED_OUTSIDE;
    // The worse axis decides; 0 is the centre and 0.5 the edge. A point at 85% of the width and
    // half the height gives 0.35, which is FRAMED_AT_EDGE.
    const float fOff = std::max(std::fabs(vPixel.x / static_cast<float>(g_world.iScreenWidth) - 0.5f),
                                std::fabs(vPixel.y / static_cast<float>(g_world.iScreenHeight) - 0.5f));
    return fOff > 0.5f ? FRAMED_OUTSIDE : fOff > 0.3f ? FRAMED_AT_EDGE : FRAMED_WELL;
}

/// A person has to see the man he steers.
void KeepFielderInView(int iNearest)
{
    if (FramingOf(Fielder_GetChaser()) != FRAMED_OUTSIDE)
        return;
    // The chaser is out of view, so the nearest man decides: outside raises the camera and shifts
    // the aim toward him, well inside undoes both. FRAMED_AT_EDGE does neither, which keeps the
    // two from alternating frame by frame.
    const Framing framing = FramingOf(iNearest);
    if (framing == FRAMED_WELL) {
        Camera_MoveYTo(std::max(Camera_GetY() - 30 * g_time.fStep, director.style.fHeight), 0.2f);
        director.fAimFactor = std::max(director.fAimFactor - g_time.fStep, 0.0f);
    } else if (framing == FRAMED_OUTSIDE) {
        Camera_MoveYTo(Camera_GetY() + 30 * g_time.fStep, 0.2f);
        // The aim shifts by 0.8 a second and stops at 0.5, halfway between ball and man, after
        // 0.625 s.
        director.fAimFactor = std::min(director.fAimFactor + 0.8f * g_time.fStep, 0.5f);
    }
}

void BeginFollowing()
{
    director.fFollowEndTime = g_time.fNow + FOLLOW_SECONDS;
    director.fAimFactor = 0;
}

void Camera_FollowBall()
{
    if (g_ball.iPhase == BALL_IN_AIR && g_ball.bPhaseChanged && g_ball.bBallHit) {
        director.bInPlayShot = false;
        Camera_LeavePitcherView();
        ApplyStyle(1.8f);
        BeginFollowing();
    }
    constexpr float TURN_SECONDS = 0.5f;
    const float fExtraScale = g_pGame->pBatting->iBattingCamera == BATTING_VIEW_LOW_ZOOMED ? 0.25f : 0.5f;
    const float fLanding = g_ball.fLandingHeading;
    // A ball up the middle gets a longer turn: landing at 45 degrees takes 0.5 + 0.5 = 1 s, at 20
    // about 0.72 s, at 0 or 90 the bare 0.5 s. The low zoomed view halves the extra.
    if (!g_ball.bWildThrow)
        Camera_TurnHeadingTo(
            fLanding, TURN_SECONDS + (fLanding > 90 ? 0 : (1 - std::fabs(45 - fLanding) / 45) * fExtraScale), true);
    if (g_ball.bBeyondWalls)
        return;

    Vector3 vAim = g_ball.vPosition;
    if (g_pGame->iMode == GAME_MODE_NORMAL && PersonFields()) {
        float fDistance = 0;
        const int iNearest = Runner_FindNearestFielder(vAim.x, vAim.z, &fDistance);
        // Waits until the opening turn is over: 0.5 + 0.5 + 1 = 2 s after contact, or 1.75 s in
        // the low zoomed view.
        if (!g_ball.bFoulDead && g_time.fNow > g_ball.fContactTime + TURN_SECONDS + fExtraScale + 1)
            KeepFielderInView(iNearest);
        vAim = MATH_Lerp(vAim, PositionOf(iNearest), director.fAimFactor);
    }
    const float fLeft = director.fFollowEndTime - g_time.fNow;
    // A nearly level sight line would set the camera very far back for its height, so the pitch
    // used here is at least 105.
    MoveOverGround(
        Camera_PlaceOnSightLine(vAim, Camera_GetY(), std::max(Camera_GetPitch(), 105.0f), Camera_GetHeading()),
        fLeft > 0 ? fLeft / 11 : 0.25f);
}

void TakeFollowOffset()
{
    // Has to be taken again after something else has moved the camera; an old offset would pull it
    // back to the earlier framing.
    director.vFollowOffset = Camera_GetPosition() - PositionOf(g_ball.iHolder);
}

void TurnAround(FollowMode next, float fHeading, float fSeconds)
{
    director.followMode = FOLLOW_TURNING;
    director.nextFollowMode = next;
    Camera_TurnHeadingTo(fHeading, fSeconds, true);
}

void CutToHolder()
{
    // The forced request makes Camera_FollowPlay hand later frames to FollowWithCut; the direct
    // call below gives this frame its shot already.
    Camera_RequestFielderCut(g_ball.iHolder, true);
    Camera_ShotFielder();
}

/// Near the stands the camera would end up among the spectators, so it turns to face them.
void Camera_TurnAtFieldEdge(const Vector3& vHolder)
{
    if (!PersonFields() && (g_ball.vPosition.x < -2 || g_ball.vPosition.z < -2))
        return;
    // Distance inside the nearer foul line, negative in foul ground: (200, 12) gives 12.
    const float fInside = std::min(vHolder.x, vHolder.z);
    // Between in and out both ways round are about equally long; a hundredth of a degree tips the
    // turn by where the holder stands.
    const float fLean = MATH_Heading(vHolder) > HEADING_IN ? 0.01f : -0.01f;
    if (director.followMode == FOLLOW_TURNING) {
        if (Camera_IsMotionActive(CAMERA_CHANNEL_HEADING))
            return;
        TakeFollowOffset();
        director.followMode = director.nextFollowMode;
    } else if (director.followMode == FOLLOW_TURNED) {
        // Turning back needs more room than turning in: 20 feet inside when deep against 15, and
        // -5 against -20 nearer home. The gap keeps a man running along the line from flipping the
        // camera to and fro.
        if (CutsToFielders())
            CutToHolder();
        else if (fInside > (IsDeep(vHolder, 170) ? 20 : -5))
            TurnAround(FOLLOW_FACING_OUT, HEADING_OUT - fLean, IsDeep(vHolder, 170) ? 1.0f : 1.4f);
    } else if (IsDeep(vHolder) && fInside < 15) {
        TurnAround(FOLLOW_TURNED, vHolder.x > DEEP_FT ? 135 : -45, 1.0f);
    } else if (fInside < -20) {
        CutsToFielders() ? CutToHolder() : TurnAround(FOLLOW_TURNED, HEADING_IN + fLean, 1.4f);
    }
}

void Camera_FollowHolder()
{
    const Vector3& vHolder = PositionOf(g_ball.iHolder);
    const float fLookLeft = director.fLookEndTime - g_time.fNow;
    // True for the one frame on which the look time runs out, because exchange returns the flag as
    // the frame before left it.
    const bool bThrowEnded = std::exchange(director.bThrowing, fLookLeft > 0) && fLookLeft <= 0;
    if (g_ball.bPhaseChanged || bThrowEnded) {
        TakeFollowOffset();
        director.followMode = FOLLOW_FACING_OUT;
        ApplyStyle(1.0f);
        // A diving catch is shown close up while he holds the ball up.
        const ActorRecord& holder = Actor_Get(std::max(g_ball.iHolder, 0));
        for (const int iTask : {holder.iCurrentTask, holder.iRequestedTask})
            if (iTask == TASK_DIVE_SHOW_BALL_A || iTask == TASK_DIVE_SHOW_BALL_B)
                Camera_ZoomFovTo(40, 1.8f);
    }
    if (director.bThrowing) {
        MoveOverGround(SightLineTo(director.vLookPoint, HEADING_OUT), fLookLeft);
        return Camera_TurnHeadingTo(HEADING_OUT, fLookLeft, true);
    }
    if (director.bInPlayShot) {
        // While the opening shot is still changing height, its position must not be taken as the
        // follow offset.
        if (Camera_IsMotionActive(CAMERA_CHANNEL_Y))
            return;
        director.bInPlayShot = false;
        TakeFollowOffset();
    }
    // Has to come before the tests below: it can start a turn or set bCutPending, and the offset
    // move must not override the cut.
    Camera_TurnAtFieldEdge(vHolder);
    if (director.followMode == FOLLOW_TURNING)
        MoveOverGround(SightLineTo(vHolder, Camera_GetHeading()), 0);
    else if (!director.bCutPending)
        MoveOverGround(vHolder + director.vFollowOffset, 0.5f);
}

void ChooseThrowView()
{
    director.bBaseViewChosen = true;
    const int iBase = FindThrownBase();
    if (iBase >= 0 && CutsToFielders()) {
        Camera_ZoomFovTo(Camera_GetBattingView(BATTING_VIEW_MEDIUM).fFov, 0);
        Camera_ShotBase(iBase);
    } else if (iBase < 0 && director.bBaseViewWanted) {
        ShowReceiver();
    } else {
        director.vLookPoint = iBase < 0 ? g_fielders.vThrowTarget : BaseLookPoint(iBase);
    }
}

void Camera_FollowFielding()
{
    if (g_ball.bPhaseChanged) {
        director.bBaseViewChosen = false;
        // Keeps whether the last shot was a base view while clearing it; ChooseThrowView then cuts
        // to the receiver even if the throw goes to no base.
        director.bBaseViewWanted = std::exchange(director.bBaseView, false);
    }
    if (!director.bBaseViewChosen && g_ball.bPitchReleased)
        ChooseThrowView();
    if (director.bBaseView || !director.bBaseViewChosen)
        return;
    const bool bGotAway = g_ball.iErrorKind == BALL_ERROR_WILD_PITCH || g_ball.iErrorKind == BALL_ERROR_PASSED_BALL;
    // Half the flight time left: 1.2 s before the catch gives 0.6 s. A catcher holding a pitch
    // that got away is shown at once.
    const float fSeconds =
        bGotAway && g_ball.iHolder == CATCHER ? 0.0f : std::max((g_ball.fCatchTime - g_time.fNow) / 2, 0.0f);
    MoveOverGround(SightLineTo(director.vLookPoint, HEADING_OUT), fSeconds);
    Camera_TurnHeadingTo(HEADING_OUT, fSeconds, true);
    // A pickoff view leaves the style raised; the throw brings it back down.
    const PlayStyle& own = PLAY_STYLES[std::clamp<int>(director.iStyle, 0, std::size(PLAY_STYLES) - 1)];
    if (!director.bInPlayShot && director.style.fHeight != own.fHeight) {
        director.style = own;
        ApplyStyle(fSeconds);
    }
}

void SwingBehindHolder(const Vector3& vHolder, float fOff)
{
    constexpr float DEGREES_A_FRAME = 0.6f;
    const bool bJustCaught = g_time.fNow < g_ball.fCatchTime + 1;
    // The first call after a catch starts a half-second glide; further calls within that second
    // return, so as not to restart it.
    if (std::exchange(director.bSettling, bJustCaught) && bJustCaught)
        return;
    const float fSeconds = bJustCaught ? 0.5f : 0.0f;
    // Steps up to 0.6 degrees toward HEADING_OUT and lands on it exactly: 30 degrees off takes 50
    // steps, 0.4 off takes one.
    const float fHeading = HEADING_OUT + fOff - std::clamp(fOff, -DEGREES_A_FRAME, DEGREES_A_FRAME);
    Camera_SetY(std::min(Camera_GetY(), 12.0f));
    Camera_TurnHeadingTo(fHeading, fSeconds, true);
    Camera_TurnPitchTo(100, fSeconds);
    MoveOverGround(vHolder - MATH_HeadingVector(fHeading) * BEHIND_BASE_FT, fSeconds);
}

void Camera_FollowThrowToBase()
{
    const Vector3& vHolder = PositionOf(g_ball.iHolder);
    if (const float fOff = MATH_WrapAngle180(Camera_GetHeading() - HEADING_OUT); std::fabs(fOff) > 0.01f)
        return SwingBehindHolder(vHolder, fOff);
    const Vector3 vGoal = vHolder + TOWARD_HOME;
    // Latches: once the camera is more than 6 feet off on either axis, it keeps sliding until
    // Camera_ClearPlayShotFlags.
    director.bSliding |= std::fabs(vGoal.x - Camera_GetX()) > 6 || std::fabs(vGoal.z - Camera_GetZ()) > 6;
    // An axis stops following while the holder is below this, so he can run toward the stands
    // without drawing the camera after him.
    const float fEdge = IsDeep(vHolder) ? 15.0f : -11.5f;
    if (director.bSliding && vHolder.x >= fEdge)
        Camera_MoveXTo(vGoal.x, 0.2f);
    if (director.bSliding && vHolder.z >= fEdge)
        Camera_MoveZTo(vGoal.z, 0.2f);
}

bool IsFoulInPlay()
{
    return Ball_IsDead(DEAD_FOUL_BALL) && !g_ball.bUncatchableFoul;
}

void FollowWithCut()
{
    if (g_ball.iPhase == BALL_FIELDING) {
        // Drops the base view of the throw before, so that the test below can choose a new shot.
        if (g_ball.bPhaseChanged)
            Camera_ClearPlayShotFlags();
        if (!director.bBaseView && g_ball.bPitchReleased)
            FindThrownBase() >= 0 ? Camera_ShotBase(FindThrownBase()) : ShowReceiver();
    } else if (g_ball.iPhase == BALL_HELD && director.bBaseView) {
        Camera_FollowThrowToBase();
    } else if (g_ball.iPhase == BALL_HELD || g_ball.iPhase == BALL_IN_AIR || g_ball.iPhase == BALL_ON_GROUND ||
               IsFoulInPlay()) {
        // The force ends at the first frame here with the ball held; from then on
        // Camera_ShotFielder shows the man instead of the ball.
        director.bCutForced &= g_ball.iPhase != BALL_HELD;
        Camera_ShotFielder();
        Camera_ClearPlayShotFlags();
    }
}

void ShowDeadBall()
{
    constexpr CameraView WALK_VIEW = {{0.876f, 5, 106.8f}, 91.12f, 179.61f, 40};
    if (IsFoulInPlay()) {
        Camera_FollowBall();
    } else if (CutsToFielders() && g_ball.iDeadKind == DEAD_WALK && g_ball.bPhaseChanged) {
        Camera_SetView(WALK_VIEW);
        Camera_MoveYTo(3, 2);
    } else if (CutsToFielders() && g_ball.iDeadKind == DEAD_HIT_BY_PITCH) {
        // Set afresh each frame, so it stays with the ball, while the walk view is set once, when
        // the phase changes.
        Camera_SetView({g_ball.vPosition + Vector3{0, 0.3f, -2}, 90, 335.01f, 40});
        Camera_LookAtPoint(&Actor_Get(BATTER).vLookAt);
    }
}

/// A pitch that simply ends in the catcher's mitt is no play to follow.
bool IsQuietPitch()
{
    return g_ball.iHolder == CATCHER && !g_ball.bBallHit && g_camera.bAtHome && !director.bInPlayShot;
}

} // namespace

void Camera_FollowPlay()
{
    if (director.bCutPending)
        return FollowWithCut();
    switch (g_ball.iPhase) {
    case BALL_IN_AIR:
    case BALL_ON_GROUND: Camera_FollowBall(); break;
    case BALL_HELD:
        if (!IsQuietPitch())
            director.bBaseView ? Camera_FollowThrowToBase() : Camera_FollowHolder();
        break;
    case BALL_FIELDING: Camera_FollowFielding(); break;
    case BALL_DEAD: ShowDeadBall(); break;
    case BALL_PITCH: break;
    }
}

void Camera_FollowOverhead()
{
    const CameraView& blimp = Camera_GetBattingView(BATTING_VIEW_BLIMP);
    // A pitch arms the jump and the first frame after it makes the jump; later frames go on to the
    // tracking below.
    if (std::exchange(director.bOverheadArmed, g_ball.iPhase == BALL_PITCH) || g_ball.bReturnThrow) {
        if (!director.bOverheadArmed)
            Camera_JumpOverhead(blimp.fPitch);
        return;
    }
    const Vector3& vBall = g_ball.vPosition;
    const float fBearing = IsDeep(vBall, 100) ? MATH_Heading(vBall) : HEADING_OUT;
    const bool bBehindPlate = std::max(vBall.x, vBall.z) < -1 && std::min(vBall.x, vBall.z) < -10;
    // Steps between three headings instead of tracking the exact bearing: 10 gives 22, 80 gives 68
    // and 50 the blimp's own.
    Camera_TurnHeadingTo(fBearing < 22.5f || fBearing > 270   ? 22
                         : fBearing > 67.5f && fBearing < 180 ? 68
                                                              : blimp.fHeading,
                         0.75f, true);
    Camera_TurnPitchTo(bBehindPlate ? 145 : blimp.fPitch, 0.75f);
}

void Camera_ShotPickoff()
{
    constexpr float HEADINGS[] = {2, 20, 45, 65};
    if (CutsToFielders()) {
        // Camera_FollowFielding turns this into bBaseViewWanted when the phase changes, so even a
        // throw to no base gets a cut.
        director.bBaseView = true;
        return Camera_FollowFielding();
    }
    director.bPickoffShown &= !g_ball.bPhaseChanged;
    if (!g_ball.bPitchReleased || std::exchange(director.bPickoffShown, true))
        return;
    Camera_LeavePitcherView();
    // Overwrites the picked style; Camera_FollowFielding notices the different height and puts the
    // play's own back.
    director.style = {40, 107, 70};
    Camera_TurnHeadingTo(HEADINGS[std::clamp(g_pitcher.iPickoffBase, 0, BASE_THIRD)], 0.4f, true);
    Camera_MoveYTo(director.style.fHeight, 1);
    Camera_TurnPitchTo(director.style.fPitch, 1);
}

void Camera_ShotBallInPlay()
{
    if (Camera_IsCustomActive())
        return;
    Camera_LeavePitcherView();
    Camera_PickPlayStyle();
    director.bInPlayShot = true;
    if (director.iStyle == STYLE_OVERHEAD)
        return Camera_JumpOverhead(OVERHEAD_PLAY_PITCH);
    MoveOverGround({-40, 0, -40}, 0.4f);
    ApplyStyle(0.4f);
}

void Camera_ShotBallToBackstop()
{
    if (Camera_IsCustomActive())
        return;
    Camera_PickPlayStyle();
    if (director.iStyle == STYLE_OVERHEAD)
        return Camera_JumpOverhead(OVERHEAD_PLAY_PITCH);
    const PlayStyle& style = director.style;
    Camera_SetView({Camera_PlaceOnSightLine(g_ball.vPosition, style.fHeight, style.fPitch, HEADING_IN), style.fPitch,
                    HEADING_IN, style.fFov});
    BeginFollowing();
}

void Camera_TurnToBall()
{
    if (Camera_IsCustomActive())
        return;
    Camera_TurnHeadingTo(MATH_Heading(g_ball.vPosition - g_ball.vLastPosition), 0.5f, true);
    director.bInPlayShot = false;
}

void Camera_RequestFielderCut(int iActor, bool bForce)
{
    if (director.bCutPending || !Actor_IsFielder(iActor) || (!bForce && (!CutsToFielders() || director.bBaseView)))
        return;
    if (!bForce && (iActor == CATCHER || Actor_IsOutfielder(iActor))) {
        const Vector3& v = PositionOf(iActor);
        // A quick estimate of the distance from home: (200, 100) gives 237.5, where the true
        // figure is 223.6.
        const float fOut = std::max(v.x, v.z) + 0.375f * std::min(v.x, v.z);
        // Asking for the fence must not disturb where the ball last met a wall.
        const WallHit lastHit = g_wallHit;
        const float fFence = Stadium_GetFenceDistance(MATH_Heading(v));
        g_wallHit = lastHit;
        if (std::min(v.x, v.z) <= 40 || fFence - fOut <= 40)
            return;
    }
    director.bCutPending = true;
    director.bCutForced = bForce;
}

void Camera_SetBaseLookPoint(float fSeconds, int iBase)
{
    director.vLookPoint = BaseLookPoint(std::clamp(iBase, 0, BASE_HOME));
    director.fLookEndTime = g_time.fNow + fSeconds;
}

void Camera_ClearPlayShotFlags()
{
    director.bBaseView = director.bBaseViewChosen = director.bBaseViewWanted = director.bSliding = false;
}
