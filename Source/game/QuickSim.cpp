#include "game/QuickSim.h"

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
#include "game/QuickPlay.h"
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

constexpr int FOUR_BALLS = 4;
constexpr int THREE_STRIKES = 3;
/// A game that is still tied after this many innings goes on, but no longer than this.
constexpr int MOST_INNINGS = 40;
/// An average thief against an average catcher, and what moves his chance: his legs and the catcher's arm by the
/// point above 5, a left-hander who faces first, and a pitch-out that puts the ball in the catcher's hand at once.
constexpr float STEAL_SUCCESS = 0.64f;
constexpr float STEAL_SPEED_EDGE = 0.05f;
constexpr float STEAL_ARM_EDGE = 0.03f;
constexpr float STEAL_OF_THIRD_EDGE = -0.05f;
constexpr float STEAL_LEFT_HANDER_EDGE = -0.05f;
constexpr float STEAL_PITCH_OUT_EDGE = -0.3f;

PlayFacts& play = g_scoring.play;

// ---- Steals

/// The men whom the steal sign sends, as 1 << base: the man on first for second, the man on second for third, or on
/// the double steal both, while the base ahead of each is open or being left.
unsigned StealersSent(const GameRecord* pGame, int iCall)
{
    const bool bForSecond =
        iCall == OFFENSE_STEAL_SECOND || iCall == OFFENSE_DOUBLE_STEAL || iCall == OFFENSE_DELAYED_STEAL_OF_HOME;
    const bool bForThird = iCall == OFFENSE_STEAL_THIRD || iCall == OFFENSE_DOUBLE_STEAL;
    if (!bForThird || !QuickPlay_Occupied(pGame, QUICK_ON_SECOND) || QuickPlay_Occupied(pGame, QUICK_ON_THIRD)) {
        return bForSecond && QuickPlay_Occupied(pGame, QUICK_ON_FIRST) && !QuickPlay_Occupied(pGame, QUICK_ON_SECOND)
                   ? QuickPlay_Bit(QUICK_ON_FIRST)
                   : 0u;
    }
    return QuickPlay_Bit(QUICK_ON_SECOND) |
           (iCall == OFFENSE_DOUBLE_STEAL && QuickPlay_Occupied(pGame, QUICK_ON_FIRST) ? QuickPlay_Bit(QUICK_ON_FIRST)
                                                                                       : 0u);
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
    float fSafe = STEAL_SUCCESS + STEAL_SPEED_EDGE * (QuickPlay_Speed(pRunner) - 5.0f) -
                  STEAL_ARM_EDGE * (CatcherThrowingArm(pGame) - 5.0f);
    if (iFrom == QUICK_ON_SECOND) {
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
    move.aiTo[QUICK_BATTER] = 0;
    play.aRunners[QUICK_BATTER].pPlayer = nullptr;
    QuickPlay_Settle(pGame, move);
    play.aRunners[QUICK_BATTER].pPlayer = pGame->pBatting->Batter();
    QuickPlay_ClosePlay(pGame, nRunnersBefore, iOutsBefore, iRunsBefore);
}

/// The try of the men going for the next base, as part of the play: the catcher throws at the lead man. On a double
/// steal the man behind him takes his base on the throw, and is credited with a steal only if both make it. The
/// others hold.
void Steal(GameRecord* pGame, Movement& move, unsigned uRunnersGoing, int iDefense)
{
    const int iFrom = QuickPlay_LeadRunnerGoing(uRunnersGoing);
    PlayerRecord* pRunner = pGame->apRunners[iFrom - 1];
    const int iBase = iFrom + 1;
    const bool bSafe = RANDOM_Chance(RANDOM_PLAY, StealSuccess(pGame, pRunner, iFrom, iDefense));
    if (bSafe) {
        EventLog_Add(EVENT_STOLEN_BASE, iBase, pRunner);
        move.aiTo[iFrom] = iBase;
    } else {
        EventLog_Add(EVENT_CAUGHT_STEALING, iBase, pRunner);
        const int iCovering = iBase == QUICK_ON_THIRD            ? POSITION_THIRD_BASE
                              : RANDOM_Chance(RANDOM_PLAY, 0.5f) ? POSITION_SHORTSTOP
                                                                 : POSITION_SECOND_BASE;
        QuickPlay_Out(move, iFrom, OUT_CAUGHT_STEALING, iCovering, QuickPlay_Bit(POSITION_CATCHER));
    }
    for (int iRunner = QUICK_ON_FIRST; iRunner <= QUICK_ON_THIRD; ++iRunner) {
        if (iRunner == iFrom || !QuickPlay_Occupied(pGame, iRunner)) {
            continue;
        }
        const bool bTrailing = (uRunnersGoing & QuickPlay_Bit(iRunner)) != 0;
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

bool RollsOnlyADribble()
{
    const float fSpeed = RANDOM_Range(RANDOM_PLAY, LOOSE_THIRD_STRIKE_SLOWEST_FPS, LOOSE_THIRD_STRIKE_FASTEST_FPS);
    return fSpeed < LOOSE_PITCH_DRIBBLER_FPS;
}

/// As the catcher in 3D: EVENT_WILD_PITCH, EVENT_PASSED_BALL, or 0 when he holds it. A third strike that only dribbles
/// away stays in front of him: he throws the batter out, nobody moves up, and the pitch is charged to nobody.
int LoosePitch(const GameRecord* pGame, const PitchPlan& plan, bool bStrikeThree, bool bBatterMayRun)
{
    const BallErrorKind iKind = Fielder_RollForLoosePitch(
        g_aTuning[1 - pGame->iSideAtBat], plan, Side_GetFielder(*pGame->pFielding, POSITION_CATCHER), bBatterMayRun);
    if (iKind == BALL_ERROR_NONE || (bStrikeThree && RollsOnlyADribble())) {
        return 0;
    }
    return iKind == BALL_ERROR_WILD_PITCH ? EVENT_WILD_PITCH : EVENT_PASSED_BALL;
}

/// Every runner takes a base on a pitch that gets away or a balk, beyond any that the play forced him to.
void MoveEveryoneUp(const GameRecord* pGame, Movement& move)
{
    for (int iBase = QUICK_ON_FIRST; iBase <= QUICK_ON_THIRD; ++iBase) {
        if (QuickPlay_Occupied(pGame, iBase)) {
            move.aiTo[iBase] = std::min(QUICK_HOME_PLATE, std::max(move.aiTo[iBase], iBase + 1));
        }
    }
}

int PickoffBase(int iDefense)
{
    switch (iDefense) {
    case DEFENSE_PICKOFF_FIRST: return QUICK_ON_FIRST;
    case DEFENSE_PICKOFF_SECOND: return QUICK_ON_SECOND;
    case DEFENSE_PICKOFF_THIRD: return QUICK_ON_THIRD;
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
            const int iBaseman = QuickPlay_BasemanAt(iBase);
            EventLog_Add(EVENT_PICKED_OFF, iBase, Side_GetFielder(*pGame->pFielding, iBaseman),
                         pGame->apRunners[iBase - 1]);
            QuickPlay_Out(move, iBase, OUT_TAG, iBaseman, QuickPlay_Bit(POSITION_PITCHER));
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

void CheckForInjury(GameRecord* pGame)
{
    const InjuryRisk risk = Manager_DrawInjuryRisk(pGame->pFielding->pPitcher);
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
    PlayerRecord* pBatter = play.aRunners[QUICK_BATTER].pPlayer;
    if (!bBatterDone) {
        play.aRunners[QUICK_BATTER].pPlayer = nullptr;
    }
    QuickPlay_Settle(pGame, move);
    play.aRunners[QUICK_BATTER].pPlayer = pBatter;
    QuickPlay_ClosePlay(pGame, plate.nRunnersBefore, plate.iOutsBefore, plate.iRunsBefore);
    plate.bPlayOpen = false;
}

/// The throw over that the signs call for, a play of its own before the pitch; false when there is none to make.
bool ThrowsOver(GameRecord* pGame, PlateAppearance& plate, const PitchSigns& signs)
{
    const int iPickoff = PickoffBase(signs.iDefense);
    if (iPickoff == 0 || !QuickPlay_Occupied(pGame, iPickoff)) {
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
    if (!bFullCount || pGame->iOuts >= 2 || !QuickPlay_Occupied(pGame, QUICK_ON_FIRST) ||
        QuickPlay_Occupied(pGame, QUICK_ON_THIRD) || !RANDOM_Chance(RANDOM_PLAY, RUNNER_SENT_ON_FULL_COUNT)) {
        return 0u;
    }
    return QuickPlay_Bit(QUICK_ON_FIRST) |
           (QuickPlay_Occupied(pGame, QUICK_ON_SECOND) ? QuickPlay_Bit(QUICK_ON_SECOND) : 0u);
}

/// The men off with the pitch, as 1 << base: on the hit and run the man on first, on the steal sign the thieves once
/// they have their jump, and on a full count perhaps the forced men.
unsigned RunnersGoing(const GameRecord* pGame, const PitchSigns& signs)
{
    if (signs.bHitAndRun) {
        return QuickPlay_Bit(QUICK_ON_FIRST);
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
    return pGame->iOuts < OUTS_PER_HALF_INNING && pGame->apRunners[iFrom - 1] == pRunner &&
           !QuickPlay_Occupied(pGame, iFrom + 1);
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
            move.aiTo[QUICK_BATTER] = QUICK_ON_FIRST;
            QuickPlay_ForceRunners(pGame, move);
            return true;
        }
        return false;
    case RESULT_STRIKE:
        // Logged once counted, so that strike three reads as the strikeout.
        ++pGame->iStrikes;
        EventLog_Add(QuickPitch_WasTaken(ball) ? EVENT_CALLED_STRIKE : EVENT_SWINGING_STRIKE);
        if (pGame->iStrikes >= THREE_STRIKES) {
            QuickPlay_Out(move, QUICK_BATTER, OUT_STRIKEOUT, POSITION_CATCHER, 0u);
            return true;
        }
        return false;
    case RESULT_FOUL:
        // A foul is a strike; the fouls that are caught are the pitch model's foul pops, outs in play.
        if (pGame->iStrikes < THREE_STRIKES - 1) {
            ++pGame->iStrikes;
        }
        EventLog_Add(EVENT_FOUL);
        return false;
    case RESULT_HIT_BY_PITCH:
        ++pPitcher->nBallsThrown;
        EventLog_Add(EVENT_HIT_BY_PITCH);
        play.iAct = ACT_HIT_BY_PITCH;
        move.aiTo[QUICK_BATTER] = QUICK_ON_FIRST;
        QuickPlay_ForceRunners(pGame, move);
        return true;
    default: QuickPlay_BallInPlay(pGame, ball, move, signs.uRunnersGoing); return true;
    }
}

/// One pitch, with all it leads to; the flow of a 3D plate appearance without the field.
PlateEnd PlayPitch(GameRecord* pGame, PlateAppearance& plate)
{
    Manager_MakePitchCalls(pGame);
    PitchSigns signs = {.iDefense = Manager_GetDefensiveCall(),
                        .iBatterCall = Manager_GetBatterCall(),
                        .bHitAndRun = Manager_GetOffenseCall() == OFFENSE_HIT_AND_RUN &&
                                      QuickPlay_Occupied(pGame, QUICK_ON_FIRST)};
    if (ThrowsOver(pGame, plate, signs)) {
        // The pitcher gets the ball back and takes new signs.
        return pGame->iOuts >= OUTS_PER_HALF_INNING ? PLATE_SIDE_OUT : PLATE_GOES_ON;
    }
    signs.uRunnersGoing = RunnersGoing(pGame, signs);
    const int iLeadGoing = QuickPlay_LeadRunnerGoing(signs.uRunnersGoing);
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
    const bool bBatterMayRun = bStrikeThree && (!QuickPlay_Occupied(pGame, QUICK_ON_FIRST) || pGame->iOuts == 2);
    const bool bSomebodyRuns = bBatterMayRun || pGame->nRunners > 0;
    const bool bMayGetAway = bToCatcher && (!bBallFour || Fielder_WalkLeavesAManUnforced(*pGame)) && !bMeantWide &&
                             bSomebodyRuns && pGame->settings.bErrors;
    const int iLoosePitch = bMayGetAway ? LoosePitch(pGame, plan, bStrikeThree, bBatterMayRun) : 0;
    // A pitch that isn't hit leaves the man who went with it stealing; one fouled off sends him back, and one hit finds
    // him running.
    const bool bStealing = iLeadGoing > 0 && bToCatcher && iLoosePitch == 0;

    Movement move;
    const bool bBatterDone = CountPitch(pGame, ball, signs, move);
    if (iLoosePitch != 0) {
        EventLog_Add(iLoosePitch);
        if (bBatterMayRun) {
            EventLog_Add(EVENT_DROPPED_THIRD_STRIKE);
            move.aiOutKind[QUICK_BATTER] = OUT_NONE;
            move.aiTo[QUICK_BATTER] = QUICK_ON_FIRST;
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
        Game_WriteBoxScore(pGame);
    }
    pGame->settings.bPitcherWarmup = bWarmUps;
    pGame->bSimulated = false;
    g_pGame = pShown;
}
