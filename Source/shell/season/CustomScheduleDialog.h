// The last step before a season's schedule exists: its length within what the league allows, interleague play, the
// All-Star game and the lengths of the playoff rounds. OK makes the schedule and goes on to the choice of clubs.
#pragma once

#include "shell/controls/Buttons.h"
#include "shell/controls/ShellDialog.h"

class CCustomLeague_Dialog;

/// The custom league screen that opened the schedule options, or null.
extern CCustomLeague_Dialog* pCustomLeagueScreen;

/// The typed season length; what is not a number counts as 0.
int Shell_ParseSeasonLength(std::string_view text);

/// What a new schedule leaves behind, before the clubs are chosen: the playoff lengths, an empty box score file, so
/// that no game of last year answers to a title of this one, and for a standard league the length for the playoff
/// options.
void Shell_AfterScheduleMade(int nLength, const int (&aiPlayoffLengths)[3]);

class CCustomSchedule_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_FIRST_ROUND = 1009,
        IDC_SECOND_ROUND = 1010,
        IDC_FINAL_ROUND = 1011,
        IDC_INTERLEAGUE_GAMES = 1041,
        IDC_ALL_STAR_GAME = 1042,
        IDC_LENGTH = 1524,
        IDC_INTERLEAGUE = 1525,
        IDC_RANGE = 1589,
    };

    CCustomSchedule_Dialog();

    void OnOK() override;
    void OnCancel() override;

private:
    void OnInitDialog() override;
    void OnKillfocusLength();
    void UpdateRange();
    int GetLength() const;

    int nLongest = 0;
    int nShortest = 0;
    CColorStatic rangeLabel;
};

/// Opened by a new season, and by the next year of one.
void Shell_OpenScheduleOptions();
