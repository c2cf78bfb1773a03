// The small windows of a season transfer. On the host one sends the season image and one the statistics images, a
// chunk per tick, so that they pace the transfer; on the guest one shows what arrives until the host's next set-up
// message. "Disconnect" in any of them leaves the network game.
#pragma once

#include "net/SeasonTransfer.h"
#include "shell/controls/ShellDialog.h"

#include <string>

class CWnd;
struct SeasonRecord;

/// Sends the match's season image and then the statistics, each in its window. IDCANCEL when the user gave up or
/// the other machine left (the network game is over then), else IDOK.
int Net_BuildSeasonTransmit(SeasonRecord* pSeason, CWnd* pParent);

class CSeasonTransfer_Dialog : public CShellDialog {
public:
    enum ControlId { IDC_STEP_TEXT = 1593, IDC_PROGRESS = 1542, IDC_DISCONNECT = 1592 };

    CSeasonTransfer_Dialog();

    /// Bytes, set before the window opens.
    int iProgressTotal = 0;
    std::string stepText;

    void InitProgress(int n);
    void StepProgress(int n);

    /// Ends the window with IDOK.
    void FinishTransfer();

    /// Leaves the network game and ends the window with IDCANCEL.
    virtual void AbortTransfer();

protected:
    void OnInitDialog() override;
    void OnTimer(int iId) override;

    /// Escape doesn't close it, nor does the window's close box.
    void OnCancel() override {}

    /// The sending windows hear from the session that the other machine has left.
    void TakeNotices();
    void ShowStepText(const std::string& text);
    void StartTransferTimer(int iMs);

    /// Tells the user and leaves; true when the other machine has gone.
    bool AbortIfPeerLeft(bool bPeerLeft);

    int iTransferTimer = 0;
    bool bPeerLeft = false;
};

class CStatsTransfer_Dialog : public CSeasonTransfer_Dialog {
public:
    /// One step of the statistics per tick; the last one finishes the window.
    void SendNextStatsPacket();

protected:
    void OnInitDialog() override;
    void OnTimer(int iId) override;

    StatsSendCursor cursor;
};

class CSeasonReceive_Dialog : public CSeasonTransfer_Dialog {
protected:
    void OnInitDialog() override;
    void OnTimer(int iId) override;

    int iReceivedKind = -1;
};
