// The scouting report: a player summed up in grades, with his photo, his club's logo and his league's emblem.
#pragma once

#include "shell/controls/ShellDialog.h"

#include <utility>

struct PlayerRecord;

/// The name line and the grades that the report shows; the grades that don't apply keep " --".
std::vector<std::pair<int, std::string>> ScoutingReport_GetLabelTexts(const PlayerRecord& player);

class CScoutingReport_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_NAME = 1161,
        IDC_HITTING = 1162,
        IDC_POWER = 1163,
        IDC_EYE = 1164,
        IDC_PITCHER_ARM = 1165,
        IDC_CONTROL = 1166,
        IDC_ENDURANCE = 1167,
        IDC_STUFF = 1168,
        IDC_FIELDING = 1169,
        IDC_RUNNING = 1170,
        IDC_ARM = 1171,
    };

    /// BY_ID, or the roster slot of the current season team that holds the player.
    static constexpr int BY_ID = -1;

    CScoutingReport_Dialog(int iMode, int iIdOrSlot);

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    const PlayerRecord* FindPlayer() const;

    int iMode;
    int iIdOrSlot;
};
