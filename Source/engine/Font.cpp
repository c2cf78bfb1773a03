/*
 * Loads bitmap fonts and shares them by reference count. A font is built in a unique_ptr and joins
 * the asset list only once its table and page are loaded, so a failure before that frees it. Its
 * page is a material on which the font holds one reference until KR_DestroyFont drops the last
 * one.
 */
#include "engine/Font.h"

#include "base/ByteReader.h"
#include "base/Text.h"
#include "engine/AssetKinds.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/models/Glyphs.h"

namespace {

constexpr std::string_view FONT_ENDING = ".fnt";

bool ReadTable(ByteSpan file, KelmoFont& font)
{
    ByteReader reader(file);
    const auto header = reader.Read<FontHeader>();
    font.iFirstCode = header.firstCode;
    font.iLineHeight = header.lineHeight;
    font.iExtraAdvance = header.extraAdvance;
    font.iSpaceWidth = header.spaceWidth;
    reader.Seek(header.glyphOffset);
    font.glyphs = reader.ReadVector<FontGlyph>(header.glyphCount);
    return reader.Ok();
}

} // namespace

int KR_CreateFontFromFile(std::string_view path, KelmoFont*& pFont)
{
    // The lookup also sets pFont to null when nothing is found, which is what the failing returns
    // below leave behind.
    if (Asset_FindFont(path, pFont); pFont)
        return Asset_AddRef(pFont);

    const std::string lower = Text_Lower(path);
    auto pNew = std::make_unique<KelmoFont>();
    if (!lower.ends_with(FONT_ENDING) || Asset_Init(*pNew, path))
        return 1;
    pNew->type = KELMO_ASSET_FONT;
    Log_Record("KelmoFont: Create", pNew->name, pNew.get());

    const auto file = Asset_ReadFile(path);
    if (!file || !ReadTable(*file, *pNew))
        return 1;
    // "Fonts/Score.FNT" asks for "fonts/score.bmp". The page comes after the table, so a bad table
    // has no reference to give back.
    pNew->pPage = Material_Acquire(lower.substr(0, lower.size() - FONT_ENDING.size()) + ".bmp");
    if (!pNew->pPage)
        return 1;
    pFont = pNew.get();
    return Asset_Add(std::move(pNew));
}

int KR_DestroyFont(KelmoFont* pFont)
{
    if (Asset_Release(pFont))
        return 1;
    if (pFont->nReferences > 0)
        return 0;
    Log_Record("KelmoFont: Destroy", pFont->name, pFont);
    // Released while pFont is still valid; after Asset_Remove it must not be used.
    KR_ReleaseMaterial(pFont->pPage);
    return Asset_Remove(pFont);
}

int KR_SetFontSpaceWidth(KelmoFont* pFont, int iWidth)
{
    if (!pFont)
        return 1;
    // Fonts are shared, so this changes the spacing for every holder.
    Font_SetSpaceWidth(pFont, iWidth);
    return 0;
}

int KR_GetTextWidth(std::string_view text, const KelmoFont* pFont, int& iWidth)
{
    iWidth = 0;
    return pFont ? Font_GetTextWidth(text, pFont, iWidth) : 1;
}
