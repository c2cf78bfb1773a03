#include "shell/lineups/TeamOrder.h"

#include "field/park/StadiumTable.h"
#include "league/Clubs.h"
#include "league/GameRecord.h"

#include <algorithm>

int aiPlayoffGameTeams[8] = {-1, -1, -1, -1, -1, -1, -1, -1};

namespace {

/// Stadium numbers in the order of the screens' lists.
constexpr int LISTED_STADIUMS[STADIUM_COUNT] = {40, 25, 24, 29, 20, 38, 5,  26, 22, 39, 27, 31, 10, 32, 1,
                                                37, 21, 9,  6,  34, 8,  33, 11, 16, 0,  30, 42, 35, 15, 28,
                                                36, 41, 43, 12, 17, 44, 3,  13, 23, 7,  4,  14, 18, 19, 2};

/// Parks after the first thirty, with the league-order club that plays there now or played there longest.
struct HomePark {
    int iStadium, iClub;
};

constexpr HomePark LATER_HOME_PARKS[] = {
    {30, 29}, // Pacific Bell Park: San Francisco
    {31, 27}, // Ebbets Field: the Dodgers
    {32, 21}, // Enron Field: Houston
    {33, 22}, // Miller Park: Milwaukee
    {35, 29}, // Polo Grounds: the Giants
    {36, 12}, // SAFECO Field: Seattle
    {38, 7},  // Comerica Park: Detroit
    {39, 20}, // Crosley Field: Cincinnati
    {40, 18}, // Baker Bowl: the Phillies
    {41, 28}, // Jack Murphy Field at Qualcomm Stadium: San Diego
    {42, 23}, // PNC Park: Pittsburgh
    {43, 29}, // Seals Stadium: the Giants
};

} // namespace

int Shell_TranslateTeamIndex(int iIndex, IndexDirection direction)
{
    if (g_pGame->bCustomLeague)
        return iIndex;
    if (iIndex < 0 || iIndex >= MAX_TEAMS)
        return 0;
    if (direction == TO_LIST_POSITION)
        return CLUBS[iIndex].iAlphabetical;
    return static_cast<int>(std::ranges::find(CLUBS, iIndex, &ClubInfo::iAlphabetical) - CLUBS);
}

int Shell_TranslateStadiumIndex(int iIndex, IndexDirection direction)
{
    if (iIndex < 0 || iIndex >= STADIUM_COUNT)
        return 0;
    if (direction == TO_LEAGUE_ORDER)
        return LISTED_STADIUMS[iIndex];
    return static_cast<int>(std::ranges::find(LISTED_STADIUMS, iIndex) - LISTED_STADIUMS);
}

int Shell_GetStadiumHomeClub(int iListPosition)
{
    if (iListPosition < 0 || iListPosition >= STADIUM_COUNT)
        return -1;
    // Each of the first thirty parks is the club's of the same league-order number: its home, or the park it played
    // in longest before it moved.
    const int iStadium = Shell_TranslateStadiumIndex(iListPosition, TO_LEAGUE_ORDER);
    if (iStadium < NUM_CLUBS)
        return iStadium;
    const auto later = std::ranges::find(LATER_HOME_PARKS, iStadium, &HomePark::iStadium);
    return later == std::end(LATER_HOME_PARKS) ? -1 : later->iClub;
}

bool Shell_IsPlayoffTeam(int iTeam)
{
    const bool bPlayoffsOnly = g_pGame->bPlayoffGame && !g_pGame->bSeasonGame;
    return !bPlayoffsOnly || std::ranges::count(aiPlayoffGameTeams, iTeam) > 0;
}
