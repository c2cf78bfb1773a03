// Texts in a bitmap font, in 2D groups.
#pragma once

#include "engine/Object.h"

struct KelmoFont;

struct KelmoTextObject : KelmoObject {
    static constexpr KelmoObjectType TYPE = KELMO_OBJECT_TEXT;

    const char* pszText = nullptr; ///< The caller's: it is read at every draw, so it must outlive the object.
    KelmoFont* pFont = nullptr;    ///< One reference is held.
};

int KR_CreateTextObject(std::string_view name, KelmoGroup* pGroup, KelmoTextObject*& pText);
int KR_DestroyTextObject(KelmoTextObject* pText);

/// With its top left corner at a pixel.
int KR_CreateText(const char* pszText, float x, float y, KelmoFont* pFont, KelmoGroup* pGroup, bool bVisible,
                  KelmoTextObject*& pText);

int KR_SetTextString(KelmoTextObject* pText, const char* pszText);
int KR_SetTextFont(KelmoTextObject* pText, KelmoFont* pFont);
int KR_SetTextPosition(KelmoTextObject* pText, float x, float y);
