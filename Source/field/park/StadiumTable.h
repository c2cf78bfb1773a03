// The 45 ballparks. The game and the data generator both read this table, so a park's walls and its art agree.
#pragma once

#include <array>

// Holds one compile-time row of figures for each ballpark, with the lookups into the rows.
// StadiumRow builds a row from a surface, a site in degrees and a set of measurements; it converts
// the angles to radians and derives both dugout lines. A row's position is the park's number,
// which StadiumIndex repeats for the parks it names, and Stadium_GetHomePark turns a club's number
// into a park's. Stadium_GetInfo checks the index before it reads the table, and
// Stadium_GetFolderName goes through it. The data is constant, so no set-up or order of calls is
// needed.
constexpr int STADIUM_COUNT = 45;

/// The parks that some rule or effect singles out.
enum StadiumIndex : int {
    // Each value is the position of the park's row in STADIUM_TABLE, counted from 0: Oriole Park
    // is 0, so Kauffman Stadium, in the ninth row, is 8. Nothing ties the two together at compile
    // time, so a row inserted or moved shifts the parks after it, and these numbers must follow.
    STADIUM_KAUFFMAN = 8,
    STADIUM_SHEA = 17,
    STADIUM_VETERANS = 18,
    STADIUM_WRIGLEY = 19,
    STADIUM_COORS = 26,
    STADIUM_DODGER = 27,
    STADIUM_PACIFIC_BELL = 30,
    STADIUM_ENRON = 32,
    STADIUM_THURMAN = 34,
    STADIUM_SAFECO = 36,
    STADIUM_GREER = 37,
    STADIUM_COMERICA = 38,
    STADIUM_QUALCOMM = 41,
};

/// How much more often than elsewhere something happens in a park.
enum ParkFactor : int {
    // The values index a ParkFactors array and are also the order in which a row lists its seven
    // figures. Renumbering them without reordering the rows would hand the doubles figure to
    // triples, with no error.
    PARK_HITS = 0,
    PARK_DOUBLES = 1,
    PARK_TRIPLES = 2,
    PARK_HOME_RUNS = 3,
    PARK_WALKS = 4,
    PARK_STRIKEOUTS = 5,
    PARK_ERRORS = 6,
    PARK_FACTOR_COUNT = 7,
};

using ParkFactors = std::array<float, PARK_FACTOR_COUNT>;

// Used by Coors Field. As 1.0 is the neutral rate, 1.45 at PARK_HOME_RUNS stands for 45 percent
// more home runs and 0.82 at PARK_STRIKEOUTS for 18 percent fewer strikeouts.
constexpr ParkFactors HITTERS_PARK_FACTORS = {1.22f, 1.14f, 1.37f, 1.45f, 0.97f, 0.82f, 1.1f};
constexpr ParkFactors NEUTRAL_PARK_FACTORS = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
// Used by Dodger Stadium. Triples fall furthest, to 0.48 or just under half the neutral rate,
// while home runs stay almost level at 0.99.
constexpr ParkFactors PITCHERS_PARK_FACTORS = {0.96f, 0.85f, 0.48f, 0.99f, 0.93f, 0.95f, 0.93f};

/// The measurements, in feet, that a park's walls are drawn from.
struct StadiumShape {
    // A row gives these from left to right, as in 333, 364, 400, 373, 318 for Oriole Park, where
    // left field is 15 ft deeper than right.
    struct {
        int iLeft, iLeftCenter, iCenter, iRightCenter, iRight;
    } fence;
    // Three heights stand against five distances, so the two alleys have none of their own. Oriole
    // Park's 7, 7, 21 is a low wall in left and center and a high one in right.
    struct {
        int iLeft, iCenter, iRight;
    } wallHeight;
    int iBackstop;   ///< From home plate.
    // StadiumRow derives the dugout lines from this, so a change moves the spots where players
    // leave the field too. It has to stay above DUGOUT_STEP_FT, or the lines would no longer lie
    // in foul ground; the rows run from 34 to 66.
    int iFoulGround; ///< From the foul lines to the dugouts' railings.
};

// A straight line on the ground, in feet from home plate along the x and z axes. The foul lines
// lie on the positive halves of those axes, so a negative x or z is foul ground.
struct DugoutLine {
    float fFromX, fFromZ, fToX, fToZ;
};

// The members must stay in the order in which StadiumRow names them, since designated initializers
// have to follow the order of declaration. The strings are literals, so the pointers hold for the
// whole run.
struct StadiumInfo {
    const char* pszName;
    const char* pszFolder;      ///< Of its art and its wall files.
    DugoutLine aDugoutLines[2]; ///< The home team's, on the first-base side, then the visitors'.
    // StadiumRow sets this and the outfield's flag from the same surface, so the two are equal in
    // each row.
    bool bInfieldGrass;
    bool bOutfieldGrass;
    bool bRoofClosed;
    int iCapacity;
    ParkFactors afParkFactors;
    double fLatitude;   ///< Radians.
    double fLongitude;  ///< Radians west.
    // The figures match summer time: 4 for the eastern parks and 7 for those on the Pacific. A new
    // row needs its summer offset too, or its clock would be an hour out against the others.
    int iTimeZone;      ///< Hours behind GMT.
    float fOrientation; ///< Radians.
    StadiumShape shape;
};

/// A dugout runs beside its foul line between these distances from home plate.
constexpr float DUGOUT_NEAR_END_FT = 25.0f;
// The line is 73 - 25 = 48 ft long in each park; only its distance from the foul line varies.
constexpr float DUGOUT_FAR_END_FT = 73.0f;

/// Players leave the field this far in front of the railing, since a fielder never comes within 3 ft of a wall.
constexpr float DUGOUT_STEP_FT = 5.0f;

// One choice settles the ground and the roof together: SURFACE_GRASS is grass with the roof open,
// SURFACE_TURF has no grass and an open roof, and SURFACE_DOME has no grass and a closed roof.
// Grass under a closed roof cannot be expressed.
enum StadiumSurface : int { SURFACE_GRASS, SURFACE_TURF, SURFACE_DOME };

/// Angles in degrees.
struct StadiumSite {
    // Longitude counts west as positive, so Oriole Park has 76.6 and not -76.6.
    double fLatitude, fLongitude;
    int iTimeZone;
    double fOrientation;
};

// Runs while the table is compiled. A braced list with too many figures is an error there, but one
// with too few compiles and leaves the missing figures at 0, so count them when adding a park.
constexpr StadiumInfo StadiumRow(const char* pszName, const char* pszFolder, StadiumSurface iSurface, int iCapacity,
                                 const ParkFactors& afFactors, const StadiumSite& site, const StadiumShape& shape)
{
    // Pi / 180. A latitude of 39.28 becomes about 0.6856 and an orientation of 105 about 1.8326.
    constexpr double ONE_DEGREE = 0.017453292519943295;
    // Negative, as the dugouts lie in foul ground. With 42 ft of it this is 5 - 42 = -37: the home
    // team's line runs from x -37, z 25 to x -37, z 73, and the visitors' is the same with x and z
    // swapped.
    const float fAside = DUGOUT_STEP_FT - static_cast<float>(shape.iFoulGround);
    return {.pszName = pszName,
            .pszFolder = pszFolder,
            .aDugoutLines = {{fAside, DUGOUT_NEAR_END_FT, fAside, DUGOUT_FAR_END_FT},
                             {DUGOUT_NEAR_END_FT, fAside, DUGOUT_FAR_END_FT, fAside}},
            .bInfieldGrass = iSurface == SURFACE_GRASS,
            .bOutfieldGrass = iSurface == SURFACE_GRASS,
            .bRoofClosed = iSurface == SURFACE_DOME,
            .iCapacity = iCapacity,
            .afParkFactors = afFactors,
            .fLatitude = site.fLatitude * ONE_DEGREE,
            .fLongitude = site.fLongitude * ONE_DEGREE,
            .iTimeZone = site.iTimeZone,
            .fOrientation = static_cast<float>(site.fOrientation * ONE_DEGREE),
            .shape = shape};
}

// clang-format off
inline constexpr StadiumInfo STADIUM_TABLE[STADIUM_COUNT] = {
    StadiumRow("Oriole Park", "ORIOLE", SURFACE_GRASS, 48262, {0.97f, 0.8f, 0.63f, 1.03f, 0.93f, 1.03f, 0.89f},
               {39.28, 76.6, 4, 105}, {{333, 364, 400, 373, 318}, {7, 7, 21}, 57, 42}),
    StadiumRow("Fenway Park", "FENWAY", SURFACE_GRASS, 33871, {1.03f, 1.13f, 0.93f, 0.9f, 0.97f, 0.98f, 1.07f},
               {42.35, 71.1, 4, 45}, {{310, 345, 420, 380, 302}, {37, 17, 5}, 60, 34}),
    StadiumRow("Yankee Stadium", "YANKEE", SURFACE_GRASS, 57545, {0.97f, 0.92f, 0.83f, 1.01f, 0.97f, 1.03f, 0.98f},
               {40.83, 73.93, 4, 75}, {{318, 392, 408, 380, 314}, {8, 7, 10}, 72, 46}),
    StadiumRow("Skydome", "SKYDOME", SURFACE_TURF, 50516, {0.99f, 1.1f, 0.98f, 1.01f, 1.0f, 1.02f, 0.92f},
               {43.64, 79.39, 4, 345}, {{328, 375, 400, 375, 328}, {10, 10, 10}, 60, 50}),
    StadiumRow("Tropicana Field", "TROPIC", SURFACE_DOME, 45000, {1.0f, 0.98f, 1.18f, 1.0f, 1.02f, 0.99f, 0.98f},
               {27.77, 82.65, 4, 45}, {{315, 370, 404, 370, 322}, {11, 9, 11}, 50, 45}),
    StadiumRow("Comiskey Park", "COMISKEY", SURFACE_GRASS, 44321, {0.99f, 0.96f, 1.1f, 1.0f, 1.02f, 0.96f, 1.02f},
               {41.83, 87.63, 5, 125}, {{347, 375, 400, 375, 347}, {8, 8, 8}, 60, 46}),
    StadiumRow("Jacobs Field", "JACOBS", SURFACE_GRASS, 43368, {1.01f, 1.0f, 0.86f, 1.05f, 1.04f, 1.0f, 0.98f},
               {41.5, 81.69, 4, 0}, {{325, 370, 405, 375, 325}, {19, 8, 8}, 60, 42}),
    StadiumRow("Tiger Stadium", "TIGER", SURFACE_GRASS, 46945, {0.97f, 0.87f, 0.92f, 1.18f, 1.05f, 1.02f, 1.02f},
               {42.33, 83.07, 4, 30}, {{340, 365, 400, 370, 325}, {9, 9, 9}, 66, 44}),
    StadiumRow("Kauffman Stadium", "KAUFFMAN", SURFACE_GRASS, 40529, {1.03f, 0.94f, 1.28f, 1.02f, 0.98f, 0.9f, 1.02f},
               {39.05, 94.48, 5, 45}, {{330, 378, 410, 378, 330}, {9, 9, 9}, 60, 46}),
    StadiumRow("Hubert H. Humphrey Metrodome", "METRO", SURFACE_DOME, 48678, {1.02f, 1.12f, 1.26f, 0.94f, 1.02f, 1.09f, 0.94f},
               {44.97, 93.26, 5, 60}, {{343, 385, 408, 367, 327}, {7, 7, 23}, 60, 46}),
    StadiumRow("Edison International Field", "EDISON", SURFACE_GRASS, 45050, {0.99f, 0.93f, 0.74f, 1.05f, 1.02f, 1.0f, 1.03f},
               {33.8, 117.88, 7, 45}, {{330, 380, 406, 370, 330}, {8, 8, 18}, 60, 42}),
    StadiumRow("Network Associates Coliseum", "OAKLAND", SURFACE_GRASS, 43662, {0.94f, 0.93f, 0.86f, 0.94f, 0.99f, 0.98f, 1.05f},
               {37.75, 122.2, 7, 55}, {{330, 367, 400, 367, 330}, {8, 8, 8}, 68, 66}),
    StadiumRow("Seattle Dome", "SEADOME", SURFACE_DOME, 59084, {1.01f, 1.14f, 0.76f, 1.12f, 1.04f, 1.1f, 0.95f},
               {47.6, 122.33, 7, 20}, {{331, 376, 405, 352, 312}, {8, 11, 23}, 63, 48}),
    StadiumRow("The Ballpark in Arlington", "ARLINGTN", SURFACE_GRASS, 49166, {1.04f, 1.02f, 1.26f, 1.05f, 1.0f, 0.94f, 1.05f},
               {32.75, 97.08, 5, 135}, {{332, 388, 400, 378, 325}, {14, 8, 8}, 60, 40}),
    StadiumRow("Turner Field", "TURNER", SURFACE_GRASS, 50062, {1.0f, 0.94f, 0.94f, 0.95f, 0.96f, 1.0f, 1.07f},
               {33.74, 84.39, 4, 25}, {{335, 380, 401, 388, 330}, {8, 8, 8}, 53, 44}),
    StadiumRow("Pro Player Stadium", "PROPLAYR", SURFACE_GRASS, 42531, {0.96f, 0.95f, 1.33f, 0.85f, 1.07f, 1.09f, 1.0f},
               {25.96, 80.24, 4, 105}, {{330, 370, 434, 385, 345}, {26, 8, 8}, 58, 46}),
    StadiumRow("Olympic Stadium", "OLYMPIC", SURFACE_DOME, 46500, {0.99f, 1.12f, 1.06f, 0.95f, 0.97f, 1.0f, 1.05f},
               {45.56, 73.55, 4, 350}, {{325, 375, 404, 375, 325}, {12, 12, 12}, 53, 50}),
    StadiumRow("Shea Stadium", "SHEA", SURFACE_GRASS, 55775, {0.95f, 0.93f, 0.79f, 0.87f, 0.98f, 1.07f, 1.05f},
               {40.76, 73.85, 4, 65}, {{338, 374, 410, 374, 338}, {8, 8, 8}, 70, 48}),
    StadiumRow("Veterans Stadium", "VETERANS", SURFACE_TURF, 62409, {0.99f, 1.16f, 1.12f, 0.98f, 1.05f, 1.09f, 0.9f},
               {39.91, 75.17, 4, 70}, {{330, 371, 408, 371, 330}, {12, 12, 12}, 60, 52}),
    StadiumRow("Wrigley Field", "WRIGLEY", SURFACE_GRASS, 38902, {1.0f, 0.93f, 0.9f, 1.07f, 1.01f, 1.05f, 1.05f},
               {41.95, 87.66, 5, 35}, {{355, 368, 400, 368, 353}, {15, 11, 15}, 60, 34}),
    StadiumRow("Cinergy Field", "CINERGY", SURFACE_TURF, 52953, {0.98f, 1.1f, 0.96f, 1.02f, 1.09f, 1.03f, 0.92f},
               {39.1, 84.51, 4, 100}, {{330, 375, 404, 375, 330}, {8, 8, 8}, 51, 50}),
    StadiumRow("Houston Dome", "HOUDOME", SURFACE_DOME, 54370, {0.97f, 1.08f, 1.04f, 0.8f, 0.98f, 1.12f, 0.94f},
               {29.68, 95.41, 5, 90}, {{325, 375, 400, 375, 325}, {10, 10, 10}, 52, 52}),
    StadiumRow("Milwaukee Brewers County Stadium", "COUNTY", SURFACE_GRASS, 53192, {0.99f, 0.99f, 0.96f, 0.9f, 1.03f, 0.94f, 1.03f},
               {43.03, 87.97, 5, 130}, {{315, 376, 402, 376, 315}, {10, 10, 10}, 60, 48}),
    StadiumRow("Three Rivers Stadium", "3RIVERS", SURFACE_TURF, 47972, {0.99f, 1.1f, 1.08f, 0.96f, 1.0f, 1.05f, 1.02f},
               {40.45, 80.01, 4, 120}, {{335, 375, 400, 375, 335}, {10, 10, 10}, 60, 50}),
    StadiumRow("Busch Stadium", "BUSCH", SURFACE_GRASS, 49738, {0.98f, 0.98f, 0.77f, 1.01f, 1.02f, 1.03f, 1.0f},
               {38.62, 90.19, 5, 100}, {{330, 372, 402, 372, 330}, {8, 8, 8}, 64, 48}),
    StadiumRow("Bank One Ballpark", "BANKONE", SURFACE_GRASS, 49033, {1.01f, 0.98f, 1.33f, 1.0f, 0.96f, 0.96f, 0.95f},
               {33.45, 112.07, 7, 0}, {{330, 376, 407, 376, 334}, {8, 25, 8}, 55, 42}),
    StadiumRow("Coors Field", "COORS", SURFACE_GRASS, 50385, HITTERS_PARK_FACTORS,
               {39.76, 104.99, 6, 5}, {{347, 390, 415, 378, 350}, {8, 8, 14}, 56, 42}),
    StadiumRow("Dodger Stadium", "DODGER", SURFACE_GRASS, 56000, PITCHERS_PARK_FACTORS,
               {34.07, 118.24, 7, 25}, {{330, 380, 395, 380, 330}, {8, 8, 8}, 65, 50}),
    StadiumRow("San Diego Ball Park", "SANDIEGO", SURFACE_GRASS, 46000, NEUTRAL_PARK_FACTORS,
               {32.71, 117.16, 7, 0}, {{327, 372, 405, 385, 330}, {8, 8, 10}, 50, 42}),
    StadiumRow("Candlestick Park", "CANDLE", SURFACE_GRASS, 58000, {0.95f, 0.93f, 0.8f, 0.98f, 1.02f, 1.06f, 1.06f},
               {37.71, 122.39, 7, 20}, {{335, 365, 400, 365, 328}, {8, 8, 8}, 66, 56}),
    StadiumRow("Pacific Bell Park", "PACBELL", SURFACE_GRASS, 40930, NEUTRAL_PARK_FACTORS,
               {37.78, 122.39, 7, 85}, {{335, 364, 404, 405, 307}, {8, 8, 25}, 50, 38}),
    StadiumRow("Ebbets Field", "EBBETS", SURFACE_GRASS, 31902, NEUTRAL_PARK_FACTORS,
               {40.66, 73.96, 4, 30}, {{348, 355, 393, 352, 297}, {10, 15, 38}, 71, 36}),
    StadiumRow("Enron Field", "ENRON", SURFACE_GRASS, 40950, NEUTRAL_PARK_FACTORS,
               {29.76, 95.36, 5, 345}, {{315, 362, 433, 373, 325}, {21, 10, 7}, 50, 38}),
    StadiumRow("Miller Park", "MILLER", SURFACE_GRASS, 42400, NEUTRAL_PARK_FACTORS,
               {43.03, 87.97, 5, 130}, {{342, 371, 400, 378, 356}, {8, 8, 8}, 56, 42}),
    StadiumRow("John Thurman Field", "THURMAN", SURFACE_GRASS, 4000, NEUTRAL_PARK_FACTORS,
               {37.62, 121.0, 7, 40}, {{312, 376, 400, 370, 319}, {10, 10, 10}, 55, 44}),
    StadiumRow("Polo Grounds", "POLO", SURFACE_GRASS, 54555, NEUTRAL_PARK_FACTORS,
               {40.83, 73.94, 4, 130}, {{279, 425, 483, 420, 258}, {17, 12, 11}, 65, 60}),
    StadiumRow("SAFECO Field", "SAFECO", SURFACE_GRASS, 47116, NEUTRAL_PARK_FACTORS,
               {47.59, 122.33, 7, 45}, {{331, 388, 407, 385, 327}, {8, 8, 8}, 56, 42}),
    StadiumRow("Herschel Greer Stadium", "GREER", SURFACE_GRASS, 10700, NEUTRAL_PARK_FACTORS,
               {36.14, 86.77, 5, 135}, {{327, 371, 400, 371, 327}, {12, 12, 12}, 55, 44}),
    StadiumRow("Comerica Park", "COMERICA", SURFACE_GRASS, 40120, NEUTRAL_PARK_FACTORS,
               {42.34, 83.05, 4, 150}, {{345, 395, 420, 368, 335}, {8, 8, 11}, 55, 44}),
    StadiumRow("Crosley Field", "CROSLEY", SURFACE_GRASS, 29488, NEUTRAL_PARK_FACTORS,
               {39.12, 84.54, 4, 50}, {{328, 365, 387, 383, 366}, {18, 14, 9}, 70, 44}),
    StadiumRow("Baker Bowl", "BAKER", SURFACE_GRASS, 18800, NEUTRAL_PARK_FACTORS,
               {39.99, 75.16, 4, 40}, {{342, 372, 408, 315, 281}, {12, 35, 60}, 60, 38}),
    StadiumRow("Jack Murphy Field at Qualcomm Stadium", "QUALCOMM", SURFACE_GRASS, 56133, NEUTRAL_PARK_FACTORS,
               {32.78, 117.12, 7, 80}, {{334, 370, 402, 368, 319}, {9, 9, 17}, 70, 50}),
    StadiumRow("PNC Park", "PNC", SURFACE_GRASS, 38365, NEUTRAL_PARK_FACTORS,
               {40.45, 80.01, 4, 115}, {{325, 389, 399, 375, 320}, {6, 10, 21}, 52, 38}),
    StadiumRow("Seals Stadium", "SEALS", SURFACE_GRASS, 22900, NEUTRAL_PARK_FACTORS,
               {37.77, 122.41, 7, 135}, {{361, 375, 400, 385, 350}, {15, 30, 16}, 55, 44}),
    StadiumRow("Shibe Park", "SHIBE", SURFACE_GRASS, 33608, NEUTRAL_PARK_FACTORS,
               {40.0, 75.16, 4, 25}, {{334, 385, 410, 380, 329}, {12, 20, 34}, 64, 44}),
};
// clang-format on

/// An index outside the table gives the first park.
constexpr const StadiumInfo& Stadium_GetInfo(int iStadium)
{
    // Both bounds are tested, so -1 and 45 give row 0 and the reference is valid for any argument.
    // The result does not tell a caller that the index was bad.
    return STADIUM_TABLE[iStadium >= 0 && iStadium < STADIUM_COUNT ? iStadium : 0];
}

// The wall file's path uses this name twice, for the folder and at the end of the file's name, so
// changing it in a row means renaming both on disk.
constexpr const char* Stadium_GetFolderName(int iStadium)
{
    return Stadium_GetInfo(iStadium).pszFolder;
}

/// The park of a club in league order. Five clubs have moved out of the park that bears their number.
constexpr int Stadium_GetHomePark(int iTeam)
{
    // Only the exceptions are listed. Club 7 would otherwise get row 7, Tiger Stadium, but its
    // entry sends it to row 38, Comerica Park.
    constexpr struct {
        int iTeam;
        StadiumIndex iPark;
    } MOVES[] = {{7, STADIUM_COMERICA},
                 {12, STADIUM_SAFECO},
                 {21, STADIUM_ENRON},
                 {28, STADIUM_QUALCOMM},
                 {29, STADIUM_PACIFIC_BELL}};
    for (const auto& move : MOVES) {
        if (move.iTeam == iTeam) {
            return move.iPark;
        }
    }
    // For the other clubs the number is already the park's row, so club 3 gets park 3. A number
    // that belongs to no club comes back unchanged, and the range check is left to
    // Stadium_GetInfo.
    return iTeam;
}
