// Small tests shared by the code that checks records from files and peers.
#pragma once

#include "league/TeamRecord.h"

#include <cmath>
#include <initializer_list>

constexpr bool InRange(int iValue, int iLow, int iHigh)
{
    return iValue >= iLow && iValue <= iHigh;
}
constexpr bool IsTeamOrNone(int iTeam)
{
    return InRange(iTeam, NO_TEAM, MAX_TEAMS - 1);
}
constexpr bool IsPlayerIdOrNone(int id)
{
    // Ids are stored as std::int16_t, so a larger number would not survive the cast.
    return InRange(id, NO_PLAYER, INT16_MAX);
}
constexpr bool IsPositionOrNone(int iPosition)
{
    return InRange(iPosition, POSITION_NONE, POSITION_DH);
}

// The default argument lets a call pass a braced list, from which Numbers could not be deduced.
template <class Numbers = std::initializer_list<float>>
bool AreFinite(const Numbers& numbers)
{
    for (const float fNumber : numbers) {
        // Catches NaN and both infinities; an empty list passes.
        if (!std::isfinite(fNumber))
            return false;
    }
    return true;
}
