// The names of codes that a player record keeps, for the player screens. A code out of range names nothing.
#pragma once

#include <string_view>

struct PlayerRecord;
struct TeamRecord;

/// "Fastball" to "Screwball"; empty for none.
const char* Shell_GetPitchName(int iPitchType);

/// "L", "R" or "S".
const char* Shell_GetHandText(int iHand);

/// "Light", "Medium" or "Dark".
const char* Shell_GetComplexionText(int iComplexion);

/// "Starter", "Bench", "Relief" or "Closer".
const char* Shell_GetRoleText(int iRole);

/// His season team, or null for a free agent or an index that names none.
TeamRecord* Shell_GetPlayerTeam(const PlayerRecord* pPlayer);

/// The season team of that index, or -1 when the index names none.
int Shell_GetPlayerTeamIndex(const PlayerRecord* pPlayer);
