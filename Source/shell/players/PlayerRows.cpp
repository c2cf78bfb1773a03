/*
 * Builds the list rows in which players are shown and decides which level's statistics a row
 * should carry. Both fill functions start from the same identity cells and then add batting or
 * pitching totals under one set of formulas, so the two kinds of row agree. The level functions
 * compare games played, on the mound for pitchers and at the plate for others, read from the
 * season's statistics.
 */
#include "shell/players/PlayerRows.h"

#include "base/Text.h"
#include "league/SeasonRecord.h"

namespace {

constexpr const char* LEVEL_NOTES[NUM_LEVELS] = {" [Majors]", " [AAA]", " [AA]", " [Rookie-A]"};

/// Runs created take sacrifice flies off their divisor, and K/9 divides by the innings as shown.
constexpr StatFormulas ROW_FORMULAS = {.bSubtractSacrificeFlies = true, .bPerShownInnings = true};

// The cells common to both kinds of row; the row also keeps the player's pointer as its source.
CPlayerListRow Identity(PlayerRecord* pPlayer, std::string_view team, std::string_view batsThrows)
{
    CPlayerListRow row(pPlayer);
    row.SetText(STATCOL_PLAYER, Text_Format("%s, %s", pPlayer->achLastName, pPlayer->achFirstName));
    row.SetText(STATCOL_TEAM, team);
    row.SetText(STATCOL_BATS_THROWS, batsThrows);
    return row;
}

/// A pitcher's games on the mound, anyone else's at the plate.
float GamesAt(const PlayerRecord& player, int iYear, int iLevel)
{
    return Player_IsPitcher(&player)
               ? Stats_GetPitching(&g_season.playerStats, player.id, iYear, HAND_BOTH, iLevel).fGames
               : Stats_GetBatting(&g_season.playerStats, player.id, iYear, HAND_BOTH, iLevel).fGames;
}

} // namespace

std::string PlayerRow_GetBatsThrows(const PlayerRecord& player)
{
    const char* pszBats = player.iBats == HAND_LEFT ? "L" : player.iBats == HAND_SWITCH ? "S" : "R";
    return std::string(pszBats) + (player.iThrows == HAND_LEFT ? "-L" : "-R");
}

CPlayerListRow PlayerRow_FillBatting(PlayerRecord* pPlayer, const BattingTotals& totals, std::string_view team,
                                     std::string_view batsThrows)
{
    CPlayerListRow row = Identity(pPlayer, team, batsThrows);
    Row_SetBatting(row, totals, ROW_FORMULAS);
    return row;
}

CPlayerListRow PlayerRow_FillPitching(PlayerRecord* pPlayer, const PitchingTotals& totals, std::string_view team,
                                      std::string_view batsThrows)
{
    CPlayerListRow row = Identity(pPlayer, team, batsThrows);
    Row_SetPitching(row, totals, ROW_FORMULAS);
    return row;
}

int PlayerRow_LevelPlayedAt(const PlayerRecord& player, int iYear)
{
    int iMost = LEVEL_MAJORS;
    float fMostGames = 0;
    for (int iLevel = LEVEL_MAJORS; iLevel < NUM_LEVELS; iLevel++) {
        // Only strictly more games replace the level held, so ties go to the earlier one: 10 games
        // in each of two levels keep the first. With no games at all the starting Majors stand.
        if (const float fGames = GamesAt(player, iYear, iLevel); fGames > fMostGames) {
            iMost = iLevel;
            fMostGames = fGames;
        }
    }
    return iMost;
}

int PlayerRow_LineLevel(const PlayerRecord& player, int iYear, int iShown)
{
    if (GamesAt(player, iYear, iShown) > 0)
        return iShown;
    const int iMost = PlayerRow_LevelPlayedAt(player, iYear);
    // The Majors also come back for a man without games, so the count is tested again before that
    // level is trusted over the list's own.
    return GamesAt(player, iYear, iMost) > 0 ? iMost : iShown;
}

std::string PlayerRow_LevelNote(int iLevel, int iShown)
{
    return iLevel != iShown && iLevel >= 0 && iLevel < NUM_LEVELS ? LEVEL_NOTES[iLevel] : "";
}
