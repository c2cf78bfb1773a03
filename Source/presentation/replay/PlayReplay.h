// The replay and the camera between plays follow the course of a game by play's moments, and answer what the
// broadcast flow asks of the replay: whether a play is shown again, and each frame while it is.
#pragma once

struct Moment;

/// Starts hearing play's moments, once, in the order that PlayListeners_Listen gives the listeners.
void PlayReplay_Listen();

/// What the replay and the camera do at a moment of the game's course.
void PlayReplay_Hear(const Moment& moment);
