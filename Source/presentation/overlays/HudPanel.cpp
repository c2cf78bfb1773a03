/*
 * Draws the panels with engine objects that are kept from one refresh to the next, and fades them
 * in and out. Between Begin and End each picture or text takes the next slot of its list, and End
 * hides the slots left over. Visibility is a separate matter: Show and Hide go through
 * Hud_StartTransition, which puts a fade into a table shared by all panels. Hud_StepFades advances
 * that table, and ApplyFade passes each value on to the engine and to the panel's opacity.
 */
#include "presentation/overlays/HudPanel.h"

#include "engine/Font.h"
#include "engine/Group.h"
#include "engine/Sprite.h"
#include "engine/TextObject.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view OVERLAY_FOLDER = "Zov2u2/Overlays/";
constexpr int SLOW_FADE_MS = 500, QUICK_FADE_MS = 200;
constexpr std::size_t PANEL_TEXT_CAPACITY = 256;
constexpr int FADE_SLOTS = 16;

// The value runs to fEnd, and fDelta is the whole way there from the start. A fade is active only
// with a duration above 0, which Hud_StepFades relies on when it divides.
struct HudFade {
    bool bActive = false;
    HudFadeTarget target;
    float fDelta = 0, fEnd = 0, fCurrent = 0;
    int iElapsedMs = 0, iDurationMs = 0;
};

HudFade aFades[FADE_SLOTS];

void ApplyFade(const HudFade& fade)
{
    // Written even without a world, so that a panel's opacity stays in step with what was asked of
    // it.
    if (fade.target.pValue)
        *fade.target.pValue = fade.fCurrent;
    if (!g_world.bBuilt)
        return;
    if (fade.target.bGroup) {
        // At 0 the group is switched off altogether, not just drawn transparent.
        KR_SetGroupVisible(World_GetGroup(fade.target.iGroup), fade.fCurrent > 0);
        KR_SetGroupColorScale(World_GetGroup(fade.target.iGroup), 1, 1, 1, fade.fCurrent);
    }
    if (fade.target.pObject)
        KR_SetObjectColorScale(fade.target.pObject, 1, 1, 1, fade.fCurrent);
}

// The group number counts only for group targets. Panels in the outer group have neither group nor
// object in their targets, so the address of their opacity alone tells them apart.
bool SameTarget(const HudFadeTarget& a, const HudFadeTarget& b)
{
    return a.bGroup == b.bGroup && (!a.bGroup || a.iGroup == b.iGroup) && a.pObject == b.pObject &&
           a.pValue == b.pValue;
}

/// Higher keys are drawn first; texts have 0.
constexpr float FIRST_PICTURE_KEY = 1000.0f;

// A static inside the function exists from the first call on. Panels in other source files
// register while statics are still being constructed, in no fixed order between files, and a plain
// global might not be ready by then.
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

// The pointer stays in the list for good, so a panel must outlive every call of DestroyAll.
HudPanel::HudPanel(WorldGroup iWorldGroup) : iGroup(iWorldGroup)
{
    AllPanels().push_back(this);
}

// Only the counts go back to zero. The old objects stay visible until they are reused or End hides
// them, so each Begin needs its End.
void HudPanel::Begin(HudPoint newAnchor)
{
    anchor = newAnchor;
    nPictures = nTexts = 0;
}

// After five pictures last time and three now, slots 3 and 4 are hidden but kept for a later
// refresh.
void HudPanel::End()
{
    for (std::size_t i = nPictures; i < pictures.size(); ++i)
        KR_SetObjectVisible(pictures[i].pSprite, false);
    for (std::size_t i = nTexts; i < texts.size(); ++i) {
        texts[i].text.clear();
        Hud_RefreshText(texts[i]);
    }
    // The outer group keeps its panels in their order.
    if (bUnsorted && iGroup != GROUP_2D)
        KR_SortGroup(World_GetGroup(iGroup));
    bUnsorted = false;
}

CRect HudPanel::GetBounds() const
{
    // The box starts inside out, so the first picture sets all four edges. With no picture it
    // stays that way, and the check at the end returns an empty box. Texts do not count.
    CRect bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (std::size_t i = 0; i < nPictures; ++i) {
        if (!pictures[i].pSprite)
            continue;
        const CRect& drawn = pictures[i].drawn;
        bounds = {std::min(bounds.left, drawn.left), std::min(bounds.top, drawn.top),
                  std::max(bounds.right, drawn.right), std::max(bounds.bottom, drawn.bottom)};
    }
    return bounds.left < bounds.right ? bounds : CRect{};
}

KelmoSpriteObject* HudPanel::Image(std::string_view name, HudPoint offset, HudColor color, HudPoint size,
                                   std::string_view library)
{
    if (!g_world.bBuilt)
        return nullptr;
    Picture& picture = nPictures < pictures.size() ? pictures[nPictures] : pictures.emplace_back();
    ++nPictures;
    // Slots are matched by position. The same picture in the same place keeps its sprite, while
    // another name replaces it. A picture that failed to load keeps its name too, so a refresh
    // each frame does not try the load again.
    if (picture.name != name) {
        if (picture.pSprite)
            KR_DestroySpriteObject(picture.pSprite);
        picture = {.name = std::string(name)};
        // Only a backslash counts as a folder here. A name with a forward slash, such as
        // "teamlogos/cubs64", is still looked up below the overlay folder.
        const bool bHasFolder = name.find('\\') != std::string_view::npos || !library.empty();
        KR_CreateSprite(std::string(bHasFolder ? "" : OVERLAY_FOLDER) + picture.name, World_GetGroup(iGroup), true,
                        picture.pSprite, library);
        if (picture.pSprite)
            picture.size = {static_cast<int>(picture.pSprite->fWidth), static_cast<int>(picture.pSprite->fHeight)};
        // The count is already raised, so the first picture gets 999 and the next 998. Later
        // pictures thus lie over earlier ones, and texts, at 0, over them all.
        KR_SetObjectSortKey(picture.pSprite, FIRST_PICTURE_KEY - static_cast<float>(nPictures));
        bUnsorted = true;
    }
    if (!picture.pSprite)
        return nullptr;
    // Each axis falls back by itself: a size of {200, 0} sets the width and keeps the picture's
    // own height.
    picture.drawn = Box(anchor.x + offset.x, anchor.y + offset.y, size.x ? size.x : picture.size.x,
                        size.y ? size.y : picture.size.y);
    KR_SetSpritePosition(picture.pSprite, picture.drawn.left, picture.drawn.top);
    KR_SetSpriteSize(picture.pSprite, picture.drawn.Width(), picture.drawn.Height());
    Paint(picture.pSprite, color);
    return picture.pSprite;
}

HudText* HudPanel::Text(std::string_view text, HudPoint offset, HudColor color, KelmoFont* pFont)
{
    if (!g_world.bBuilt || text.empty())
        return nullptr;
    // Growing a deque at its end leaves its elements where they are, so a HudText handed out
    // earlier in the same refresh stays valid. DestroyAll ends that.
    HudText& item = nTexts < texts.size() ? texts[nTexts] : texts.emplace_back();
    ++nTexts;
    pFont = pFont ? pFont : g_world.pSmallFont;
    const float fX = static_cast<float>(anchor.x + offset.x), fY = static_cast<float>(anchor.y + offset.y);
    // A text the engine refused leaves its slot without an object, so the next refresh tries
    // again.
    if (!item.pObject) {
        if (!Hud_CreateText(pFont, iGroup, PANEL_TEXT_CAPACITY, fX, fY, color, item))
            return nullptr;
        bUnsorted = true;
    }
    if (item.pObject->pFont != pFont)
        KR_SetTextFont(item.pObject, pFont);
    item.text = text;
    Hud_SetTextPosition(item, fX, fY);
    Hud_SetTextColorAlpha(item, color);
    // The slot may have been scaled through the pointer returned earlier, so each refresh starts
    // from the plain size.
    Hud_SetTextScale(item, 1, 1);
    Hud_RefreshText(item);
    return &item;
}

void HudPanel::CenteredText(std::string_view text, HudPoint middle, HudColor color)
{
    // Centres across only; y is passed on as it is. A text 60 wide around x 400 starts at 370.
    // Both the measuring and the drawing use the small font.
    Text(text, {middle.x - Hud_MeasureText(text) / 2, middle.y}, color);
}

void HudPanel::Show(HudTransitionType iTransition)
{
    Hud_StartTransition(iTransition, false, *this);
}

void HudPanel::Hide(HudTransitionType iTransition)
{
    Hud_StartTransition(iTransition, true, *this);
}

bool Hud_StartTransition(HudTransitionType iTransition, bool bHide, HudPanel& panel)
{
    // Set before any fading, so IsUp tells where the panel is heading and is already false while
    // it fades out.
    panel.bUp = !bHide;
    // The outer group holds every panel, and is never faded itself.
    const HudFadeTarget target{.bGroup = panel.iGroup != GROUP_2D, .iGroup = panel.iGroup, .pValue = &panel.fOpacity};
    const float fTo = bHide ? 0.0f : 1.0f;
    const int iFullMs = iTransition == HUD_AT_ONCE ? 0 : iTransition == HUD_SLOW_FADE ? SLOW_FADE_MS : QUICK_FADE_MS;
    // The time shrinks with the way left, which keeps the speed even: a slow fade in from opacity
    // 0.5 takes 250 of its 500 ms. A panel already there gets 0.
    const int iMs = static_cast<int>(static_cast<float>(iFullMs) * std::fabs(fTo - panel.fOpacity));
    if (Hud_StartFade(target, panel.fOpacity, fTo, iMs))
        return true;
    // With the fade table full, the panel jumps straight to its end state.
    ApplyFade({.target = target, .fEnd = fTo, .fCurrent = fTo});
    return false;
}

bool Hud_StartFade(const HudFadeTarget& target, float fFrom, float fTo, int iMilliseconds)
{
    // A running fade of the same target is looked for first, so that two never pull at one value.
    // Only then is a free slot taken.
    HudFade* pSlot = std::ranges::find_if(
        aFades, [&](const HudFade& fade) { return fade.bActive && SameTarget(fade.target, target); });
    if (pSlot == std::end(aFades))
        pSlot = std::ranges::find(aFades, false, &HudFade::bActive);
    if (pSlot == std::end(aFades))
        return false;
    *pSlot = {.bActive = iMilliseconds > 0,
              .target = target,
              .fDelta = fTo - fFrom,
              .fEnd = fTo,
              .fCurrent = iMilliseconds > 0 ? fFrom : fTo,
              .iDurationMs = iMilliseconds};
    // With no time to fill, this sets the end value at once and leaves the slot inactive, which
    // also stops the fade it replaced.
    ApplyFade(*pSlot);
    return true;
}

void Hud_StepFades(int iMilliseconds)
{
    for (HudFade& fade : aFades) {
        if (!fade.bActive)
            continue;
        // The cap makes the last step land exactly on fEnd. From 0 to 1 over 500 ms, 125 ms leave
        // 0.75 of the way, so the value is 0.25.
        fade.iElapsedMs = std::min(fade.iElapsedMs + iMilliseconds, fade.iDurationMs);
        const float fLeft = 1.0f - static_cast<float>(fade.iElapsedMs) / static_cast<float>(fade.iDurationMs);
        fade.fCurrent = fade.fEnd - fade.fDelta * fLeft;
        fade.bActive = fade.iElapsedMs < fade.iDurationMs;
        ApplyFade(fade);
    }
}

void Hud_ClearFades()
{
    for (HudFade& fade : aFades) {
        if (std::exchange(fade.bActive, false)) {
            fade.fCurrent = fade.fEnd;
            ApplyFade(fade);
        }
    }
}

bool Hud_CreateText(KelmoFont* pFont, WorldGroup iGroup, std::size_t capacity, float fX, float fY, HudColor color,
                    HudText& text)
{
    text = {.capacity = capacity, .fX = fX, .fY = fY};
    // The engine call returns nonzero on failure. An object it may have made all the same is freed
    // before the text is reset.
    if (!g_world.bBuilt || capacity == 0 ||
        KR_CreateText(text.text.c_str(), fX, fY, pFont, World_GetGroup(iGroup), false, text.pObject) || !text.pObject) {
        if (text.pObject)
            KR_DestroyTextObject(text.pObject);
        text = {};
        return false;
    }
    Hud_SetTextColorAlpha(text, color);
    // It stays hidden until Hud_RefreshText gives it something to show.
    KR_SetObjectVisible(text.pObject, false);
    return true;
}

bool Hud_DestroyText(HudText& text)
{
    // Without a world the object is already gone, so the pointer is just dropped and that counts
    // as success.
    const bool bFreed = !text.pObject || !g_world.bBuilt || KR_DestroyTextObject(text.pObject) == 0;
    text = {};
    return bFreed;
}

void Hud_RefreshText(HudText& text)
{
    if (!text.pObject)
        return;
    // The capacity includes the terminator: 256 leaves room for 255 characters. The cut is made in
    // the stored text itself.
    if (text.text.size() >= text.capacity)
        text.text.resize(text.capacity - 1);
    KR_SetTextString(text.pObject, text.text.c_str());
    KR_SetObjectVisible(text.pObject, !text.text.empty());
}

void Hud_SetTextColor(HudText& text, float r, float g, float b)
{
    Hud_SetTextColorAlpha(text, {r, g, b, 1});
}

void Hud_SetTextColorAlpha(HudText& text, HudColor color)
{
    if (text.pObject)
        KR_SetObjectColor(text.pObject, color.r, color.g, color.b, color.a);
}

void Hud_SetTextPosition(HudText& text, float fX, float fY)
{
    // Kept even without an object, since Hud_SetTextX takes its y from here.
    text.fX = fX;
    text.fY = fY;
    if (text.pObject)
        KR_SetTextPosition(text.pObject, fX, fY);
}

void Hud_SetTextX(HudText& text, float fX)
{
    Hud_SetTextPosition(text, fX, text.fY);
}

void Hud_SetTextScale(HudText& text, float fScaleX, float fScaleY)
{
    text.fScaleX = fScaleX;
    text.fScaleY = fScaleY;
    if (text.pObject)
        KR_SetObjectScaleXYZ(text.pObject, fScaleX, fScaleY, 1);
}

void HudPanel::DestroyAll()
{
    // The fades go first, since a target may point to an object destroyed below.
    std::ranges::fill(aFades, HudFade{});
    for (HudPanel* pPanel : AllPanels()) {
        // A world that has gone took its objects along.
        for (const Picture& picture : pPanel->pictures)
            if (picture.pSprite && g_world.bBuilt)
                KR_DestroySpriteObject(picture.pSprite);
        for (HudText& item : pPanel->texts)
            Hud_DestroyText(item);
        pPanel->pictures.clear();
        pPanel->texts.clear();
        // Leaves the panel down with opacity 0, so nothing shows in the next world until it is
        // asked for.
        pPanel->Hide();
    }
}

int Hud_MeasureText(std::string_view text, const KelmoFont* pFont)
{
    int iWidth = 0;
    KR_GetTextWidth(text, pFont ? pFont : g_world.pSmallFont, iWidth);
    return iWidth;
}
