/*
 * Builds the names, dates and titles that screens share, and fills their combo boxes. List
 * positions are translated to team or park numbers on the way in, so the order of the items is
 * itself part of the result. The " *" and " (" endings added to names here are what the two strip
 * functions cut off again, so both sides must change together.
 */
#include "app/ShellText.h"

#include "app/Shell.h"
#include "base/File.h"
#include "base/Text.h"
#include "field/park/StadiumTable.h"
#include "league/Clubs.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Controls.h"
#include "shell/lineups/TeamOrder.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr int DECEMBER = 12;
/// Best of five, then best of seven twice, for a league that has not chosen its own.
constexpr int DEFAULT_PLAYOFF_LENGTHS[] = {5, 7, 7};

constexpr const char* MONTH_NAMES[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

/// The plain styles, then those named after the players who made them famous.
constexpr const char* STANCE_NAMES[] = {
    "Normal",       "Open",         "Crouched",    "Wide",         "Closed",      "A. Brandvold", "R. Castellar",
    "T. Dunmore",   "J. Eastwick",  "M. Farraday", "L. Galindez",  "D. Hartigan", "K. Ishimura",  "B. Jessup",
    "C. Kowalik",   "E. Lanterman", "F. Montalvo", "G. Northcutt", "H. Okafor",   "P. Prewitt",   "S. Quillen",
    "V. Rosendahl", "W. Stallard",  "N. Tillery",  "O. Urbanek",   "I. Valcourt", "Z. Whitlow",   "Y. Zamudio"};

constexpr const char* DELIVERY_NAMES[] = {"Overhand",    "Three Quarters", "Sidearm",   "Submariner", "Ashgrove",
                                          "Bellweather", "Cordray",        "Delacorte", "Everhart",   "Fujikane",
                                          "Grimsby",     "Holloran",       "Ironwood",  "Jaramond",   "Kestrel"};

void Refill(CComboBox* pCombo, std::span<const char* const> names)
{
    // Emptied first, so item i is name i even when the combo is filled a second time.
    pCombo->ResetContent();
    for (const char* pszName : names)
        pCombo->AddString(pszName);
}

bool AllStarsPlay()
{
    // Team numbers from NUM_CLUBS up are the All-Star teams.
    return std::ranges::any_of(g_pGame->aTeams, [](const TeamBlock& team) { return team.iTeam >= NUM_CLUBS; });
}

} // namespace

std::string Shell_FormatPlayerName(const PlayerRecord* pPlayer)
{
    const std::string name = Text_Format("%s, %s", pPlayer->achLastName, pPlayer->achFirstName);
    // Injury is tested before suspension, and either one hides the tired mark, so a name carries
    // one ending at most.
    if (pPlayer->nInjuryDays > 0)
        return name + Text_Format(" (%dd)", pPlayer->nInjuryDays);
    if (pPlayer->nSuspensionDays > 0)
        return name + Text_Format(" (SUS: %dd)", pPlayer->nSuspensionDays);
    return pPlayer->fFatigue >= TIRED_FATIGUE ? name + " *" : name;
}

std::string Shell_StripStarMarker(std::string_view text)
{
    // Without a marker, find gives npos and substr returns the whole text.
    return std::string(text.substr(0, text.find(" *")));
}

std::string Shell_StripParenSuffix(std::string_view text)
{
    return std::string(text.substr(0, text.find(" (")));
}

std::string Shell_GetFileName(std::string_view path)
{
    // Without a separator, npos + 1 wraps to 0 and the whole path is the name.
    return std::string(path.substr(path.find_last_of("\\/") + 1));
}

const char* Shell_GetMonthName(int iMonth)
{
    // Months out of range are pulled in: 0 gives January and 13 gives December.
    return MONTH_NAMES[std::clamp(iMonth, 1, DECEMBER) - 1];
}

std::string Shell_FormatSeasonDate(int iYear, int iSeasonDay)
{
    return Text_Format("%s, %d", Season_FormatDayDate(iSeasonDay).c_str(), iYear);
}

std::string Shell_FormatGameTitle(int iTeamA, int iTeamB, bool bPlayoffs)
{
    // cur_day counts from 0, the title from 1.
    const std::string when = bPlayoffs ? "Playoffs" : Text_Format("Day %d", g_season.cur_day + 1);
    // The higher number comes first, so the title is the same whichever team is passed first: 3
    // and 7 give "Team7 vs Team3".
    return Text_Format("Team%d vs Team%d (%s)", std::max(iTeamA, iTeamB), std::min(iTeamA, iTeamB), when.c_str());
}

int Shell_GetDayOfWeek(int iYear, int iMonth, int iDay)
{
    constexpr int LAST_YEAR = 2037, YEARS_BACK = 11;
    while (iYear > LAST_YEAR)
        iYear -= YEARS_BACK;
    using namespace std::chrono;
    // c_encoding counts from 0 for Sunday, so the result runs from 1 to 7, Saturday.
    return static_cast<int>(weekday(sys_days(year(iYear) / iMonth / iDay)).c_encoding()) + 1;
}

std::string Shell_GetTeamListName(int iTeam)
{
    if (iTeam < 0 || iTeam >= MAX_TEAMS)
        return "";
    // The names of a custom league live in the season record, the standard ones in the CLUBS
    // table.
    return g_pGame->bCustomLeague ? g_season.aTeams[iTeam].names.achFullName : CLUBS[iTeam].pszFullName;
}

void Shell_FillTeamCombo(CComboBox* pCombo)
{
    const bool bWithAllStars = !Shell_IsInSeason() || AllStarsPlay();
    // A custom league lists its own number of teams, whatever bWithAllStars says.
    const int nTeams = g_pGame->bCustomLeague ? g_season.num_teams : bWithAllStars ? MAX_TEAMS : NUM_CLUBS;
    for (int iPosition = 0; iPosition < nTeams; ++iPosition) {
        const int iTeam = Shell_TranslateTeamIndex(iPosition, TO_LEAGUE_ORDER);
        const bool bMarked = Shell_IsInSeason() && g_season.aTeams[iTeam].iManagedBy == MANAGED_BY_HUMAN;
        // The team's number goes along as the item's data, since the position in the list may
        // differ from it.
        pCombo->AddString(Shell_GetTeamListName(iTeam) + (bMarked ? " *" : ""), iTeam);
    }
}

void Shell_AddExtraStadiums(CComboBox* pCombo)
{
    for (int iPosition = 0; iPosition < STADIUM_COUNT; ++iPosition)
        pCombo->AddString(STADIUM_TABLE[Shell_TranslateStadiumIndex(iPosition, TO_LEAGUE_ORDER)].pszName);
}

void Shell_FillRosterCombo(CComboBox* pCombo, bool bWithCustom)
{
    // The two standard sets are skipped whatever the case of their folder names. The combo isn't
    // emptied, so entries added earlier stay in front.
    for (const FolderEntry& entry : FILE_List("\\Stats\\Rom"))
        if (entry.bFolder && !Text_EqualNoCase(entry.name, "Season2000") && !Text_EqualNoCase(entry.name, "Season2001"))
            pCombo->AddString(entry.name);
    if (bWithCustom)
        pCombo->AddString("Open Custom...");
}

void Shell_FillStanceCombo(CComboBox* pCombo)
{
    Refill(pCombo, STANCE_NAMES);
}

void Shell_FillDeliveryCombo(CComboBox* pCombo)
{
    Refill(pCombo, DELIVERY_NAMES);
}

void Shell_ShowPlayoffLengths(CComboBox* pFirst, CComboBox* pSecond, CComboBox* pFinal, int (&aiLengths)[3])
{
    // A first length of 0 marks the whole array as unset, and all three are replaced, in the
    // caller's array too.
    if (aiLengths[0] == 0)
        std::ranges::copy(DEFAULT_PLAYOFF_LENGTHS, aiLengths);
    const int* pLength = aiLengths;
    // Halving maps the lengths 1, 3, 5 and 7 to items 0, 1, 2 and 3.
    for (CComboBox* pCombo : {pFirst, pSecond, pFinal})
        pCombo->SetCurSel(*pLength++ / 2);
}

void Shell_StorePlayoffLengths(CComboBox* pFirst, CComboBox* pSecond, CComboBox* pFinal, int (&aiLengths)[3])
{
    int* pLength = aiLengths;
    // The reverse of the halving: item 2 gives 2 * 2 + 1 = 5. With nothing selected the index is
    // negative and counts as item 0, a single game.
    for (const CComboBox* pCombo : {pFirst, pSecond, pFinal})
        *pLength++ = 2 * std::max(pCombo->GetCurSel(), 0) + 1;
}

void Shell_PadAppend(std::string& text, int iWidth, std::string_view suffix)
{
    constexpr int MOST_BLANKS = 255;
    // A text of 14 characters and a width of 20 give 6 blanks. A text already past the column
    // gives a negative count, and the suffix follows directly.
    const int nBlanks = std::min(MOST_BLANKS, iWidth - static_cast<int>(text.size()));
    if (nBlanks > 0) {
        text.append(static_cast<std::size_t>(nBlanks), ' ');
    }
    text += suffix;
}
