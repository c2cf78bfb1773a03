// The popup that renames a club of a custom league: its city, nickname and abbreviation. The full name follows.
#pragma once

#include "shell/controls/ShellDialog.h"

struct SeasonRecord;
struct TeamRecord;

constexpr int TEAM_NAME_CHARACTERS = 15;
constexpr int TEAM_ABBREVIATION_CHARACTERS = 4;

/// Whether a club of the season other than `iTeam` has exactly this name; letter case counts.
bool EditTeamNames_IsNameTaken(const SeasonRecord& season, int iTeam, std::string_view name);

/// Writes the names, each cut to its field, and the full name "name nickname".
void EditTeamNames_Store(TeamRecord* pTeam, std::string_view name, std::string_view nickname,
                         std::string_view abbreviation);

class CEditTeamNames_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_NAME = 1642,
        IDC_NICKNAME = 1643,
        IDC_FULL_NAME = 1644,
        IDC_ABBREVIATION = 1645,
    };

    /// A team below 0 is none.
    explicit CEditTeamNames_Dialog(int iTeamIndex);

    void OnOK() override;

private:
    void OnInitDialog() override;
    void UpdateFullName();

    int iTeam;
};
