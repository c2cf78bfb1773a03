#include "game/QuickSim.h"

#include "base/Random.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/Manager.h"
#include "game/Matchup.h"
#include "game/PitchModel.h"
#include "game/Scoring.h"
#include "game/Sides.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "presentation/world/Stadium.h"
#include "shell/season/BoxScore.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

constexpr int FOUR_BALLS = 4;
constexpr int THREE_STRIKES = 3;
/// A game that is still tied after this many innings goes on, but no longer than this.
constexpr int MOST_INNINGS = 40;
/// The chance of an injury in a plate appearance, against Manager_CheckInjury's own for a play.
constexpr float INJURY_RISK = 1.0f;
/// Errors for each point of a fielder's hands below perfect.
constexpr float GROUND_BALL_ERRORS = 2.9f;
constexpr float FLY_BALL_ERRORS = 0.7f;
constexpr float DOUBLE_PLAY_CHANCE = 0.62f;
constexpr float STEAL_SUCCESS = 0.67f;
/// In 3D a runner given the sign still needs his jump; without one he stays.
constexpr float STEAL_JUMP_CHANCE = 0.75f;
/// The home side knows its park and has its crowd: a little more of its batted balls fall in.
constexpr float HOME_HIT_EDGE = 1.03f;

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
float ExtraBaseChance(float fBase, const PlayerRecord* pRunner, int iOuts)
{
    const float fWithOuts = iOuts == 2 ? fBase + 0.2f : fBase;
    return std::clamp(fWithOuts + 0.05f * (Speed(pRunner) - 5.0f), 0.02f, 0.97f);
}

// ---- The pitch

/// The outcome model only aims the ball, and in 3D the field then has its say. These factors, by PlateOutcome, stand
/// for what the field adds or takes away, so that a quick game comes out as a 3D one does.
constexpr PlateRates QUICK_ALLOWANCE = {{1.12f, 1.34f, 1.38f, 1.18f, 0.95f, 0.94f, 1.0f}};

PlateRates ParkFactors(const GameRecord* pGame)
{
    PlateRates factors = QUICK_ALLOWANCE;
    const float fEdge = pGame->iSideAtBat == SIDE_HOME ? HOME_HIT_EDGE : 1.0f / HOME_HIT_EDGE;
    for (int i = PLATE_SINGLE; i <= PLATE_STRIKEOUT; ++i) {
        factors.af[i] *= g_stadium.afParkFactors[PARK_HITS + i] * (i <= PLATE_HOME_RUN ? fEdge : 1.0f);
    }
    return factors;
}

BattedBall ThrowPitch(GameRecord* pGame, int* piPitchType, float fCare)
{
    const PlayerRecord& pitcher = *pGame->pFielding->pPitcher;
    const PlayerRecord& batter = *pGame->pBatting->Batter();
    const Count count = {pGame->iBalls, pGame->iStrikes};
    *piPitchType = PB_ChoosePitchType(pitcher, count, *piPitchType);
    const Matchup matchup = PB_BuildMatchup(batter, pitcher, PB_GetPitchRow(pitcher, *piPitchType), ParkFactors(pGame));
    const StrikeZone zone;
    PitchPlan plan;
    plan.iType = *piPitchType;
    plan.iIntent = PB_ChooseIntent(matchup, count, fCare);
    PB_AimPitch(&plan, zone, matchup.bBatsLeft);
    PB_ThrowPitch(&plan, zone, matchup.fWildness, PB_GetTiredness(pitcher));
    if ((matchup.bBatsLeft ? -plan.fTargetX : plan.fTargetX) > HIT_BATTER_OFFSET_FT) {
        return {RESULT_HIT_BY_PITCH, 0.0f, 0.0f};
    }
    if (PB_DecideSwing(matchup, count, zone, plan) == SWING_FULL) {
        return PB_DrawSwingResult(matchup, count, zone, plan);
    }
    return {PB_DistanceFromZone(zone, plan.fTargetX, plan.fTargetY) > 0.0f ? RESULT_BALL : RESULT_STRIKE, 0.0f, 0.0f};
}

BattedBall Bunt(GameRecord* pGame, bool bSacrifice)
{
    const StrikeZone zone;
    PitchPlan plan;
    PB_AimPitch(&plan, zone, PB_BatsLeft(*pGame->pBatting->Batter(), *pGame->pFielding->pPitcher));
    PB_ThrowPitch(&plan, zone, 1.0f, PB_GetTiredness(*pGame->pFielding->pPitcher));
    const float fSkill = std::clamp(Speed(pGame->pBatting->Batter()) / 10.0f, 0.2f, 0.9f);
    return PB_DrawBuntResult(zone, plan, fSkill, bSacrifice);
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

/// Everybody on base moves up as far as the hit lets them, some a base further; nobody passes the man ahead.
void AdvanceRunners(const GameRecord* pGame, Movement& move, int nBases, float fExtraBase)
{
    int iAheadTo = HOME_PLATE + 1;
    for (int iBase = ON_THIRD; iBase >= ON_FIRST; --iBase) {
        if (!Occupied(pGame, iBase)) {
            continue;
        }
        int iTo = std::min(HOME_PLATE, iBase + nBases);
        const bool bRoom = iTo < HOME_PLATE && (iTo + 1 == HOME_PLATE || iTo + 1 < iAheadTo);
        if (bRoom &&
            RANDOM_Chance(RANDOM_PLAY, ExtraBaseChance(fExtraBase, pGame->apRunners[iBase - 1], pGame->iOuts))) {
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

void Hit(GameRecord* pGame, Movement& move, int nBases, bool bHard)
{
    move.aiTo[BATTER] = nBases;
    play.iHitBases = nBases;
    if (nBases >= HOME_PLATE) {
        play.bLeftPark = true;
        AdvanceRunners(pGame, move, HOME_PLATE, 0.0f);
        return;
    }
    // From second a single usually scores the man, from first a double sometimes does.
    AdvanceRunners(pGame, move, nBases, nBases == 1 ? (bHard ? 0.35f : 0.55f) : 0.4f);
    // Now and then the outfielder throws out the man going for home.
    for (int iBase = ON_SECOND; iBase >= ON_FIRST; --iBase) {
        if (Occupied(pGame, iBase) && move.aiTo[iBase] == HOME_PLATE && iBase + nBases < HOME_PLATE &&
            RANDOM_Chance(RANDOM_PLAY, 0.07f) && pGame->iOuts < 2) {
            const int iOutfielder = POSITION_LEFT_FIELD + RANDOM_Index(RANDOM_PLAY, 3);
            Out(move, iBase, OUT_TAG, POSITION_CATCHER, Bit(iOutfielder));
        }
    }
}

void GroundBall(GameRecord* pGame, Movement& move, float fAngle)
{
    const int iFielder = FielderForGroundBall(fAngle);
    play.iFirstFielder = iFielder;
    play.bGroundBall = true;
    if (Misplays(pGame, iFielder, GROUND_BALL_ERRORS)) {
        play.error = {
            .iEvent = EVENT_FIELDING_ERROR, .iValue = ERROR_ON_GROUND_BALL, .iPosition = iFielder, .bCostAnOut = true};
        play.aRunners[BATTER].iBaseWithoutError = 0;
        move.aiTo[BATTER] = ON_FIRST;
        ForceRunners(pGame, move);
        return;
    }
    const unsigned uFielder = Bit(iFielder);
    const int iOuts = pGame->iOuts;
    const bool bForceAtSecond = Occupied(pGame, ON_FIRST) && iOuts < 2;
    if (bForceAtSecond) {
        const float fDoublePlay =
            std::clamp(DOUBLE_PLAY_CHANCE - 0.06f * (Speed(pGame->pBatting->Batter()) - 5.0f), 0.2f, 0.8f);
        const int iPivot = iFielder == POSITION_SHORTSTOP || iFielder == POSITION_THIRD_BASE ? POSITION_SECOND_BASE
                                                                                             : POSITION_SHORTSTOP;
        if (RANDOM_Chance(RANDOM_PLAY, fDoublePlay)) {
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
            if (Occupied(pGame, ON_THIRD) && Occupied(pGame, ON_SECOND)) {
                move.aiTo[ON_THIRD] = HOME_PLATE;
            }
            return;
        }
    }
    Out(move, BATTER, OUT_FORCE, POSITION_FIRST_BASE, iFielder == POSITION_FIRST_BASE ? 0u : uFielder);
    if (iOuts < 2) {
        for (int iBase = ON_THIRD; iBase >= ON_FIRST; --iBase) {
            if (!Occupied(pGame, iBase)) {
                continue;
            }
            const bool bForced = iBase == ON_FIRST || (iBase == ON_SECOND && Occupied(pGame, ON_FIRST)) ||
                                 (iBase == ON_THIRD && Occupied(pGame, ON_SECOND) && Occupied(pGame, ON_FIRST));
            const bool bGoes = bForced || RANDOM_Chance(RANDOM_PLAY, iBase == ON_THIRD ? 0.5f : 0.6f);
            const int iNext = iBase + 1;
            const bool bFree = iNext == HOME_PLATE || move.aiTo[iNext] != iNext || !Occupied(pGame, iNext);
            move.aiTo[iBase] = bGoes && bFree ? iNext : iBase;
        }
    }
}

void FlyBall(GameRecord* pGame, Movement& move, float fAngle, bool bFoul)
{
    const bool bInfield = !bFoul && RANDOM_Chance(RANDOM_PLAY, 0.28f);
    const int iFielder = bFoul ? FielderForFoulPop(fAngle) : FielderForFly(fAngle, bInfield);
    play.iFirstFielder = iFielder;
    if (!bFoul && Misplays(pGame, iFielder, FLY_BALL_ERRORS)) {
        play.error = {
            .iEvent = EVENT_FIELDING_ERROR, .iValue = ERROR_ON_FLY_BALL, .iPosition = iFielder, .bCostAnOut = true};
        play.aRunners[BATTER].iBaseWithoutError = 0;
        move.aiTo[BATTER] = ON_FIRST;
        AdvanceRunners(pGame, move, 1, 0.3f);
        return;
    }
    Out(move, BATTER, OUT_FLY, iFielder, 0u);
    if (bInfield || bFoul || pGame->iOuts >= 2) {
        return;
    }
    // A man on third tags up on a fly to the outfield, and sometimes the man on second.
    if (Occupied(pGame, ON_THIRD) && RANDOM_Chance(RANDOM_PLAY, ExtraBaseChance(0.6f, pGame->apRunners[2], 0))) {
        move.aiTo[ON_THIRD] = HOME_PLATE;
    }
    if (Occupied(pGame, ON_SECOND) && move.aiTo[ON_THIRD] != ON_THIRD &&
        RANDOM_Chance(RANDOM_PLAY, fAngle > 60.0f ? 0.35f : 0.15f)) {
        move.aiTo[ON_SECOND] = ON_THIRD;
    }
}

void BuntOnGround(GameRecord* pGame, Movement& move, float fAngle)
{
    play.bGroundBall = true;
    play.bBunt = true;
    const int iFielder = fAngle < 30.0f                     ? POSITION_FIRST_BASE
                         : fAngle > 60.0f                   ? POSITION_THIRD_BASE
                         : RANDOM_Chance(RANDOM_PLAY, 0.5f) ? POSITION_PITCHER
                                                            : POSITION_CATCHER;
    play.iFirstFielder = iFielder;
    if (RANDOM_Chance(RANDOM_PLAY, std::clamp(0.04f * Speed(pGame->pBatting->Batter()) - 0.12f, 0.02f, 0.3f))) {
        move.aiTo[BATTER] = ON_FIRST;
        play.iHitBases = 1;
        ForceRunners(pGame, move);
        return;
    }
    Out(move, BATTER, OUT_FORCE, iFielder == POSITION_FIRST_BASE ? POSITION_SECOND_BASE : POSITION_FIRST_BASE,
        Bit(iFielder));
    ForceRunners(pGame, move);
    if (Occupied(pGame, ON_SECOND) && !Occupied(pGame, ON_FIRST)) {
        move.aiTo[ON_SECOND] = ON_THIRD;
    }
    if (Occupied(pGame, ON_THIRD) && move.aiTo[ON_THIRD] == ON_THIRD && RANDOM_Chance(RANDOM_PLAY, 0.3f)) {
        move.aiTo[ON_THIRD] = HOME_PLATE;
    }
}

/// Enters the outs, then the runs from the lead runner back, and puts the runners on their new bases.
void Settle(GameRecord* pGame, const Movement& move)
{
    for (int iRunner = 0; iRunner < PLAY_RUNNERS; ++iRunner) {
        if (move.aiOutKind[iRunner] != OUT_NONE && play.aRunners[iRunner].pPlayer) {
            play.uThrowers = move.auThrowers[iRunner];
            const int iBase = move.aiOutKind[iRunner] == OUT_FORCE ? std::min(HOME_PLATE, std::max(1, iRunner + 1)) : 0;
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

int StealTarget(const GameRecord* pGame, int iCall)
{
    if ((iCall == OFFENSE_STEAL_SECOND || iCall == OFFENSE_DOUBLE_STEAL) && Occupied(pGame, ON_FIRST) &&
        !Occupied(pGame, ON_SECOND)) {
        return ON_FIRST;
    }
    if (iCall == OFFENSE_STEAL_THIRD && Occupied(pGame, ON_SECOND) && !Occupied(pGame, ON_THIRD)) {
        return ON_SECOND;
    }
    return 0;
}

/// A steal is a play of its own, made before the pitch is swung at.
void TrySteal(GameRecord* pGame, int iFrom)
{
    const int nRunnersBefore = pGame->nRunners;
    const int iOutsBefore = pGame->iOuts;
    const int iRunsBefore = pGame->aiRuns[pGame->iSideAtBat];
    ScoreBook_OpenPlay();
    PlayerRecord* pRunner = pGame->apRunners[iFrom - 1];
    const PlayerRecord* pCatcher = Side_GetFielder(*pGame->pFielding, POSITION_CATCHER);
    const float fArm = pCatcher ? pCatcher->fArm : 5.0f;
    const float fSafe = std::clamp(STEAL_SUCCESS + 0.05f * (Speed(pRunner) - 5.0f) - 0.03f * (fArm - 5.0f) -
                                       (iFrom == ON_SECOND ? 0.05f : 0.0f),
                                   0.3f, 0.95f);
    const int iBase = iFrom + 1;
    Movement move;
    if (RANDOM_Chance(RANDOM_PLAY, fSafe)) {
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
        if (iRunner != iFrom && Occupied(pGame, iRunner)) {
            move.aiTo[iRunner] = iRunner;
        }
    }
    move.aiTo[BATTER] = 0;
    play.aRunners[BATTER].pPlayer = nullptr;
    Settle(pGame, move);
    play.aRunners[BATTER].pPlayer = pGame->pBatting->Batter();
    ClosePlay(pGame, nRunnersBefore, iOutsBefore, iRunsBefore);
}

// ---- The plate appearance

/// Whether somebody new has taken the field since the fielders' games were last credited.
bool bFieldChanged = true;

void ConsultBenches(GameRecord* pGame)
{
    Game_SaveLineupSnapshot(pGame);
    Manager_MakeSubstitutions(pGame);
    bFieldChanged |= Game_ApplySubstitutions(pGame) > 0;
}

enum PlateEnd { PLATE_GOES_ON, PLATE_DONE, PLATE_SIDE_OUT };

/// What the ball put in play does, as one play.
void BallInPlay(GameRecord* pGame, const BattedBall& ball, Movement& move)
{
    play.iAct = ACT_BATTED_BALL;
    switch (ball.iResult) {
    case RESULT_SINGLE: Hit(pGame, move, 1, false); break;
    case RESULT_HARD_SINGLE: Hit(pGame, move, 1, true); break;
    case RESULT_DOUBLE:
    case RESULT_HARD_DOUBLE: Hit(pGame, move, 2, ball.iResult == RESULT_HARD_DOUBLE); break;
    case RESULT_TRIPLE:
    case RESULT_HARD_TRIPLE: Hit(pGame, move, 3, false); break;
    case RESULT_HOME_RUN: Hit(pGame, move, HOME_PLATE, false); break;
    case RESULT_FLY_OUT: FlyBall(pGame, move, ball.fAngle, false); break;
    case RESULT_FOUL_POP: FlyBall(pGame, move, ball.fAngle, true); break;
    case RESULT_SACRIFICE_BUNT:
    case RESULT_BUNT:
        if (ball.fFlag != 0.0f) {
            FlyBall(pGame, move, 45.0f, false);
            move.aiTo = {0, ON_FIRST, ON_SECOND, ON_THIRD};
        } else {
            BuntOnGround(pGame, move, ball.fAngle);
        }
        break;
    default: GroundBall(pGame, move, ball.fAngle); break;
    }
    if (play.iFirstFielder == POSITION_NONE && move.aiTo[BATTER] > 0 && move.aiTo[BATTER] < HOME_PLATE) {
        const bool bInfieldHit = ball.iResult == RESULT_SINGLE && ball.fFlag == 0.0f;
        play.iFirstFielder = bInfieldHit ? FielderForGroundBall(ball.fAngle) : FielderForFly(ball.fAngle, false);
    }
}

void CheckForInjury(GameRecord* pGame)
{
    const int iDraw = RANDOM_Index(RANDOM_PLAY, 3);
    const int iSide = iDraw == 0 ? pGame->iSideAtBat : 1 - pGame->iSideAtBat;
    TeamBlock& team = pGame->aTeams[iSide];
    PlayerRecord* pPlayer = iDraw == 0   ? team.Batter()
                            : iDraw == 1 ? team.pPitcher
                                         : team.aLineup[RANDOM_Index(RANDOM_PLAY, LINEUP_SIZE)].pPlayer;
    if (!pPlayer) {
        return;
    }
    Game_SaveLineupSnapshot(pGame);
    if (Manager_CheckInjury(pGame, iSide, pPlayer, INJURY_RISK)) {
        EventLog_Add(EVENT_INJURY, 0, pPlayer);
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

/// One pitch, with all it leads to; the flow of a 3D plate appearance without the field.
PlateEnd PlayPitch(GameRecord* pGame, PlateAppearance& plate)
{
    Manager_MakePitchCalls(pGame);
    const int iFrom = StealTarget(pGame, Manager_GetOffenseCall());
    if (iFrom > 0 && RANDOM_Chance(RANDOM_PLAY, STEAL_JUMP_CHANCE)) {
        if (plate.bPlayOpen) {
            ClosePlateAppearance(pGame, plate, Movement{}, false);
        }
        TrySteal(pGame, iFrom);
        if (pGame->iOuts >= OUTS_PER_HALF_INNING) {
            return PLATE_SIDE_OUT;
        }
    }

    OpenPlay(pGame, plate);
    PlayerRecord* pPitcher = pGame->pFielding->pPitcher;
    EventLog_Add(EVENT_PITCH);
    ++pPitcher->nPitchesThrown;
    ++plate.nPitches;
    Movement move;
    const int iDefense = Manager_GetDefensiveCall();
    const int iBatterCall = Manager_GetBatterCall();
    BattedBall ball;
    if (iDefense == DEFENSE_INTENTIONAL_WALK) {
        ball.iResult = RESULT_BALL;
    } else if (iBatterCall == BATTER_CALL_SACRIFICE || iBatterCall == BATTER_CALL_SQUEEZE ||
               iBatterCall == BATTER_CALL_BUNT_FOR_HIT) {
        ball = Bunt(pGame, iBatterCall != BATTER_CALL_BUNT_FOR_HIT);
    } else {
        ball = ThrowPitch(pGame, &plate.iPitchType, iDefense == DEFENSE_PITCH_AROUND ? 1.0f : 0.0f);
    }
    Manager_OnPitchThrown(pGame);

    bool bBatterDone = false;
    switch (ball.iResult) {
    case RESULT_BALL:
        ++pPitcher->nBallsThrown;
        EventLog_Add(EVENT_BALL);
        if (++pGame->iBalls >= FOUR_BALLS || iDefense == DEFENSE_INTENTIONAL_WALK) {
            const bool bIntentional = iDefense == DEFENSE_INTENTIONAL_WALK;
            EventLog_Add(bIntentional ? EVENT_INTENTIONAL_WALK : EVENT_WALK);
            play.iAct = bIntentional ? ACT_WALKED_INTENTIONALLY : ACT_WALKED;
            move.aiTo[BATTER] = ON_FIRST;
            ForceRunners(pGame, move);
            bBatterDone = true;
        }
        break;
    case RESULT_STRIKE:
        EventLog_Add(EVENT_SWINGING_STRIKE);
        if (++pGame->iStrikes >= THREE_STRIKES) {
            Out(move, BATTER, OUT_STRIKEOUT, POSITION_CATCHER, 0u);
            bBatterDone = true;
        }
        break;
    case RESULT_FOUL:
        EventLog_Add(EVENT_FOUL);
        if (pGame->iStrikes < THREE_STRIKES - 1) {
            ++pGame->iStrikes;
        }
        break;
    case RESULT_HIT_BY_PITCH:
        ++pPitcher->nBallsThrown;
        EventLog_Add(EVENT_HIT_BY_PITCH);
        play.iAct = ACT_HIT_BY_PITCH;
        move.aiTo[BATTER] = ON_FIRST;
        ForceRunners(pGame, move);
        bBatterDone = true;
        break;
    default:
        BallInPlay(pGame, ball, move);
        bBatterDone = true;
        break;
    }
    if (!bBatterDone) {
        return PLATE_GOES_ON;
    }
    ClosePlateAppearance(pGame, plate, move, true);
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
    while (pGame->iOuts < OUTS_PER_HALF_INNING && !Game_IsOver()) {
        ConsultBenches(pGame);
        if (!pGame->pBatting->Batter() || !pGame->pFielding->pPitcher) {
            // A lineup with a hole can't go on; the game ends where it stands.
            g_flow.bGameOver = true;
            break;
        }
        pGame->iBalls = pGame->iStrikes = 0;
        PlateAppearance plate;
        PlateEnd end = PLATE_GOES_ON;
        while (end == PLATE_GOES_ON) {
            end = PlayPitch(pGame, plate);
        }
        if (end == PLATE_DONE) {
            TeamBlock& batting = *pGame->pBatting;
            batting.iBatter = (batting.iBatter + 1) % LINEUP_SIZE;
        }
    }
    Scoring_EndHalfInning();
}

} // namespace

void Game_QuickSimulate(GameRecord* pGame)
{
    GameRecord* pShown = g_pGame;
    g_pGame = pGame;
    const int bWarmUps = pGame->settings.bPitcherWarmup;
    // Warming up takes game time, which a quick game doesn't keep.
    pGame->settings.bPitcherWarmup = 0;
    pGame->bSimulated = true;
    // Nobody is at the controls of a simulated game, so the computer manages a person's club too: it changes his
    // pitchers, sends his runners and calls his pitches.
    std::array<std::pair<int, int>, NUM_SIDES> managers;
    for (int iSide = 0; iSide < NUM_SIDES; ++iSide) {
        TeamBlock& team = pGame->aTeams[iSide];
        managers[iSide] = {team.iManagedBy, team.bManageOnly};
        team.iManagedBy = MANAGED_BY_COMPUTER;
        team.bManageOnly = 0;
    }

    Game_ResetFlowState(false);
    EventLog_Reset();
    Game_NoteStarters(pGame);
    BoxScore_BeginGame(pGame);
    Scoring_InitForGame();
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
    }
    g_flow.bGameOver = true;
    Scoring_EndGame();
    pGame->bInProgress = false;
    if (g_season.options.bSaveBoxScores) {
        BoxScore_Write(0, pGame, false);
    }
    pGame->settings.bPitcherWarmup = bWarmUps;
    pGame->bSimulated = false;
    for (int iSide = 0; iSide < NUM_SIDES; ++iSide)
        std::tie(pGame->aTeams[iSide].iManagedBy, pGame->aTeams[iSide].bManageOnly) = managers[iSide];
    g_pGame = pShown;
}
