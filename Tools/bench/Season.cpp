// Runs whole years of computer clubs through the season's real driver: the regular season, the playoffs and the way
// into the next year, and adds up what the Majors did.

#include "base/File.h"
#include "base/Random.h"
#include "base/Text.h"
#include "bench/Bench.h"
#include "bench/Majors2000.h"
#include "bench/StatWords.h"
#include "game/EventLog.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "league/Ratings.h"
#include "league/Roster.h"
#include "league/Schedule.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"
#include "league/SeasonTransition.h"
#include "platform/ui/Dialog.h"
#include "shell/lineups/LeagueChecks.h"
#include "shell/lineups/Standings.h"
#include "shell/season/BoxScore.h"
#include "shell/season/CustomLeague.h"
#include "shell/season/CustomScheduleDialog.h"
#include "shell/season/Draft.h"
#include "shell/season/SeasonDriver.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

/// One more value into a running hash, which starts as EVENT_HASH_START.
std::uint64_t FoldIntoHash(std::uint64_t uHash, std::uint64_t uValue)
{
    return (uHash ^ uValue) * 1099511628211ull;
}

/// Counts what only the event logs know, game by game.
class YearCounter : public SeasonRunView {
public:
    void OnGameRecorded() override
    {
        ++nGames;
        // The runs of every game, in order, tell whether two runs of a seed went alike.
        for (const int nRuns : g_pGame->aiRuns) {
            uHash = FoldIntoHash(uHash, static_cast<std::uint64_t>(nRuns));
        }
        if (g_pGame->bPlayoffGame) {
            nPlayoffRuns += g_pGame->aiRuns[0] + g_pGame->aiRuns[1];
            ++nPlayoffGames;
        }
        if (!g_pGame->bPlayoffGame && !g_pGame->bAllStarGame) {
            ++nRegularGames;
            nHomeWins += g_pGame->aiRuns[SIDE_HOME] > g_pGame->aiRuns[SIDE_VISITORS];
            Majors2000_CountGame(tally, *g_pGame);
        }
    }

    int nGames = 0;
    int nRegularGames = 0;
    int nHomeWins = 0;
    MajorsTally tally; ///< Only its plays and men left on base: the season's books hold the rest.
    int nPlayoffGames = 0;
    int nPlayoffRuns = 0;
    std::uint64_t uHash = EVENT_HASH_START;
};

/// A season saved before its first game goes on as it was left: its league, schedule and managers.
bool ResumeSeason(const std::string& folder, bool bBoxScores)
{
    if (!Season_LoadSlot(&g_season, folder)) {
        return Bench_Fail("The season could not be loaded: " + Season_GetSlotError());
    }
    g_season.options.bSaveBoxScores = bBoxScores;
    g_season.options.bCloseAfterPlayoffs = 1;
    g_pGame->bSeasonGame = true;
    g_pGame->bCustomLeague = g_season.bCustomLeague != 0;
    return !bBoxScores || Season_ClearBoxScoreFile() || Bench_Fail("The season's box score file could not be made.");
}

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

/// What a custom league is asked for: so many leagues and divisions, and whether its rosters are drafted.
struct CustomLeagueChoice {
    int nLeagues = 0; ///< 0: the standard league.
    int nDivisions = 0;
    int nTeams = NUM_CLUBS;
    bool bDraft = false;
    std::string source = std::string(DEFAULT_ROSTER_FOLDER); ///< Where its clubs come from.
};

/// Builds a custom league of every standard club, dealt round the divisions, the way its set-up screens do.
bool StartCustomLeague(const CustomLeagueChoice& choice, bool bBoxScores)
{
    Season_Free(&g_season);
    g_season.options = SeasonOptions{};
    g_season.options.bSaveBoxScores = bBoxScores;
    g_season.draft.iDraftOrder = choice.bDraft ? DRAFT_ORDER_SNAKE : NO_DRAFT_ORDER;
    g_pGame->bSeasonGame = g_pGame->bCustomLeague = true;
    g_pGame->bPlayoffGame = g_pGame->bWorldSeries = g_pGame->bAllStarGame = false;
    std::unique_ptr<SeasonRecord> pSource = std::make_unique<SeasonRecord>();
    std::string sourceName;
    if (!CustomLeague_LoadSource(pSource, sourceName, choice.source)) {
        return Bench_Fail("The custom league's rosters could not be loaded: " + Season_GetSlotError());
    }
    g_season.iYear = pSource->iYear;
    CustomLeagueSources sources;
    CustomLeagueLayout layout{.nLeagues = choice.nLeagues, .nDivisions = choice.nDivisions};
    const int nDivisions = choice.nLeagues * choice.nDivisions;
    for (int iClub = 0; iClub < choice.nTeams; ++iClub) {
        std::string message;
        const int iSlot = CustomLeague_AddTeam(&g_season, *pSource, sourceName, iClub, sources, &message);
        if (iSlot < 0) {
            return Bench_Fail("A club could not join the custom league: " + message);
        }
        const int iDivision = iClub % nDivisions;
        layout.aDivisions[iDivision / choice.nDivisions][iDivision % choice.nDivisions].push_back(iSlot);
    }
    for (int iLeague = 0; iLeague < 2; ++iLeague) {
        layout.aLeagueNames[iLeague] = iLeague == 0 ? "First League" : "Second League";
        layout.abDH[iLeague] = iLeague == 0;
        for (int iDivision = 0; iDivision < DIVISIONS_PER_LEAGUE; ++iDivision) {
            layout.aDivisionNames[iLeague][iDivision] = Text_Format("Division %d", iDivision + 1);
        }
    }
    if (const std::string problem = CustomLeague_Check(layout); !problem.empty()) {
        return Bench_Fail(problem);
    }
    CustomLeague_Commit(&g_season, layout);
    Season_Free(pSource.get());
    return true;
}

/// The schedule options' OK and the choice of clubs for a custom league: nobody's, and a draft when one is set up.
bool MakeCustomSchedule()
{
    const char* pszInterleague = g_season.num_divisions > 1 ? "Favor Interdivision" : "None";
    const int nLength = Shell_GetScheduleLengthLimit(pszInterleague, g_season.num_leagues > 1);
    if (Shell_GenerateSchedule(nLength, pszInterleague, false, g_season.num_leagues > 1) != SCHEDULE_GENERATED) {
        return Bench_Fail(Text_Format("No custom schedule of %d games could be made.", nLength));
    }
    for (int iTeam = 0; iTeam < g_season.num_teams; iTeam++) {
        Roster_ManageLevels(&g_season, iTeam, 0, LEVEL_AAA, LEVEL_ROOKIE);
    }
    Shell_RenumberCustomLeagueTeams();
    constexpr int PLAYOFF_LENGTHS[NUM_PLAYOFF_ROUNDS] = {5, 7, 7};
    Shell_AfterScheduleMade(nLength, PLAYOFF_LENGTHS);
    for (TeamRecord& team : g_season.aTeams) {
        team.iManagedBy = MANAGED_BY_COMPUTER;
    }
    if (g_season.draft.iDraftOrder != NO_DRAFT_ORDER) {
        CDraft draft(&g_season, false);
        draft.bPacePicks = false;
        draft.Start();
        if (draft.Stage() != DRAFT_COMPLETE) {
            return Bench_Fail("The fantasy draft did not finish.");
        }
    }
    return true;
}

bool MakeSchedule()
{
    Shell_ResetClinchList();
    g_pGame->bPlayoffGame = false;
    g_pGame->bSeasonGame = true;
    const bool bCustom = g_season.bCustomLeague != 0;
    // As a new season of the game has it: interleague games between the divisions that face each other.
    const int iMode = !bCustom || g_season.num_divisions > 1 ? INTERLEAGUE_FAVOR_INTERDIVISION : INTERLEAGUE_NONE;
    if (!Schedule_Generate(&g_season, iMode, !bCustom, g_season.num_leagues > 1)) {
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

std::string FormatHash(std::uint64_t uHash)
{
    return Text_Format("%016llx", static_cast<unsigned long long>(uHash));
}

/// What the year's box scores came to, before the next year clears them: its size and a hash of its text, so that
/// two builds can be shown to write the same box scores.
struct BoxScoreFile {
    std::size_t nBytes = 0;
    std::uint64_t uHash = EVENT_HASH_START;
};

BoxScoreFile ReadBoxScoreFile()
{
    BoxScoreFile file;
    const std::optional<Bytes> contents = FILE_ReadAll(SEASON_BOX_SCORES_FILE, SEASON_TEXT_MAX_BYTES);
    if (!contents) {
        return file;
    }
    file.nBytes = contents->size();
    for (const std::uint8_t byte : *contents) {
        file.uHash = FoldIntoHash(file.uHash, byte);
    }
    return file;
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

/// How the year's schedule reads for its clubs: the last day, the most April days any club played, its days off and
/// runs of days, its series, and the stretches of interleague games.
Json DescribeSchedule()
{
    int iLastDay = -1, nMostApril = 0, nMostOff = 0, nMostOn = 0, nShortest = 99, nLongest = 0, nOffDays = 0;
    for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam) {
        int iFirst = -1, iLast = -1, nApril = 0;
        std::vector<int> opponents(SCHEDULE_DAYS, -1);
        for (int iDay = 0; iDay < SCHEDULE_DAYS; ++iDay) {
            for (const ScheduleGame& game : g_season.aSchedule[iDay]) {
                if (game.IsScheduled() && game.Involves(iTeam)) {
                    opponents[iDay] = game.iHomeTeam == iTeam ? game.iVisitingTeam : game.iHomeTeam;
                    iFirst = iFirst < 0 ? iDay : iFirst;
                    iLast = iDay;
                    nApril += iDay < 30;
                }
            }
        }
        iLastDay = std::max(iLastDay, iLast);
        nMostApril = std::max(nMostApril, nApril);
        int nOff = 0, nOn = 0, nSeries = 0;
        for (int iDay = std::max(0, iFirst); iDay <= iLast; ++iDay) {
            const bool bPlays = opponents[iDay] >= 0;
            nOff = bPlays ? 0 : nOff + 1;
            nOn = bPlays ? nOn + 1 : 0;
            nOffDays += !bPlays;
            nMostOff = std::max(nMostOff, nOff);
            nMostOn = std::max(nMostOn, nOn);
            const bool bSame = bPlays && iDay > iFirst && opponents[iDay] == opponents[iDay - 1];
            if (!bSame && nSeries > 0) {
                nShortest = std::min(nShortest, nSeries);
                nLongest = std::max(nLongest, nSeries);
            }
            nSeries = bSame ? nSeries + 1 : (bPlays ? 1 : 0);
        }
    }
    int nBlocks = 0, iLastInterleague = -99;
    for (int iDay = 0; iDay < SCHEDULE_DAYS; ++iDay) {
        for (const ScheduleGame& game : g_season.aSchedule[iDay]) {
            if (game.IsScheduled() && game.iHomeTeam < NUM_CLUBS && game.iVisitingTeam < NUM_CLUBS &&
                g_season.aTeams[game.iHomeTeam].iLeague != g_season.aTeams[game.iVisitingTeam].iLeague) {
                nBlocks += iDay - iLastInterleague > 4;
                iLastInterleague = iDay;
            }
        }
    }
    return Json()
        .Text("last_day", Season_FormatDayDate(iLastDay))
        .Number("most_april_days", nMostApril)
        .Number("off_days_per_club", static_cast<double>(nOffDays) / std::max(1, g_season.num_teams))
        .Number("most_days_off_in_a_row", nMostOff)
        .Number("most_days_in_a_row", nMostOn)
        .Number("shortest_series", nShortest)
        .Number("longest_series", nLongest)
        .Number("interleague_blocks", nBlocks);
}

/// The year's injuries in the news: how many, how many kinds, and the first of them as the news writes it.
Json DescribeInjuries()
{
    std::set<std::string> kinds;
    std::string first;
    int nInjuries = 0;
    for (const NewsItem& item : g_season.news) {
        if (item.iType != NEWS_INJURY) {
            continue;
        }
        const std::string text =
            Text_Format("%d days - %s%s", static_cast<int>(item.fValue), item.achText, item.achText2);
        first = first.empty() ? text : first;
        kinds.insert(std::string(item.achText) + item.achText2);
        ++nInjuries;
    }
    return Json().Number("count", nInjuries).Number("kinds", static_cast<double>(kinds.size())).Text("first", first);
}

/// Every player's arm and fielding grades, by id.
std::map<int, std::pair<int, int>> ReadFieldingGrades()
{
    std::map<int, std::pair<int, int>> grades;
    for (const auto& [id, player] : g_season.players.byId) {
        std::int8_t aiGrades[NUM_GRADES];
        Player_ComputeGrades(&player, aiGrades);
        grades[id] = {aiGrades[GRADE_ARM], aiGrades[GRADE_FIELDING]};
    }
    return grades;
}

/// How many of the players of both years had their arm and their fielding grade changed by the year's end.
Json CountGradeChanges(const std::map<int, std::pair<int, int>>& before)
{
    int nPlayers = 0, nArm = 0, nFielding = 0;
    for (const auto& [id, after] : ReadFieldingGrades()) {
        const auto found = before.find(id);
        if (found == before.end()) {
            continue;
        }
        ++nPlayers;
        nArm += found->second.first != after.first;
        nFielding += found->second.second != after.second;
    }
    return Json().Number("players", nPlayers).Number("arm_changed", nArm).Number("fielding_changed", nFielding);
}

bool RunSeason(const BenchOptions& options, Json& result)
{
    const auto uSeed = static_cast<std::uint32_t>(options.Number("--seed", 1));
    const int nYears = options.Number("--years", 1);
    const bool bBoxScores = options.Has("--box-scores");
    const CustomLeagueChoice custom{.nLeagues = options.Number("--custom-leagues", 0),
                                    .nDivisions = options.Number("--custom-divisions", DIVISIONS_PER_LEAGUE),
                                    .nTeams = options.Number("--custom-teams", NUM_CLUBS),
                                    .bDraft = options.Has("--draft"),
                                    .source = options.Text("--custom-source", DEFAULT_ROSTER_FOLDER)};
    if (custom.nLeagues < 0 || custom.nLeagues > 2 || custom.nDivisions < 1 ||
        custom.nDivisions > DIVISIONS_PER_LEAGUE || custom.nTeams < 1 || custom.nTeams > NUM_CLUBS) {
        return Bench_Fail("A custom league has one or two leagues of one to three divisions.");
    }
    Ui_SetMessageAnswerer([](std::string_view, MessageButtons buttons) { return buttons == MB_OK ? IDOK : IDYES; });
    RANDOM_Seed(uSeed);
    const std::string slot = options.Text("--slot");
    const bool bStarted = !slot.empty()         ? ResumeSeason(slot, bBoxScores)
                          : custom.nLeagues > 0 ? StartCustomLeague(custom, bBoxScores)
                                                : StartSeason(bBoxScores);
    if (!bStarted) {
        return false;
    }
    Json years = Json::Array();
    bool bAllLegal = true;
    for (int iYear = 0; iYear < nYears; ++iYear) {
        const double start = Bench_Seconds();
        const bool bScheduled =
            iYear > 0 ? MakeSchedule() : !slot.empty() || (custom.nLeagues > 0 ? MakeCustomSchedule() : MakeSchedule());
        if (!bScheduled) {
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
            .Number("double_plays", counter.tally.nDoublePlays)
            .Nested("leaders", Leaders());
        MajorsTally tally = counter.tally;
        tally.nGames = nRegular;
        tally.batting = batting;
        tally.pitching = pitching;
        tally.fielding = fielding;
        majors.Nested("against_2000", Majors2000_CompareGames(tally))
            .Nested("leaders_against_2000", Majors2000_CompareLeaders(g_season));
        const std::string champion = Season_ClubName(g_season, iChampion);
        const int iSeasonYear = g_season.iYear;
        // Reading the file back is no part of the year, so its time is left out of the year's seconds.
        const double readStart = Bench_Seconds();
        const BoxScoreFile boxScores = bBoxScores ? ReadBoxScoreFile() : BoxScoreFile{};
        const double readSeconds = Bench_Seconds() - readStart;

        const Json schedule = DescribeSchedule();
        const Json injuries = DescribeInjuries();
        const auto nOffers = static_cast<double>(g_season.tradeOffers.size() + g_season.declinedOffers.size());
        const auto gradesBefore = ReadFieldingGrades();
        Season_CloseYear(&g_season);
        Season_AssignRookies(&g_season);
        Season_OpenNextYear(&g_season);
        const Json gradeChanges = CountGradeChanges(gradesBefore);

        years.Nested("", Json()
                             .Number("year", iSeasonYear)
                             .Number("games", counter.nGames)
                             .Number("seconds", Bench_Seconds() - start - readSeconds)
                             .Nested("wins", wins)
                             .Number("home_wins", counter.nHomeWins)
                             .Number("playoff_games", counter.nPlayoffGames)
                             .Number("playoff_runs", counter.nPlayoffRuns)
                             .Number("trades", static_cast<double>(nTrades))
                             .Text("champion", champion)
                             .Text("hash", FormatHash(counter.uHash))
                             .Number("box_score_bytes", static_cast<double>(boxScores.nBytes))
                             .Text("box_score_hash", FormatHash(boxScores.uHash))
                             .Nested("majors", majors)
                             .Nested("grades", gradeChanges)
                             .Nested("schedule", schedule)
                             .Nested("injuries", injuries)
                             .Number("offers_to_people", nOffers));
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

const BenchCommand season("season",
                          "--seed S --years N [--box-scores] [--slot FOLDER] [--custom-leagues L [--custom-divisions "
                          "D] [--custom-teams N] [--custom-source FOLDER] [--draft]]",
                          RunSeason);

} // namespace
