// Each club's manager profile: thirteen tendencies that bias the computer manager's calls, edited on sliders of 19
// stops with the neutral one in the middle.
#pragma once

#include "league/TeamRecord.h"
#include "shell/controls/ShellDialog.h"

#include <array>

struct SeasonRecord;

constexpr int PROFILE_STOPS = 19;
constexpr int PROFILE_NEUTRAL_STOP = 9;

using ProfileStops = std::array<int, NUM_TENDENCIES>;

/// The tendency's value at a stop of its slider.
float Profile_StopValue(int iTendency, int iStop);

/// The last stop whose value is exactly the stored one; the neutral stop when there is none.
int Profile_ValueToStop(int iTendency, float fValue);

ProfileStops Profile_ReadStops(const TeamRecord& team);
void Profile_StoreStops(TeamRecord* pTeam, const ProfileStops& stops);

/// Every club of the season takes these values.
void Profile_ApplyToAllTeams(SeasonRecord* pSeason, const ProfileStops& stops);

/// Every team record, the unused ones too, goes back to neutral.
void Profile_DefaultAllTeams(SeasonRecord* pSeason);

class CManagerProfiles_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_DEFAULT_ALL_TEAMS = 3,
        IDC_APPLY_TO_ALL_TEAMS = 4,
        IDC_DEFAULT = 5,
        IDC_TEAM = 1450,
        IDC_FIRST_SLIDER = 1451,
        IDC_FIRST_VALUE = 1465,
    };

    CManagerProfiles_Dialog();

    /// Keeps the sliders of the team shown, as a change of team does.
    void OnOK() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void OnSelchangeTeam();
    void OnDefault();
    void OnDefaultAllTeams();
    void OnApplyToAllTeams();
    ProfileStops ReadSliders() const;
    void ShowStops(const ProfileStops& stops);
    void ShowValue(int iTendency);
    void StoreSliders();

    int iShownTeam = 0;
};
