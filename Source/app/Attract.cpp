/*
 * Starts a random game between two computer-run clubs once a countdown has run out, and puts the
 * user's own game record and stadium back afterwards. The timer callback only raises a flag, which
 * Attract_IsDue reports, so the game is started by whoever polls it and not from inside the timer.
 * Attract_EndGame copies from the record that Attract_StartGame saved, so it must only follow a
 * start that got past loading the roster.
 */
#include "app/Attract.h"

#include "app/App.h"
#include "app/Shell.h"
#include "base/Random.h"
#include "base/Timer.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "league/MatchSetup.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Ui.h"

#include <utility>

namespace {

constexpr const char* ATTRACT_TIMER = "Attract";
constexpr int DEFAULT_DELAY_MS = 30000;

struct {
    bool bArmed = false;
    bool bDue = false;
    bool bInterrupted = false;
    std::int64_t startTime = 0;
    std::unique_ptr<GameRecord> pUsersChoices;
    int iUsersStadium = 0;
} attract;

void BuildRandomGame()
{
    ScheduleGame entry;
    entry.iHomeTeam = RANDOM_Index(RANDOM_SHOW, NUM_CLUBS);
    // The offset runs from 1 to NUM_CLUBS - 1, so a club never meets itself: for home club 3 a
    // draw of 0 gives visitor 4, and the modulo wraps past the last club.
    entry.iVisitingTeam = (entry.iHomeTeam + 1 + RANDOM_Index(RANDOM_SHOW, NUM_CLUBS - 1)) % NUM_CLUBS;
    g_pGame->settings.iDayNight = RANDOM_Chance(RANDOM_SHOW, 0.5f) ? TIME_DAY : TIME_NIGHT;
    g_pGame->bSeasonGame = g_pGame->bPlayoffGame = false;
    g_iStadium = g_season.aTeams[entry.iHomeTeam].iHomeStadium;
    Season_BuildGame(g_pGame, &g_season, &entry);
    for (TeamBlock& team : g_pGame->aTeams) {
        team.iManagedBy = MANAGED_BY_COMPUTER;
        team.bManageOnly = 0;
        team.iPad = NO_PAD;
    }
    g_pGame->nHumanSides = 0;
    g_pGame->bAttractGame = true;
}

} // namespace

void Shell_StartAttractTimer()
{
    GameSettings& settings = g_pGame->settings;
    // A delay below 1 ms turns attract mode off and leaves a usable 30000 in its place.
    if (settings.iAttractDelay < 1) {
        settings.bAttract = 0;
        settings.iAttractDelay = DEFAULT_DELAY_MS;
    }
    if (!settings.bAttract || attract.bArmed || g_pGame->bNetwork)
        return;
    attract.bArmed = true;
    Shell_RestartAttractTimer();
}

bool Shell_StopAttractTimer()
{
    TIMER_Delete(ATTRACT_TIMER);
    attract.bDue = false;
    return std::exchange(attract.bArmed, false);
}

void Shell_RestartAttractTimer()
{
    if (!attract.bArmed)
        return;
    attract.bDue = false;
    TIMER_Delete(ATTRACT_TIMER);
    TIMER_Create(
        TIMER_COUNT_DOWN, g_pGame->settings.iAttractDelay, [] { attract.bDue = true; }, ATTRACT_TIMER);
}

bool Attract_IsDue()
{
    return attract.bDue && g_pGame->settings.bAttract;
}

void Attract_StartGame()
{
    Shell_StopAttractTimer();
    if (!Shell_LoadDefaultRoster()) {
        g_app.bScreenSaver = false;
        return;
    }
    attract.pUsersChoices = std::make_unique<GameRecord>();
    // Saved before BuildRandomGame, which overwrites g_pGame and g_iStadium.
    Game_CopyRecord(attract.pUsersChoices.get(), g_pGame);
    attract.iUsersStadium = g_iStadium;
    attract.bInterrupted = false;
    BuildRandomGame();
    Shell_ShowLoadingScreen();
    Shell_LaunchGame();
    // Taken after the launch, so time spent in that call does not count against the run length.
    attract.startTime = TIMER_Now();
}

void Attract_Interrupt()
{
    attract.bInterrupted = true;
}

bool Attract_IsOver()
{
    // The screen saver has no time limit and ends only when interrupted.
    const bool bTimeIsUp = !g_app.bScreenSaver && TIMER_Now() - attract.startTime > g_pGame->settings.iAttractRunLength;
    return g_pGame->bAttractGame && (attract.bInterrupted || bTimeIsUp);
}

void Attract_EndGame()
{
    Game_CopyRecord(g_pGame, attract.pUsersChoices.get());
    attract.pUsersChoices.reset();
    g_iStadium = attract.iUsersStadium;
    if (g_app.bScreenSaver && attract.bInterrupted)
        Ui_PostQuit();
    SetMenuState(MENUSTATE_MAIN);
}
