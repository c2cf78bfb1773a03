// What the set-up screens of the derby and the two practices share: the roster source, the input device, the ballpark
// and the start of the game.
#pragma once

#include "app/Shell.h"
#include "league/GameRecord.h"
#include "shell/controls/ShellDialog.h"

class CPracticeSetup_Dialog : public CShellDialog {
public:
    /// The derby has no pace, skill or camera to choose, and leaves those 0.
    struct SharedIds {
        int iRoster, iOpenCustom, iDevice, iStadium, iView, iInfo;
        int iPace = 0, iSkill = 0, iCamera = 0;
    };

    static constexpr const char* ROSTER_ITEMS = "Start of 2001|End of 2000";
    static constexpr const char* PACE_ITEMS = "Slowest|Slow|Normal|Fast|Fastest";
    static constexpr const char* SKILL_ITEMS = "Rookie|Triple A|Pro|All-Star|MVP";
    static constexpr const char* CAMERA_ITEMS = "Low|Medium|High|Low Zoomed|Side|Pitcher 1|Pitcher 2|Blimp";

    void OnCancel() override;

protected:
    CPracticeSetup_Dialog(std::span<const ControlLayout> controls, const char* pszBackdrop, const SharedIds& sharedIds);

    /// Fills and maps the shared controls, which are locked over a running practice. The screen is opened again as
    /// `screen` after a look at the park.
    void InitSharedControls(GameMode iMode, PendingScreen screen);

    /// Says so when no input device is chosen.
    bool CheckDevice() const;
    void StoreSharedChoices() const;

    /// Closes the screen and starts the game that the record holds.
    void StartGame();

    /// Another set of players has been loaded.
    virtual void OnRosterLoaded() = 0;

    /// From "StadiumLogos\", or a folder in it.
    void DrawStadiumPicture(CDC& dc, const char* pszFolder, const CRect& rect) const;

    /// Puts "Last, First" on a button, or the prompt for no player.
    void ShowPlayerName(int iButton, const PlayerRecord* pPlayer, const char* pszPrompt) const;
    static const char* GetHandLetter(int iHand);

private:
    int GetStadium() const;
    void OnSelChangeRoster();
    bool ChooseCustomSeason();
    void LoadRoster(const std::string& folder);

    SharedIds ids;
    std::string customFolder;
    int iLoadedRoster = 0;
};

/// Which practice the main menu's Practice opens; ends with the chosen button's id.
class CPracticeSelect_Dialog : public CShellDialog {
public:
    enum ControlId { IDC_BATTING = 1001, IDC_PITCHING = 1002 };

    CPracticeSelect_Dialog();

    void OnOK() override { EndDialog(IDC_BATTING); }

private:
    void OnInitDialog() override;
};

/// The main menu's ways in: they load the default roster and what the mode remembers.
void Shell_OpenHomeRunDerby();
void Shell_ChoosePractice();

/// After a derby or a practice: shows the derby's results, and brings back the choices of the last real game.
void Shell_EndPractice();
