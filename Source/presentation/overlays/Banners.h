// The large banner that calls the play, and the notice box for substitutions and other news.
#pragma once

#include <string_view>

enum BannerId : int {
    BANNER_NONE = -1,
    BANNER_BALL = 0,
    BANNER_STRIKE = 1,
    BANNER_FOUL_BALL = 2,
    BANNER_SAFE = 3,
    BANNER_OUT = 4,
    BANNER_STRIKEOUT = 5,
    BANNER_HIT_BY_PITCH = 6,
    BANNER_HOME_RUN = 7,
    BANNER_INFIELD_FLY = 8,
    BANNER_PLAY_BALL = 9,
    BANNER_BATTER_UP = 10,
    BANNER_EJECTION = 11,
    BANNER_GRAND_SLAM = 12,
    BANNER_GROUND_RULE_DOUBLE = 13,
    BANNER_INJURY = 14,
    BANNER_WILD_PITCH = 15,
    BANNER_PASSED_BALL = 16,
    BANNER_BALK = 17,
    BANNER_REMOTE_PAUSE = 18,
    BANNER_REMOTE_LINEUP_CHANGE = 19,
    BANNER_FOUL_TIP = 20,
    BANNER_ERROR = 21,
    BANNER_SINGLE = 22,
    BANNER_DOUBLE = 23,
    BANNER_TRIPLE = 24,
    BANNER_FLY_OUT = 25,
    BANNER_GROUND_OUT = 26,
    BANNER_FOUL_OUT = 27,
    BANNER_SACRIFICE_BUNT = 28,
    BANNER_SINGLE_AND_ERROR = 29,
    BANNER_DOUBLE_AND_ERROR = 30,
    BANNER_TRIPLE_AND_ERROR = 31,
    BANNER_DROPPED_THIRD_STRIKE = 32,
    BANNER_COUNT = 33,
};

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
