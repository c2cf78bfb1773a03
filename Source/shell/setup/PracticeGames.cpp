/*
 * Builds the game record for the home run derby and the two practices. BuildFrame first makes an
 * ordinary game of two clubs in g_pGame; the builders then put the mode's players, looks and rules
 * over it, so the frame has to come first. Derby and batting practice also turn the visitors'
 * pitcher and catcher into nameless figures before the batters are copied in, while pitching
 * practice keeps real clubs on both sides. Changes to players are made on the copies in the team
 * blocks, so the season's records stay as they are.
 */
#include "shell/setup/PracticeGames.h"

#include "app/input/Input.h"
#include "base/Random.h"
#include "base/Text.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "league/MatchSetup.h"
#include "league/Ratings.h"
#include "league/Roster.h"
#include "league/SeasonRecord.h"
#include "shell/setup/TeamSelectionDialog.h"

#include <algorithm>
#include <utility>

namespace {

/// The batters are the first copies of both blocks, and the battery comes after them.
constexpr int PITCHER_COPY = 5, CATCHER_COPY = 6;
constexpr int PITCHER_NUMBER = 88, CATCHER_NUMBER = 99;
constexpr int LAST_AMERICAN_DIVISION = 5;
constexpr int PRACTICE_FIELDING_CAMERA = 2;

TeamBlock& Person()
{
    return g_pGame->aTeams[SIDE_HOME];
}

TeamBlock& Computer()
{
    return g_pGame->aTeams[SIDE_VISITORS];
}

// The common ground for the three modes. Pitching practice changes the errors, two assists and the
// fielding camera again after BuildFrame.
void SetPracticeRules()
{
    GameSettings& settings = g_pGame->settings;
    settings.iInnings = 9;
    settings.bUseDH = settings.bRain = settings.bInjuries = settings.bGuessPitch = settings.bBatterWalkUp = 0;
    settings.bPlayerNames = settings.bSimulated = settings.bCarryFatigue = 0;
    settings.bErrors = 1;
    settings.iDayNight = TIME_DAY;
    for (TeamBlock& team : g_pGame->aTeams) {
        team.bAssistBatting = team.bAssistPitching = team.bAssistBaseRunning = team.bAssistFielding = 0;
        team.bAssistThrowing = team.bAssistAlignment = team.bAssistSubstitution = team.bAltThrowingControls2 = 0;
        team.bRemoteSide = team.bManageOnly = 0;
        team.iFieldingCamera = PRACTICE_FIELDING_CAMERA;
    }
}

/// A game of two clubs, as a frame for the mode's own players.
void BuildFrame(GameMode iMode, int iHomeTeam, int iVisitingTeam)
{
    // Shell_AssignPracticeControllers reads these slots further down, so they are filled first.
    Shell_FillTeamSlots();
    SetPracticeRules();
    g_pGame->bSeasonGame = g_pGame->bPlayoffGame = false;
    // A schedule entry made up for this one game; it is not added to the season's schedule.
    const ScheduleGame entry = {.iHomeTeam = iHomeTeam, .iVisitingTeam = iVisitingTeam};
    Season_BuildGame(g_pGame, &g_season, &entry);
    g_pGame->iMode = iMode;
    // The person has the home side, so the visitors bat when he pitches, and the home side bats in
    // the other modes.
    Game_SetSideAtBat(g_pGame, iMode == GAME_MODE_PITCHING_PRACTICE ? SIDE_VISITORS : SIDE_HOME);
    Shell_AssignPracticeControllers();
    Input_ResetSideControl();
    Shell_SelectCurrentMatchup();
}

void Rename(PlayerRecord& player, const char* pszName, int iUniform)
{
    Text_Copy(player.achLastName, pszName);
    player.achFirstName[0] = '\0';
    player.iUniform = static_cast<std::int8_t>(iUniform);
}

// Changes the club of the block and of its pitcher copy, but not of the batters, so derby
// participants keep the clubs they came from.
void DressAs(TeamBlock& block, int iTeam)
{
    block.iTeam = iTeam;
    Team_CopyNames(&block, &g_season.aTeams[iTeam]);
    block.aPlayers[PITCHER_COPY].iTeam = static_cast<std::int8_t>(iTeam);
}

/// A pitcher and a catcher without names, who leave the top of the batting order free.
PlayerRecord& SetUpBattery()
{
    TeamBlock& team = Computer();
    PlayerRecord& pitcher = team.aPlayers[PITCHER_COPY];
    // Moves the starter into the fixed place and the man who stood there into his. The pointers
    // still name the old place after this, so the next statement has to set them.
    if (team.pPitcher)
        std::swap(pitcher, *team.pPitcher);
    team.pPitcher = team.pStartingPitcher = &pitcher;
    // The whole block is renamed because the man at CATCHER_COPY can be anyone; the pitcher gets
    // his own name afterwards, and batters copied in later bring theirs.
    for (PlayerRecord& player : team.Players())
        Rename(player, "CATCHER", CATCHER_NUMBER);
    Rename(pitcher, "PITCHER", PITCHER_NUMBER);
    pitcher.iStatus = STATUS_IN_GAME;
    pitcher.fWarmUp = 1.0f;
    pitcher.aPitches[0].iType = PITCH_FASTBALL;
    pitcher.iSkin = static_cast<std::int8_t>(SKIN_LIGHT + RANDOM_Index(RANDOM_PLAY, SKIN_DARK));
    pitcher.iDelivery = 1;

    LineupSlot& last = team.aLineup[LINEUP_SIZE - 1];
    // Whoever was listed as catcher gives his spot to the last man, and the last spot then goes to
    // the catcher copy. The replacement is a copy because the slot it comes from is itself in the
    // range being changed.
    std::ranges::replace(team.aLineup, int{POSITION_CATCHER}, LineupSlot(last), &LineupSlot::iPosition);
    last = {&team.aPlayers[CATCHER_COPY], POSITION_CATCHER};
    Roster_FillLineupByBatting();
    return pitcher;
}

// The spot is both the place in aPlayers and the place in the batting order, so it must stay below
// PITCHER_COPY or the battery would be overwritten.
void PutInLineup(TeamBlock& block, int iSpot, const PlayerRecord& player)
{
    PlayerRecord& copy = block.aPlayers[iSpot] = player;
    Player_UpdateRatings(&copy);
    copy.iStatus = STATUS_IN_GAME;
    copy.iPosition = copy.iMainPosition;
    // The computer's side already has its catcher in the last spot, so a batter who is a catcher
    // is listed there as DH.
    block.aLineup[iSpot] = {
        &copy, copy.iMainPosition == POSITION_CATCHER && &block == &Computer() ? int{POSITION_DH} : copy.iMainPosition};
}

// Kinds beyond MAX_PITCH_ROWS are dropped, and the rest share the usage evenly: four kinds get
// 0.25 each. An empty list sets the count to 0, and the division is not reached.
void SetPitchKinds(PlayerRecord& pitcher, const std::vector<int>& kinds)
{
    pitcher.nPitchTypes = static_cast<std::uint8_t>(std::min<std::size_t>(kinds.size(), MAX_PITCH_ROWS));
    for (int i = 0; i < pitcher.nPitchTypes; ++i) {
        pitcher.aPitches[i].iType = static_cast<std::uint8_t>(kinds[i]);
        pitcher.aPitches[i].fUsage = 1.0f / pitcher.nPitchTypes;
    }
}

/// All six rows, since kinds can be added in the middle of a practice.
void SetPitchQuality(PlayerRecord& pitcher, float fQuality)
{
    // These are rates allowed to batters, so a better pitch has lower ones. Quality 5 gives an
    // average of 0.265, on-base 0.325 and slugging 0.45.
    for (PitchRow& row : pitcher.aPitches) {
        std::ranges::fill(row.allowed.afAverage, 0.33f - 0.013f * fQuality);
        std::ranges::fill(row.allowed.afOnBase, 0.40f - 0.015f * fQuality);
        std::ranges::fill(row.allowed.afSlugging, 0.60f - 0.030f * fQuality);
    }
}

/// The block's copy of one of its club's players; a man beyond the roster limit takes the last copy's place.
PlayerRecord* FindOrAddCopy(TeamBlock& block, const PlayerRecord& player)
{
    // The block may hold him under his own id or under the mirrored one, so both are tried before
    // another man is replaced.
    for (const int id : {int{player.id}, player.id + MIRROR_ID_OFFSET})
        if (PlayerRecord* pCopy = Team_FindPlayer(&block, id))
            return pCopy;
    return &(block.Players().back() = player);
}

} // namespace

// Null can mean an index out of range as well as an empty slot, so callers can pass an unset
// choice but have to check the result.
PlayerRecord* Shell_GetRosterPlayer(int iTeam, int iRosterSlot)
{
    const bool bExists = iTeam >= 0 && iTeam < MAX_TEAMS && iRosterSlot >= 0 && iRosterSlot < MAX_ROSTER_SLOTS;
    return bExists ? g_season.aTeams[iTeam].apRoster[iRosterSlot] : nullptr;
}

void Derby_PrepareParticipants(HomeRunDerbyBlock* pDerby)
{
    pDerby->nParticipants = 0;
    for (DerbyParticipant& participant : pDerby->aParticipants) {
        // Each entry is emptied as it is read and written back at or before its own place, so no
        // unread entry is lost. With places 1 and 2 chosen and 0 open, they end up in 0 and 1.
        // Carrying over just team and slot is what clears the results.
        const DerbyParticipant chosen = std::exchange(participant, {});
        if (Shell_GetRosterPlayer(chosen.iTeam, chosen.iRosterSlot))
            pDerby->aParticipants[pDerby->nParticipants++] = {chosen.iTeam, chosen.iRosterSlot};
    }
    std::ranges::fill(pDerby->aLongest, 0);
}

void Derby_BuildGame()
{
    const HomeRunDerbyBlock& derby = g_pGame->derby;
    BuildFrame(GAME_MODE_HOME_RUN_DERBY, 0, 1);
    SetUpBattery();
    // Both sides get the same participants in the same spots, so the order at bat does not depend
    // on the side.
    for (TeamBlock& team : g_pGame->aTeams) {
        team.iSkill = SKILL_ROOKIE;
        team.iBattingCamera = 0;
        for (int i = 0; i < derby.nParticipants; ++i) {
            const DerbyParticipant& participant = derby.aParticipants[i];
            PutInLineup(team, i, *Shell_GetRosterPlayer(participant.iTeam, participant.iRosterSlot));
            team.aPlayers[i].iTeam = static_cast<std::int8_t>(participant.iTeam);
        }
    }
    // The first participant decides the league: the person's side wears that league's all-star
    // colours and the computer the other's.
    const bool bFirstLeague = derby.aParticipants[0].iTeam <= League_GetDivisionBound(LAST_AMERICAN_DIVISION);
    DressAs(Person(), bFirstLeague ? TEAM_AL_ALL_STARS : TEAM_NL_ALL_STARS);
    DressAs(Computer(), bFirstLeague ? TEAM_NL_ALL_STARS : TEAM_AL_ALL_STARS);
}

void Practice_StorePitchTypes(const std::vector<int>& kinds)
{
    // One copy is for the practice block and one for the man on the mound, which is how a running
    // practice gets the change.
    SetPitchKinds(g_pGame->battingPractice.PracticePitcher, kinds);
    SetPitchKinds(*Computer().pPitcher, kinds);
}

void Practice_BuildBattingGame(int iHand, int iDelivery, const std::vector<int>& kinds)
{
    BattingPracticeBlock& practice = g_pGame->battingPractice;
    BuildFrame(GAME_MODE_BATTING_PRACTICE, 0, 1);
    PlayerRecord& pitcher = SetUpBattery();
    pitcher.bFacialHair = static_cast<std::uint8_t>(RANDOM_Index(RANDOM_PLAY, 2));
    pitcher.iThrows = static_cast<std::uint8_t>(iHand);
    pitcher.iDelivery = static_cast<std::int8_t>(iDelivery);
    // Each point of arm adds 0.2 to a base of 8, so a setting of 5 gives 9.0.
    pitcher.fArm = 8.0f + 0.2f * static_cast<float>(practice.nPitcherArm);
    SetPitchKinds(pitcher, kinds);
    SetPitchQuality(pitcher, static_cast<float>(practice.nPitcherQuality));
    // Stored once the hand, arm, kinds and quality are all set, so that the block holds the
    // finished pitcher.
    practice.PracticePitcher = pitcher;

    PlayerRecord batter = *Shell_GetRosterPlayer(practice.iBatterTeam, practice.iBatterSlot);
    batter.iTeam = static_cast<std::int8_t>(practice.iBatterTeam);
    // A switch hitter is fixed to the side opposite the pitcher's hand.
    if (batter.iBats == HAND_SWITCH)
        batter.iBats = iHand == HAND_LEFT ? HAND_RIGHT : HAND_LEFT;
    // The home block gets its own copy, and pPitcher points at that copy instead of into the
    // visitors' block.
    Person().pPitcher = &(Person().aPlayers[PITCHER_COPY] = pitcher);
    for (TeamBlock& team : g_pGame->aTeams) {
        PutInLineup(team, 0, batter);
        DressAs(team, practice.iBatterTeam);
    }
}

void Practice_BuildPitchingGame()
{
    PitchingPracticeBlock& practice = g_pGame->pitchingPractice;
    // Without a batter the visitors are the club now on the home side. This must be read before
    // BuildFrame, which gives the home side to the pitcher's club.
    const int iBattingTeam = practice.pBatter ? practice.pBatter->iTeam : std::max(Person().iTeam, 0);
    BuildFrame(GAME_MODE_PITCHING_PRACTICE, practice.pPitcher->iTeam, iBattingTeam);
    PlayerRecord* pPitcher = FindOrAddCopy(Person(), *practice.pPitcher);
    pPitcher->fWarmUp = 1.0f;
    Person().pPitcher = Person().pStartingPitcher = pPitcher;
    // The batter takes the leadoff spot; with the box unticked the club's own lineup stays.
    if (practice.pBatter && practice.bUseBatter)
        Computer().aLineup[0] = {FindOrAddCopy(Computer(), *practice.pBatter), practice.pBatter->iMainPosition};
    practice.idBatter = Player_GetId(practice.pBatter);
    practice.idPitcher = practice.pPitcher->id;

    // Set after the frame, since SetPracticeRules turns errors on.
    g_pGame->settings.bErrors = g_pGame->settings.bWind = 0;
    for (TeamBlock& team : g_pGame->aTeams) {
        team.bAssistFielding = team.bAssistThrowing = 1;
        team.iFieldingCamera = FIELDING_CAMERA_RANDOM;
    }
}

int Practice_GetPitchQuality(const PlayerRecord& pitcher, int iType)
{
    for (const PitchRow& row : std::span(pitcher.aPitches, pitcher.nPitchTypes)) {
        if (row.iType != iType)
            continue;
        const RateSplits& rates = row.allowed;
        // On-base plus slugging allowed, averaged over the two splits. 0.800 gives 0.3 / 0.6 *
        // 10.5 = 5.25, so 5; 0.5 or less gives 10, and 1.1 or more gives 0.
        const float fOps = 0.5f * (rates.afOnBase[0] + rates.afOnBase[1] + rates.afSlugging[0] + rates.afSlugging[1]);
        return static_cast<int>((1.1f - std::clamp(fOps, 0.5f, 1.1f)) / 0.6f * 10.5f);
    }
    return -1;
}

void Shell_AssignPracticeControllers()
{
    // If slot 0 is not the visitors', slot 1 is taken to be, and the home side gets the other one.
    const int iVisitorSlot = aTeamSlots[0].iSide == SIDE_VISITORS ? 0 : 1;
    Computer().iController = aTeamSlots[iVisitorSlot].iController;
    Person().iController = aTeamSlots[1 - iVisitorSlot].iController;
    const auto lacksDevice = [](const TeamBlock& team) { return team.IsHuman() && team.iController == NO_CONTROLLER; };
    // One human side without a device is enough to put both sides on controller 0.
    if (std::ranges::any_of(g_pGame->aTeams, lacksDevice))
        Person().iController = Computer().iController = 0;
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
        g_pGame->aTeams[iSide].iPad = iSide;
        Input_AttachAllDevices(iSide);
    }
}
