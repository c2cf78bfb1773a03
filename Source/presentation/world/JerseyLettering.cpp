/*
 * Stamps a player's name and number onto a jersey's material, using a lettering image loaded for
 * each side. PlayerModel_LoadJerseyFont fills that side's entry in aFonts and must succeed before
 * anything can be stamped for it. PlayerModel_LetterJersey decides from the uniform what goes
 * where, and PlayerModel_StampJerseyText squeezes each text until it fits its area.
 */
#include "presentation/world/JerseyLettering.h"

#include "base/Text.h"
#include "engine/Material.h"
#include "presentation/world/PlayerModel.h"

#include <algorithm>
#include <array>

namespace {

constexpr int LETTER_COUNT = 26, DIGIT_COUNT = 10;
constexpr int CLUB_COUNT = 30;

// Indexed by JerseyGlyphSet, so the order must match that enum.
constexpr struct {
    int iRow; ///< Of the font's image.
    int nGlyphs;
    char chFirst;
    float fSpacing, fBlankWidth;
} GLYPH_SETS[GLYPH_SET_COUNT] = {{0, LETTER_COUNT, 'A', 2, 5},
                                 {51, LETTER_COUNT, 'A', 1, 3},
                                 {121, DIGIT_COUNT, '0', 2, 5},
                                 {102, DIGIT_COUNT, '0', 1, 3}};

constexpr JerseyArea NAME_AREA = {68, 25, 88};
constexpr JerseyArea BACK_NUMBER_AREA = {68, 42, 58};
constexpr JerseyArea FRONT_NUMBER_AREA = {212, 72, 24};
constexpr JerseyArea HIGH_FRONT_NUMBER_AREA = {162, 53, 24};

/// By team: what its home and its road jersey have. 'F' is a number on the front, 'H' one high on the chest.
constexpr std::string_view FRONT_NUMBERS[] = {"FF", "--", "--", "FF", "FF", "HF", "--", "-F", "FF", "FF", "FF",
                                              "FF", "--", "F-", "--", "FF", "FF", "FF", "--", "-F", "HF", "FF",
                                              "FF", "FF", "FF", "--", "FF", "FF", "--", "--", "--", "--"};

constexpr UniformChoice WITHOUT_NAMES[] = {{UNIFORM_HOME, 1}, {UNIFORM_HOME, 2}, {UNIFORM_ROAD, 2}, {UNIFORM_HOME, 29}};

struct JerseyFont {
    std::string materialName; ///< Empty while there is none.
    std::array<KelmoRect, LETTER_COUNT> aCells[GLYPH_SET_COUNT];
};

JerseyFont aFonts[2];

GlyphSet GlyphsOf(const JerseyFont& font, JerseyGlyphSet iSet)
{
    const auto& set = GLYPH_SETS[iSet];
    return {std::span(font.aCells[iSet]).first(set.nGlyphs), set.chFirst, set.fSpacing, set.fBlankWidth};
}

/// The first letter always stays, and the last as long as another vowel can go.
bool DropVowel(std::string& text)
{
    constexpr std::string_view VOWELS = "AEIOUaeiou";
    // With a single letter, size() - 2 below would wrap round to a huge number.
    if (text.size() < 2)
        return false;
    // Searches up to the last letter but one; the last letter is tried only when that finds
    // nothing or just the first letter. "AUDIO" shrinks to "AUDO", "ADO" and "AD", and then
    // nothing more can go.
    std::size_t at = text.find_last_of(VOWELS, text.size() - 2);
    if (at == 0 || at == std::string::npos)
        at = text.find_first_of(VOWELS, text.size() - 1);
    if (at == std::string::npos)
        return false;
    text.erase(at, 1);
    return true;
}

} // namespace

bool PlayerModel_LoadJerseyFont(int iSide, int iTeam)
{
    JerseyFont& font = aFonts[iSide];
    // Emptied first and named last, so a load that fails at any step leaves the side without a
    // font, and stamping returns false.
    font = {};
    // Teams from 30 up use the same image for both sides.
    const std::string path = Text_Format("%sfont00%02d%d.tga", PLAYER_TEXTURE_FOLDER,
                                         PlayerModel_GetTeamArtNumber(iTeam), iTeam < CLUB_COUNT ? iSide : 0);
    if (KR_CreateMaterialFromFile(path))
        return false;
    const std::string name = Asset_NameFromPath(path);
    for (int iSet = 0; iSet < GLYPH_SET_COUNT; ++iSet) {
        const auto& set = GLYPH_SETS[iSet];
        if (KR_FindGlyphRects(name, 0, set.iRow, std::span(font.aCells[iSet]).first(set.nGlyphs)))
            return false;
    }
    font.materialName = name;
    return true;
}

bool PlayerModel_StampJerseyText(int iSide, JerseyGlyphSet iSet, std::string text, std::string_view materialName,
                                 const JerseyArea& area)
{
    const JerseyFont& font = aFonts[iSide];
    if (font.materialName.empty())
        return false;
    GlyphSet glyphs = GlyphsOf(font, iSet);
    int iWidth = 0;
    // The mildest change comes first: spacing from 2 to 1, then the small letters, then one vowel
    // at a time, measuring again after each. A number has no vowels to lose, so one still too wide
    // after the spacing step is not stamped. The width must end below iMaxWidth, not equal to it.
    while ((iWidth = KR_MeasureGlyphString(text, glyphs)) >= area.iMaxWidth) {
        if (glyphs.fSpacing >= 2.0f) {
            glyphs.fSpacing -= 1.0f;
        } else if (iSet == GLYPHS_LARGE_LETTERS) {
            iSet = GLYPHS_SMALL_LETTERS;
            glyphs = GlyphsOf(font, iSet);
        } else if (!DropVowel(text)) {
            return false;
        }
    }
    // Half of an odd width is rounded down: 51 about centre 68 starts at 43.
    const int iLeft = area.iCentreX - iWidth / 2; // whole pixels, as the glyphs are
    return !KR_StampGlyphString(text, materialName, glyphs, font.materialName, static_cast<float>(iLeft),
                                static_cast<float>(area.iTop));
}

void PlayerModel_LetterJersey(int iSide, const UniformChoice& uniform, std::string_view lastName, int iNumber,
                              std::string_view materialName)
{
    const bool bListed = uniform.iTeam >= 0 && uniform.iTeam < std::ssize(FRONT_NUMBERS);
    if (iNumber >= 0 && iNumber <= 99) {
        const std::string number = std::to_string(iNumber);
        // The comparison gives 0 for home and 1 for road, so "HF" puts the number high at home and
        // in the usual place on the road.
        const char chFront = bListed ? FRONT_NUMBERS[uniform.iTeam][uniform.iKind == UNIFORM_ROAD] : '-';
        if (chFront != '-') {
            PlayerModel_StampJerseyText(iSide, GLYPHS_SMALL_DIGITS, number, materialName,
                                        chFront == 'H' ? HIGH_FRONT_NUMBER_AREA : FRONT_NUMBER_AREA);
        }
        PlayerModel_StampJerseyText(iSide, GLYPHS_LARGE_DIGITS, number, materialName, BACK_NUMBER_AREA);
    }
    // A team outside the table gets its back number but no name. The stamping results are ignored,
    // so a name that cannot be made to fit is left off while the numbers stay.
    if (bListed && std::ranges::count(WITHOUT_NAMES, uniform) == 0)
        PlayerModel_StampJerseyText(iSide, GLYPHS_LARGE_LETTERS, Text_Upper(lastName), materialName, NAME_AREA);
}
