/*
 * Draws the large play call and the notice box, each on its own panel with a shared record of its
 * settings. Hud_ShowBanner only notes a banner and its time; Hud_AnimateBanner has to keep running
 * to count that time down, redraw the text and finally clear it. The notice has no timer: it is
 * drawn at once with the width and place set beforehand, and stays until it is hidden.
 */
#include "presentation/overlays/Banners.h"

#include "engine/Font.h"
#include "engine/TextObject.h"
#include "game/GameTime.h"
#include "game/Practice.h"
#include "league/GameRecord.h"
#include "presentation/overlays/HudContent.h"

#include <algorithm>

namespace {

constexpr HudColor NEUTRAL = {0.9f, 0.9f, 0.9f}, GOOD = {0.2f, 0.9f, 0.2f}, BAD = {0.9f, 0.2f, 0.2f};
constexpr float ZOOM_SECONDS = 0.2f, LEAVE_SECONDS = 0.3f;
constexpr int NOTICE_TOP = 252, NOTICE_LINE_HEIGHT = 16;

/// By BannerId; good and bad are the batting side's.
constexpr struct {
    // Entries are matched to BannerId by position alone, so their order must follow that enum.
    const char* pszText;
    HudColor color;
} BANNERS[BANNER_COUNT] = {
    {"BALL", NEUTRAL},
    {"STRIKE", NEUTRAL},
    {"FOUL", NEUTRAL},
    {"SAFE", GOOD},
    {"OUT", BAD},
    {"STRIKEOUT", BAD},
    {"HIT BY PITCH", BAD},
    {"HOME RUN!", GOOD},
    {"INFIELD FLY", BAD},
    {"PLAY BALL!", NEUTRAL},
    {"BATTER UP", NEUTRAL},
    {"EJECTION!", BAD},
    {"GRAND SLAM!", GOOD},
    {"GROUND RULE DOUBLE", GOOD},
    {"INJURY!", BAD},
    {"WILD PITCH", BAD},
    {"PASSED BALL", BAD},
    {"BALK", BAD},
    {"REMOTE PAUSE", NEUTRAL},
    {"REMOTE LINEUP CHANGE", NEUTRAL},
    {"FOUL TIP", NEUTRAL},
    {"ERROR!", BAD},
    {"SINGLE", GOOD},
    {"DOUBLE", GOOD},
    {"TRIPLE", GOOD},
    {"FLY OUT", BAD},
    {"GROUND OUT", BAD},
    {"FOUL OUT", BAD},
    {"SACRIFICE BUNT", NEUTRAL},
    {"SINGLE AND ERROR", GOOD},
    {"DOUBLE AND ERROR", GOOD},
    {"TRIPLE AND ERROR", GOOD},
    {"DROPPED THIRD STRIKE", BAD},
};

HudPanel bannerPanel(GROUP_2D), noticePanel(GROUP_2D_TB);

struct {
    BannerId iShown = BANNER_NONE;
    bool bEnabled = true;
    // The remaining time runs on below zero while the banner leaves; the zoom time stops at
    // ZOOM_SECONDS.
    float fRemaining = 0, fZoomTime = 0;
} banner;

struct {
    int iWidth = 186;
    bool bCentered = true;
    HudPoint place{};
} notice;

} // namespace

void Hud_ShowBanner(BannerId iBanner, float fSeconds)
{
    // The same banner is only ever extended, also while it leaves.
    if (iBanner != BANNER_NONE && iBanner == banner.iShown) {
        // With 0.5 seconds left, a request for 2 gives 2 and one for 0.2 changes nothing. Below
        // zero the request is dropped and the banner finishes leaving.
        if (banner.fRemaining >= 0)
            banner.fRemaining = std::max(banner.fRemaining, fSeconds);
        return;
    }
    // The zoom time is left out and so starts from zero. While banners are disabled, a request for
    // another one is stored as BANNER_NONE, which also takes down the one before it.
    banner = {banner.bEnabled ? iBanner : BANNER_NONE, banner.bEnabled, fSeconds};
    const bool bPractice =
        g_pGame->iMode == GAME_MODE_BATTING_PRACTICE || g_pGame->iMode == GAME_MODE_PITCHING_PRACTICE;
    if (banner.iShown != BANNER_NONE && bPractice)
        g_practice.bBannerShown = true;
}

BannerId Hud_GetBanner()
{
    return banner.iShown;
}

void Hud_ClearBanner()
{
    banner.iShown = BANNER_NONE;
}

void Hud_EnableBanners(bool bEnabled)
{
    // Does not take down a banner that is up; the setting counts from the next request for a
    // different one.
    banner.bEnabled = bEnabled;
}

bool Hud_BannersEnabled()
{
    return banner.bEnabled;
}

void Hud_AnimateBanner()
{
    banner.fRemaining -= g_time.fStep;
    banner.fZoomTime = std::min(banner.fZoomTime + g_time.fStep, ZOOM_SECONDS);
    if (banner.fRemaining < -LEAVE_SECONDS)
        Hud_ClearBanner();

    bannerPanel.Begin();
    if (banner.iShown != BANNER_NONE && g_world.pLargeFont) {
        // A copy, so the alpha set below does not touch the table.
        auto [pszText, color] = BANNERS[banner.iShown];
        const bool bLeaving = banner.fRemaining <= 0;
        // Growing, 0.1 seconds in, scale and alpha are both 0.5. Leaving, at -0.1 the scale is 2.6
        // and the alpha 0.6. The alpha reaches 0 at -0.25, just before the banner is cleared.
        const float fScale = bLeaving ? 1 - 16 * banner.fRemaining : banner.fZoomTime / ZOOM_SECONDS;
        color.a = bLeaving ? std::max(1 + 4 * banner.fRemaining, 0.0f) : fScale;
        // Half of the scaled size keeps the text centred as it grows: 200 pixels at scale 0.5
        // begin 50 to the left of the middle.
        const auto half = [=](int iPixels) { return static_cast<int>(static_cast<float>(iPixels) * fScale / 2); };
        const HudPoint place{Hud_ScreenSize().x / 2 - half(Hud_MeasureText(pszText, g_world.pLargeFont)),
                             Hud_ScreenSize().y * 7 / 10 - half(g_world.pLargeFont->iLineHeight)};
        if (HudText* pText = bannerPanel.Text(pszText, place, color, g_world.pLargeFont))
            Hud_SetTextScale(*pText, fScale, fScale);
    }
    bannerPanel.End();
}

void Hud_ShowNotice(NoticeAlignment iAlignment, std::string_view title, std::string_view line1, std::string_view line2,
                    std::string_view line3)
{
    // Widens a local copy, so a long line does not affect later notices. With 186 set, a line of
    // 200 pixels makes the box 216 wide. The title is not measured.
    int iWidth = notice.iWidth;
    for (const std::string_view line : {line1, line2, line3})
        iWidth = std::max(iWidth, Hud_MeasureText(line) + 16);
    noticePanel.Begin(notice.bCentered ? HudPoint{(Hud_ScreenSize().x - iWidth) / 2, NOTICE_TOP} : notice.place);
    Hud_AddTitledBox(noticePanel, {}, {iWidth, 57}, title);
    for (int y = 34; const std::string_view line : {line1, line2, line3}) {
        noticePanel.Text(line, {iAlignment == NOTICE_LEFT ? 4 : (iWidth - Hud_MeasureText(line)) / 2, y});
        y += NOTICE_LINE_HEIGHT;
    }
    noticePanel.End();
    noticePanel.Show();
}

void Hud_HideNotice()
{
    noticePanel.Hide();
}

void Hud_SetNoticeWidth(float fWidth)
{
    // This is the least width, as longer lines still widen the box, and it counts from the next
    // Hud_ShowNotice.
    notice.iWidth = static_cast<int>(fWidth);
}

void Hud_CenterNotice()
{
    notice.bCentered = true;
}

// The place holds for later notices until Hud_CenterNotice is called.
void Hud_MoveNotice(float fX, float fY)
{
    notice.bCentered = false;
    notice.place = {static_cast<int>(fX), static_cast<int>(fY)};
}
