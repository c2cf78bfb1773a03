// Runs whole years of computer clubs through the season's real driver: the regular season, the playoffs and the way
// into the next year, and adds up what the Majors did.

#include "base/Random.h"
#include "base/Text.h"
#include "bench/Bench.h"
#include "bench/StatWords.h"
#include "game/EventLog.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "league/Schedule.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"
#include "league/SeasonTransition.h"
#include "platform/ui/Dialog.h"
#include "shell/lineups/Standings.h"
#include "shell/season/SeasonDriver.h"

#include <algorithm>

namespace {

/// Counts what only the event logs know, game by game.
class YearCounter : public SeasonRunView {
public:
    void OnGameRecorded() override
    {
        ++nGames;
        // The runs of every game, in order, tell whether two runs of a seed went alike.
        for (const int nRuns : g_pGame->aiRuns) {
            uHash = (uHash ^ static_cast<std::uint64_t>(nRuns)) * 1099511628211ull;
        }
        if (!g_pGame->bPlayoffGame && !g_pGame->bAllStarGame) {
            ++nRegularGames;
            nHomeWins += g_pGame->aiRuns[SIDE_HOME] > g_pGame->aiRuns[SIDE_VISITORS];
            for (const GameEvent& event : EventLog_GetEvents()) {
                nDoublePlays += event.iType == EVENT_DOUBLE_PLAY;
            }
        }
    }

    int nGames = 0;
    int nRegularGames = 0;
    int nHomeWins = 0;
    int nDoublePlays = 0;
    std::uint64_t uHash = EVENT_HASH_START;
};

bool StartSeason(bool bBoxScores)
{
    if (!Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER)) {
        return Bench_Fail("The default rosters could not be loaded: " + Season_GetSlotError());
    }
    for (TeamRecord& team : g_season.aTeams) {
        team.iManagedBy = MANAGED_BY_COMPUTER;
    }
    g_season.options.nGames = 162;
    g_season.options.bSaveBoxScores = bBoxScores;
    g_season.options.bCloseAfterPlayoffs = 1;
    g_season.iSeasonTransition = SEASON_REGULAR;
    g_pGame->bSeasonGame = true;
    if (bBoxScores && !Season_ClearBoxScoreFile()) {
        return Bench_Fail("The season's box score file could not be made.");
    }
    return true;
}

bool MakeSchedule()
{
    Shell_ResetClinchList();
    g_pGame->bPlayoffGame = false;
    g_pGame->bSeasonGame = true;
    if (!Schedule_Generate(&g_season, INTERLEAGUE_EVEN, true, true)) {
        return Bench_Fail("No schedule could be made.");
    }
    return true;
}

void PlayRegularSeason(YearCounter& counter)
{
    season_over = false;
    for (int iRun = 0; iRun < 10 && !season_over; ++iRun) {
        Shell_ListRemainingGames();
        sim_to_playoffs = true;
        selected_game = 0;
        Shell_RunSimulation(PLAY_SIMULATE, &counter, true);
    }
}

bool IsRosterLegal(const TeamRecord& team)
{
    const auto nMajors =
        std::ranges::count_if(team.apRoster, [](const PlayerRecord* p) { return p && p->iLevel == LEVEL_MAJORS; });
    return nMajors >= 20 && nMajors <= g_season.options.iRosterSize + 15;
}

/// The year's leaders, the heaviest workloads, and whether the better half of the regulars outhit the other half.
Json Leaders()
{
    const float fQualify = 3.1f * static_cast<float>(g_season.options.nGames);
    float fHomeRuns = 0, fAverage = 0, fRunsBattedIn = 0, fWins = 0, fSaves = 0, fInnings = 0, fStrikeouts = 0;
    float fEarnedRunAverage = 99, fCompleteGames = 0;
    std::vector<std::pair<float, float>> regulars; // rating, on-base plus slugging
    for (const auto& [id, player] : g_season.players.byId) {
        const BattingTotals b = Stats_GetBatting(&g_season.playerStats, id, g_season.iYear);
        const PitchingTotals p = Stats_GetPitching(&g_season.playerStats, id, g_season.iYear);
        fHomeRuns = std::max(fHomeRuns, b.fHomeRuns);
        fRunsBattedIn = std::max(fRunsBattedIn, b.fRunsBattedIn);
        fWins = std::max(fWins, p.fWins);
        fSaves = std::max(fSaves, p.fSaves);
        fInnings = std::max(fInnings, p.fOuts / 3);
        fStrikeouts = std::max(fStrikeouts, p.fStrikeouts);
        fCompleteGames = std::max(fCompleteGames, p.fCompleteGames);
        const float fPlateAppearances = b.fAtBats + b.fWalks + b.fHitByPitch + b.fSacrificeFlies;
        if (fPlateAppearances >= fQualify && b.fAtBats > 0) {
            fAverage = std::max(fAverage, b.fHits / b.fAtBats);
            const float fBases = b.fHits + b.fDoubles + 2 * b.fTriples + 3 * b.fHomeRuns;
            regulars.emplace_back(player.fRunProduction,
                                  (b.fHits + b.fWalks + b.fHitByPitch) / fPlateAppearances + fBases / b.fAtBats);
        }
        if (p.fOuts >= 3 * static_cast<float>(g_season.options.nGames)) {
            fEarnedRunAverage = std::min(fEarnedRunAverage, 27 * p.fEarnedRuns / p.fOuts);
        }
    }
    std::ranges::sort(regulars, std::greater{});
    float afHalves[2] = {};
    for (std::size_t i = 0; i < regulars.size(); ++i) {
        afHalves[i * 2 / std::max<std::size_t>(1, regulars.size())] += regulars[i].second;
    }
    const float fHalf = static_cast<float>(std::max<std::size_t>(1, regulars.size() / 2));
    return Json()
        .Number("hr", fHomeRuns)
        .Number("avg", fAverage)
        .Number("rbi", fRunsBattedIn)
        .Number("w", fWins)
        .Number("sv", fSaves)
        .Number("era", fEarnedRunAverage)
        .Number("k", fStrikeouts)
        .Number("ip", fInnings)
        .Number("cg", fCompleteGames)
        .Number("qualified_batters", static_cast<double>(regulars.size()))
        .Number("better_half_ops", afHalves[0] / fHalf)
        .Number("other_half_ops", afHalves[1] / fHalf);
}

bool RunSeason(const BenchOptions& options, Json& result)
{
    const auto uSeed = static_cast<std::uint32_t>(options.Number("--seed", 1));
    const int nYears = options.Number("--years", 1);
    const bool bBoxScores = options.Has("--box-scores");
    Ui_SetMessageAnswerer([](std::string_view, MessageButtons buttons) { return buttons == MB_OK ? IDOK : IDYES; });
    RANDOM_Seed(uSeed);
    if (!StartSeason(bBoxScores)) {
        return false;
    }
    Json years = Json::Array();
    bool bAllLegal = true;
    for (int iYear = 0; iYear < nYears; ++iYear) {
        const double start = Bench_Seconds();
        if (!MakeSchedule()) {
            return false;
        }
        YearCounter counter;
        const auto countTrades = [] { return std::ranges::count(g_season.news, NEWS_TRADE, &NewsItem::iType); };
        const auto nTradesBefore = countTrades();
        PlayRegularSeason(counter);
        const auto nTrades = countTrades() - nTradesBefore;
        const int nRegular = counter.nRegularGames;
        while (Shell_SimulatePlayoffGame(&counter)) {
        }
        Season_ClosePlayoffs(&g_season);
        const int iChampion = g_season.aSeries[FINAL_SERIES].iWinner;

        Json wins = Json::Array();
        BattingTotals batting;
        PitchingTotals pitching;
        FieldingTotals fielding;
        for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam) {
            wins.Number("", g_season.aTeams[iTeam].nWins);
            batting += Stats_GetBatting(&g_season.teamStats, iTeam, g_season.iYear);
            pitching += Stats_GetPitching(&g_season.teamStats, iTeam, g_season.iYear);
            fielding += Stats_GetFielding(&g_season.teamStats, iTeam, g_season.iYear);
            bAllLegal &= IsRosterLegal(g_season.aTeams[iTeam]);
        }
        Json majors;
        majors.Number("games", nRegular)
            .Nested("batting", StatTotalsToJson(batting, BATTING_WORDS))
            .Nested("pitching", StatTotalsToJson(pitching, PITCHING_WORDS))
            .Nested("fielding", StatTotalsToJson(fielding, FIELDING_WORDS))
            .Number("double_plays", counter.nDoublePlays)
            .Nested("leaders", Leaders());
        const std::string champion = iChampion >= 0 ? g_season.aTeams[iChampion].names.achName : "";
        const int iSeasonYear = g_season.iYear;

        Season_CloseYear(&g_season);
        Season_AssignRookies(&g_season);
        Season_OpenNextYear(&g_season);

        years.Nested("", Json()
                             .Number("year", iSeasonYear)
                             .Number("games", counter.nGames)
                             .Number("seconds", Bench_Seconds() - start)
                             .Nested("wins", wins)
                             .Number("home_wins", counter.nHomeWins)
                             .Number("trades", static_cast<double>(nTrades))
                             .Text("champion", champion)
                             .Text("hash", Text_Format("%016llx", static_cast<unsigned long long>(counter.uHash)))
                             .Nested("majors", majors));
    }
    const double saveStart = Bench_Seconds();
    const bool bSaved = Season_SaveSlot(&g_season, "Stats\\Saves\\BenchSeason");
    const double saveSeconds = Bench_Seconds() - saveStart;
    const double loadStart = Bench_Seconds();
    const bool bLoaded = bSaved && Season_LoadSlot(&g_season, "Stats\\Saves\\BenchSeason");
    result.Nested("years", years)
        .Flag("legal_rosters", bAllLegal)
        .Number("save_seconds", saveSeconds)
        .Number("load_seconds", Bench_Seconds() - loadStart)
        .Number("peak_mb", Bench_PeakMegabytes());
    if (!bLoaded) {
        return Bench_Fail("The season could not be saved and loaded again: " + Season_GetSlotError());
    }
    return true;
}

const BenchCommand season("season", "--seed S --years N [--box-scores]", RunSeason);

} // namespace
