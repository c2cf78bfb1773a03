// The pause, game-over and quit pages, and the ways back into play from them.
#pragma once

/// The lineup or bullpen screen opened during a game has closed.
void Menu_ReturnFromLineups();
void Menu_ReturnFromBullpen();

/// Any other screen opened during a game has closed: shows the pause page of the game's mode.
void Menu_ReturnToPausePage();

/// The other machine resumes: 0 after the pause, 1 after the bullpen, 2 to 4 after the lineup screens.
void Menu_ResumeFromPeer(int iScreen);
