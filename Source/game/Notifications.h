// Notices for the notice box (substitutions, injuries, ejections, milestones, rain), shown one after the other.
#pragma once

struct PlayerRecord;

constexpr int MAX_NOTIFICATIONS = 16;
constexpr int NOTIFICATION_TEXT_SIZE = 64;
constexpr int NOTIFICATION_LINES = 3;
constexpr float NOTIFICATION_SECONDS = 3.0f;

enum MilestoneKind {
    MILESTONE_WINS = 0,
    MILESTONE_HITS = 1,
    MILESTONE_HOME_RUNS = 2,
    MILESTONE_STOLEN_BASES = 3,
};

struct Notification {
    int iAlignment = 1; ///< 0 left, 1 centred.
    float fSeconds = 0.0f;
    char achTitle[NOTIFICATION_TEXT_SIZE] = {};
    char aachLines[NOTIFICATION_LINES][NOTIFICATION_TEXT_SIZE] = {};
};

/// Play never waits on this ring: the announcer adds to it, and he is not always there.
struct NotificationRing {
    Notification aEntries[MAX_NOTIFICATIONS];
    int iFirst = 0;
    int nWaiting = 0; ///< The one being shown included.
    bool bShowing = false;
    float fSecondsLeft = 0.0f;
};

extern NotificationRing g_notifications;

void Game_ResetNotifications();

/// Queues a notice; a full ring drops it.
void Game_AddNotification(const char* pszTitle, const char* pszLine1, const char* pszLine2 = "",
                          const char* pszLine3 = "", float fSeconds = NOTIFICATION_SECONDS);

/// One game step: shows the next notice, and hides it when its time is up.
void NotificationUpdate();

/// Hides the notice being shown; it comes up again unless the ring is advanced.
void Game_ClearCurrentNotification();

/// Drops the oldest notice.
void Game_AdvanceNotification();

/// Queues the notice of a career milestone (a MilestoneKind).
void Game_NoteMilestone(int iKind, const PlayerRecord* pPlayer);
