/*
 * Sets what our games and seasons came to beside the major leagues of 2000 and says of each
 * compared figure whether it lies within its tolerance. Majors2000_CountGame adds a game's events
 * and line scores to a tally, while the caller adds the number of games and the players' lines.
 * The tally then runs through a table whose rows pair a real figure with the function that works
 * out ours, and the names that miss are gathered in a list called "off". Leaders go through a
 * second table in the same way, but are first drawn from the players' years, filtered and sorted
 * for each league. Most quotients pass through ShareOf, which turns an empty divisor into 0.
 */
#include "bench/Majors2000.h"

#include "bench/Majors2000Table.h"
#include "game/EventLog.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// Within this share of 2000's figure ours holds: R, H, 2B, HR, BB and SO and the averages built on them tightly, the
/// rest more loosely, the rare ones (under 0.1 a club game) loosest of all.
constexpr double MAIN_TOLERANCE = 0.03;
constexpr double TOLERANCE = 0.05;
constexpr double RARE_TOLERANCE = 0.25;
constexpr double RARE_BELOW = 0.1;
// Used for each rank of the leaders: 47 home runs allow from 42.3 to 51.7.
constexpr double LEADER_TOLERANCE = 0.10;

/// How tightly a figure holds: as a main count, or by its size per club game, or as a rare one whatever its unit.
enum FigureBand { BAND_MAIN, BAND_BY_SIZE, BAND_RARE };

// One row of the comparison. The function is a plain pointer, so the lambdas in the table may
// capture nothing and must draw on the tally alone.
struct Figure {
    const char* pszName;
    double real; ///< Per club game in 2000, or the rate or share where the figure is one.
    FigureBand iBand;
    double (*ours)(const MajorsTally& tally);
};

// Each game is two club games: 103 runs in 10 games are 103 / 20 = 5.15.
double PerClubGame(const MajorsTally& tally, double count)
{
    return tally.nGames > 0 ? count / (2.0 * tally.nGames) : 0.0;
}

// Takes doubles, so whole counts are not cut off in the division, and gives 0 when there is
// nothing to divide by.
double ShareOf(double part, double whole)
{
    return whole > 0 ? part / whole : 0.0;
}

// Sacrifice flies count against the batter here but sacrifice hits do not. With 150 hits, 60
// walks, 5 hit by pitch, 550 at bats and 5 sacrifice flies it is 215 / 620 = .347.
double OnBaseAverage(const BattingTotals& b)
{
    return ShareOf(b.fHits + b.fWalks + b.fHitByPitch, b.fAtBats + b.fWalks + b.fHitByPitch + b.fSacrificeFlies);
}

// Hits already give one base for each hit, so a double adds one more, a triple two and a home run
// three. One of each kind with a single in 10 at bats makes 4 + 1 + 2 + 3 = 10 bases, or 1.000.
double SluggingAverage(const BattingTotals& b)
{
    return ShareOf(b.fHits + b.fDoubles + 2 * b.fTriples + 3 * b.fHomeRuns, b.fAtBats);
}

/// Each double play once, less those the batter grounded into.
double NotGroundBallDoublePlayShare(const MajorsTally& tally)
{
    // The total comes from the event log and the part taken off from the batting lines, so both
    // must cover the same games. Of 100 double plays with 83 grounded into, 0.17 is left.
    return ShareOf(tally.nDoublePlays - tally.batting.fGroundedIntoDoublePlays, tally.nDoublePlays);
}

// The deviation over all the clubs, dividing by their number and not by one less: wins of 70, 81
// and 92 have a mean of 81 and a variance of 242 / 3, which gives about 8.98.
double ClubWinsDeviation(const MajorsTally& tally)
{
    const auto n = static_cast<double>(tally.clubWins.size());
    if (n == 0) {
        return 0.0;
    }
    double sum = 0, squares = 0;
    for (const int nWins : tally.clubWins) {
        sum += nWins;
        squares += double(nWins) * nWins;
    }
    // Rounding can leave the difference a hair below zero when all clubs won alike, and the root
    // of that would not be a number.
    return std::sqrt(std::max(0.0, squares / n - (sum / n) * (sum / n)));
}

constexpr const Majors2000Games& REAL = MAJORS_2000_GAMES;

// The expression is pasted into a lambda whose parameter is t, so each row has to name the tally
// that way.
#define PER_CLUB_GAME(expression) [](const MajorsTally& t) { return PerClubGame(t, (expression)); }

constexpr Figure FIGURES[] = {
    {"r", REAL.runs, BAND_MAIN, PER_CLUB_GAME(t.batting.fRuns)},
    {"h", REAL.hits, BAND_MAIN, PER_CLUB_GAME(t.batting.fHits)},
    {"2b", REAL.doubles, BAND_MAIN, PER_CLUB_GAME(t.batting.fDoubles)},
    {"3b", REAL.triples, BAND_BY_SIZE, PER_CLUB_GAME(t.batting.fTriples)},
    {"hr", REAL.homeRuns, BAND_MAIN, PER_CLUB_GAME(t.batting.fHomeRuns)},
    {"bb", REAL.walks, BAND_MAIN, PER_CLUB_GAME(t.batting.fWalks)},
    {"ibb", REAL.intentionalWalks, BAND_BY_SIZE, PER_CLUB_GAME(t.batting.fIntentionalWalks)},
    {"so", REAL.strikeouts, BAND_MAIN, PER_CLUB_GAME(t.batting.fStrikeouts)},
    {"sb", REAL.stolenBases, BAND_BY_SIZE, PER_CLUB_GAME(t.batting.fStolenBases)},
    {"cs", REAL.caughtStealing, BAND_BY_SIZE, PER_CLUB_GAME(t.batting.fCaughtStealing)},
    {"sb_share", REAL.stealSuccessShare, BAND_BY_SIZE,
     [](const MajorsTally& t) {
         // Attempts are the steals and the times caught together, so 69 steals and 31 caught give
         // 0.69.
         return ShareOf(t.batting.fStolenBases, t.batting.fStolenBases + t.batting.fCaughtStealing);
     }},
    {"hbp", REAL.hitByPitch, BAND_BY_SIZE, PER_CLUB_GAME(t.batting.fHitByPitch)},
    {"sf", REAL.sacrificeFlies, BAND_BY_SIZE, PER_CLUB_GAME(t.batting.fSacrificeFlies)},
    {"sh", REAL.sacrificeHits, BAND_BY_SIZE, PER_CLUB_GAME(t.batting.fSacrificeHits)},
    {"gidp", REAL.groundedIntoDoublePlays, BAND_BY_SIZE, PER_CLUB_GAME(t.batting.fGroundedIntoDoublePlays)},
    {"dp", REAL.doublePlays, BAND_BY_SIZE, PER_CLUB_GAME(t.nDoublePlays)},
    {"e", REAL.errors, BAND_BY_SIZE, PER_CLUB_GAME(t.fielding.fErrors)},
    {"lob", REAL.leftOnBase, BAND_BY_SIZE, PER_CLUB_GAME(t.nLeftOnBase)},
    {"wp", REAL.wildPitches, BAND_BY_SIZE, PER_CLUB_GAME(t.pitching.fWildPitches)},
    {"pb", REAL.passedBalls, BAND_BY_SIZE, PER_CLUB_GAME(t.fielding.fPassedBalls)},
    {"bk", REAL.balks, BAND_BY_SIZE, PER_CLUB_GAME(t.pitching.fBalks)},
    {"sv", REAL.saves, BAND_BY_SIZE, PER_CLUB_GAME(t.pitching.fSaves)},
    {"cg", REAL.completeGames, BAND_BY_SIZE, PER_CLUB_GAME(t.pitching.fCompleteGames)},
    {"club_sho", REAL.clubShutouts, BAND_BY_SIZE, PER_CLUB_GAME(t.nClubShutouts)},
    {"avg", REAL.battingAverage, BAND_MAIN,
     [](const MajorsTally& t) { return ShareOf(t.batting.fHits, t.batting.fAtBats); }},
    {"obp", REAL.onBaseAverage, BAND_MAIN, [](const MajorsTally& t) { return OnBaseAverage(t.batting); }},
    {"slg", REAL.sluggingAverage, BAND_MAIN, [](const MajorsTally& t) { return SluggingAverage(t.batting); }},
    {"era", REAL.earnedRunAverage, BAND_MAIN,
     [](const MajorsTally& t) { return 27.0 * ShareOf(t.pitching.fEarnedRuns, t.pitching.fOuts); }},
    {"not_gb_dp_share", REAL.notGroundBallDoublePlayShare, BAND_BY_SIZE, NotGroundBallDoublePlayShare},
    {"home_win_share", REAL.homeWinShare, BAND_BY_SIZE,
     [](const MajorsTally& t) { return ShareOf(t.nHomeWins, t.nGames); }},
    {"tp_per_1000_games", REAL.triplePlaysPerThousandGames, BAND_RARE,
     [](const MajorsTally& t) { return 1000.0 * ShareOf(t.nTriplePlays, t.nGames); }},
};

/// Only a season has clubs whose wins spread.
constexpr Figure CLUB_WINS_DEVIATION = {"club_wins_sd", REAL.clubWinsDeviation, BAND_BY_SIZE, ClubWinsDeviation};

#undef PER_CLUB_GAME

// The size that decides is 2000's and not ours, so a figure keeps its tolerance from run to run.
// Passed balls at 0.066 get 25%, triples at 0.196 get 5%.
double ToleranceOf(const Figure& figure)
{
    switch (figure.iBand) {
    case BAND_MAIN: return MAIN_TOLERANCE;
    case BAND_BY_SIZE: return figure.real < RARE_BELOW ? RARE_TOLERANCE : TOLERANCE;
    case BAND_RARE: return RARE_TOLERANCE;
    }
    return RARE_TOLERANCE;
}

// ---- Leaders

constexpr std::array<int, 3> RANKS = {1, 5, 10};

// Which bar a man must clear before he is ranked; averages need one, since a few at bats or
// innings could otherwise lead the league.
enum Qualifying { QUALIFY_NONE, QUALIFY_BATTER, QUALIFY_PITCHER };

// One category of leaders. The real ranks are held by reference, so they must outlive the row, as
// the constant table does.
struct Leader {
    const char* pszName;
    const Majors2000Leaders& real;
    bool bLowestFirst;
    Qualifying iQualifying;
    double (*value)(const LeagueYear& year);
};

constexpr const auto& REAL_LEADERS = MAJORS_2000_LEADERS;

// Each name is a key in the JSON and, with the league before it, the entry in the "off" list.
constexpr Leader LEADERS[] = {
    {"avg", REAL_LEADERS.battingAverage, false, QUALIFY_BATTER,
     [](const LeagueYear& y) { return ShareOf(y.line.batting.fHits, y.line.batting.fAtBats); }},
    {"hr", REAL_LEADERS.homeRuns, false, QUALIFY_NONE,
     [](const LeagueYear& y) { return double(y.line.batting.fHomeRuns); }},
    {"rbi", REAL_LEADERS.runsBattedIn, false, QUALIFY_NONE,
     [](const LeagueYear& y) { return double(y.line.batting.fRunsBattedIn); }},
    {"sb", REAL_LEADERS.stolenBases, false, QUALIFY_NONE,
     [](const LeagueYear& y) { return double(y.line.batting.fStolenBases); }},
    {"3b", REAL_LEADERS.triples, false, QUALIFY_NONE,
     [](const LeagueYear& y) { return double(y.line.batting.fTriples); }},
    {"w", REAL_LEADERS.wins, false, QUALIFY_NONE, [](const LeagueYear& y) { return double(y.line.pitching.fWins); }},
    {"sv", REAL_LEADERS.saves, false, QUALIFY_NONE, [](const LeagueYear& y) { return double(y.line.pitching.fSaves); }},
    {"so", REAL_LEADERS.strikeouts, false, QUALIFY_NONE,
     [](const LeagueYear& y) { return double(y.line.pitching.fStrikeouts); }},
    {"era", REAL_LEADERS.earnedRunAverage, true, QUALIFY_PITCHER,
     [](const LeagueYear& y) {
         // A pitcher without an out gets 99, which sorts him to the end; a 0 would put him first,
         // since the lowest leads here.
         return y.line.pitching.fOuts > 0 ? 27.0 * y.line.pitching.fEarnedRuns / y.line.pitching.fOuts : 99.0;
     }},
    {"cg", REAL_LEADERS.completeGames, false, QUALIFY_NONE,
     [](const LeagueYear& y) { return double(y.line.pitching.fCompleteGames); }},
    {"ip", REAL_LEADERS.innings, false, QUALIFY_NONE, [](const LeagueYear& y) { return y.line.pitching.fOuts / 3.0; }},
};

Json Triple(const std::array<double, 3>& values)
{
    Json json = Json::Array();
    for (const double value : values) {
        json.Number("", value);
    }
    return json;
}

// The margin is a share of the real figure and its ends count as holding. Runs at 5.140 with 3%
// allow about 0.154 either way, so from 4.986 to 5.294.
bool Holds(double ours, double real, double tolerance)
{
    return std::abs(ours - real) <= tolerance * std::abs(real);
}

// Compares the text of the names, not their pointers. The name must be one in FIGURES, because the
// search result is used as found.
const Figure& FigureNamed(std::string_view name)
{
    return *std::ranges::find(FIGURES, name, &Figure::pszName);
}

// Writes a figure's entry whether it holds or not, and adds its name to the list of misses if it
// does not. Both JSON values belong to the caller and grow from call to call.
void CompareFigure(const Figure& figure, const MajorsTally& tally, Json& figures, Json& off)
{
    const double ours = figure.ours(tally);
    const bool bHolds = Holds(ours, figure.real, ToleranceOf(figure));
    figures.Nested(figure.pszName, Json()
                                       .Number("ours", ours)
                                       .Number("2000", figure.real)
                                       .Number("tolerance", ToleranceOf(figure))
                                       .Flag("holds", bHolds));
    if (!bHolds) {
        off.Text("", figure.pszName);
    }
}

bool Qualifies(const LeagueYear& year, Qualifying iQualifying, double teamGames)
{
    switch (iQualifying) {
    case QUALIFY_NONE: return true;
    case QUALIFY_BATTER:
        return year.line.batting.PlateAppearances() >= MAJORS_2000_QUALIFYING_PLATE_APPEARANCES * teamGames;
    case QUALIFY_PITCHER: return year.line.pitching.fOuts >= 3 * MAJORS_2000_QUALIFYING_INNINGS * teamGames;
    }
    return false;
}

/// The league's 1st, 5th and 10th in one figure beside 2000's; each rank's holding too.
Json CompareLeader(const Leader& leader, int iLeague, std::span<const LeagueYear> years, double teamGames, bool& bHolds)
{
    std::vector<double> values;
    for (const LeagueYear& year : years) {
        // Only men who clear the category's bar enter the ranking, so the places are counted among
        // them alone.
        if (year.iLeague == iLeague && Qualifies(year, leader.iQualifying, teamGames)) {
            values.push_back(leader.value(year));
        }
    }
    if (leader.bLowestFirst) {
        std::ranges::sort(values);
    } else {
        std::ranges::sort(values, std::greater{});
    }
    std::array<double, 3> ours{};
    const Majors2000Ranks& real = iLeague == LEAGUE_AMERICAN ? leader.real.al : leader.real.nl;
    Json ranksHold = Json::Array();
    // Set afresh here whatever the caller passed in, then cleared by the first rank that misses.
    bHolds = true;
    for (std::size_t i = 0; i < RANKS.size(); ++i) {
        // Ranks count from one, so the 5th is at index 4. If fewer men qualified than the rank
        // asks for, ours stays 0, which is far outside the tolerance of the real figures.
        const std::size_t iRank = static_cast<std::size_t>(RANKS[i]) - 1;
        ours[i] = iRank < values.size() ? values[iRank] : 0.0;
        const bool bRankHolds = Holds(ours[i], real[i], LEADER_TOLERANCE);
        ranksHold.Flag("", bRankHolds);
        // The loop goes on after a miss, so that each rank gets its own flag.
        bHolds &= bRankHolds;
    }
    return Json()
        .Nested("ours", Triple(ours))
        .Nested("2000", Triple(real))
        .Flag("holds", bHolds)
        .Nested("ranks_hold", ranksHold);
}

/// How many chances each infielder fielded and turned, and his share of the double plays.
Json ChancesByPosition(const GroundBallChances& chances)
{
    Json positions;
    // Relies on the positions from pitcher to shortstop being consecutive numbers; those numbers
    // are the keys.
    for (int iPosition = POSITION_PITCHER; iPosition <= POSITION_SHORTSTOP; ++iPosition) {
        positions.Nested(
            std::to_string(iPosition),
            Json()
                .Number("chances", chances.anChancesBy[iPosition])
                .Number("double_plays", chances.anDoublePlaysBy[iPosition])
                .Number("share_of_double_plays", ShareOf(chances.anDoublePlaysBy[iPosition], chances.nDoublePlays)));
    }
    return positions;
}

/// What the league's five winningest pitchers did with their starts: how many they made, how often they came away
/// with a decision, and how deep they went.
Json TopWinners(int iLeague, std::span<const LeagueYear> years)
{
    // Points into the caller's years instead of copying them, so they must stay in place until the
    // sums are done.
    std::vector<const LeagueYear*> men;
    for (const LeagueYear& year : years) {
        // Men without a start are left out, so a reliever with many wins cannot take a place among
        // the five.
        if (year.iLeague == iLeague && year.line.pitching.fGamesStarted > 0) {
            men.push_back(&year);
        }
    }
    constexpr std::size_t TOP = 5;
    const std::size_t nTop = std::min(TOP, men.size());
    // Puts only the first nTop in order, which may be fewer than five. Among men with equal wins
    // at the cut, which one gets in is not fixed.
    std::ranges::partial_sort(men, men.begin() + static_cast<std::ptrdiff_t>(nTop), std::greater{},
                              [](const LeagueYear* p) { return p->line.pitching.fWins; });
    PitchingTotals sum;
    for (std::size_t i = 0; i < nTop; ++i) {
        const PitchingTotals& p = men[i]->line.pitching;
        sum.fWins += p.fWins;
        sum.fLosses += p.fLosses;
        sum.fGamesStarted += p.fGamesStarted;
        sum.fGames += p.fGames;
        sum.fOuts += p.fOuts;
    }
    // Keeps the division below valid when no one started. Only "starts" is a mean for each man;
    // the others are quotients of the sums, so 28 and 20 decisions in 34 and 30 starts give 48 /
    // 64 = 0.75. Wins, losses and outs in relief are in the sums too, which is why the innings are
    // divided by games and not by starts.
    const double count = std::max<double>(1.0, double(nTop));
    return Json()
        .Number("starts", sum.fGamesStarted / count)
        .Number("decisions_per_start", ShareOf(sum.fWins + sum.fLosses, sum.fGamesStarted))
        .Number("win_share", ShareOf(sum.fWins, sum.fWins + sum.fLosses))
        .Number("innings_per_game", ShareOf(sum.fOuts / 3.0, sum.fGames));
}

/// Each club's starts by its starters' rank, the most-used first, as a mean over the clubs.
Json StartsByClubRank(const ClubLines& lines)
{
    std::map<int, std::vector<double>> byClub;
    // Lines are kept by club and player, so a man who started for two clubs is ranked in each with
    // the starts he made there.
    for (const auto& [key, line] : lines.byClubAndPlayer) {
        if (line.pitching.fGamesStarted > 0) {
            byClub[key.first].push_back(line.pitching.fGamesStarted);
        }
    }
    constexpr std::size_t RANKED = 6;
    std::array<double, RANKED> sums{};
    for (auto& [iClub, starts] : byClub) {
        std::ranges::sort(starts, std::greater{});
        // Starters past the sixth are dropped. A club with fewer adds nothing to the lower ranks
        // but still counts in the mean: with 4 starts by one club's sixth man and no sixth man at
        // the other, the result is 2.
        for (std::size_t i = 0; i < std::min(RANKED, starts.size()); ++i) {
            sums[i] += starts[i];
        }
    }
    Json json = Json::Array();
    for (const double sum : sums) {
        json.Number("", sum / std::max<double>(1.0, double(byClub.size())));
    }
    return json;
}

} // namespace

void Majors2000_CountGame(MajorsTally& tally, const GameRecord& game)
{
    // The events come from the log and not from the record passed in, so both have to be of the
    // same game, and the call must come before the log is used for another.
    for (const GameEvent& event : EventLog_GetEvents()) {
        tally.nDoublePlays += event.iType == EVENT_DOUBLE_PLAY;
        tally.nTriplePlays += event.iType == EVENT_TRIPLE_PLAY;
    }
    DoublePlays_Count(EventLog_GetEvents(), tally.doublePlayKinds);
    DoublePlays_CountGroundBallChances(EventLog_GetEvents(), tally.groundBallChances);
    for (const TeamBlock& team : game.aTeams) {
        tally.nLeftOnBase += team.anLineScore[LINE_SCORE_LEFT_ON_BASE];
    }
    for (const int nRuns : game.aiRuns) {
        // A side held without a run is a shutout for the other one, so each side is tested by
        // itself and a comparison adds 0 or 1.
        tally.nClubShutouts += nRuns == 0;
    }
    // Strictly more runs, so a game left level is no win for the home club.
    tally.nHomeWins += game.aiRuns[SIDE_HOME] > game.aiRuns[SIDE_VISITORS];
    Baserunning_CountGame(tally.baserunning, EventLog_GetEvents());
}

// Works on a tally of loose games as well as on a season's, and changes nothing in it.
Json Majors2000_CompareGames(const MajorsTally& tally)
{
    Json figures;
    Json off = Json::Array();
    for (const Figure& figure : FIGURES) {
        CompareFigure(figure, tally, figures, off);
    }
    // With no clubs the deviation would come out as 0 and be listed as a miss, so the figure is
    // left out altogether.
    if (!tally.clubWins.empty()) {
        CompareFigure(CLUB_WINS_DEVIATION, tally, figures, off);
    }
    // Our pitchers' own complete-game shutouts, which 2000's table does not count apart.
    figures.Nested("pitchers_sho", Json().Number("ours", PerClubGame(tally, tally.pitching.fShutouts)));
    return Json()
        .Nested("per_club_game", figures)
        .Nested("off", off)
        .Nested("baserunning", Baserunning_Compare(tally.baserunning, tally.batting));
}

Json Majors2000_DoublePlayKinds(const MajorsTally& tally)
{
    Json kinds;
    for (int iKind = 0; iKind < DOUBLE_PLAY_KIND_COUNT; ++iKind) {
        // The share is taken of the double plays counted from the events in Majors2000_CountGame,
        // not of the sum of the kinds.
        const int nPlays = tally.doublePlayKinds[iKind];
        kinds.Nested(DOUBLE_PLAY_KIND_NAMES[iKind],
                     Json().Number("count", nPlays).Number("share", ShareOf(nPlays, tally.nDoublePlays)));
    }
    return kinds;
}

// The share here is of the chances, while the shares by position inside are of the double plays
// made from them.
Json Majors2000_GroundBallChances(const MajorsTally& tally)
{
    const GroundBallChances& chances = tally.groundBallChances;
    return Json()
        .Number("count", chances.nChances)
        .Number("double_plays", chances.nDoublePlays)
        .Number("lead_out_only", chances.nLeadOutOnly)
        .Number("batter_out_only", chances.nBatterOutOnly)
        .Number("no_out", chances.nNoOut)
        .Number("double_play_share", ShareOf(chances.nDoublePlays, chances.nChances))
        .Nested("by_position", ChancesByPosition(chances));
}

// Both run averages are for 27 outs, the first from earned runs and the second from all: 20 earned
// runs in 135 outs are 4.00. A staff that never pitched gives zeros.
Json Majors2000_Staff(const PitchingTotals& line)
{
    return Json()
        .Number("era", ShareOf(27.0 * line.fEarnedRuns, line.fOuts))
        .Number("ra", ShareOf(27.0 * line.fRuns, line.fOuts))
        .Number("outs_per_game", ShareOf(line.fOuts, line.fGames))
        .Number("decisions_per_game", ShareOf(line.fWins + line.fLosses, line.fGames));
}

// Builds an entry for each league, then adds what is not split by league beside them: the starts
// by rank, the two staffs, the misses and the pitchers used by a club.
Json Majors2000_CompareLeaders(const SeasonRecord& season, const ClubLines& lines)
{
    const std::vector<LeagueYear> years = ClubLines_LeagueYears(lines, season);
    // Taken from the season's own options, so a shorter season lowers the qualifying bars with it:
    // 81 games ask for 251.1 plate appearances.
    const double teamGames = season.options.nGames;
    Json leagues;
    Json off = Json::Array();
    for (const int iLeague : {LEAGUE_AMERICAN, LEAGUE_NATIONAL}) {
        const bool bAmerican = iLeague == LEAGUE_AMERICAN;
        const char* pszLeague = bAmerican ? "al" : "nl";
        Json league;
        for (const Leader& leader : LEADERS) {
            bool bHolds = true;
            league.Nested(leader.pszName, CompareLeader(leader, iLeague, years, teamGames, bHolds));
            if (!bHolds) {
                // Both leagues share the one list, so the league goes before the name, as in "al
                // hr".
                off.Text("", std::string(pszLeague) + " " + leader.pszName);
            }
        }
        // Uses the same test as the ranking, so the numbers printed are those of the men the
        // averages were ranked from.
        const auto countQualified = [&](Qualifying iQualifying) {
            return std::ranges::count_if(years, [&](const LeagueYear& year) {
                return year.iLeague == iLeague && Qualifies(year, iQualifying, teamGames);
            });
        };
        league.Number("qualified_batters", static_cast<double>(countQualified(QUALIFY_BATTER)))
            .Number("qualified_batters_2000",
                    bAmerican ? MAJORS_2000_CLUBS.qualifiedBattersAl : MAJORS_2000_CLUBS.qualifiedBattersNl)
            .Number("qualified_pitchers", static_cast<double>(countQualified(QUALIFY_PITCHER)))
            .Number("qualified_pitchers_2000",
                    bAmerican ? MAJORS_2000_CLUBS.qualifiedPitchersAl : MAJORS_2000_CLUBS.qualifiedPitchersNl);
        league.Nested("top_winners", TopWinners(iLeague, years));
        leagues.Nested(pszLeague, league);
    }
    leagues.Nested("starts_by_club_rank", StartsByClubRank(lines))
        .Nested("starters", Majors2000_Staff(lines.starters))
        .Nested("relievers", Majors2000_Staff(lines.relievers));
    return leagues.Nested("off", off)
        .Number("pitchers_per_club", ClubLines_PitchersPerClub(lines, season))
        .Number("pitchers_per_club_2000", MAJORS_2000_CLUBS.pitchersPerClub);
}

Json Majors2000_CompareClubsAtWork(const ClubsAtWorkFigures& ours, const MajorsTally& tally)
{
    // Our figure is the most saves in either league, so the real one is the higher of the two
    // leaders: 45 against 42, which allows from 40.5 to 49.5.
    const double savesTop = std::max(REAL_LEADERS.saves.al[0], REAL_LEADERS.saves.nl[0]);
    // Takes both our value and the real one from the same row that Majors2000_CompareGames uses,
    // so the two reports cannot drift apart in how saves are counted.
    const Figure& savesPerClubGame = FigureNamed("sv");
    const auto beside = [](double value, double real, double tolerance) {
        return Json().Number("ours", value).Number("2000", real).Flag("holds", Holds(value, real, tolerance));
    };
    // The median is held against a range and not a single figure: it must lie from 600 to 700,
    // ends included, with no tolerance on top, and "2000" is printed as that pair.
    const double regulars = ours.regularsMedianPlateAppearances;
    const double fewest = MAJORS_2000_CLUBS.regularsFewestPlateAppearances;
    const double most = MAJORS_2000_CLUBS.regularsMostPlateAppearances;
    return Json()
        .Nested("sv_1st", beside(ours.savesTop, savesTop, LEADER_TOLERANCE))
        .Nested("sv_per_club_game", beside(savesPerClubGame.ours(tally), savesPerClubGame.real, TOLERANCE))
        .Nested("leader_pa",
                beside(ours.leaderPlateAppearances, MAJORS_2000_CLUBS.leaderPlateAppearances, LEADER_TOLERANCE))
        .Nested("regulars_median_pa", Json()
                                          .Number("ours", regulars)
                                          .Nested("2000", Json::Array().Number("", fewest).Number("", most))
                                          .Flag("holds", regulars >= fewest && regulars <= most));
}
