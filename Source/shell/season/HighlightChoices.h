// The recorded plays of the game just ended, as the user picks among them for the highlight reel.
#pragma once

#include <string>
#include <vector>

struct HighlightChoice {
    int iPlay; ///< In the highlight register. A play whose replay can't be read has no row, so this is not the row.
    std::string text;
    bool bChecked;
};

/// One row for each readable replay, checked as in the register.
std::vector<HighlightChoice> Highlights_ListChoices();

/// Makes the checked plays the register's selection, and returns how many they are.
int Highlights_StoreChoices(const std::vector<HighlightChoice>& choices);

/// Selects and checks the most exciting plays; false, with nothing changed, unless the game has that many.
bool Highlights_ChooseBest(std::vector<HighlightChoice>& choices, int nCount);
