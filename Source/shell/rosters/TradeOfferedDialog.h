// A computer club's offer to a person's club: its player for one of the person's, to accept or decline.
#pragma once

#include "league/TeamRecord.h"
#include "shell/controls/PlayerList.h"
#include "shell/controls/ShellDialog.h"

#include <optional>

class CTradeOffered_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_ROSTER = 3,
        IDC_ASKED = 1144,
        IDC_OFFERED = 1369,
        IDC_SENTENCE = 1439,
    };

    CTradeOffered_Dialog();
    ~CTradeOffered_Dialog() override;

    void OnOK() override;
    void OnCancel() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void FillOfferLists();

    CPlayerListCtrl offered, asked;
    CColorStatic sentence;
    bool bShowsOffer = false;
};

/// The oldest waiting offer that still holds: both clubs exist and both players are still with them. Those before it
/// that no longer hold are dropped.
std::optional<TradeRecord> Shell_FirstValidOffer();

/// Carries out the oldest offer and records it, leaving neither club a hole in its batting orders or rotations; false
/// when it no longer holds, which drops it.
bool Shell_AcceptTradeOffer();

/// Drops the oldest offer, which is not made again this year.
void Shell_DeclineTradeOffer();
