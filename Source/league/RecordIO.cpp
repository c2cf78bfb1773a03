/*
 * Turns team, game, practice and statistics records into stored bytes and back. For teams and
 * games, a List function names the fields in stored order, and the FieldWriter or FieldReader it
 * is given decides the direction, so both directions share one layout. A game is its head, the two
 * team blocks, its tail and the pitching practice, one after another on the same stream. Readers
 * fill a temporary record, let failures gather in the ByteReader, test the values with IsValid or
 * a similar check, and only then hand the result over. Season players are looked up by id, so the
 * season must be loaded before the records that refer to them.
 */
#include "league/RecordIO.h"

#include "base/Text.h"
#include "league/Checks.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/RecordFields.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

// These are counts, so stored pads run from 0 to 3 and controllers from 0 to 4, besides NO_PAD and
// NO_CONTROLLER.
constexpr int NUM_PADS = 4;
constexpr int NUM_CONTROLLERS = 5;
constexpr int MAX_STORED_INNING = 9999;

/// Where a stored game has the five flags that tell its kind, a word each.
constexpr std::size_t GAME_KIND_OFFSET = 65784;

// Stored layouts. `Record` is const when writing.

template <class Fields, class Record>
void ListTeamRecord(Fields fields, Record& team, SeasonRecord* pSeason)
{
    // The order of this list is the stored order, so moving or inserting a field shifts what
    // follows it, up to the next PadTo.
    fields(team.iKey, team.names);
    // A slot is stored as a player's id. On reading, -1 gives an empty slot, but an id that the
    // season doesn't know fails the read. The season is null when writing, which is fine because
    // FieldWriter ignores the lookup.
    for (auto& pPlayer : team.apRoster)
        fields.Reference(pPlayer, Player_GetId, [pSeason](int id) { return Season_FindPlayer(pSeason, id); });
    fields(team.aLineups, team.aRotations, team.iRotationTurn, team.iManagedBy, team.bLeagueUsesDH, team.iLeague,
           team.iDivision, team.nWins, team.nLosses, team.nHomeWins, team.nHomeLosses, team.bInContention);
    fields.PadTo(1544);
    fields(team.iNeedsKind);
    fields.PadTo(1588);
    fields(team.afProfile, team.achievements, team.nPlayoffWins, team.nPlayoffLosses, team.iHomeStadium);
    // Leaves 4 bytes for the roster count before the end at STORED_TEAM_RECORD_SIZE, 1720.
    fields.PadTo(1716);
    fields(team.nRosterCount);
}

/// A player is stored as his place among the blocks' copies; the derby has one id on both sides.
template <class Fields, class Pointer, class Block>
void ListPlayer(Fields& fields, Pointer& pPlayer, Block* pBlocks, int nBlocks)
{
    // Places count through the blocks in turn: with two blocks, place MAX_GAME_PLAYERS + 3 is
    // player 3 of the second block.
    const int nPlaces = nBlocks * MAX_GAME_PLAYERS;
    const auto atPlace = [=](int iPlace) {
        // A stored place outside the blocks gives null here, and Reference then fails the reader
        // unless the number was -1.
        const bool bValid = InRange(iPlace, 0, nPlaces - 1);
        return bValid ? &pBlocks[iPlace / MAX_GAME_PLAYERS].aPlayers[iPlace % MAX_GAME_PLAYERS] : nullptr;
    };
    const auto placeOf = [=](const PlayerRecord* pWanted) {
        // Compares addresses, not ids, from the last place down. A null pointer, or one to a
        // player outside these blocks, matches nothing and runs down to -1, the number for no
        // player.
        int iPlace = nPlaces - 1;
        while (iPlace >= 0 && atPlace(iPlace) != pWanted)
            iPlace--;
        return iPlace;
    };
    fields.Reference(pPlayer, placeOf, atPlace);
}

// Takes its fields by value, with a start of their own, so the offsets below count from the start
// of this block even when it lies inside a game.
template <class Fields, class Block>
void ListTeamBlock(Fields fields, Block& b)
{
    fields(b.iTeam, b.names, b.nWins, b.nLosses, b.iManagedBy, b.bRemoteSide, b.bManageOnly, b.iPad, b.iController,
           b.nPlayers, b.nHits, b.nErrors);
    fields.PadTo(168);
    fields(b.anLineScore, b.aPlayers);
    for (auto& slot : b.aLineup) {
        // The place counts within this block alone, so a lineup can only refer to the block's own
        // copies.
        ListPlayer(fields, slot.pPlayer, &b, 1);
        fields(slot.iPosition);
    }
    fields(b.aRotation, b.iBatter);
    for (auto* ppPlayer : {&b.pPitcher, &b.apWarmingUp[0], &b.apWarmingUp[1], &b.pStartingPitcher})
        ListPlayer(fields, *ppPlayer, &b, 1);
    fields(b.iSkill, b.bAltThrowingControls2, b.bAssistBatting, b.bAssistPitching, b.bAssistBaseRunning,
           b.bAssistFielding, b.bAssistThrowing, b.bAssistAlignment, b.bAssistSubstitution, b.iFieldingCamera,
           b.iBattingCamera, b.bAltThrowingControls, b.afProfile, b.achievements);
    fields.PadTo(31292);
    fields(b.batting, b.pitching, b.bSetUp);
}

template <class Fields, class State>
void ListStateBlock(Fields& fields, State& s)
{
    fields(s.iState, s.iSubstate, s.iThirdLevel, s.iPreviousState, s.iPreviousSubstate, s.iPreviousThirdLevel,
           s.iNextState, s.iNextSubstate, s.iSynchTarget, s.iCountdownMs, s.bEntered, s.bSubstateChanged,
           s.bThirdLevelChanged, s.bOffenseMenusDone, s.bDefenseMenusDone);
}

template <class Fields, class Game>
void ListGameHead(Fields& fields, Game& g)
{
    fields(g.iMode, g.bReplayViewer, g.bSimulated, g.bComputerPlay, g.bAttractGame, g.bInProgress, g.bRaining);
    ListStateBlock(fields, g.state);
    fields(g.bNetwork, g.bMaster, g.bLockStepRunning, g.bEndGameRequested, g.iActiveSide, g.nHumanSides, g.iPausingPad);
    fields.PadTo(92);
    fields(g.iBullpenSide, g.iPendingScreen, g.iSideAtBat, g.iInning, g.iOuts, g.iBalls, g.iStrikes, g.aiRuns,
           g.nRunners);
    // When reading, these pointers are set before the team blocks have been read. That works
    // because a place is just an address inside aTeams, and the blocks are later filled in at
    // those same addresses.
    for (int iBase = 0; iBase < 3; iBase++) {
        ListPlayer(fields, g.apRunners[iBase], g.aTeams, NUM_SIDES);
        ListPlayer(fields, g.apResponsiblePitchers[iBase], g.aTeams, NUM_SIDES);
    }
    // The team blocks follow here. At STORED_TEAM_BLOCK_SIZE, 31480 bytes each, they start at 168
    // and 31648, and the tail starts at 63128.
    fields.PadTo(168);
}

template <class Fields, class Game>
void ListGameTail(Fields& fields, Game& g)
{
    fields(g.settings, g.derby);
    std::size_t offset = GAME_KIND_OFFSET;
    // Each flag is followed by a skip to the next word: the first ends at 65788, the fifth at
    // 65804. There is no skip before the first, so settings and derby have to fill the space up to
    // GAME_KIND_OFFSET exactly.
    for (auto* pbKind : {&g.bSeasonGame, &g.bPlayoffGame, &g.bWorldSeries, &g.bAllStarGame, &g.bCustomLeague}) {
        fields(*pbKind);
        fields.PadTo(offset += sizeof(std::int32_t));
    }
    fields(g.derbyProgress, g.battingPractice);
}

// The names are fixed arrays filled from stored bytes. Without a terminator, code that treats them
// as strings would read past their ends.
bool AreValid(const TeamNames& names)
{
    return Text_IsTerminated(names.achNickname) && Text_IsTerminated(names.achName) &&
           Text_IsTerminated(names.achClubKey) && Text_IsTerminated(names.achFullName) &&
           Text_IsTerminated(names.achAbbreviation);
}

bool IsValidSpot(const SeasonLineupSpot& spot)
{
    return IsPlayerIdOrNone(spot.id) && IsPositionOrNone(spot.iPosition);
}

bool IsValid(const TeamRecord& team)
{
    const auto isLineup = [](const auto& lineup) { return std::ranges::all_of(lineup, IsValidSpot); };
    const auto isRotation = [](const auto& rotation) { return std::ranges::all_of(rotation, IsPlayerIdOrNone); };
    // League and division only have to make sense for a record that has a team; one whose key is
    // NO_TEAM passes with anything in them.
    const bool bPlaced =
        InRange(team.iLeague, LEAGUE_NATIONAL, LEAGUE_AMERICAN) && InRange(team.iDivision, 0, DIVISIONS_PER_LEAGUE - 1);
    return IsTeamOrNone(team.iKey) && (bPlaced || team.iKey == NO_TEAM) && AreValid(team.names) &&
           std::ranges::all_of(team.aLineups, isLineup) && std::ranges::all_of(team.aRotations, isRotation) &&
           InRange(team.iRotationTurn, 0, ROTATION_SIZE - 1) && InRange(team.iManagedBy, 0, 1) && team.nWins >= 0 &&
           team.nLosses >= 0 && AreFinite(team.afProfile) && InRange(team.iHomeStadium, 0, NUM_STADIUM_INDICES - 1) &&
           InRange(team.nRosterCount, 0, MAX_GAME_PLAYERS);
}

// Checks the whole player array, not just the first nPlayers, because a stored place may point at
// any of its entries.
bool IsValid(const TeamBlock& block)
{
    return InRange(block.iTeam, 0, MAX_TEAMS - 1) && AreValid(block.names) && InRange(block.iManagedBy, 0, 1) &&
           InRange(block.iPad, NO_PAD, NUM_PADS - 1) &&
           InRange(block.iController, NO_CONTROLLER, NUM_CONTROLLERS - 1) &&
           InRange(block.nPlayers, 0, MAX_GAME_PLAYERS) && std::ranges::all_of(block.aPlayers, Player_IsValid) &&
           std::ranges::all_of(block.aLineup, IsPositionOrNone, &LineupSlot::iPosition) &&
           std::ranges::all_of(block.aRotation, IsPlayerIdOrNone) && InRange(block.iBatter, 0, LINEUP_SIZE - 1) &&
           InRange(block.iSkill, SKILL_ROOKIE, SKILL_MVP) &&
           InRange(block.iFieldingCamera, 0, FIELDING_CAMERA_RANDOM) &&
           InRange(block.iBattingCamera, 0, NUM_BATTING_CAMERAS - 1) && AreFinite(block.afProfile);
}

bool IsValid(const GameStateBlock& state)
{
    // The previous, next and synch states may be -1, for none; the current state may not, hence
    // the extra test below.
    const auto isState = [](int iState) { return InRange(iState, -1, ATBAT_NETWORK_PAUSE); };
    return state.iState >= 0 && isState(state.iState) && isState(state.iPreviousState) && isState(state.iNextState) &&
           isState(state.iSynchTarget);
}

// Leaves out the team blocks and the pitching practice, which their own readers have checked by
// then. The upper limits of outs, balls and strikes are inclusive, so a third out or a fourth ball
// that is still on the count passes.
bool IsValid(const GameRecord& game)
{
    const auto isSide = [](int iSide) { return InRange(iSide, SIDE_HOME, SIDE_VISITORS); };
    return InRange(game.iMode, GAME_MODE_NORMAL, GAME_MODE_PITCHING_PRACTICE) && IsValid(game.state) &&
           isSide(game.iActiveSide) && isSide(game.iBullpenSide) && isSide(game.iSideAtBat) &&
           InRange(game.nHumanSides, 0, NUM_SIDES) && InRange(game.iPausingPad, NO_PAD, NUM_PADS - 1) &&
           InRange(game.iInning, 1, MAX_STORED_INNING) && InRange(game.iOuts, 0, 3) && InRange(game.iBalls, 0, 4) &&
           InRange(game.iStrikes, 0, 3) && InRange(game.nRunners, 0, 3) && game.aiRuns[SIDE_HOME] >= 0 &&
           game.aiRuns[SIDE_VISITORS] >= 0 && Settings_AreValid(game.settings) && Derby_IsValid(game.derby) &&
           InRange(game.derbyProgress.iParticipant, 0, MAX_DERBY_PARTICIPANTS) &&
           Practice_IsValid(game.battingPractice);
}

// A slot of -1 stands for no player, and NO_TEAM for no team.
bool IsRosterPlace(int iTeam, int iSlot)
{
    return IsTeamOrNone(iTeam) && InRange(iSlot, -1, MAX_ROSTER_SLOTS - 1);
}

} // namespace

void Team_WriteRecord(ByteWriter& out, const TeamRecord& team)
{
    ListTeamRecord(FieldWriter(out), team, nullptr);
}

bool Team_ReadRecord(ByteReader& in, TeamRecord* pTeam, SeasonRecord* pSeason)
{
    // Whatever the list doesn't name keeps its default here, so a successful read also replaces
    // the target's trade proposals with an empty list.
    TeamRecord team;
    ListTeamRecord(FieldReader(in), team, pSeason);
    if (!in.Require(IsValid(team)))
        return false;
    *pTeam = team;
    return true;
}

void Team_WriteBlock(ByteWriter& out, const TeamBlock& block)
{
    ListTeamBlock(FieldWriter(out), block);
}

bool Team_ReadBlock(ByteReader& in, TeamBlock* pBlock)
{
    const auto pRead = std::make_unique<TeamBlock>();
    ListTeamBlock(FieldReader(in), *pRead);
    if (!in.Require(IsValid(*pRead)))
        return false;
    // The lineup and pitcher pointers lead into the temporary's own players, which are freed on
    // return. A memberwise assignment would leave the target pointing at them.
    Team_CopyBlock(pBlock, pRead.get());
    return true;
}

void Game_WriteRecord(ByteWriter& out, const GameRecord& game)
{
    // Made before the first byte is written, since its start is the zero point for the game's
    // offsets. The blocks in between use writers of their own on the same stream, which move the
    // position but not this start.
    FieldWriter fields(out);
    ListGameHead(fields, game);
    for (const TeamBlock& team : game.aTeams)
        Team_WriteBlock(out, team);
    ListGameTail(fields, game);
    Practice_WriteBlock(out, game.pitchingPractice);
    fields.PadTo(STORED_GAME_RECORD_SIZE);
}

bool Game_ReadRecord(ByteReader& in, GameRecord* pGame, SeasonRecord* pSeason)
{
    const auto pRead = std::make_unique<GameRecord>();
    FieldReader fields(in);
    ListGameHead(fields, *pRead);
    // The results are not looked at: a failure stays with the reader, and the Require below turns
    // it into a false return.
    for (TeamBlock& team : pRead->aTeams)
        Team_ReadBlock(in, &team);
    ListGameTail(fields, *pRead);
    Practice_ReadBlock(in, &pRead->pitchingPractice, pSeason);
    fields.PadTo(STORED_GAME_RECORD_SIZE);
    if (!in.Require(IsValid(*pRead)))
        return false;
    // Has to follow the check, which has limited iSideAtBat to the two sides.
    Game_SetSideAtBat(pRead.get(), pRead->iSideAtBat);
    // The statistics belong to the season, so the season has to outlive the game that points at
    // them.
    pRead->pStats = &pSeason->playerStats;
    Game_CopyRecord(pGame, pRead.get());
    return true;
}

void Practice_WriteBlock(ByteWriter& out, const PitchingPracticeBlock& block)
{
    // The ids are written in the type that Player_GetId returns, which must stay 32 bits wide to
    // match the I32 calls of the reader.
    FieldWriter{out}(Player_GetId(block.pBatter), Player_GetId(block.pPitcher), block.bUseBatter, block.idBatter,
                     block.idPitcher);
}

bool Practice_ReadBlock(ByteReader& in, PitchingPracticeBlock* pBlock, SeasonRecord* pSeason)
{
    PitchingPracticeBlock block;
    // Looks the players up directly instead of through Reference, which would fail the read for an
    // id that the season doesn't have.
    block.pBatter = Season_FindPlayer(pSeason, in.I32());
    block.pPitcher = Season_FindPlayer(pSeason, in.I32());
    FieldReader{in}(block.bUseBatter, block.idBatter, block.idPitcher);
    if (!in.Require(IsPlayerIdOrNone(block.idBatter) && IsPlayerIdOrNone(block.idPitcher)))
        return false;
    *pBlock = block;
    return true;
}

void Stats_WriteTree(ByteWriter& out, const StatsTree& tree)
{
    out.U32(static_cast<std::uint32_t>(tree.nodes.size()));
    for (const auto& [iKey, node] : tree.nodes)
        FieldWriter{out}(iKey, node.batting, node.pitching, node.fielding);
}

bool Stats_ReadTree(ByteReader& in, StatsTree* pTree)
{
    StatsTree tree;
    // The count comes from the stored data and may be far too large, so the loop also ends as soon
    // as the reader has failed.
    for (std::uint32_t nLeft = in.U32(); nLeft > 0 && in.Ok(); nLeft--) {
        const int iKey = in.I32();
        StatsNode node;
        FieldReader{in}(node.batting, node.pitching, node.fielding);
        // The key is tested first, so one out of range is not inserted. A repeated key makes
        // try_emplace report false, and that fails the read too.
        in.Require(InRange(iKey, 0, INT16_MAX) && tree.nodes.try_emplace(iKey, std::move(node)).second);
    }
    if (in.Ok())
        *pTree = std::move(tree);
    return in.Ok();
}

bool Derby_IsValid(const HomeRunDerbyBest& table)
{
    return std::ranges::all_of(table.aEntries, [](const DerbyBestEntry& entry) {
        return entry.nValue >= 0 && IsRosterPlace(entry.iTeam, entry.iRosterSlot) &&
               InRange(entry.iStadium, 0, NUM_STADIUM_INDICES - 1) && AreFinite(entry.afWind);
    });
}

// Tests every participant entry, including those beyond nParticipants, so unused ones must hold a
// valid place or none as well.
bool Derby_IsValid(const HomeRunDerbyBlock& block)
{
    const auto isParticipant = [](const DerbyParticipant& p) { return IsRosterPlace(p.iTeam, p.iRosterSlot); };
    return InRange(block.nParticipants, 0, MAX_DERBY_PARTICIPANTS) && InRange(block.nOuts, 1, MAX_DERBY_SWINGS) &&
           std::ranges::all_of(block.aParticipants, isParticipant) && Derby_IsValid(block.bestDistances) &&
           Derby_IsValid(block.bestScores);
}

bool Practice_IsValid(const BattingPracticeBlock& block)
{
    return IsRosterPlace(block.iBatterTeam, block.iBatterSlot) && Player_IsValid(block.PracticePitcher) &&
           InRange(block.nPitcherQuality, 1, 10) && InRange(block.nPitcherArm, 1, 10);
}
