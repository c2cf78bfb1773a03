#include "game/QuickSim.h"

#include "base/Random.h"
#include "base/Tuning.h"
#include "field/fielders/Defense.h"
#include "field/runners/RunnerAI.h"
#include "game/EventLog.h"
#include "game/GameClock.h"
#include "game/GameFlow.h"
#include "game/Manager.h"
#include "game/Matchup.h"
#include "game/PitchModel.h"
#include "game/Pitcher.h"
#include "game/QuickPitch.h"
#include "game/ScoreBook.h"
#include "game/Scoring.h"
#include "game/Sides.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "presentation/world/Stadium.h"
#include "shell/season/BoxScore.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace {

constexpr int FOUR_BALLS = 4;
constexpr int THREE_STRIKES = 3;
/// A game that is still tied after this many innings goes on, but no longer than this.
constexpr int MOST_INNINGS = 40;
/// Errors for each point of a fielder's hands below perfect.
constexpr float GROUND_BALL_ERRORS = 2.7f;
constexpr float FLY_BALL_ERRORS = 0.62f;
constexpr float DOUBLE_PLAY_CHANCE = 0.57f;
/// Of the double plays with a force at third to be had, the share that the third baseman starts round the horn for
/// three outs.
constexpr float TRIPLE_PLAY_CHANCE = 0.065f;
/// An average thief against an average catcher, and what moves his chance: his legs and the catcher's arm by the
/// point above 5, a left-hander who faces first, and a pitch-out that puts the ball in the catcher's hand at once.
constexpr float STEAL_SUCCESS = 0.64f;
constexpr float STEAL_SPEED_EDGE = 0.05f;
constexpr float STEAL_ARM_EDGE = 0.03f;
constexpr float STEAL_OF_THIRD_EDGE = -0.05f;
constexpr float STEAL_LEFT_HANDER_EDGE = -0.05f;
constexpr float STEAL_PITCH_OUT_EDGE = -0.3f;
/// Now and then the men given the sign miss their jump, and stay.
constexpr float STEAL_JUMP_CHANCE = 0.85f;
/// Of the fouls hit in the air, the share that a fielder runs down in foul ground.
constexpr float FOUL_FLY_CAUGHT = 0.075f;
/// Of the fair balls hit in the air for outs, the share that an infielder catches, and of those the share hit on a
/// line rather than popped up.
constexpr float INFIELD_FLY_SHARE = 0.21f;
constexpr float INFIELD_LINER_SHARE = 0.45f;
/// A man on third who breaks for home on a ground ball, and how often the infielder throws home to get him.
constexpr float GROUND_BALL_GO_HOME = 0.69f;
constexpr float GROUND_BALL_PLAY_AT_HOME = 0.3f;
/// On a fly to the outfield the man on third tags for home, and the man on second for third, most of all when the
/// throw must come from right.
constexpr float TAG_FROM_THIRD = 0.95f;
constexpr float TAG_FROM_SECOND_RIGHT = 0.4f;
constexpr float TAG_FROM_SECOND_CENTER = 0.25f;
constexpr float TAG_FROM_SECOND_LEFT = 0.12f;
/// Now and then the throw beats the man tagging from third, or the man tagging from second; a line drive to an
/// infielder now and then catches the lead runner off his base, and more often than not a man who was off with the
/// pitch.
/// On a pop-up the runners wait to see it caught and hold.
constexpr float TAGGING_THROWN_OUT = 0.04f;
constexpr float TAGGING_THROWN_OUT_AT_THIRD = 0.03f;
constexpr float LINER_DOUBLES_OFF = 0.45f;
constexpr float LINER_DOUBLES_OFF_RUNNER = 0.6f;

/// Bases in the order that runner indices count them: the batter, then first to third.
constexpr int BATTER = 0;
constexpr int ON_FIRST = 1;
constexpr int ON_SECOND = 2;
constexpr int ON_THIRD = 3;
constexpr int HOME_PLATE = PLAY_HOME_PLATE;

PlayFacts& play = g_scoring.play;

/// Where each man of the play ends up: a base, HOME_PLATE, or 0 for out (and for a batter still at the plate).
struct Movement {
    std::array<int, PLAY_RUNNERS> aiTo = {0, ON_FIRST, ON_SECOND, ON_THIRD};
    std::array<int, PLAY_RUNNERS> aiOutKind = {};
    std::array<int, PLAY_RUNNERS> aiPutoutBy = {};
    std::array<unsigned, PLAY_RUNNERS> auThrowers = {};
};

bool Occupied(const GameRecord* pGame, int iBase)
{
    return pGame->apRunners[iBase - 1] != nullptr;
}

float Speed(const PlayerRecord* pPlayer)
{
    return pPlayer ? pPlayer->fSpeed : 5.0f;
}

/// A runner's chance of taking the extra base, by how fast he is: 5 is average.
float ExtraBaseChance(float fBase, const PlayerRecord* pRunner)
{
    return std::clamp(fBase + 0.05f * (Speed(pRunner) - 5.0f), 0.02f, 0.97f);
}

/// How often an average runner takes a base more than the hit gives him: from first to third on a single, home
/// from second on a single, home from first on a double.
struct ExtraBase {
    int nHitBases;
    int iFrom;
    float fChance;
};
constexpr ExtraBase EXTRA_BASES[] = {
    {.nHitBases = 1, .iFrom = ON_FIRST, .fChance = 0.36f},
    {.nHitBases = 1, .iFrom = ON_SECOND, .fChance = 0.7f},
    {.nHitBases = 2, .iFrom = ON_FIRST, .fChance = 0.48f},
};
/// A hard-hit ball reaches the outfielder sooner; a runner off with the pitch, or with two outs, gains a step.
constexpr float HARD_HIT_EXTRA_BASE = 0.6f;
constexpr float RUNNING_EXTRA_BASE = 0.12f;
/// Of the men who take the extra base, the share that the throw beats; a man who was running as the ball was hit is a
/// step ahead of it.
constexpr float THROWN_OUT_AT_HOME = 0.16f;
constexpr float THROWN_OUT_AT_THIRD = 0.13f;
constexpr float RUNNING_THROWN_OUT = 0.5f;
/// Now and then the outfielder's throw in gets away when there are runners to throw at, and every man takes a base
/// more than the hit gave him.
constexpr float THROW_IN_GETS_AWAY = 0.025f;

float ExtraBaseOnHit(int nHitBases, int iFrom, bool bHard, bool bRunning)
{
    const auto it = std::ranges::find_if(
        EXTRA_BASES, [&](const ExtraBase& e) { return e.nHitBases == nHitBases && e.iFrom == iFrom; });
    if (it == std::end(EXTRA_BASES)) {
        return 0.0f;
    }
    return it->fChance * (bHard ? HARD_HIT_EXTRA_BASE : 1.0f) + (bRunning ? RUNNING_EXTRA_BASE : 0.0f);
}

// ---- Fielders

int FielderForGroundBall(float fAngle)
{
    if (RANDOM_Chance(RANDOM_PLAY, 0.07f)) {
        return POSITION_PITCHER;
    }
    return fAngle < 16.0f   ? POSITION_FIRST_BASE
           : fAngle < 44.0f ? POSITION_SECOND_BASE
           : fAngle < 72.0f ? POSITION_SHORTSTOP
                            : POSITION_THIRD_BASE;
}

int FielderForFly(float fAngle, bool bInfield)
{
    if (bInfield) {
        return fAngle < 20.0f   ? POSITION_FIRST_BASE
               : fAngle < 45.0f ? POSITION_SECOND_BASE
               : fAngle < 70.0f ? POSITION_SHORTSTOP
                                : POSITION_THIRD_BASE;
    }
    return fAngle < 30.0f ? POSITION_RIGHT_FIELD : fAngle < 60.0f ? POSITION_CENTER_FIELD : POSITION_LEFT_FIELD;
}

int FielderForFoulPop(float fAngle)
{
    const int iDraw = RANDOM_Index(RANDOM_PLAY, 3);
    if (iDraw == 0) {
        return POSITION_CATCHER;
    }
    return fAngle < 45.0f ? POSITION_FIRST_BASE : POSITION_THIRD_BASE;
}

unsigned Bit(int iPosition)
{
    return 1u << iPosition;
}

/// Of the men going with the pitch, given as 1 << base, the base of the one furthest along; 0 for none.
int LeadRunnerGoing(unsigned uRunnersGoing)
{
    return uRunnersGoing == 0 ? 0 : std::bit_width(uRunnersGoing) - 1;
}

/// A fielder who misplays the ball: the worse his hands, the likelier.
bool Misplays(const GameRecord* pGame, int iPosition, float fScale)
{
    const PlayerRecord* pFielder = Side_GetFielder(*pGame->pFielding, iPosition);
    const float fHands = pFielder ? pFielder->fHands : 0.97f;
    return pGame->settings.bErrors && RANDOM_Chance(RANDOM_PLAY, std::max(0.002f, (1.0f - fHands) * fScale));
}

// ---- The play

void Out(Movement& move, int iRunner, int iKind, int iPutoutBy, unsigned uThrowers)
{
    move.aiTo[iRunner] = 0;
    move.aiOutKind[iRunner] = iKind;
    move.aiPutoutBy[iRunner] = iPutoutBy;
    move.auThrowers[iRunner] = uThrowers;
}

/// Everybody on base moves up as far as the ball lets them, some a base further (by `extraBase` of the base he
/// starts from); nobody passes the man ahead.
template <typename ExtraBaseOf>
void AdvanceRunners(const GameRecord* pGame, Movement& move, int nBases, ExtraBaseOf extraBase)
{
    int iAheadTo = HOME_PLATE + 1;
    for (int iBase = ON_THIRD; iBase >= ON_FIRST; --iBase) {
        if (!Occupied(pGame, iBase)) {
            continue;
        }
        int iTo = std::min(HOME_PLATE, iBase + nBases);
        const bool bRoom = iTo < HOME_PLATE && (iTo + 1 == HOME_PLATE || iTo + 1 < iAheadTo);
        const float fExtraBase = bRoom ? extraBase(iBase) : 0.0f;
        if (fExtraBase > 0.0f && RANDOM_Chance(RANDOM_PLAY, ExtraBaseChance(fExtraBase, pGame->apRunners[iBase - 1]))) {
            ++iTo;
        }
        move.aiTo[iBase] = iTo;
        if (iTo < HOME_PLATE) {
            iAheadTo = iTo;
        }
    }
}

/// Moves only the men who must make room for those behind them.
void ForceRunners(const GameRecord* pGame, Movement& move)
{
    if (!Occupied(pGame, ON_FIRST)) {
        return;
    }
    move.aiTo[ON_FIRST] = ON_SECOND;
    if (Occupied(pGame, ON_SECOND)) {
        move.aiTo[ON_SECOND] = ON_THIRD;
        if (Occupied(pGame, ON_THIRD)) {
            move.aiTo[ON_THIRD] = HOME_PLATE;
        }
    }
}

/// The fielder misplays the ball that should have put the batter out, and he is on first.
void ReachOnError(Movement& move, int iFielder, int iKind)
{
    play.error = {.iEvent = EVENT_FIELDING_ERROR, .iValue = iKind, .iPosition = iFielder, .bCostAnOut = true};
    play.aRunners[BATTER].iBaseWithoutError = 0;
    move.aiTo[BATTER] = ON_FIRST;
}

/// The outfielder's throw gets away: everybody moves up a base more, and the scorer charges him with the bases that
/// the hit did not give.
void ThrowInGetsAway(GameRecord* pGame, Movement& move, int iOutfielder)
{
    play.error = {.iEvent = EVENT_THROWING_ERROR, .iPosition = iOutfielder};
    for (int iRunner = BATTER; iRunner <= ON_THIRD; ++iRunner) {
        if (iRunner != BATTER && !Occupied(pGame, iRunner)) {
            continue;
        }
        play.aRunners[iRunner].iBaseWithoutError = move.aiTo[iRunner];
        move.aiTo[iRunner] = std::min(HOME_PLATE, move.aiTo[iRunner] + 1);
    }
}

bool Scores(const Movement& move, int iRunner)
{
    return move.aiOutKind[iRunner] == OUT_NONE && move.aiTo[iRunner] >= HOME_PLATE;
}

/// The home side, in its last turn at bat or later, wins the game with the men ahead of this runner who score.
bool RunsAheadWin(const GameRecord* pGame, const Movement& move, int iRunner)
{
    if (pGame->iSideAtBat != SIDE_HOME || pGame->iInning < pGame->settings.iInnings) {
        return false;
    }
    int nRuns = pGame->aiRuns[SIDE_HOME];
    for (int iAhead = iRunner + 1; iAhead <= ON_THIRD; ++iAhead) {
        nRuns += Occupied(pGame, iAhead) && Scores(move, iAhead);
    }
    return nRuns > pGame->aiRuns[SIDE_VISITORS];
}

void Hit(GameRecord* pGame, Movement& move, int nBases, bool bHard, bool bRunning)
{
    move.aiTo[BATTER] = nBases;
    play.iHitBases = nBases;
    if (nBases >= HOME_PLATE) {
        play.bLeftPark = true;
        AdvanceRunners(pGame, move, HOME_PLATE, [](int) { return 0.0f; });
        return;
    }
    AdvanceRunners(pGame, move, nBases, [&](int iFrom) { return ExtraBaseOnHit(nBases, iFrom, bHard, bRunning); });
    // Now and then the outfielder throws out a man who took the extra base, at the plate or at third; with two out
    // that ends the inning, but the men ahead of him have scored. Once they have won the game nobody throws.
    for (int iBase = ON_SECOND; iBase >= ON_FIRST; --iBase) {
        const int iTo = move.aiTo[iBase];
        if (!Occupied(pGame, iBase) || iTo <= iBase + nBases || RunsAheadWin(pGame, move, iBase)) {
            continue;
        }
        const float fThrownOut =
            (iTo == HOME_PLATE ? THROWN_OUT_AT_HOME : THROWN_OUT_AT_THIRD) * (bRunning ? RUNNING_THROWN_OUT : 1.0f);
        if (RANDOM_Chance(RANDOM_PLAY, fThrownOut)) {
            // The ball went through to him, so the batter has his hit.
            const int iOutfielder = POSITION_LEFT_FIELD + RANDOM_Index(RANDOM_PLAY, 3);
            play.iFirstFielder = iOutfielder;
            Out(move, iBase, OUT_TAG, iTo == HOME_PLATE ? POSITION_CATCHER : POSITION_THIRD_BASE, Bit(iOutfielder));
            return;
        }
    }
    if (pGame->nRunners > 0 && RANDOM_Chance(RANDOM_PLAY, THROW_IN_GETS_AWAY)) {
        ThrowInGetsAway(pGame, move, POSITION_LEFT_FIELD + RANDOM_Index(RANDOM_PLAY, 3));
    }
}

/// The infielder who gets to a ground ball first; the throws and the outs follow when the play is settled.
void LogGroundBallFielded(const GameRecord* pGame, int iFielder)
{
    EventLog_Add(EVENT_GROUND_BALL, iFielder, Side_GetFielder(*pGame->pFielding, iFielder));
}

void GroundBall(GameRecord* pGame, Movement& move, float fAngle, unsigned uRunnersGoing)
{
    const int iFielder = FielderForGroundBall(fAngle);
    play.iFirstFielder = iFielder;
    play.bGroundBall = true;
    if (Misplays(pGame, iFielder, GROUND_BALL_ERRORS)) {
        ReachOnError(move, iFielder, ERROR_ON_GROUND_BALL);
        ForceRunners(pGame, move);
        return;
    }
    LogGroundBallFielded(pGame, iFielder);
    const unsigned uFielder = Bit(iFielder);
    const int iOuts = pGame->iOuts;
    // A man off with the pitch is too far along to be forced; the play goes to first.
    const bool bForceAtSecond = Occupied(pGame, ON_FIRST) && iOuts < 2 && !(uRunnersGoing & Bit(ON_FIRST));
    if (bForceAtSecond) {
        const float fDoublePlay =
            std::clamp(DOUBLE_PLAY_CHANCE - 0.06f * (Speed(pGame->pBatting->Batter()) - 5.0f), 0.2f, 0.8f);
        const int iPivot = iFielder == POSITION_SHORTSTOP || iFielder == POSITION_THIRD_BASE ? POSITION_SECOND_BASE
                                                                                             : POSITION_SHORTSTOP;
        if (RANDOM_Chance(RANDOM_PLAY, fDoublePlay)) {
            if (iOuts == 0 && Occupied(pGame, ON_SECOND) && iFielder == POSITION_THIRD_BASE &&
                RANDOM_Chance(RANDOM_PLAY, TRIPLE_PLAY_CHANCE)) {
                // He steps on third and starts it round the horn.
                Out(move, ON_SECOND, OUT_FORCE, POSITION_THIRD_BASE, 0u);
                Out(move, ON_FIRST, OUT_FORCE, POSITION_SECOND_BASE, uFielder);
                Out(move, BATTER, OUT_FORCE, POSITION_FIRST_BASE, Bit(POSITION_SECOND_BASE));
                return;
            }
            Out(move, ON_FIRST, OUT_FORCE, iPivot, uFielder);
            Out(move, BATTER, OUT_FORCE, POSITION_FIRST_BASE, Bit(iPivot));
            if (Occupied(pGame, ON_SECOND)) {
                move.aiTo[ON_SECOND] = ON_THIRD;
            }
            if (Occupied(pGame, ON_THIRD)) {
                move.aiTo[ON_THIRD] = iOuts == 0 ? HOME_PLATE : ON_THIRD;
            }
            return;
        }
        if (RANDOM_Chance(RANDOM_PLAY, 0.45f)) {
            Out(move, ON_FIRST, OUT_FORCE, iPivot, uFielder);
            move.aiTo[BATTER] = ON_FIRST;
            if (Occupied(pGame, ON_SECOND)) {
                move.aiTo[ON_SECOND] = ON_THIRD;
            }
            // The man on third scores when he is forced, or when he breaks for home as the play goes to second.
            const bool bThirdForced = Occupied(pGame, ON_SECOND);
            if (Occupied(pGame, ON_THIRD) && (bThirdForced || RANDOM_Chance(RANDOM_PLAY, GROUND_BALL_GO_HOME))) {
                move.aiTo[ON_THIRD] = HOME_PLATE;
            }
            return;
        }
    }
    const bool bBasesLoaded = pGame->nRunners == 3;
    const bool bGoesHome =
        iOuts < 2 && Occupied(pGame, ON_THIRD) && !bBasesLoaded && RANDOM_Chance(RANDOM_PLAY, GROUND_BALL_GO_HOME);
    if (bGoesHome && RANDOM_Chance(RANDOM_PLAY, GROUND_BALL_PLAY_AT_HOME)) {
        // The infielder lets the batter have first and throws home instead.
        Out(move, ON_THIRD, OUT_TAG, POSITION_CATCHER, uFielder);
        move.aiTo[BATTER] = ON_FIRST;
        ForceRunners(pGame, move);
        return;
    }
    Out(move, BATTER, OUT_FORCE, POSITION_FIRST_BASE, iFielder == POSITION_FIRST_BASE ? 0u : uFielder);
    if (iOuts < 2) {
        for (int iBase = ON_THIRD; iBase >= ON_FIRST; --iBase) {
            if (!Occupied(pGame, iBase)) {
                continue;
            }
            const bool bForced = iBase == ON_FIRST || (iBase == ON_SECOND && Occupied(pGame, ON_FIRST)) ||
                                 (iBase == ON_THIRD && bBasesLoaded);
            const bool bGoes = bForced || (uRunnersGoing & Bit(iBase)) != 0 ||
                               (iBase == ON_THIRD ? bGoesHome : RANDOM_Chance(RANDOM_PLAY, 0.6f));
            const int iNext = iBase + 1;
            const bool bFree = iNext == HOME_PLATE || move.aiTo[iNext] != iNext || !Occupied(pGame, iNext);
            move.aiTo[iBase] = bGoes && bFree ? iNext : iBase;
        }
    }
}

/// Men on first and second, or the bases loaded, with fewer than two out: a fair pop-up that an infielder can take
/// is an infield fly, and the batter is out whether it is caught or not.
bool IsInfieldFlySituation(const GameRecord* pGame)
{
    return Occupied(pGame, ON_FIRST) && Occupied(pGame, ON_SECOND) && pGame->iOuts < 2;
}

int BasemanAt(int iBase)
{
    return iBase == ON_FIRST ? POSITION_FIRST_BASE : iBase == ON_SECOND ? POSITION_SHORTSTOP : POSITION_THIRD_BASE;
}

/// A liner to an infielder catches the lead runner off his base now and then, and a man who was off with the pitch
/// more often than not; he is doubled up.
void DoubleOffLeadRunner(const GameRecord* pGame, Movement& move, int iFielder, unsigned uRunnersGoing)
{
    int iLead = ON_THIRD;
    while (iLead >= ON_FIRST && !Occupied(pGame, iLead)) {
        --iLead;
    }
    const bool bGoing = uRunnersGoing != 0;
    const int iOff = bGoing ? LeadRunnerGoing(uRunnersGoing) : iLead;
    if (iOff >= ON_FIRST && RANDOM_Chance(RANDOM_PLAY, bGoing ? LINER_DOUBLES_OFF_RUNNER : LINER_DOUBLES_OFF)) {
        const int iBaseman = BasemanAt(iOff);
        Out(move, iOff, OUT_TAG, iBaseman, iBaseman == iFielder ? 0u : Bit(iFielder));
    }
}

void FlyBall(GameRecord* pGame, Movement& move, float fAngle, bool bFoul, unsigned uRunnersGoing)
{
    const bool bInfield = !bFoul && RANDOM_Chance(RANDOM_PLAY, INFIELD_FLY_SHARE);
    const bool bLiner = bInfield && RANDOM_Chance(RANDOM_PLAY, INFIELD_LINER_SHARE);
    const int iFielder = bFoul ? FielderForFoulPop(fAngle) : FielderForFly(fAngle, bInfield);
    play.iFirstFielder = iFielder;
    // A liner to an infielder sticks or gets through for a hit; an infield fly is out whether it is caught or not.
    const bool bInfieldFly = bInfield && !bLiner && IsInfieldFlySituation(pGame);
    if (!bFoul && !bLiner && !bInfieldFly && Misplays(pGame, iFielder, FLY_BALL_ERRORS)) {
        ReachOnError(move, iFielder, ERROR_ON_FLY_BALL);
        AdvanceRunners(pGame, move, 1, [](int) { return 0.3f; });
        return;
    }
    EventLog_Add(bFoul ? EVENT_FOUL_OUT : EVENT_FLY_OUT, iFielder, Side_GetFielder(*pGame->pFielding, iFielder));
    Out(move, BATTER, OUT_FLY, iFielder, 0u);
    if (bFoul || pGame->iOuts >= 2) {
        return;
    }
    if (bLiner) {
        DoubleOffLeadRunner(pGame, move, iFielder, uRunnersGoing);
    }
    if (bInfield) {
        return;
    }
    // A man on third tags up on a fly to the outfield, and sometimes the man on second, when third is free.
    if (Occupied(pGame, ON_THIRD) && RANDOM_Chance(RANDOM_PLAY, ExtraBaseChance(TAG_FROM_THIRD, pGame->apRunners[2]))) {
        move.aiTo[ON_THIRD] = HOME_PLATE;
        if (RANDOM_Chance(RANDOM_PLAY, TAGGING_THROWN_OUT)) {
            Out(move, ON_THIRD, OUT_TAG, POSITION_CATCHER, Bit(iFielder));
        }
    }
    const bool bThirdFree = !Occupied(pGame, ON_THIRD) || move.aiTo[ON_THIRD] == HOME_PLATE;
    const float fTagFromSecond = iFielder == POSITION_RIGHT_FIELD    ? TAG_FROM_SECOND_RIGHT
                                 : iFielder == POSITION_CENTER_FIELD ? TAG_FROM_SECOND_CENTER
                                                                     : TAG_FROM_SECOND_LEFT;
    if (Occupied(pGame, ON_SECOND) && bThirdFree &&
        RANDOM_Chance(RANDOM_PLAY, ExtraBaseChance(fTagFromSecond, pGame->apRunners[1]))) {
        move.aiTo[ON_SECOND] = ON_THIRD;
        if (!RunsAheadWin(pGame, move, ON_SECOND) && RANDOM_Chance(RANDOM_PLAY, TAGGING_THROWN_OUT_AT_THIRD)) {
            Out(move, ON_SECOND, OUT_TAG, POSITION_THIRD_BASE, Bit(iFielder));
        }
    }
}

/// A bunt comes to the first baseman or the third baseman by its angle, and in between to the pitcher or the catcher.
int FielderForBunt(float fAngle)
{
    return fAngle < 30.0f                     ? POSITION_FIRST_BASE
           : fAngle > 60.0f                   ? POSITION_THIRD_BASE
           : RANDOM_Chance(RANDOM_PLAY, 0.5f) ? POSITION_PITCHER
                                              : POSITION_CATCHER;
}

/// A bunt popped up comes down near the plate, where the catcher and the pitcher can take it as well as the corner man
/// on its side.
int FielderForBuntInTheAir(float fAngle)
{
    switch (RANDOM_Index(RANDOM_PLAY, 3)) {
    case 0: return POSITION_CATCHER;
    case 1: return POSITION_PITCHER;
    default: return fAngle < 45.0f ? POSITION_FIRST_BASE : POSITION_THIRD_BASE;
    }
}

/// The runners, who must see a bunt in the air land, hold. One that is dropped puts the batter on, and the men he
/// forces move up.
void BuntInTheAir(GameRecord* pGame, Movement& move, float fAngle)
{
    const int iFielder = FielderForBuntInTheAir(fAngle);
    play.iFirstFielder = iFielder;
    if (Misplays(pGame, iFielder, FLY_BALL_ERRORS)) {
        ReachOnError(move, iFielder, ERROR_ON_FLY_BALL);
        ForceRunners(pGame, move);
        return;
    }
    EventLog_Add(EVENT_FLY_OUT, iFielder, Side_GetFielder(*pGame->pFielding, iFielder));
    Out(move, BATTER, OUT_FLY, iFielder, 0u);
}

void BuntOnGround(GameRecord* pGame, Movement& move, float fAngle)
{
    play.bGroundBall = true;
    play.bBunt = true;
    const int iFielder = FielderForBunt(fAngle);
    play.iFirstFielder = iFielder;
    LogGroundBallFielded(pGame, iFielder);
    if (RANDOM_Chance(RANDOM_PLAY, std::clamp(0.04f * Speed(pGame->pBatting->Batter()) - 0.12f, 0.02f, 0.3f))) {
        move.aiTo[BATTER] = ON_FIRST;
        play.iHitBases = 1;
        ForceRunners(pGame, move);
        return;
    }
    Out(move, BATTER, OUT_FORCE, iFielder == POSITION_FIRST_BASE ? POSITION_SECOND_BASE : POSITION_FIRST_BASE,
        Bit(iFielder));
    ForceRunners(pGame, move);
    if (Occupied(pGame, ON_THIRD) && move.aiTo[ON_THIRD] == ON_THIRD && RANDOM_Chance(RANDOM_PLAY, 0.3f)) {
        move.aiTo[ON_THIRD] = HOME_PLATE;
    }
    // The man on second moves up while the play goes to first, but only to a third base left free.
    const bool bThirdFree = !Occupied(pGame, ON_THIRD) || move.aiTo[ON_THIRD] == HOME_PLATE;
    if (Occupied(pGame, ON_SECOND) && !Occupied(pGame, ON_FIRST) && bThirdFree) {
        move.aiTo[ON_SECOND] = ON_THIRD;
    }
}

bool IsPutOut(const Movement& move, int iRunner)
{
    return move.aiOutKind[iRunner] != OUT_NONE && play.aRunners[iRunner].pPlayer;
}

/// A forced man is out at the base he was forced to: the batter at first.
int ForcedBase(int iRunner)
{
    return std::min(HOME_PLATE, iRunner + 1);
}

/// Where the man who makes a tag stands: the catcher at the plate, the corner men at their bases, anybody else at
/// second.
int BaseCoveredBy(int iPosition)
{
    switch (iPosition) {
    case POSITION_CATCHER: return HOME_PLATE;
    case POSITION_FIRST_BASE: return ON_FIRST;
    case POSITION_THIRD_BASE: return ON_THIRD;
    default: return ON_SECOND;
    }
}

/// The men who handled the ball for one out on the bases and the out itself, as the field logs them. A catch is logged
/// as it is made.
void LogOut(const GameRecord* pGame, const Movement& move, int iRunner)
{
    for (unsigned uThrowers = move.auThrowers[iRunner]; uThrowers != 0; uThrowers &= uThrowers - 1) {
        EventLog_Add(EVENT_FIELDED, 0, Side_GetFielder(*pGame->pFielding, std::countr_zero(uThrowers)));
    }
    const int iPutoutBy = move.aiPutoutBy[iRunner];
    const PlayerRecord* pFielder = Side_GetFielder(*pGame->pFielding, iPutoutBy);
    const PlayerRecord* pRunner = play.aRunners[iRunner].pPlayer;
    switch (move.aiOutKind[iRunner]) {
    case OUT_FORCE:
        EventLog_Add(EVENT_FIELDED, 0, pFielder);
        EventLog_Add(EVENT_FORCE_OUT, ForcedBase(iRunner), pFielder, pRunner);
        break;
    case OUT_TAG:
        EventLog_Add(EVENT_FIELDED, 0, pFielder);
        EventLog_Add(EVENT_TAG_OUT, BaseCoveredBy(iPutoutBy), pFielder, pRunner);
        break;
    default: break;
    }
}

/// The outs that the ball in play made on the bases, as the ball went round: the lead runner is out first. The box
/// score's note of a double play names the fielders between the pitch and the play, and the game summary tells each
/// out from them. A strikeout, a steal and a pickoff have their own events already.
void LogOutsOnTheBases(const GameRecord* pGame, const Movement& move)
{
    if (play.iAct != ACT_BATTED_BALL) {
        return;
    }
    for (int iRunner = ON_THIRD; iRunner >= BATTER; --iRunner) {
        if (IsPutOut(move, iRunner)) {
            LogOut(pGame, move, iRunner);
        }
    }
}

/// The men who cross the plate ahead of a runner tagged out behind them score before the tag, even when it is the
/// third out; a force, or the batter out before he reaches first, leaves no run to count.
void ScoreAheadOfTagOuts(const Movement& move)
{
    int iTagged = BATTER;
    while (iTagged < PLAY_RUNNERS && !(IsPutOut(move, iTagged) && move.aiOutKind[iTagged] == OUT_TAG)) {
        ++iTagged;
    }
    for (int iRunner = ON_THIRD; iRunner > iTagged; --iRunner) {
        if (play.aRunners[iRunner].pPlayer && Scores(move, iRunner)) {
            ScoreBook_EnterRun(iRunner);
        }
    }
}

/// Enters the outs, then the runs from the lead runner back, and puts the runners on their new bases. The batter
/// who hits the ball through stands on his base before any throw behind him is made.
void Settle(GameRecord* pGame, const Movement& move)
{
    LogOutsOnTheBases(pGame, move);
    PlayRunner& batter = play.aRunners[BATTER];
    if (play.iHitBases < HOME_PLATE && batter.pPlayer && move.aiOutKind[BATTER] == OUT_NONE) {
        batter.iBase = move.aiTo[BATTER];
    }
    ScoreAheadOfTagOuts(move);
    for (int iRunner = 0; iRunner < PLAY_RUNNERS; ++iRunner) {
        if (IsPutOut(move, iRunner)) {
            play.uThrowers = move.auThrowers[iRunner];
            const int iBase = move.aiOutKind[iRunner] == OUT_FORCE ? ForcedBase(iRunner) : 0;
            ScoreBook_EnterOut(iRunner, move.aiOutKind[iRunner], iBase, move.aiPutoutBy[iRunner]);
        }
    }
    std::array<PlayerRecord*, 3> apOn = {};
    std::array<PlayerRecord*, 3> apCharged = {};
    for (int iRunner = PLAY_RUNNERS - 1; iRunner >= 0; --iRunner) {
        PlayRunner& runner = play.aRunners[iRunner];
        if (!runner.pPlayer || move.aiOutKind[iRunner] != OUT_NONE) {
            continue;
        }
        const int iTo = move.aiTo[iRunner];
        if (iTo >= HOME_PLATE) {
            ScoreBook_EnterRun(iRunner);
        } else if (iTo >= ON_FIRST && pGame->iOuts < OUTS_PER_HALF_INNING) {
            runner.iBase = iTo;
            apOn[iTo - 1] = runner.pPlayer;
            apCharged[iTo - 1] = runner.pPitcher;
        }
    }
    std::ranges::copy(apOn, pGame->apRunners);
    std::ranges::copy(apCharged, pGame->apResponsiblePitchers);
    pGame->nRunners = static_cast<int>(std::ranges::count_if(apOn, [](const PlayerRecord* p) { return p; }));
}

void ClosePlay(GameRecord* pGame, int nRunnersBefore, int iOutsBefore, int iRunsBefore)
{
    ScoreBook_ClosePlay();
    BoxScore_AddLeftOnBase(pGame, nRunnersBefore, iOutsBefore, iRunsBefore);
}

// ---- Steals

/// The men whom the steal sign sends, as 1 << base: the man on first for second, the man on second for third, or on
/// the double steal both, while the base ahead of each is open or being left.
unsigned StealersSent(const GameRecord* pGame, int iCall)
{
    const bool bForSecond =
        iCall == OFFENSE_STEAL_SECOND || iCall == OFFENSE_DOUBLE_STEAL || iCall == OFFENSE_DELAYED_STEAL_OF_HOME;
    const bool bForThird = iCall == OFFENSE_STEAL_THIRD || iCall == OFFENSE_DOUBLE_STEAL;
    if (!bForThird || !Occupied(pGame, ON_SECOND) || Occupied(pGame, ON_THIRD)) {
        return bForSecond && Occupied(pGame, ON_FIRST) && !Occupied(pGame, ON_SECOND) ? Bit(ON_FIRST) : 0u;
    }
    return Bit(ON_SECOND) | (iCall == OFFENSE_DOUBLE_STEAL && Occupied(pGame, ON_FIRST) ? Bit(ON_FIRST) : 0u);
}

/// The catcher's arm as it throws from behind the plate: the field slows the throw of a man who isn't a catcher.
float CatcherThrowingArm(const GameRecord* pGame)
{
    const PlayerRecord* pCatcher = Side_GetFielder(*pGame->pFielding, POSITION_CATCHER);
    if (!pCatcher) {
        return 5.0f;
    }
    return pCatcher->fArm * (0.6f * std::min(pCatcher->fCatcherArm, 1.0f) + 0.4f);
}

float StealSuccess(const GameRecord* pGame, const PlayerRecord* pRunner, int iFrom, int iDefense)
{
    float fSafe = STEAL_SUCCESS + STEAL_SPEED_EDGE * (Speed(pRunner) - 5.0f) -
                  STEAL_ARM_EDGE * (CatcherThrowingArm(pGame) - 5.0f);
    if (iFrom == ON_SECOND) {
        fSafe += STEAL_OF_THIRD_EDGE;
    } else if (pGame->pFielding->pPitcher->iThrows == HAND_LEFT) {
        fSafe += STEAL_LEFT_HANDER_EDGE;
    }
    if (iDefense == DEFENSE_PITCH_OUT) {
        fSafe += STEAL_PITCH_OUT_EDGE;
    }
    return std::clamp(fSafe, 0.1f, 0.95f);
}

/// A steal or a throw over is a play of its own, in which the batter takes no part: the throw over comes before the
/// pitch, the steal on a pitch that he let go by or missed.
template <typename Play>
void PlayBetweenPitches(GameRecord* pGame, Play makePlay)
{
    const int nRunnersBefore = pGame->nRunners;
    const int iOutsBefore = pGame->iOuts;
    const int iRunsBefore = pGame->aiRuns[pGame->iSideAtBat];
    ScoreBook_OpenPlay();
    Movement move;
    makePlay(move);
    move.aiTo[BATTER] = 0;
    play.aRunners[BATTER].pPlayer = nullptr;
    Settle(pGame, move);
    play.aRunners[BATTER].pPlayer = pGame->pBatting->Batter();
    ClosePlay(pGame, nRunnersBefore, iOutsBefore, iRunsBefore);
}

/// The try of the men going for the next base, as part of the play: the catcher throws at the lead man. On a double
/// steal the man behind him takes his base on the throw, and is credited with a steal only if both make it. The
/// others hold.
void Steal(GameRecord* pGame, Movement& move, unsigned uRunnersGoing, int iDefense)
{
    const int iFrom = LeadRunnerGoing(uRunnersGoing);
    PlayerRecord* pRunner = pGame->apRunners[iFrom - 1];
    const int iBase = iFrom + 1;
    const bool bSafe = RANDOM_Chance(RANDOM_PLAY, StealSuccess(pGame, pRunner, iFrom, iDefense));
    if (bSafe) {
        EventLog_Add(EVENT_STOLEN_BASE, iBase, pRunner);
        move.aiTo[iFrom] = iBase;
    } else {
        EventLog_Add(EVENT_CAUGHT_STEALING, iBase, pRunner);
        const int iCovering = iBase == ON_THIRD                  ? POSITION_THIRD_BASE
                              : RANDOM_Chance(RANDOM_PLAY, 0.5f) ? POSITION_SHORTSTOP
                                                                 : POSITION_SECOND_BASE;
        Out(move, iFrom, OUT_CAUGHT_STEALING, iCovering, Bit(POSITION_CATCHER));
    }
    for (int iRunner = ON_FIRST; iRunner <= ON_THIRD; ++iRunner) {
        if (iRunner == iFrom || !Occupied(pGame, iRunner)) {
            continue;
        }
        const bool bTrailing = (uRunnersGoing & Bit(iRunner)) != 0;
        move.aiTo[iRunner] = bTrailing ? iRunner + 1 : iRunner;
        if (bTrailing && bSafe) {
            EventLog_Add(EVENT_STOLEN_BASE, iRunner + 1, pGame->apRunners[iRunner - 1]);
        }
    }
}

void TrySteal(GameRecord* pGame, unsigned uRunnersGoing, int iDefense)
{
    PlayBetweenPitches(pGame, [&](Movement& move) { Steal(pGame, move, uRunnersGoing, iDefense); });
}

/// As the catcher in 3D: EVENT_WILD_PITCH, EVENT_PASSED_BALL, or 0 when he holds it.
int LoosePitch(const GameRecord* pGame, const PitchPlan& plan, bool bStrikeThree)
{
    switch (Fielder_RollForLoosePitch(g_aTuning[1 - pGame->iSideAtBat], plan,
                                      Side_GetFielder(*pGame->pFielding, POSITION_CATCHER), bStrikeThree)) {
    case BALL_ERROR_WILD_PITCH: return EVENT_WILD_PITCH;
    case BALL_ERROR_PASSED_BALL: return EVENT_PASSED_BALL;
    default: return 0;
    }
}

/// Ball four moves up only the men it forces: those from first on, with nobody missing behind them.
bool WalkLeavesAManUnforced(const GameRecord* pGame)
{
    int nForced = 0;
    while (nForced < ON_THIRD && Occupied(pGame, nForced + 1)) {
        ++nForced;
    }
    return pGame->nRunners > nForced;
}

/// Every runner takes a base on a pitch that gets away or a balk, beyond any that the play forced him to.
void MoveEveryoneUp(const GameRecord* pGame, Movement& move)
{
    for (int iBase = ON_FIRST; iBase <= ON_THIRD; ++iBase) {
        if (Occupied(pGame, iBase)) {
            move.aiTo[iBase] = std::min(HOME_PLATE, std::max(move.aiTo[iBase], iBase + 1));
        }
    }
}

int PickoffBase(int iDefense)
{
    switch (iDefense) {
    case DEFENSE_PICKOFF_FIRST: return ON_FIRST;
    case DEFENSE_PICKOFF_SECOND: return ON_SECOND;
    case DEFENSE_PICKOFF_THIRD: return ON_THIRD;
    default: return 0;
    }
}

/// Now and then a throw over catches the runner leaning the wrong way.
void ThrowOver(GameRecord* pGame, int iBase)
{
    PlayBetweenPitches(pGame, [&](Movement& move) {
        EventLog_Add(EVENT_PICKOFF_THROW, iBase);
        Clock_Advance(CLOCK_PICKOFF);
        if (RANDOM_Chance(RANDOM_PLAY, PITCHER_BALK_CHANCE)) {
            Scoring_OnBalk();
            MoveEveryoneUp(pGame, move);
            return;
        }
        const TuningRecord& tuning = g_aTuning[1 - pGame->iSideAtBat];
        if (RANDOM_Chance(RANDOM_PLAY, tuning.fPickoffCaughtLeaningPct)) {
            const int iBaseman = BasemanAt(iBase);
            EventLog_Add(EVENT_PICKED_OFF, iBase, Side_GetFielder(*pGame->pFielding, iBaseman),
                         pGame->apRunners[iBase - 1]);
            Out(move, iBase, OUT_TAG, iBaseman, Bit(POSITION_PITCHER));
        }
    });
}

// ---- The plate appearance

/// Whether somebody new has taken the field since the fielders' games were last credited.
bool bFieldChanged = true;

/// A pitcher who starts a half-inning has come in during the break; one who comes in later holds the game up.
void ConsultBenches(GameRecord* pGame, bool bHalfInningStarts)
{
    const PlayerRecord* pPitcherBefore = pGame->pFielding->pPitcher;
    Game_SaveLineupSnapshot(pGame);
    Manager_MakeSubstitutions(pGame);
    bFieldChanged |= Game_ApplySubstitutions(pGame) > 0;
    if (pGame->pFielding->pPitcher != pPitcherBefore && !bHalfInningStarts) {
        Clock_Advance(CLOCK_PITCHING_CHANGE);
    }
}

enum PlateEnd { PLATE_GOES_ON, PLATE_DONE, PLATE_SIDE_OUT };

/// What the ball put in play does, as one play.
void BallInPlay(GameRecord* pGame, const BattedBall& ball, Movement& move, unsigned uRunnersGoing)
{
    play.iAct = ACT_BATTED_BALL;
    const bool bRunning = uRunnersGoing != 0 || pGame->iOuts == 2;
    switch (ball.iResult) {
    case RESULT_SINGLE: Hit(pGame, move, 1, false, bRunning); break;
    case RESULT_HARD_SINGLE: Hit(pGame, move, 1, true, bRunning); break;
    case RESULT_DOUBLE:
    case RESULT_HARD_DOUBLE: Hit(pGame, move, 2, ball.iResult == RESULT_HARD_DOUBLE, bRunning); break;
    case RESULT_TRIPLE:
    case RESULT_HARD_TRIPLE: Hit(pGame, move, 3, false, bRunning); break;
    case RESULT_HOME_RUN: Hit(pGame, move, HOME_PLATE, false, bRunning); break;
    case RESULT_FLY_OUT: FlyBall(pGame, move, ball.fAngle, false, uRunnersGoing); break;
    case RESULT_FOUL_POP: FlyBall(pGame, move, ball.fAngle, true, uRunnersGoing); break;
    case RESULT_SACRIFICE_BUNT:
    case RESULT_BUNT:
        if (ball.fFlag != 0.0f) {
            BuntInTheAir(pGame, move, ball.fAngle);
        } else {
            BuntOnGround(pGame, move, ball.fAngle);
        }
        break;
    default: GroundBall(pGame, move, ball.fAngle, uRunnersGoing); break;
    }
    if (play.iFirstFielder == POSITION_NONE && move.aiTo[BATTER] > 0 && move.aiTo[BATTER] < HOME_PLATE) {
        const bool bInfieldHit = ball.iResult == RESULT_SINGLE && ball.fFlag == 0.0f;
        play.iFirstFielder = bInfieldHit ? FielderForGroundBall(ball.fAngle) : FielderForFly(ball.fAngle, false);
    }
}

void CheckForInjury(GameRecord* pGame)
{
    const InjuryRisk risk = Manager_DrawInjuryRisk();
    const int iSide = risk.iRole == INJURY_ROLE_BATTER ? pGame->iSideAtBat : 1 - pGame->iSideAtBat;
    TeamBlock& team = pGame->aTeams[iSide];
    PlayerRecord* pPlayer = risk.iRole == INJURY_ROLE_BATTER ? team.Batter()
                            : risk.iRole == INJURY_ROLE_PITCHER
                                ? team.pPitcher
                                : team.aLineup[RANDOM_Index(RANDOM_PLAY, LINEUP_SIZE)].pPlayer;
    if (!pPlayer) {
        return;
    }
    Game_SaveLineupSnapshot(pGame);
    if (Manager_CheckInjury(pGame, iSide, pPlayer, risk.fRisk)) {
        EventLog_Add(EVENT_INJURY, 0, pPlayer);
        Clock_Advance(CLOCK_INJURY);
        Game_ApplySubstitutions(pGame);
        bFieldChanged = true;
    }
}

/// The balls and strikes of a plate appearance are one play, which a steal or the batter's end closes. The pitches
/// are credited in one line, as they are all to the same batter.
struct PlateAppearance {
    bool bPlayOpen = false;
    int nPitches = 0;
    int nRunnersBefore = 0;
    int iOutsBefore = 0;
    int iRunsBefore = 0;
    int iPitchType = PITCH_NONE;
    PlateRates hitting; ///< The batter's half of the matchup, the same for every pitch to him.
};

void OpenPlay(GameRecord* pGame, PlateAppearance& plate)
{
    if (plate.bPlayOpen) {
        return;
    }
    plate.bPlayOpen = true;
    plate.nRunnersBefore = pGame->nRunners;
    plate.iOutsBefore = pGame->iOuts;
    plate.iRunsBefore = pGame->aiRuns[pGame->iSideAtBat];
    ScoreBook_OpenPlay();
    if (bFieldChanged) {
        bFieldChanged = false;
        Scoring_BeginPlateAppearance();
    } else if (!g_scoring.bPlateAppearanceOpen) {
        // The same nine are out there: only the log needs to hear of the new batter.
        g_scoring.bPlateAppearanceOpen = true;
        EventLog_Add(EVENT_PLATE_APPEARANCE);
    }
}

void ClosePlateAppearance(GameRecord* pGame, PlateAppearance& plate, const Movement& move, bool bBatterDone)
{
    if (plate.nPitches > 0) {
        ScoreBook_CreditPitching(pGame->pFielding->pPitcher, {.fPitches = static_cast<float>(plate.nPitches)});
        plate.nPitches = 0;
    }
    // The batter still at the plate has no part in the settling.
    PlayerRecord* pBatter = play.aRunners[BATTER].pPlayer;
    if (!bBatterDone) {
        play.aRunners[BATTER].pPlayer = nullptr;
    }
    Settle(pGame, move);
    play.aRunners[BATTER].pPlayer = pBatter;
    ClosePlay(pGame, plate.nRunnersBefore, plate.iOutsBefore, plate.iRunsBefore);
    plate.bPlayOpen = false;
}

/// The throw over that the signs call for, a play of its own before the pitch; false when there is none to make.
bool ThrowsOver(GameRecord* pGame, PlateAppearance& plate, const PitchSigns& signs)
{
    const int iPickoff = PickoffBase(signs.iDefense);
    if (iPickoff == 0 || !Occupied(pGame, iPickoff)) {
        return false;
    }
    if (plate.bPlayOpen) {
        ClosePlateAppearance(pGame, plate, Movement{}, false);
    }
    ThrowOver(pGame, iPickoff);
    return true;
}

/// On a full count with fewer than two out and third base open, now and then the forced men are sent with the pitch,
/// so that a ground ball can't be turned into two.
unsigned SentOnFullCount(const GameRecord* pGame)
{
    const bool bFullCount = pGame->iBalls == FOUR_BALLS - 1 && pGame->iStrikes == THREE_STRIKES - 1;
    if (!bFullCount || pGame->iOuts >= 2 || !Occupied(pGame, ON_FIRST) || Occupied(pGame, ON_THIRD) ||
        !RANDOM_Chance(RANDOM_PLAY, RUNNER_SENT_ON_FULL_COUNT)) {
        return 0u;
    }
    return Bit(ON_FIRST) | (Occupied(pGame, ON_SECOND) ? Bit(ON_SECOND) : 0u);
}

/// The men off with the pitch, as 1 << base: on the hit and run the man on first, on the steal sign the thieves once
/// they have their jump, and on a full count perhaps the forced men.
unsigned RunnersGoing(const GameRecord* pGame, const PitchSigns& signs)
{
    if (signs.bHitAndRun) {
        return Bit(ON_FIRST);
    }
    if (signs.iDefense == DEFENSE_INTENTIONAL_WALK || PickoffBase(signs.iDefense) > 0) {
        return 0u;
    }
    const unsigned uSent = StealersSent(pGame, Manager_GetOffenseCall());
    if (uSent == 0) {
        return SentOnFullCount(pGame);
    }
    return RANDOM_Chance(RANDOM_PLAY, STEAL_JUMP_CHANCE) ? uSent : 0u;
}

/// The lead man who went with the pitch is still where he stood, with the base ahead of him open: ball four did not
/// force him, so he runs on.
bool StillHasAStealOn(const GameRecord* pGame, int iFrom, const PlayerRecord* pRunner)
{
    return pGame->iOuts < OUTS_PER_HALF_INNING && pGame->apRunners[iFrom - 1] == pRunner && !Occupied(pGame, iFrom + 1);
}

BattedBall DeliverPitch(GameRecord* pGame, PlateAppearance& plate, const PitchSigns& signs, PitchPlan& plan)
{
    if (signs.iDefense == DEFENSE_INTENTIONAL_WALK) {
        return {RESULT_BALL, 0.0f, 0.0f};
    }
    if (signs.iBatterCall == BATTER_CALL_SACRIFICE || signs.iBatterCall == BATTER_CALL_SQUEEZE ||
        signs.iBatterCall == BATTER_CALL_BUNT_FOR_HIT) {
        return QuickPitch_Bunt(pGame, signs.iBatterCall != BATTER_CALL_BUNT_FOR_HIT, plan);
    }
    return QuickPitch_Throw(pGame, plate.hitting, &plate.iPitchType, signs, plan);
}

/// Counts the pitch and sets up the play it makes; true when the batter is done.
bool CountPitch(GameRecord* pGame, const BattedBall& ball, const PitchSigns& signs, Movement& move)
{
    PlayerRecord* pPitcher = pGame->pFielding->pPitcher;
    switch (ball.iResult) {
    case RESULT_BALL:
        ++pPitcher->nBallsThrown;
        ++pGame->iBalls;
        EventLog_Add(EVENT_BALL);
        if (pGame->iBalls >= FOUR_BALLS || signs.iDefense == DEFENSE_INTENTIONAL_WALK) {
            const bool bIntentional = signs.iDefense == DEFENSE_INTENTIONAL_WALK;
            EventLog_Add(bIntentional ? EVENT_INTENTIONAL_WALK : EVENT_WALK);
            play.iAct = bIntentional ? ACT_WALKED_INTENTIONALLY : ACT_WALKED;
            move.aiTo[BATTER] = ON_FIRST;
            ForceRunners(pGame, move);
            return true;
        }
        return false;
    case RESULT_STRIKE:
        // Logged once counted, so that strike three reads as the strikeout.
        ++pGame->iStrikes;
        EventLog_Add(QuickPitch_WasTaken(ball) ? EVENT_CALLED_STRIKE : EVENT_SWINGING_STRIKE);
        if (pGame->iStrikes >= THREE_STRIKES) {
            Out(move, BATTER, OUT_STRIKEOUT, POSITION_CATCHER, 0u);
            return true;
        }
        return false;
    case RESULT_FOUL:
        if (ball.fFlag != 0.0f && RANDOM_Chance(RANDOM_PLAY, FOUL_FLY_CAUGHT)) {
            play.iAct = ACT_BATTED_BALL;
            // Angles past the first-base line count down from 360.
            FlyBall(pGame, move, ball.fAngle > 180.0f ? 0.0f : ball.fAngle, true, signs.uRunnersGoing);
            return true;
        }
        if (pGame->iStrikes < THREE_STRIKES - 1) {
            ++pGame->iStrikes;
        }
        EventLog_Add(EVENT_FOUL);
        return false;
    case RESULT_HIT_BY_PITCH:
        ++pPitcher->nBallsThrown;
        EventLog_Add(EVENT_HIT_BY_PITCH);
        play.iAct = ACT_HIT_BY_PITCH;
        move.aiTo[BATTER] = ON_FIRST;
        ForceRunners(pGame, move);
        return true;
    default: BallInPlay(pGame, ball, move, signs.uRunnersGoing); return true;
    }
}

/// One pitch, with all it leads to; the flow of a 3D plate appearance without the field.
PlateEnd PlayPitch(GameRecord* pGame, PlateAppearance& plate)
{
    Manager_MakePitchCalls(pGame);
    PitchSigns signs = {.iDefense = Manager_GetDefensiveCall(),
                        .iBatterCall = Manager_GetBatterCall(),
                        .bHitAndRun = Manager_GetOffenseCall() == OFFENSE_HIT_AND_RUN && Occupied(pGame, ON_FIRST)};
    if (ThrowsOver(pGame, plate, signs)) {
        // The pitcher gets the ball back and takes new signs.
        return pGame->iOuts >= OUTS_PER_HALF_INNING ? PLATE_SIDE_OUT : PLATE_GOES_ON;
    }
    signs.uRunnersGoing = RunnersGoing(pGame, signs);
    const int iLeadGoing = LeadRunnerGoing(signs.uRunnersGoing);
    const PlayerRecord* pLeadGoing = iLeadGoing > 0 ? pGame->apRunners[iLeadGoing - 1] : nullptr;

    OpenPlay(pGame, plate);
    EventLog_Add(EVENT_PITCH);
    Clock_Advance(CLOCK_PITCH);
    ++pGame->pFielding->pPitcher->nPitchesThrown;
    ++plate.nPitches;
    PitchPlan plan;
    const BattedBall ball = DeliverPitch(pGame, plate, signs, plan);
    Manager_OnPitchThrown(pGame);
    // A pitch that gets away matters only when somebody can run on it, and not on a pitch meant wide; on ball four only
    // to a man whom the walk does not move up.
    // Strike three dropped lets the batter run when first base is open or there are two out; otherwise he is out,
    // but the men on base may still move up on it.
    const bool bToCatcher = ball.iResult == RESULT_BALL || ball.iResult == RESULT_STRIKE;
    const bool bStrikeThree = ball.iResult == RESULT_STRIKE && pGame->iStrikes == THREE_STRIKES - 1;
    const bool bBallFour = ball.iResult == RESULT_BALL && pGame->iBalls == FOUR_BALLS - 1;
    const bool bMeantWide = plan.iIntent == INTENT_WIDE_OF_RIGHTY || plan.iIntent == INTENT_WIDE_OF_LEFTY ||
                            signs.iDefense == DEFENSE_INTENTIONAL_WALK;
    const bool bBatterMayRun = bStrikeThree && (!Occupied(pGame, ON_FIRST) || pGame->iOuts == 2);
    const bool bSomebodyRuns = bBatterMayRun || pGame->nRunners > 0;
    const bool bMayGetAway = bToCatcher && (!bBallFour || WalkLeavesAManUnforced(pGame)) && !bMeantWide &&
                             bSomebodyRuns && pGame->settings.bErrors;
    const int iLoosePitch = bMayGetAway ? LoosePitch(pGame, plan, bBatterMayRun) : 0;
    // A pitch that isn't hit leaves the man who went with it stealing; one fouled off sends him back, and one hit finds
    // him running.
    const bool bStealing = iLeadGoing > 0 && bToCatcher && iLoosePitch == 0;

    Movement move;
    const bool bBatterDone = CountPitch(pGame, ball, signs, move);
    if (iLoosePitch != 0) {
        EventLog_Add(iLoosePitch);
        if (bBatterMayRun) {
            EventLog_Add(EVENT_DROPPED_THIRD_STRIKE);
            move.aiOutKind[BATTER] = OUT_NONE;
            move.aiTo[BATTER] = ON_FIRST;
        }
        MoveEveryoneUp(pGame, move);
    }
    // Strike three with the runner going: the catcher's throw can make it two outs in one play, scored as a strikeout
    // and a man caught stealing.
    const bool bThrowsThrough = bStealing && bStrikeThree && pGame->iOuts < OUTS_PER_HALF_INNING - 1;
    if (bThrowsThrough) {
        Steal(pGame, move, signs.uRunnersGoing, signs.iDefense);
    }
    if (!bBatterDone) {
        if (iLoosePitch != 0 || bStealing) {
            ClosePlateAppearance(pGame, plate, move, false);
        }
        if (bStealing) {
            TrySteal(pGame, signs.uRunnersGoing, signs.iDefense);
        }
        return pGame->iOuts >= OUTS_PER_HALF_INNING ? PLATE_SIDE_OUT : PLATE_GOES_ON;
    }
    ClosePlateAppearance(pGame, plate, move, true);
    // Ball four moves the man who went with the pitch only if it forces him; one it doesn't force runs on, and has a
    // steal of his own.
    if (bStealing && !bThrowsThrough && StillHasAStealOn(pGame, iLeadGoing, pLeadGoing)) {
        TrySteal(pGame, signs.uRunnersGoing, signs.iDefense);
    }
    if (!Game_IsOver()) {
        CheckForInjury(pGame);
    }
    return PLATE_DONE;
}

void PlayHalfInning(GameRecord* pGame)
{
    bFieldChanged = true;
    pGame->iOuts = pGame->iBalls = pGame->iStrikes = 0;
    pGame->nRunners = 0;
    std::ranges::fill(pGame->apRunners, nullptr);
    std::ranges::fill(pGame->apResponsiblePitchers, nullptr);
    Scoring_BeginHalfInning();
    for (bool bHalfInningStarts = true; pGame->iOuts < OUTS_PER_HALF_INNING && !Game_IsOver();
         bHalfInningStarts = false) {
        ConsultBenches(pGame, bHalfInningStarts);
        if (!pGame->pBatting->Batter() || !pGame->pFielding->pPitcher) {
            // A lineup with a hole can't go on; the game ends where it stands.
            g_flow.bGameOver = true;
            break;
        }
        Clock_Advance(CLOCK_NEW_BATTER);
        pGame->iBalls = pGame->iStrikes = 0;
        PlateAppearance plate{.hitting = PB_GetHittingRates(*pGame->pBatting->Batter(), *pGame->pFielding->pPitcher)};
        // A run that a pitch getting away brings home can end the game in the middle of a plate appearance.
        PlateEnd end = PLATE_GOES_ON;
        while (end == PLATE_GOES_ON && !Game_IsOver()) {
            end = PlayPitch(pGame, plate);
        }
        if (end == PLATE_DONE) {
            TeamBlock& batting = *pGame->pBatting;
            batting.iBatter = (batting.iBatter + 1) % LINEUP_SIZE;
        }
    }
    // Between half-innings the lines read as if every out had been credited as it came.
    ScoreBook_CreditOutsPlayed();
    Scoring_EndHalfInning();
}

// ---- The game's statistics

/// The lines of the game being played. The season's tree holds every career, and the scorer adds to it and the
/// managers read from it many times a plate appearance; the few players of one game are found far quicker here. The
/// season's results read them from here too, and add them to its records without a look at the careers.
StatsTree gameStats;

/// Starts the game's lines apart from the tree that the game record names; none at all for a game that keeps no
/// statistics. Setting up the match has cleared whatever lines of the clubs' players a game left unfinished. Every man
/// of both clubs has his node from the start, since one made in the middle of the game moves those after it.
StatsTree* KeepStatisticsApart(GameRecord* pGame)
{
    StatsTree* pSeasonStats = pGame->pStats;
    if (!pSeasonStats) {
        return nullptr;
    }
    std::vector<int> ids;
    for (const TeamBlock& block : pGame->aTeams) {
        for (const PlayerRecord& player : block.Players()) {
            ids.push_back(player.id);
        }
    }
    Stats_ResetTreeFor(&gameStats, ids);
    pGame->pStats = &gameStats;
    return pSeasonStats;
}

/// The game's lines join the tree they were kept apart from, as if they had been kept there all along: the box score
/// reads the game and the season from one tree. The next game empties the game's tree.
void HandOverStatistics(GameRecord* pGame, StatsTree* pSeasonStats)
{
    if (!pSeasonStats) {
        return;
    }
    Stats_AppendTree(pSeasonStats, gameStats);
    pGame->pStats = pSeasonStats;
}

} // namespace

void Game_QuickSimulate(GameRecord* pGame)
{
    GameRecord* pShown = g_pGame;
    g_pGame = pGame;
    const int bWarmUps = pGame->settings.bPitcherWarmup;
    // A reliever warms up by the field's steps, which a quick game doesn't take.
    pGame->settings.bPitcherWarmup = 0;
    pGame->bSimulated = true;

    Game_ResetFlowState(false);
    Clock_InitForGame(pGame->settings.iDayNight == TIME_DAY);
    EventLog_Reset();
    QuickPitch_DrawUmpire(pGame);
    Game_NoteStarters(pGame);
    BoxScore_BeginGame(pGame);
    StatsTree* pSeasonStats = KeepStatisticsApart(pGame);
    Scoring_InitForGame();
    ScoreBook_CountOutsPlayedInBulk(true);
    Manager_InitForGame(pGame);
    pGame->bInProgress = true;
    pGame->iInning = 1;
    pGame->aiRuns[SIDE_HOME] = pGame->aiRuns[SIDE_VISITORS] = 0;
    Game_SetSideAtBat(pGame, SIDE_VISITORS);

    while (pGame->iInning <= MOST_INNINGS) {
        PlayHalfInning(pGame);
        if (Game_IsOver()) {
            break;
        }
        if (pGame->iSideAtBat == SIDE_HOME) {
            ++pGame->iInning;
        }
        Game_SetSideAtBat(pGame, 1 - pGame->iSideAtBat);
        Clock_Advance(CLOCK_HALF_INNING);
    }
    g_flow.bGameOver = true;
    ScoreBook_CountOutsPlayedInBulk(false);
    Scoring_EndGame();
    pGame->bInProgress = false;
    if (g_season.options.bSaveBoxScores) {
        HandOverStatistics(pGame, pSeasonStats);
        BoxScore_Write(0, pGame, false);
    }
    pGame->settings.bPitcherWarmup = bWarmUps;
    pGame->bSimulated = false;
    g_pGame = pShown;
}
