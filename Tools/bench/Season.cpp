// Runs whole years of computer clubs through the season's real driver: the regular season, the playoffs and the way
// into the next year, and adds up what the Majors did.

#include "base/File.h"
#include "base/Random.h"
#include "base/Text.h"
#include "bench/Bench.h"
#include "bench/Majors2000.h"
#include "bench/SeasonPlay.h"
#include "bench/StatWords.h"
#include "game/Dugout.h"
#include "game/EventLog.h"
#include "game/GameSetup.h"
#include "game/ScoreBook.h"
#include "league/Closer.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/Ratings.h"
#include "league/Roster.h"
#include "league/Schedule.h"
#include "league/SeasonRecord.h"
#include "league/SeasonResults.h"
#include "league/SeasonSlot.h"
#include "league/SeasonTransition.h"
#include "platform/ui/Dialog.h"
#include "shell/lineups/LeagueChecks.h"
#include "shell/lineups/Standings.h"
#include "shell/season/BoxScore.h"
#include "shell/season/CustomLeague.h"
#include "shell/season/CustomScheduleDialog.h"
#include "shell/season/Draft.h"
#include "shell/season/LeagueNews.h"
#include "shell/season/SeasonDriver.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>

namespace {

/// How many of a club's most used batters the bench ranks by plate appearances: the regulars and the men after them.
constexpr std::size_t RANKED_BATTERS = 12;

/// One more value into a running hash, which starts as EVENT_HASH_START.
std::uint64_t FoldIntoHash(std::uint64_t uHash, std::uint64_t uValue)
{
    return (uHash ^ uValue) * 1099511628211ull;
}

/// Who started each playoff game, and which of them opened a series.
class PlayoffStarts {
public:
    struct Start {
        int id;
        bool bOpener;
        bool bFinal;
    };

    void Note()
    {
        const int nGame = ++anGames[g_season.cur_series];
        for (const TeamBlock& team : g_pGame->aTeams) {
            if (team.pStartingPitcher) {
                starts.push_back(
                    {team.pStartingPitcher->id % MIRROR_ID_OFFSET, nGame == 1, g_season.cur_series == FINAL_SERIES});
            }
        }
    }

    std::vector<Start> starts;

private:
    std::map<int, int> anGames;
};

/// Who closed for each club, game by game: how often the job changed hands and why, and for each save that went to
/// another man, why the closer did not take it.
class CloserWatch {
public:
    enum Change { CHANGE_FAILING, CHANGE_GONE, CHANGE_OTHER, NUM_CHANGES };
    enum Miss { MISS_PITCHED, MISS_TIRED, MISS_RESTED, MISS_NONE, NUM_MISSES };

    void Note()
    {
        for (const TeamBlock& team : g_pGame->aTeams) {
            if (team.iTeam < 0 || team.iTeam >= g_season.num_teams) {
                continue;
            }
            const PlayerRecord* pCloser = nullptr;
            for (const PlayerRecord& player : team.Players()) {
                pCloser = player.iRole == ROLE_CLOSER ? &player : pCloser;
            }
            NoteCloser(team.iTeam, pCloser ? pCloser->id % MIRROR_ID_OFFSET : NO_PLAYER);
            const PlayerRecord* pSaver = g_scoring.pSavingPitcher;
            if (pSaver && pSaver != pCloser &&
                std::ranges::count(team.Players(), pSaver, [](const auto& p) { return &p; })) {
                const Miss iMiss = !pCloser                           ? MISS_NONE
                                   : pCloser->nPitchesThrown > 0      ? MISS_PITCHED
                                   : Bullpen_IsCloserRested(*pCloser) ? MISS_RESTED
                                                                      : MISS_TIRED;
                ++anMisses[iMiss];
            }
        }
    }

    std::map<int, int> closers; ///< By club, the id of the man who closed its last game.
    int anChanges[NUM_CHANGES] = {};
    int anMisses[NUM_MISSES] = {};

private:
    void NoteCloser(int iTeam, int id)
    {
        const auto [found, bFirst] = closers.try_emplace(iTeam, id);
        if (bFirst || found->second == id) {
            return;
        }
        const PlayerRecord* pOld = Season_FindPlayer(&g_season, found->second);
        found->second = id;
        // Gone: traded, sent down, or hurt, which most often puts a man on the disabled list.
        const bool bGone = !pOld || pOld->iTeam != iTeam || pOld->iLevel != LEVEL_MAJORS || Player_IsSidelined(pOld);
        const Change iChange = bGone ? CHANGE_GONE
                               : Closer_IsFailing(Stats_GetPitching(&g_season.playerStats, pOld->id, g_season.iYear))
                                   ? CHANGE_FAILING
                                   : CHANGE_OTHER;
        ++anChanges[iChange];
    }
};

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
            playoffStarts.Note();
        }
        if (!g_pGame->bPlayoffGame && !g_pGame->bAllStarGame) {
            ++nRegularGames;
            Majors2000_CountGame(tally, *g_pGame);
            ClubLines_CountGame(clubLines, g_season, *g_pGame);
            closerWatch.Note();
        }
    }

    int nGames = 0;
    int nRegularGames = 0;
    MajorsTally tally; ///< Only what the games tell: the season's books hold the rest.
    ClubLines clubLines;
    int nPlayoffGames = 0;
    int nPlayoffRuns = 0;
    std::uint64_t uHash = EVENT_HASH_START;
    PlayoffStarts playoffStarts;
    CloserWatch closerWatch;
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
    if (!SeasonPlay_OpenDefaultLeague(bBoxScores)) {
        return Bench_Fail("The default rosters could not be loaded: " + Season_GetSlotError());
    }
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
    return SeasonPlay_MakeSchedule() || Bench_Fail("No schedule could be made.");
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
        if (b.PlateAppearances() >= fQualify && b.fAtBats > 0) {
            fAverage = std::max(fAverage, b.fHits / b.fAtBats);
            const float fBases = b.fHits + b.fDoubles + 2 * b.fTriples + 3 * b.fHomeRuns;
            const float fOnBaseChances = b.fAtBats + b.fWalks + b.fHitByPitch + b.fSacrificeFlies;
            regulars.emplace_back(player.fRunProduction,
                                  (b.fHits + b.fWalks + b.fHitByPitch) / fOnBaseChances + fBases / b.fAtBats);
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

/// How the year's schedule reads for its clubs: the first and last days, the most April days any club played, its
/// days off and runs of days (the All-Star break apart), its series (a run of games against one club in one park),
/// and the stretches of interleague games.
Json DescribeSchedule()
{
    int iAllStarDay = -1;
    for (int iDay = 0; iDay < SCHEDULE_DAYS; ++iDay) {
        for (const ScheduleGame& game : g_season.aSchedule[iDay]) {
            iAllStarDay = game.IsScheduled() && game.iHomeTeam >= NUM_CLUBS && game.iVisitingTeam >= NUM_CLUBS &&
                                  g_season.num_teams <= NUM_CLUBS
                              ? iDay
                              : iAllStarDay;
        }
    }
    const auto isBreak = [&](int iDay) { return iAllStarDay >= 0 && std::abs(iDay - iAllStarDay) <= 1; };
    int iFirstDay = 0, iLastDay = -1, nMostApril = 0, nMostOff = 0, nMostOn = 0, nShortest = 99, nLongest = 0;
    int nOffDays = 0, nFewestOff = 999, nMostOffDays = 0, nSingleGames = 0;
    for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam) {
        int iFirst = -1, iLast = -1, nApril = 0;
        std::vector<int> opponents(SCHEDULE_DAYS + 1, -1);
        std::vector<bool> abHome(SCHEDULE_DAYS + 1, false);
        for (int iDay = 0; iDay < SCHEDULE_DAYS; ++iDay) {
            for (const ScheduleGame& game : g_season.aSchedule[iDay]) {
                if (game.IsScheduled() && game.Involves(iTeam) && iDay != iAllStarDay) {
                    opponents[iDay] = game.iHomeTeam == iTeam ? game.iVisitingTeam : game.iHomeTeam;
                    abHome[iDay] = game.iHomeTeam == iTeam;
                    iFirst = iFirst < 0 ? iDay : iFirst;
                    iLast = iDay;
                    nApril += iDay < 30;
                }
            }
        }
        iFirstDay = std::max(iFirstDay, iFirst);
        iLastDay = std::max(iLastDay, iLast);
        nMostApril = std::max(nMostApril, nApril);
        int nOff = 0, nOn = 0, nSeries = 0, nClubOff = 0;
        for (int iDay = std::max(0, iFirst); iDay <= iLast + 1; ++iDay) {
            const bool bPlays = opponents[iDay] >= 0;
            const bool bSame =
                bPlays && iDay > iFirst && opponents[iDay] == opponents[iDay - 1] && abHome[iDay] == abHome[iDay - 1];
            if (!bSame && nSeries > 0) {
                nShortest = std::min(nShortest, nSeries);
                nLongest = std::max(nLongest, nSeries);
                nSingleGames += nSeries == 1;
            }
            nSeries = bSame ? nSeries + 1 : (bPlays ? 1 : 0);
            if (iDay > iLast || isBreak(iDay)) {
                nOff = nOn = 0;
                continue;
            }
            nOff = bPlays ? 0 : nOff + 1;
            nOn = bPlays ? nOn + 1 : 0;
            nClubOff += !bPlays;
            nMostOff = std::max(nMostOff, nOff);
            nMostOn = std::max(nMostOn, nOn);
        }
        nOffDays += nClubOff;
        nFewestOff = std::min(nFewestOff, nClubOff);
        nMostOffDays = std::max(nMostOffDays, nClubOff);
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
        .Text("latest_first_day", Season_FormatDayDate(iFirstDay))
        .Text("last_day", Season_FormatDayDate(iLastDay))
        .Number("most_april_days", nMostApril)
        .Number("off_days_per_club", static_cast<double>(nOffDays) / std::max(1, g_season.num_teams))
        .Number("fewest_off_days", nFewestOff)
        .Number("most_off_days", nMostOffDays)
        .Number("most_days_off_in_a_row", nMostOff)
        .Number("most_days_in_a_row", nMostOn)
        .Number("shortest_series", nShortest)
        .Number("longest_series", nLongest)
        .Number("one_game_series", nSingleGames)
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

/// The year's trades in the news: how many, between how many clubs, how many gave a pitcher for a batter, on which
/// days, and the first of them as the news writes it.
Json DescribeTrades(std::ptrdiff_t nBefore)
{
    std::set<int> clubs, days;
    int nTrades = 0, nPitcherForBatter = 0;
    std::ptrdiff_t nSeen = 0;
    for (const NewsItem& item : g_season.news) {
        if (item.iType != NEWS_TRADE || nSeen++ < nBefore) {
            continue;
        }
        ++nTrades;
        clubs.insert({item.iTeam, item.iOtherTeam});
        days.insert(item.iDay);
        const PlayerRecord* pGiven = Season_FindPlayer(&g_season, item.aIds[0]);
        const PlayerRecord* pTaken = Season_FindPlayer(&g_season, item.aIds[MAX_TRADE_PLAYERS]);
        nPitcherForBatter += pGiven && pTaken && Player_IsPitcher(pGiven) != Player_IsPitcher(pTaken);
    }
    // The news writes a trade on two lines.
    std::string text;
    News_FormatItems(g_season, NEWS_TRADE, "", text);
    std::string first = text.substr(0, text.find('\n', text.find('\n') + 1));
    std::ranges::replace(first, '\n', ' ');
    first.erase(std::ranges::unique(first, [](char a, char b) { return a == ' ' && b == ' '; }).begin(), first.end());
    return Json()
        .Number("count", nTrades)
        .Number("clubs", static_cast<double>(clubs.size()))
        .Number("pitcher_for_batter", nPitcherForBatter)
        .Number("days", static_cast<double>(days.size()))
        .Text("first", first);
}

/// A person takes over the club, and lets every trade offer wait unanswered so that all of them can be counted.
void HandClubToPerson(int iTeam)
{
    g_season.aTeams[iTeam].iManagedBy = MANAGED_BY_HUMAN;
    g_season.options.abInterrupt[INTERRUPT_TRADE_OFFERED] = 1;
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

/// The value at a share of the way up a sorted list; 0 for an empty one.
float AtShare(const std::vector<float>& sorted, float fShare)
{
    if (sorted.empty()) {
        return 0;
    }
    return sorted[static_cast<std::size_t>(fShare * static_cast<float>(sorted.size() - 1) + 0.5f)];
}

float EarnedRunAverage(const PitchingTotals& p)
{
    return p.fOuts > 0 ? 27 * p.fEarnedRuns / p.fOuts : 0.0f;
}

/// Each rank's median over the clubs that have a man at it, best first.
Json MedianOverClubs(std::span<std::vector<float>, RANKED_BATTERS> byRank)
{
    Json medians = Json::Array();
    for (std::vector<float>& rank : byRank) {
        std::ranges::sort(rank);
        medians.Number("", AtShare(rank, 0.5f));
    }
    return medians;
}

/// How much the regulars of each club played for it: the eight (nine with the DH) who came to the plate most often.
Json RegularsPlayingTime(ClubsAtWorkFigures& figures, const ClubLines& lines)
{
    struct Batter {
        float fPlateAppearances;
        float fGames;
    };
    std::vector<std::vector<Batter>> clubs(g_season.num_teams);
    std::vector<float> everyone, perGame, catcherGames(g_season.num_teams, 0.0f);
    for (const auto& [id, player] : g_season.players.byId) {
        const BattingTotals b = Stats_GetBatting(&g_season.playerStats, id, g_season.iYear);
        const float fPlateAppearances = b.PlateAppearances();
        if (Player_IsPitcher(&player) || fPlateAppearances == 0) {
            continue;
        }
        everyone.push_back(fPlateAppearances);
        if (b.fGames >= 140) {
            perGame.push_back(fPlateAppearances / b.fGames);
        }
    }
    // A club's regulars and catchers by what they did for it: a man traded in the year is each club's for his part.
    for (const auto& [key, line] : lines.byClubAndPlayer) {
        const auto& [iTeam, id] = key;
        const PlayerRecord* pPlayer = Season_FindPlayer(&g_season, id);
        const BattingTotals& b = line.batting;
        const float fPlateAppearances = b.PlateAppearances();
        if (!pPlayer || Player_IsPitcher(pPlayer) || fPlateAppearances == 0 || iTeam < 0 ||
            iTeam >= g_season.num_teams) {
            continue;
        }
        clubs[iTeam].push_back({fPlateAppearances, b.fGames});
        if (pPlayer->iMainPosition == POSITION_CATCHER) {
            catcherGames[iTeam] = std::max(catcherGames[iTeam], b.fGames);
        }
    }
    std::vector<float> regulars, regularGames;
    // By the place of his plate appearances on his club, in each league (with and without the DH).
    std::vector<float> byRank[2][RANKED_BATTERS];
    for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam) {
        std::vector<Batter>& club = clubs[iTeam];
        std::ranges::sort(club, std::greater{}, &Batter::fPlateAppearances);
        const bool bDH = g_season.aTeams[iTeam].bLeagueUsesDH;
        for (std::size_t iRank = 0; iRank < std::min(club.size(), RANKED_BATTERS); ++iRank) {
            byRank[bDH][iRank].push_back(club[iRank].fPlateAppearances);
        }
        club.resize(std::min(club.size(), std::size_t{bDH ? 9u : 8u}));
        for (const Batter& batter : club) {
            regulars.push_back(batter.fPlateAppearances);
            regularGames.push_back(batter.fGames);
        }
    }
    std::ranges::sort(regulars);
    std::ranges::sort(regularGames);
    std::ranges::sort(catcherGames);
    std::ranges::sort(everyone, std::greater{});
    std::ranges::sort(perGame);
    const auto countFrom = [&](float fLeast) {
        return std::ranges::count_if(everyone, [&](float f) { return f >= fLeast; });
    };
    figures.leaderPlateAppearances = everyone.empty() ? 0 : everyone[0];
    figures.regularsMedianPlateAppearances = AtShare(regulars, 0.5f);
    return Json()
        .Number("leader_pa", everyone.empty() ? 0 : everyone[0])
        .Number("tenth_pa", everyone.size() >= 10 ? everyone[9] : 0)
        .Number("players_650_pa", static_cast<double>(countFrom(650)))
        .Number("players_700_pa", static_cast<double>(countFrom(700)))
        .Number("regulars_median_pa", AtShare(regulars, 0.5f))
        .Number("regulars_quarter_pa", AtShare(regulars, 0.25f))
        .Number("regulars_600_pa",
                static_cast<double>(std::ranges::count_if(regulars, [](float f) { return f >= 600; })))
        .Number("regulars", static_cast<double>(regulars.size()))
        .Number("regulars_median_games", AtShare(regularGames, 0.5f))
        .Number("regulars_three_quarter_games", AtShare(regularGames, 0.75f))
        .Number("regulars_160_games",
                static_cast<double>(std::ranges::count_if(regularGames, [](float f) { return f >= 160; })))
        .Number("catchers_median_games", AtShare(catcherGames, 0.5f))
        .Nested("pa_by_club_rank_dh", MedianOverClubs(byRank[true]))
        .Nested("pa_by_club_rank_no_dh", MedianOverClubs(byRank[false]))
        .Number("pa_per_game_of_140_game_men", AtShare(perGame, 0.5f));
}

/// A club's year in the ninth: its wins, saves and blown saves, and what its top saver did for it.
Json ClubSavesRow(int iTeam, const PitchingTotals& club, const PitchingTotals& topSaver)
{
    int nWins = 0, nLosses = 0;
    Season_GetTeamRecord(&g_season, iTeam, g_season.iYear, &nWins, &nLosses);
    return Json()
        .Number("club", iTeam)
        .Number("w", nWins)
        .Number("sv", club.fSaves)
        .Number("bs", club.fBlownSaves)
        .Number("top_sv", topSaver.fSaves)
        .Number("top_bs", topSaver.fBlownSaves)
        .Number("top_holds", topSaver.fHolds)
        .Number("top_g", topSaver.fGames)
        .Number("top_ip", topSaver.fOuts / 3.0f)
        .Number("top_era", EarnedRunAverage(topSaver));
}

/// For each league, the medians over its clubs of their save chances and of the share of their saves that their top
/// saver took, and each club's row.
Json ClubSaves(const std::vector<PitchingTotals>& topSavers)
{
    Json leagues;
    for (const int iLeague : {LEAGUE_AMERICAN, LEAGUE_NATIONAL}) {
        std::vector<float> chances, shares;
        Json clubs = Json::Array();
        for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam) {
            const PitchingTotals club = Stats_GetPitching(&g_season.teamStats, iTeam, g_season.iYear);
            if (g_season.aTeams[iTeam].iLeague != iLeague || club.fSaves == 0) {
                continue;
            }
            chances.push_back(club.fSaves + club.fBlownSaves);
            shares.push_back(topSavers[iTeam].fSaves / club.fSaves);
            clubs.Nested("", ClubSavesRow(iTeam, club, topSavers[iTeam]));
        }
        std::ranges::sort(chances);
        std::ranges::sort(shares);
        leagues.Nested(iLeague == LEAGUE_AMERICAN ? "al" : "nl",
                       Json()
                           .Number("median_chances", AtShare(chances, 0.5f))
                           .Number("median_top_share", AtShare(shares, 0.5f))
                           .Number("least_top_share", shares.empty() ? 0 : shares.front())
                           .Nested("by_club", clubs));
    }
    return leagues;
}

/// The saves leaders and what the clubs' closers (each club's saves leader) allowed; how each league's clubs shared
/// their saves, and how often and why the closer's job changed hands.
Json SavesAndClosers(ClubsAtWorkFigures& figures, const CloserWatch& watch, const ClubLines& lines)
{
    std::vector<float> saves;
    for (const auto& [id, player] : g_season.players.byId) {
        const PitchingTotals p = Stats_GetPitching(&g_season.playerStats, id, g_season.iYear);
        if (p.fSaves > 0) {
            saves.push_back(p.fSaves);
        }
    }
    // A club's closer is the man who saved most for it, with what he allowed for it.
    std::vector<PitchingTotals> closers(g_season.num_teams);
    for (const auto& [key, line] : lines.byClubAndPlayer) {
        const int iTeam = key.first;
        const PitchingTotals& p = line.pitching;
        if (iTeam >= 0 && iTeam < g_season.num_teams && p.fSaves > closers[iTeam].fSaves) {
            closers[iTeam] = p;
        }
    }
    std::ranges::sort(saves, std::greater{});
    const auto atRank = [&](std::size_t n) { return saves.size() >= n ? saves[n - 1] : 0.0f; };
    std::vector<float> closerAverages;
    int nFailingClosers = 0;
    float fWorstCloser = 0;
    for (const PitchingTotals& closer : closers) {
        if (closer.fSaves < 20) {
            continue;
        }
        const float fAverage = EarnedRunAverage(closer);
        closerAverages.push_back(fAverage);
        nFailingClosers += fAverage >= 5.5f;
        fWorstCloser = std::max(fWorstCloser, fAverage);
    }
    std::ranges::sort(closerAverages);
    figures.savesTop = atRank(1);
    return Json()
        .Number("sv_1st", atRank(1))
        .Number("sv_5th", atRank(5))
        .Number("sv_10th", atRank(10))
        .Number("savers_40", static_cast<double>(std::ranges::count_if(saves, [](float f) { return f >= 40; })))
        .Number("savers_30", static_cast<double>(std::ranges::count_if(saves, [](float f) { return f >= 30; })))
        .Number("closers_20_saves", static_cast<double>(closerAverages.size()))
        .Number("closers_median_era", AtShare(closerAverages, 0.5f))
        .Number("closers_worst_era", fWorstCloser)
        .Number("closers_era_5_5", nFailingClosers)
        .Nested("clubs", ClubSaves(closers))
        .Nested("closer_changes", Json()
                                      .Number("failing", watch.anChanges[CloserWatch::CHANGE_FAILING])
                                      .Number("gone", watch.anChanges[CloserWatch::CHANGE_GONE])
                                      .Number("other", watch.anChanges[CloserWatch::CHANGE_OTHER]))
        .Nested("saves_not_the_closers", Json()
                                             .Number("closer_pitched", watch.anMisses[CloserWatch::MISS_PITCHED])
                                             .Number("closer_tired", watch.anMisses[CloserWatch::MISS_TIRED])
                                             .Number("closer_rested", watch.anMisses[CloserWatch::MISS_RESTED])
                                             .Number("no_closer", watch.anMisses[CloserWatch::MISS_NONE]));
}

/// How good the men were who started in the playoffs, by their earned run average of the regular season.
Json PlayoffStarters(const PlayoffStarts& playoffs)
{
    std::vector<float> all, openers;
    Json final = Json::Array();
    for (const PlayoffStarts::Start& start : playoffs.starts) {
        const float fAverage = EarnedRunAverage(Stats_GetPitching(&g_season.playerStats, start.id, g_season.iYear));
        all.push_back(fAverage);
        if (start.bOpener) {
            openers.push_back(fAverage);
        }
        if (start.bOpener && start.bFinal) {
            final.Number("", fAverage);
        }
    }
    std::ranges::sort(all);
    std::ranges::sort(openers);
    return Json()
        .Number("starts", static_cast<double>(all.size()))
        .Number("median_era", AtShare(all, 0.5f))
        .Number("worst_era", all.empty() ? 0 : all.back())
        .Number("openers_worst_era", openers.empty() ? 0 : openers.back())
        .Nested("final_openers_era", final);
}

/// How often major leaguers share a surname, in the league and within a club.
Json Surnames()
{
    std::map<std::string, int> league;
    std::vector<std::map<std::string, int>> clubs(g_season.num_teams);
    int nMajors = 0;
    for (const auto& [id, player] : g_season.players.byId) {
        if (player.iLevel != LEVEL_MAJORS || player.iTeam < 0 || player.iTeam >= g_season.num_teams) {
            continue;
        }
        ++nMajors;
        ++league[player.achLastName];
        ++clubs[player.iTeam][player.achLastName];
    }
    int nMost = 0, nShared = 0, nSharing = 0, nClubPairs = 0;
    for (const auto& [name, n] : league) {
        nMost = std::max(nMost, n);
        nShared += n > 1;
        nSharing += n > 1 ? n : 0;
    }
    for (const auto& club : clubs) {
        nClubPairs += static_cast<int>(std::ranges::count_if(club, [](const auto& entry) { return entry.second > 1; }));
    }
    return Json()
        .Number("major_leaguers", nMajors)
        .Number("surnames", static_cast<double>(league.size()))
        .Number("shared_surnames", nShared)
        .Number("players_sharing", nSharing)
        .Number("most_of_one", nMost)
        .Number("club_pairs", nClubPairs);
}

/// What a fan reads a season by: the playing time of the regulars, the closers, the playoff starters and the names,
/// and the first two beside 2000.
Json ClubsAtWork(const YearCounter& counter, const MajorsTally& tally)
{
    ClubsAtWorkFigures figures;
    Json clubs;
    clubs.Nested("regulars", RegularsPlayingTime(figures, counter.clubLines))
        .Nested("saves", SavesAndClosers(figures, counter.closerWatch, counter.clubLines))
        .Nested("playoff_starters", PlayoffStarters(counter.playoffStarts))
        .Nested("surnames", Surnames());
    return clubs.Nested("against_2000", Majors2000_CompareClubsAtWork(figures, tally));
}

bool RunSeason(const BenchOptions& options, Json& result)
{
    const auto uSeed = static_cast<std::uint32_t>(options.Number("--seed", 1));
    const int nYears = options.Number("--years", 1);
    const bool bBoxScores = options.Has("--box-scores");
    const int iPersonClub = options.Number("--person-club", -1);
    const CustomLeagueChoice custom{.nLeagues = options.Number("--custom-leagues", 0),
                                    .nDivisions = options.Number("--custom-divisions", DIVISIONS_PER_LEAGUE),
                                    .nTeams = options.Number("--custom-teams", NUM_CLUBS),
                                    .bDraft = options.Has("--draft"),
                                    .source = options.Text("--custom-source", DEFAULT_ROSTER_FOLDER)};
    if (custom.nLeagues < 0 || custom.nLeagues > 2 || custom.nDivisions < 1 ||
        custom.nDivisions > DIVISIONS_PER_LEAGUE || custom.nTeams < 1 || custom.nTeams > NUM_CLUBS) {
        return Bench_Fail("A custom league has one or two leagues of one to three divisions.");
    }
    if (iPersonClub < -1 || iPersonClub >= (custom.nLeagues > 0 ? custom.nTeams : NUM_CLUBS)) {
        return Bench_Fail("The person's club is one of the league's.");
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
        // The schedule as it was made, before any tie-breaker is added to it.
        const Json schedule = DescribeSchedule();
        if (iPersonClub >= 0) {
            HandClubToPerson(iPersonClub);
        }
        YearCounter counter;
        const auto countTrades = [] { return std::ranges::count(g_season.news, NEWS_TRADE, &NewsItem::iType); };
        const auto nTradesBefore = countTrades();
        const double regularStart = Bench_Seconds();
        SeasonPlay_PlayRegularSeason(counter);
        const double regularSeconds = Bench_Seconds() - regularStart;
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
        MajorsTally tally = counter.tally;
        for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam) {
            wins.Number("", g_season.aTeams[iTeam].nWins);
            tally.clubWins.push_back(g_season.aTeams[iTeam].nWins);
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
            .Nested("double_play_kinds", Majors2000_DoublePlayKinds(counter.tally))
            .Nested("ground_ball_chances", Majors2000_GroundBallChances(counter.tally))
            .Nested("leaders", Leaders());
        tally.nGames = nRegular;
        tally.batting = batting;
        tally.pitching = pitching;
        tally.fielding = fielding;
        majors.Nested("against_2000", Majors2000_CompareGames(tally))
            .Nested("leaders_against_2000", Majors2000_CompareLeaders(g_season, counter.clubLines))
            .Nested("clubs_at_work", ClubsAtWork(counter, tally));
        const std::string champion = Season_ClubName(g_season, iChampion);
        const int iSeasonYear = g_season.iYear;
        // Reading the file back is no part of the year, so its time is left out of the year's seconds.
        const double readStart = Bench_Seconds();
        const BoxScoreFile boxScores = bBoxScores ? ReadBoxScoreFile() : BoxScoreFile{};
        const double readSeconds = Bench_Seconds() - readStart;

        const Json injuries = DescribeInjuries();
        const Json trades = DescribeTrades(nTradesBefore);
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
                             .Number("regular_season_seconds", regularSeconds)
                             .Nested("wins", wins)
                             .Number("home_wins", counter.tally.nHomeWins)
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
                             .Nested("trades_in_news", trades)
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

const BenchCommand season(
    "season",
    "--seed S --years N [--box-scores] [--person-club TEAM] [--slot FOLDER] [--custom-leagues L [--custom-divisions "
    "D] [--custom-teams N] [--custom-source FOLDER] [--draft]]",
    RunSeason);

} // namespace
