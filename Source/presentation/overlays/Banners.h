// The large banner that calls the play, and the notice box for substitutions and other news.
#pragma once

#include "game/PostedCalls.h"

#include <string_view>

enum NoticeAlignment : int {
    NOTICE_LEFT = 0,
    NOTICE_CENTERED = 1,
};

/// Seconds that keep a banner up until it is replaced or cleared.
constexpr float BANNER_UNTIL_CLEARED = 100000.0f;

/// How long a banner usually stays up.
constexpr float Hud_GetBannerSeconds(BannerId iBanner)
{
    switch (iBanner) {
    case BANNER_NONE: return 0.0f;
    case BANNER_BALL:
    case BANNER_STRIKE:
    case BANNER_FOUL_TIP: return 1.0f;
    case BANNER_OUT: return 1.25f;
    case BANNER_STRIKEOUT: return 1.75f;
    case BANNER_INJURY:
    case BANNER_ERROR:
    case BANNER_SINGLE_AND_ERROR:
    case BANNER_DOUBLE_AND_ERROR:
    case BANNER_TRIPLE_AND_ERROR: return 3.0f;
    case BANNER_HOME_RUN:
    case BANNER_GRAND_SLAM: return 3.5f;
    case BANNER_HIT_BY_PITCH: return 3.75f;
    case BANNER_GROUND_RULE_DOUBLE: return 4.5f;
    case BANNER_INFIELD_FLY:
    case BANNER_BATTER_UP:
    case BANNER_EJECTION: return 5.0f;
    case BANNER_BALK: return 6.0f;
    case BANNER_REMOTE_PAUSE:
    case BANNER_REMOTE_LINEUP_CHANGE: return BANNER_UNTIL_CLEARED;
    default: return 2.0f;
    }
}

/// Shows a banner, extends it when it is already up, or clears it with BANNER_NONE.
void Hud_ShowBanner(BannerId iBanner, float fSeconds);

/// Shows a banner for its usual time.
inline void Hud_ShowBanner(BannerId iBanner)
{
    Hud_ShowBanner(iBanner, Hud_GetBannerSeconds(iBanner));
}

void Hud_ClearBanner();
/// BANNER_NONE when no banner is up.
BannerId Hud_GetBanner();
void Hud_EnableBanners(bool bEnabled);
bool Hud_BannersEnabled();

void Hud_ShowNotice(NoticeAlignment iAlignment, std::string_view title, std::string_view line1, std::string_view line2,
                    std::string_view line3);
void Hud_HideNotice();

/// Sizes and places are pixels from the display's top-left corner.
void Hud_SetNoticeWidth(float fWidth);
void Hud_CenterNotice();
void Hud_MoveNotice(float fX, float fY);
