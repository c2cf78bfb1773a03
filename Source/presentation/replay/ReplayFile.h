// Recorded plays as files, and the highlight reel that shows them one after another.
#pragma once

#include <array>
#include <string>
#include <string_view>

/// Both answer 0, or the file system's error code. A damaged file is refused and leaves the recording as it was.
int Replay_WriteFile(std::string_view path);
int Replay_ReadFile(std::string_view path);

/// Starts the reel; with `bSelect` the `iCount` best plays are chosen first.
void Replay_PlayHighlights(int iCount, bool bSelect);

/// Starts the next chosen play; true when none is left.
bool Replay_NextHighlight();

/// The file of a play in the highlight register.
std::string Replay_GetPlayPath(int iPlay);

/// Shows the situation of the loaded play in the notice box, and returns its three lines.
std::array<std::string, 3> Replay_BuildHighlightCaption();
