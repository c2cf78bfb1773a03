// Finds the standard club that a team stands for, by the key or the full name that its season gives it.
#pragma once

#include <string>
#include <string_view>

/// With `bByName`, the standard club that a season team stands for, found from its club key; else `iTeam`.
int Shell_TeamOrderFromName(int iTeam, bool bByName);

/// The standard club with this club key or full name, or -1.
int Shell_FindClub(std::string_view name);

/// "NEW YORK AL" becomes "NEWYORKA".
void Shell_NormalizeTeamKey(std::string& key);
void Shell_RemoveChar(std::string& text, char ch);
