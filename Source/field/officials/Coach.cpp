/*
 * Stations the two base coaches and has them react to a play: they watch the ball, clap, give
 * signs, wave a batter on to second, and tell a runner from second to go, stop or slide as he
 * nears third. Coach_Update drives the reactions from the at-bat state, and g_coaches keeps what
 * has been signalled since its last reset, so that no signal is repeated. The verdict on a runner
 * weighs his time home against the defense's, and Coach_WavedHome reports it to callers.
 * Separately, a fixed table supplies the looks of the teams' coaches and managers.
 */
#include "field/officials/Coach.h"

#include "base/Trace.h"
#include "field/officials/Posts.h"
#include "field/runners/RunnerAI.h"
#include "field/runners/RunnerRace.h"
#include "field/runners/RunnerShared.h"
#include "game/PitchBat.h"
#include "game/PlayMoments.h"
#include "league/ClubKeys.h"

#include <algorithm>
#include <array>

// An entry of abWavedHome means something only where abSignalled is set for the same runner; on
// its own, false could be a stop, a slide or no signal yet.
CoachState g_coaches;

namespace {

constexpr OfficialPost COACH_BOXES[] = {
    {BASE_COACH_1B, {-15.0f, 0.0f, 85.0f}, 160.0f, TASK_COACH_IDLE},
    {BASE_COACH_3B, {85.0f, 0.0f, -15.0f}, 290.0f, TASK_COACH_IDLE},
};

constexpr float LINE_START_FT = 30.0f;
constexpr float CLAP_CHANCE = 0.33f;
constexpr float SIGNAL_RANGE_FT = 30.0f;
constexpr float FAR_FOUL_FT = 15.0f;
constexpr float HOLDER_NEAR_THIRD_FT = 30.0f;
constexpr float THROW_NEAR_THIRD_FT = 20.0f;
/// A ball still rolling, or coming back off the wall, is judged where it will be this long from now.
constexpr float BALL_AHEAD_SECONDS = 1.0f;

struct SignalLook {
    const char* pszShout;
    int iFirstTask;
    int iLastTask;
};

/// By CoachSignal.
constexpr SignalLook SIGNALS[] = {
    {"Go! Go!", TASK_COACH_GO_A, TASK_COACH_GO_B},
    {"Stop", TASK_COACH_STOP_A, TASK_COACH_STOP_B},
    {"Slide!", TASK_COACH_SLIDE_A, TASK_COACH_SLIDE_B},
};

constexpr int STAFFED_TEAMS = 32;
constexpr int TEAM_WITH_SLIGHT_COACH = 29;
constexpr int STAFF_BODY_KIND = 3;

/// The two coaches, then the manager.
using Staff = std::array<CoachLooks, 3>;

// Appearance numbers run on from team to team, three to a staff, so the staff at index 29 has 87,
// 88 and 89. Adding a member to Staff or reordering the loops would renumber everybody after him.
constexpr std::array<Staff, STAFFED_TEAMS> STAFFS = [] {
    std::array<Staff, STAFFED_TEAMS> staffs{};
    int iAppearance = 0;
    for (Staff& staff : staffs) {
        for (CoachLooks& looks : staff) {
            looks = {
                .iAppearance = iAppearance++, .iBodyKind = STAFF_BODY_KIND, .iFlag = 0, .iWeight = 195, .iHeight = 70};
        }
    }
    staffs[TEAM_WITH_SLIGHT_COACH][1].iWeight = 150;
    staffs[TEAM_WITH_SLIGHT_COACH][1].iHeight = 69;
    return staffs;
}();

// The table goes by team order, not by iTeam itself. An order outside 0 to 31 is clamped, and so
// borrows the first or last staff.
const Staff& GetStaff(int iTeam)
{
    return STAFFS[std::clamp(Shell_TeamOrderFromName(iTeam, g_pGame->bCustomLeague), 0, STAFFED_TEAMS - 1)];
}

void GetReadyForPitch()
{
    g_coaches = {};
    for (const OfficialPost& box : COACH_BOXES) {
        Actor_FaceHomePlate(box.iActor);
        Actor_SetTask(box.iActor, TASK_COACH_IDLE);
    }
}

void GiveSigns()
{
    Actor_SetTask(BASE_COACH_3B, Runner_PickTask(TASK_COACH_SIGNS_FIRST, TASK_COACH_SIGNS_LAST));
    Moments_Raise({.iKind = MOMENT_COACH_GIVES_SIGNS});
}

// Each coach rolls for himself, so both clap about one time in nine and neither does about 45
// times in a hundred.
void Applaud()
{
    for (const OfficialPost& box : COACH_BOXES) {
        if (RANDOM_Chance(RANDOM_PLAY, CLAP_CHANCE)) {
            Actor_SetTask(box.iActor, TASK_COACH_CLAP);
        }
    }
}

// A coach who is clapping or signalling is left alone, and keeps his heading until he is idle
// again.
void WatchBall()
{
    for (const OfficialPost& box : COACH_BOXES) {
        if (Actor_Get(box.iActor).iCurrentTask == TASK_COACH_IDLE) {
            Runner_FaceBall(box.iActor);
        }
    }
}

void SignalFirstBase()
{
    if (g_coaches.bWavedToSecond || !Runner_Get(BATTER_RUNNER).bActive ||
        Runner_GetDistanceToBase(BATTER_RUNNER, BASE_FIRST) >= SIGNAL_RANGE_FT) {
        return;
    }
    // Set before the result is looked at: a single uses up the one chance as well, and the result
    // is not asked for again.
    g_coaches.bWavedToSecond = true;
    int iResult = RESULT_STRIKE;
    PB_GetPitchResult(nullptr, &iResult, nullptr);
    const bool bExtraBases = iResult == RESULT_DOUBLE || iResult == RESULT_TRIPLE || iResult == RESULT_HOME_RUN;
    if (bExtraBases && (g_ball.iPhase == BALL_IN_AIR || g_ball.iPhase == BALL_ON_GROUND)) {
        Actor_FaceHomePlate(BASE_COACH_1B);
        Actor_SetTask(BASE_COACH_1B, TASK_COACH_WAVE_TO_SECOND);
    }
}

/// He judges every man for himself, one who has set off for home of his own accord as well.
CoachSignal ChooseSignal(int iRunner)
{
    if (g_ball.bHeldThisPlay) {
        return Coach_ChooseSignalAfterFielding(iRunner);
    }
    return Coach_MustHoldRunner(iRunner) ? COACH_SIGNAL_STOP : COACH_SIGNAL_GO;
}

void Coach_SignalThirdBase()
{
    for (int iRunner = 0; iRunner < RUNNER_COUNT; ++iRunner) {
        const RunnerRecord& runner = Runner_Get(iRunner);
        if (!runner.bActive || runner.iBase != BASE_SECOND || g_coaches.abSignalled[iRunner] ||
            Runner_GetDistanceToBase(iRunner, BASE_THIRD) >= SIGNAL_RANGE_FT) {
            continue;
        }
        // The verdict is given once, as he comes within 30 feet of third, and is not revised if
        // the play changes afterwards.
        g_coaches.abSignalled[iRunner] = true;
        const CoachSignal iSignal = ChooseSignal(iRunner);
        g_coaches.abWavedHome[iRunner] = iSignal == COACH_SIGNAL_GO;
        const SignalLook& signal = SIGNALS[iSignal];
        DEBUG_Trace("%s", signal.pszShout);
        // Overrides the turn toward the ball that WatchBall may have given him earlier in the same
        // update.
        Actor_Get(BASE_COACH_3B).fHeading = 0.0f;
        Actor_SetTask(BASE_COACH_3B, Runner_PickTask(signal.iFirstTask, signal.iLastTask));
    }
}

// The tag allowance counts against the runner: he must beat the ball home by more than that to be
// sent, and an exact tie holds him. With two outs the daring allowance is taken off again, so a
// closer race is risked.
bool Coach_IsThrowHomeFaster(int iRunner, const BallPickup& pickup)
{
    const float fDefense = Race_GetPickupTime(pickup) + Race_GetDeliveryTime(pickup.iFielder, pickup.vPoint, BASE_HOME);
    const float fDaring = g_pGame->iOuts == 2 ? RACE_TWO_OUT_DARING_HOME_SECONDS : 0.0f;
    return Runner_GetTimeToBase(iRunner, BASE_HOME, true, false) + RACE_TAG_SECONDS - fDaring >= fDefense;
}

bool Coach_CheckBallAhead(int iRunner)
{
    return Coach_IsThrowHomeFaster(iRunner, Race_GetPickupAt(Race_GetBallPointAhead(BALL_AHEAD_SECONDS)));
}

bool Coach_CheckHardHitBall(int iRunner)
{
    const auto pickup = Race_FindHardHitPickup(Race_GetBallGroundSpeed());
    // When no fielder is found to pick the ball up, the answer is false and the runner may go.
    return pickup && Coach_IsThrowHomeFaster(iRunner, *pickup);
}

} // namespace

void Coach_PlaceForGame(bool bPlaced)
{
    g_coaches = {};
    float fFeet = LINE_START_FT;
    for (const OfficialPost& box : COACH_BOXES) {
        if (g_pGame->iMode != GAME_MODE_NORMAL) {
            Actor_Get(box.iActor).bActive = false;
        } else if (bPlaced) {
            Official_PlaceAtPost(box);
        } else {
            Official_PlaceInLine(box, fFeet);
        }
        // Advances for every box, so the second coach stands one spacing beyond the first, who is
        // at 30 feet.
        fFeet += OFFICIAL_LINE_SPACING_FT;
    }
}

void Coach_WalkToBoxes()
{
    if (g_pGame->iMode != GAME_MODE_NORMAL) {
        return;
    }
    for (const OfficialPost& box : COACH_BOXES) {
        Official_SendToPost(box, 0.15f, 1.8f);
    }
}

void Coach_PlaceBoth()
{
    for (const OfficialPost& box : COACH_BOXES) {
        Official_PlaceAtPost(box);
    }
}

void Coach_Update()
{
    if (Runner_IsEntering(ATBAT_PRE_AT_BAT) || Runner_IsEntering(ATBAT_MENUS)) {
        GetReadyForPitch();
    }
    // Has to follow the reset above: entering the menus triggers both, and the idle task would
    // otherwise replace the signs.
    if (Runner_IsEntering(ATBAT_MENUS) && g_pGame->nRunners > 0) {
        GiveSigns();
    }
    if (Runner_IsEntering(ATBAT_TAKE_BASE) && g_pGame->iStrikes < 3) {
        Applaud();
    }
    if (!Runner_IsState(ATBAT_POST_PITCH)) {
        return;
    }
    WatchBall();
    if (g_ball.iPhase != BALL_PITCH && g_ball.iPhase != BALL_DEAD) {
        SignalFirstBase();
        Coach_SignalThirdBase();
    }
}

// The tests run from special cases to the general one, and the first that applies decides. True
// means hold.
bool Coach_MustHoldRunner(int iRunner)
{
    // A ball off the wall comes back to the fielder who plays the carom.
    if (g_ball.bHitWall) {
        return Coach_CheckBallAhead(iRunner);
    }
    // A fly that won't come down inside the park holds him unless it may leave fair, in which case
    // there is no throw to race.
    if (g_ball.iPhase == BALL_IN_AIR && !g_ball.bLandingInsidePark) {
        return !Race_MayLeaveParkFair();
    }
    if (g_ball.iPhase == BALL_IN_AIR && Race_LandsFoulBy(FAR_FOUL_FT)) {
        return true;
    }
    if (const auto pickup = Race_FindLandingPickup()) {
        return Coach_IsThrowHomeFaster(iRunner, *pickup);
    }
    if (Race_IsHardHit()) {
        return Coach_CheckHardHitBall(iRunner);
    }
    return Coach_CheckBallAhead(iRunner);
}

// Empty means that there is no coach's word to follow, because he is not on the field or has not
// signalled this man. A stop and a slide both come back as false.
std::optional<bool> Coach_WavedHome(int iRunner)
{
    if (!Actor_Get(BASE_COACH_3B).bActive || !g_coaches.abSignalled[iRunner]) {
        return std::nullopt;
    }
    return g_coaches.abWavedHome[iRunner];
}

CoachSignal Coach_ChooseSignalAfterFielding(int iRunner)
{
    // Third comes first: a man who isn't safe there must slide, whatever his chances at home.
    if (!Runner_GetSafetyMargin(iRunner, BASE_THIRD, nullptr, true)) {
        return COACH_SIGNAL_SLIDE;
    }
    float fHomeMargin = 0.0f;
    Runner_GetSafetyMargin(iRunner, BASE_HOME, &fHomeMargin, true);
    if (fHomeMargin > RACE_TAG_SECONDS) {
        return COACH_SIGNAL_GO;
    }
    // He isn't going home, so what remains is whether he can stop standing up. The ball held
    // within 30 feet of third, or a throw aimed within 20 feet of it, makes him slide.
    const Vector3& vThird = BaseTable[BASE_THIRD];
    const bool bHeldNear =
        g_ball.iPhase == BALL_HELD && MATH_GroundDistance(g_ball.vPosition, vThird) < HOLDER_NEAR_THIRD_FT;
    const bool bThrowComing = (g_ball.iPhase == BALL_FIELDING || g_ball.bDetached) &&
                              MATH_GroundDistance(g_fielders.vThrowTarget, vThird) < THROW_NEAR_THIRD_FT;
    return bHeldNear || bThrowComing ? COACH_SIGNAL_SLIDE : COACH_SIGNAL_STOP;
}

const CoachLooks& Team_GetCoachLooks(int iTeam, int iCoach)
{
    // The comparison turns any nonzero iCoach into 1, so this can't reach the manager's entry at
    // 2.
    return GetStaff(iTeam)[iCoach != 0];
}

const CoachLooks& Team_GetManagerLooks(int iTeam)
{
    return GetStaff(iTeam).back();
}
