// The clubs of the standard league in league order, for the screens, the default rosters and the art.
#pragma once

#include <cstdint>

// One row of CLUBS. The rows are filled by position, not by field name, so a field added or moved
// here must be added or moved in each row too: two neighbouring strings or colours that change
// places still compile.
struct ClubInfo {
    // Written as Shell_NormalizeTeamKey leaves a key, since Shell_FindClub compares the two
    // exactly: "ST. LOUIS" becomes STLOUIS, and "CHICAGO NL" becomes CHICAGON.
    const char* pszKey; ///< Names its art files.
    // Does not identify a club: New York and Chicago have two each. The all-star teams carry their
    // league here.
    const char* pszCity;
    const char* pszNickname;
    // City, a space and nickname. Shell_FindClub accepts it in any mixture of cases, but with its
    // spaces and full stops as they stand here.
    const char* pszFullName;
    const char* pszAbbreviation;
    // One to three letters, different for each row.
    const char* pszMonogram;
    std::uint32_t uPrimary, uAccent; ///< 0xRRGGBB: a dark colour, and one that shows on it.
    // Counts from 0 in order of full name, with the two all-star teams last. The values are a
    // permutation of the row numbers, so a new club means renumbering those after it: Anaheim, in
    // row 10, has 0, and Baltimore, in row 0, has 3.
    int iAlphabetical;               ///< Its place in the screens' lists.
    /// The logo: a disc of the one colour with the monogram and a ring in the other. No two clubs' look alike, for a
    /// small logo is all that tells them apart in places such as the playoff bracket.
    std::uint32_t uLogoDisc, uLogoInk;
};

// A row's index is the club number that Shell_FindClub returns, so reordering rows changes which
// club a number means. Rows 0 to 13 are the American League and 14 to 29 the National, each by
// division from East to West; 30 and 31 are the all-star teams, the National League's first. That
// search reads MAX_TEAMS rows, so the table may not be shorter.
constexpr ClubInfo CLUBS[] = {
    {"BALTIMORE", "Baltimore", "Orioles", "Baltimore Orioles", "BAL", "B", 0x1c1c20, 0xf26a21, 3, 0x1c1c20, 0xf26a21},
    {"BOSTON", "Boston", "Red Sox", "Boston Red Sox", "BOS", "RS", 0x14244b, 0xd9363e, 4, 0x14244b, 0xe0303c},
    {"NEWYORKA", "New York", "Yankees", "New York Yankees", "NYA", "NYY", 0x16213f, 0xe8ecf4, 19, 0x16213f, 0xe8ecf4},
    {"TORONTO", "Toronto", "Blue Jays", "Toronto Blue Jays", "TOR", "T", 0x1a4fa0, 0xe8ecf4, 29, 0x4a9ae0, 0x0e1e3c},
    {"TAMPABAY", "Tampa Bay", "Devil Rays", "Tampa Bay Devil Rays", "TB", "TB", 0x12513f, 0xb9a3e8, 27, 0x146c3c,
     0xb9a3e8},
    {"CHICAGOA", "Chicago", "White Sox", "Chicago White Sox", "CHA", "WS", 0x202226, 0xc9ced6, 6, 0xa0a6ae, 0x141418},
    {"CLEVELAND", "Cleveland", "Indians", "Cleveland Indians", "CLE", "CL", 0x18294f, 0xe0404a, 8, 0x5c1020, 0xe8ecf4},
    {"DETROIT", "Detroit", "Tigers", "Detroit Tigers", "DET", "D", 0x15284a, 0xf4792b, 10, 0xf07a1c, 0x14244b},
    {"KANSASCITY", "Kansas City", "Royals", "Kansas City Royals", "KC", "KC", 0x1c4c9c, 0xe2c27a, 13, 0x1e5cc4,
     0xf0c850},
    {"MINNESOTA", "Minnesota", "Twins", "Minnesota Twins", "MIN", "MN", 0x13274f, 0xe04457, 16, 0x0a8c94, 0x14244b},
    {"ANAHEIM", "Anaheim", "Angels", "Anaheim Angels", "ANA", "AN", 0xa81c2c, 0xe8ecf4, 0, 0x5c1020, 0xf0c850},
    {"OAKLAND", "Oakland", "Athletics", "Oakland Athletics", "OAK", "O", 0x0f4a3a, 0xf0b830, 20, 0x146c3c, 0xf0b830},
    {"SEATTLE", "Seattle", "Mariners", "Seattle Mariners", "SEA", "S", 0x142c54, 0x35c2b4, 25, 0x142c54, 0x35c2b4},
    {"TEXAS", "Texas", "Rangers", "Texas Rangers", "TEX", "TX", 0x173f8f, 0xec4a52, 28, 0xf0e8d8, 0x1e5cc4},
    {"ATLANTA", "Atlanta", "Braves", "Atlanta Braves", "ATL", "A", 0x16264c, 0xe13a54, 2, 0xc8a878, 0xc8102e},
    {"FLORIDA", "Florida", "Marlins", "Florida Marlins", "FLA", "F", 0x0a7c84, 0xe8ecf4, 11, 0x0a8c94, 0xe8ecf4},
    {"MONTREAL", "Montreal", "Expos", "Montreal Expos", "MON", "M", 0x1b3f9c, 0xf0505a, 17, 0x4a9ae0, 0xf4f4f4},
    {"NEWYORKN", "New York", "Mets", "New York Mets", "NYN", "NYM", 0x173c86, 0xf8742c, 18, 0x1e5cc4, 0xff8a1a},
    {"PHILADELPHIA", "Philadelphia", "Phillies", "Philadelphia Phillies", "PHI", "P", 0xb81e2e, 0xf2f2f2, 21, 0xd81e30,
     0xf2f2f2},
    {"CHICAGON", "Chicago", "Cubs", "Chicago Cubs", "CHN", "CH", 0x1a3e94, 0xf0484e, 5, 0x1e5cc4, 0xd0102a},
    {"CINCINNATI", "Cincinnati", "Reds", "Cincinnati Reds", "CIN", "CN", 0xb4162a, 0xf2f2f2, 7, 0xd81e30, 0x141414},
    {"HOUSTON", "Houston", "Astros", "Houston Astros", "HOU", "H", 0x7e2a1e, 0xe6cb98, 12, 0xc8a878, 0x7e2a1e},
    {"MILWAUKEE", "Milwaukee", "Brewers", "Milwaukee Brewers", "MIL", "MW", 0x17294e, 0xd8b45c, 15, 0xe0b030, 0x14244b},
    {"PITTSBURGH", "Pittsburgh", "Pirates", "Pittsburgh Pirates", "PIT", "PT", 0x1e1d1c, 0xf8be2c, 22, 0x1e1d1c,
     0xf8be2c},
    {"STLOUIS", "St. Louis", "Cardinals", "St. Louis Cardinals", "STL", "SL", 0xb41e36, 0xf6e6b4, 26, 0xd81e30,
     0xf6d04a},
    {"ARIZONA", "Arizona", "Diamondbacks", "Arizona Diamondbacks", "ARI", "AZ", 0x4c2a84, 0x3cc4bc, 1, 0x6a2a8a,
     0x3cc4bc},
    {"COLORADO", "Colorado", "Rockies", "Colorado Rockies", "COL", "CO", 0x3a2668, 0xccd0d8, 9, 0x6a2a8a, 0xccd0d8},
    {"LOSANGELES", "Los Angeles", "Dodgers", "Los Angeles Dodgers", "LA", "LA", 0x1456a0, 0xf2f2f2, 14, 0x1e5cc4,
     0xf2f2f2},
    {"SANDIEGO", "San Diego", "Padres", "San Diego Padres", "SD", "SD", 0x15294f, 0xee8a3a, 23, 0xc8a878, 0x14244b},
    {"SANFRANCISCO", "San Francisco", "Giants", "San Francisco Giants", "SF", "SF", 0x211f1e, 0xf66c2c, 24, 0xf07a1c,
     0xf6e6c0},
    {"AllStarsN", "NL", "All Stars", "NL All Stars", "NL", "NL", 0x173c86, 0xf6be40, 31, 0x0a8c94, 0xf0c850},
    {"AllStarsA", "AL", "All Stars", "AL All Stars", "AL", "AL", 0xa81c2c, 0xf6be40, 30, 0xe0b030, 0xc0182a},
};
