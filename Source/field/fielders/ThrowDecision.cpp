// Which base the computer's fielder plays to.
#include "field/fielders/ThrowDecision.h"

#include "base/Random.h"
#include "field/ball/Throws.h"
#include "field/fielders/Defense.h"
#include "field/fielders/FielderCommon.h"
#include "field/runners/Runner.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"

#include <algorithm>

namespace {

constexpr float NOBODY_THERE_SECONDS = 1000.0f;
constexpr float PIVOT_ALLOWANCE_SECONDS = 0.1f;
constexpr float RUNDOWN_EXCHANGE_SECONDS = 0.333f;
constexpr float HOPELESS_SECONDS = 2.0f;
constexpr float THROW_NOW_WINDOW_SECONDS = 0.35f;
constexpr float OUTFIELD_ASSIST_AT_FIRST_SECONDS = 0.2f;
constexpr float GET_IT_IN_DEPTH_FT = 140.0f;
constexpr float SETTLED_FT = 5.0f;
/// On a bunt the fielder leaves the sure out at first only for a lead runner he has by this much.
constexpr float BUNT_LEAD_RUNNER_SECONDS = 0.5f;

/// The margins that a play must beat, tried from the surest down.
constexpr float MARGIN_LADDER[] = {0.31f, 0.21f, 0.11f, 0.01f, -0.09f, -0.19f, -0.29f, -0.39f, -0.49f, -0.59f};
/// An out he is sure of.
constexpr float SURE_OUT_SECONDS = MARGIN_LADDER[0];
/// A race for the last out that he reckons to lose by no more than this is still worth running.
constexpr float CLOSE_RACE_SECONDS = 0.15f;

int Holder()
{
    return g_fielders.iChaser;
}

float ThrowTimeToBase(int iBase)
{
    return Fielder_GetThrowTime(Fielder_GetBaseCoverSpot(iBase));
}

/// Of a throw from one base to another, judged by the holder's own arm.
float ThrowTimeBetween(int iFrom, int iTo)
{
    return Fielder_GetThrowTime(g_ball.vPosition + Fielder_GetBaseCoverSpot(iFrom) - Fielder_GetBaseCoverSpot(iTo));
}

/// Until the ball, and somebody to take it, could be at the spot.
float GetBallTime(const Vector3& vSpot)
{
    for (int i = 0; i < FIELDER_COUNT; ++i) {
        if (Fielder_Assignment(i).vPoint == vSpot) {
            return std::max(Fielder_GetThrowTime(vSpot), Fielder_IsFree(i) ? Fielder_TimeTo(i, vSpot) : 0.0f);
        }
    }
    return NOBODY_THERE_SECONDS;
}

RunnerOption MakeOption(int iRunner)
{
    const RunnerRecord& runner = Runner_Get(iRunner);
    const bool bForced = runner.iForcedBase != 0;
    const int iRaceBase = bForced ? runner.iForcedBase : runner.iTargetBase;
    const Vector3 vSpot = Fielder_GetBaseCoverSpot(iRaceBase);

    RunnerOption option = {
        .iRunner = iRunner,
        .iPlayBase = std::max(runner.iTargetBase, runner.iBase + 1),
        .iBase = runner.iBase,
        .iTargetBase = runner.iTargetBase,
        .bForced = bForced,
        .fRunnerTime = Runner_GetTimeToBase(iRunner, iRaceBase, false, false),
        .fBallTime = GetBallTime(vSpot),
        .fHolderTime = Fielder_TimeTo(Holder(), vSpot),
    };
    option.fMargin = option.fRunnerTime - std::min(option.fBallTime, option.fHolderTime);
    return option;
}

int ForcedBase(const RunnerOption& option)
{
    return Runner_Get(option.iRunner).iForcedBase;
}

int BaseUnder(int iRunner)
{
    return Actor_GetBaseAt(Runner_Get(iRunner).iActor);
}

bool IsWhereHeWantsToBe(const RunnerOption& option)
{
    const int iOn = BaseUnder(option.iRunner);
    return iOn != 0 && iOn == (option.bForced ? ForcedBase(option) : option.iTargetBase);
}

/// An outfielder doesn't try for the batter at first.
bool IsOutfielderOnBatter(int iRunner)
{
    const RunnerRecord& batter = Runner_Get(BATTER_RUNNER);
    return Actor_IsOutfielder(Holder()) && iRunner == BATTER_RUNNER && batter.bActive && batter.iBase == 0;
}

bool TakeForce(const RunnerOption* pOption)
{
    if (!pOption || IsOutfielderOnBatter(pOption->iRunner)) {
        return false;
    }
    Fielder_ThrowOrRunToBase(ForcedBase(*pOption));
    return true;
}

int InningsLeft()
{
    return g_pGame->settings.iInnings - g_pGame->iInning;
}

int FieldingLead()
{
    return g_pGame->aiRuns[1 - g_pGame->iSideAtBat] - g_pGame->aiRuns[g_pGame->iSideAtBat];
}

/// One run would tie the game or lose it.
bool IsOneRunGame()
{
    return FieldingLead() == 0 || FieldingLead() == 1;
}

// ---- The holder's choices, in the order in which he considers them. Each is true when he has acted.

bool ForceThirdOut(const RunnerOptions& options)
{
    if (g_pGame->iOuts != 2 || options.nForced == 0) {
        return false;
    }
    const RunnerOption* pBest = nullptr;
    float fBestMargin = -0.5f * RANDOM_Uniform(RANDOM_PLAY);
    for (const RunnerOption& option : options) {
        if (option.bForced && option.fMargin > fBestMargin) {
            pBest = &option;
            fBestMargin = option.fMargin;
        }
    }
    return TakeForce(pBest);
}

/// Until the ball is on the base of the man to be put out first, thrown there or carried.
float FirstOutTime(const RunnerOption& first)
{
    return first.fBallTime >= first.fRunnerTime ? first.fHolderTime : first.fBallTime;
}

/// Whether a man can still be put out at the base he is bound for once another has been. A man forced along is
/// freed by the out of the man behind him; one who must get back to the base he left after a catch is not.
bool IsStillLiableAfter(const RunnerOption& second, const RunnerOption& first)
{
    return second.iPlayBase < first.iPlayBase || Runner_Get(second.iRunner).bMustTagUp;
}

/// The forced man to put out first so that the next can be had too, or null: of the pairs whose first out is won by
/// more than `fLeastMargin`, the one with most time to spare at the second, if more than `fLeastSlack`. On a grounder
/// the first is the lead runner; after a catch the men doubled off may be taken in either order.
const RunnerOption* FindDoublePlayStart(const RunnerOptions& options, float fLeastSlack, float fLeastMargin)
{
    const RunnerOption* pBest = nullptr;
    float fBestSlack = fLeastSlack;
    for (const RunnerOption& first : options) {
        if (!first.bForced || first.fMargin <= fLeastMargin) {
            continue;
        }
        for (const RunnerOption& second : options) {
            if (&second == &first || !second.bForced || !IsStillLiableAfter(second, first)) {
                continue;
            }
            const float fPivot = ThrowTimeBetween(ForcedBase(first), ForcedBase(second));
            const float fSlack = second.fRunnerTime - (FirstOutTime(first) + fPivot) - PIVOT_ALLOWANCE_SECONDS;
            if (fSlack > fBestSlack) {
                pBest = &first;
                fBestSlack = fSlack;
            }
        }
    }
    return pBest;
}

bool StartDoublePlay(const RunnerOptions& options)
{
    return TakeForce(FindDoublePlayStart(options, 0.0f, 0.0f));
}

/// After a catch, with at least two men who must get back to the bases they left.
bool IsEveryForcedManDoubledOff(const RunnerOptions& options)
{
    return options.nForced >= 2 && std::ranges::all_of(options, [](const RunnerOption& option) {
               return !option.bForced || Runner_Get(option.iRunner).bMustTagUp;
           });
}

/// Until the ball, taken first to the lead runner's base, could be at each of the two next forced bases in turn.
float TriplePlaySlack(const RunnerOption& lead, const RunnerOption& middle, const RunnerOption& trail)
{
    const float fFirstOut = FirstOutTime(lead);
    const float fSecondOut =
        fFirstOut + ThrowTimeBetween(ForcedBase(lead), ForcedBase(middle)) + PIVOT_ALLOWANCE_SECONDS;
    const float fThirdOut =
        fSecondOut + ThrowTimeBetween(ForcedBase(middle), ForcedBase(trail)) + PIVOT_ALLOWANCE_SECONDS;
    return std::min(middle.fRunnerTime - fSecondOut, trail.fRunnerTime - fThirdOut);
}

/// With nobody out and three men forced, he goes for all three when the ball can beat each of them in turn: the
/// lead runner first, then the two behind him.
bool StartTriplePlay(const RunnerOptions& options)
{
    if (g_pGame->iOuts != 0 || options.nForced < 3) {
        return false;
    }
    const RunnerOption* apForced[std::size(options.aRows)] = {};
    int nForced = 0;
    for (const RunnerOption& option : options) {
        if (option.bForced) {
            apForced[nForced++] = &option;
        }
    }
    const RunnerOption* pBest = nullptr;
    float fBestSlack = 0.0f;
    for (int i = 0; i + 2 < nForced; ++i) {
        const RunnerOption& lead = *apForced[i];
        const float fSlack = TriplePlaySlack(lead, *apForced[i + 1], *apForced[i + 2]);
        if (lead.fMargin > 0.0f && fSlack > fBestSlack) {
            pBest = &lead;
            fBestSlack = fSlack;
        }
    }
    return TakeForce(pBest);
}

/// With one out, two men off their bases after a catch are each his whoever goes first. When neither order makes
/// both sure, he takes the sure out that leaves a close race for the third, if there is one.
bool EndInningWithDoublePlay(const RunnerOptions& options)
{
    if (g_pGame->iOuts != 1) {
        return false;
    }
    if (StartDoublePlay(options)) {
        return true;
    }
    return IsEveryForcedManDoubledOff(options) &&
           TakeForce(FindDoublePlayStart(options, -CLOSE_RACE_SECONDS, SURE_OUT_SECONDS));
}

bool StopWinningRun(const RunnerOptions& options)
{
    if (g_pGame->iSideAtBat != SIDE_HOME || InningsLeft() > 0 || FieldingLead() != 0) {
        return false;
    }
    for (const RunnerOption& option : options) {
        // A man who is staying on third is no threat, and the batter can be had.
        if (option.iPlayBase != BASE_HOME || IsWhereHeWantsToBe(option)) {
            continue;
        }
        if (!option.bForced) {
            Fielder_PlayOnRunner(option);
            return true;
        }
        if (ForcedBase(option) == BASE_HOME) {
            return TakeForce(&option);
        }
    }
    return false;
}

bool CanPlayOn(const RunnerOption& option)
{
    const bool bTooFar = IsOutfielderOnBatter(option.iRunner) && option.fMargin <= OUTFIELD_ASSIST_AT_FIRST_SECONDS;
    return !bTooFar && !IsWhereHeWantsToBe(option);
}

/// An unforced man going home on a ground ball, let go for an out elsewhere; the infield is drawn in when that run
/// matters.
bool IsRunGivenUp(const RunnerOption& option)
{
    return option.iPlayBase == BASE_HOME && !option.bForced && Defense_GivesUpRunOnGrounder(Holder());
}

/// An out that the fielder would take in place of the run he gives up.
bool HasOutForRun(const RunnerOptions& options)
{
    return std::ranges::any_of(options, [](const RunnerOption& option) {
        return option.fMargin > 0.0f && CanPlayOn(option) && !IsRunGivenUp(option);
    });
}

bool StopLateRun(const RunnerOptions& options)
{
    if (InningsLeft() >= 4 || FieldingLead() > 2 || FieldingLead() < -2) {
        return false;
    }
    const bool bOutForRun = HasOutForRun(options);
    for (const RunnerOption& option : options) {
        if (option.iPlayBase != BASE_HOME || option.fMargin <= 0.0f || (bOutForRun && IsRunGivenUp(option))) {
            continue;
        }
        if (option.bForced) {
            Fielder_ThrowOrRunToBase(ForcedBase(option));
            return true;
        }
        const bool bCantGetBack =
            ThrowTimeToBase(option.iBase) < Runner_GetTimeToBase(option.iRunner, option.iBase, false, false);
        if (bCantGetBack || (InningsLeft() < 2 && IsOneRunGame())) {
            Fielder_PlayOnRunner(option);
            return true;
        }
    }
    return false;
}

bool StepOnFirstThenThrow(const RunnerOptions& options)
{
    const RunnerOption* pAtFirst = options.FindPlayAt(BASE_FIRST);
    const RunnerOption* pAtSecond = options.FindPlayAt(BASE_SECOND);
    if (!pAtFirst || !pAtSecond || pAtFirst->fMargin <= 0.0f || pAtSecond->fMargin <= 0.0f ||
        pAtFirst->fHolderTime >= pAtFirst->fRunnerTime) {
        return false;
    }
    const float fBothOuts = pAtFirst->fHolderTime + ThrowTimeBetween(BASE_FIRST, BASE_SECOND);
    if (fBothOuts - PIVOT_ALLOWANCE_SECONDS >= pAtSecond->fRunnerTime) {
        return false;
    }
    Fielder_ThrowOrRunToBase(BASE_FIRST);
    return true;
}

void PlayOn(const RunnerOption& option, bool bOnlyRunner)
{
    if (option.bForced) {
        Fielder_ThrowOrRunToBase(ForcedBase(option));
    } else if (bOnlyRunner) {
        Fielder_CheckRundown(option);
    } else {
        Fielder_PlayOnRunner(option);
    }
}

bool IsBuntPlay()
{
    return g_fielders.iPlayState == FIELDER_PLAY_BUNT_FIRST || g_fielders.iPlayState == FIELDER_PLAY_BUNT_LAST;
}

/// A bunt leaves the batter out at first, unless the fielder lets it go for a runner ahead of him.
bool HasBatterOnBunt(const RunnerOptions& options)
{
    const RunnerOption* pBatter = std::ranges::find(options, BATTER_RUNNER, &RunnerOption::iRunner);
    return IsBuntPlay() && pBatter != options.end() && pBatter->fMargin > 0.0f;
}

bool TakeSurestOut(const RunnerOptions& options)
{
    const bool bBatterSure = HasBatterOnBunt(options);
    const bool bOutForRun = HasOutForRun(options);
    for (const float fThreshold : MARGIN_LADDER) {
        for (const RunnerOption& option : options) {
            const float fNeeded = bBatterSure && option.iRunner != BATTER_RUNNER
                                      ? std::max(fThreshold, BUNT_LEAD_RUNNER_SECONDS)
                                      : fThreshold;
            if (option.fMargin > fNeeded && CanPlayOn(option) && !(bOutForRun && IsRunGivenUp(option))) {
                PlayOn(option, options.nRows == 1);
                return true;
            }
        }
    }
    return false;
}

bool TryLoneRunner(const RunnerOptions& options)
{
    if (options.nRows != 1) {
        return false;
    }
    const RunnerOption& option = options.aRows[0];
    const float fHope = RANDOM_Range(RANDOM_PLAY, 0.3f, 0.6f);
    if (option.fMargin <= -fHope || BaseUnder(option.iRunner) != 0 || IsOutfielderOnBatter(option.iRunner)) {
        return false;
    }
    PlayOn(option, true);
    return true;
}

bool HitRelayMan(const RunnerOptions&)
{
    return Fielder_IsFree(Holder()) && Fielder_ThrowToRelayMan();
}

bool IsRunnerStandingBetween(int iLowBase, int iHighBase)
{
    for (int i = 0; i < RUNNER_COUNT; ++i) {
        const RunnerRecord& runner = Runner_Get(i);
        if (runner.bActive && runner.iBase >= iLowBase && runner.iBase <= iHighBase && BaseUnder(i) >= iLowBase &&
            BaseUnder(i) <= iHighBase) {
            return true;
        }
    }
    return false;
}

bool GetBallBackIn(const RunnerOptions&)
{
    const int iHolder = Holder();
    if ((!Actor_IsOutfielder(iHolder) && iHolder != g_fielders.iCutoffMan) ||
        Fielder_Depth(Fielder_Body(iHolder)) < GET_IT_IN_DEPTH_FT) {
        return false;
    }
    int iNearest = IsOutfielderOnBatter(BATTER_RUNNER) ? BASE_SECOND : BASE_FIRST;
    for (int iBase = BASE_SECOND; iBase <= BASE_THIRD; ++iBase) {
        if (Fielder_DistanceTo(iHolder, BaseTable[iBase]) < Fielder_DistanceTo(iHolder, BaseTable[iNearest])) {
            iNearest = iBase;
        }
    }
    const bool bToCorner = (iNearest == BASE_FIRST && IsRunnerStandingBetween(BASE_THIRD, BASE_THIRD)) ||
                           (iNearest == BASE_THIRD && IsRunnerStandingBetween(BASE_SECOND, BASE_THIRD));
    Fielder_ThrowOrRunToBase(bToCorner ? iNearest : BASE_SECOND);
    return true;
}

void HoldBall()
{
    const int iHolder = Holder();
    if (Fielder_GetDistanceToAssignment(iHolder) > SETTLED_FT && Fielder_IsFree(iHolder)) {
        Fielder_Order(iHolder, Fielder_Body(iHolder), ASSIGN_CHASE);
    }
    if (iHolder == g_fielders.iCutoffMan) {
        Fielder_FaceHeading(iHolder, MATH_Heading(MOUND_CENTER - Fielder_Body(iHolder)));
    }
}

/// On a steal with a man standing on third the catcher has weighed the throw to second already: once he has kept the
/// ball he doesn't throw it there after all and let the run in.
bool KeepBallFromRunnerOnThird(const RunnerOptions& options)
{
    const RunnerRecord& fromThird = Runner_Get(RUNNER_FROM_THIRD);
    const bool bHeldOnThird = fromThird.bActive && fromThird.iBase == BASE_THIRD && fromThird.iTargetBase == BASE_THIRD;
    const bool bSteal = !g_ball.bBallHit && options.nForced == 0 && !Runner_Get(BATTER_RUNNER).bActive &&
                        g_fielders.iPlayState == FIELDER_PLAY_ON_RUNNER;
    if (!bSteal || !bHeldOnThird || Holder() != CATCHER) {
        return false;
    }
    HoldBall();
    return true;
}

constexpr bool (*HOLDER_CHOICES[])(const RunnerOptions&) = {
    ForceThirdOut,        EndInningWithDoublePlay,
    StartTriplePlay,      StopWinningRun,
    StopLateRun,          KeepBallFromRunnerOnThird,
    StepOnFirstThenThrow, StartDoublePlay,
    TakeSurestOut,        TryLoneRunner,
    HitRelayMan,          GetBallBackIn,
};

// ---- Steals

/// The runners as the catcher sees them, by the base they left; -1 none. A man bound only for the base that ball four
/// gave him cannot be put out there, so he is not running as far as the catcher is concerned.
struct StealPicture {
    int aiRunning[BASE_HOME] = {-1, -1, -1, -1};
    int nRunning = 0;
    int iStandingOnThird = -1;
};

/// A man bound only for a base he has been given can't be put out getting there.
bool IsTakingGivenBase(const RunnerRecord& runner)
{
    return runner.iAwardedBase > 0 && runner.iTargetBase <= runner.iAwardedBase;
}

StealPicture LookAtRunners()
{
    StealPicture picture;
    for (int i = RUNNER_FROM_FIRST; i < RUNNER_COUNT; ++i) {
        const RunnerRecord& runner = Runner_Get(i);
        if (!runner.bActive || runner.iBase >= BASE_HOME) {
            continue;
        }
        if (runner.iTargetBase != runner.iBase && !IsTakingGivenBase(runner)) {
            picture.aiRunning[runner.iBase] = i;
            ++picture.nRunning;
        } else if (runner.iBase == BASE_THIRD) {
            picture.iStandingOnThird = i;
        }
    }
    return picture;
}

/// The catcher's guess at how a runner's time to a base compares with the ball's.
bool SeemsSlowerThan(int iRunner, int iBase, float fBallTime)
{
    const float fMisjudgement = (RANDOM_Uniform(RANDOM_PLAY) - 0.5f) * 0.5f + 0.1f;
    return iRunner >= 0 && Runner_GetTimeToBase(iRunner, iBase, false, false) >= fBallTime + fMisjudgement;
}

/// He throws on the man from first as he would with third empty, unless the man on third could score while the ball
/// goes to second and the man covering there throws it home. The man on third can't break until the ball has left
/// the catcher's hand.
bool CanThrowThroughToSecond(const StealPicture& picture)
{
    if (picture.aiRunning[BASE_FIRST] < 0 || (InningsLeft() <= 0 && IsOneRunGame())) {
        return false;
    }
    const Vector3 vSecond = Fielder_GetBaseCoverSpot(BASE_SECOND);
    const float fBack =
        Ball_EstimateThrowTimeFrom({.vTarget = Fielder_GetBaseCoverSpot(BASE_HOME)}, SHORTSTOP, vSecond);
    const float fRunnersStart = Ball_GetThrowReleaseTime(TASK_THROW_CATCHER_A);
    return SeemsSlowerThan(picture.iStandingOnThird, BASE_HOME, ThrowTimeToBase(BASE_SECOND) + fBack - fRunnersStart);
}

/// 0 for no throw.
int ChooseStealThrow(const StealPicture& picture)
{
    const int iFromSecond = picture.aiRunning[BASE_SECOND];
    if (picture.aiRunning[BASE_THIRD] >= 0) {
        return BASE_HOME;
    }
    if (picture.iStandingOnThird >= 0 && iFromSecond < 0) {
        return CanThrowThroughToSecond(picture) ? BASE_SECOND : 0;
    }
    if (picture.nRunning == 0) {
        return 0;
    }
    // On a double steal he throws at the lead man, whom the steal would put on third, and to the nearer base.
    return iFromSecond >= 0 ? BASE_THIRD : BASE_SECOND;
}

void RunAtRunner(int iRunner)
{
    const ActorRecord& runner = Actor_Get(Runner_Get(iRunner).iActor);
    const float fTowardHolder = MATH_Heading(Fielder_Body(Holder()) - runner.vBodyPosition);
    const bool bLead = Fielder_AngleBetween(runner.fHeading, fTowardHolder) > 10.0f &&
                       !Task_IsAnyOf(runner.iCurrentTask, TASK_RUNNER_IDLE, TASK_RUNNER_READY);
    const Vector3 vLead = runner.vVelocity * (bLead ? 2.0f * g_time.fStep : 0.0f);
    Fielder_Order(Holder(), runner.vBodyPosition + vLead, ASSIGN_CHASE);
}

} // namespace

const RunnerOption* RunnerOptions::FindPlayAt(int iBase) const
{
    const RunnerOption* pFound = std::ranges::find(*this, iBase == 0 ? BASE_HOME : iBase, &RunnerOption::iPlayBase);
    return pFound == end() ? nullptr : pFound;
}

RunnerOptions Fielder_ListRunnerOptions()
{
    RunnerOptions options;
    if (Holder() == ACTOR_NONE) {
        return options;
    }
    for (int i = RUNNER_COUNT - 1; i >= 0; --i) {
        if (Runner_Get(i).bActive && Runner_Get(i).iBase < BASE_HOME) {
            const RunnerOption& option = options.aRows[options.nRows++] = MakeOption(i);
            options.nForced += option.bForced ? 1 : 0;
        }
    }
    return options;
}

void Fielder_DecideThrow()
{
    const RunnerOptions options = Fielder_ListRunnerOptions();
    for (const auto choice : HOLDER_CHOICES) {
        if (choice(options)) {
            return;
        }
    }
    HoldBall();
}

void Fielder_StepSteal()
{
    g_fielders.iStage = FIELDER_STAGE_HELD;
    Fielder_CoverBases();
    if (!Fielder_HasBallInHand() || !Fielder_IsComputerControlled(Holder())) {
        return;
    }
    if (const int iBase = ChooseStealThrow(LookAtRunners())) {
        Fielder_ThrowOrRunToBase(iBase);
    }
}

void Fielder_ThrowOrRunToBase(int iBase)
{
    const int iHolder = Holder();
    const Vector3 vSpot = Fielder_GetBaseCoverSpot(iBase);
    if (Fielder_GetThrowTime(vSpot) < Fielder_TimeTo(iHolder, vSpot) && Fielder_BallToBase(iBase, THROW_SOONEST)) {
        return;
    }
    if (Fielder_IsFree(iHolder)) {
        Fielder_Order(iHolder, vSpot, ASSIGN_CHASE);
    }
}

void Fielder_PlayOnRunner(const RunnerOption& option)
{
    const int iHolder = Holder();
    const bool bFree = Fielder_IsFree(iHolder);
    const float fRunner = option.fRunnerTime;
    if (bFree && fRunner + HOPELESS_SECONDS < std::min(option.fBallTime, option.fHolderTime)) {
        Fielder_Order(iHolder, Fielder_Body(iHolder), ASSIGN_CHASE);
        return;
    }

    // In a rundown he holds the ball until the runner is too near the base to turn back.
    const bool bNow = option.fBallTime < fRunner && fRunner < option.fBallTime + THROW_NOW_WINDOW_SECONDS &&
                      fRunner < option.fHolderTime;
    if (bNow || fRunner <= option.fHolderTime - HOPELESS_SECONDS) {
        Fielder_ThrowOrRunToBase(option.iTargetBase);
    } else if (bFree) {
        RunAtRunner(option.iRunner);
    }
}

void Fielder_CheckRundown(RunnerOption option)
{
    if (!g_ball.bPitchReleased && !g_ball.bBallHit && option.iTargetBase == option.iBase) {
        const int iNext = option.iBase + 1;
        const float fToNext = Runner_GetTimeToBase(option.iRunner, iNext, false, false);
        const float fTwoThrows = ThrowTimeToBase(option.iBase) + ThrowTimeBetween(option.iBase, iNext);
        if (fTwoThrows + RUNDOWN_EXCHANGE_SECONDS >= fToNext) {
            option.iTargetBase = iNext;
            option.fRunnerTime = fToNext;
            option.fBallTime = ThrowTimeToBase(iNext);
            option.fHolderTime = Fielder_TimeTo(Holder(), Fielder_GetBaseCoverSpot(iNext));
        }
    }
    Fielder_PlayOnRunner(option);
}
