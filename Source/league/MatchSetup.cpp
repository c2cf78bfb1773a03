#include "league/MatchSetup.h"

#include "league/Form.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "league/Lineups.h"
#include "league/Prefs.h"
#include "league/Ratings.h"
#include "league/Roster.h"
#include "league/Rotation.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int DEFAULT_HOME_TEAM = 2;
constexpr int DEFAULT_VISITING_TEAM = 17;
constexpr int DEFAULT_FIELDING_CAMERA = 2;

/// The computer gives a regular the day off from this much fatigue.
constexpr float REST_FATIGUE = 0.006f;

/// However little his position tires him, an everyday regular is given a day off about once in this many of his
/// club's games, in a day game after a night game, one man at a time.
constexpr int GAMES_FOR_A_DAY_OFF = 30;

/// A computer club's staff in the playoffs, where the days off let the best pitch more often.
constexpr std::size_t PLAYOFF_ROTATION_SIZE = 4;

/// A tired regular still plays rather than someone whose glove would cost this many runs.
constexpr float WORST_STAND_IN_FIELDING = -0.35f;

void MakeGameCopy(PlayerRecord& copy, const PlayerRecord& player, bool bKeepFatigue)
{
    copy = player;
    Player_UpdateRatings(&copy);
    if (!bKeepFatigue)
        copy.fFatigue = 0;
    copy.iLastNameSlot = copy.iFullNameSlot = NO_NAME_SLOT;
    copy.iStatus = STATUS_AVAILABLE;
    copy.fWarmUp = 0;
    copy.nPitchesThrown = copy.nBallsThrown = 0;
    copy.nGroundBalls = copy.nFlyBalls = 0;
    copy.iAppearanceOrder = 0;
    copy.bMoundVisitAllowed = 0;
    copy.fBattingOrderKey = copy.fWinProbabilityAdded = 0;
    copy.bSaveByLead = copy.bSaveByTyingRun = 0;
    copy.iPosition = copy.iMainPosition;
    copy.fPositionRange = Player_GetRange(&copy, copy.iPosition);
    copy.fPositionFielding = copy.fHands;
}

/// Empties the block, all but the players' slots: Season_SetupGameTeam writes over those that it fills and clears the
/// rest.
void ClearGameState(TeamBlock* pBlock)
{
    pBlock->nHits = pBlock->nErrors = 0;
    std::ranges::fill(pBlock->anLineScore, 0);
    std::ranges::fill(pBlock->aLineup, LineupSlot{});
    std::ranges::fill(pBlock->apWarmingUp, nullptr);
    pBlock->nPlayers = 0;
    pBlock->iBatter = 0;
    pBlock->pPitcher = pBlock->pStartingPitcher = nullptr;
    pBlock->batting = {};
    pBlock->pitching = {};
}

void ClearSituation(GameRecord* pGame)
{
    pGame->iMode = GAME_MODE_NORMAL;
    pGame->state = {};
    pGame->bReplayViewer = pGame->bEndGameRequested = pGame->bRaining = false;
    pGame->iPendingScreen = IN_GAME_SCREEN_NONE;
    pGame->iInning = 1;
    pGame->iOuts = pGame->iBalls = pGame->iStrikes = pGame->nRunners = 0;
    std::ranges::fill(pGame->aiRuns, 0);
    std::ranges::fill(pGame->apRunners, nullptr);
    std::ranges::fill(pGame->apResponsiblePitchers, nullptr);
    pGame->derbyProgress = {};
    Game_SetSideAtBat(pGame, SIDE_VISITORS);
}

/// A recorded game takes its lines with it, so a walk over the whole league, which would cost more than a quick game
/// itself, is needed only when some may have been left.
void ClearGameStatistics(SeasonRecord* pSeason)
{
    auto& nodes = pSeason->playerStats.nodes;
    nodes.erase(nodes.lower_bound(MIRROR_ID_OFFSET), nodes.lower_bound(FIRST_ALL_STAR_ID));
    if (!pSeason->bStrayGameLines)
        return;
    Stats_ClearYear(&pSeason->playerStats, YEAR_GAME);
    pSeason->bStrayGameLines = false;
}

void TakeSeasonSettings(GameRecord* pGame, const SeasonRecord* pSeason, const ScheduleGame* pEntry)
{
    GameSettings settings = pSeason->options.settings;
    Settings_CopyMachineSettings(&settings, pGame->settings);
    settings.bSimulated = pGame->settings.bSimulated;
    settings.iDayNight = pEntry->iDayNight;
    settings.bSeasonGame = pGame->bSeasonGame;
    settings.bPlayoffGame = pGame->bPlayoffGame;
    pGame->settings = settings;
    GameDay_SetDesignatedHitter(pGame, pSeason);
    for (TeamBlock& team : pGame->aTeams)
        team.iSkill = pSeason->options.iSkill;
}

/// Statistics and replays go by id, so a player who is on both sides needs a second one.
void SeparateSharedIds(GameRecord* pGame)
{
    TeamBlock& visitors = pGame->aTeams[SIDE_VISITORS];
    for (PlayerRecord& player : visitors.Players()) {
        if (!Team_FindPlayer(&pGame->aTeams[SIDE_HOME], player.id))
            continue;
        std::ranges::replace(visitors.aRotation, int{player.id}, player.id + MIRROR_ID_OFFSET);
        player.id += MIRROR_ID_OFFSET;
    }
}

PlayerRecord* FindCopy(TeamBlock& block, int id)
{
    if (id == NO_PLAYER)
        return nullptr;
    PlayerRecord* pPlayer = Team_FindPlayer(&block, id);
    return pPlayer ? pPlayer : Team_FindPlayer(&block, id + MIRROR_ID_OFFSET);
}

/// In October a computer club goes with the four best starters of its rotation, judged by the year, and gives the
/// ball to the best of them who is fully rested, as a starter is four days after his last start; when none is, to
/// the freshest.
PlayerRecord* ChoosePlayoffStarter(const SeasonRecord& season, TeamBlock& block)
{
    std::vector<PlayerRecord*> staff;
    for (const int id : block.aRotation) {
        PlayerRecord* pPitcher = Team_FindPlayer(&block, id);
        if (pPitcher && !Player_IsSidelined(pPitcher))
            staff.push_back(pPitcher);
    }
    const auto merit = [&](const PlayerRecord* p) {
        return Form_RunsAllowed(season, *p, Lineup_RunsAsStarter(p), FORM_FOR_TONIGHT.fStarterOuts);
    };
    std::ranges::stable_sort(staff, {}, merit);
    staff.resize(std::min<std::size_t>(staff.size(), PLAYOFF_ROTATION_SIZE));
    const auto rested = std::ranges::find_if(staff, [](const PlayerRecord* p) { return Rotation_IsRested(*p); });
    if (rested != staff.end())
        return *rested;
    return staff.empty() ? nullptr : *std::ranges::min_element(staff, {}, &PlayerRecord::fFatigue);
}

/// Whether the club played yesterday a game that passes the test.
template <typename Test>
bool PlayedYesterday(const SeasonRecord& season, int iTeam, Test test)
{
    const int iYesterday = season.cur_day - 1;
    return iYesterday >= 0 && iYesterday < SCHEDULE_DAYS &&
           std::ranges::any_of(season.aSchedule[iYesterday], [iTeam, &test](const ScheduleGame& game) {
               return game.Involves(iTeam) && game.IsPlayed() && test(game);
           });
}

bool IsDayAfterNight(const GameRecord& game, const SeasonRecord& season, int iTeam)
{
    return game.bSeasonGame && game.settings.iDayNight == TIME_DAY &&
           PlayedYesterday(season, iTeam,
                           [](const ScheduleGame& yesterday) { return yesterday.iDayNight == TIME_NIGHT; });
}

PlayerRecord* ChooseStarter(TeamBlock& block, int iTurn, bool bSeasonPlay)
{
    const auto canStart = [bSeasonPlay](const PlayerRecord* p) { return p && !(bSeasonPlay && Player_IsSidelined(p)); };
    for (int i = 0; i < ROTATION_SIZE; i++) {
        PlayerRecord* pPitcher = Team_FindPlayer(&block, block.aRotation[(iTurn + i) % ROTATION_SIZE]);
        if (canStart(pPitcher))
            return pPitcher;
    }
    for (PlayerRecord& player : block.Players()) {
        if (Player_IsPitcher(&player) && canStart(&player))
            return &player;
    }
    return nullptr;
}

int OpposingHand(const GameRecord* pGame, int iSide)
{
    const PlayerRecord* pOpponent = pGame->aTeams[1 - iSide].pPitcher;
    return pOpponent && pOpponent->iThrows == HAND_LEFT ? HAND_LEFT : HAND_RIGHT;
}

void Place(LineupSlot& slot, PlayerRecord* pPlayer)
{
    slot.pPlayer = pPlayer;
    if (!pPlayer)
        return;
    pPlayer->iPosition = static_cast<std::int8_t>(slot.iPosition);
    pPlayer->fPositionRange = Player_GetRange(pPlayer, slot.iPosition);
}

bool NeedsRest(const PlayerRecord* pPlayer)
{
    return pPlayer->fFatigue >= REST_FATIGUE || Player_IsSidelined(pPlayer);
}

PlayerRecord* FindStandIn(TeamBlock& block, const LineupSlot& slot, int iHand)
{
    PlayerRecord* pBest = nullptr;
    float fBestRuns = 0;
    for (PlayerRecord& player : block.Players()) {
        if (player.iStatus != STATUS_AVAILABLE || Player_IsPitcher(&player) || NeedsRest(&player))
            continue;
        const float fFielding = Player_FieldingRuns(&player, slot.iPosition);
        const float fRuns = Player_BattingRuns(&player, iHand) + fFielding;
        const bool bWillDo = fFielding >= WORST_STAND_IN_FIELDING || Player_IsSidelined(slot.pPlayer);
        if (bWillDo && (!pBest || fRuns > fBestRuns)) {
            pBest = &player;
            fBestRuns = fRuns;
        }
    }
    return pBest;
}

/// Puts the best man on the bench in the regular's place, when there is one fit to play there.
void SitRegular(TeamBlock& block, LineupSlot& slot, int iHand)
{
    if (PlayerRecord* pStandIn = FindStandIn(block, slot, iHand)) {
        slot.pPlayer->iStatus = STATUS_AVAILABLE;
        pStandIn->iStatus = STATUS_IN_GAME;
        Place(slot, pStandIn);
    }
}

void RestTiredRegulars(TeamBlock& block, int iHand)
{
    for (LineupSlot& slot : block.aLineup) {
        if (slot.pPlayer && slot.iPosition != POSITION_PITCHER && NeedsRest(slot.pPlayer))
            SitRegular(block, slot, iHand);
    }
}

/// The games of his club's year that the regular has missed.
float GamesMissed(const SeasonRecord& season, const TeamRecord& team, const PlayerRecord& player)
{
    const float fGames = Stats_GetBatting(&season.playerStats, player.id, season.iYear).fGames;
    return static_cast<float>(team.nWins + team.nLosses) - fGames;
}

/// The day game after a night game is a regular's day off: the computer sits the one who has missed the fewest games,
/// when that is fewer than his share of days off so far.
void GiveDayOff(TeamBlock& block, const SeasonRecord& season, int iHand)
{
    const TeamRecord& team = season.aTeams[block.iTeam];
    const float fDaysOffDue = static_cast<float>((team.nWins + team.nLosses) / GAMES_FOR_A_DAY_OFF);
    LineupSlot* pMostPlayed = nullptr;
    float fFewestMissed = fDaysOffDue;
    for (LineupSlot& slot : block.aLineup) {
        if (!slot.pPlayer || slot.iPosition == POSITION_PITCHER)
            continue;
        const float fMissed = GamesMissed(season, team, *slot.pPlayer);
        if (fMissed < fFewestMissed) {
            pMostPlayed = &slot;
            fFewestMissed = fMissed;
        }
    }
    if (pMostPlayed)
        SitRegular(block, *pMostPlayed, iHand);
}

void SetUpSide(GameRecord* pGame, int iSide, SeasonRecord* pSeason, int iTeam, bool bSeasonPlay)
{
    TeamBlock& block = pGame->aTeams[iSide];
    Season_SetupGameTeam(&block, pSeason, iTeam, bSeasonPlay);
    block.iController = NO_CONTROLLER;
    block.iPad = block.IsHuman() ? iSide : NO_PAD;
    if (iSide == SIDE_VISITORS)
        SeparateSharedIds(pGame);
    PlayerRecord* pStarter = pGame->bPlayoffGame && !block.IsHuman() ? ChoosePlayoffStarter(*pSeason, block) : nullptr;
    if (!pStarter && pGame->bSeasonGame)
        pStarter = Rotation_ChooseInsteadOfTurn(block, pSeason->aTeams[iTeam].iRotationTurn);
    if (!pStarter)
        pStarter = ChooseStarter(block, pSeason->aTeams[iTeam].iRotationTurn, bSeasonPlay);
    block.pPitcher = block.pStartingPitcher = pStarter;
}

void ResetSideChoices(TeamBlock& team, int iTeam, int iManagedBy, int iFieldingCamera)
{
    team.iTeam = iTeam;
    team.iManagedBy = iManagedBy;
    team.iSkill = SKILL_PRO;
    team.iController = NO_CONTROLLER;
    team.bAssistBatting = team.bAssistPitching = team.bAssistBaseRunning = 0;
    team.bAssistFielding = team.bAssistThrowing = team.bAssistSubstitution = 0;
    team.bAssistAlignment = team.bAltThrowingControls2 = 1;
    team.bRemoteSide = team.bManageOnly = 0;
    team.iFieldingCamera = iFieldingCamera;
    team.iBattingCamera = 0;
}

} // namespace

void Season_SetupGameTeam(TeamBlock* pBlock, SeasonRecord* pSeason, int iTeam, bool bKeepFatigue)
{
    TeamRecord& team = pSeason->aTeams[iTeam];
    ClearGameState(pBlock);
    pBlock->iTeam = iTeam;
    Team_CopyNames(pBlock, &team);
    pBlock->nWins = team.nWins;
    pBlock->nLosses = team.nLosses;
    pBlock->iManagedBy = team.iManagedBy;
    pBlock->achievements = team.achievements;
    std::ranges::copy(team.afProfile, pBlock->afProfile);
    std::ranges::copy(team.aRotations[LEVEL_MAJORS], pBlock->aRotation);

    const int nLimit = std::min(pSeason->iRosterLimit, MAX_GAME_PLAYERS);
    for (const PlayerRecord* pPlayer : team.apRoster) {
        if (pPlayer && pPlayer->iLevel == LEVEL_MAJORS && pBlock->nPlayers < nLimit)
            MakeGameCopy(pBlock->aPlayers[pBlock->nPlayers++], *pPlayer, bKeepFatigue);
    }
    std::fill(std::begin(pBlock->aPlayers) + pBlock->nPlayers, std::end(pBlock->aPlayers), PlayerRecord{});
    team.nRosterCount = pBlock->nPlayers;
    pBlock->bSetUp = 1;
}

void Season_BuildGameLineups(GameRecord* pGame, const SeasonRecord* pSeason)
{
    const bool bUseDH = pGame->settings.bUseDH;
    for (int iSide = 0; iSide < NUM_SIDES; iSide++) {
        TeamBlock& block = pGame->aTeams[iSide];
        const int iLineup = (bUseDH ? LINEUP_VS_LEFT_DH : LINEUP_VS_LEFT) + OpposingHand(pGame, iSide);
        for (int i = 0; i < LINEUP_SIZE; i++) {
            const SeasonLineupSpot& spot = pSeason->aTeams[block.iTeam].aLineups[iLineup][i];
            block.aLineup[i].iPosition = spot.iPosition;
            const bool bPitcherBats = !bUseDH && spot.iPosition == POSITION_PITCHER;
            Place(block.aLineup[i], bPitcherBats ? block.pPitcher : FindCopy(block, spot.id));
        }
        if (block.pPitcher)
            block.pPitcher->iPosition = POSITION_PITCHER;
        Roster_ResetPlayingStatus(&block);
    }
}

void Season_BuildGame(GameRecord* pGame, SeasonRecord* pSeason, const ScheduleGame* pEntry, int iMenuState,
                      bool bRestForPeople)
{
    if (iMenuState == MATCH_KEEP_GAME_MENU_STATE)
        return;
    const bool bSeasonPlay = pGame->bSeasonGame || pGame->bPlayoffGame;
    ClearSituation(pGame);
    ClearGameStatistics(pSeason);
    pGame->pStats = &pSeason->playerStats;

    SetUpSide(pGame, SIDE_HOME, pSeason, pEntry->iHomeTeam, bSeasonPlay);
    SetUpSide(pGame, SIDE_VISITORS, pSeason, pEntry->iVisitingTeam, bSeasonPlay);
    pGame->nHumanSides = pGame->aTeams[SIDE_HOME].IsHuman() + pGame->aTeams[SIDE_VISITORS].IsHuman();
    pGame->bAllStarGame = bSeasonPlay && pEntry->Involves(TEAM_AL_ALL_STARS);
    pGame->bWorldSeries = pGame->bPlayoffGame && Season_FindSeries(pSeason, *pEntry) == FINAL_SERIES;
    if (bSeasonPlay)
        TakeSeasonSettings(pGame, pSeason, pEntry);

    Season_BuildGameLineups(pGame, pSeason);
    for (int iSide = 0; iSide < NUM_SIDES; iSide++) {
        TeamBlock& block = pGame->aTeams[iSide];
        if (bSeasonPlay && (bRestForPeople || !block.IsHuman())) {
            RestTiredRegulars(block, OpposingHand(pGame, iSide));
            if (IsDayAfterNight(*pGame, *pSeason, block.iTeam))
                GiveDayOff(block, *pSeason, OpposingHand(pGame, iSide));
        }
        for (PlayerRecord& player : block.Players())
            player.fWarmUp = !pGame->settings.bPitcherWarmup || &player == block.pPitcher ? 1.0f : 0.0f;
    }
    season_changed = true;
}

void Season_ResetGameSettings()
{
    GameSettings settings;
    Settings_CopyAttractSettings(&settings, g_pGame->settings);
    g_pGame->settings = settings;
    ResetSideChoices(g_pGame->aTeams[SIDE_HOME], DEFAULT_HOME_TEAM, MANAGED_BY_HUMAN, DEFAULT_FIELDING_CAMERA);
    ResetSideChoices(g_pGame->aTeams[SIDE_VISITORS], DEFAULT_VISITING_TEAM, MANAGED_BY_COMPUTER,
                     FIELDING_CAMERA_RANDOM);
    g_seasonOptions = {};
    g_playoffOptions = {};
}
