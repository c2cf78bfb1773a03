/*
 * Turns the numeric codes of a player record into short display texts, and finds the season team
 * that a record's team number stands for. The text lookups share one bounds-checked helper, so a
 * bad code gives an empty string instead of a read past the table, and the team lookups share one
 * range check.
 */
#include "shell/players/PlayerTexts.h"

#include "league/SeasonRecord.h"

#include <iterator>

namespace {

constexpr const char* PITCH_NAMES[] = {
    "", "Fastball", "Curve", "Slider", "Change Up", "Knuckleball", "Split Finger", "Sinker", "Forkball", "Screwball"};
constexpr const char* HAND_TEXTS[] = {"L", "R", "S"};
constexpr const char* COMPLEXION_TEXTS[] = {"", "Light", "Medium", "Dark"};
constexpr const char* ROLE_TEXTS[] = {"", "Starter", "Bench", "Relief", "Closer"};

// N comes from the array itself, so a table can grow without a separate count to keep in step.
template <std::size_t N>
const char* Named(const char* const (&apszNames)[N], int iCode)
{
    return iCode >= 0 && iCode < static_cast<int>(N) ? apszNames[iCode] : "";
}

} // namespace

const char* Shell_GetPitchName(int iPitchType)
{
    return Named(PITCH_NAMES, iPitchType);
}

const char* Shell_GetHandText(int iHand)
{
    return Named(HAND_TEXTS, iHand);
}

const char* Shell_GetComplexionText(int iComplexion)
{
    return Named(COMPLEXION_TEXTS, iComplexion);
}

const char* Shell_GetRoleText(int iRole)
{
    return Named(ROLE_TEXTS, iRole);
}

int Shell_GetPlayerTeamIndex(const PlayerRecord* pPlayer)
{
    const bool bNamesTeam = pPlayer && pPlayer->iTeam >= 0 && pPlayer->iTeam < g_season.num_teams;
    return bNamesTeam ? pPlayer->iTeam : NO_TEAM;
}

TeamRecord* Shell_GetPlayerTeam(const PlayerRecord* pPlayer)
{
    const int iTeam = Shell_GetPlayerTeamIndex(pPlayer);
    return iTeam == NO_TEAM ? nullptr : &g_season.aTeams[iTeam];
}
