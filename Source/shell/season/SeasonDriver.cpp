/*
 * Drives a season forward without the field: it simulates single games or a run of days up to a
 * target, plays the next playoff game, and prepares a game that people will play themselves. A run
 * walks the schedule slot by slot from the current day; each undecided game goes through roster
 * checks, building, playing and recording, and each day change brings roster work, trades and
 * questions to the human clubs. All of it works on the shared g_season and g_pGame. Questions and
 * checks end a run by setting stop_simulating, which the loop reads after the game or the day's
 * work. The target, the result day and slot, and the current day must be set before the functions
 * that read them.
 */
#include "shell/season/SeasonDriver.h"

#include "app/SaveGame.h"
#include "app/Shell.h"
#include "app/ShellFiles.h"
#include "app/ShellText.h"
#include "app/input/Input.h"
#include "base/Random.h"
#include "base/Text.h"
#include "field/park/Stadium.h"
#include "game/QuickSim.h"
#include "league/FarmGames.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "league/MatchSetup.h"
#include "league/PlayerIndex.h"
#include "league/Roster.h"
#include "league/SeasonEvents.h"
#include "league/SeasonResults.h"
#include "league/Trade.h"
#include "platform/Clock.h"
#include "platform/ui/Dialog.h"
#include "shell/lineups/Standings.h"
#include "shell/rosters/RosterMoves.h"
#include "shell/season/PlayoffBracket.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>

// The day and slot a run heads for. Shell_RunSimulation fills both from the selected game or the
// end of the schedule, and Shell_SimulateOneGame borrows the day while a game is being played.
int sim_target_day = 0;
int sim_target_slot = 0;
// Raised by a refused roster, a "Stop simming?" answered with yes, or the view. It stays up until
// the next Shell_RunSimulation clears it, and while it is up Shell_CheckInterruptions asks nothing
// more.
bool stop_simulating = false;
bool simulating = false;
bool sim_to_playoffs = false;
bool calendar_busy = false;
// The schedule entry a played game's result belongs to, or -1 for none. Shell_RecordGameResult
// writes no regular season result while either one is negative.
int result_day = -1;
int result_slot = -1;

namespace {

constexpr int LAST_SLOT = GAMES_PER_DAY - 1;
constexpr int MOST_LISTED_GAMES = 11;
constexpr int LEAST_POSITION_PLAYERS = 10;
constexpr int LEAST_PITCHERS = 5;
// A limit of its own: the two minimums above add up to only 15 men, so a club can meet both and
// still be too small.
constexpr int LEAST_PLAYERS = 25;
constexpr int LEAST_STARTERS = 4;
// The batting orders against left- and right-handers, each without and with a designated hitter.
constexpr int NUM_MAJOR_LINEUPS = 4;

constexpr const char* MISSING_PLAYERS_TEXT =
    "Illegal lineup.\n(Players missing in lineup(s).  Verify vs. Left, Right, Left/DH, and Right/DH)";
constexpr const char* BAD_POSITIONS_TEXT =
    "Illegal lineup.\n(Check player positions in all lineups:  vs. Left, Right, Left/DH, Right/DH)";
constexpr const char* DUPLICATE_TEXT =
    "Illegal lineup.\n(Check for duplicate players in all lineups:  vs. Left, Right, Left/DH, Right/DH)";

/// A run shows where it has got to at most this often: painting the calendar after each of a season's games would
/// take longer than playing them.
constexpr std::int64_t RUN_FRAME_MS = 1000 / 30;

// Stands in when the caller passes no view, so the code can call view methods without testing for
// null.
SeasonRunView noView;

/// What a run has not shown yet: the game under way, the month of its day and the days that have passed.
class RunProgress {
public:
    RunProgress(SeasonRunView& runView, int iDay) : view(runView), iShownDay(iDay) { view.ShowMonthOfDay(iDay); }

    // Called before each simulated game, but most calls may return at once: status and calendar
    // change only when a frame is due. A day change that falls between two frames stays remembered
    // in bDayPassed and is painted with a later one.
    void BeforeGame(int iDay, int iSlot)
    {
        if (!IsDue())
            return;
        lastShown = Clock_Milliseconds();
        view.ShowStatus(Shell_FormatSimmingStatus(iDay, iSlot).c_str());
        ShowDay(iDay);
    }

    // Only takes note of the day. The repaint waits for ShowDay, so several quick days cost one
    // painting.
    void OnDayPassed() { bDayPassed = true; }

    /// While a day's roster work and trades go on. The next game's status follows before anything is painted, unless
    /// the work has a question to ask.
    void ShowBusy()
    {
        // The search for "busy" keeps the suffix from being added again when several days pass
        // under the same status text.
        if (IsDue() && std::string_view(view.GetStatus()).find("busy") == std::string_view::npos)
            view.ShowStatus((std::string(view.GetStatus()) + " (busy...)").c_str());
    }

    /// Where the run stopped, whenever that was.
    void ShowEnd(int iDay) { ShowDay(iDay); }

private:
    // RUN_FRAME_MS is 1000 / 30 in whole numbers, so 33 ms must have gone by since the last
    // status.
    bool IsDue() const { return Clock_Milliseconds() - lastShown >= RUN_FRAME_MS; }

    void ShowDay(int iDay)
    {
        if (iDay != iShownDay) {
            iShownDay = iDay;
            view.ShowMonthOfDay(iDay);
        }
        // Reads and clears the flag in one step, so a passed day is painted once and a second call
        // for the same day paints nothing.
        if (std::exchange(bDayPassed, false))
            view.Repaint();
    }

    SeasonRunView& view;
    int iShownDay;
    bool bDayPassed = false;
    // Set one frame into the past, so that the first game of a run is due at once and a short run
    // shows something too.
    std::int64_t lastShown = Clock_Milliseconds() - RUN_FRAME_MS;
};

SeasonRunView& ViewOf(SeasonRunView* pView)
{
    return pView ? *pView : noView;
}

bool IsAllStarTeam(int iTeam)
{
    return iTeam == TEAM_NL_ALL_STARS || iTeam == TEAM_AL_ALL_STARS;
}

// The range test comes first because a team number outside the table would otherwise index past
// it; such a number simply counts as not human.
bool IsHuman(int iTeam)
{
    return iTeam >= 0 && iTeam < MAX_TEAMS && g_season.aTeams[iTeam].iManagedBy == MANAGED_BY_HUMAN;
}

// Day and slot are clamped into the table, so the reference is valid for any input. A day of -1
// gives an entry of day 0 rather than a failure, so callers that must tell "no game" apart have to
// test the number beforehand.
ScheduleGame& EntryAt(int iDay, int iSlot)
{
    return g_season.aSchedule[std::clamp(iDay, 0, SCHEDULE_DAYS - 1)][std::clamp(iSlot, 0, LAST_SLOT)];
}

bool IsUndecided(const ScheduleGame& game)
{
    // An unplayed game holds -1 for both clubs, so equal scores mean it is still to be played; 4
    // to 3 is decided. This is what lets a run start again at slot 0 of a half-played day and skip
    // the games already done.
    return game.IsScheduled() && game.nHomeRuns == game.nVisitingRuns;
}

/// A season's games, its playoffs too; playoffs on their own are not a season. A playoff game is built without the
/// season flag, so the season's playoffs are known by the menu they are played from.
bool IsSeasonPlay()
{
    const MenuState state = Shell_GetMenuState();
    return g_pGame->bSeasonGame ||
           (g_pGame->bPlayoffGame && (state == MENUSTATE_SEASON || state == MENUSTATE_SEASON_SCREEN));
}

/// The games behind that the club's last check found, and the club's place is remembered as it is now. None when
/// that check was of another year, or never made in this season: nothing is known to have changed.
std::optional<float> TakeLastStanding(int iTeam, float fBehind)
{
    const TeamRecord& team = g_season.aTeams[iTeam];
    const int nGames = team.nWins + team.nLosses;
    StandingSeen& seen = g_season.aStandingsSeen[iTeam];
    // More games then than now means the record has started over: a check made after 40 games says
    // nothing about a club that now has 3.
    const bool bKnown = seen.iYear == g_season.iYear && seen.nGames >= 0 && seen.nGames <= nGames;
    // Must be read before the next statement overwrites the entry that seen refers to.
    const float fBefore = seen.fBehind;
    seen = {.iYear = g_season.iYear, .nGames = nGames, .fBehind = fBehind};
    return bKnown ? std::optional(fBefore) : std::nullopt;
}

bool Interrupt(int iSwitch)
{
    return g_season.options.abInterrupt[iSwitch] != 0;
}

bool AskToStop(const std::string& text)
{
    // True means the user wants to stop. The callers set stop_simulating themselves.
    return Ui_MessageBox("Interruption:\n\n" + text + "\n\nStop simming?", MB_YESNO) == IDYES;
}

/// Which of the club's men are at the majors, read off the roster in one pass: the checks ask about every man of four
/// batting orders and the rotation, and a roster has room for far more men than it holds.
class MajorsList {
public:
    explicit MajorsList(const TeamRecord& team)
    {
        for (const PlayerRecord* pPlayer : team.apRoster) {
            if (pPlayer) {
                aPlayers[nPlayers++] = {.id = pPlayer->id, .bAtMajors = pPlayer->iLevel == LEVEL_MAJORS};
            }
        }
    }

    /// As the first roster slot that holds the id has it.
    bool Has(int id) const
    {
        // An id that is not on the roster gives false, just like a man at another level. Only the
        // filled part of the array is searched; the entries behind nPlayers are uninitialized.
        const auto* pEnd = aPlayers.data() + nPlayers;
        const auto* pFound = std::find_if(aPlayers.data(), pEnd, [id](const Entry& entry) { return entry.id == id; });
        return pFound != pEnd && pFound->bAtMajors;
    }

private:
    struct Entry {
        int id;
        bool bAtMajors;
    };
    std::array<Entry, MAX_ROSTER_SLOTS> aPlayers;
    int nPlayers = 0;
};

/// The texts of what is wrong with a club's four major-league batting orders.
std::string CheckLineups(const TeamRecord& team, const MajorsList& majors)
{
    std::string problems;
    bool bMissing = false;
    bool bPositions = false;
    for (int iLineup = 0; iLineup < NUM_MAJOR_LINEUPS; ++iLineup) {
        // How many men stand at each position, indexed by the position number itself; the extra
        // element makes room for that.
        std::array<int, NUM_POSITIONS + 1> anAt{};
        for (const auto& [id, iPosition] : team.aLineups[iLineup]) {
            // The pitcher's place is not looked up here, as the rotation supplies him. Any other
            // man who is not at the majors is skipped before counting, so his position stays at 0
            // and the club gets the positions text along with the missing one.
            if (iPosition != POSITION_PITCHER && !majors.Has(id)) {
                bMissing = true;
                continue;
            }
            if (iPosition >= POSITION_PITCHER && iPosition <= POSITION_DH) {
                // The designated hitter is counted in the pitcher's place, so one rule fits orders
                // with and without him: every position from pitcher to right field has exactly one
                // man. An order with both a pitcher and a designated hitter counts 2 there and is
                // refused.
                ++anAt[iPosition == POSITION_DH ? POSITION_PITCHER : iPosition];
            }
        }
        bPositions |= std::any_of(anAt.begin() + POSITION_PITCHER, anAt.begin() + POSITION_RIGHT_FIELD + 1,
                                  [](int n) { return n != 1; });
    }
    if (bMissing) {
        problems += MISSING_PLAYERS_TEXT;
    }
    if (bPositions) {
        problems += BAD_POSITIONS_TEXT;
    }
    // Duplicates are looked for only when nobody is missing. Each man is compared with those after
    // him, so a pair is met once, and empty places are not duplicates of each other.
    if (!bMissing) {
        for (int iLineup = 0; iLineup < NUM_MAJOR_LINEUPS; ++iLineup) {
            const auto& lineup = team.aLineups[iLineup];
            for (int i = 0; i < LINEUP_SIZE; ++i) {
                for (int j = i + 1; j < LINEUP_SIZE; ++j) {
                    if (lineup[i].id != NO_PLAYER && lineup[i].id == lineup[j].id) {
                        problems += DUPLICATE_TEXT;
                    }
                }
            }
        }
    }
    return problems;
}

// Empty places in the rotation and men who are not at the majors do not count. The list must be
// built after the latest roster moves, as it is a copy of the levels and does not follow them.
int CountUsableStarters(const TeamRecord& team, const MajorsList& majors)
{
    return static_cast<int>(std::ranges::count_if(team.aRotations[LEVEL_MAJORS],
                                                  [&](int id) { return id != NO_PLAYER && majors.Has(id); }));
}

void CheckAfterGame(int iTeamA, int iTeamB)
{
    // The clubs that have just played; the day's round of checks covers all the others.
    for (const int iTeam : {iTeamA, iTeamB}) {
        if (IsHuman(iTeam)) {
            Shell_CheckInterruptions(iTeam);
        }
    }
}

/// The park of a game without the field: its factors and weather, with the walls that a simulation uses.
void SetUpParkForSimulation(GameRecord* pGame)
{
    // The flag is raised just for the stadium call and put back afterwards, because the same game
    // settings are read later, for instance to decide whether the computer plays both sides.
    const int bSimulated = pGame->settings.bSimulated;
    pGame->settings.bSimulated = 1;
    Stadium_SetupForGame(false);
    pGame->settings.bSimulated = bSimulated;
}

/// The All-Star teams are picked and the game goes to a park chosen at random. Every man of the league comes out of
/// the break rested, however the game itself is played.
void StartAllStarBreak()
{
    Season_BuildAllStarTeams(&g_season);
    Season_ClearPlayerWord80();
    // The cast cuts the fraction off, so a draw of 0.5 gives 14 and even a draw of exactly 1 gives
    // 29, the last of 30 clubs.
    g_iStadium = g_season.aTeams[static_cast<int>(RANDOM_Uniform(RANDOM_PLAY) * 29.99999f)].iHomeStadium;
}

/// The chance that a computer club looks for a trade on a day before the deadline.
constexpr float DAILY_TRADE_SEARCH_CHANCE = 0.008f;

// Expects g_season.cur_day to be the new day already, since the daily work and the expansion test
// both read it. The expansion question comes on that one day only, when a human club exists and
// its switch is on.
void AfterDayChange()
{
    Shell_PassDay();
    Season_ExpandRosters();
    const bool bPeople = Season_CountHumanTeams() > 0;
    if (g_season.cur_day == ROSTER_EXPANSION_DAY && bPeople && Interrupt(INTERRUPT_ROSTERS_EXPAND) &&
        AskToStop(Text_Format("Rosters have expanded to %d players.", EXPANDED_ROSTER_LIMIT))) {
        stop_simulating = true;
    }
}

/// As on the bracket, the two clubs of a series rest and heal through its days.
void PassPlayoffDay(const ScheduleGame& game)
{
    for (const int iTeam : {game.iHomeTeam, game.iVisitingTeam}) {
        // Guards against a series entry whose club is not filled in. Human clubs get the daily
        // work with its last argument false, computer clubs with true.
        if (iTeam >= 0 && iTeam < g_season.num_teams) {
            Season_RunDailyRosterWork(&g_season, iTeam, !IsHuman(iTeam));
        }
    }
}

} // namespace

// Takes one of two ways. A game on the current day is simulated or launched alone; a later one, or
// the playoffs, is reached by a loop over days and slots. Apart from PLAY_SIMULATE, a target game
// with a human club is handed to the view to be launched instead of simulated. bConfirmed skips
// only the first question, not the one about human games.
void Shell_RunSimulation(int iPlayMode, SeasonRunView* pView, bool bConfirmed)
{
    SeasonRunView& view = ViewOf(pView);
    stop_simulating = false;
    // Without a valid selection the result day and slot of the last game stay in force as the
    // target.
    if (selected_game >= 0 && selected_game < schedule_list_count) {
        result_day = schedule_list[selected_game].iDay;
        result_slot = schedule_list[selected_game].iSlot;
    }
    if (sim_to_playoffs) {
        sim_target_day = last_sched_day;
        sim_target_slot = last_sched_slot;
    } else {
        sim_target_day = result_day;
        sim_target_slot = result_slot;
    }
    // Has to come before EntryAt, which would turn a negative day into day 0.
    if (sim_target_day < 0) {
        return;
    }
    const ScheduleGame& target = EntryAt(sim_target_day, sim_target_slot);

    if (!sim_to_playoffs && sim_target_day == g_season.cur_day) {
        if ((IsHuman(target.iHomeTeam) || IsHuman(target.iVisitingTeam)) && iPlayMode != PLAY_SIMULATE) {
            view.LaunchSeasonGame(sim_target_day, sim_target_slot, iPlayMode);
            return;
        }
        simulating = true;
        Shell_SelectListedGame(sim_target_day, sim_target_slot);
        Shell_SimulateOneGame(sim_target_day, sim_target_slot, false, pView);
        simulating = false;
        // The current day moves on only when no unplayed game is left on it. While other games of
        // the day remain, the sync finds the same day and no daily work is done.
        const int iBefore = g_season.cur_day;
        Shell_SyncCurrentDay();
        if (g_season.cur_day == iBefore + 1) {
            AfterDayChange();
        }
        return;
    }

    if (!bConfirmed) {
        const char* pszQuestion = sim_to_playoffs ? "Quick Sim to the Playoffs?" : "Quick Sim up to this game?";
        if (Ui_MessageBox(pszQuestion, MB_YESNO) != IDYES) {
            return;
        }
    }

    // The run starts at slot 0 of the current day, so games left open there by an earlier stop are
    // picked up first.
    int iDay = g_season.cur_day;
    int iSlot = 0;
    bool bKeepGoing = true;
    // The user agrees once for the whole run; after a yes, later human games are simulated without
    // another question.
    bool bAsked = false;
    // Set when the run comes to the target's day: the games of that day before the target are left for later.
    bool bStopAtTarget = false;
    RunProgress progress(view, iDay);
    while (iDay <= sim_target_day && !stop_simulating && !bStopAtTarget) {
        simulating = true;
        const ScheduleGame& entry = EntryAt(iDay, iSlot);
        if (IsUndecided(entry)) {
            const bool bPeople = IsHuman(entry.iHomeTeam) || IsHuman(entry.iVisitingTeam);
            if (bPeople && !bAsked && !IsAllStarTeam(entry.iHomeTeam) && !IsAllStarTeam(entry.iVisitingTeam)) {
                const std::string games = Shell_ListHumanGames(sim_target_day, sim_target_slot);
                if (!games.empty()) {
                    if (Ui_MessageBox("Sim these games for you?\n\n" + games, MB_YESNO) != IDYES) {
                        // A refusal leaves the season on the day reached, so computer games
                        // simulated up to here stay played and the next run goes on from this day.
                        g_season.cur_day = iDay;
                        simulating = false;
                        return;
                    }
                    bAsked = true;
                }
            }
            Shell_SelectListedGame(iDay, iSlot);
            progress.BeforeGame(iDay, iSlot);
            Shell_SimulateOneGame(iDay, iSlot, true, pView);
            // Or-ed in, so that a stop set by the roster checks or questions of the game just
            // played is not lost.
            stop_simulating |= view.PumpMessages();
            if (view.IsStopRequested()) {
                // A run towards the playoffs is given up here; the next run then heads for the
                // selected game.
                sim_to_playoffs = false;
                g_season.cur_day = iDay;
                stop_simulating = true;
            }
            bKeepGoing = !stop_simulating;
        }

        if (iSlot < LAST_SLOT) {
            ++iSlot;
            // On the target's day the run ends once the slot has moved past the target. With slot
            // 3 as the target, game 3 is played, the slot becomes 4 and the loop is left before
            // game 4.
            if (iDay == sim_target_day && iSlot > sim_target_slot) {
                bKeepGoing = false;
            }
        } else if (!stop_simulating) {
            // The last slot of the target's day is done, so the day must not be advanced: its
            // daily work would belong to a day beyond the target.
            if (iDay == sim_target_day) {
                break;
            }
            // The season's day is moved before AfterDayChange, which reads it for roster expansion
            // and the trade deadline.
            g_season.cur_day = ++iDay;
            if (g_season.options.bCpuTrades) {
                progress.ShowBusy();
            }
            AfterDayChange();
            // The waiting trades get their one round on the eve of the deadline: with a deadline
            // on day 120, on day 119. The human clubs are checked again afterwards.
            if (g_season.trade_deadline_day - 1 == g_season.cur_day) {
                Season_RunCpuTrades(&g_season);
                for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam) {
                    if (IsHuman(iTeam)) {
                        Shell_CheckInterruptions(iTeam);
                    }
                }
            }
            progress.OnDayPassed();
            iSlot = 0;
            if (!sim_to_playoffs && iDay == sim_target_day) {
                // Jumps straight to the target, leaving the day's earlier games unplayed. If the
                // target's slot holds no game, bStopAtTarget stays set and ends the loop; if it
                // does, the test below either launches the game or clears the flag so that one
                // more turn simulates it.
                iSlot = sim_target_slot;
                bStopAtTarget = true;
            }
        }

        const ScheduleGame& next = EntryAt(iDay, iSlot);
        // Looks at the entry the next turn would play, so that a human target game is launched
        // before the loop can simulate it. simulating is cleared first because this way out skips
        // the end of the function.
        if (next.IsScheduled() && iDay == sim_target_day && iSlot == sim_target_slot && !sim_to_playoffs) {
            if ((IsHuman(next.iHomeTeam) || IsHuman(next.iVisitingTeam)) && iPlayMode != PLAY_SIMULATE) {
                simulating = false;
                view.LaunchSeasonGame(iDay, iSlot, iPlayMode);
                return;
            }
            bStopAtTarget = false;
        }
        if (!bKeepGoing) {
            break;
        }
    }
    // The day only moves forward here and stays inside the schedule, even if the loop did not run
    // a single turn.
    g_season.cur_day = std::max(g_season.cur_day, std::min(iDay, SCHEDULE_DAYS - 1));
    progress.ShowEnd(g_season.cur_day);
    simulating = false;
}

void Shell_QuickSimulate(GameRecord* pGame)
{
    // Both sides are handed to the computer for the quick game and then given back, so that
    // results and later checks see who really manages the clubs. The values are stored home first
    // and read back by side number, so the order here must match those numbers.
    const int aiManagedBy[] = {pGame->aTeams[SIDE_HOME].iManagedBy, pGame->aTeams[SIDE_VISITORS].iManagedBy};
    for (TeamBlock& block : pGame->aTeams) {
        block.iManagedBy = MANAGED_BY_COMPUTER;
    }
    Game_QuickSimulate(pGame);
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
        pGame->aTeams[iSide].iManagedBy = aiManagedBy[iSide];
    }
}

// Plays and records one scheduled game. The order matters: the park and names are set, then the
// rosters are checked, and only then is the game built from them. When a check fails, the function
// returns with stop_simulating set and nothing recorded, so the game stays undecided and a later
// run meets it again.
void Shell_SimulateOneGame(int iDay, int iSlot, bool bInLoop, SeasonRunView* pView)
{
    GameRecord* pGame = g_pGame;
    ScheduleGame& entry = EntryAt(iDay, iSlot);
    const int iTeamA = entry.iHomeTeam;
    const int iTeamB = entry.iVisitingTeam;
    if (IsAllStarTeam(iTeamA) && IsAllStarTeam(iTeamB)) {
        StartAllStarBreak();
    } else {
        g_iStadium = g_season.aTeams[iTeamA].iHomeStadium;
    }
    pGame->aTeams[SIDE_HOME].iTeam = iTeamA;
    pGame->aTeams[SIDE_VISITORS].iTeam = iTeamB;
    Team_CopyNames(&pGame->aTeams[SIDE_HOME], &g_season.aTeams[iTeamA]);
    Team_CopyNames(&pGame->aTeams[SIDE_VISITORS], &g_season.aTeams[iTeamB]);
    SetUpParkForSimulation(pGame);
    for (const int iTeam : {iTeamA, iTeamB}) {
        if (IsHuman(iTeam)) {
            // Computer clubs are not tested for size; this message asks for steps only a person
            // can take.
            if (const std::string problem = Shell_CheckOrganizationSize(iTeam); !problem.empty()) {
                Ui_MessageBox(problem);
                stop_simulating = true;
                return;
            }
        }
    }
    if (Shell_CheckGameRosters(iTeamA, iTeamB)) {
        return;
    }
    pGame->bSeasonGame = true;
    pGame->bPlayoffGame = false;
    Season_BuildGame(pGame, &g_season, &entry, Shell_GetMenuState(), bInLoop);
    game_day = iDay;
    game_slot = iSlot;
    const int iTargetDay = sim_target_day;
    // While the game is played the target is this very day. The real target must be back before
    // control returns to the run, whose loop compares its day against it.
    sim_target_day = iDay;
    // A view may play the game itself and return true; on false the quick simulation decides it.
    // Either way the result is in pGame for the recording below.
    if (!ViewOf(pView).PlayGame(pGame)) {
        Shell_QuickSimulate(pGame);
    }
    sim_target_day = iTargetDay;
    if (pGame->bAllStarGame) {
        Season_RemoveAllStarPlayers(&g_season);
    }
    Season_RecordGameResult(pGame, &g_season, &entry, false);
    Season_PlayFarmGames(&g_season, iTeamA, iTeamB);
    ViewOf(pView).OnGameRecorded();
    // Comes after the recording, because the questions about first place and games behind compare
    // the new standings with those of the last check.
    CheckAfterGame(iTeamA, iTeamB);
    Shell_CheckSeasonEnd();
    if (season_over) {
        // From here on the checks treat the game as a playoff one and leave out the standings and
        // trade offers.
        pGame->bPlayoffGame = true;
        ViewOf(pView).OnSeasonOver();
    }
}

// Plays at most one game per call, of the first series in the order that is in progress and has a
// game left. Returns true when a game was played, and false when there is none, so a caller can
// repeat it until the games run out.
bool Shell_SimulatePlayoffGame(SeasonRunView* pView)
{
    // The bracket's order: both first rounds of a league, then the pennants and the final.
    constexpr int SERIES_ORDER[NUM_PLAYOFF_SERIES] = {0, 2, 1, 3, 4, 5, 6};
    GameRecord* pGame = g_pGame;
    for (const int iSeries : SERIES_ORDER) {
        PlayoffSeries& series = g_season.aSeries[iSeries];
        if (series.iStatus != SERIES_IN_PROGRESS) {
            continue;
        }
        int nGapDays = 0;
        const int iDay = Bracket_FindNextGame(iSeries, &nGapDays);
        // The series is marked as in progress but has no game left: its status is brought up to
        // date and the search goes on with the next one.
        if (iDay < 0) {
            g_season.cur_series = iSeries;
            Season_UpdateSeriesStatus(&g_season);
            continue;
        }
        ScheduleGame* next = &series.aDays[iDay];
        Bracket_RestBeforePlayoffs();
        // Days without a game before this one pass first, so that the clubs are rested and healed
        // when the rosters are checked and the game is built.
        for (int i = 0; i < nGapDays; ++i) {
            PassPlayoffDay(*next);
        }
        g_iStadium = g_season.aTeams[next->iHomeTeam].iHomeStadium;
        SetUpParkForSimulation(pGame);
        Shell_CheckGameRosters(next->iHomeTeam, next->iVisitingTeam);
        pGame->bSeasonGame = false;
        pGame->bPlayoffGame = true;
        // Must be set before Shell_RecordGameResult, which finds the playoff entry through it.
        g_season.cur_series = iSeries;
        Season_BuildGame(pGame, &g_season, next, Shell_GetMenuState(), true);
        Shell_QuickSimulate(pGame);
        Shell_RecordGameResult();
        ViewOf(pView).OnGameRecorded();
        GameDay_CheckChampionship();
        // A series decided early lets its clubs rest through the days it would still have taken.
        Season_UpdateSeriesStatus(&g_season);
        int nDaysPassing = 1;
        for (int iLater = iDay + 1; series.iStatus == SERIES_FINISHED && iLater < SERIES_DAYS; ++iLater) {
            // The last day that still has a game on it sets the count. If the series ends on day 4
            // and games stood on days 5 and 6, the result is 6 - 4 + 1 = 3 days; if it goes on, a
            // single day passes.
            nDaysPassing = series.aDays[iLater].IsScheduled() ? iLater - iDay + 1 : nDaysPassing;
        }
        for (int i = 0; i < nDaysPassing; ++i) {
            PassPlayoffDay(*next);
        }
        return true;
    }
    return false;
}

// Sets up a scheduled game that is to be played rather than quickly simulated. False means the
// game must not start, either because a roster needs work or because saving failed or was
// declined. The result day and slot are set only at the end, as Shell_RecordGameResult later
// writes into the entry they name.
bool Shell_PrepareSeasonGame(int iDay, int iSlot, int iPlayMode)
{
    GameRecord* pGame = g_pGame;
    const ScheduleGame& entry = EntryAt(iDay, iSlot);
    const int iTeamA = entry.iHomeTeam;
    const int iTeamB = entry.iVisitingTeam;
    if (IsAllStarTeam(iTeamA) && IsAllStarTeam(iTeamB)) {
        if (g_season.bCustomLeague) {
            Season_NameAllStarTeams(&g_season);
        }
        StartAllStarBreak();
    } else {
        g_iStadium = g_season.aTeams[iTeamA].iHomeStadium;
    }
    g_season.cur_day = iDay;
    g_season.cur_game = iSlot;
    game_day = iDay;
    game_slot = iSlot;
    // Home first, then visitors, since the loop below uses the index as the side number.
    const int aiTeams[NUM_SIDES] = {iTeamA, iTeamB};
    for (int iSide = 0; iSide < NUM_SIDES; ++iSide) {
        TeamBlock& block = pGame->aTeams[iSide];
        block.iTeam = aiTeams[iSide];
        block.iManagedBy = g_season.aTeams[aiTeams[iSide]].iManagedBy;
        Team_CopyNames(&block, &g_season.aTeams[aiTeams[iSide]]);
    }
    // The computer plays when the game is set to be simulated or when neither club has a human
    // manager.
    pGame->bComputerPlay = pGame->settings.bSimulated || (!IsHuman(iTeamA) && !IsHuman(iTeamB));
    for (const int iTeam : aiTeams) {
        // Over the network both clubs are tested, whoever manages them on this machine.
        if (IsHuman(iTeam) || iPlayMode == PLAY_OVER_NETWORK) {
            if (const std::string problem = Shell_CheckOrganizationSize(iTeam); !problem.empty()) {
                Ui_MessageBox(problem);
                return false;
            }
        }
    }
    if (Shell_CheckGameRosters(iTeamA, iTeamB)) {
        return false;
    }
    GameDay_SetDesignatedHitter();
    g_season.options.settings.iDayNight = entry.iDayNight;
    // Played in 3D, the game needs the season in its temporary save first; if that cannot be
    // written, the game does not start.
    if (iPlayMode == PLAY_IN_3D && !SaveGame_SaveSeasonToTemp()) {
        return false;
    }
    // The other machine plays from the season as it stands saved.
    if (iPlayMode == PLAY_OVER_NETWORK && season_changed &&
        (Ui_MessageBox("OK to save your season?", MB_OKCANCEL) != IDOK || !Shell_SaveSeasonAs(false))) {
        return false;
    }
    pGame->bSeasonGame = true;
    pGame->bPlayoffGame = false;
    Season_BuildGame(pGame, &g_season, &entry, Shell_GetMenuState(), false);
    Shell_AssignControllers();
    simulating = false;
    result_day = iDay;
    result_slot = iSlot;
    return true;
}

// Returns true when the game must not go on, and then stop_simulating is set as well. Faults of a
// human club are reported when the interruption for computer roster moves is on; otherwise
// Roster_AutoManage mends them and the game goes on. Two All-Star teams are not checked.
bool Shell_CheckGameRosters(int iTeamA, int iTeamB)
{
    if (IsAllStarTeam(iTeamA) && IsAllStarTeam(iTeamB)) {
        return false;
    }
    bool bStopped = false;
    for (const int iTeam : {iTeamA, iTeamB}) {
        TeamRecord& team = g_season.aTeams[iTeam];
        const MajorsList majors(team);
        const std::string problems = CheckLineups(team, majors);
        bool bBad = !problems.empty();
        // Nearly every game finds both clubs in order, so the message is written only for one that is not.
        const auto message = [&](std::string_view more) {
            return Text_Format("Interruption:\n\n%s's roster needs to be fixed before continuing.\n\n",
                               Season_ClubName(g_season, iTeam).c_str()) +
                   problems + std::string(more);
        };
        std::string_view rotation;
        // The rotation is looked at only if the batting orders are in order, since a club with bad
        // ones is reported or mended in any case.
        if (!bBad && !IsAllStarTeam(iTeam) && CountUsableStarters(team, majors) < LEAST_STARTERS) {
            rotation = "Illegal rotation.  You must have at least a four man rotation.";
            if (team.iManagedBy == MANAGED_BY_COMPUTER) {
                // The computer fills a rotation it can; only when it can't does the run stop.
                Roster_AutoManage(&g_season, iTeam, ROSTER_SEASON_LIMIT_SCALE, false);
                // Its moves change who is at the majors.
                if (CountUsableStarters(team, MajorsList(team)) >= LEAST_STARTERS) {
                    continue;
                }
                Ui_MessageBox(
                    message(std::string(rotation) + "\n\nYou must take control of this team and fix the rotation."));
                stop_simulating = true;
                return true;
            }
            bBad = true;
        }
        if (!bBad) {
            continue;
        }
        if (Interrupt(INTERRUPT_CPU_ROSTER_MOVES) && team.iManagedBy == MANAGED_BY_HUMAN) {
            Ui_MessageBox(message(rotation));
            stop_simulating = true;
            // No return yet: the other club is looked at too, so that the user hears of both in
            // one go.
            bStopped = true;
        } else {
            Roster_AutoManage(&g_season, iTeam, ROSTER_SEASON_LIMIT_SCALE, false);
        }
    }
    return bStopped;
}

// An empty string means the club is large enough. Otherwise the first shortage found is named, in
// the order position players, pitchers, total: 9 position players and 16 pitchers make 25 men but
// are still refused for the first reason, while 12 and 11 pass both single limits and fail on the
// total of 23.
std::string Shell_CheckOrganizationSize(int iTeam)
{
    const TeamRecord& team = g_season.aTeams[iTeam];
    int nPitchers = 0;
    int nOthers = 0;
    for (const PlayerRecord* pPlayer : team.apRoster) {
        if (pPlayer && pPlayer->iLevel != LEVEL_ROOKIE) {
            // The condition picks which of the two counters is raised, so each man is counted
            // once.
            ++(Player_IsPitcher(pPlayer) ? nPitchers : nOthers);
        }
    }
    const char* pszNeed = nOthers < LEAST_POSITION_PLAYERS ? "(Need at least 10 position players - not including "
                                                             "injured players or Rookies.)\n\n"
                          : nPitchers < LEAST_PITCHERS
                              ? "(Need at least 5 pitchers - not including injured players or Rookies.)\n\n"
                          : nPitchers + nOthers < LEAST_PLAYERS
                              ? "(Need at least 25 players - not including injured players or Rookies.)\n\n"
                              : nullptr;
    if (!pszNeed) {
        return {};
    }
    return Text_Format("%s has an insufficient number of players in their organization.\n",
                       Season_ClubName(g_season, iTeam).c_str()) +
           pszNeed +
           "You can:\n- go to the Team Roster screen to get more players\n"
           "- go to the Free Agents screen to sign some players or\n"
           "- go to the Trades screen and trade for extra players";
}

// Asks the user about news of one club and sets stop_simulating on a yes. Outside season play, for
// an All-Star team, for a number outside the table or once a stop is set, it returns false without
// asking or using up any news.
bool Shell_CheckInterruptions(int iTeam)
{
    if (!IsSeasonPlay() || IsAllStarTeam(iTeam) || stop_simulating || iTeam < 0 || iTeam >= MAX_TEAMS) {
        return false;
    }
    const std::string name = Season_ClubName(g_season, iTeam);
    const char* pszName = name.c_str();
    if (!g_pGame->bPlayoffGame) {
        Shell_SortStandings(g_season.aTeams[iTeam].iLeague == LEAGUE_AMERICAN ? League_GetDivisionBound(0)
                                                                              : League_GetDivisionBound(6),
                            false, g_season.iYear);
        // Each question is about a change since the club's last check, which comes after every game and every day.
        const float fBehind = Season_GetGamesBehind(iTeam, g_season.iYear);
        // Called whether or not the switches are on, so the remembered standing stays current and
        // switching a question on later does not bring up an old change.
        const std::optional<float> before = TakeLastStanding(iTeam, fBehind);
        const bool bMoved = before && *before != fBehind;
        if (Interrupt(INTERRUPT_NOT_FIRST) && bMoved && *before == 0.0f &&
            AskToStop(Text_Format("%s is no longer in first position.", pszName))) {
            stop_simulating = true;
        }
        // Asks when a change lands exactly on 5 games. Going from 4.5 to 5.0 asks; the next check,
        // still at 5.0, finds no move and stays quiet.
        if (Interrupt(INTERRUPT_5_GAMES_BACK) && bMoved && fBehind == 5.0f &&
            AskToStop(Text_Format("%s is now 5 games back.", pszName))) {
            stop_simulating = true;
        }
        if (Interrupt(INTERRUPT_10_GAMES_BACK) && bMoved && fBehind == 10.0f &&
            AskToStop(Text_Format("%s is now 10 games back.", pszName))) {
            stop_simulating = true;
        }
        if (Interrupt(INTERRUPT_TRADE_OFFERED)) {
            Shell_ShowTradeOffers();
        } else if (!g_season.tradeOffers.empty()) {
            // With the question switched off, each check drops the offer at the front, so unseen
            // offers do not pile up.
            g_season.tradeOffers.erase(g_season.tradeOffers.begin());
        }
    }
    PlayerRecord* pInjured = last_injury_player;
    // News of another club's man is left in place for the check of that club.
    if (Interrupt(INTERRUPT_PLAYER_INJURED) && pInjured && pInjured->iTeam == iTeam && pInjured->nInjuryDays > 0) {
        // Cleared before asking, so the same injury is not brought up again whatever the answer
        // is.
        last_injury_player = nullptr;
        if (AskToStop(Text_Format("%s's %s %s got injured (%dd).", pszName, pInjured->achFirstName,
                                  pInjured->achLastName, pInjured->nInjuryDays))) {
            stop_simulating = true;
            return true;
        }
    }
    PlayerRecord* pHealed = last_healed_player;
    if (Interrupt(INTERRUPT_PLAYER_HEALED) && pHealed && pHealed->iTeam == iTeam && pHealed->nInjuryDays == 0) {
        last_healed_player = nullptr;
        if (AskToStop(
                Text_Format("%s's %s %s is now fully healed.", pszName, pHealed->achFirstName, pHealed->achLastName))) {
            stop_simulating = true;
            return true;
        }
    }
    // May be true although neither question above was answered with yes, since one about the
    // standings may have set it.
    return stop_simulating;
}

void Shell_AssignControllers()
{
    const int nAttached = static_cast<int>(Input_GetPresentDevices().size());
    int iTurn = 0;
    for (TeamBlock& team : g_pGame->aTeams) {
        // The turn advances only for human sides. If just the second side is human, it still gets
        // turn 0, the first controller.
        team.iController = team.IsHuman() ? Input_GetControllerForTurn(iTurn++, nAttached) : NO_CONTROLLER;
    }
}

std::string Shell_FormatSimmingStatus(int iDay, int iSlot)
{
    return Text_Format("Simming: %s, game %d", Season_FormatDayDate(iDay).c_str(), iSlot);
}

// Runs from the current day up to, but not including, iDay, one line a game. The run shows the
// text in its question and asks nothing when it is empty.
std::string Shell_ListHumanGames(int iDay, int /*iSlot*/)
{
    std::string text;
    int nLines = 0;
    for (int iListDay = g_season.cur_day; iListDay < iDay && iListDay < SCHEDULE_DAYS; ++iListDay) {
        for (const ScheduleGame& game : g_season.aSchedule[iListDay]) {
            if (!IsUndecided(game) || (!IsHuman(game.iHomeTeam) && !IsHuman(game.iVisitingTeam)) ||
                IsAllStarTeam(game.iHomeTeam) || IsAllStarTeam(game.iVisitingTeam)) {
                continue;
            }
            // Tested only when one more game is found, so exactly 11 games are listed in full and
            // the "more" line appears from the twelfth on.
            if (nLines == MOST_LISTED_GAMES) {
                return text + "... more ...\n";
            }
            text += Text_Format("%s %s vs. %s\n", Season_FormatDayDate(iListDay).c_str(),
                                Season_ClubName(g_season, game.iHomeTeam).c_str(),
                                Season_ClubName(g_season, game.iVisitingTeam).c_str());
            ++nLines;
        }
    }
    return text;
}

// If the game is not in the list on screen, the selection stays as it was.
void Shell_SelectListedGame(int iDay, int iSlot)
{
    for (int i = 0; i < schedule_list_count; ++i) {
        if (schedule_list[i].iDay == iDay && schedule_list[i].iSlot == iSlot) {
            selected_game = i;
            return;
        }
    }
}

// The current day becomes the first day that still has an unplayed game, both scores being -1.
// When none is left the result is -1 and the current day is not touched.
int Shell_SyncCurrentDay()
{
    for (int iDay = 0; iDay < SCHEDULE_DAYS; ++iDay) {
        for (const ScheduleGame& game : g_season.aSchedule[iDay]) {
            if (game.IsScheduled() && game.nHomeRuns == -1 && game.nVisitingRuns == -1) {
                g_season.cur_day = iDay;
                return iDay;
            }
        }
    }
    return -1;
}

// Gives the trades that have been waiting one last chance. The clubs are visited from a random
// start with a random stride, so no club has the first pick each time. Does nothing with computer
// trades off, from the deadline day on, or without clubs.
void Season_RunCpuTrades(SeasonRecord* pSeason)
{
    if (!pSeason->options.bCpuTrades || pSeason->cur_day >= pSeason->trade_deadline_day || pSeason->num_teams <= 0) {
        return;
    }
    static constexpr std::array STRIDES = {1, 7, 11, 17, 19, 23};
    const int nTeams = pSeason->num_teams;
    const int iStart = RANDOM_Index(RANDOM_PLAY, nTeams);
    int iStride = STRIDES[RANDOM_Index(RANDOM_PLAY, static_cast<int>(STRIDES.size()))];
    // A stride that shares a factor with the number of clubs would visit only some of them.
    while (std::gcd(iStride, nTeams) != 1) {
        // With 28 clubs a stride of 7 shares 7 and 8 shares 4, so 9 is taken. Every club is then
        // visited exactly once, and each waiting trade comes up at a single visit.
        ++iStride;
    }
    // The waiting trades are taken out of the season before any is carried out, so the loop goes
    // over a list of its own. Whatever is not agreed on goes away with that list.
    std::vector<TradeRecord> pending = std::move(pSeason->trades);
    pSeason->trades.clear();
    for (int iVisit = 0; iVisit < nTeams; ++iVisit) {
        const int iTeam = (iStart + iVisit * iStride) % nTeams;
        if (pSeason->aTeams[iTeam].iManagedBy == MANAGED_BY_HUMAN) {
            continue;
        }
        // Each proposal is judged again, by both clubs, on the rosters as they stand now: the weeks since it was made
        // and the earlier trades of the round may have changed them.
        for (TradeRecord& trade : pending) {
            // A trade is handled at the visit of its second club, and only when the first is a
            // computer club with a valid number.
            if (trade.aiTeams[1] != iTeam || trade.aiTeams[0] < 0 || trade.aiTeams[0] >= nTeams ||
                pSeason->aTeams[trade.aiTeams[0]].iManagedBy == MANAGED_BY_HUMAN) {
                continue;
            }
            for (const int iParty : {0, 1}) {
                for (int i = 0; i < MAX_TRADE_PLAYERS; ++i) {
                    const int id = trade.aIds[iParty][i];
                    // Roster slots may have shifted since the proposal, so they are looked up
                    // again from the player ids, which are what a trade really names.
                    trade.aiSlots[iParty][i] =
                        id == NO_PLAYER ? NO_PLAYER : Team_FindRosterSlot(&pSeason->aTeams[trade.aiTeams[iParty]], id);
                }
            }
            // Shell_CheckTrade returns true when something stands in the way. The trade must then
            // please a computer club both as offered and as seen from the other side, with the
            // last call refreshing the score.
            if (!Shell_CheckTrade(trade) && Trade_CpuAccepts(pSeason, Trade_AsOffered(trade)) &&
                Trade_CpuAccepts(pSeason, trade, &trade.fScore)) {
                Shell_ExecuteTrade(trade, false);
            }
        }
    }
}

void Shell_PassDay()
{
    // With that interruption on, human clubs keep their rosters as they are; computer clubs are
    // adjusted in either case.
    const bool bCpuMayAdjust = !Interrupt(INTERRUPT_CPU_ROSTER_MOVES);
    const bool bTrading = g_season.options.bCpuTrades && g_season.cur_day < g_season.trade_deadline_day;
    for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam) {
        Season_RunDailyRosterWork(&g_season, iTeam, bCpuMayAdjust || !IsHuman(iTeam));
        // At 0.008 a day a club searches about once in 125 days, and 30 computer clubs together
        // make about 0.24 searches a day.
        if (bTrading && !IsHuman(iTeam) && RANDOM_Chance(RANDOM_PLAY, DAILY_TRADE_SEARCH_CHANCE)) {
            // Two computer clubs that agree shake hands at once; what cannot be carried out yet waits for the round
            // on the eve of the deadline.
            if (const std::optional<TradeRecord> trade = Trade_LookForTrade(&g_season, iTeam)) {
                if (Shell_CheckTrade(*trade)) {
                    g_season.trades.push_back(*trade);
                } else {
                    Shell_ExecuteTrade(*trade, false);
                }
            }
        }
        // Asked after the club's own daily work, so that its injured and healed men are those of
        // the new day. Once the user stops, the remaining clubs still get their work but no
        // questions.
        if (IsHuman(iTeam)) {
            Shell_CheckInterruptions(iTeam);
        }
    }
}

// Does for a game played by people what the run does after a single simulated one: the day's work
// follows only if that game was the last open one and the next day comes up.
void Shell_AfterPlayedGame()
{
    const int iBefore = g_season.cur_day;
    Shell_SyncCurrentDay();
    if (g_season.cur_day == iBefore + 1) {
        AfterDayChange();
    }
}

void Shell_RecordGameResult()
{
    GameRecord* pGame = g_pGame;
    if (pGame->bPlayoffGame) {
        const int iSeries = g_season.cur_series;
        if (iSeries < 0 || iSeries >= NUM_PLAYOFF_SERIES) {
            return;
        }
        // The result goes to the first scheduled game of the current series that is not yet
        // played, so games must be recorded in the order they are played. A series number out of
        // range records nothing.
        for (ScheduleGame& game : g_season.aSeries[iSeries].aDays) {
            if (game.IsScheduled() && !game.IsPlayed()) {
                Season_RecordGameResult(pGame, &g_season, &game, true);
                return;
            }
        }
        return;
    }
    // The entry is the one Shell_PrepareSeasonGame or the last run left in result_day and
    // result_slot. The negative test is needed because EntryAt would turn -1 into the first day
    // and overwrite a game there.
    if (pGame->bSeasonGame && result_day >= 0 && result_slot >= 0) {
        ScheduleGame& entry = EntryAt(result_day, result_slot);
        Season_RecordGameResult(pGame, &g_season, &entry, false);
        Season_PlayFarmGames(&g_season, entry.iHomeTeam, entry.iVisitingTeam);
        Season_ExpandRosters();
    }
}
