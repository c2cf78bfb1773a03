#include "bench/Majors2000.h"

#include "game/EventLog.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// Within this share of 2000's figure a count holds: R, H, 2B, HR, BB and SO tightly, the rest more loosely, the rare
/// ones (under 0.1 a club game) loosest of all.
constexpr double MAIN_TOLERANCE = 0.03;
constexpr double TOLERANCE = 0.05;
constexpr double RARE_TOLERANCE = 0.25;
constexpr double RARE_BELOW = 0.1;
constexpr double LEADER_TOLERANCE = 0.10;

struct Figure {
    const char* pszName;
    double real; ///< Per club game in 2000, or a share where the figure is one.
    bool bMain;
    double (*ours)(const MajorsTally& tally);
};

double PerClubGame(const MajorsTally& tally, double count)
{
    return tally.nGames > 0 ? count / (2.0 * tally.nGames) : 0.0;
}

#define PER_CLUB_GAME(expression) [](const MajorsTally& t) { return PerClubGame(t, (expression)); }

constexpr Figure FIGURES[] = {
    {"r", 5.140, true, PER_CLUB_GAME(t.batting.fRuns)},
    {"h", 9.314, true, PER_CLUB_GAME(t.batting.fHits)},
    {"2b", 1.832, true, PER_CLUB_GAME(t.batting.fDoubles)},
    {"3b", 0.196, false, PER_CLUB_GAME(t.batting.fTriples)},
    {"hr", 1.172, true, PER_CLUB_GAME(t.batting.fHomeRuns)},
    {"bb", 3.754, true, PER_CLUB_GAME(t.batting.fWalks)},
    {"ibb", 0.249, false, PER_CLUB_GAME(t.batting.fIntentionalWalks)},
    {"so", 6.455, true, PER_CLUB_GAME(t.batting.fStrikeouts)},
    {"sb", 0.602, false, PER_CLUB_GAME(t.batting.fStolenBases)},
    {"cs", 0.272, false, PER_CLUB_GAME(t.batting.fCaughtStealing)},
    {"sb_share", 0.688, false,
     [](const MajorsTally& t) {
         const double attempts = t.batting.fStolenBases + t.batting.fCaughtStealing;
         return attempts > 0 ? t.batting.fStolenBases / attempts : 0.0;
     }},
    {"hbp", 0.324, false, PER_CLUB_GAME(t.batting.fHitByPitch)},
    {"sf", 0.312, false, PER_CLUB_GAME(t.batting.fSacrificeFlies)},
    {"sh", 0.335, false, PER_CLUB_GAME(t.batting.fSacrificeHits)},
    {"gidp", 0.802, false, PER_CLUB_GAME(t.batting.fGroundedIntoDoublePlays)},
    {"dp", 0.970, false, PER_CLUB_GAME(t.nDoublePlays)},
    {"e", 0.710, false, PER_CLUB_GAME(t.fielding.fErrors)},
    {"lob", 7.319, false, PER_CLUB_GAME(t.nLeftOnBase)},
    {"wp", 0.312, false, PER_CLUB_GAME(t.pitching.fWildPitches)},
    {"pb", 0.066, false, PER_CLUB_GAME(t.fielding.fPassedBalls)},
    {"bk", 0.033, false, PER_CLUB_GAME(t.pitching.fBalks)},
    {"sv", 0.242, false, PER_CLUB_GAME(t.pitching.fSaves)},
    {"cg", 0.048, false, PER_CLUB_GAME(t.pitching.fCompleteGames)},
    {"sho", 0.042, false, PER_CLUB_GAME(t.pitching.fShutouts)},
};

#undef PER_CLUB_GAME

double ToleranceOf(const Figure& figure)
{
    return figure.bMain ? MAIN_TOLERANCE : figure.real < RARE_BELOW ? RARE_TOLERANCE : TOLERANCE;
}

// ---- Leaders

constexpr int LEAGUES = 2;
constexpr std::array<int, 3> RANKS = {1, 5, 10};
/// Qualifying for the batting and earned run average titles, per team game.
constexpr double QUALIFYING_PLATE_APPEARANCES = 3.1;
constexpr double QUALIFYING_INNINGS = 1.0;

struct PlayerYear {
    int iLeague = LEAGUE_NATIONAL;
    BattingTotals batting;
    PitchingTotals pitching;
};

double PlateAppearances(const BattingTotals& b)
{
    return b.fAtBats + b.fWalks + b.fHitByPitch + b.fSacrificeFlies + b.fSacrificeHits;
}

struct Leader {
    const char* pszName;
    std::array<double, 3> al; ///< 1st, 5th and 10th.
    std::array<double, 3> nl;
    bool bLowestFirst;
    bool bBatterQualifies;
    bool bPitcherQualifies;
    double (*value)(const PlayerYear& year);
};

constexpr Leader LEADERS[] = {
    {"avg",
     {.372, .339, .327},
     {.372, .334, .324},
     false,
     true,
     false,
     [](const PlayerYear& y) { return y.batting.fAtBats > 0 ? double(y.batting.fHits) / y.batting.fAtBats : 0.0; }},
    {"hr",
     {47, 41, 37},
     {50, 44, 38},
     false,
     false,
     false,
     [](const PlayerYear& y) { return double(y.batting.fHomeRuns); }},
    {"rbi",
     {145, 137, 120},
     {147, 123, 115},
     false,
     false,
     false,
     [](const PlayerYear& y) { return double(y.batting.fRunsBattedIn); }},
    {"sb",
     {46, 30, 25},
     {62, 40, 28},
     false,
     false,
     false,
     [](const PlayerYear& y) { return double(y.batting.fStolenBases); }},
    {"3b", {20, 8, 6}, {14, 9, 7}, false, false, false, [](const PlayerYear& y) { return double(y.batting.fTriples); }},
    {"w",
     {20, 17, 15},
     {21, 18, 15},
     false,
     false,
     false,
     [](const PlayerYear& y) { return double(y.pitching.fWins); }},
    {"sv",
     {42, 34, 32},
     {45, 30, 24},
     false,
     false,
     false,
     [](const PlayerYear& y) { return double(y.pitching.fSaves); }},
    {"so",
     {284, 188, 160},
     {347, 200, 192},
     false,
     false,
     false,
     [](const PlayerYear& y) { return double(y.pitching.fStrikeouts); }},
    {"era",
     {1.74, 3.88, 4.17},
     {2.58, 3.14, 3.63},
     true,
     false,
     true,
     [](const PlayerYear& y) {
         return y.pitching.fOuts > 0 ? 27.0 * y.pitching.fEarnedRuns / y.pitching.fOuts : 99.0;
     }},
    {"cg",
     {9, 4, 3},
     {8, 5, 4},
     false,
     false,
     false,
     [](const PlayerYear& y) { return double(y.pitching.fCompleteGames); }},
    {"ip",
     {238, 222, 212},
     {251, 240, 218},
     false,
     false,
     false,
     [](const PlayerYear& y) { return y.pitching.fOuts / 3.0; }},
};

// ---- Everyday men: the leaders came to the plate about 740 times, and the regulars mostly 600 to 700.

constexpr double LEADER_PLATE_APPEARANCES = 740;
constexpr double REGULARS_FEWEST_PLATE_APPEARANCES = 600;
constexpr double REGULARS_MOST_PLATE_APPEARANCES = 700;

Json Triple(const std::array<double, 3>& values)
{
    Json json = Json::Array();
    for (const double value : values) {
        json.Number("", value);
    }
    return json;
}

bool Holds(double ours, double real, double tolerance)
{
    return std::abs(ours - real) <= tolerance * std::abs(real);
}

const Figure& FigureNamed(std::string_view name)
{
    return *std::ranges::find(FIGURES, name, &Figure::pszName);
}

const Leader& LeaderNamed(std::string_view name)
{
    return *std::ranges::find(LEADERS, name, &Leader::pszName);
}

} // namespace

void Majors2000_CountGame(MajorsTally& tally, const GameRecord& game)
{
    for (const GameEvent& event : EventLog_GetEvents()) {
        tally.nDoublePlays += event.iType == EVENT_DOUBLE_PLAY;
        tally.nTriplePlays += event.iType == EVENT_TRIPLE_PLAY;
    }
    for (const TeamBlock& team : game.aTeams) {
        tally.nLeftOnBase += team.anLineScore[LINE_SCORE_LEFT_ON_BASE];
    }
}

Json Majors2000_CompareGames(const MajorsTally& tally)
{
    Json figures;
    Json off = Json::Array();
    for (const Figure& figure : FIGURES) {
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
    // Five triple plays in 2,429 games.
    figures.Nested("tp_per_1000_games",
                   Json()
                       .Number("ours", tally.nGames > 0 ? 1000.0 * tally.nTriplePlays / tally.nGames : 0)
                       .Number("2000", 1000.0 * 5 / 2429));
    return Json().Nested("per_club_game", figures).Nested("off", off);
}

Json Majors2000_CompareLeaders(const SeasonRecord& season)
{
    std::vector<PlayerYear> years;
    std::array<int, LEAGUES> anPitchersUsed{};
    for (const auto& [id, player] : season.players.byId) {
        if (player.iTeam < 0 || player.iTeam >= season.num_teams) {
            continue;
        }
        const PlayerYear year = {.iLeague = season.aTeams[player.iTeam].iLeague,
                                 .batting = Stats_GetBatting(&season.playerStats, id, season.iYear),
                                 .pitching = Stats_GetPitching(&season.playerStats, id, season.iYear)};
        anPitchersUsed[year.iLeague == LEAGUE_AMERICAN] += year.pitching.fGames > 0;
        years.push_back(year);
    }
    const double teamGames = season.options.nGames;
    Json leagues;
    Json off = Json::Array();
    for (const int iLeague : {LEAGUE_AMERICAN, LEAGUE_NATIONAL}) {
        const char* pszLeague = iLeague == LEAGUE_AMERICAN ? "al" : "nl";
        Json league;
        int nQualifiedBatters = 0;
        int nQualifiedPitchers = 0;
        for (const PlayerYear& year : years) {
            nQualifiedBatters +=
                year.iLeague == iLeague && PlateAppearances(year.batting) >= QUALIFYING_PLATE_APPEARANCES * teamGames;
            nQualifiedPitchers += year.iLeague == iLeague && year.pitching.fOuts >= 3 * QUALIFYING_INNINGS * teamGames;
        }
        for (const Leader& leader : LEADERS) {
            std::vector<double> values;
            for (const PlayerYear& year : years) {
                const bool bQualified =
                    (!leader.bBatterQualifies ||
                     PlateAppearances(year.batting) >= QUALIFYING_PLATE_APPEARANCES * teamGames) &&
                    (!leader.bPitcherQualifies || year.pitching.fOuts >= 3 * QUALIFYING_INNINGS * teamGames);
                if (year.iLeague == iLeague && bQualified) {
                    values.push_back(leader.value(year));
                }
            }
            if (leader.bLowestFirst) {
                std::ranges::sort(values);
            } else {
                std::ranges::sort(values, std::greater{});
            }
            std::array<double, 3> ours{};
            const auto& real = iLeague == LEAGUE_AMERICAN ? leader.al : leader.nl;
            bool bHolds = true;
            for (std::size_t i = 0; i < RANKS.size(); ++i) {
                const std::size_t iRank = static_cast<std::size_t>(RANKS[i]) - 1;
                ours[i] = iRank < values.size() ? values[iRank] : 0.0;
                bHolds &= Holds(ours[i], real[i], LEADER_TOLERANCE);
            }
            league.Nested(leader.pszName,
                          Json().Nested("ours", Triple(ours)).Nested("2000", Triple(real)).Flag("holds", bHolds));
            if (!bHolds) {
                off.Text("", std::string(pszLeague) + " " + leader.pszName);
            }
        }
        league.Number("qualified_batters", nQualifiedBatters)
            .Number("qualified_batters_2000", iLeague == LEAGUE_AMERICAN ? 82 : 74)
            .Number("qualified_pitchers", nQualifiedPitchers)
            .Number("qualified_pitchers_2000", iLeague == LEAGUE_AMERICAN ? 36 : 47);
        leagues.Nested(pszLeague, league);
    }
    const int nPitchersUsed = anPitchersUsed[0] + anPitchersUsed[1];
    return leagues.Nested("off", off)
        .Number("pitchers_per_club", season.num_teams > 0 ? double(nPitchersUsed) / season.num_teams : 0)
        .Number("pitchers_per_club_2000", 22.5);
}

Json Majors2000_CompareClubsAtWork(const ClubsAtWorkFigures& ours, const MajorsTally& tally)
{
    const Leader& saves = LeaderNamed("sv");
    const double savesTop = std::max(saves.al[0], saves.nl[0]);
    const Figure& savesPerClubGame = FigureNamed("sv");
    const auto beside = [](double value, double real, double tolerance) {
        return Json().Number("ours", value).Number("2000", real).Flag("holds", Holds(value, real, tolerance));
    };
    const double regulars = ours.regularsMedianPlateAppearances;
    return Json()
        .Nested("sv_1st", beside(ours.savesTop, savesTop, LEADER_TOLERANCE))
        .Nested("sv_per_club_game", beside(savesPerClubGame.ours(tally), savesPerClubGame.real, TOLERANCE))
        .Nested("leader_pa", beside(ours.leaderPlateAppearances, LEADER_PLATE_APPEARANCES, LEADER_TOLERANCE))
        .Nested("regulars_median_pa", Json()
                                          .Number("ours", regulars)
                                          .Nested("2000", Json::Array()
                                                              .Number("", REGULARS_FEWEST_PLATE_APPEARANCES)
                                                              .Number("", REGULARS_MOST_PLATE_APPEARANCES))
                                          .Flag("holds", regulars >= REGULARS_FEWEST_PLATE_APPEARANCES &&
                                                             regulars <= REGULARS_MOST_PLATE_APPEARANCES));
}
