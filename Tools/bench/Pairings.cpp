#include "bench/Pairings.h"

#include "league/Roster.h"

namespace {

constexpr int GAMES_A_INTERLEAGUE_GAME = 10;
/// How much a season's reorganisation favours whoever already plays in the majors.
constexpr float MID_SEASON_LIMIT_SCALE = 40.0f;

bool MayVisit(const SeasonRecord& season, int iHome, int iVisitor, bool bInterleague)
{
    const bool bOtherLeague = season.aTeams[iVisitor].iLeague != season.aTeams[iHome].iLeague;
    return iVisitor != iHome && bOtherLeague == bInterleague;
}

int CountVisitors(const SeasonRecord& season, int iHome, bool bInterleague)
{
    int nVisitors = 0;
    for (int iTeam = 0; iTeam < season.num_teams; ++iTeam) {
        nVisitors += MayVisit(season, iHome, iTeam, bInterleague);
    }
    return nVisitors;
}

/// The nth of the clubs that may visit, counted onwards from the home club round the list of clubs.
int NthVisitor(const SeasonRecord& season, int iHome, bool bInterleague, int iNth)
{
    for (int iStep = 1; iStep <= season.num_teams; ++iStep) {
        const int iTeam = (iHome + iStep) % season.num_teams;
        if (MayVisit(season, iHome, iTeam, bInterleague) && iNth-- == 0) {
            return iTeam;
        }
    }
    return iHome;
}

} // namespace

void Pairings_OrganiseClubs(SeasonRecord& season)
{
    for (int iTeam = 0; iTeam < season.num_teams; ++iTeam) {
        Roster_AutoManage(&season, iTeam, MID_SEASON_LIMIT_SCALE, false);
    }
}

ComputerGame Pairings_SeasonLikeGame(const SeasonRecord& season, std::uint32_t uSeed, int iGame)
{
    ComputerGame game = Game_PickComputerGame(uSeed, iGame);
    if (season.num_teams < 2) {
        return game;
    }
    // Each club is home once in each round of as many games as there are clubs. In a round of its own league each
    // club meets the club so many places on from it, and so visits once; across the leagues the places are counted
    // from the home club's own, so that the visitors spread over the other league.
    const int iRound = iGame / season.num_teams;
    const bool bInterleague =
        (iRound + static_cast<int>(uSeed % GAMES_A_INTERLEAGUE_GAME)) % GAMES_A_INTERLEAGUE_GAME == 0;
    const int nVisitors = CountVisitors(season, game.iHomeTeam, bInterleague);
    if (nVisitors == 0) {
        return game;
    }
    const int iPlaces = bInterleague ? game.iHomeTeam + iRound : iRound + static_cast<int>(uSeed % nVisitors);
    game.iVisitingTeam = NthVisitor(season, game.iHomeTeam, bInterleague, iPlaces % nVisitors);
    return game;
}
