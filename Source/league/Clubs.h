// The clubs of the standard league in league order, for the screens, the default rosters and the art.
#pragma once

#include <cstdint>

struct ClubInfo {
    const char* pszKey; ///< Names its art files.
    const char* pszCity;
    const char* pszNickname;
    const char* pszFullName;
    const char* pszAbbreviation;
    const char* pszMonogram;
    std::uint32_t uPrimary, uAccent; ///< 0xRRGGBB: a dark colour, and one that shows on it.
    int iAlphabetical;               ///< Its place in the screens' lists.
};

constexpr ClubInfo CLUBS[] = {
    {"BALTIMORE", "Baltimore", "Orioles", "Baltimore Orioles", "BAL", "B", 0x1c1c20, 0xf26a21, 3},
    {"BOSTON", "Boston", "Red Sox", "Boston Red Sox", "BOS", "B", 0x14244b, 0xd9363e, 4},
    {"NEWYORKA", "New York", "Yankees", "New York Yankees", "NYA", "NY", 0x16213f, 0xe8ecf4, 19},
    {"TORONTO", "Toronto", "Blue Jays", "Toronto Blue Jays", "TOR", "T", 0x1a4fa0, 0xe8ecf4, 29},
    {"TAMPABAY", "Tampa Bay", "Devil Rays", "Tampa Bay Devil Rays", "TB", "TB", 0x12513f, 0xb9a3e8, 27},
    {"CHICAGOA", "Chicago", "White Sox", "Chicago White Sox", "CHA", "C", 0x202226, 0xc9ced6, 6},
    {"CLEVELAND", "Cleveland", "Indians", "Cleveland Indians", "CLE", "C", 0x18294f, 0xe0404a, 8},
    {"DETROIT", "Detroit", "Tigers", "Detroit Tigers", "DET", "D", 0x15284a, 0xf4792b, 10},
    {"KANSASCITY", "Kansas City", "Royals", "Kansas City Royals", "KC", "KC", 0x1c4c9c, 0xe2c27a, 13},
    {"MINNESOTA", "Minnesota", "Twins", "Minnesota Twins", "MIN", "M", 0x13274f, 0xe04457, 16},
    {"ANAHEIM", "Anaheim", "Angels", "Anaheim Angels", "ANA", "A", 0xa81c2c, 0xe8ecf4, 0},
    {"OAKLAND", "Oakland", "Athletics", "Oakland Athletics", "OAK", "O", 0x0f4a3a, 0xf0b830, 20},
    {"SEATTLE", "Seattle", "Mariners", "Seattle Mariners", "SEA", "S", 0x142c54, 0x35c2b4, 25},
    {"TEXAS", "Texas", "Rangers", "Texas Rangers", "TEX", "T", 0x173f8f, 0xec4a52, 28},
    {"ATLANTA", "Atlanta", "Braves", "Atlanta Braves", "ATL", "A", 0x16264c, 0xe13a54, 2},
    {"FLORIDA", "Florida", "Marlins", "Florida Marlins", "FLA", "F", 0x0a7c84, 0xe8ecf4, 11},
    {"MONTREAL", "Montreal", "Expos", "Montreal Expos", "MON", "M", 0x1b3f9c, 0xf0505a, 17},
    {"NEWYORKN", "New York", "Mets", "New York Mets", "NYN", "NY", 0x173c86, 0xf8742c, 18},
    {"PHILADELPHIA", "Philadelphia", "Phillies", "Philadelphia Phillies", "PHI", "P", 0xb81e2e, 0xf2f2f2, 21},
    {"CHICAGON", "Chicago", "Cubs", "Chicago Cubs", "CHN", "C", 0x1a3e94, 0xf0484e, 5},
    {"CINCINNATI", "Cincinnati", "Reds", "Cincinnati Reds", "CIN", "C", 0xb4162a, 0xf2f2f2, 7},
    {"HOUSTON", "Houston", "Astros", "Houston Astros", "HOU", "H", 0x7e2a1e, 0xe6cb98, 12},
    {"MILWAUKEE", "Milwaukee", "Brewers", "Milwaukee Brewers", "MIL", "M", 0x17294e, 0xd8b45c, 15},
    {"PITTSBURGH", "Pittsburgh", "Pirates", "Pittsburgh Pirates", "PIT", "P", 0x1e1d1c, 0xf8be2c, 22},
    {"STLOUIS", "St. Louis", "Cardinals", "St. Louis Cardinals", "STL", "SL", 0xb41e36, 0xf6e6b4, 26},
    {"ARIZONA", "Arizona", "Diamondbacks", "Arizona Diamondbacks", "ARI", "A", 0x4c2a84, 0x3cc4bc, 1},
    {"COLORADO", "Colorado", "Rockies", "Colorado Rockies", "COL", "C", 0x3a2668, 0xccd0d8, 9},
    {"LOSANGELES", "Los Angeles", "Dodgers", "Los Angeles Dodgers", "LA", "LA", 0x1456a0, 0xf2f2f2, 14},
    {"SANDIEGO", "San Diego", "Padres", "San Diego Padres", "SD", "SD", 0x15294f, 0xee8a3a, 23},
    {"SANFRANCISCO", "San Francisco", "Giants", "San Francisco Giants", "SF", "SF", 0x211f1e, 0xf66c2c, 24},
    {"AllStarsN", "NL", "All Stars", "NL All Stars", "NL", "NL", 0x173c86, 0xf6be40, 31},
    {"AllStarsA", "AL", "All Stars", "AL All Stars", "AL", "AL", 0xa81c2c, 0xf6be40, 30},
};
