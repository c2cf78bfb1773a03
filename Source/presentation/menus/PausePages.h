// The pause, game-over and quit pages, and the ways back into play from them.
#pragma once

struct MenuPage;

bool Menu_IsGamePaused();

/// True once an offline game that somebody is watching has ended.
bool Menu_IsGameOverShown();

MenuPage Menu_QuitToWindowsPage();

/// Closes whichever page is open and lets the game go on.
void Menu_ReturnToGame();

/// Gives the controllers back to the teams, applies the changes made meanwhile and calls "Play ball". Leaves the state
/// and the clock to the caller. Returns the number of substitutions.
int Menu_ResumeAfterPause();

/// The lineup or bullpen screen opened during a game has closed.
void Menu_ReturnFromLineups();
void Menu_ReturnFromBullpen();

/// A sub-page, or any other screen opened during a game, has closed: shows the pause page of the game's mode.
void Menu_ReturnToPausePage();

/// Beyond the screens, what a network game goes on with after its pause: the mound visit chosen there.
constexpr int RESUME_MOUND_VISIT = 7;

/// The other machine resumes: 0 after the pause, 1 after the bullpen, 2 to 4 after the lineup screens, or with a
/// mound visit.
void Menu_ResumeFromPeer(int iScreen);

/// A network game leaves its pause for a mound visit on both machines.
void Menu_ReturnForMoundVisit();

/// Once both machines are past the end of the pause: the mound visit chosen in it begins, in the same frame on both.
void Menu_BeginAwaitedMoundVisit();

/// Clears the picture of its panels and starts the free camera.
void Menu_StartViewStadium();
