// The trade advice: the person's players of whom any one, added to the trade, would make the other club take it.
#pragma once

#include "league/TeamRecord.h"
#include "shell/controls/PlayerList.h"
#include "shell/controls/ShellDialog.h"

class CTradeAdvice_Dialog : public CShellDialog {
public:
    enum ControlId { IDC_ADVICE = 1588 };

    /// Works out the advice at once; the screen shows it.
    explicit CTradeAdvice_Dialog(const TradeRecord& trade);

    bool HasAdvice() const { return !candidates.empty(); }

private:
    void OnInitDialog() override;

    TradeRecord trade;
    std::vector<TradeRecord> candidates;
    CPlayerListCtrl advice;
};

/// Shows the advice, or says that there is none.
void Shell_ShowTradeAdvice(const TradeRecord& trade);
