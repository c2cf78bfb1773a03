// The postseason: seven series in a bracket of team buttons, played one game at a time in 3D or simulated game by
// game, series by series or all the way to the champion, with a small popup that shows each simulated game.
#pragma once

#include "shell/controls/ShellDialog.h"

class CPlayoffProgress_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_HOME_NAME = 1108,
        IDC_AWAY_NAME = 1109,
        IDC_HOME_RUNS = 1110,
        IDC_AWAY_RUNS = 1111,
        IDC_PROGRESS = 1145,
    };
    static constexpr int PROGRESS_STEPS = 210;

    CPlayoffProgress_Dialog();

    void ShowTeams(std::string_view home, std::string_view away);
    void ShowRuns(int nHome, int nAway);
    void Advance(int nSteps);

private:
    void OnInitDialog() override;

    CColorStatic labels[4];
};

class CPlayoffBracket_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_NET_PLAY = 1025,
        IDC_SIM_SERIES = 1107,
        IDC_PLAY_GAME = 1108,
        IDC_SIM_GAME = 1109,
        IDC_BOX_SCORES = 1110,
        IDC_SIM_ALL = 1111,
    };

    /// The two buttons of each series.
    static constexpr int SERIES_BUTTONS[7][2] = {{1008, 1016}, {1017, 1018}, {1019, 1020}, {1021, 1022},
                                                 {1023, 1024}, {1026, 1027}, {1029, 1028}};

    CPlayoffBracket_Dialog();
    ~CPlayoffBracket_Dialog() override;

    void OnOK() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void DrawBracket();
    void SelectSeries(int iSeries);
    void EnableGameButtons(bool bPlay, bool bSimulate);
    bool PlaySeriesGame(int iSeries, int iDay, int iMode);
    bool SimNextGame();
    bool SimSeriesStep();
    void AfterSeriesDecided(int iSeries, int iDay);
    void PassSeriesDay(int iTeamA, int iTeamB);
    void ShowProgress();
    void CloseProgress();
    void OnSimGame();
    void OnSimSeries();
    void OnSimAll();
    void OnPlayGame(int iMode);
    void OnBoxScores();
    void Repaint();

    std::unique_ptr<CPlayoffProgress_Dialog> pProgress;
    bool bSeasonEndShown = false;
};

/// From the playoffs menu, or the calendar once the regular season is over.
void Shell_OpenPlayoffBracket();
