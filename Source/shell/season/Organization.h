// Whether a club has players enough to go on with its season.
#pragma once

#include <string>

/// Empty when the organisation below the Rookie level has 10 position players, 5 pitchers and 25 players in all;
/// otherwise what is missing and where to find more.
std::string Shell_CheckOrganizationSize(int iTeam);
