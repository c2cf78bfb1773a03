/*
 * Creates text objects in a group and draws them with the Direct3D or the software text routine.
 * The draw callback reads string, font, position, scale and colour afresh at each draw, so a
 * setter's change shows at the next one.
 */
#include "engine/TextObject.h"

#include "engine/Device.h"
#include "engine/Font.h"
#include "engine/models/Glyphs.h"

namespace {

template <auto DRAW_TEXT>
int Draw(KelmoObject& object)
{
    const auto& text = static_cast<KelmoTextObject&>(object);
    DEVICE_SetRenderMode(text.uRenderMode);
    if (!text.pFont || !text.pszText)
        return 0;
    const KelmoFrame& frame = text.frame;
    return DRAW_TEXT(text.pszText, {frame.vPosition.x, frame.vPosition.y, frame.vScale.x, frame.vScale.y}, text.pFont,
                     text.uDrawColor);
}

} // namespace

int KR_CreateTextObject(std::string_view name, KelmoGroup* pGroup, KelmoTextObject*& pText)
{
    pText = Object_Create<KelmoTextObject>(name, pGroup);
    pText->uRenderMode = DEPTH_MODE_OFF;
    // The routine is picked once, here, so an object keeps it even if the configured device
    // changes later.
    pText->pfnDraw = DEVICE_IsDirect3DConfigured() ? Draw<Font_DrawTextD3D> : Draw<Font_DrawTextSW>;
    return 0;
}

int KR_DestroyTextObject(KelmoTextObject* pText)
{
    // A null object makes the first call return 1, which skips the free; otherwise the held font
    // reference is dropped first.
    return KR_SetTextFont(pText, nullptr) || Object_Free(pText);
}

int KR_CreateText(const char* pszText, float x, float y, KelmoFont* pFont, KelmoGroup* pGroup, bool bVisible,
                  KelmoTextObject*& pText)
{
    KR_CreateTextObject("TEXT", pGroup, pText);
    KR_SetTextPosition(pText, x, y);
    KR_SetTextFont(pText, pFont);
    KR_SetTextString(pText, pszText);
    return KR_SetObjectVisible(pText, bVisible);
}

int KR_SetTextString(KelmoTextObject* pText, const char* pszText)
{
    if (!pText)
        return 1;
    pText->pszText = pszText;
    return 0;
}

int KR_SetTextFont(KelmoTextObject* pText, KelmoFont* pFont)
{
    if (!pText)
        return 1;
    // The new reference is taken before the old one is dropped, so setting the same font again
    // can't release it in between.
    Asset_AddRef(pFont);
    KR_DestroyFont(pText->pFont);
    pText->pFont = pFont;
    return 0;
}

int KR_SetTextPosition(KelmoTextObject* pText, float x, float y)
{
    return KR_SetObjectPosition(pText, {x, y, 1.0f});
}
