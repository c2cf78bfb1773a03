// A club's record over all its seasons, and this season's: its standing, the league's trades, injuries and
// suspensions, and its players' hitting and winning streaks.
#pragma once

#include "shell/controls/ShellDialog.h"

#include <string>

struct SeasonRecord;
struct TeamRecord;

/// Streaks of this many games and more are reported.
constexpr int REPORTED_STREAK = 7;

std::string TeamSummary_BuildAchievements(const TeamRecord& team);
std::string TeamSummary_BuildSummary(const SeasonRecord& season, int iTeam);

class CTeamSummary_Dialog : public CShellDialog {
public:
    enum ControlId { IDC_TEAM = 1469, IDC_TEXT = 1640, IDC_SAVE_AS_HTML = 1648, IDC_PRINT = 1649 };

    CTeamSummary_Dialog();

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void ShowSummary();
    int ShownTeam() const;

    std::string text;
};
