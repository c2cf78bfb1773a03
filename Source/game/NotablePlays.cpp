/*
 * Keeps one flag per kind of notable play; marking twice changes nothing.
 */
#include "game/NotablePlays.h"

#include <algorithm>

namespace {

bool abMarked[NOTABLE_COUNT] = {};

} // namespace

void Notable_ClearMarks()
{
    std::ranges::fill(abMarked, false);
}

void Notable_Mark(NotablePlay iNotable)
{
    abMarked[iNotable] = true;
}

bool Notable_IsAnyMarked()
{
    return std::ranges::count(abMarked, true) > 0;
}

bool Notable_WasGreatPlay()
{
    // An error sets a mark too, but counts only in Notable_IsAnyMarked.
    return abMarked[NOTABLE_CATCH_AT_WALL] || abMarked[NOTABLE_GREAT_CATCH] || abMarked[NOTABLE_GREAT_STOP];
}
