/*
 * Turns the plays of `g_register` into a list of captioned choices and carries the selection marks
 * between the two, matching them by `iPlay`.
 */
#include "shell/season/HighlightChoices.h"

#include "base/File.h"
#include "base/Text.h"
#include "game/Highlights.h"
#include "presentation/replay/Recording.h"
#include "presentation/replay/ReplayFile.h"

#include <algorithm>

std::vector<HighlightChoice> Highlights_ListChoices()
{
    std::vector<HighlightChoice> choices;
    for (int iPlay = 0; iPlay < Register_GetPlayCount(); ++iPlay) {
        // Reading a play fills the shared `g_recording`, from which its score is taken below. A
        // play that can't be read is left out, so a position in the list may differ from `iPlay`.
        if (Replay_ReadFile(Replay_GetPlayPath(iPlay)) != FILE_OK)
            continue;
        const auto [situation, pitcher, batter] = Replay_BuildHighlightCaption();
        choices.push_back({.iPlay = iPlay,
                           .text = Text_Format("%s.  %s %s (%d-%d)", situation.c_str(), pitcher.c_str(), batter.c_str(),
                                               g_recording.header.nVisitorRuns, g_recording.header.nHomeRuns),
                           .bChecked = g_register.aPlays[iPlay].bSelected != 0});
    }
    return choices;
}

int Highlights_StoreChoices(const std::vector<HighlightChoice>& choices)
{
    // Cleared first so that a play missing from the list doesn't keep an old mark.
    for (RegisterPlay& play : g_register.aPlays)
        play.bSelected = 0;
    for (const HighlightChoice& choice : choices)
        g_register.aPlays[choice.iPlay].bSelected = choice.bChecked;
    return static_cast<int>(std::ranges::count(choices, true, &HighlightChoice::bChecked));
}

bool Highlights_ChooseBest(std::vector<HighlightChoice>& choices, int nCount)
{
    if (nCount < 1 || nCount > Register_GetPlayCount())
        return false;
    // The marks in the register change here at once, and the boxes are then copied from them.
    Register_SelectHighlightPlays(nCount);
    for (HighlightChoice& choice : choices)
        choice.bChecked = g_register.aPlays[choice.iPlay].bSelected != 0;
    return true;
}
