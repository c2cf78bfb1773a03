/*
 * Works out the circumstances of a match from g_pGame, g_season and the team slots. The slots hand
 * each side its input device, the home club's league settles the designated hitter, and a playoff
 * game is placed by looking up its two teams among the season's series. The mound functions are
 * plain geometry: both height tests take the surface from GameDay_GetMoundSurface and change the
 * point only when they return true. The teams in g_pGame have to be filled in before the functions
 * that read them.
 */
#include "league/GameDay.h"

#include "base/Math.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <cmath>

namespace {

/// A ball that was set on the mound must still count as on it after rounding.
constexpr float RESTING_TOLERANCE_FT = 0.001f;

int CountGames(const PlayoffSeries& series, bool (ScheduleGame::*pTest)() const)
{
    return static_cast<int>(std::ranges::count_if(series.aDays, pTest));
}

/// The series in which this game's two teams meet, or -1.
int FindCurrentSeries()
{
    const ScheduleGame match{.iHomeTeam = g_pGame->aTeams[SIDE_HOME].iTeam,
                             .iVisitingTeam = g_pGame->aTeams[SIDE_VISITORS].iTeam};
    return g_pGame->bPlayoffGame ? Season_FindSeries(&g_season, match) : -1;
}

void AssignController(TeamBlock& team, int iSide, const TeamSlot& slot)
{
    team.iController = slot.iController;
    // A person without a chosen device falls back to device 0, while a computer side keeps
    // whatever its slot holds.
    if (team.IsHuman() && team.iController == NO_CONTROLLER)
        team.iController = 0;
    team.iPad = team.IsHuman() ? iSide : NO_PAD;
    if (!g_pGame->bNetwork)
        return;
    // In a network game this replaces the pad set above: 0 is the side played on this machine and
    // 1 the remote one, whoever manages it.
    team.iPad = team.bRemoteSide ? 1 : 0;
    if (team.bRemoteSide)
        team.iController = NO_CONTROLLER;
}

} // namespace

TeamSlot aTeamSlots[NUM_TEAM_SLOTS] = {{.iSide = SIDE_HOME}, {.iSide = SIDE_VISITORS}};
int aSlotTeams[NUM_TEAM_SLOTS];
int iCurrentSlot = 0;
int iCurrentSide = SIDE_HOME;
int g_iStadium = 0;

void GameDay_SetDesignatedHitter()
{
    GameDay_SetDesignatedHitter(g_pGame, &g_season);
}

void GameDay_SetDesignatedHitter(GameRecord* pGame, const SeasonRecord* pSeason)
{
    const bool bAmericanPark = pSeason->aTeams[pGame->aTeams[SIDE_HOME].iTeam].iLeague == LEAGUE_AMERICAN;
    const int iRule = pGame->settings.iDHRule;
    // DH_RULE_NONE equals neither value, so it gives 0. Under DH_RULE_NL_ONLY an American League
    // park compares with DH_RULE_AL_ONLY and also gives 0.
    pGame->settings.bUseDH = iRule == DH_RULE_BOTH || iRule == (bAmericanPark ? DH_RULE_AL_ONLY : DH_RULE_NL_ONLY);
}

int GameDay_FindTeamSlot(int iSide)
{
    for (int iSlot = 0; iSlot < NUM_SIDES; iSlot++) {
        if (aTeamSlots[iSlot].iSide == iSide)
            return iSlot;
    }
    return -1;
}

void GameDay_AssignControllers()
{
    // A missing visitors' slot (-1) counts as slot 1, and home takes the other one, so the two
    // sides never share a slot.
    const int iVisitorsSlot = GameDay_FindTeamSlot(SIDE_VISITORS) == 0 ? 0 : 1;
    AssignController(g_pGame->aTeams[SIDE_HOME], SIDE_HOME, aTeamSlots[1 - iVisitorsSlot]);
    AssignController(g_pGame->aTeams[SIDE_VISITORS], SIDE_VISITORS, aTeamSlots[iVisitorsSlot]);
}

bool GameDay_IsInLineup(int iSide, const PlayerRecord* pPlayer)
{
    const TeamBlock& team = g_pGame->aTeams[iSide];
    // The null test comes first because an empty lineup slot holds null too and would match.
    return pPlayer && (std::ranges::count(team.aLineup, pPlayer, &LineupSlot::pPlayer) > 0 ||
                       (g_pGame->settings.bUseDH && pPlayer == team.pPitcher));
}

std::int32_t GameDay_PlayerPointerToId(const PlayerRecord* pPlayer)
{
    return Player_GetId(pPlayer);
}

PlayerRecord* GameDay_PlayerIdToPointer(std::int32_t id)
{
    PlayerRecord* pPlayer = Team_FindPlayer(&g_pGame->aTeams[SIDE_HOME], id);
    return pPlayer ? pPlayer : Team_FindPlayer(&g_pGame->aTeams[SIDE_VISITORS], id);
}

float GameDay_GetMoundSurface(float fX, float fZ)
{
    const float fAcross = fX - MOUND_CENTRE_FT;
    const float fAlong = fZ - MOUND_CENTRE_FT;
    const float fDistance = std::sqrt(fAcross * fAcross + fAlong * fAlong);
    // Runs from 0 at the foot to 1 at the edge of the level top, and beyond 1 inside it, hence the
    // cap below. At 5.75 feet from the centre it is 3.25 / 6.5 = 0.5, half the height.
    const float fRise = (MOUND_RADIUS_FT - fDistance) / (MOUND_RADIUS_FT - MOUND_TOP_RADIUS_FT);
    return fRise > 0 ? MOUND_HEIGHT_FT * std::min(fRise, 1.0f) : 0.0f;
}

bool GameDay_GetMoundHeight(Vector3& vPoint)
{
    const float fSurface = GameDay_GetMoundSurface(vPoint.x, vPoint.z);
    if (fSurface <= 0)
        return false;
    vPoint.y = fSurface;
    return true;
}

bool GameDay_GetMoundHeight(Vector3& vBall, float fBallRadius)
{
    const float fSurface = GameDay_GetMoundSurface(vBall.x, vBall.z);
    if (fSurface <= 0 || vBall.y - fBallRadius > fSurface + RESTING_TOLERANCE_FT)
        return false;
    vBall.y = fSurface + fBallRadius;
    return true;
}

// Seven scheduled games give 7 / 2 + 1 = 4 wins, and three played make this game 4. Neither output
// is written when the result is false.
bool Season_GetSeriesGame(int* piKind, int* piGame)
{
    const int iSeries = FindCurrentSeries();
    if (iSeries < 0)
        return false;
    *piKind = CountGames(g_season.aSeries[iSeries], &ScheduleGame::IsScheduled) / 2 + 1;
    *piGame = CountGames(g_season.aSeries[iSeries], &ScheduleGame::IsPlayed) + 1;
    return true;
}

SeriesKind Season_GetSeriesKind()
{
    const int iSeries = FindCurrentSeries();
    if (iSeries < 0)
        return SERIES_KIND_NONE;
    return iSeries == FINAL_SERIES ? SERIES_KIND_FINAL : SERIES_KIND_LEAGUE;
}
