// What stood out in the current play: a catch at the wall, a great catch or stop, an error. The crowd rises to a great
// play, and the replay and the highlight register choose plays by these marks.
#pragma once

enum NotablePlay : int {
    NOTABLE_CATCH_AT_WALL = 0,
    NOTABLE_GREAT_CATCH = 1,
    NOTABLE_GREAT_STOP = 2,
    NOTABLE_ERROR = 3,
    NOTABLE_COUNT = 4,
};

/// When a game is set up, and at each new pitch.
void Notable_ClearMarks();

void Notable_Mark(NotablePlay iNotable);

bool Notable_IsAnyMarked();

/// A catch at the wall, a great catch or a great stop.
bool Notable_WasGreatPlay();
