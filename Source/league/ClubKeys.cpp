/*
 * Maps the key or full name that a season gives a club to its index in CLUBS, trying the
 * normalised key and the plain name against each row.
 */
#include "league/ClubKeys.h"

#include "base/Text.h"
#include "league/Clubs.h"
#include "league/SeasonRecord.h"

#include <algorithm>

int Shell_TeamOrderFromName(int iTeam, bool bByName)
{
    if (!bByName)
        return iTeam;
    if (iTeam < 0 || iTeam >= MAX_TEAMS)
        return 0;
    // A name that matches nothing gives 0, which is also a real club's index.
    return std::max(0, Shell_FindClub(Text_View(g_season.aTeams[iTeam].names.achClubKey)));
}

int Shell_FindClub(std::string_view name)
{
    std::string key = Text_Upper(name);
    Shell_NormalizeTeamKey(key);
    for (int iClub = 0; iClub < MAX_TEAMS; ++iClub)
        if (key == CLUBS[iClub].pszKey || Text_EqualNoCase(name, CLUBS[iClub].pszFullName))
            return iClub;
    return -1;
}

void Shell_NormalizeTeamKey(std::string& key)
{
    for (const char ch : {' ', '.', '<', '>'})
        Shell_RemoveChar(key, ch);
    // MONTREAL ends in AL by itself; cut to MONTREA it would match no club.
    if (key != "MONTREAL" && (key.ends_with("AL") || key.ends_with("NL")))
        key.pop_back();
}

void Shell_RemoveChar(std::string& text, char ch)
{
    std::erase(text, ch);
}
