/*
 * Stores batting lines for a past year and for the game being played, then reads them back as rows
 * for different periods and kinds of game.
 */
#include "shell/lineups/ManagementRows.h"

#include "league/GameRecord.h"
#include "league/SeasonRecord.h"

#include <gtest/gtest.h>

namespace {

constexpr int ITEM_CAREER = 0, ITEM_PREVIOUS = 1, ITEM_CURRENT = 2;

enum GameKind { EXHIBITION, REGULAR_SEASON, PLAYOFF, ALL_STAR };

void StartGame(GameKind kind)
{
    Game_ClearRecord(g_pGame);
    // An all-star game sets bSeasonGame too, so that flag alone doesn't mean a regular season
    // game.
    g_pGame->bSeasonGame = kind != EXHIBITION;
    g_pGame->bPlayoffGame = kind == PLAYOFF;
    g_pGame->bAllStarGame = kind == ALL_STAR;
}

} // namespace

TEST(ManagementRows, TheCareerTakesInTheGameBeingPlayedOnlyInARegularSeasonGame)
{
    Season_Free(&g_season);
    g_season.iYear = 2001;
    PlayerRecord player{};
    player.id = 7;
    // Three hits in the past year, one in the game being played.
    Stats_AddBatting(&g_season.playerStats, {.fAtBats = 4, .fHits = 3}, player.id, HAND_LEFT, 2000);
    // The line of the game is kept under YEAR_GAME and not under 2001, so a career total can leave
    // it out: 3 hits without it, 3 + 1 = 4 with it.
    Stats_AddBatting(&g_season.playerStats, {.fAtBats = 1, .fHits = 1}, player.id, HAND_RIGHT, YEAR_GAME);

    const struct {
        GameKind kind;
        int iItem, iItemYear;
        float fHits;
    } cases[] = {
        {EXHIBITION, ITEM_CAREER, 0, 3},
        {REGULAR_SEASON, ITEM_CAREER, 0, 4},
        {PLAYOFF, ITEM_CAREER, 0, 3},
        {ALL_STAR, ITEM_CAREER, 0, 3},
        {REGULAR_SEASON, ITEM_PREVIOUS, 0, 3},
        {REGULAR_SEASON, ITEM_CURRENT, 2001, 1},
        {PLAYOFF, ITEM_CURRENT, YEAR_PLAYOFFS, 1},
        {ALL_STAR, ITEM_CURRENT, 2001, 0},
    };
    for (const auto& [kind, iItem, iItemYear, fHits] : cases) {
        StartGame(kind);
        const StatsPeriod period = Shell_MakeStatsPeriod(iItem, iItemYear, HAND_BOTH);
        EXPECT_EQ(Shell_MakeBattingRow(&player, period)[STATCOL_H], fHits) << "game " << kind << ", item " << iItem;
    }
    Game_ClearRecord(g_pGame);
    Season_Free(&g_season);
}
