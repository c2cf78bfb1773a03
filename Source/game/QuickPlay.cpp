#include "game/QuickPlay.h"

#include "base/Random.h"
#include "base/Tuning.h"
#include "field/fielders/Defense.h"
#include "field/park/Stadium.h"
#include "field/runners/RunnerAI.h"
#include "game/BoxScoreKeeping.h"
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

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace {

/// Errors for each point of a fielder's hands below perfect.
constexpr float GROUND_BALL_ERRORS = 2.7f;
constexpr float FLY_BALL_ERRORS = 0.62f;
constexpr float DOUBLE_PLAY_CHANCE = 0.57f;
/// Of the double plays with a force at third to be had, the share that the third baseman starts round the horn for
/// three outs.
constexpr float TRIPLE_PLAY_CHANCE = 0.065f;
/// Of the fair balls hit in the air for outs, the share that an infielder catches, and of those the share hit on a
/// line rather than popped up.
constexpr float INFIELD_FLY_SHARE = 0.21f;
constexpr float INFIELD_LINER_SHARE = 0.45f;
/// Of the outs caught in foul ground, the share that the corner outfielders run down along the lines; the men on base
/// tag on these as on any fly to the outfield.
constexpr float FOUL_OUTS_TO_OUTFIELDERS = 0.15f;
/// A man on third who breaks for home on a ground ball, and how often the infielder throws home to get him.
constexpr float GROUND_BALL_GO_HOME = 0.69f;
constexpr float GROUND_BALL_PLAY_AT_HOME = 0.3f;
/// On a fly to the outfield the man on third tags for home, and the man on second for third, most of all when the
/// throw must come from right.
constexpr float TAG_FROM_THIRD = 0.95f;
constexpr float TAG_FROM_SECOND_RIGHT = 0.4f;
constexpr float TAG_FROM_SECOND_CENTER = 0.25f;
constexpr float TAG_FROM_SECOND_LEFT = 0.12f;
/// Now and then the throw beats the man tagging from third, or the man tagging from second.
constexpr float TAGGING_THROWN_OUT = 0.04f;
constexpr float TAGGING_THROWN_OUT_AT_THIRD = 0.03f;
/// How often a ball caught in the air catches the lead runner off his base and the throw behind him doubles him up:
/// the man who stood at his base as the pitch came, or the man who was off with it. A line drive to an infielder is
/// caught before either can stop. On a pop-up the men at their bases wait to see it caught and hold, but a man off
/// with the pitch is well on his way and has to turn back; on a fly to the outfield he has longer, and is caught only
/// by a liner or a shallow one.
struct CaughtOffBase {
    float fStanding;
    float fGoing;
};
constexpr CaughtOffBase LINER_CAUGHT_OFF = {.fStanding = 0.45f, .fGoing = 0.6f};
constexpr CaughtOffBase POP_UP_CAUGHT_OFF = {.fStanding = 0.0f, .fGoing = 0.25f};
constexpr CaughtOffBase OUTFIELD_CATCH_CAUGHT_OFF = {.fStanding = 0.0f, .fGoing = 0.12f};
/// A foul fly hangs long enough for everybody to get back; and with a man on third to tag up, the outfielder's throw
/// goes home rather than behind the man who went.
constexpr CaughtOffBase NOBODY_CAUGHT_OFF = {.fStanding = 0.0f, .fGoing = 0.0f};
// The man behind him is nearer his base and needs a second throw.
constexpr float LINER_DOUBLES_OFF_TRAILER = 0.35f;

PlayFacts& play = g_scoring.play;

} // namespace

bool QuickPlay_Occupied(const GameRecord* pGame, int iBase)
{
    return pGame->apRunners[iBase - 1] != nullptr;
}

float QuickPlay_Speed(const PlayerRecord* pPlayer)
{
    return pPlayer ? pPlayer->fSpeed : 5.0f;
}

namespace {

/// A runner's chance of taking the extra base, by how fast he is: 5 is average.
float ExtraBaseChance(float fBase, const PlayerRecord* pRunner)
{
    return std::clamp(fBase + 0.05f * (QuickPlay_Speed(pRunner) - 5.0f), 0.02f, 0.97f);
}

/// How often an average runner takes a base more than the hit gives him: from first to third on a single, home
/// from second on a single, home from first on a double.
struct ExtraBase {
    int nHitBases;
    int iFrom;
    float fChance;
};
constexpr ExtraBase EXTRA_BASES[] = {
    {.nHitBases = 1, .iFrom = QUICK_ON_FIRST, .fChance = 0.36f},
    {.nHitBases = 1, .iFrom = QUICK_ON_SECOND, .fChance = 0.7f},
    {.nHitBases = 2, .iFrom = QUICK_ON_FIRST, .fChance = 0.48f},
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

bool IsOutfielder(int iPosition)
{
    return iPosition >= POSITION_LEFT_FIELD && iPosition <= POSITION_RIGHT_FIELD;
}

int FielderForFoulPop(float fAngle)
{
    if (RANDOM_Chance(RANDOM_PLAY, FOUL_OUTS_TO_OUTFIELDERS)) {
        return fAngle < 45.0f ? POSITION_RIGHT_FIELD : POSITION_LEFT_FIELD;
    }
    const int iDraw = RANDOM_Index(RANDOM_PLAY, 3);
    if (iDraw == 0) {
        return POSITION_CATCHER;
    }
    return fAngle < 45.0f ? POSITION_FIRST_BASE : POSITION_THIRD_BASE;
}

} // namespace

unsigned QuickPlay_Bit(int iPosition)
{
    return 1u << iPosition;
}

/// Of the men going with the pitch, given as 1 << base, the base of the one furthest along; 0 for none.
int QuickPlay_LeadRunnerGoing(unsigned uRunnersGoing)
{
    return uRunnersGoing == 0 ? 0 : std::bit_width(uRunnersGoing) - 1;
}

namespace {

/// A fielder who misplays the ball: the worse his hands, the likelier.
bool Misplays(const GameRecord* pGame, int iPosition, float fScale)
{
    const PlayerRecord* pFielder = Side_GetFielder(*pGame->pFielding, iPosition);
    const float fHands = pFielder ? pFielder->fHands : 0.97f;
    return pGame->settings.bErrors && RANDOM_Chance(RANDOM_PLAY, std::max(0.002f, (1.0f - fHands) * fScale));
}

// ---- The play

} // namespace

void QuickPlay_Out(Movement& move, int iRunner, int iKind, int iPutoutBy, unsigned uThrowers)
{
    move.aiTo[iRunner] = 0;
    move.aiOutKind[iRunner] = iKind;
    move.aiPutoutBy[iRunner] = iPutoutBy;
    move.auThrowers[iRunner] = uThrowers;
}

namespace {

/// Everybody on base moves up as far as the ball lets them, some a base further (by `extraBase` of the base he
/// starts from); nobody passes the man ahead.
template <typename ExtraBaseOf>
void AdvanceRunners(const GameRecord* pGame, Movement& move, int nBases, ExtraBaseOf extraBase)
{
    int iAheadTo = QUICK_HOME_PLATE + 1;
    for (int iBase = QUICK_ON_THIRD; iBase >= QUICK_ON_FIRST; --iBase) {
        if (!QuickPlay_Occupied(pGame, iBase)) {
            continue;
        }
        int iTo = std::min(QUICK_HOME_PLATE, iBase + nBases);
        const bool bRoom = iTo < QUICK_HOME_PLATE && (iTo + 1 == QUICK_HOME_PLATE || iTo + 1 < iAheadTo);
        const float fExtraBase = bRoom ? extraBase(iBase) : 0.0f;
        if (fExtraBase > 0.0f && RANDOM_Chance(RANDOM_PLAY, ExtraBaseChance(fExtraBase, pGame->apRunners[iBase - 1]))) {
            ++iTo;
        }
        move.aiTo[iBase] = iTo;
        if (iTo < QUICK_HOME_PLATE) {
            iAheadTo = iTo;
        }
    }
}

} // namespace

/// Moves only the men who must make room for those behind them.
void QuickPlay_ForceRunners(const GameRecord* pGame, Movement& move)
{
    if (!QuickPlay_Occupied(pGame, QUICK_ON_FIRST)) {
        return;
    }
    move.aiTo[QUICK_ON_FIRST] = QUICK_ON_SECOND;
    if (QuickPlay_Occupied(pGame, QUICK_ON_SECOND)) {
        move.aiTo[QUICK_ON_SECOND] = QUICK_ON_THIRD;
        if (QuickPlay_Occupied(pGame, QUICK_ON_THIRD)) {
            move.aiTo[QUICK_ON_THIRD] = QUICK_HOME_PLATE;
        }
    }
}

namespace {

/// The fielder misplays the ball that should have put the batter out, and he is on first.
void ReachOnError(Movement& move, int iFielder, int iKind)
{
    play.error = {.iEvent = EVENT_FIELDING_ERROR, .iValue = iKind, .iPosition = iFielder, .bCostAnOut = true};
    play.aRunners[QUICK_BATTER].iBaseWithoutError = 0;
    move.aiTo[QUICK_BATTER] = QUICK_ON_FIRST;
}

/// The outfielder's throw gets away: everybody moves up a base more, and the scorer charges him with the bases that
/// the hit did not give.
void ThrowInGetsAway(GameRecord* pGame, Movement& move, int iOutfielder)
{
    play.error = {.iEvent = EVENT_THROWING_ERROR, .iPosition = iOutfielder};
    for (int iRunner = QUICK_BATTER; iRunner <= QUICK_ON_THIRD; ++iRunner) {
        if (iRunner != QUICK_BATTER && !QuickPlay_Occupied(pGame, iRunner)) {
            continue;
        }
        play.aRunners[iRunner].iBaseWithoutError = move.aiTo[iRunner];
        move.aiTo[iRunner] = std::min(QUICK_HOME_PLATE, move.aiTo[iRunner] + 1);
    }
}

bool Scores(const Movement& move, int iRunner)
{
    return move.aiOutKind[iRunner] == OUT_NONE && move.aiTo[iRunner] >= QUICK_HOME_PLATE;
}

/// The home side, in its last turn at bat or later, wins the game with the men ahead of this runner who score.
bool RunsAheadWin(const GameRecord* pGame, const Movement& move, int iRunner)
{
    if (pGame->iSideAtBat != SIDE_HOME || pGame->iInning < pGame->settings.iInnings) {
        return false;
    }
    int nRuns = pGame->aiRuns[SIDE_HOME];
    for (int iAhead = iRunner + 1; iAhead <= QUICK_ON_THIRD; ++iAhead) {
        nRuns += QuickPlay_Occupied(pGame, iAhead) && Scores(move, iAhead);
    }
    return nRuns > pGame->aiRuns[SIDE_VISITORS];
}

void Hit(GameRecord* pGame, Movement& move, int nBases, bool bHard, bool bRunning)
{
    move.aiTo[QUICK_BATTER] = nBases;
    play.iHitBases = nBases;
    if (nBases >= QUICK_HOME_PLATE) {
        play.bLeftPark = true;
        AdvanceRunners(pGame, move, QUICK_HOME_PLATE, [](int) { return 0.0f; });
        return;
    }
    AdvanceRunners(pGame, move, nBases, [&](int iFrom) { return ExtraBaseOnHit(nBases, iFrom, bHard, bRunning); });
    // Now and then the outfielder throws out a man who took the extra base, at the plate or at third; with two out
    // that ends the inning, but the men ahead of him have scored. Once they have won the game nobody throws.
    for (int iBase = QUICK_ON_SECOND; iBase >= QUICK_ON_FIRST; --iBase) {
        const int iTo = move.aiTo[iBase];
        if (!QuickPlay_Occupied(pGame, iBase) || iTo <= iBase + nBases || RunsAheadWin(pGame, move, iBase)) {
            continue;
        }
        const float fThrownOut = (iTo == QUICK_HOME_PLATE ? THROWN_OUT_AT_HOME : THROWN_OUT_AT_THIRD) *
                                 (bRunning ? RUNNING_THROWN_OUT : 1.0f);
        if (RANDOM_Chance(RANDOM_PLAY, fThrownOut)) {
            // The ball went through to him, so the batter has his hit.
            const int iOutfielder = POSITION_LEFT_FIELD + RANDOM_Index(RANDOM_PLAY, 3);
            play.iFirstFielder = iOutfielder;
            QuickPlay_Out(move, iBase, OUT_TAG, iTo == QUICK_HOME_PLATE ? POSITION_CATCHER : POSITION_THIRD_BASE,
                          QuickPlay_Bit(iOutfielder));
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
        QuickPlay_ForceRunners(pGame, move);
        return;
    }
    LogGroundBallFielded(pGame, iFielder);
    const unsigned uFielder = QuickPlay_Bit(iFielder);
    const int iOuts = pGame->iOuts;
    // A man off with the pitch is too far along to be forced; the play goes to first.
    const bool bForceAtSecond =
        QuickPlay_Occupied(pGame, QUICK_ON_FIRST) && iOuts < 2 && !(uRunnersGoing & QuickPlay_Bit(QUICK_ON_FIRST));
    if (bForceAtSecond) {
        const float fDoublePlay =
            std::clamp(DOUBLE_PLAY_CHANCE - 0.06f * (QuickPlay_Speed(pGame->pBatting->Batter()) - 5.0f), 0.2f, 0.8f);
        const int iPivot = iFielder == POSITION_SHORTSTOP || iFielder == POSITION_THIRD_BASE ? POSITION_SECOND_BASE
                                                                                             : POSITION_SHORTSTOP;
        if (RANDOM_Chance(RANDOM_PLAY, fDoublePlay)) {
            if (iOuts == 0 && QuickPlay_Occupied(pGame, QUICK_ON_SECOND) && iFielder == POSITION_THIRD_BASE &&
                RANDOM_Chance(RANDOM_PLAY, TRIPLE_PLAY_CHANCE)) {
                // He steps on third and starts it round the horn.
                QuickPlay_Out(move, QUICK_ON_SECOND, OUT_FORCE, POSITION_THIRD_BASE, 0u);
                QuickPlay_Out(move, QUICK_ON_FIRST, OUT_FORCE, POSITION_SECOND_BASE, uFielder);
                QuickPlay_Out(move, QUICK_BATTER, OUT_FORCE, POSITION_FIRST_BASE, QuickPlay_Bit(POSITION_SECOND_BASE));
                return;
            }
            QuickPlay_Out(move, QUICK_ON_FIRST, OUT_FORCE, iPivot, uFielder);
            QuickPlay_Out(move, QUICK_BATTER, OUT_FORCE, POSITION_FIRST_BASE, QuickPlay_Bit(iPivot));
            if (QuickPlay_Occupied(pGame, QUICK_ON_SECOND)) {
                move.aiTo[QUICK_ON_SECOND] = QUICK_ON_THIRD;
            }
            if (QuickPlay_Occupied(pGame, QUICK_ON_THIRD)) {
                move.aiTo[QUICK_ON_THIRD] = iOuts == 0 ? QUICK_HOME_PLATE : QUICK_ON_THIRD;
            }
            return;
        }
        if (RANDOM_Chance(RANDOM_PLAY, 0.45f)) {
            QuickPlay_Out(move, QUICK_ON_FIRST, OUT_FORCE, iPivot, uFielder);
            move.aiTo[QUICK_BATTER] = QUICK_ON_FIRST;
            if (QuickPlay_Occupied(pGame, QUICK_ON_SECOND)) {
                move.aiTo[QUICK_ON_SECOND] = QUICK_ON_THIRD;
            }
            // The man on third scores when he is forced, or when he breaks for home as the play goes to second.
            const bool bThirdForced = QuickPlay_Occupied(pGame, QUICK_ON_SECOND);
            if (QuickPlay_Occupied(pGame, QUICK_ON_THIRD) &&
                (bThirdForced || RANDOM_Chance(RANDOM_PLAY, GROUND_BALL_GO_HOME))) {
                move.aiTo[QUICK_ON_THIRD] = QUICK_HOME_PLATE;
            }
            return;
        }
    }
    const bool bBasesLoaded = pGame->nRunners == 3;
    const bool bGoesHome = iOuts < 2 && QuickPlay_Occupied(pGame, QUICK_ON_THIRD) && !bBasesLoaded &&
                           RANDOM_Chance(RANDOM_PLAY, GROUND_BALL_GO_HOME);
    if (bGoesHome && RANDOM_Chance(RANDOM_PLAY, GROUND_BALL_PLAY_AT_HOME)) {
        // The infielder lets the batter have first and throws home instead.
        QuickPlay_Out(move, QUICK_ON_THIRD, OUT_TAG, POSITION_CATCHER, uFielder);
        move.aiTo[QUICK_BATTER] = QUICK_ON_FIRST;
        QuickPlay_ForceRunners(pGame, move);
        return;
    }
    QuickPlay_Out(move, QUICK_BATTER, OUT_FORCE, POSITION_FIRST_BASE, iFielder == POSITION_FIRST_BASE ? 0u : uFielder);
    if (iOuts < 2) {
        for (int iBase = QUICK_ON_THIRD; iBase >= QUICK_ON_FIRST; --iBase) {
            if (!QuickPlay_Occupied(pGame, iBase)) {
                continue;
            }
            const bool bForced = iBase == QUICK_ON_FIRST ||
                                 (iBase == QUICK_ON_SECOND && QuickPlay_Occupied(pGame, QUICK_ON_FIRST)) ||
                                 (iBase == QUICK_ON_THIRD && bBasesLoaded);
            const bool bGoes = bForced || (uRunnersGoing & QuickPlay_Bit(iBase)) != 0 ||
                               (iBase == QUICK_ON_THIRD ? bGoesHome : RANDOM_Chance(RANDOM_PLAY, 0.6f));
            const int iNext = iBase + 1;
            const bool bFree =
                iNext == QUICK_HOME_PLATE || move.aiTo[iNext] != iNext || !QuickPlay_Occupied(pGame, iNext);
            move.aiTo[iBase] = bGoes && bFree ? iNext : iBase;
        }
    }
}

/// Men on first and second, or the bases loaded, with fewer than two out: a fair pop-up that an infielder can take
/// is an infield fly, and the batter is out whether it is caught or not.
bool IsInfieldFlySituation(const GameRecord* pGame)
{
    return QuickPlay_Occupied(pGame, QUICK_ON_FIRST) && QuickPlay_Occupied(pGame, QUICK_ON_SECOND) && pGame->iOuts < 2;
}

} // namespace

int QuickPlay_BasemanAt(int iBase)
{
    return iBase == QUICK_ON_FIRST    ? POSITION_FIRST_BASE
           : iBase == QUICK_ON_SECOND ? POSITION_SHORTSTOP
                                      : POSITION_THIRD_BASE;
}

namespace {

/// The chances that a catch finds the lead runner off his base, by where and how the ball was caught.
const CaughtOffBase& CaughtOffBy(const GameRecord* pGame, int iFielder, bool bFoul, bool bLiner)
{
    if (bFoul) {
        return NOBODY_CAUGHT_OFF;
    }
    if (bLiner) {
        return LINER_CAUGHT_OFF;
    }
    if (!IsOutfielder(iFielder)) {
        return POP_UP_CAUGHT_OFF;
    }
    return QuickPlay_Occupied(pGame, QUICK_ON_THIRD) ? NOBODY_CAUGHT_OFF : OUTFIELD_CATCH_CAUGHT_OFF;
}

/// The catch finds the lead runner off his base, or the lead man off with the pitch when there is one, and the throw
/// to the man at his base doubles him up. The base he was caught off, 0 for none.
int DoubleOffLeadRunner(const GameRecord* pGame, Movement& move, int iFielder, unsigned uRunnersGoing,
                        const CaughtOffBase& caughtOff)
{
    int iLead = QUICK_ON_THIRD;
    while (iLead >= QUICK_ON_FIRST && !QuickPlay_Occupied(pGame, iLead)) {
        --iLead;
    }
    const bool bGoing = uRunnersGoing != 0;
    const int iOff = bGoing ? QuickPlay_LeadRunnerGoing(uRunnersGoing) : iLead;
    const float fChance = bGoing ? caughtOff.fGoing : caughtOff.fStanding;
    if (iOff < QUICK_ON_FIRST || fChance <= 0.0f || !RANDOM_Chance(RANDOM_PLAY, fChance)) {
        return 0;
    }
    const int iBaseman = QuickPlay_BasemanAt(iOff);
    QuickPlay_Out(move, iOff, OUT_TAG, iBaseman, iBaseman == iFielder ? 0u : QuickPlay_Bit(iFielder));
    return iOff;
}

/// With nobody out, a man behind the one doubled off who was off with the pitch as well can be caught too: a triple
/// play.
void DoubleOffTrailer(const GameRecord* pGame, Movement& move, int iOff, unsigned uRunnersGoing)
{
    const unsigned uTrailing = uRunnersGoing & (QuickPlay_Bit(iOff) - 1u) & ~QuickPlay_Bit(QUICK_BATTER);
    if (pGame->iOuts == 0 && uTrailing != 0 && RANDOM_Chance(RANDOM_PLAY, LINER_DOUBLES_OFF_TRAILER)) {
        const int iTrail = QuickPlay_LeadRunnerGoing(uTrailing);
        QuickPlay_Out(move, iTrail, OUT_TAG, QuickPlay_BasemanAt(iTrail), QuickPlay_Bit(QuickPlay_BasemanAt(iOff)));
    }
}

} // namespace

void QuickPlay_FlyBall(GameRecord* pGame, Movement& move, float fAngle, bool bFoul, unsigned uRunnersGoing)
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
    QuickPlay_Out(move, QUICK_BATTER, OUT_FLY, iFielder, 0u);
    if (pGame->iOuts >= 2) {
        return;
    }
    const int iOff =
        DoubleOffLeadRunner(pGame, move, iFielder, uRunnersGoing, CaughtOffBy(pGame, iFielder, bFoul, bLiner));
    if (bLiner && iOff != 0) {
        DoubleOffTrailer(pGame, move, iOff, uRunnersGoing);
    }
    // Once the throw has gone behind the man caught off his base, the others hold.
    if (!IsOutfielder(iFielder) || iOff != 0) {
        return;
    }
    // A man on third tags up on a fly to the outfield, and sometimes the man on second, when third is free.
    if (QuickPlay_Occupied(pGame, QUICK_ON_THIRD) &&
        RANDOM_Chance(RANDOM_PLAY, ExtraBaseChance(TAG_FROM_THIRD, pGame->apRunners[2]))) {
        move.aiTo[QUICK_ON_THIRD] = QUICK_HOME_PLATE;
        if (RANDOM_Chance(RANDOM_PLAY, TAGGING_THROWN_OUT)) {
            QuickPlay_Out(move, QUICK_ON_THIRD, OUT_TAG, POSITION_CATCHER, QuickPlay_Bit(iFielder));
        }
    }
    const bool bThirdFree = !QuickPlay_Occupied(pGame, QUICK_ON_THIRD) || move.aiTo[QUICK_ON_THIRD] == QUICK_HOME_PLATE;
    const float fTagFromSecond = iFielder == POSITION_RIGHT_FIELD    ? TAG_FROM_SECOND_RIGHT
                                 : iFielder == POSITION_CENTER_FIELD ? TAG_FROM_SECOND_CENTER
                                                                     : TAG_FROM_SECOND_LEFT;
    if (QuickPlay_Occupied(pGame, QUICK_ON_SECOND) && bThirdFree &&
        RANDOM_Chance(RANDOM_PLAY, ExtraBaseChance(fTagFromSecond, pGame->apRunners[1]))) {
        move.aiTo[QUICK_ON_SECOND] = QUICK_ON_THIRD;
        if (!RunsAheadWin(pGame, move, QUICK_ON_SECOND) && RANDOM_Chance(RANDOM_PLAY, TAGGING_THROWN_OUT_AT_THIRD)) {
            QuickPlay_Out(move, QUICK_ON_SECOND, OUT_TAG, POSITION_THIRD_BASE, QuickPlay_Bit(iFielder));
        }
    }
}

namespace {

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
        QuickPlay_ForceRunners(pGame, move);
        return;
    }
    EventLog_Add(EVENT_FLY_OUT, iFielder, Side_GetFielder(*pGame->pFielding, iFielder));
    QuickPlay_Out(move, QUICK_BATTER, OUT_FLY, iFielder, 0u);
}

void BuntOnGround(GameRecord* pGame, Movement& move, float fAngle)
{
    play.bGroundBall = true;
    play.bBunt = true;
    const int iFielder = FielderForBunt(fAngle);
    play.iFirstFielder = iFielder;
    LogGroundBallFielded(pGame, iFielder);
    if (RANDOM_Chance(RANDOM_PLAY,
                      std::clamp(0.04f * QuickPlay_Speed(pGame->pBatting->Batter()) - 0.12f, 0.02f, 0.3f))) {
        move.aiTo[QUICK_BATTER] = QUICK_ON_FIRST;
        play.iHitBases = 1;
        QuickPlay_ForceRunners(pGame, move);
        return;
    }
    QuickPlay_Out(move, QUICK_BATTER, OUT_FORCE,
                  iFielder == POSITION_FIRST_BASE ? POSITION_SECOND_BASE : POSITION_FIRST_BASE,
                  QuickPlay_Bit(iFielder));
    QuickPlay_ForceRunners(pGame, move);
    if (QuickPlay_Occupied(pGame, QUICK_ON_THIRD) && move.aiTo[QUICK_ON_THIRD] == QUICK_ON_THIRD &&
        RANDOM_Chance(RANDOM_PLAY, 0.3f)) {
        move.aiTo[QUICK_ON_THIRD] = QUICK_HOME_PLATE;
    }
    // The man on second moves up while the play goes to first, but only to a third base left free.
    const bool bThirdFree = !QuickPlay_Occupied(pGame, QUICK_ON_THIRD) || move.aiTo[QUICK_ON_THIRD] == QUICK_HOME_PLATE;
    if (QuickPlay_Occupied(pGame, QUICK_ON_SECOND) && !QuickPlay_Occupied(pGame, QUICK_ON_FIRST) && bThirdFree) {
        move.aiTo[QUICK_ON_SECOND] = QUICK_ON_THIRD;
    }
}

bool IsPutOut(const Movement& move, int iRunner)
{
    return move.aiOutKind[iRunner] != OUT_NONE && play.aRunners[iRunner].pPlayer;
}

/// A forced man is out at the base he was forced to: the batter at first.
int ForcedBase(int iRunner)
{
    return std::min(QUICK_HOME_PLATE, iRunner + 1);
}

/// Where the man who makes a tag stands: the catcher at the plate, the corner men at their bases, anybody else at
/// second.
int BaseCoveredBy(int iPosition)
{
    switch (iPosition) {
    case POSITION_CATCHER: return QUICK_HOME_PLATE;
    case POSITION_FIRST_BASE: return QUICK_ON_FIRST;
    case POSITION_THIRD_BASE: return QUICK_ON_THIRD;
    default: return QUICK_ON_SECOND;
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
    for (int iRunner = QUICK_ON_THIRD; iRunner >= QUICK_BATTER; --iRunner) {
        if (IsPutOut(move, iRunner)) {
            LogOut(pGame, move, iRunner);
        }
    }
}

/// The men who cross the plate ahead of a runner tagged out behind them score before the tag, even when it is the
/// third out; a force, or the batter out before he reaches first, leaves no run to count.
void ScoreAheadOfTagOuts(const Movement& move)
{
    int iTagged = QUICK_BATTER;
    while (iTagged < PLAY_RUNNERS && !(IsPutOut(move, iTagged) && move.aiOutKind[iTagged] == OUT_TAG)) {
        ++iTagged;
    }
    for (int iRunner = QUICK_ON_THIRD; iRunner > iTagged; --iRunner) {
        if (play.aRunners[iRunner].pPlayer && Scores(move, iRunner)) {
            ScoreBook_EnterRun(iRunner);
        }
    }
}

} // namespace

/// Enters the outs, then the runs from the lead runner back, and puts the runners on their new bases. The batter
/// who hits the ball through stands on his base before any throw behind him is made.
void QuickPlay_Settle(GameRecord* pGame, const Movement& move)
{
    LogOutsOnTheBases(pGame, move);
    PlayRunner& batter = play.aRunners[QUICK_BATTER];
    if (play.iHitBases < QUICK_HOME_PLATE && batter.pPlayer && move.aiOutKind[QUICK_BATTER] == OUT_NONE) {
        batter.iBase = move.aiTo[QUICK_BATTER];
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
        if (iTo >= QUICK_HOME_PLATE) {
            ScoreBook_EnterRun(iRunner);
        } else if (iTo >= QUICK_ON_FIRST && pGame->iOuts < OUTS_PER_HALF_INNING) {
            runner.iBase = iTo;
            apOn[iTo - 1] = runner.pPlayer;
            apCharged[iTo - 1] = runner.pPitcher;
        }
    }
    std::ranges::copy(apOn, pGame->apRunners);
    std::ranges::copy(apCharged, pGame->apResponsiblePitchers);
    pGame->nRunners = static_cast<int>(std::ranges::count_if(apOn, [](const PlayerRecord* p) { return p; }));
}

void QuickPlay_ClosePlay(GameRecord* pGame, int nRunnersBefore, int iOutsBefore, int iRunsBefore)
{
    ScoreBook_ClosePlay();
    BoxScore_AddLeftOnBase(pGame, nRunnersBefore, iOutsBefore, iRunsBefore);
}

/// What the ball put in play does, as one play.
void QuickPlay_BallInPlay(GameRecord* pGame, const BattedBall& ball, Movement& move, unsigned uRunnersGoing)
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
    case RESULT_HOME_RUN: Hit(pGame, move, QUICK_HOME_PLATE, false, bRunning); break;
    case RESULT_FLY_OUT: QuickPlay_FlyBall(pGame, move, ball.fAngle, false, uRunnersGoing); break;
    case RESULT_FOUL_POP: QuickPlay_FlyBall(pGame, move, ball.fAngle, true, uRunnersGoing); break;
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
    if (play.iFirstFielder == POSITION_NONE && move.aiTo[QUICK_BATTER] > 0 &&
        move.aiTo[QUICK_BATTER] < QUICK_HOME_PLATE) {
        const bool bInfieldHit = ball.iResult == RESULT_SINGLE && ball.fFlag == 0.0f;
        play.iFirstFielder = bInfieldHit ? FielderForGroundBall(ball.fAngle) : FielderForFly(ball.fAngle, false);
    }
}
