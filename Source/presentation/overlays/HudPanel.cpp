#include "presentation/overlays/HudPanel.h"

#include "engine/Font.h"
#include "engine/Group.h"
#include "engine/Sprite.h"
#include "engine/TextObject.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::string_view OVERLAY_FOLDER = "Zov2u2/Overlays/";
constexpr float SLOW_FADE_SECONDS = 0.5f, QUICK_FADE_SECONDS = 0.2f;

/// Higher keys are drawn first; texts have 0.
constexpr float FIRST_PICTURE_KEY = 1000.0f;

std::vector<HudPanel*>& AllPanels()
{
    static std::vector<HudPanel*> panels;
    return panels;
}

void Paint(KelmoObject* pObject, HudColor color)
{
    KR_SetObjectColor(pObject, color.r, color.g, color.b, color.a);
    KR_SetObjectVisible(pObject, true);
}

} // namespace

HudPanel::HudPanel(WorldGroup iWorldGroup) : iGroup(iWorldGroup)
{
    AllPanels().push_back(this);
}

void HudPanel::Begin(HudPoint newAnchor)
{
    anchor = newAnchor;
    nPictures = nTexts = 0;
}

void HudPanel::End()
{
    for (std::size_t i = nPictures; i < pictures.size(); ++i)
        KR_SetObjectVisible(pictures[i].pSprite, false);
    for (std::size_t i = nTexts; i < texts.size(); ++i)
        KR_SetObjectVisible(texts[i].pObject, false);
    // The outer group keeps its panels in their order.
    if (bUnsorted && iGroup != GROUP_2D)
        KR_SortGroup(World_GetGroup(iGroup));
    bUnsorted = false;
}

KelmoSpriteObject* HudPanel::Image(std::string_view name, HudPoint offset, HudColor color, HudPoint size,
                                   std::string_view library)
{
    if (!g_world.bBuilt)
        return nullptr;
    Picture& picture = nPictures < pictures.size() ? pictures[nPictures] : pictures.emplace_back();
    ++nPictures;
    if (picture.name != name) {
        if (picture.pSprite)
            KR_DestroySpriteObject(picture.pSprite);
        picture = {.name = std::string(name)};
        const bool bHasFolder = name.find('\\') != std::string_view::npos || !library.empty();
        KR_CreateSprite(std::string(bHasFolder ? "" : OVERLAY_FOLDER) + picture.name, World_GetGroup(iGroup), true,
                        picture.pSprite, library);
        if (picture.pSprite)
            picture.size = {static_cast<int>(picture.pSprite->fWidth), static_cast<int>(picture.pSprite->fHeight)};
        KR_SetObjectSortKey(picture.pSprite, FIRST_PICTURE_KEY - static_cast<float>(nPictures));
        bUnsorted = true;
    }
    if (!picture.pSprite)
        return nullptr;
    KR_SetSpritePosition(picture.pSprite, anchor.x + offset.x, anchor.y + offset.y);
    KR_SetSpriteSize(picture.pSprite, size.x ? size.x : picture.size.x, size.y ? size.y : picture.size.y);
    Paint(picture.pSprite, color);
    return picture.pSprite;
}

KelmoTextObject* HudPanel::Text(std::string_view text, HudPoint offset, HudColor color, KelmoFont* pFont)
{
    if (!g_world.bBuilt || text.empty())
        return nullptr;
    HudText& item = nTexts < texts.size() ? texts[nTexts] : texts.emplace_back();
    ++nTexts;
    pFont = pFont ? pFont : g_world.pSmallFont;
    item.text = text;
    if (!item.pObject) {
        KR_CreateText(item.text.c_str(), 0, 0, pFont, World_GetGroup(iGroup), true, item.pObject);
        bUnsorted = true;
    }
    if (!item.pObject)
        return nullptr;
    if (item.pObject->pFont != pFont)
        KR_SetTextFont(item.pObject, pFont);
    KR_SetTextString(item.pObject, item.text.c_str());
    KR_SetTextPosition(item.pObject, anchor.x + offset.x, anchor.y + offset.y);
    Paint(item.pObject, color);
    return item.pObject;
}

void HudPanel::CenteredText(std::string_view text, HudPoint middle, HudColor color)
{
    Text(text, {middle.x - Hud_MeasureText(text) / 2, middle.y}, color);
}

void HudPanel::Show(HudTransitionType iTransition)
{
    StartFade(true, iTransition);
}

void HudPanel::Hide(HudTransitionType iTransition)
{
    StartFade(false, iTransition);
}

void HudPanel::StartFade(bool bShow, HudTransitionType iTransition)
{
    bUp = bShow;
    fFadeRate = (bShow ? 1.0f : -1.0f) / (iTransition == HUD_SLOW_FADE ? SLOW_FADE_SECONDS : QUICK_FADE_SECONDS);
    if (iTransition == HUD_AT_ONCE)
        fOpacity = bShow;
    ApplyOpacity();
}

void HudPanel::ApplyOpacity()
{
    if (!g_world.bBuilt || iGroup == GROUP_2D)
        return;
    KR_SetGroupVisible(World_GetGroup(iGroup), fOpacity > 0);
    KR_SetGroupColorScale(World_GetGroup(iGroup), 1, 1, 1, fOpacity);
}

void HudPanel::FadeAll(float fSeconds)
{
    for (HudPanel* pPanel : AllPanels()) {
        const float fOpacity = std::clamp(pPanel->fOpacity + pPanel->fFadeRate * fSeconds, 0.0f, 1.0f);
        if (fOpacity == pPanel->fOpacity)
            continue;
        pPanel->fOpacity = fOpacity;
        pPanel->ApplyOpacity();
    }
}

void HudPanel::DestroyAll()
{
    for (HudPanel* pPanel : AllPanels()) {
        // A world that has gone took its objects along.
        for (const Picture& picture : pPanel->pictures)
            if (picture.pSprite && g_world.bBuilt)
                KR_DestroySpriteObject(picture.pSprite);
        for (const HudText& item : pPanel->texts)
            if (item.pObject && g_world.bBuilt)
                KR_DestroyTextObject(item.pObject);
        pPanel->pictures.clear();
        pPanel->texts.clear();
        pPanel->Hide();
    }
}

int Hud_MeasureText(std::string_view text, const KelmoFont* pFont)
{
    int iWidth = 0;
    KR_GetTextWidth(text, pFont ? pFont : g_world.pSmallFont, iWidth);
    return iWidth;
}
