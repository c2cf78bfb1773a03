// The pitching staff: fatigue, warm-ups and the call to the bullpen.

#include "base/Random.h"
#include "game/Dugout.h"
#include "game/Manager.h"
#include "game/Matchup.h"
#include "game/PlayMoments.h"
#include "game/Scoring.h"
#include "league/Form.h"
#include "league/Ratings.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float PITCHES_PER_ENDURANCE = 14.0f;
/// The managers of the day held their starters near one pitch count, whatever the arm: a workhorse is let go some
/// way past it and a five-inning man is taken out short of it, each by this share of what his stamina differs by.
constexpr float STARTERS_PITCH_COUNT = 105.0f;
constexpr float STAMINA_HEEDED = 0.5f;
constexpr float FRESH_SHARE_OF_STAMINA = 0.7f;
constexpr float MOST_FATIGUE = 0.15f;

constexpr float WARM_UP_PER_STEP = 0.1f;
constexpr float COOLING_PER_STEP = 0.01f;
constexpr float WARM_UP_BETWEEN_INNINGS = 0.6f;
constexpr float COLD_ENTRANCE_FATIGUE = 0.007f;
constexpr float COLD_ENTRANCE_ENDURANCE_LOSS = 0.5f;

// Steps of the pitcher-change rating.
constexpr float RATING_SIT_DOWN = 0.45f;
constexpr float RATING_GET_UP = 0.65f;
constexpr float RATING_CHANGE = 1.0f;
constexpr float RATING_CANNOT_WAIT = 1.5f;

/// A manager shrugs off the first run his starter gives up; each one beyond it weighs on him, and more from the fifth.
constexpr float RUNS_SHRUGGED_OFF = 1.0f;
constexpr float WEIGHT_OF_A_RUN = 0.07f;
constexpr float RUNS_BEFORE_A_SHELLING = 4.0f;
constexpr float WEIGHT_OF_A_SHELLING_RUN = 0.16f;

/// With a lead too big for a save in the last inning, a starter who is still strong finishes what he began, and spares
/// the pen: one no more than this share past the count he is held to who has given up fewer runs than these.
constexpr float FINISHING_LEAD_EASE = 0.3f;
constexpr float FINISHING_WORK_MOST = 1.10f;
constexpr float FINISHING_RUNS_FEWER_THAN = 3.0f;

/// What a reliever's leftover tiredness costs, in runs a game for each point of it: yesterday's outing (0.004 the next
/// day) costs two runs, more than the best setup man is better than the next, so that he is rested first.
constexpr float COST_OF_FATIGUE = 500.0f;

/// As in 2000, a closer who has pitched two days running goes a third if neither outing was long (0.008 left of two
/// short ones), but never a fourth (0.012); then the save goes to somebody else.
constexpr float CLOSER_RESTED_FATIGUE = 0.0095f;

/// The pitches he is good for.
float Stamina(const PlayerRecord& pitcher)
{
    return PITCHES_PER_ENDURANCE * std::max(pitcher.fEndurance, 1.0f);
}

/// Nothing at first, then ever faster: a starter is spent a fifth beyond his stamina. A short reliever fades over
/// more pitches than that share would give him.
float FatigueAfter(const PlayerRecord& pitcher, int nPitches)
{
    const float fBeyond = std::max(0.0f, static_cast<float>(nPitches) - FRESH_SHARE_OF_STAMINA * Stamina(pitcher));
    const float fShare = fBeyond / std::max(Stamina(pitcher), 55.0f);
    return 0.22f * fShare * fShare;
}

void WorsenPitches(PlayerRecord& pitcher, float fFatigue)
{
    for (PitchRow& row : std::span(pitcher.aPitches).first(std::min<int>(pitcher.nPitchTypes, MAX_PITCH_ROWS))) {
        for (const int iHand : {HAND_LEFT, HAND_RIGHT}) {
            row.allowed.afAverage[iHand] += fFatigue;
            row.allowed.afOnBase[iHand] += 1.2f * fFatigue;
            row.allowed.afSlugging[iHand] += 1.8f * fFatigue;
        }
    }
}

void Tire(PlayerRecord& pitcher, float fFatigue)
{
    fFatigue = std::max(0.0f, std::min(fFatigue, MOST_FATIGUE - pitcher.fFatigue));
    pitcher.fFatigue += fFatigue;
    WorsenPitches(pitcher, fFatigue);
}

bool CanRelieve(const PlayerRecord& player)
{
    return Player_IsPitcher(&player) && Dugout_IsAvailable(player);
}

bool HasSaveLead(const Outlook& outlook)
{
    return outlook.iLead > 0 && outlook.iLead <= LARGEST_SAVE_LEAD;
}

/// Whether the next outs that the side has to get, or those of the inning after, are the closer's.
bool IsClosersTurn(const Outlook& outlook, int iSide, bool bLookAhead)
{
    const bool bPitchesNextInning = outlook.bBatting ? iSide == SIDE_HOME : bLookAhead;
    return HasSaveLead(outlook) && outlook.nInningsLeft <= (bPitchesNextInning ? 1 : 0);
}

bool IsRestedCloser(const PlayerRecord& player)
{
    return player.iRole == ROLE_CLOSER && Bullpen_IsCloserRested(player);
}

bool HasCloser(const TeamBlock& team)
{
    return std::ranges::any_of(team.Players(),
                               [](const PlayerRecord& player) { return IsRestedCloser(player) && CanRelieve(player); });
}

/// The pitches that his manager lets a starter throw before he thinks of taking him out.
float PitchesAllowed(const PlayerRecord& starter)
{
    return STARTERS_PITCH_COUNT + STAMINA_HEEDED * (Stamina(starter) - STARTERS_PITCH_COUNT);
}

/// His pitches as a share of the count he is held to.
float StarterWork(const PlayerRecord& starter)
{
    return static_cast<float>(starter.nPitchesThrown) / PitchesAllowed(starter);
}

float RateStarter(const PlayerRecord& pitcher, const PitchingTotals& line, const Outlook& outlook)
{
    const float fWork = StarterWork(pitcher);
    const float fShelling = WEIGHT_OF_A_RUN * std::max(0.0f, line.fRuns - RUNS_SHRUGGED_OFF) +
                            WEIGHT_OF_A_SHELLING_RUN * std::max(0.0f, line.fRuns - RUNS_BEFORE_A_SHELLING);
    const float fGem = line.fHits == 0.0f ? 0.5f : line.fRuns == 0.0f ? 0.15f : 0.0f;
    const float fNextInning = outlook.bFreshInning || outlook.bBatting ? 0.2f * fWork : 0.0f;
    return 0.62f * fWork * fWork + 5.0f * pitcher.fFatigue + fShelling + fNextInning - fGem;
}

bool IsFinishing(const PlayerRecord& starter, const PitchingTotals& line, const Outlook& outlook)
{
    return outlook.IsLastInning() && outlook.iLead > LARGEST_SAVE_LEAD && line.fRuns < FINISHING_RUNS_FEWER_THAN &&
           StarterWork(starter) <= FINISHING_WORK_MOST;
}

/// How the score in the last innings bears on the starter. A man still strong with a big lead in the last inning is
/// left to finish it. With the designated hitter the starter never comes up to be hit for, so the call that the other
/// league makes with a pinch hitter when the side is behind or even late is made at the turn of the inning in the
/// field, and it is his to lose: a starter who keeps the other side off the board is no reason to hurry.
float LateScoreUrge(const GameRecord* pGame, const PlayerRecord& starter, const PitchingTotals& line,
                    const Outlook& outlook)
{
    if (IsFinishing(starter, line, outlook)) {
        return -FINISHING_LEAD_EASE;
    }
    if (!pGame->settings.bUseDH || !outlook.bFreshInning || outlook.bBatting) {
        return 0.0f;
    }
    return Dugout_CatchUpUrge(pGame, outlook) * Dugout_StarterCatchUpShare(pGame, starter);
}

float RateReliever(const PlayerRecord& pitcher, const PitchingTotals& line, const Outlook& outlook)
{
    const float fWork = static_cast<float>(pitcher.nPitchesThrown) / Stamina(pitcher);
    if (pitcher.iRole == ROLE_CLOSER && outlook.iLead > 0) {
        return 0.5f * fWork + 5.0f * pitcher.fFatigue;
    }
    const bool bInningDone = (outlook.bFreshInning || outlook.bBatting) && line.fOuts >= 2.0f;
    const bool bTight = outlook.IsLate() && outlook.IsClose();
    // A lead too big for the closer and short of a rout is kept in the last inning by a fresh arm: the man who got
    // through the inning before hands it on.
    const bool bFreshArm = outlook.IsLastInning() && outlook.iLead > LARGEST_SAVE_LEAD && !outlook.IsBlowout();
    const float fNextInning = !bInningDone ? 0.0f : bFreshArm ? 1.0f : bTight ? 0.6f : 0.35f;
    return 0.75f * fWork + 5.0f * pitcher.fFatigue + (bTight ? 0.25f : 0.16f) * line.fRuns + fNextInning;
}

float RunsInACloseGame(const GameRecord* pGame, const PlayerRecord& reliever, int iHand)
{
    const float fRated = Player_RunsPerGame(Player_GetAllowedRates(&reliever), iHand);
    // In a season he judges his relievers by the year too: one who keeps getting hit is no longer trusted with a
    // close game.
    return pGame->bSeasonGame ? Form_RunsAllowed(g_season, reliever, fRated, FORM_FOR_TONIGHT.fRelieverOuts) : fRated;
}

/// Lower is better. The best arms are kept for close games, and the long man for early trouble.
float RelieverCost(const GameRecord* pGame, int iSide, const PlayerRecord& reliever, bool bClosersTurn)
{
    const Outlook outlook = Dugout_GetOutlook(pGame, iSide);
    const PlayerRecord* pBatter = pGame->aTeams[1 - iSide].Batter();
    const bool bForOneBatter = pBatter && !outlook.bBatting && !outlook.bFreshInning;
    const int iHand = !bForOneBatter ? HAND_BOTH : PB_BatsLeft(*pBatter, reliever) ? HAND_LEFT : HAND_RIGHT;

    float fCost = COST_OF_FATIGUE * reliever.fFatigue;
    if (outlook.nInningsLeft > 3) {
        fCost -= reliever.fEndurance;
    } else {
        fCost += outlook.IsClose() ? RunsInACloseGame(pGame, reliever, iHand) : -0.3f * Player_RunsAllowed(&reliever);
    }
    if (reliever.iRole == ROLE_CLOSER) {
        const bool bTiedAtTheEnd = outlook.IsLastInning() && outlook.iLead == 0;
        fCost += bClosersTurn && IsRestedCloser(reliever) ? -15.0f : bTiedAtTheEnd ? 1.0f : 15.0f;
    } else if (reliever.iRole == ROLE_STARTER) {
        fCost += 100.0f;
    }
    return pGame->settings.bPitcherWarmup ? fCost - 5.0f * reliever.fWarmUp : fCost;
}

PlayerRecord* ChooseReliever(GameRecord* pGame, int iSide, bool bClosersTurn)
{
    PlayerRecord* pBest = nullptr;
    float fBestCost = std::numeric_limits<float>::max();
    for (PlayerRecord& player : pGame->aTeams[iSide].Players()) {
        if (!CanRelieve(player)) {
            continue;
        }
        if (const float fCost = RelieverCost(pGame, iSide, player, bClosersTurn); fCost < fBestCost) {
            pBest = &player;
            fBestCost = fCost;
        }
    }
    return pBest;
}

void SitDown(PlayerRecord*& pWarming)
{
    if (pWarming && pWarming->iStatus == STATUS_WARMING_UP) {
        pWarming->iStatus = STATUS_AVAILABLE;
    }
    pWarming = nullptr;
}

void GetUp(TeamBlock& team, PlayerRecord* pReliever)
{
    if (!pReliever || pReliever->iRole == ROLE_STARTER || std::ranges::count(team.apWarmingUp, pReliever) > 0) {
        return;
    }
    PlayerRecord*& pMound = team.apWarmingUp[team.apWarmingUp[0] ? 1 : 0];
    SitDown(pMound);
    pMound = pReliever;
    pReliever->iStatus = STATUS_WARMING_UP;
}

/// A lead in the last inning too big for a save, which the men on base and the batter could bring within one if
/// they all scored: the closer gets loose so that he is ready should they.
bool IsSaveInSight(const Outlook& outlook, int nRunners)
{
    const int iLeadAfterAllScore = outlook.iLead - (nRunners + 1);
    return !outlook.bBatting && outlook.IsLastInning() && outlook.iLead > LARGEST_SAVE_LEAD &&
           iLeadAfterAllScore <= LARGEST_SAVE_LEAD;
}

void ManageWarmUps(GameRecord* pGame, int iSide)
{
    TeamBlock& team = pGame->aTeams[iSide];
    const float fRating = Manager_GetPitcherChangeRating(pGame, iSide);
    const Outlook outlook = Dugout_GetOutlook(pGame, iSide);
    const bool bCloser =
        (IsClosersTurn(outlook, iSide, true) || IsSaveInSight(outlook, pGame->nRunners)) && HasCloser(team);
    if (bCloser || fRating >= RATING_GET_UP) {
        GetUp(team, ChooseReliever(pGame, iSide, bCloser));
    } else if (fRating < RATING_SIT_DOWN) {
        std::ranges::for_each(team.apWarmingUp, SitDown);
    }
}

float ReadinessOnEntering(const GameRecord* pGame, int iSide, const PlayerRecord& reliever)
{
    const PlayerRecord* pDeparting = pGame->aTeams[iSide].pPitcher;
    if (!pGame->settings.bPitcherWarmup || pDeparting->iStatus == STATUS_INJURED ||
        pDeparting->iStatus == STATUS_EJECTED) {
        return 1.0f;
    }
    return reliever.fWarmUp + (Dugout_GetOutlook(pGame, iSide).bFreshInning ? WARM_UP_BETWEEN_INNINGS : 0.0f);
}

void ConsiderChange(GameRecord* pGame, int iSide)
{
    const float fRating = Manager_GetPitcherChangeRating(pGame, iSide);
    PlayerRecord* pReliever = fRating >= RATING_CHANGE ? Bullpen_ChooseReliever(pGame, iSide) : nullptr;
    if (!pReliever) {
        return;
    }
    const bool bReady = pReliever->iRole != ROLE_STARTER && ReadinessOnEntering(pGame, iSide, *pReliever) >= 1.0f;
    if (bReady || fRating >= RATING_CANNOT_WAIT) {
        Bullpen_BringIn(pGame, iSide, pReliever);
    }
}

} // namespace

void Bullpen_InitForGame(GameRecord* pGame)
{
    for (TeamBlock& team : pGame->aTeams) {
        for (PlayerRecord& player : team.Players()) {
            WorsenPitches(player, player.fFatigue);
        }
    }
}

void Manager_AddPitcherFatigue(PlayerRecord* pPitcher)
{
    // Between two machines the change is made on one and learnt by the other outside the lock step, where a draw
    // would part their streams and their pitchers: both take the middle of the range instead.
    const float fFatigue =
        g_pGame->bNetwork ? COLD_ENTRANCE_FATIGUE / 2 : RANDOM_Range(RANDOM_PLAY, 0.0f, COLD_ENTRANCE_FATIGUE);
    Tire(*pPitcher, fFatigue);
}

void Manager_TakeColdEntrance(PlayerRecord* pPitcher)
{
    Manager_AddPitcherFatigue(pPitcher);
    pPitcher->fEndurance = std::max(1.0f, pPitcher->fEndurance - COLD_ENTRANCE_ENDURANCE_LOSS);
}

void Manager_OnPitchThrown(GameRecord* pGame)
{
    PlayerRecord& pitcher = *pGame->pFielding->pPitcher;
    const int nPitches = pitcher.nPitchesThrown;
    if (const float fFatigue = FatigueAfter(pitcher, nPitches) - FatigueAfter(pitcher, nPitches - 1); fFatigue > 0.0f) {
        Tire(pitcher, fFatigue);
        Moments_Raise({.iKind = MOMENT_PITCHER_TIRES});
    }
    Bullpen_StepWarmUp(pGame);
}

void Bullpen_StepWarmUp(GameRecord* pGame)
{
    if (!pGame->settings.bPitcherWarmup) {
        return;
    }
    for (TeamBlock& team : pGame->aTeams) {
        for (PlayerRecord& player : team.Players()) {
            if (std::ranges::count(team.apWarmingUp, &player) > 0) {
                player.fWarmUp = std::min(1.0f, player.fWarmUp + WARM_UP_PER_STEP);
            } else if (&player != team.pPitcher) {
                player.fWarmUp = std::max(0.0f, player.fWarmUp - COOLING_PER_STEP);
            }
        }
    }
}

float Manager_GetPitcherChangeRating(const GameRecord* pGame, int iSide)
{
    const TeamBlock& team = pGame->aTeams[iSide];
    if (!team.pPitcher || Player_IsOutOfGame(team.pPitcher)) {
        return RATING_CANNOT_WAIT;
    }
    const PlayerRecord& pitcher = *team.pPitcher;
    if (pitcher.nPitchesThrown == 0) {
        return 0.0f; // He has to face a batter.
    }

    const Outlook outlook = Dugout_GetOutlook(pGame, iSide);
    const PitchingTotals line = Stats_GetPitching(pGame->pStats, pitcher.id, YEAR_GAME);
    const bool bStarter = &pitcher == team.pStartingPitcher;
    float fRating = bStarter ? RateStarter(pitcher, line, outlook) + LateScoreUrge(pGame, pitcher, line, outlook)
                             : RateReliever(pitcher, line, outlook);
    if (!outlook.bBatting) {
        fRating += (outlook.IsLate() && outlook.IsClose() ? 0.14f : 0.06f) * static_cast<float>(pGame->nRunners);
    }
    if (Bullpen_CountRelievers(team, 2) <= 1) {
        fRating *= 0.7f;
    }
    fRating *= 1.0f + team.afProfile[TENDENCY_PITCHING_CHANGE];

    // A starter whom his manager would not take out on his own account keeps a save game, and the closer comes in
    // once he tires or men reach base: that is how complete games are pitched.
    const bool bCruising = bStarter && fRating < RATING_CHANGE;
    if (IsClosersTurn(outlook, iSide, false) && pitcher.iRole != ROLE_CLOSER && !bCruising && HasCloser(team)) {
        return std::max(fRating, RATING_CHANGE);
    }
    return std::max(fRating, 0.0f);
}

bool Bullpen_IsCloserRested(const PlayerRecord& closer)
{
    return closer.fFatigue < CLOSER_RESTED_FATIGUE;
}

int Bullpen_CountRelievers(const TeamBlock& team, int nEnough)
{
    int nRelievers = 0;
    for (const PlayerRecord& player : team.Players()) {
        if (nRelievers >= nEnough) {
            break;
        }
        nRelievers += player.iRole != ROLE_STARTER && CanRelieve(player);
    }
    return nRelievers;
}

PlayerRecord* Bullpen_ChooseReliever(GameRecord* pGame, int iSide)
{
    return ChooseReliever(pGame, iSide, IsClosersTurn(Dugout_GetOutlook(pGame, iSide), iSide, false));
}

void Bullpen_BringIn(GameRecord* pGame, int iSide, PlayerRecord* pReliever)
{
    TeamBlock& team = pGame->aTeams[iSide];
    pReliever->fWarmUp = std::min(1.0f, ReadinessOnEntering(pGame, iSide, *pReliever));
    if (pReliever->fWarmUp < 1.0f)
        Manager_TakeColdEntrance(pReliever);
    Scoring_OnPitchingChange(iSide, pReliever);

    std::ranges::replace(team.apWarmingUp, pReliever, nullptr);
    pReliever->iStatus = STATUS_IN_GAME;
    team.pPitcher = pReliever;
    for (LineupSlot& slot : team.aLineup) {
        if (slot.iPosition == POSITION_PITCHER) {
            slot.pPlayer = pReliever;
        }
    }
}

void Bullpen_FillMound(GameRecord* pGame, int iSide)
{
    const TeamBlock& team = pGame->aTeams[iSide];
    if (!Player_IsOutOfGame(team.pPitcher)) {
        return;
    }
    // A pitcher whom a person has named while his side batted is waiting in the batting order.
    const LineupSlot* pSlot = std::ranges::find(team.aLineup, POSITION_PITCHER, &LineupSlot::iPosition);
    PlayerRecord* pNamed = pSlot == std::end(team.aLineup) ? nullptr : pSlot->pPlayer;
    const bool bNamed = pNamed && Player_IsPitcher(pNamed) && !Player_IsOutOfGame(pNamed);
    if (PlayerRecord* pReliever = bNamed ? pNamed : Bullpen_ChooseReliever(pGame, iSide)) {
        Bullpen_BringIn(pGame, iSide, pReliever);
    }
}

void Bullpen_Manage(GameRecord* pGame, int iSide)
{
    if (iSide != pGame->iSideAtBat) {
        ConsiderChange(pGame, iSide);
    }
    if (pGame->settings.bPitcherWarmup) {
        ManageWarmUps(pGame, iSide);
    }
}
