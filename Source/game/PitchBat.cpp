#include "game/PitchBat.h"

#include "base/Random.h"
#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "field/ball/PitchFlight.h"
#include "field/park/Stadium.h"
#include "field/runners/Runner.h"
#include "game/Batter.h"
#include "game/EventLog.h"
#include "game/GameClock.h"
#include "game/GameTime.h"
#include "game/History.h"
#include "game/Manager.h"
#include "game/Matchup.h"
#include "game/Pitcher.h"
#include "game/PlayMoments.h"
#include "game/Scoring.h"
#include "game/Sides.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <cmath>

PitchState g_pitch;

namespace {

/// What a skill level means for the person who chose it.
struct SkillEffect {
    float fOwnHits;      ///< Factor on the hits of his batters,
    float fOpposingHits; ///< and on those of the computer's.
    float fReach;        ///< Factor on how far from the sweet spot his bat still meets the ball.
    float fTimingHelp;   ///< The part of his error in timing that is forgiven.
};
/// Even Rookie forgives only a third of the error, so that a well-timed swing still beats a late one there.
constexpr SkillEffect SKILL_LEVELS[] = {{1.35f, 0.75f, 1.6f, 0.33f},
                                        {1.17f, 0.88f, 1.3f, 0.25f},
                                        {1.0f, 1.0f, 1.0f, 0.18f},
                                        {0.92f, 1.08f, 0.87f, 0.1f},
                                        {0.84f, 1.18f, 0.75f, 0.0f}};

/// A swing started so long before the pitch reaches the plate meets it square and sends it up the middle: the bat is
/// square a sixth of a second into the swing, and the pitch is then still a little short of the plate.
constexpr float SQUARE_CONTACT_SECONDS = 0.195f;
constexpr float MOST_TIMING_HELP_SECONDS = 0.1f;

/// With a runner stealing and no strike on him, the batter often gives him the pitch rather than foul away his jump.
constexpr float TAKES_FOR_THE_RUNNER = 0.3f;

constexpr float SQUEEZE_REACH_FT = 1.3f;
constexpr float BUNTABLE_FT = 0.12f;

constexpr float SWEET_SPOT_FT = 3.0f;
constexpr float BAT_REACH_FT = 1.15f;
constexpr float BAT_THICKNESS_FT = 0.85f;

const SkillEffect& SkillOf(const TeamBlock& team)
{
    return SKILL_LEVELS[std::clamp<int>(team.iSkill, 0, std::size(SKILL_LEVELS) - 1)];
}

Count CurrentCount(const GameRecord* pGame)
{
    return {pGame->iBalls, pGame->iStrikes};
}

/// The same bounds that the pitch's location is classified by.
StrikeZone CalledZone()
{
    const UmpireLean umpire = {.fHeightOffset = g_pitch.fZoneHeightOffset, .fSideOffset = g_pitch.fZoneSideOffset};
    return PB_GetCalledZone(umpire, g_pitch.fZoneBottom, g_pitch.fZoneExpansion, g_batter.bBatsLeft);
}

float FeetOutsideZone()
{
    return PB_DistanceFromZone(CalledZone(), g_pitch.plan.fTargetX, g_pitch.plan.fTargetY);
}

float SkillFactor(const GameRecord* pGame)
{
    const TeamBlock& batting = *pGame->pBatting;
    const TeamBlock& fielding = *pGame->pFielding;
    if (Side_PersonBats(batting)) {
        return SkillOf(batting).fOwnHits;
    }
    return Side_PersonPitches(fielding) ? SkillOf(fielding).fOpposingHits : 1.0f;
}

Matchup CurrentMatchup(const GameRecord* pGame)
{
    const PlayerRecord* pBatter = pGame->pBatting->Batter();
    const PlayerRecord* pPitcher = pGame->pFielding->pPitcher;
    if (!pBatter || !pPitcher) {
        return {};
    }
    // A result only aims the ball and the fielders play it as what it is, so the men's own lines, the park and the
    // skill level are all that weigh on it.
    PlateRates factors;
    const float fHitFactor = SkillFactor(pGame) * PB_GetHomeHitEdge(pGame->iSideAtBat == SIDE_HOME);
    for (int i = PLATE_SINGLE; i <= PLATE_STRIKEOUT; ++i) {
        factors.af[i] *= g_stadium.afParkFactors[PARK_HITS + i] * (i <= PLATE_HOME_RUN ? fHitFactor : 1.0f);
    }
    return PB_BuildMatchup(*pBatter, *pPitcher, PB_GetPitchRow(*pPitcher, g_pitch.plan.iType), factors);
}

int ChooseIntent(const GameRecord* pGame)
{
    switch (Manager_GetDefensiveCall()) {
    case DEFENSE_INTENTIONAL_WALK:
    case DEFENSE_PITCH_OUT: return g_batter.bBatsLeft ? INTENT_WIDE_OF_LEFTY : INTENT_WIDE_OF_RIGHTY;
    case DEFENSE_BEAN_BALL: return INTENT_AT_THE_BATTER;
    case DEFENSE_PIPE_IT: return INTENT_DOWN_THE_MIDDLE;
    case DEFENSE_PITCH_AROUND: return PB_ChooseIntent(CurrentMatchup(pGame), CurrentCount(pGame), 1.0f);
    default: return PB_ChooseIntent(CurrentMatchup(pGame), CurrentCount(pGame), 0.0f);
    }
}

/// Pitchers bunt all the time, and the fast practise it; sluggers never do.
float BuntingSkill(const PlayerRecord& batter)
{
    return batter.iMainPosition == POSITION_PITCHER ? 0.8f : std::clamp(0.4f + 0.07f * batter.fSpeed, 0.0f, 1.0f);
}

void SetHit(const BattedBall& hit)
{
    g_pitch.hit = hit;
    g_pitch.iPlayResult = hit.iResult;
    const float fFromPullLine = g_batter.bBatsLeft ? hit.fAngle : 90.0f - hit.fAngle;
    g_pitch.iAim = fFromPullLine <= 30.0f ? AIM_PULL : fFromPullLine >= 60.0f ? AIM_OPPOSITE_FIELD : AIM_STRAIGHT_AWAY;
}

void OfferAtPitch(const BattedBall& hit)
{
    g_batter.swing.bComputerSwings = true;
    g_batter.swing.bComputerContact = hit.iResult != RESULT_STRIKE;
    SetHit(hit);
}

void DecideBunt(const GameRecord* pGame, int iCall)
{
    if (FeetOutsideZone() < (iCall == BATTER_CALL_SQUEEZE ? SQUEEZE_REACH_FT : BUNTABLE_FT)) {
        OfferAtPitch(PB_DrawBuntResult(CalledZone(), g_pitch.plan, BuntingSkill(*pGame->pBatting->Batter()),
                                       iCall != BATTER_CALL_BUNT_FOR_HIT));
    }
}

/// Swinging on orders, he only tries to put the ball on the ground.
void DecideOrderedSwing(const Matchup& matchup, Count count, bool bChop)
{
    if (FeetOutsideZone() >= PB_ORDERED_SWING_REACH_FT) {
        return;
    }
    OfferAtPitch(PB_DrawSwingResult(bChop ? PB_ChopSwing(matchup) : matchup, count, CalledZone(), g_pitch.plan));
}

bool IsStealCall(int iOffenseCall)
{
    return iOffenseCall >= OFFENSE_STEAL_SECOND && iOffenseCall <= OFFENSE_DELAYED_STEAL_OF_HOME;
}

void DecideComputerSwing(const GameRecord* pGame, const Matchup& matchup)
{
    SwingState& swing = g_batter.swing;
    swing.bComputerSwings = swing.bComputerContact = swing.bComputerChecks = false;
    SetHit({});
    const int iCall = Manager_GetBatterCall();
    const Count count = CurrentCount(pGame);
    if (iCall == BATTER_CALL_TAKE || std::fabs(g_pitch.plan.fTargetX) > HIT_BATTER_OFFSET_FT) {
        return;
    }
    if (iCall == BATTER_CALL_NONE && PB_TakesForTheRunner(pGame)) {
        return;
    }
    if (Batter_IsBuntCall(iCall)) {
        DecideBunt(pGame, iCall);
    } else if (iCall != BATTER_CALL_NONE) {
        DecideOrderedSwing(matchup, count,
                           iCall == BATTER_CALL_BUTCHER_BOY || Manager_GetOffenseCall() == OFFENSE_HIT_AND_RUN);
    } else if (const SwingDecision decision = PB_DecideSwing(matchup, count, CalledZone(), g_pitch.plan);
               decision == SWING_FULL) {
        OfferAtPitch(PB_DrawSwingResult(matchup, count, CalledZone(), g_pitch.plan));
    } else {
        swing.bComputerChecks = decision == SWING_CHECK;
    }
}

bool ComputerBats(const GameRecord* pGame)
{
    return g_batter.bInBox && !Side_PersonBats(*pGame->pBatting);
}

void ThrowPlannedPitch(const GameRecord* pGame)
{
    const PlayerRecord& pitcher = *pGame->pFielding->pPitcher;
    const Matchup matchup = CurrentMatchup(pGame);
    PitchPlan& plan = g_pitch.plan;
    PB_ThrowPitch(&plan, CalledZone(), matchup.fWildness, PB_GetTiredness(pitcher));
    plan.fSpeed = PB_GetPitchSpeed(pitcher, plan.iType) * (PB_IsIntentionalBall() ? 0.85f : 1.0f);
    plan.fSpeed *= RANDOM_Range(RANDOM_PLAY, 0.985f, 1.015f);
    plan.fMovement = PB_GetPitchMovement(PB_GetPitchRow(pitcher, plan.iType));
    if (ComputerBats(pGame)) {
        DecideComputerSwing(pGame, matchup);
    }
}

/// One-pitch mode shows only the pitch that ends a turn at bat. Counts this one unseen, unless it is that pitch.
bool CountUnseenPitch(GameRecord* pGame)
{
    const SwingState& swing = g_batter.swing;
    const bool bFoul = swing.bComputerContact && g_pitch.hit.iResult == RESULT_FOUL;
    const bool bBall = !swing.bComputerSwings && FeetOutsideZone() > 0.0f;
    const bool bHitsBatter = (g_batter.bBatsLeft ? -1.0f : 1.0f) * g_pitch.plan.fTargetX > HIT_BATTER_OFFSET_FT;
    const bool bLastStrike = pGame->iStrikes == 2 && (!bFoul || Batter_IsBuntCall(Manager_GetBatterCall()));
    if ((swing.bComputerContact && !bFoul) || bHitsBatter || (bBall ? pGame->iBalls == 3 : bLastStrike)) {
        return false;
    }

    Pitcher_CountPitch(pGame);
    History_Record(pGame, g_pitch.plan.iType, swing.bComputerSwings);
    if (bBall) {
        ++pGame->iBalls;
        Scoring_OnBall();
        EventLog_Add(EVENT_BALL);
    } else {
        pGame->iStrikes = std::min(pGame->iStrikes + 1, 2);
        EventLog_Add(bFoul ? EVENT_FOUL : swing.bComputerSwings ? EVENT_SWINGING_STRIKE : EVENT_CALLED_STRIKE);
    }
    return true;
}

void BuildPitchPath(float fReleaseTime)
{
    const PitchPlan& plan = g_pitch.plan;
    Ball_ResetForPitch();
    g_ball.iPhase = BALL_PITCH;
    g_ball.vPosition = Pitcher_GetReleasePoint();
    g_ball.vLastPosition = g_ball.vPosition;
    g_ball.fScheduledReleaseTime = fReleaseTime;

    const Vector3 vTarget = Ball_GetPitchTarget(plan.fTargetX, plan.fTargetY);
    Ball_InitPitchPath();
    Ball_ApplyPitchMovement();
    Ball_PlacePitchControlPoint(0, vTarget);
    Ball_PlacePitchControlPoint(1, vTarget);
    g_ball.path.vTarget = vTarget;
}

/// Where a person's bat met the ball: 1 on the sweet spot, 0 or less not at all.
float ContactPrecision(const GameRecord* pGame, float fAlong)
{
    const float fReach = SkillOf(*pGame->pBatting).fReach;
    const float fOffEnd = std::fabs(fAlong - SWEET_SPOT_FT) / (BAT_REACH_FT * fReach);
    const float fOffCentre = std::fabs(g_batter.swing.fBatHeight - g_pitch.plan.fTargetY) / (BAT_THICKNESS_FT * fReach);
    return 1.0f - std::max(fOffEnd, fOffCentre);
}

/// An early swing pulls the ball.
float DirectionOfSwing(float fHitAngle)
{
    return 45.0f - fHitAngle;
}

int ResolveContact(const Matchup& matchup, float fHitAngle, float fPrecision, float fQuality)
{
    const float fDirection = DirectionOfSwing(fHitAngle);
    if (fPrecision <= 0.0f) {
        SetHit({});
    } else if (fDirection < 0.0f || fDirection > 90.0f || RANDOM_Chance(RANDOM_PLAY, 0.6f - 1.2f * fPrecision)) {
        SetHit(PB_DrawFoul(std::clamp(fDirection, 0.0f, 90.0f)));
    } else {
        const float fTiming = 1.17f - 0.65f * std::fabs(fHitAngle) / 45.0f;
        SetHit(PB_DrawBallInPlay(matchup, fDirection,
                                 fQuality * fTiming * (0.5f + fPrecision) * (1.0f + 0.4f * g_pitch.plan.fHang)));
    }
    return g_pitch.iPlayResult;
}

} // namespace

bool PB_TakesForTheRunner(const GameRecord* pGame)
{
    return IsStealCall(Manager_GetOffenseCall()) && pGame->iStrikes == 0 &&
           RANDOM_Chance(RANDOM_PLAY, TAKES_FOR_THE_RUNNER);
}

void PB_InitForGame(const GameRecord* pGame)
{
    g_pitch = {};
    const UmpireLean umpire = PB_DrawUmpire(pGame->settings.bVariableUmpire);
    g_pitch.fUmpireExpansion = umpire.fExpansion;
    g_pitch.fZoneHeightOffset = umpire.fHeightOffset;
    g_pitch.fZoneSideOffset = umpire.fSideOffset;
}

void PB_ResetForPitch()
{
    g_pitch.plan = {.iType = g_pitch.plan.iType};
    g_pitch.hit = {};
    g_pitch.iPlayResult = RESULT_STRIKE;
    g_pitch.iLandingCall = LANDING_NONE;
    g_pitch.fTimeToPlate = 0.0f;
}

void PB_UpdateStrikeZone()
{
    if (const PlayerRecord* pBatter = g_pGame->pBatting->Batter()) {
        g_pitch.fZoneBottom = PB_GetZoneBottom(pBatter->iHeight);
    }
    g_pitch.fZoneExpansion = PB_GetCountLean({.fExpansion = g_pitch.fUmpireExpansion}, CurrentCount(g_pGame),
                                             g_pGame->settings.bVariableUmpire);
}

void PB_TargetPitch(const GameRecord* pGame)
{
    const PlayerRecord& pitcher = *pGame->pFielding->pPitcher;
    const PlayerRecord* pBatter = pGame->pBatting->Batter();
    PitchPlan& plan = g_pitch.plan;
    const int nRepeats = pBatter ? History_CountRepeats(pitcher.id, pBatter->id, plan.iType) : 0;
    plan.iType = PB_ChoosePitchType(pitcher, CurrentCount(pGame), plan.iType, nRepeats);
    PB_AimAt(ChooseIntent(pGame));
}

void PB_AimAt(int iIntent)
{
    PitchPlan& plan = g_pitch.plan;
    plan.iIntent = iIntent;
    if (PB_IsIntentionalBall() || plan.iIntent == INTENT_AT_THE_BATTER) {
        plan.iType = PITCH_FASTBALL;
    }
    PB_AimPitch(&plan, CalledZone(), g_batter.bBatsLeft);
}

float PB_EaseSwingTiming(const GameRecord* pGame)
{
    if (!g_ball.bPitchReleased) {
        return g_time.fNow;
    }
    const float fLate = g_time.fNow - (g_ball.fPlateTime - SQUARE_CONTACT_SECONDS);
    return g_time.fNow - std::clamp(fLate * SkillOf(*pGame->pBatting).fTimingHelp, -MOST_TIMING_HELP_SECONDS,
                                    MOST_TIMING_HELP_SECONDS);
}

void PB_StartPitch(GameRecord* pGame, float fReleaseTime)
{
    ThrowPlannedPitch(pGame);
    if (pGame->settings.bOnePitchMode && pGame->iMode == GAME_MODE_NORMAL && ComputerBats(pGame) &&
        !Side_PersonPitches(*pGame->pFielding)) {
        while (CountUnseenPitch(pGame)) {
            PB_UpdateStrikeZone();
            PB_TargetPitch(pGame);
            ThrowPlannedPitch(pGame);
        }
    }

    BuildPitchPath(fReleaseTime);
    Moments_Raise(
        {.iKind = MOMENT_PITCH_DELIVERED, .vPlace = Actor_Get(PITCHER).vPosition, .fValue = g_pitch.plan.fRating});
    Runner_OrderAll(ORDER_RUN_ON_FULL_COUNT);
}

void PB_GetPitchResult(float* pfAngle, int* piResult, float* pfFlag)
{
    if (pfAngle) {
        *pfAngle = g_pitch.hit.fAngle;
    }
    if (piResult) {
        *piResult = g_pitch.hit.iResult;
    }
    if (pfFlag) {
        *pfFlag = g_pitch.hit.fFlag;
    }
}

int PB_CallTakenPitch()
{
    const int iCall = FeetOutsideZone() > 0.0f ? RESULT_BALL : RESULT_STRIKE;

    // Cameras and the announcer ask too, which must not rewrite a ball that has been hit.
    if (!g_ball.bBallHit) {
        g_pitch.hit.iResult = iCall;
    }
    return iCall;
}

float PB_GetZoneExpansion()
{
    return g_pitch.fZoneExpansion;
}

float PB_GetHangFactor()
{
    return g_pitch.plan.fHang;
}

bool PB_IsIntentionalBall()
{
    return g_pitch.plan.iIntent == INTENT_WIDE_OF_RIGHTY || g_pitch.plan.iIntent == INTENT_WIDE_OF_LEFTY;
}

bool PB_IsIntentionalWalk()
{
    return PB_IsIntentionalBall() && Manager_GetDefensiveCall() != DEFENSE_PITCH_OUT;
}

int PB_ResolveSwing(GameRecord* pGame, float fHitAngle, float fAlong)
{
    const int iGuess = g_batter.swing.iGuessedPitch;
    const float fGuess = iGuess == GUESS_NONE ? 1.0f : iGuess == g_pitch.plan.iType ? 1.3f : 0.75f;
    return ResolveContact(CurrentMatchup(pGame), fHitAngle, ContactPrecision(pGame, fAlong), fGuess);
}

int PB_ResolveDerbySwing(GameRecord* pGame, float fHitAngle, float fAlong)
{
    // Every swing is for the fences.
    Matchup matchup = CurrentMatchup(pGame);
    matchup.rates = PB_CombineRates(matchup.rates, LEAGUE_RATES, {{0.26f, 1.28f, 0.26f, 7.7f, 0.13f, 0.13f, 1.0f}});
    matchup.fGroundBalls = 0.15f;
    return ResolveContact(matchup, fHitAngle, ContactPrecision(pGame, fAlong), 1.0f);
}

int PB_ResolveBunt(GameRecord* pGame)
{
    const float fSkill = std::min(1.0f, BuntingSkill(*pGame->pBatting->Batter()) * SkillOf(*pGame->pBatting).fReach);
    SetHit(PB_DrawBuntResult(CalledZone(), g_pitch.plan, fSkill, pGame->nRunners > 0 && pGame->iOuts < 2));
    return g_pitch.iPlayResult;
}

void PB_TimeComputerSwing(float fTimeToPlate, bool bDucking)
{
    SwingState& swing = g_batter.swing;
    swing.bComputerChecks &= !bDucking;
    swing.fComputerSwingTime = g_time.fNow + fTimeToPlate - SWING_TO_CONTACT_SECONDS;
    if (swing.bComputerSwings && !swing.bComputerContact) {
        // A miss is late on a fastball and out in front of anything slower.
        swing.fComputerSwingTime +=
            RANDOM_Range(RANDOM_PLAY, 0.0f, g_pitch.plan.iType == PITCH_FASTBALL ? 0.07f : -0.14f);
    }
}
