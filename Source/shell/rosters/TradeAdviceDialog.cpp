/*
 * Searches for advice while the dialog is being constructed, before any window exists, so that
 * Shell_ShowTradeAdvice can ask HasAdvice first and show a message box instead of an empty screen.
 * OnInitDialog then turns the found trades into the rows of a single list.
 */
#include "shell/rosters/TradeAdviceDialog.h"

#include "league/SeasonRecord.h"
#include "platform/ui/Dialog.h"
#include "shell/rosters/Trades.h"

namespace {

using enum CTradeAdvice_Dialog::ControlId;

constexpr int AVG_COLUMN = 3;

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_LABEL, IDC_STATIC, Box(16, 40, 408, 20), "Any one of these players would make the trade:"},
    {CONTROL_CANVAS, IDC_ADVICE, Box(16, 62, 408, 360)},
    {CONTROL_BUTTON, IDOK, Box(168, 436, BUTTON_WIDTH, BUTTON_HEIGHT), "OK"},
};

} // namespace

CTradeAdvice_Dialog::CTradeAdvice_Dialog(const TradeRecord& offered)
    : CShellDialog({TRADE_ADVICE_SIZE, CONTROLS}, "TradeAdvice.bmp", ESCAPE_IGNORED), trade(offered),
      candidates(Shell_FindTradeAdvice(offered))
{
}

void CTradeAdvice_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    advice.SubclassDlgItem(IDC_ADVICE, this);
    advice.bDragEnabled = advice.bPopupsEnabled = false;
    advice.ShowColumns(VIEW_PICK_BATTING);
    advice.SetRows(Shell_MakeAdviceRows(trade, candidates));
    // Sorting needs the rows in place, so it comes last; false puts the highest average at the
    // top.
    advice.SortByColumn(AVG_COLUMN, false);
}

void Shell_ShowTradeAdvice(const TradeRecord& trade)
{
    CTradeAdvice_Dialog screen(trade);
    if (screen.HasAdvice())
        screen.DoModal();
    else
        Ui_MessageBox("No one player can make this trade.");
}
