// The draft's log, round by round and pick by pick, with a printout.
#pragma once

#include "shell/controls/ShellDialog.h"

class CDraftResults_Dialog : public CShellDialog {
public:
    enum ControlId { IDC_PRINT = IDCANCEL, IDC_TEXT = 1572 };

    explicit CDraftResults_Dialog(std::string logText);

    /// The Print button carries the cancel command, so Escape prints too; only OK closes.
    void OnCancel() override { OnPrint(); }

private:
    void OnInitDialog() override;
    void OnPrint();

    std::string log;
};
