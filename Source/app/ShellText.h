// The texts and lists that many screens show.
#pragma once

#include <string>

class CComboBox;
struct PlayerRecord;

/// "Last, First", then his days of injury or suspension in brackets, or " *" when he is tired.
std::string Shell_FormatPlayerName(const PlayerRecord* pPlayer);
std::string Shell_StripStarMarker(std::string_view text);
std::string Shell_StripParenSuffix(std::string_view text);

/// What follows the last backslash or slash.
std::string Shell_GetFileName(std::string_view path);

/// Blanks up to the column, at most 255 of them, then the suffix: the fixed columns of the text reports.
void Shell_PadAppend(std::string& text, int iWidth, std::string_view suffix);

/// The month's whole name, "January" for 1: the calendar's month and its printout.
const char* Shell_GetMonthName(int iMonth);

/// A season day's date with the year, "Sept 5, 2002": the calendar's today and the top of the season screens.
std::string Shell_FormatSeasonDate(int iYear, int iSeasonDay);

/// 1 is Sunday.
int Shell_GetDayOfWeek(int iYear, int iMonth, int iDay);

/// The title under which the season's collection keeps the box score of a playoff game, or of one on the current day.
std::string Shell_FormatGameTitle(int iTeamA, int iTeamB, bool bPlayoffs);

/// A season team's name in the lists.
std::string Shell_GetTeamListName(int iTeam);

/// Item i is the team at list position i. In a season, people's teams are marked with " *", and the All-Star teams
/// appear only while one of them plays.
void Shell_FillTeamCombo(CComboBox* pCombo);

/// Item i is the park at list position i.
void Shell_AddExtraStadiums(CComboBox* pCombo);

/// Appends the roster sets beyond the two standard ones.
void Shell_FillRosterCombo(CComboBox* pCombo, bool bWithCustom);

/// Item i is batting stance or delivery style i.
void Shell_FillStanceCombo(CComboBox* pCombo);
void Shell_FillDeliveryCombo(CComboBox* pCombo);

/// The lengths of the three playoff rounds, each 1, 3, 5 or 7; lengths that are not set become 5, 7 and 7.
void Shell_ShowPlayoffLengths(CComboBox* pFirst, CComboBox* pSecond, CComboBox* pFinal, int (&aiLengths)[3]);
void Shell_StorePlayoffLengths(CComboBox* pFirst, CComboBox* pSecond, CComboBox* pFinal, int (&aiLengths)[3]);
