#include "bench/SeasonPlay.h"

#include "bench/TriplePlayChances.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/SeasonRecord.h"
#include "league/Stats.h"

#include <gtest/gtest.h>

#include <ranges>
#include <vector>

namespace {

constexpr std::uint32_t SEED = 3;
constexpr int GAMES_ON_FIELD = 5;
/// The games on the field spread over the year: the first comes after this share of its days, the last in its end.
constexpr double FIRST_GAME_SHARE = 0.1;
constexpr double LAST_GAME_SHARE = 0.9;

/// What a game on the field was and whom its clubs kept out of it.
struct Seen {
    FieldGame played;
    int aiTeams[NUM_SIDES];
    int aiRuns[NUM_SIDES];
    int nSidelined = 0;        ///< Men of the two clubs hurt or suspended as the game began.
    int nSidelinedPlaying = 0; ///< Of them, those who batted or pitched in it.
};

bool Played(const GameRecord& game, int id)
{
    return Stats_GetBatting(game.pStats, id, YEAR_GAME).fGames > 0 ||
           Stats_GetPitching(game.pStats, id, YEAR_GAME).fGames > 0;
}

Seen Look(const GameRecord& game, const FieldGame& played)
{
    Seen seen = {.played = played};
    for (int iSide = 0; iSide < NUM_SIDES; ++iSide) {
        seen.aiTeams[iSide] = game.aTeams[iSide].iTeam;
        seen.aiRuns[iSide] = game.aiRuns[iSide];
    }
    // The season records the game's wear after this: its men are as the earlier games left them.
    for (const PlayerRecord& player : g_season.players.byId | std::views::values) {
        const bool bOfGame = player.iTeam == seen.aiTeams[SIDE_HOME] || player.iTeam == seen.aiTeams[SIDE_VISITORS];
        const bool bUp = player.iLevel == LEVEL_MAJORS || player.iLevel == LEVEL_DISABLED;
        if (bOfGame && bUp && Player_IsSidelined(&player)) {
            ++seen.nSidelined;
            seen.nSidelinedPlaying += Played(game, player.id);
        }
    }
    return seen;
}

int LastScheduledDay()
{
    int iLast = 0;
    for (int iDay = 0; iDay < SCHEDULE_DAYS; ++iDay) {
        for (const ScheduleGame& game : g_season.aSchedule[iDay]) {
            iLast = game.IsScheduled() ? iDay : iLast;
        }
    }
    return iLast;
}

/// The games on the field are games of the season: on its dates, between the clubs its schedule pairs, among men worn
/// and hurt by the games before them, whom their managers keep out; and their results stand in the schedule.
TEST(SeasonPlay, PlaysGamesOfTheSeasonOnTheField)
{
    std::vector<Seen> games;
    ASSERT_TRUE(SeasonPlay_PlayOnField(SEED, GAMES_ON_FIELD, [&](const GameRecord& game, const FieldGame& played) {
        games.push_back(Look(game, played));
        return true;
    }));
    ASSERT_EQ(games.size(), static_cast<std::size_t>(GAMES_ON_FIELD));
    const int iLastDay = LastScheduledDay();
    EXPECT_GT(games.front().played.iDay, FIRST_GAME_SHARE * iLastDay);
    EXPECT_GT(games.back().played.iDay, LAST_GAME_SHARE * iLastDay);
    int nSidelined = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const Seen& seen = games[i];
        if (i > 0) {
            EXPECT_GT(seen.played.iDay, games[i - 1].played.iDay) << "game " << i;
        }
        const ScheduleGame& entry = g_season.aSchedule[seen.played.iDay][seen.played.iSlot];
        EXPECT_EQ(entry.iHomeTeam, seen.aiTeams[SIDE_HOME]) << "game " << i;
        EXPECT_EQ(entry.iVisitingTeam, seen.aiTeams[SIDE_VISITORS]) << "game " << i;
        EXPECT_EQ(entry.nHomeRuns, seen.aiRuns[SIDE_HOME]) << "game " << i;
        EXPECT_EQ(entry.nVisitingRuns, seen.aiRuns[SIDE_VISITORS]) << "game " << i;
        EXPECT_GT(seen.played.nSteps, 0) << "game " << i;
        EXPECT_EQ(seen.nSidelinedPlaying, 0) << "game " << i;
        nSidelined += seen.nSidelined;
    }
    EXPECT_GT(nSidelined, 0) << "the clubs on the field carry no wear of a season";
}

/// What the games of a run came to, as their event logs hash.
std::uint64_t HashGames(int nGames, const FieldStepSeen& stepSeen, int* pnSteps)
{
    std::uint64_t uHash = EVENT_HASH_START;
    *pnSteps = 0;
    EXPECT_TRUE(SeasonPlay_PlayOnField(
        SEED, nGames,
        [&](const GameRecord&, const FieldGame& played) {
            uHash = Game_HashEvents(uHash);
            *pnSteps += played.nSteps;
            return true;
        },
        stepSeen));
    return uHash;
}

/// The games bench looks on after every step to follow the balls put in play with men on first and second; looking
/// changes nothing in the games, and it sees every step of them.
TEST(SeasonPlay, ALookAfterEveryStepLeavesTheGamesAsTheyWere)
{
    constexpr int GAMES = 2;
    int nSteps = 0;
    const std::uint64_t uUnwatched = HashGames(GAMES, {}, &nSteps);
    TriplePlayChances chances;
    int nSeen = 0;
    int nWatchedSteps = 0;
    const std::uint64_t uWatched = HashGames(
        GAMES,
        [&] {
            TriplePlayChances_Watch(chances);
            ++nSeen;
        },
        &nWatchedSteps);
    EXPECT_EQ(uWatched, uUnwatched);
    EXPECT_EQ(nWatchedSteps, nSteps);
    EXPECT_EQ(nSeen, nSteps);
    int nPlays = 0;
    for (const auto& byHandler : chances.byKind) {
        for (const OutCounts& outs : byHandler) {
            nPlays += outs[0] + outs[1] + outs[2] + outs[3];
        }
    }
    EXPECT_GT(nPlays, 0) << "the watcher saw the balls put in play";
}

} // namespace
