// The season: its clubs, players and statistics, the schedule, the playoffs, and the news, trades and awards so far.
// A roster set is a season that has not begun. league/SeasonSlot.cpp lists the fields that are stored.
#pragma once

#include "league/GameSettings.h"
#include "league/Stats.h"
#include "league/TeamRecord.h"

#include <map>
#include <string>

struct GameRecord;

constexpr int SCHEDULE_DAYS = 200; ///< Day 0 is April 1.
constexpr int GAMES_PER_DAY = 15;
constexpr int NUM_PLAYOFF_SERIES = 7; ///< 0 to 3 the first round, 4 and 5 for the pennants, 6 the final.
constexpr int FINAL_SERIES = 6;
constexpr int SERIES_DAYS = 10;
constexpr int NUM_PLAYOFF_ROUNDS = 3;
constexpr int EXHIBITION_ROSTER_LIMIT = 35;
constexpr int ALL_STAR_TEAM_SIZE = 25;

enum SeasonTransition { SEASON_REGULAR = 0, SEASON_PLAYOFFS = 1, SEASON_PREPARING_NEXT = 2 };
enum SeriesStatus { SERIES_FINISHED = 0, SERIES_IN_PROGRESS = 1, SERIES_WAITING = 2, SERIES_UNUSED = 3 };

/// The pitchers of record, with their season's totals after the game.
struct GameDecisions {
    std::int32_t idWinner = NO_PLAYER;
    float fWinnerWins = 0;
    float fWinnerLosses = 0;
    std::int32_t idLoser = NO_PLAYER;
    float fLoserWins = 0;
    float fLoserLosses = 0;
    std::int32_t idSaver = NO_PLAYER;
    float fSaves = 0;
};

struct ScheduleGame {
    std::int32_t iHomeTeam = NO_TEAM; ///< NO_TEAM marks an empty slot.
    std::int32_t iVisitingTeam = NO_TEAM;
    std::int32_t nHomeRuns = -1; ///< Runs of the home team; -1 until the game is played.
    std::int32_t nVisitingRuns = -1;
    std::int32_t iDayNight = TIME_NIGHT;
    GameDecisions decisions = {};

    bool IsScheduled() const { return iHomeTeam != NO_TEAM && iVisitingTeam != NO_TEAM; }
    bool IsPlayed() const { return IsScheduled() && nHomeRuns != nVisitingRuns; }
    bool Involves(int iTeam) const { return iHomeTeam == iTeam || iVisitingTeam == iTeam; }
    int Winner() const { return nHomeRuns > nVisitingRuns ? iHomeTeam : iVisitingTeam; }
};

struct PlayoffSeries {
    std::int32_t iStatus = SERIES_UNUSED;
    std::int32_t iPattern = 0; ///< Its length, which decides the home, away and travel days.
    ScheduleGame aDays[SERIES_DAYS];
    std::int32_t iStartDay = 0;
    std::int32_t iHomeFeeder = -1; ///< The series whose winners meet here; -1 none.
    std::int32_t iAwayFeeder = -1;
    std::int32_t iWinner = NO_TEAM;
};

enum NewsType {
    NEWS_TRADE = 0,
    NEWS_INJURY = 1,
    NEWS_SIGNING = 2,
    NEWS_CUT = 3,
    NEWS_RETIREMENT = 4,
    NEWS_HALL_OF_FAME = 5,
    NEWS_THREE_HOME_RUNS = 7,
    NEWS_CYCLE = 8,
    NEWS_NO_HITTER = 9,
    NEWS_ONE_HITTER = 10,
    NEWS_PERFECT_GAME = 11,
    NEWS_FIFTEEN_STRIKEOUTS = 12,
    NEWS_FIVE_HITS = 13,
    NEWS_CAREER_HOME_RUNS = 14,
    NEWS_CAREER_HITS = 15,
    NEWS_CAREER_WINS = 16,
    NEWS_CAREER_STOLEN_BASES = 17,
    NEWS_SUSPENSION = 18,
};

struct NewsItem {
    std::int32_t iType = -1; ///< NewsType; negative items are ignored.
    std::int32_t iDay = -1;
    std::int32_t iTeam = NO_TEAM;
    std::int32_t iOtherTeam = NO_TEAM;
    std::int32_t aIds[2 * MAX_TRADE_PLAYERS] = {-1, -1, -1, -1, -1, -1}; ///< In a trade, three for each team.
    float fValue = 0;       ///< Days, home runs, strikeouts, hits or a career total.
    char achText[32] = {};  ///< A retiring player's first name, or an injury's first words,
    char achText2[32] = {}; ///< and the rest.
};

struct BatterAward {
    char achFirstName[16] = {};
    char achLastName[16] = {};
    std::int32_t iTeam = NO_TEAM; ///< NO_TEAM: not awarded.
    float fAverage = 0;
    float fRunsBattedIn = 0;
    float fHomeRuns = 0;
};

struct PitcherAward {
    char achFirstName[16] = {};
    char achLastName[16] = {};
    std::int32_t iTeam = NO_TEAM;
    float fEarnedRunAverage = 0;
    float fWins = 0;
    float fLosses = 0;
    float fSaves = 0;
};

struct AllStarEntry {
    char achFirstName[16] = {};
    char achLastName[16] = {};
    std::int32_t iPosition = POSITION_NONE;
    std::int32_t iTeam = NO_TEAM;
};

/// One year's honours; the pairs are indexed by LeagueId.
struct AwardsItem {
    std::int32_t iYear = 0;
    std::int32_t iChampion = NO_TEAM;
    std::int32_t nChampionWins = 0;
    std::int32_t nChampionLosses = 0;
    BatterAward aMostValuable[2];
    BatterAward aTripleCrown[2];
    PitcherAward aBestPitcher[2];
    PitcherAward aBestReliever[2];
    BatterAward aRookieHitter[2];
    PitcherAward aRookiePitcher[2];
    AllStarEntry aAllStars[2][ALL_STAR_TEAM_SIZE];
};

/// How the clubs take turns in a fantasy draft; NO_DRAFT_ORDER when none is held.
enum DraftOrder { NO_DRAFT_ORDER = -1, DRAFT_ORDER_CYCLE = 0, DRAFT_ORDER_SNAKE = 1, DRAFT_ORDER_RANDOM = 2 };

/// Where a draft stood when the season was saved.
struct DraftInfo {
    std::int32_t iDraftSaved = 0; ///< 1 while it is unfinished.
    std::int32_t iDraftOrder = 0;
    std::int32_t iRound = 0;
    std::int32_t iPick = 0;
    std::int32_t iPickSlot = 0;
    std::int32_t iResumePick = 0;
    std::int32_t iPacePicks = 0;
    std::int32_t iPicksMade = 0;
    std::int32_t aiAutoDraft[MAX_TEAMS] = {};
    std::int32_t aiTeamOrder[MAX_TEAMS] = {};
    std::int32_t iStartEnabled = 0;
    std::int32_t iShownTeam = 0;
};

/// A finished career.
struct RetiredRecord {
    char achLastName[16] = {};
    char achFirstName[16] = {};
    std::int32_t iYear = 0; ///< His last season.
    std::int32_t iAge = 0;
    std::int32_t iPosition = POSITION_NONE;
    std::int32_t bHallOfFame = 0;
    std::int32_t aiSpare[2] = {};
    BattingTotals batting;
    PitchingTotals pitching;
};

static_assert(sizeof(ScheduleGame) == 52 && sizeof(PlayoffSeries) == 544 && sizeof(NewsItem) == 108);
static_assert(sizeof(AwardsItem) == 2616 && sizeof(DraftInfo) == 296 && sizeof(RetiredRecord) == 240);

/// Where a club stood when its interruptions were last checked, for the questions about a change of place.
struct StandingSeen {
    int iYear = -1;
    int nGames = -1; ///< Its games played then.
    float fBehind = 0;
};

/// Owns the players. Rosters point into it, so it can be moved but not copied. Players come and go through
/// PlayerIndex.h alone, which keeps the look-up beside the map.
struct PlayerIndex {
    std::map<int, PlayerRecord> byId;
    /// The same players, found with a compare or a few in one array where the map's look-up reads a dozen scattered
    /// nodes: the season's results look up every man of every game.
    FlatIdMap<PlayerRecord*> lookUp;
    int idCursor = NO_PLAYER; ///< Of Season_GetFirstPlayer and Season_GetNextPlayer.

    PlayerIndex() = default;
    PlayerIndex(PlayerIndex&&) = default;
    PlayerIndex& operator=(PlayerIndex&&) = default;
};

struct SeasonRecord {
    char achVersion[8] = {};
    char achRoster[32] = {};  ///< The roster set it was built from.
    char achFolder[256] = {}; ///< Where it was last loaded from or saved.
    char achName[256] = {};
    char achPlayoffTitle[256] = {}; ///< "%s Game %d" for a playoff game, else empty.
    SeasonOptions options;
    int playoffLengths[NUM_PLAYOFF_ROUNDS] = {}; ///< 1, 3, 5 or 7; 0 not set.

    TeamRecord aTeams[MAX_TEAMS];
    int num_teams = 0; ///< Without the two All-Star teams.
    int num_leagues = 0;
    int num_divisions = 0;
    int bCustomLeague = 0; ///< Season_LoadSlot passes it on to the game record.
    char aachLeagueNames[2][32] = {};
    char aachDivisionNames[2][DIVISIONS_PER_LEAGUE][32] = {};

    ScheduleGame aSchedule[SCHEDULE_DAYS][GAMES_PER_DAY];
    int iYear = 0;
    int cur_day = 0;
    int cur_game = 0;
    int cur_series = 0;
    int iSeasonTransition = SEASON_REGULAR;
    int bFinished = 0; ///< The playoffs are over and closed out.
    int trade_deadline_day = 0;
    int iRosterLimit = EXHIBITION_ROSTER_LIMIT;
    int iPlayoffStyle = 0;
    PlayoffSeries aSeries[NUM_PLAYOFF_SERIES];

    PlayerIndex players;
    StatsTree playerStats;
    /// Lines of a game being played (year key 0) that no result took may lie in the player tree: those of a game on
    /// the field that ended unrecorded, or of a tree that came from a file or the other machine. The next game's
    /// set-up clears them. Not saved: a season that is loaded or made anew has it set.
    bool bStrayGameLines = true;
    StatsTree teamStats; ///< By season team index; the pitching lines' wins and losses are the team's.

    std::vector<TradeRecord> trades;
    std::vector<TradeRecord> tradeOffers;    ///< From computer managers to people, oldest first.
    std::vector<TradeRecord> declinedOffers; ///< Turned down by people this year; none is made again.
    std::vector<NewsItem> news;
    std::vector<AwardsItem> awards;
    std::vector<RetiredRecord> retired;
    DraftInfo draft;
    /// Of each club, where its last check of interruptions found it. Not saved: a season that is loaded, made anew or
    /// received knows none, so that the first check of each club compares with nothing of another season.
    StandingSeen aStandingsSeen[MAX_TEAMS];
};

/// The one season, or the roster set that exhibitions are played from.
extern SeasonRecord g_season;

/// Set by every change to the season; saving and loading clear it.
extern bool season_changed;

/// Makes the record an empty one. Every pointer to its players is void afterwards.
void Season_Free(SeasonRecord* pSeason);

void Season_AddNewsItem(SeasonRecord* pSeason, const NewsItem& item);

/// The club's name in the season's news, lists and messages: Team_DistinctName among the season's clubs. Empty for
/// an index that names no club.
std::string Season_ClubName(const SeasonRecord& season, int iTeam, std::size_t nMostChars = std::string::npos);

/// A side of a game by the same rule, from the game's copy of its names: Team_DistinctName among the season's other
/// clubs and the other side, so that the game's screens and box score name a club as the season's pages do.
std::string Season_SideName(const SeasonRecord& season, const GameRecord& game, int iSide,
                            std::size_t nMostChars = std::string::npos);

/// NO_TEAM when the computer manages them all.
int Season_GetFirstHumanTeam();
int Season_CountHumanTeams();

/// The first (even k) or last (odd k) team index of division k / 2, the American League's three first. An absent
/// division has the bounds -1 and -2, so that a loop over it does nothing.
int League_GetDivisionBound(int k);

/// +n after n wins in a row, -n after n losses, counted back from today.
int Season_GetTeamStreak(int iTeam);

/// The series in progress in which the match's two teams meet, or -1.
int Season_FindSeries(const SeasonRecord* pSeason, const ScheduleGame& match);

/// `iMonth` is 1 to 12.
int Season_DaysInMonth(int iYear, int iMonth);

/// A date as the season's screens write it, "April 5" or "Sept 30": the month 0 to 11 and the day of it from 0, moved
/// on by the offset in days. Empty for a month or day that doesn't exist, or an offset that leads before it.
std::string Season_FormatDate(int iMonth, int iDay, int iOffsetDays);

/// The date of a season day: day 0 is April 1.
std::string Season_FormatDayDate(int iSeasonDay);
