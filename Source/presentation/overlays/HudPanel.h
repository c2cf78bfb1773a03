// One overlay: an engine group of pictures and texts, in pixels from the display's top left corner.
// A refresh states the whole contents between Begin and End, back to front; the panel reuses its objects.
// Without a world every operation does nothing.
#pragma once

#include "presentation/overlays/Hud.h"
#include "presentation/world/GameWorld.h"

#include <deque>
#include <string>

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

    /// In the small font, unless another is given.
    KelmoTextObject* Text(std::string_view text, HudPoint offset, HudColor color = HUD_WHITE,
                          KelmoFont* pFont = nullptr);
    void CenteredText(std::string_view text, HudPoint middle, HudColor color = HUD_WHITE);

    /// Showing a panel that is fading out brings it back.
    void Show(HudTransitionType iTransition = HUD_AT_ONCE);
    void Hide(HudTransitionType iTransition = HUD_AT_ONCE);
    bool IsUp() const { return bUp; }

    /// For every panel: advance the fades, end them, or free the objects.
    static void FadeAll(float fSeconds);
    static void DestroyAll();

private:
    struct Picture {
        KelmoSpriteObject* pSprite = nullptr;
        std::string name;
        HudPoint size;
    };
    struct HudText {
        KelmoTextObject* pObject = nullptr;
        std::string text;
    };

    void StartFade(bool bShow, HudTransitionType iTransition);
    void ApplyOpacity();

    const WorldGroup iGroup;
    HudPoint anchor{};
    std::deque<Picture> pictures;
    std::deque<HudText> texts;
    std::size_t nPictures = 0, nTexts = 0;
    bool bUnsorted = false;
    bool bUp = false;
    float fOpacity = 0, fFadeRate = 0;
};

/// Pixels, in the small font unless another is given.
int Hud_MeasureText(std::string_view text, const KelmoFont* pFont = nullptr);

inline HudPoint Hud_ScreenSize()
{
    return {g_world.iScreenWidth, g_world.iScreenHeight};
}
