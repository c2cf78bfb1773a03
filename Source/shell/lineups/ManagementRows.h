// The rows of the lineup and bullpen screens' lists, and the two combo boxes that choose their statistics.
#pragma once

#include "shell/controls/PlayerList.h"

class CComboBox;
class CDialog;

struct StatsPeriod {
    int iYear = YEAR_FINISHED_CAREER;
    int iHand = HAND_BOTH;
    bool bWithGame = false; ///< Adds the game in progress.
};

constexpr const char* PERIOD_ITEMS = "Career|Previous Season";
constexpr const char* SPLIT_ITEMS = "vs. L|vs. R|Total";

/// Adds the periods of a season or playoff game, and selects the latest and both hands.
void Shell_InitPeriodCombos(CComboBox& period, CComboBox& split);
StatsPeriod Shell_ReadPeriodCombos(const CComboBox& period, const CComboBox& split);

/// The period of an item of the period combo (the year its data holds, for a current period) and a split. The game
/// being played counts in the current season's and playoffs' figures, and in the career's only in a regular-season
/// game; in the All-Star game in none.
StatsPeriod Shell_MakeStatsPeriod(int iItem, int iItemYear, int iHand);

/// Whether the figures of an item of the period combo take in the game being played.
bool Shell_PeriodIncludesGame(int iItem);

CPlayerListRow Shell_MakeBattingRow(PlayerRecord* pPlayer, const StatsPeriod& period);
CPlayerListRow Shell_MakePitchingRow(PlayerRecord* pPlayer, const StatsPeriod& period);

/// The next batters of a side, from the one at the plate or due up, each at the position he plays in the game.
std::vector<CPlayerListRow> Shell_MakeDueUpRows(int iSide, int nBatters, const StatsPeriod& period);

void Shell_FillBattingOrderList(int iSide, CPlayerListCtrl& list, const StatsPeriod& period);
void Shell_FillBenchList(int iSide, CPlayerListCtrl& list, const StatsPeriod& period);
void Shell_FillMoundList(int iSide, CPlayerListCtrl& list, const StatsPeriod& period);

/// From the fifth starter down.
void Shell_FillRotationList(int iSide, CPlayerListCtrl& list, const StatsPeriod& period);
void Shell_FillRelieverList(int iSide, CPlayerListCtrl& list, const StatsPeriod& period);
void Shell_FillCloserList(int iSide, CPlayerListCtrl& list, const StatsPeriod& period);

/// The rows of these pitchers; null ones and those out of the game are left out.
void Shell_FillPitcherList(std::span<PlayerRecord* const> pitchers, CPlayerListCtrl& list, const StatsPeriod& period);

/// Takes over a layout's canvas for a list whose order means something.
void Shell_AttachOrderedList(CPlayerListCtrl& list, int iId, CDialog* pDialog, ColumnView view);

/// Draws the labels of a batting order's nine rows to the left of its list.
void Shell_ShowOrderNumbers(CDC& dc, const CPlayerListCtrl& order, int iSide);
