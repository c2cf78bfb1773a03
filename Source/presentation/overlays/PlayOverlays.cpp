#include "presentation/overlays/PlayOverlays.h"

#include "game/Notifications.h"
#include "game/PlayMoments.h"
#include "league/GameRecord.h"
#include "presentation/overlays/Banners.h"
#include "presentation/overlays/Hud.h"
#include "presentation/overlays/MoonAndBlimp.h"

namespace {

constexpr float NOTICE_WIDTH = 260.0f;

void PostCall(const Moment& moment)
{
    const auto iBanner = static_cast<BannerId>(moment.iValue);
    Hud_ShowBanner(iBanner, moment.fValue > 0.0f ? moment.fValue : Hud_GetBannerSeconds(iBanner));
}

void PostNews()
{
    const Notification& notice = g_notifications.aEntries[g_notifications.iFirst];
    Hud_SetNoticeWidth(NOTICE_WIDTH);
    Hud_CenterNotice();
    Hud_ShowNotice(static_cast<NoticeAlignment>(notice.iAlignment), notice.achTitle, notice.aachLines[0],
                   notice.aachLines[1], notice.aachLines[2]);
}

void MoveScenery(int iMode)
{
    if (iMode == GAME_MODE_NORMAL) {
        Scene_UpdateMoon();
    }
    if (iMode == GAME_MODE_NORMAL || iMode == GAME_MODE_HOME_RUN_DERBY) {
        Scene_TurnBlimp();
    }
    Hud_Update();
}

} // namespace

void PlayOverlays_Listen()
{
    Moments_Listen(PlayOverlays_Hear);
}

void PlayOverlays_Hear(const Moment& moment)
{
    switch (moment.iKind) {
    case MOMENT_CALL_POSTED: PostCall(moment); break;
    case MOMENT_NEWS_POSTED: PostNews(); break;
    case MOMENT_NEWS_TAKEN_DOWN: Hud_HideNotice(); break;
    case MOMENT_SCENERY_MOVES: MoveScenery(moment.iValue); break;
    default: break;
    }
}
