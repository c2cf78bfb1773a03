// The trade advice: the person's players of whom any one, added to the trade, would make the other club take it.
#pragma once

#include "league/TeamRecord.h"
#include "shell/controls/PlayerList.h"
#include "shell/controls/ShellDialog.h"

class CTradeAdvice_Dialog : public CShellDialog {
public:
    enum ControlId { IDC_ADVICE = 1588 };

    explicit CTradeAdvice_Dialog(const TradeRecord& trade);

private:
    void OnInitDialog() override;

    TradeRecord trade;
    CPlayerListCtrl advice;
};
