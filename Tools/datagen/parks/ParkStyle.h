// How each park looks, beyond the measurements of the stadium table.
#pragma once

#include "datagen/parks/Paint.h"
#include "field/park/StadiumTable.h"

// These index ParkStyle::aiDecks, so their order is the order of the five numbers in a row of the
// table, and ZONE_COUNT must stay last to give the array its size. {2, 1, 0, 1, 1} means two tiers
// behind the infield, one along the lines, none in left, and one each in centre and right.
enum ParkZone { ZONE_INFIELD, ZONE_LINES, ZONE_LEFT, ZONE_CENTER, ZONE_RIGHT, ZONE_COUNT };
// IVY counts as brick for the low wall and the facade; only the main wall texture turns to leaves.
// BRICK still gets a padded main wall, and CONCRETE is padded in both places.
enum Masonry { CONCRETE, BRICK, IVY };
// The value picks an entry of afMown in Grass, so a new pattern needs its formula there at the
// same place. Artificial turf ignores it.
enum Mowing { CHECKS, STRIPES, PLAID };
enum Setting { DOWNTOWN, STREETS, PARKLAND, MOUNTAINS, WATERSIDE };

// Shared by many rows of the table, so changing one of these repaints every park that names it.
constexpr Rgb FOREST = 0x1D5238, NAVY = 0x1F3568, ROYAL = 0x2454A4, TEAL = 0x1A6C70;
// In the table CRIMSON and ORANGE are used only for seats, and SLATE only for walls.
constexpr Rgb CRIMSON = 0xA02A28, ORANGE = 0xC8622A, SLATE = 0x39464E, SAGE = 0x3E6E58;

// Rows of PARK_STYLES fill these fields by position. Swapping `wall` and `seats` here would still
// compile, as both are Rgb, and would quietly exchange the two colours in every park.
struct ParkStyle {
    // An index into CLUBS, not the number of the park. The two agree for the first 30 rows, but
    // later parks borrow a club: PACBELL is row 30 and wears the colours of club 29.
    int iClub;               ///< Whose colours the crowd and the trim wear.
    // Indexed by ParkZone. ParkPlan copies the number for its zone into each section.
    int aiDecks[ZONE_COUNT]; ///< Tiers of seats, 0 to 3.
    bool bCanopy;            ///< Over the top tier of the grandstand.
    // `wall` also tints the steel, the suites, the dugouts and the cladding of a dome; `seats`
    // shows through the crowd and is mixed into its colours.
    Rgb wall, seats;
    Masonry iMasonry;
    Mowing iMowing;
    Setting iSetting;
};

// clang-format off
constexpr ParkStyle PARK_STYLES[STADIUM_COUNT] = {
    {0,  {3, 3, 2, 1, 0}, true,  FOREST, FOREST,  BRICK,    CHECKS,  DOWNTOWN},  // ORIOLE
    {1,  {2, 1, 0, 1, 1}, true,  SAGE,   CRIMSON, BRICK,    PLAID,   STREETS},   // FENWAY
    {2,  {3, 3, 1, 1, 2}, true,  NAVY,   ROYAL,   CONCRETE, STRIPES, STREETS},   // YANKEE
    {3,  {3, 3, 2, 2, 2}, true,  ROYAL,  ROYAL,   CONCRETE, STRIPES, DOWNTOWN},  // SKYDOME
    {4,  {3, 2, 1, 1, 1}, false, FOREST, NAVY,    CONCRETE, STRIPES, PARKLAND},  // TROPIC
    {5,  {3, 3, 1, 1, 1}, true,  NAVY,   ROYAL,   CONCRETE, CHECKS,  STREETS},   // COMISKEY
    {6,  {3, 3, 1, 0, 2}, true,  FOREST, FOREST,  CONCRETE, PLAID,   DOWNTOWN},  // JACOBS
    {7,  {2, 2, 2, 2, 2}, true,  NAVY,   ORANGE,  CONCRETE, STRIPES, STREETS},   // TIGER
    {8,  {3, 2, 0, 0, 0}, true,  ROYAL,  ROYAL,   CONCRETE, CHECKS,  PARKLAND},  // KAUFFMAN
    {9,  {2, 2, 2, 2, 2}, false, NAVY,   ROYAL,   CONCRETE, STRIPES, DOWNTOWN},  // METRO
    {10, {3, 3, 1, 0, 1}, true,  FOREST, FOREST,  CONCRETE, PLAID,   MOUNTAINS}, // EDISON
    {11, {3, 3, 1, 3, 1}, false, FOREST, FOREST,  CONCRETE, CHECKS,  MOUNTAINS}, // OAKLAND
    {12, {3, 3, 3, 2, 2}, false, NAVY,   ORANGE,  CONCRETE, STRIPES, DOWNTOWN},  // SEADOME
    {13, {3, 3, 1, 1, 2}, true,  FOREST, FOREST,  BRICK,    CHECKS,  PARKLAND},  // ARLINGTN
    {14, {3, 3, 1, 1, 2}, true,  NAVY,   NAVY,    BRICK,    PLAID,   DOWNTOWN},  // TURNER
    {15, {3, 3, 2, 2, 2}, false, TEAL,   ORANGE,  CONCRETE, STRIPES, PARKLAND},  // PROPLAYR
    {16, {3, 3, 1, 1, 1}, false, ROYAL,  ROYAL,   CONCRETE, STRIPES, DOWNTOWN},  // OLYMPIC
    {17, {3, 3, 0, 0, 0}, true,  ROYAL,  ORANGE,  CONCRETE, CHECKS,  STREETS},   // SHEA
    {18, {3, 3, 3, 3, 3}, false, FOREST, ROYAL,   CONCRETE, STRIPES, DOWNTOWN},  // VETERANS
    {19, {2, 2, 1, 1, 1}, true,  FOREST, FOREST,  IVY,      CHECKS,  STREETS},   // WRIGLEY
    {20, {3, 3, 3, 3, 3}, true,  FOREST, CRIMSON, CONCRETE, STRIPES, WATERSIDE}, // CINERGY
    {21, {3, 3, 2, 2, 2}, false, NAVY,   ORANGE,  CONCRETE, STRIPES, DOWNTOWN},  // HOUDOME
    {22, {2, 2, 1, 0, 1}, true,  FOREST, CRIMSON, BRICK,    STRIPES, PARKLAND},  // COUNTY
    {23, {3, 3, 3, 3, 3}, true,  ROYAL,  CRIMSON, CONCRETE, STRIPES, WATERSIDE}, // 3RIVERS
    {24, {3, 3, 2, 2, 2}, true,  FOREST, CRIMSON, CONCRETE, PLAID,   DOWNTOWN},  // BUSCH
    {25, {3, 3, 1, 0, 1}, true,  FOREST, FOREST,  BRICK,    CHECKS,  MOUNTAINS}, // BANKONE
    {26, {3, 3, 1, 0, 3}, true,  FOREST, FOREST,  BRICK,    PLAID,   MOUNTAINS}, // COORS
    {27, {3, 3, 1, 0, 1}, true,  ROYAL,  TEAL,    CONCRETE, CHECKS,  MOUNTAINS}, // DODGER
    {28, {3, 2, 2, 0, 1}, true,  NAVY,   NAVY,    CONCRETE, PLAID,   DOWNTOWN},  // SANDIEGO
    {29, {2, 2, 2, 2, 2}, true,  FOREST, ORANGE,  CONCRETE, STRIPES, WATERSIDE}, // CANDLE
    {29, {3, 3, 1, 1, 0}, true,  FOREST, FOREST,  BRICK,    CHECKS,  WATERSIDE}, // PACBELL
    {27, {2, 2, 2, 2, 0}, true,  SLATE,  CRIMSON, BRICK,    STRIPES, STREETS},   // EBBETS
    {21, {3, 3, 1, 0, 2}, true,  FOREST, FOREST,  BRICK,    PLAID,   DOWNTOWN},  // ENRON
    {22, {3, 3, 2, 0, 2}, true,  NAVY,   FOREST,  BRICK,    CHECKS,  PARKLAND},  // MILLER
    {11, {1, 0, 0, 0, 0}, false, FOREST, SAGE,    CONCRETE, STRIPES, PARKLAND},  // THURMAN
    {29, {2, 2, 2, 1, 2}, true,  SAGE,   SAGE,    BRICK,    STRIPES, STREETS},   // POLO
    {12, {3, 3, 1, 1, 2}, true,  FOREST, FOREST,  BRICK,    PLAID,   DOWNTOWN},  // SAFECO
    {23, {1, 1, 0, 0, 0}, true,  ROYAL,  ROYAL,   CONCRETE, CHECKS,  PARKLAND},  // GREER
    {7,  {3, 2, 1, 0, 1}, true,  FOREST, FOREST,  BRICK,    CHECKS,  DOWNTOWN},  // COMERICA
    {20, {2, 2, 0, 0, 1}, true,  SAGE,   CRIMSON, BRICK,    STRIPES, STREETS},   // CROSLEY
    {18, {2, 1, 1, 0, 0}, true,  SLATE,  SAGE,    BRICK,    STRIPES, STREETS},   // BAKER
    {28, {3, 3, 3, 2, 2}, false, NAVY,   ROYAL,   CONCRETE, CHECKS,  MOUNTAINS}, // QUALCOMM
    {23, {2, 2, 1, 0, 1}, true,  FOREST, NAVY,    CONCRETE, PLAID,   WATERSIDE}, // PNC
    {29, {1, 1, 0, 0, 1}, false, SAGE,   SAGE,    CONCRETE, STRIPES, STREETS},   // SEALS
    {18, {2, 2, 2, 0, 0}, true,  SAGE,   CRIMSON, BRICK,    STRIPES, STREETS},   // SHIBE
};
// clang-format on
