/*
 * Queues notices in a fixed ring and shows them one at a time. Adding fills the slot behind the
 * last waiting notice; NotificationUpdate puts up the one at iFirst, counts its seconds down, then
 * clears and advances. Listeners learn of both changes through raised moments.
 */
#include "game/Notifications.h"

#include "base/Text.h"
#include "game/GameTime.h"
#include "game/PlayMoments.h"
#include "game/Sides.h"

NotificationRing g_notifications;

namespace {

/// By MilestoneKind.
constexpr const char* MILESTONE_TEXTS[] = {"in career wins", "in career hits", "in career home runs",
                                           "in career stolen bases"};

} // namespace

void Game_ResetNotifications()
{
    g_notifications = {};
}

void Game_AddNotification(const char* pszTitle, const char* pszLine1, const char* pszLine2, const char* pszLine3,
                          float fSeconds)
{
    NotificationRing& ring = g_notifications;
    if (ring.nWaiting == MAX_NOTIFICATIONS) {
        return;
    }
    // With iFirst 14 and nWaiting 3, the notice goes to slot 17 % 16 = 1 and nWaiting becomes 4.
    Notification& notice = ring.aEntries[(ring.iFirst + ring.nWaiting++) % MAX_NOTIFICATIONS];
    notice = {.fSeconds = fSeconds};
    Text_Copy(notice.achTitle, pszTitle);
    Text_Copy(notice.aachLines[0], pszLine1);
    Text_Copy(notice.aachLines[1], pszLine2);
    Text_Copy(notice.aachLines[2], pszLine3);
}

void NotificationUpdate()
{
    NotificationRing& ring = g_notifications;
    if (ring.bShowing) {
        ring.fSecondsLeft -= g_time.fStep;
        if (ring.fSecondsLeft <= 0.0f) {
            Game_ClearCurrentNotification();
            // The next notice goes up in a later step, since this branch only takes one down.
            Game_AdvanceNotification();
        }
    } else if (ring.nWaiting > 0 && !g_time.bStopped) {
        // The notice stays at iFirst while it shows, so additions can't overwrite it.
        const Notification& notice = ring.aEntries[ring.iFirst];
        ring.bShowing = true;
        ring.fSecondsLeft = notice.fSeconds;
        Moments_Raise({.iKind = MOMENT_NEWS_POSTED});
    }
}

void Game_ClearCurrentNotification()
{
    g_notifications.bShowing = false;
    Moments_Raise({.iKind = MOMENT_NEWS_TAKEN_DOWN});
}

void Game_AdvanceNotification()
{
    NotificationRing& ring = g_notifications;
    if (ring.nWaiting > 0) {
        ring.iFirst = (ring.iFirst + 1) % MAX_NOTIFICATIONS;
        --ring.nWaiting;
    }
    ring.bShowing = false;
}

void Game_NoteMilestone(int iKind, const PlayerRecord* pPlayer)
{
    // The range check also guards the index into MILESTONE_TEXTS.
    if (pPlayer && iKind >= MILESTONE_WINS && iKind <= MILESTONE_STOLEN_BASES) {
        Game_AddNotification("Milestone", Game_GetFullName(*pPlayer).c_str(), "has reached a milestone",
                             MILESTONE_TEXTS[iKind]);
    }
}
