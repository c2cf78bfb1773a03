// Recorded plays as files, and the highlight reel that shows them one after another.
#pragma once

#include <string_view>

/// Both answer 0, or the file system's error code.
int Replay_WriteFile(std::string_view path);
int Replay_ReadFile(std::string_view path);

/// Starts the reel; with `bSelect` the `iCount` best plays are chosen first.
void Replay_PlayHighlights(int iCount, bool bSelect);

/// Starts the next chosen play; true when none is left.
bool Replay_NextHighlight();
