// The draft screen: the undrafted batters and pitchers, the picks of one club, and the buttons that start and steer
// the draft. The draft itself is CDraft's; this screen shows it and passes the person's choices on.
#pragma once

#include "shell/controls/PlayerList.h"
#include "shell/controls/ShellDialog.h"
#include "shell/season/Draft.h"

class CDrafting_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_PACE = 1040,
        IDC_TEAM = 1183,
        IDC_BATTERS = 1184,
        IDC_PITCHERS = 1185,
        IDC_AUTO_DRAFT = 1186,
        IDC_SAVE = 1187,
        IDC_ADVICE = 1188,
        IDC_POOL_BATTERS = 1201,
        IDC_POOL_PITCHERS = 1202,
        IDC_DRAFT_PLAYER = 1203,
        IDC_PICKED_BATTERS = 1204,
        IDC_PICKED_PITCHERS = 1205,
        IDC_ROUND = 1328,
        IDC_PICK = 1329,
        IDC_START = 1330,
        IDC_DRAFT_RESULTS = 1331,
        IDC_TEAM_LABEL = 1332,
        IDC_PICKS = 1347,
        IDC_PRINT_SCOUTING_REPORT = 1447,
        IDC_CONTINUE = 1685,
    };

    /// With `bRookieDraft` the new rookies are drafted into the Rookie level; otherwise every major leaguer anew.
    explicit CDrafting_Dialog(bool bRookieDraft);

    void OnOK() override;
    void OnCancel() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void OnTimer(int iId) override;
    void OnStart();
    void OnDraftPlayer();
    void OnAdvice();
    void OnAutoDraft();
    void OnSave();
    void OnShowResults();
    void OnPrintScoutingReport();
    void ShowPitchers(bool bPitchers);
    void FillPool();
    void FillTeamPicks(int iTeam);
    void RemovePoolRow(const PlayerRecord* pPlayer);
    void ShowStage();
    void SetPicksText(std::string_view text, bool bBlink);
    void ShowTeam(int iTeam);
    int ShownTeam() const;
    DraftHooks Hooks();
    bool KeepGoing();
    CPlayerListCtrl& ShownPool() { return bShowPitchers ? poolPitchers : poolBatters; }

    CDraft draft;
    bool bShowPitchers = false;
    bool bCancelDraft = false;
    bool bBlinkOn = false;
    CPlayerListCtrl poolBatters, poolPitchers, pickedBatters, pickedPitchers;
};
