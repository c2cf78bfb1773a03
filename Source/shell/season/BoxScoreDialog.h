// Shows a game's box score and summary, the summary of a practice, or the notes that come with the game.
#pragma once

#include "shell/controls/ShellDialog.h"

class CBoxScore_Dialog : public CShellDialog {
public:
    enum ControlId {
        IDC_GAME_SUMMARY = 1008,
        IDC_BOX_SCORE = 1009,
        IDC_TEXT = 1122,
        IDC_PRINT = 1333,
        IDC_HIGHLIGHTS = 1335,
        IDC_SAVE_AS_HTML = 1652,
    };

    /// Without `bGame` it shows the Game Information text.
    explicit CBoxScore_Dialog(bool bGame = false, bool bSeasonScreens = false);

    bool PreTranslateMessage(const MSG& msg) override;
    void OnOK() override;

private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    bool ShowsBoxScore() const;
    std::string LoadText();
    bool ScrollToText(std::string_view heading, const TitleArt& art);
    bool ScrollToBoxScore();
    std::string GetPageTitle() const;
    void OnPrint();
    bool OffersHighlights() const;
    void OnHighlights();

    bool bShowGame;
    bool bFromSeasonScreens;
    TitleArt title = TITLE_BOX_SCORE;
    std::string text;
};
