// Attract mode: a main menu left alone, or the screen saver, shows a game between two computer clubs.
#pragma once

/// Arms the countdown, when the preferences ask for attract mode.
void Shell_StartAttractTimer();

/// Returns whether it was armed.
bool Shell_StopAttractTimer();

/// The user is still there.
void Shell_RestartAttractTimer();

bool Attract_IsDue();
void Attract_StartGame();

/// A key or a click ends the show.
void Attract_Interrupt();

/// Whether a running attract game was interrupted or has had its time.
bool Attract_IsOver();

/// Puts the user's own choices back; the screen saver quits if it was interrupted.
void Attract_EndGame();
