// One overlay: an engine group of pictures and texts, in pixels from the display's top left corner.
// A refresh states the whole contents between Begin and End, back to front; the panel reuses its objects.
// Without a world every operation does nothing.
#pragma once

#include "platform/ui/Geometry.h"
#include "presentation/overlays/Hud.h"
#include "presentation/world/GameWorld.h"

#include <deque>
#include <string>

struct KelmoObject;

struct HudColor {
    float r, g, b, a = 1.0f;
};

constexpr HudColor HUD_WHITE = {0.9f, 0.9f, 0.9f};
constexpr HudColor HUD_BRIGHT = {1, 1, 1};
constexpr HudColor HUD_GOLD = {0.96f, 0.8f, 0};
constexpr HudColor HUD_BLUE = {0, 0.3f, 0.75f};
constexpr HudColor HUD_BACKDROP = {0.7f, 0.7f, 0.7f};

struct HudPoint {
    int x, y;
    constexpr HudPoint operator+(HudPoint offset) const { return {x + offset.x, y + offset.y}; }
};

/// One text of an overlay. It shows exactly when it is not empty, once refreshed.
struct HudText {
    KelmoTextObject* pObject = nullptr;
    std::string text;
    std::size_t capacity = 0; ///< The longest text is one less.
    float fX = 0, fY = 0;
    float fScaleX = 1, fScaleY = 1;
};

/// False, with nothing made, when the engine refuses.
bool Hud_CreateText(KelmoFont* pFont, WorldGroup iGroup, std::size_t capacity, float fX, float fY, HudColor color,
                    HudText& text);

/// False when the engine reports an error.
bool Hud_DestroyText(HudText& text);

/// Hands the text, cut to its capacity, to the engine, and shows it when it is not empty.
void Hud_RefreshText(HudText& text);
void Hud_SetTextColor(HudText& text, float r, float g, float b);
void Hud_SetTextColorAlpha(HudText& text, HudColor color);
void Hud_SetTextPosition(HudText& text, float fX, float fY);
void Hud_SetTextX(HudText& text, float fX);
void Hud_SetTextScale(HudText& text, float fScaleX, float fScaleY);

/// An alpha ramp: on a whole group's colour multiplier, or on one object's colour.
struct HudFadeTarget {
    bool bGroup = false;
    WorldGroup iGroup{}; ///< Looked up at each step, since the world may be built anew.
    KelmoObject* pObject = nullptr;
    float* pValue = nullptr; ///< Also told the value, when given.
};

/// A new fade of a target replaces the one it had. False when all the fades are busy.
bool Hud_StartFade(const HudFadeTarget& target, float fFrom, float fTo, int iMilliseconds);

class HudPanel;

/// Shows or hides a panel, at once or fading; a panel shown while it fades out comes back from where it stands.
bool Hud_StartTransition(HudTransitionType iTransition, bool bHide, HudPanel& panel);

class HudPanel {
public:
    /// Panels are static objects; each makes itself known to the overlay module.
    explicit HudPanel(WorldGroup iWorldGroup);

    /// The offsets that follow count from the anchor.
    void Begin(HudPoint newAnchor = {});
    void End();

    /// A name without a folder is one of the overlay folder's. A size of 0 is the picture's own.
    KelmoSpriteObject* Image(std::string_view name, HudPoint offset, HudColor color = HUD_BACKDROP, HudPoint size = {},
                             std::string_view library = {});

    /// In the small font, unless another is given. Null for an empty text, or when the engine refuses.
    HudText* Text(std::string_view text, HudPoint offset, HudColor color = HUD_WHITE, KelmoFont* pFont = nullptr);
    void CenteredText(std::string_view text, HudPoint middle, HudColor color = HUD_WHITE);

    /// Showing a panel that is fading out brings it back.
    void Show(HudTransitionType iTransition = HUD_AT_ONCE);
    void Hide(HudTransitionType iTransition = HUD_AT_ONCE);
    bool IsUp() const { return bUp; }

    /// On the screen, what its pictures covered at the last refresh.
    CRect GetBounds() const;

    /// For every panel: free the objects, and forget the fades.
    static void DestroyAll();

private:
    friend bool Hud_StartTransition(HudTransitionType iTransition, bool bHide, HudPanel& panel);

    struct Picture {
        KelmoSpriteObject* pSprite = nullptr;
        std::string name;
        HudPoint size;
        CRect drawn; ///< At the last refresh.
    };

    const WorldGroup iGroup;
    HudPoint anchor{};
    std::deque<Picture> pictures;
    std::deque<HudText> texts;
    std::size_t nPictures = 0, nTexts = 0;
    bool bUnsorted = false;
    bool bUp = false;
    float fOpacity = 0;
};

/// Pixels, in the small font unless another is given.
int Hud_MeasureText(std::string_view text, const KelmoFont* pFont = nullptr);

inline HudPoint Hud_ScreenSize()
{
    return {g_world.iScreenWidth, g_world.iScreenHeight};
}
