// Names and numbers on the players' own copies of the jersey texture.
#pragma once

#include <string>
#include <string_view>

struct UniformChoice;

enum JerseyGlyphSet : int {
    GLYPHS_LARGE_LETTERS = 0,
    GLYPHS_SMALL_LETTERS = 1,
    GLYPHS_LARGE_DIGITS = 2,
    GLYPHS_SMALL_DIGITS = 3,
    GLYPH_SET_COUNT = 4,
};

/// In pixels of the jersey texture.
struct JerseyArea {
    int iCentreX, iTop, iMaxWidth;
};

/// A side without its font wears unlettered jerseys.
bool PlayerModel_LoadJerseyFont(int iSide, int iTeam);

/// To make a text fit, it closes the letters up, then takes the small ones, then drops vowels from the end. False,
/// stamping nothing, when that is not enough.
bool PlayerModel_StampJerseyText(int iSide, JerseyGlyphSet iSet, std::string text, std::string_view materialName,
                                 const JerseyArea& area);

/// Stamps whatever this uniform carries. Numbers outside 0 to 99 are left off.
void PlayerModel_LetterJersey(int iSide, const UniformChoice& uniform, std::string_view lastName, int iNumber,
                              std::string_view materialName);
