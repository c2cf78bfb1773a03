#include "game/ScoreBook.h"

#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/PlayMoments.h"
#include "game/Sides.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <bit>
#include <functional>

ScoringState g_scoring;

namespace {

constexpr int STRIKE_THREE = 3;
constexpr int SECOND_BASE = 2;

PlayFacts& play = g_scoring.play;
PlayRunner& batter = g_scoring.play.aRunners[0];

/// The outs counted for the nine in the field but not yet in their lines. They live outside g_scoring, which play
/// snapshots and saved games copy as it stands, and only a quick game counts them: it pours them in before anybody
/// reads a line, where the field's game credits every out as it comes.
struct OutsInField {
    bool bInBulk = false;
    int nOuts = 0;
    const TeamBlock* pTeam = nullptr; ///< The side in the field, as it stood when the count began.
    const PlayerRecord* pPitcher = nullptr;
    LineupSlot aLineup[LINEUP_SIZE];
    const PlayerRecord* apFielders[POSITION_RIGHT_FIELD - POSITION_PITCHER + 1] = {}; ///< From the pitcher on.
};
OutsInField outsInField;

bool IsSameField(const TeamBlock& team)
{
    const auto sameSlot = [](const LineupSlot& a, const LineupSlot& b) {
        return a.pPlayer == b.pPlayer && a.iPosition == b.iPosition;
    };
    return outsInField.pTeam == &team && outsInField.pPitcher == team.pPitcher &&
           std::ranges::equal(outsInField.aLineup, team.aLineup, sameSlot);
}

/// An out for everyone in the field. Whoever has come in, gone out or changed places since the count began starts a
/// new count, so each man's outs go to the place he played them at.
void CountOutInField()
{
    const TeamBlock& team = *g_pGame->pFielding;
    if (!IsSameField(team)) {
        ScoreBook_CreditOutsPlayed();
        outsInField.pTeam = &team;
        outsInField.pPitcher = team.pPitcher;
        std::ranges::copy(team.aLineup, outsInField.aLineup);
        for (int iPosition = POSITION_PITCHER; iPosition <= POSITION_RIGHT_FIELD; ++iPosition) {
            outsInField.apFielders[iPosition - POSITION_PITCHER] = Side_GetFielder(team, iPosition);
        }
    }
    ++outsInField.nOuts;
}

std::span<PlayRunner> BaseRunners()
{
    return std::span(play.aRunners).subspan(1);
}

bool IsOut(const PlayRunner& runner)
{
    return runner.iOutKind != OUT_NONE;
}

bool IsStillOnBase(const PlayRunner& runner)
{
    return runner.pPlayer && !IsOut(runner) && !runner.bScored;
}

int CountOuts()
{
    return g_pGame->iOuts - play.iOutsBefore;
}

bool WasLogged(int iType)
{
    return std::ranges::count(EventLog_GetEvents(play.iFirstEvent), iType, &GameEvent::iType) > 0;
}

bool IsInfielder(int iPosition)
{
    return iPosition >= POSITION_PITCHER && iPosition <= POSITION_SHORTSTOP;
}

bool IsOutfielder(int iPosition)
{
    return iPosition >= POSITION_LEFT_FIELD && iPosition <= POSITION_RIGHT_FIELD;
}

/// Whether the record is one of the block's own; every credit asks, so it goes by address rather than by id.
bool IsOfBlock(const TeamBlock& block, const PlayerRecord* pPlayer)
{
    const auto players = block.Players();
    return std::less_equal{}(players.data(), pPlayer) && std::less{}(pPlayer, players.data() + players.size());
}

TeamBlock& TeamOf(const PlayerRecord* pPlayer)
{
    TeamBlock& home = g_pGame->aTeams[SIDE_HOME];
    return IsOfBlock(home, pPlayer) ? home : g_pGame->aTeams[SIDE_VISITORS];
}

int GetBatterHand()
{
    const PlayerRecord* pBatter = g_pGame->pBatting->Batter();
    if (pBatter->iBats != HAND_SWITCH) {
        return pBatter->iBats;
    }
    return g_pGame->pFielding->pPitcher->iThrows == HAND_LEFT ? HAND_RIGHT : HAND_LEFT;
}

void ChargePitcher(const PitchingTotals& line)
{
    ScoreBook_CreditPitching(g_pGame->pFielding->pPitcher, line);
}

// ---- Runs

void NoteLeadAfterRun(PlayerRecord* pCharged)
{
    const int iLead = g_pGame->aiRuns[g_pGame->iSideAtBat] - g_pGame->aiRuns[1 - g_pGame->iSideAtBat];
    if (iLead == 1) {
        g_scoring.pPitcherOfRecord = g_pGame->pBatting->pPitcher;
        g_scoring.pTrailingPitcher = pCharged;
    } else if (iLead == 0) {
        g_scoring.pPitcherOfRecord = g_scoring.pTrailingPitcher = nullptr;
        PlayerRecord* pPitcher = g_pGame->pFielding->pPitcher;
        if (pPitcher->bSaveByLead || pPitcher->bSaveByTyingRun) {
            ChargePitcher({.fBlownSaves = 1});
            pPitcher->bSaveByLead = pPitcher->bSaveByTyingRun = 0;
        }
    }
}

/// No run counts when the third out is a force, or is the batter before he has reached first.
void SettleWaitingRuns(bool bCount)
{
    for (int iRunner = PLAY_RUNNERS - 1; iRunner >= 0; --iRunner) {
        if (play.aRunners[iRunner].bRunWaiting) {
            play.aRunners[iRunner].bRunWaiting = false;
            if (bCount) {
                ScoreBook_EnterRun(iRunner);
            }
        }
    }
}

bool GainedByError(const PlayRunner& runner)
{
    return play.error.iEvent != 0 && runner.pPlayer && runner.iBase > runner.iBaseWithoutError;
}

/// A run is unearned when the man reached or scored by a misplay, or when the side should already have been out.
bool IsEarned(const PlayRunner& runner)
{
    const bool bPresentPitcher = runner.pPitcher == g_pGame->pFielding->pPitcher;
    const int nMissedOuts = g_scoring.nMissedOuts - (bPresentPitcher ? g_scoring.nMissedOutsBeforeRelief : 0);
    return !runner.bUnearned && !GainedByError(runner) && !WasLogged(EVENT_PASSED_BALL) &&
           play.iOutsBefore + nMissedOuts < OUTS_PER_HALF_INNING;
}

/// A ball put in play forces the batter, and every man with all the bases behind him taken.
bool WasForced(int iRunner)
{
    const auto behind = std::span(play.aRunners).subspan(1, std::max(0, iRunner - 1));
    return std::ranges::all_of(behind, &PlayRunner::pPlayer);
}

/// Put out before he reached the base that he was forced to, on the force or by a tag: a tag counts even once an out
/// behind him has taken the force off, which makes a reverse force.
bool IsOutOnAForce(int iRunner)
{
    const PlayRunner& runner = play.aRunners[iRunner];
    return IsOut(runner) && runner.iBase == iRunner && WasForced(iRunner);
}

/// A force double play, or a reverse force one, whether or not the batter is out. A man thrown out taking a base
/// that he was not forced to makes a double play, but not one that the batter grounded into.
bool IsGroundedIntoDoublePlay()
{
    if (play.iAct != ACT_BATTED_BALL || !play.bGroundBall || play.bBunt) {
        return false;
    }
    int nForceOuts = 0;
    for (int iRunner = 0; iRunner < PLAY_RUNNERS; ++iRunner) {
        nForceOuts += IsOutOnAForce(iRunner);
    }
    return nForceOuts >= 2;
}

bool IsBattedIn(int iRunner, PlayRuling iRuling)
{
    constexpr int BASES_LOADED = 3;
    const bool bFromThird = iRunner == PLAY_RUNNERS - 1;
    switch (iRuling) {
    case RULING_STILL_AT_BAT:
    case RULING_STRIKEOUT: return false;
    case RULING_WALK:
    case RULING_HIT_BY_PITCH: return bFromThird && play.nRunnersBefore == BASES_LOADED;
    case RULING_REACHED_ON_ERROR: return bFromThird && play.iOutsBefore < 2 && !GainedByError(play.aRunners[iRunner]);
    default: return !IsGroundedIntoDoublePlay() && !GainedByError(play.aRunners[iRunner]);
    }
}

void CreditRuns(PlayRuling iRuling)
{
    for (int iRunner = PLAY_RUNNERS - 1; iRunner >= 0; --iRunner) {
        const PlayRunner& runner = play.aRunners[iRunner];
        if (!runner.bScored) {
            continue;
        }
        if (IsEarned(runner)) {
            ScoreBook_CreditPitching(runner.pPitcher, {.fEarnedRuns = 1});
        }
        if (IsBattedIn(iRunner, iRuling)) {
            ScoreBook_CreditBatting(batter.pPlayer, {.fRunsBattedIn = 1});
            EventLog_Add(EVENT_RUN_BATTED_IN, play.iOutsBefore);
        }
    }
}

// ---- Errors

bool IsDroppedFoul()
{
    return play.error.iEvent == EVENT_FIELDING_ERROR && play.bFoul;
}

bool DidErrorCostAnOut()
{
    return play.error.iEvent != 0 && play.error.bCostAnOut && CountOuts() == 0;
}

/// A misplay is an error only when it has given the batting side an out or a base.
void RuleOnError()
{
    if (!DidErrorCostAnOut() && !std::ranges::any_of(play.aRunners, GainedByError)) {
        play.error = {};
        return;
    }
    ++g_pGame->pFielding->nErrors;
    ScoreBook_CreditFielding(play.error.iPosition, {.fErrors = 1});
    EventLog_Add(play.error.iEvent, play.error.iValue, Side_GetFielder(*g_pGame->pFielding, play.error.iPosition));
    if (DidErrorCostAnOut()) {
        ++g_scoring.nMissedOuts;
        batter.bUnearned = true;
    }
}

// ---- The batter

bool HasAnyRunnerAdvanced()
{
    for (int iRunner = 1; iRunner < PLAY_RUNNERS; ++iRunner) {
        if (play.aRunners[iRunner].pPlayer && play.aRunners[iRunner].iBase > iRunner) {
            return true;
        }
    }
    return false;
}

bool IsSacrificeBunt()
{
    return play.bBunt && play.bGroundBall && play.iOutsBefore < 2 && HasAnyRunnerAdvanced() &&
           std::ranges::none_of(BaseRunners(), IsOut);
}

/// He has no hit when a man ahead of him is forced, or is the object of an infielder's play. A man who was not forced
/// and is thrown out taking an extra base leaves the batter his hit, even as the third out before he reached first.
bool IsFieldersChoice()
{
    const bool bForcedOut = std::ranges::count(BaseRunners(), OUT_FORCE, &PlayRunner::iOutKind) > 0;
    return bForcedOut || play.bPlayOnRunner;
}

/// A fly that an outfielder drops is a sacrifice fly all the same, before two are out, when the man on third scores
/// who would have scored after the catch; the batter is safe on the error but charged with no time at bat.
bool IsDroppedSacrificeFly()
{
    const PlayRunner& fromThird = play.aRunners[PLAY_RUNNERS - 1];
    const bool bDroppedFly = play.error.iEvent == EVENT_FIELDING_ERROR && play.error.iValue == ERROR_ON_FLY_BALL;
    return bDroppedFly && IsOutfielder(play.error.iPosition) && play.iOutsBefore < 2 && fromThird.pPlayer &&
           fromThird.bScored && !GainedByError(fromThird);
}

PlayRuling RuleOnBattedBall()
{
    if (IsDroppedSacrificeFly()) {
        return RULING_SACRIFICE_FLY;
    }
    if (batter.iOutKind == OUT_FLY) {
        const bool bRunScored = std::ranges::any_of(
            BaseRunners(), [](const PlayRunner& runner) { return runner.bScored && !GainedByError(runner); });
        return bRunScored ? RULING_SACRIFICE_FLY : RULING_OUT;
    }
    const bool bOutAtFirst = IsOut(batter) && batter.iBase == 0;
    if (bOutAtFirst || DidErrorCostAnOut() || IsFieldersChoice()) {
        return IsSacrificeBunt()     ? RULING_SACRIFICE_BUNT
               : bOutAtFirst         ? RULING_OUT
               : DidErrorCostAnOut() ? RULING_REACHED_ON_ERROR
                                     : RULING_FIELDERS_CHOICE;
    }
    return static_cast<PlayRuling>(std::max(1, std::min({batter.iBase, play.iHitBases, batter.iBaseWithoutError})));
}

PlayRuling RuleOnBatter()
{
    if (g_pGame->iStrikes >= STRIKE_THREE) {
        return RULING_STRIKEOUT;
    }
    switch (play.iAct) {
    case ACT_WALKED:
    case ACT_WALKED_INTENTIONALLY: return RULING_WALK;
    case ACT_HIT_BY_PITCH: return RULING_HIT_BY_PITCH;
    case ACT_BATTED_BALL: return RuleOnBattedBall();
    default: return RULING_STILL_AT_BAT;
    }
}

/// The box score tells a hit with the runners and outs that the batter came up to.
void LogHit(PlayRuling iRuling)
{
    const bool bInsidePark = iRuling == RULING_HOME_RUN && !play.bLeftPark;
    const int iEvent = g_eventLog.nEvents;
    EventLog_Add(bInsidePark ? EVENT_INSIDE_PARK_HOME_RUN : EVENT_SINGLE + (iRuling - RULING_SINGLE));
    if (iEvent < g_eventLog.nEvents) {
        GameEvent& event = g_eventLog.aEvents[iEvent];
        event.iOuts = play.iOutsBefore;
        event.nRunners = play.nRunnersBefore;
        std::ranges::transform(BaseRunners(), event.aidRunners, Player_GetId, &PlayRunner::pPlayer);
    }
}

BattingTotals MakeBattingLine(PlayRuling iRuling)
{
    BattingTotals line;
    line.fHits = Ruling_IsHit(iRuling);
    line.fDoubles = iRuling == RULING_DOUBLE;
    line.fTriples = iRuling == RULING_TRIPLE;
    line.fHomeRuns = iRuling == RULING_HOME_RUN;
    line.fWalks = iRuling == RULING_WALK;
    line.fIntentionalWalks = play.iAct == ACT_WALKED_INTENTIONALLY;
    line.fHitByPitch = iRuling == RULING_HIT_BY_PITCH;
    line.fStrikeouts = iRuling == RULING_STRIKEOUT;
    line.fSacrificeFlies = iRuling == RULING_SACRIFICE_FLY;
    line.fSacrificeHits = iRuling == RULING_SACRIFICE_BUNT;
    line.fAtBats = 1 - line.fWalks - line.fHitByPitch - line.fSacrificeFlies - line.fSacrificeHits;
    line.fGroundedIntoDoublePlays = IsGroundedIntoDoublePlay();
    if (line.fAtBats > 0 && CountOuts() > 0 && !Ruling_IsHit(iRuling)) {
        line.fLeftOnBase = static_cast<float>(std::ranges::count_if(BaseRunners(), IsStillOnBase));
    }
    if (batter.pPlayer->id == g_scoring.idPinchHitter) {
        line.fPinchAtBats = line.fAtBats;
        line.fPinchHits = line.fHits;
    }
    return line;
}

void CreditPlateAppearance(PlayRuling iRuling)
{
    const BattingTotals line = MakeBattingLine(iRuling);
    ScoreBook_CreditBatting(batter.pPlayer, line);
    ChargePitcher({.fHits = line.fHits,
                   .fDoubles = line.fDoubles,
                   .fTriples = line.fTriples,
                   .fHomeRuns = line.fHomeRuns,
                   .fWalks = line.fWalks,
                   .fStrikeouts = line.fStrikeouts,
                   .fHitBatters = line.fHitByPitch,
                   .fIntentionalWalks = line.fIntentionalWalks});

    PlayerRecord* pPitcher = g_pGame->pFielding->pPitcher;
    if (Ruling_IsHit(iRuling)) {
        ++g_pGame->pBatting->nHits;
        ++g_scoring.halfInning.iHits;
        LogHit(iRuling);
    } else if (play.iAct == ACT_BATTED_BALL) {
        ++(play.bGroundBall ? pPitcher->nGroundBalls : pPitcher->nFlyBalls);
    }
    if (iRuling == RULING_SACRIFICE_FLY || iRuling == RULING_SACRIFICE_BUNT) {
        EventLog_Add(iRuling == RULING_SACRIFICE_FLY ? EVENT_SACRIFICE_FLY : EVENT_SACRIFICE_BUNT);
    }
    if (iRuling == RULING_STRIKEOUT && !IsOut(batter) && WasLogged(EVENT_PASSED_BALL)) {
        batter.bUnearned = true;
        ++g_scoring.nMissedOuts;
    }
    if (play.iOutsBefore == 2 && CountOuts() > 0 && !Ruling_IsHit(iRuling)) {
        for (const PlayRunner& runner : std::span(play.aRunners).subspan(SECOND_BASE)) {
            if (IsStillOnBase(runner)) {
                EventLog_Add(EVENT_LEFT_IN_SCORING_POSITION);
            }
        }
    }
}

// ---- Fielders and runners

void CreditEach(unsigned uPositions, const FieldingTotals& line)
{
    for (; uPositions != 0; uPositions &= uPositions - 1) {
        ScoreBook_CreditFielding(std::countr_zero(uPositions), line);
    }
}

void CreditOuts()
{
    unsigned uInvolved = 0;
    for (const PlayRunner& runner : play.aRunners) {
        if (!IsOut(runner)) {
            continue;
        }
        // An infield fly is an out before anybody has touched it.
        const int iFallback = play.iFirstFielder != POSITION_NONE ? play.iFirstFielder : POSITION_SHORTSTOP;
        const int iPutoutBy = runner.iPutoutBy != POSITION_NONE ? runner.iPutoutBy : iFallback;
        ScoreBook_CreditFielding(iPutoutBy, {.fPutouts = 1});
        CreditEach(runner.uAssists, {.fAssists = 1});
        uInvolved |= runner.uAssists | 1u << iPutoutBy;
        for (int iPosition = POSITION_LEFT_FIELD; iPosition <= POSITION_RIGHT_FIELD; ++iPosition) {
            if (runner.uAssists & 1u << iPosition) {
                EventLog_Add(EVENT_OUTFIELD_ASSIST, runner.iOutBase, Side_GetFielder(*g_pGame->pFielding, iPosition),
                             runner.pPlayer);
            }
        }
    }
    if (CountOuts() >= 2) {
        EventLog_Add(CountOuts() == 2 ? EVENT_DOUBLE_PLAY : EVENT_TRIPLE_PLAY, IsGroundedIntoDoublePlay());
        CreditEach(uInvolved, {.fDoublePlays = 1});
    }
}

/// What the field has logged on the bases and behind the plate.
void CreditLoggedEvents()
{
    for (const GameEvent& event : EventLog_GetEvents(play.iFirstEvent)) {
        const float fStolen = event.iType == EVENT_STOLEN_BASE;
        const float fCaught = event.iType == EVENT_CAUGHT_STEALING;
        if (fStolen + fCaught > 0) {
            ScoreBook_CreditBatting(Team_FindPlayer(g_pGame->pBatting, event.idPlayerA),
                                    {.fStolenBases = fStolen, .fCaughtStealing = fCaught});
            ChargePitcher({.fStolenBases = fStolen, .fCaughtStealing = fCaught});
            ScoreBook_CreditFielding(POSITION_CATCHER, {.fStolenBases = fStolen, .fCaughtStealing = fCaught});
        } else if (event.iType == EVENT_WILD_PITCH) {
            ChargePitcher({.fWildPitches = 1});
        } else if (event.iType == EVENT_PASSED_BALL) {
            ScoreBook_CreditFielding(POSITION_CATCHER, {.fPassedBalls = 1});
        } else if (event.iType == EVENT_BALK) {
            ChargePitcher({.fBalks = 1});
        }
    }
}

/// A pitcher answers for as many runners as he left, even when a fielder's choice trades one of them for the batter.
void PassOnResponsibility()
{
    PlayerRecord* pVacated = nullptr;
    for (int iRunner = PLAY_RUNNERS - 1; iRunner >= 0; --iRunner) {
        PlayRunner& runner = play.aRunners[iRunner];
        if (IsOut(runner) && !pVacated) {
            pVacated = runner.pPitcher;
        } else if (IsStillOnBase(runner) && pVacated) {
            std::swap(runner.pPitcher, pVacated);
        }
    }
}

void CarryRunnersOver(bool bBatterDone)
{
    std::ranges::fill(g_scoring.abUnearned, false);
    g_scoring.abUnearned[0] = !bBatterDone && batter.bUnearned;
    g_scoring.nLeftOnBase = 0;
    for (const PlayRunner& runner : std::span(play.aRunners).subspan(bBatterDone ? 0 : 1)) {
        if (!IsStillOnBase(runner)) {
            continue;
        }
        ++g_scoring.nLeftOnBase;
        for (int iBase = 1; iBase < PLAY_HOME_PLATE; ++iBase) {
            if (g_pGame->apRunners[iBase - 1] == runner.pPlayer) {
                g_scoring.abUnearned[iBase] = runner.bUnearned;
                g_pGame->apResponsiblePitchers[iBase - 1] = runner.pPitcher;
            }
        }
    }
}

void ShareWinProbability(bool bBatterDone)
{
    const float fChange = Game_GetWinProbability(g_pGame) - play.fWinProbability;
    const auto runners = BaseRunners();
    const auto lead = std::ranges::find_if(runners.rbegin(), runners.rend(), &PlayRunner::pPlayer);
    (bBatterDone || lead == runners.rend() ? batter : *lead).pPlayer->fWinProbabilityAdded += fChange;
    g_pGame->pFielding->pPitcher->fWinProbabilityAdded -= fChange;
}

} // namespace

void ScoreBook_OpenPlay()
{
    const GameRecord& game = *g_pGame;
    play = {.iOutsBefore = game.iOuts,
            .nRunnersBefore = game.nRunners,
            .iFirstEvent = g_eventLog.nEvents,
            .fWinProbability = Game_GetWinProbability(g_pGame)};
    for (int iRunner = 0; iRunner < PLAY_RUNNERS; ++iRunner) {
        PlayerRecord* pResponsible = iRunner > 0 ? game.apResponsiblePitchers[iRunner - 1] : nullptr;
        play.aRunners[iRunner] = {.pPlayer = iRunner > 0 ? game.apRunners[iRunner - 1] : game.pBatting->Batter(),
                                  .pPitcher = pResponsible ? pResponsible : game.pFielding->pPitcher,
                                  .bUnearned = g_scoring.abUnearned[iRunner],
                                  .iBase = iRunner};
    }
}

void ScoreBook_EnterOut(int iRunner, int iKind, int iBase, int iPutoutBy)
{
    PlayRunner& runner = play.aRunners[iRunner];
    if (g_pGame->iOuts >= OUTS_PER_HALF_INNING || !IsStillOnBase(runner)) {
        return;
    }
    if (g_pGame->iOuts == OUTS_PER_HALF_INNING - 1) {
        SettleWaitingRuns(iKind != OUT_FORCE && runner.iBase > 0);
    }
    runner.iOutKind = iKind;
    runner.iOutBase = iBase;
    runner.iPutoutBy = iPutoutBy;
    runner.uAssists = play.uThrowers == 1u << iPutoutBy ? 0 : play.uThrowers;
    play.uThrowers = 0;
    if (iRunner > 0 && CountOuts() == 0 && batter.iBase == 0 && IsInfielder(play.iFirstFielder)) {
        play.bPlayOnRunner = true;
    }

    ++g_pGame->iOuts;
    ++g_scoring.halfInning.iOuts;
    ChargePitcher({.fOuts = 1});
    if (outsInField.bInBulk) {
        CountOutInField();
        return;
    }
    for (int iPosition = POSITION_PITCHER; iPosition <= POSITION_RIGHT_FIELD; ++iPosition) {
        ScoreBook_CreditFielding(iPosition, {.fOutsPlayed = 1});
    }
}

void ScoreBook_CountOutsPlayedInBulk(bool bInBulk)
{
    ScoreBook_CreditOutsPlayed();
    outsInField = {.bInBulk = bInBulk};
}

void ScoreBook_CreditOutsPlayed()
{
    if (outsInField.nOuts == 0) {
        return;
    }
    const FieldingTotals line{.fOutsPlayed = static_cast<float>(outsInField.nOuts)};
    for (int iPosition = POSITION_PITCHER; iPosition <= POSITION_RIGHT_FIELD; ++iPosition) {
        if (const PlayerRecord* pFielder = outsInField.apFielders[iPosition - POSITION_PITCHER]) {
            Stats_AddFielding(g_pGame->pStats, line, pFielder->id, iPosition);
        }
    }
    outsInField.nOuts = 0;
}

bool ScoreBook_EnterRun(int iRunner)
{
    PlayRunner& runner = play.aRunners[iRunner];
    runner.bRunWaiting = false;
    if (g_pGame->iOuts >= OUTS_PER_HALF_INNING || !IsStillOnBase(runner) || (Game_IsOver() && !play.bLeftPark)) {
        return false;
    }
    runner.bScored = true;
    runner.iBase = PLAY_HOME_PLATE;
    ++g_pGame->aiRuns[g_pGame->iSideAtBat];
    ++g_pGame->pBatting->anLineScore[LineScore_Slot(g_pGame->iInning)];
    ++g_scoring.halfInning.iRuns;
    ScoreBook_CreditBatting(runner.pPlayer, {.fRuns = 1});
    ScoreBook_CreditPitching(runner.pPitcher, {.fRuns = 1});
    EventLog_Add(EVENT_RUN, 0, runner.pPlayer);
    NoteLeadAfterRun(runner.pPitcher);
    return true;
}

PlayRuling ScoreBook_ClosePlay()
{
    SettleWaitingRuns(!play.bFoul);
    play.error.bCostAnOut |= IsDroppedFoul();
    RuleOnError();
    const PlayRuling iRuling = RuleOnBatter();
    const bool bBatterDone = iRuling != RULING_STILL_AT_BAT;
    play.iRuling = iRuling;

    CreditLoggedEvents();
    if (bBatterDone) {
        CreditPlateAppearance(iRuling);
    }
    CreditOuts();
    CreditRuns(iRuling);
    if (iRuling == RULING_FIELDERS_CHOICE) {
        PassOnResponsibility();
    }
    CarryRunnersOver(bBatterDone);
    ShareWinProbability(bBatterDone);

    if (bBatterDone || g_pGame->iOuts >= OUTS_PER_HALF_INNING) {
        EventLog_Add(EVENT_PLATE_APPEARANCE_END);
        g_scoring.bPlateAppearanceOpen = false;
        g_scoring.idPinchHitter = NO_PLAYER;
    }
    return iRuling;
}

void ScoreBook_CreditBatting(const PlayerRecord* pPlayer, const BattingTotals& line)
{
    if (pPlayer) {
        Stats_AddBatting(g_pGame->pStats, line, pPlayer->id, g_pGame->pFielding->pPitcher->iThrows);
        TeamOf(pPlayer).batting += line;
    }
}

void ScoreBook_CreditPitching(const PlayerRecord* pPitcher, const PitchingTotals& line)
{
    // Decisions and appearances belong to no batter's hand.
    const bool bWholeGame = line.fWins + line.fLosses + line.fSaves + line.fBlownSaves + line.fCompleteGames +
                                line.fQualityStarts + line.fHolds + line.fGames !=
                            0;
    Stats_AddPitching(g_pGame->pStats, line, pPitcher->id, bWholeGame ? HAND_BOTH : GetBatterHand());
    TeamOf(pPitcher).pitching += line;
    if (!bWholeGame) {
        Moments_Raise({.iKind = MOMENT_PITCHING_CREDITED, .pPitching = &line});
    }
}

void ScoreBook_CreditFielding(int iPosition, const FieldingTotals& line)
{
    if (const PlayerRecord* pFielder = Side_GetFielder(*g_pGame->pFielding, iPosition)) {
        Stats_AddFielding(g_pGame->pStats, line, pFielder->id, iPosition);
    }
}
