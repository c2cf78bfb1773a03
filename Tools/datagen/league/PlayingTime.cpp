#include "datagen/league/PlayingTime.h"

#include "league/PlayerIndex.h"
#include "league/Ratings.h"
#include "league/Roster.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <span>

namespace {

constexpr int LAST_YEAR = 2000;

/// Most of the starters a club meets throw right-handed, and its batting order against them plays that share of its
/// games.
constexpr float SHARE_AGAINST_RIGHT = 0.72f;

/// Once a club's year is under way, each time it must change its lineup, for an injury or a tired arm, its manager
/// picks its big leaguers again from all of its men, the farm's too, as the season's own reorganisations do, favouring
/// by this much whoever already plays in the majors. The men he picks are those who play the year.
constexpr float MID_SEASON_LIMIT_SCALE = 40.0f;

/// A regular who bats for so many runs a game keeps his place every day he is fit; the weaker he bats below it, the
/// more often he sits for a rest or a pinch hitter and the sooner a better bat takes his place when one is fit, down
/// to the least share of the year for one who bats for the fewer runs or fewer still.
constexpr float KEEPS_HIS_PLACE_RUNS = 0.65f, LOSES_IT_RUNS = 0.35f, LEAST_KEPT_SHARE = 0.68f;

/// A man of the bench bats when a regular rests or is hurt, or for the pitcher and the weakest bats late in a close
/// game.
constexpr float BENCH_PLAYING_TIME = 0.24f;

/// While a hurt or tired man of the majors is out, a man of the top farm club fills in: a batter for a few games, an
/// arm for a few outings, for as many batters as this.
constexpr float FILL_IN_PLAYING_TIME = 0.025f, FILL_IN_BATTERS_FACED = 110.0f;

/// Where the pitchers bat, a starter comes up some twice a start.
constexpr float STARTER_AT_BAT_PLAYING_TIME = 0.1f;

/// From 0 at `fFrom` runs a game to 1 at `fTo`.
float Between(float fRuns, float fFrom, float fTo)
{
    return std::clamp((fRuns - fFrom) / (fTo - fFrom), 0.0f, 1.0f);
}

/// The share of his club's year in which a regular keeps his place.
float KeptShare(const PlayerRecord& regular)
{
    const float fAbove = Between(Player_BattingRuns(&regular, HAND_BOTH), LOSES_IT_RUNS, KEEPS_HIS_PLACE_RUNS);
    return LEAST_KEPT_SHARE + (1.0f - LEAST_KEPT_SHARE) * fAbove;
}

bool Bats(const TeamRecord& club, int iLineup, int id)
{
    return std::ranges::find(club.aLineups[iLineup], id, &SeasonLineupSpot::id) != std::end(club.aLineups[iLineup]);
}

/// The share of his club's games that he starts by its batting orders, as they stand.
float ShareOfTheOrders(const TeamRecord& club, int id)
{
    const bool bDH = club.bLeagueUsesDH;
    const float fRight = Bats(club, bDH ? LINEUP_VS_RIGHT_DH : LINEUP_VS_RIGHT, id) ? SHARE_AGAINST_RIGHT : 0.0f;
    const float fLeft = Bats(club, bDH ? LINEUP_VS_LEFT_DH : LINEUP_VS_LEFT, id) ? 1.0f - SHARE_AGAINST_RIGHT : 0.0f;
    return fRight + fLeft;
}

float MajorLeaguersTime(const TeamRecord& club, const PlayerRecord& man)
{
    if (Player_IsPitcher(&man))
        return !club.bLeagueUsesDH && man.iRole == ROLE_STARTER ? STARTER_AT_BAT_PLAYING_TIME : 0.0f;
    const float fOrders = ShareOfTheOrders(club, man.id);
    return fOrders > 0 ? fOrders * KeptShare(man) : BENCH_PLAYING_TIME;
}

void AddMajorLeaguer(PlayingTimes& played, const SeasonRecord& season, const TeamRecord& club, const PlayerRecord& man)
{
    played.atBat[man.id] = MajorLeaguersTime(club, man);
    if (!Player_IsPitcher(&man))
        return;
    const PitchingTotals faced = Stats_GetPitching(&season.playerStats, man.id, LAST_YEAR);
    played.onTheMound[man.id] = faced.fOuts + faced.fHits + faced.fWalks;
}

void AddFillIn(PlayingTimes& played, const PlayerRecord& man)
{
    if (Player_IsPitcher(&man))
        played.onTheMound[man.id] = FILL_IN_BATTERS_FACED;
    else
        played.atBat[man.id] = FILL_IN_PLAYING_TIME;
}

} // namespace

PlayingTimes PlayingTime_AsManaged(SeasonRecord& season)
{
    for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam)
        Roster_AutoManage(&season, iTeam, MID_SEASON_LIMIT_SCALE, false);
    PlayingTimes played;
    for (const TeamRecord& club : std::span(season.aTeams, NUM_CLUBS)) {
        for (const PlayerRecord* pMan : Team_GetPlayers(&club, LEVEL_MAJORS))
            AddMajorLeaguer(played, season, club, *pMan);
        for (const PlayerRecord* pMan : Team_GetPlayers(&club, LEVEL_AAA))
            AddFillIn(played, *pMan);
    }
    return played;
}
