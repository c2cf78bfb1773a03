/*
 * Keeps the box score's extra notes: umpires, weather, positions played and runners left on base.
 * BoxScore_BeginGame clears g_boxScore and enters the starters, and later calls add to it. Each
 * player's notes sit at his index in the team's player list, which FindNotes works out from his
 * record's address.
 */
#include "game/BoxScoreKeeping.h"

#include "base/Random.h"
#include "base/Text.h"

#include <algorithm>
#include <string>
#include <utility>

BoxScoreWriter g_boxScore;

namespace {

constexpr int LOWEST_TEMPERATURE = 68;
// Temperatures run from 68 to 86.
constexpr int TEMPERATURE_COUNT = 19;

/// By PlayerPosition.
constexpr const char* POSITIONS[] = {"", "p", "c", "1b", "2b", "3b", "ss", "lf", "cf", "rf", "dh"};

int (*writer)(int iMode, GameRecord* pGame, bool bForce) = nullptr;

int Draw(int nChoices)
{
    return RANDOM_Index(RANDOM_PLAY, nChoices);
}

void DrawUmpires()
{
    bool abUsed[BOX_SCORE_UMPIRE_NAMES] = {};
    for (int& iUmpire : g_boxScore.aiUmpires) {
        do {
            // Draws again until the name is unused, so there must be at least as many names as
            // umpires or the loop never ends.
            iUmpire = Draw(BOX_SCORE_UMPIRE_NAMES);
        } while (std::exchange(abUsed[iUmpire], true));
    }
}

BoxScorePlayerNotes* FindNotes(const GameRecord* pGame, int iSide, const PlayerRecord* pPlayer)
{
    const auto players = pGame->aTeams[iSide].Players();
    // Matches by address, so a copy of a player's record isn't found and gives null.
    const auto found = std::ranges::find(players, pPlayer, [](const PlayerRecord& player) { return &player; });
    return found == players.end() ? nullptr : &g_boxScore.aaPlayers[iSide][found - players.begin()];
}

void AppendPosition(BoxScorePlayerNotes* pNotes, std::string_view position)
{
    if (!pNotes || position.empty()) {
        return;
    }
    const std::string played = pNotes->achPositions;
    // Looks only at the last position: " ss" stays as it is for another "ss", but " ss-2b" becomes
    // " ss-2b-ss". The first entry gets a leading space, and one that wouldn't fit is dropped
    // whole.
    const bool bAlreadyThere =
        played.size() > position.size() && Text_EqualNoCase(played.substr(played.size() - position.size()), position);
    if (!bAlreadyThere && played.size() + position.size() + 1 < POSITIONS_TEXT_SIZE) {
        Text_Copy(pNotes->achPositions, played + (played.empty() ? " " : "-") + std::string(position));
    }
}

} // namespace

void BoxScore_BeginGame(GameRecord* pGame)
{
    g_boxScore = {};
    DrawUmpires();
    g_boxScore.iTemperature = LOWEST_TEMPERATURE + Draw(TEMPERATURE_COUNT);
    g_boxScore.iWeather = Draw(BOX_SCORE_WEATHERS);
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
        const TeamBlock& team = pGame->aTeams[iSide];
        for (const auto& [pPlayer, iPosition] : team.aLineup) {
            AppendPosition(FindNotes(pGame, iSide, pPlayer), POSITIONS[iPosition]);
        }
        if (pGame->settings.bUseDH) {
            // With the DH the pitcher isn't in the batting lineup, so he is entered separately.
            AppendPosition(FindNotes(pGame, iSide, team.pPitcher), POSITIONS[POSITION_PITCHER]);
        }
    }
}

void BoxScore_AddPosition(int iSide, const PlayerRecord* pPlayer, std::string_view position)
{
    AppendPosition(FindNotes(g_pGame, iSide, pPlayer), position);
}

void BoxScore_UpdateSubstitutePositions(GameRecord* pGame)
{
    for (const auto& [pPlayer, iPosition] : pGame->pFielding->aLineup) {
        BoxScorePlayerNotes* pNotes = FindNotes(pGame, 1 - pGame->iSideAtBat, pPlayer);
        if (pNotes &&
            (Text_EqualNoCase(pNotes->achPositions, " ph") || Text_EqualNoCase(pNotes->achPositions, " pr"))) {
            AppendPosition(pNotes, POSITIONS[iPosition]);
        }
    }
}

void BoxScore_AddLeftOnBase(GameRecord* pGame, int nRunners, int iOutsBefore, int iRunsBefore)
{
    // Charges the batter only when the play made an out and his side didn't score.
    if (pGame->iOuts <= iOutsBefore || pGame->aiRuns[pGame->iSideAtBat] != iRunsBefore) {
        return;
    }
    if (BoxScorePlayerNotes* pNotes = FindNotes(pGame, pGame->iSideAtBat, pGame->pBatting->Batter())) {
        pNotes->nLeftOnBase += nRunners;
    }
}

void Game_SetBoxScoreWriter(int (*write)(int iMode, GameRecord* pGame, bool bForce))
{
    writer = write;
}

void Game_WriteBoxScore(GameRecord* pGame)
{
    // Until a writer is set, nothing is written.
    if (writer)
        writer(0, pGame, false);
}
