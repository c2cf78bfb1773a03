// A whole year of computer clubs, read as a fan reads a season: who played every day, who closed, who started in
// October.
#include "base/Random.h"
#include "bench/ClubLines.h"
#include "bench/Majors2000Table.h"
#include "league/Closer.h"
#include "league/Form.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/Schedule.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"
#include "platform/ui/Dialog.h"
#include "shell/lineups/Standings.h"
#include "shell/season/SeasonDriver.h"
#include "support/ComputerLeague.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

/// Watches the bullpens as the year is played. A closer who was failing at the end of a day, with an arm in his
/// bullpen who was sound and not failing, has lost the job before the next day's games.
class BullpenWatch : public SeasonRunView {
public:
    void OnGameRecorded() override
    {
        if (g_season.cur_day != iDay) {
            for (const int id : failing) {
                const PlayerRecord* pCloser = Season_FindPlayer(&g_season, id);
                if (pCloser && pCloser->iRole == ROLE_CLOSER && !HasPlayedOut(pCloser->iTeam)) {
                    kept.push_back(std::string(pCloser->achLastName) + " on day " + std::to_string(g_season.cur_day));
                }
            }
            nFailed += std::ssize(failing);
            iDay = g_season.cur_day;
        }
        failing = FailingClosers();
    }

    /// The closers who were failing and whom a day's look at the bullpen should have replaced.
    int nFailed = 0;
    /// Those who were not.
    std::vector<std::string> kept;

private:
    /// A club whose schedule is played out has no next day on which to change its closer, while a tie-break game
    /// is still to come for others.
    static bool HasPlayedOut(int iTeam)
    {
        return iTeam >= 0 && iTeam < NUM_CLUBS &&
               g_season.aTeams[iTeam].nWins + g_season.aTeams[iTeam].nLosses >= g_season.options.nGames;
    }

    static bool IsFailing(const PlayerRecord& pitcher)
    {
        return Closer_IsFailing(Form_Year(g_season, pitcher, LEVEL_MAJORS));
    }

    /// Failing closers with another arm in the bullpen whom the manager, by his own judgement, still trusts with a
    /// lead: one hardly better than the rest of his pen is not, once he has lost a few of his first chances.
    static std::vector<int> FailingClosers()
    {
        std::vector<int> closers;
        for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
            const std::vector<PlayerRecord*> relievers = Closer_Bullpen(g_season, iTeam);
            const auto closer = std::ranges::find(relievers, ROLE_CLOSER, &PlayerRecord::iRole);
            const bool bOther = std::ranges::any_of(relievers, [&](const PlayerRecord* pPlayer) {
                return pPlayer->iRole == ROLE_RELIEVER && !Player_IsSidelined(pPlayer) &&
                       !Closer_HasLostTrust(g_season, relievers, *pPlayer, LEVEL_MAJORS);
            });
            if (closer != relievers.end() && bOther && IsFailing(**closer)) {
                closers.push_back((*closer)->id);
            }
        }
        return closers;
    }

    int iDay = -1;
    std::vector<int> failing;
};

/// Watches the bullpens, and gathers each man's lines with each club he played for as the bench reads them.
class YearWatch : public BullpenWatch {
public:
    void OnGameRecorded() override
    {
        BullpenWatch::OnGameRecorded();
        if (!g_pGame->bAllStarGame) {
            ClubLines_CountGame(clubLines, g_season, *g_pGame);
        }
    }

    ClubLines clubLines;
};

/// Plays one regular season of 162 games of the default league from `uSeed`, every club run by the computer, while
/// `view` watches.
void PlayComputerYear(std::uint32_t uSeed, SeasonRunView& view)
{
    ASSERT_TRUE(ComputerLeague_Load()) << Season_GetSlotError();
    Ui_SetMessageAnswerer([](std::string_view, MessageButtons buttons) { return buttons == MB_OK ? IDOK : IDYES; });
    RANDOM_Seed(uSeed);
    ASSERT_TRUE(Schedule_Generate(&g_season, INTERLEAGUE_EVEN, true, true));
    for (int iRun = 0; iRun < 10 && !season_over; ++iRun) {
        Shell_ListRemainingGames();
        sim_to_playoffs = true;
        Shell_RunSimulation(PLAY_SIMULATE, &view, true);
    }
    ASSERT_TRUE(season_over);
}

/// The tests after these load the real league afresh when they find none.
void FreeComputerYear()
{
    Ui_SetMessageAnswerer(nullptr);
    season_over = sim_to_playoffs = false;
    Season_Free(&g_season);
    Game_ClearRecord(g_pGame);
}

PitchingTotals PitchingOfYear(int id)
{
    return Stats_GetPitching(&g_season.playerStats, id, g_season.iYear);
}

/// One regular season, played once for all the tests of the year.
class ComputerSeason : public testing::Test {
protected:
    static void SetUpTestSuite() { PlayComputerYear(FIXTURE_SEED, bullpens); }
    static void TearDownTestSuite() { FreeComputerYear(); }

    static constexpr std::uint32_t FIXTURE_SEED = 3;
    static inline YearWatch bullpens;

    static BattingTotals Batting(int id) { return Stats_GetBatting(&g_season.playerStats, id, g_season.iYear); }
};

} // namespace

TEST_F(ComputerSeason, RegularsComeToThePlateAsOftenAsEverydayPlayersDo)
{
    constexpr float GAMES_MISSING_ONE = 161;
    // In 2000 a club's regulars came to the plate 600 to 700 times, and the leaders some 740.
    std::vector<std::vector<float>> clubs(NUM_CLUBS);
    std::vector<float> everyone;
    int nEveryDay = 0;
    for (const auto& [id, player] : g_season.players.byId) {
        if (!Player_IsPitcher(&player) && player.iTeam >= 0 && player.iTeam < NUM_CLUBS) {
            clubs[player.iTeam].push_back(Batting(id).PlateAppearances());
            everyone.push_back(clubs[player.iTeam].back());
            nEveryDay += Batting(id).fGames >= GAMES_MISSING_ONE;
        }
    }
    std::vector<float> regulars;
    for (std::vector<float>& club : clubs) {
        std::ranges::sort(club, std::greater{});
        regulars.insert(regulars.end(), club.begin(), club.begin() + 8);
    }
    std::ranges::sort(regulars);
    std::ranges::sort(everyone, std::greater{});
    EXPECT_GE(regulars[regulars.size() / 2], 590) << "the median regular";
    EXPECT_GE(everyone[0], 710) << "the leader";
    EXPECT_GE(everyone[29], 650) << "the thirtieth";
    // Nor do they play every day: even the least tiring positions take a day off now and then, and of some 250
    // regulars only a handful played all or all but one of their club's games. No leadoff man of the time came to the
    // plate 780 times.
    EXPECT_LE(nEveryDay, 5) << "men who missed at most one game";
    EXPECT_LE(everyone[0], 780) << "the leader";
    EXPECT_LT(std::ranges::count_if(everyone, [](float f) { return f >= 700; }), 40) << "men with 700";
}

namespace {

/// What one year made of the saves. A closer's year is a matter of luck in more ways than one, so a test reads the
/// middle one of a few years for the figures of a few men, and the years together for those of a league.
struct SavingYear {
    float fTopSaver = 0;
    float fFortySaveMen = 0;
    /// The tenth best saver of each league.
    std::array<float, 2> afTenthSaver{};
    /// Of the men who saved 25 and closed to the end, the one whose earned runs were the most.
    float fWorstCloserEarnedRunAverage = 0;
    float fSaves = 0;
    /// Those of them that went to each club's top saver.
    float fTopSaversSaves = 0;
    float fClubGames = 0;
    int nFailedClosers = 0;
    std::vector<std::string> failingClosersKept;
};

/// Each club's saves, man by man, by the lines that each man had with it.
std::vector<std::vector<float>> SavesByClub(const ClubLines& lines)
{
    std::vector<std::vector<float>> clubs(NUM_CLUBS);
    for (const auto& [key, line] : lines.byClubAndPlayer) {
        if (line.pitching.fSaves > 0 && key.first >= 0 && key.first < NUM_CLUBS) {
            clubs[key.first].push_back(line.pitching.fSaves);
        }
    }
    return clubs;
}

SavingYear ReadSavingYear(const YearWatch& watch)
{
    SavingYear year{.nFailedClosers = watch.nFailed, .failingClosersKept = watch.kept};
    std::vector<float> saves;
    std::array<std::vector<float>, 2> leagueSaves;
    for (const auto& [id, player] : g_season.players.byId) {
        const PitchingTotals pitching = PitchingOfYear(id);
        if (pitching.fSaves == 0) {
            continue;
        }
        saves.push_back(pitching.fSaves);
        if (player.iTeam >= 0 && player.iTeam < NUM_CLUBS) {
            leagueSaves[g_season.aTeams[player.iTeam].iLeague == LEAGUE_NATIONAL].push_back(pitching.fSaves);
        }
        if (pitching.fSaves >= 25 && player.iRole == ROLE_CLOSER && pitching.fOuts > 0) {
            year.fWorstCloserEarnedRunAverage =
                std::max(year.fWorstCloserEarnedRunAverage, 27 * pitching.fEarnedRuns / pitching.fOuts);
        }
    }
    std::ranges::sort(saves, std::greater{});
    year.fTopSaver = saves.empty() ? 0.0f : saves[0];
    year.fFortySaveMen = static_cast<float>(std::ranges::count_if(saves, [](float f) { return f >= 40; }));
    for (std::size_t iLeague = 0; iLeague < leagueSaves.size(); ++iLeague) {
        std::ranges::sort(leagueSaves[iLeague], std::greater{});
        year.afTenthSaver[iLeague] = leagueSaves[iLeague].size() >= 10 ? leagueSaves[iLeague][9] : 0.0f;
    }
    for (const std::vector<float>& club : SavesByClub(watch.clubLines)) {
        year.fSaves += std::reduce(club.begin(), club.end());
        year.fTopSaversSaves += club.empty() ? 0.0f : std::ranges::max(club);
    }
    for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
        year.fClubGames += g_season.aTeams[iTeam].nWins + g_season.aTeams[iTeam].nLosses;
    }
    return year;
}

/// The figure of the middle one of the years.
float MiddleYear(const std::vector<SavingYear>& years, const std::function<float(const SavingYear&)>& figure)
{
    std::vector<float> figures;
    std::ranges::transform(years, std::back_inserter(figures), figure);
    std::ranges::sort(figures);
    return figures.empty() ? 0.0f : figures[figures.size() / 2];
}

float SumOfYears(const std::vector<SavingYear>& years, float SavingYear::*pFigure)
{
    return std::accumulate(years.begin(), years.end(), 0.0f,
                           [&](float fSum, const SavingYear& year) { return fSum + year.*pFigure; });
}

/// Three regular seasons, each from a seed of its own, read as they end.
constexpr std::uint32_t SAVING_YEAR_SEEDS[] = {1, 2, 3};

} // namespace

TEST(ComputerSeasons, SavesAreSharedAsIn2000AndNoFailingCloserKeepsPilingThemUp)
{
    std::vector<SavingYear> years;
    for (const std::uint32_t uSeed : SAVING_YEAR_SEEDS) {
        YearWatch watch;
        PlayComputerYear(uSeed, watch);
        years.push_back(ReadSavingYear(watch));
        FreeComputerYear();
    }
    // As in 2000: so many saves a club game.
    const float fSavesPerGame = SumOfYears(years, &SavingYear::fSaves) / SumOfYears(years, &SavingYear::fClubGames);
    EXPECT_NEAR(fSavesPerGame, MAJORS_2000_GAMES.saves, 0.11 * MAJORS_2000_GAMES.saves) << "saves per club game";
    // A club's saves are shared: its closer sits out a third or fourth day running and loses the job when he fails,
    // and the other arms of the pen save about one in four. A closer who went every night and kept the job through
    // anything would take some seven in eight.
    EXPECT_LE(SumOfYears(years, &SavingYear::fTopSaversSaves) / SumOfYears(years, &SavingYear::fSaves), 0.82f)
        << "share of a club's saves that its top saver takes";
    // Nor does a league's top saver go far past 2000's best, nor do many reach 40.
    const Majors2000Leaders& savers = MAJORS_2000_LEADERS.saves;
    EXPECT_LE(MiddleYear(years, &SavingYear::fTopSaver), 1.1 * std::max(savers.al[0], savers.nl[0])) << "top saver";
    EXPECT_LE(MiddleYear(years, &SavingYear::fFortySaveMen), 8) << "pitchers with 40 saves";
    // Each club has a man whose job the ninth is, and most keep him for months: a league without closers has its
    // tenth man near a dozen.
    for (const std::size_t iLeague : {0u, 1u}) {
        EXPECT_GE(MiddleYear(years, [&](const SavingYear& year) { return year.afTenthSaver[iLeague]; }), 15)
            << "the tenth best of league " << iLeague;
    }
    // A closer who lost the job may go on pitching, and his earned runs climb, in the innings that matter less; one
    // who saved 25 and still has it has not been giving up six a game.
    EXPECT_LT(MiddleYear(years, &SavingYear::fWorstCloserEarnedRunAverage), 6.0f) << "a 25-save closer's runs";
    // A closer who has blown too many, or gives up far more than the league over enough innings, loses the job the
    // next day, unless the whole bullpen is failing too. Some do fail in a few years.
    int nFailed = 0;
    for (const SavingYear& year : years) {
        nFailed += year.nFailedClosers;
        EXPECT_EQ(year.failingClosersKept, std::vector<std::string>{}) << "failing closers who kept the job";
    }
    EXPECT_GT(nFailed, 0) << "closers who failed";
}

TEST_F(ComputerSeason, EachClubsMenAddUpToItsBooksThoughSomeChangedClubs)
{
    // What the bench reads club by club: every man's lines with a club add up to the club's own books, those of the
    // men traded in the year too, who count for each club they pitched for.
    std::vector<ClubLine> clubs(NUM_CLUBS);
    std::map<int, int> clubsOfMan;
    for (const auto& [key, line] : bullpens.clubLines.byClubAndPlayer) {
        const auto& [iTeam, id] = key;
        ASSERT_TRUE(iTeam >= 0 && iTeam < NUM_CLUBS) << "club " << iTeam;
        clubs[iTeam].batting += line.batting;
        clubs[iTeam].pitching += line.pitching;
        ++clubsOfMan[id];
    }
    EXPECT_GT(std::ranges::count_if(clubsOfMan, [](const auto& entry) { return entry.second > 1; }), 10)
        << "men who played for two clubs";
    for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
        const BattingTotals batting = Stats_GetBatting(&g_season.teamStats, iTeam, g_season.iYear);
        const PitchingTotals pitching = Stats_GetPitching(&g_season.teamStats, iTeam, g_season.iYear);
        const struct {
            const char* pszWhat;
            float fMen, fClub;
        } books[] = {
            {"at bats", clubs[iTeam].batting.fAtBats, batting.fAtBats},
            {"hits", clubs[iTeam].batting.fHits, batting.fHits},
            {"home runs", clubs[iTeam].batting.fHomeRuns, batting.fHomeRuns},
            {"stolen bases", clubs[iTeam].batting.fStolenBases, batting.fStolenBases},
            {"outs pitched", clubs[iTeam].pitching.fOuts, pitching.fOuts},
            {"pitchers' games", clubs[iTeam].pitching.fGames, pitching.fGames},
            {"earned runs", clubs[iTeam].pitching.fEarnedRuns, pitching.fEarnedRuns},
            {"strikeouts", clubs[iTeam].pitching.fStrikeouts, pitching.fStrikeouts},
        };
        for (const auto& [pszWhat, fMen, fClub] : books) {
            EXPECT_EQ(fMen, fClub) << pszWhat << " of club " << iTeam;
        }
    }
    // Nor does a man who changed clubs go uncounted by the club he left.
    int nPitchersAtTheEnd = 0;
    for (const auto& [id, player] : g_season.players.byId) {
        nPitchersAtTheEnd += player.iTeam >= 0 && player.iTeam < NUM_CLUBS && PitchingOfYear(id).fGames > 0;
    }
    EXPECT_GT(ClubLines_PitchersPerClub(bullpens.clubLines, g_season) * NUM_CLUBS, nPitchersAtTheEnd);
}
