// Opens every screen through the real menus, saves its picture, times it and checks its layout.
#include "app/App.h"
#include "app/Shell.h"
#include "app/menus/MenuScreen.h"
#include "app/menus/Menus.h"
#include "base/Text.h"
#include "bench/Bench.h"
#include "league/GameRecord.h"
#include "league/PlayerIndex.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"
#include "net/ChatDialog.h"
#include "net/SeasonTransferDialogs.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Driver.h"
#include "shell/controls/PlayerList.h"
#include "shell/lineups/BullpenDialog.h"
#include "shell/lineups/LineUpDialog.h"
#include "shell/players/FreeAgents.h"
#include "shell/players/PlayerEditor.h"
#include "shell/players/PlayerSearch.h"
#include "shell/rosters/TradeAdviceDialog.h"
#include "shell/rosters/TradeOfferedDialog.h"
#include "shell/season/CalendarDialog.h"
#include "shell/season/CalendarGameInfoDialog.h"
#include "shell/season/CustomLeagueDialog.h"
#include "shell/season/CustomScheduleDialog.h"
#include "shell/season/DraftResultsDialog.h"
#include "shell/season/DraftingDialog.h"
#include "shell/season/EditTeamNamesDialog.h"
#include "shell/season/InterruptionsDialog.h"
#include "shell/season/LeagueNewsDialog.h"
#include "shell/season/LeagueScoresDialog.h"
#include "shell/season/ManagerProfiles.h"
#include "shell/season/PlayoffBracketDialog.h"
#include "shell/season/PostGameHilitesDialog.h"
#include "shell/season/StandingsDialog.h"
#include "shell/season/TeamSummary.h"
#include "shell/setup/GameOptionsDialog.h"
#include "shell/setup/HRDerbyResultsDialog.h"
#include "shell/setup/HRDerbySetupDialog.h"
#include "shell/setup/NetSetupDialogs.h"
#include "shell/setup/PlayoffTeams.h"
#include "shell/setup/PreGameMatchupDialog.h"
#include "shell/setup/RestoreGameDialog.h"
#include "shell/setup/SeasonSetupDialogs.h"
#include "shell/setup/StadiumDialogs.h"
#include "shell/setup/TeamControlDialogs.h"
#include "shell/setup/TeamSelectionDialog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

// How long the run waits before it first touches a screen.
constexpr double START_SECONDS = 0.3;
// After this long Tour::Look reports the screen as not opened and lets the tour go on.
constexpr double LONGEST_WAIT_SECONDS = 10;
// Buttons of the practice selection screen. Like every button in a tour they must stay below
// ID_NEW_GAME, or Tour::Make takes them for menu commands.
constexpr int IDC_BATTING_PRACTICE = 1001, IDC_PITCHING_PRACTICE = 1002;

/// One move of the tour: a menu command from the main menu, or else a button of the screen that is up.
struct Move {
    // Tour::Make tells the two kinds apart by number: ID_NEW_GAME and above is a menu command.
    int iId;
    const char* pszOpens; ///< Null for a move that leads to nothing new.
};

// The order matters, because each move acts on the screen the last one left up. After the derby's
// player selection, for example, the first IDCANCEL closes the selection and the second the setup
// below it. The list ends with the line-up and bullpen still open, and the game set up on the way
// there serves BEYOND_THE_MENUS. Menu commands named here are passed over by VisitOtherEntries.
constexpr Move TOUR[] = {
    {ID_PREFERENCES, "CPreferences_Dialog"},
    {IDOK, nullptr},
    {ID_ABOUT, "CAbout_Dialog"},
    {IDOK, nullptr},
    {ID_FACT_SHEET, "CDemoFactSheet_Dialog"},
    {IDOK, nullptr},
    {ID_STADIUM_ANIMATIONS, "CStadiumAnimations_Dialog"},
    {IDOK, nullptr},
    {ID_HOME_STADIUMS, "CHomeStadium_Dialog"},
    {CHomeStadium_Dialog::IDC_OK, nullptr},
    {ID_GAME_INFORMATION, "CBoxScore_Dialog"},
    {IDOK, nullptr},
    {ID_HOME_RUN_DERBY, "CHRDerbySetup_Dialog"},
    {CHRDerbySetup_Dialog::IDC_FIRST_PLAYER, "CPlayerSelect_Dialog"},
    {IDCANCEL, nullptr},
    {IDCANCEL, nullptr},
    {ID_PRACTICE, "CPracticeSelect_Dialog"},
    {IDC_BATTING_PRACTICE, "CBattingPractice_Dialog"},
    {IDCANCEL, nullptr},
    {ID_PRACTICE, nullptr},
    {IDC_PITCHING_PRACTICE, "CPitchingPractice_Dialog"},
    {IDCANCEL, nullptr},
    {ID_NETWORK, "CPlayerName_Dialog"},
    {IDCANCEL, nullptr},
    {ID_NEW_GAME, "CGameOptions_Dialog"},
    {CGameOptions_Dialog::IDC_OK, "CTeamSelection_Dialog"},
    {CTeamSelection_Dialog::IDC_INFO, "CStadiumInfo_Dialog"},
    {IDOK, nullptr},
    {CTeamSelection_Dialog::IDC_OK, "CLineUp_Dialog"},
    {CLineUp_Dialog::IDC_FIRST_BULLPEN, "CBullpen_Dialog"},
};

/// Screens that only play or a season leads to. They are opened directly, with the game that the tour has set up.
constexpr void (*BEYOND_THE_MENUS[])() = {
    [] { CDoubleSwitch_Dialog(SIDE_HOME, g_pGame->aTeams[SIDE_HOME].pPitcher).DoModal(); },
    [] { CRestoreGame_Dialog(*g_pGame).DoModal(); },
    [] { CHRDerbyResults_Dialog().DoModal(); },
    [] { CPostGameHilites_Dialog().DoModal(); },
    [] { CPreGameMatchup_Dialog().DoModal(); },
    [] { CHomeStadium_Dialog().DoModal(); },
    [] { CNetGameSetup_Dialog().DoModal(); },
    [] { CNetProvider_Dialog().DoModal(); },
    [] { CNetJoin_Dialog().DoModal(); },
    [] { CChat_Dialog().DoModal(); },
    [] { CSeasonReceive_Dialog().DoModal(); },
    [] { Shell_ShowPlayerCard(Season_GetFirstPlayer(&g_season)); },
    [] { Shell_ShowScoutingReport(Season_GetFirstPlayer(&g_season)->id); },
    [] { CFreeAgents_Dialog().DoModal(); },
    [] { CFindPlayer_Dialog().DoModal(); },
    [] { CPlayerEditor_Dialog(Season_GetFirstPlayer(&g_season)).DoModal(); },
};

/// The franchise screens, over the default league loaded as a season some weeks old.
constexpr Move SEASON_TOUR[] = {
    {ID_ROSTERS, "CTeamRosters_Dialog"},   {IDOK, nullptr}, {ID_TRADES, "CTrades_Dialog"},     {IDOK, nullptr},
    {ID_LEADERS, "CLeagueLeaders_Dialog"}, {IDOK, nullptr}, {ID_ROTATION, "CRotation_Dialog"}, {IDOK, nullptr},
    {ID_LINEUPS, "CSeasonLineups_Dialog"}, {IDOK, nullptr},
};

/// The computer's club asked for its least valued player: advice finds plenty that would do.
TradeRecord AskForAProspect()
{
    // The first index of aIds and aiSlots is the party to the trade, not the club. Here the two
    // agree: party 1 is club 1, which is asked for the man.
    TradeRecord trade{.aiTeams = {0, 1}};
    const std::vector<PlayerRecord*> players = Team_GetPlayers(&g_season.aTeams[1], LEVEL_ROOKIE);
    // Needs at least one man at this level, since the result is dereferenced at once.
    const auto least = std::ranges::min_element(players, {}, &PlayerRecord::fOverall);
    trade.aIds[1][0] = (*least)->id;
    trade.aiSlots[1][0] = Team_FindRosterSlot(&g_season.aTeams[1], (*least)->id);
    return trade;
}

/// A computer club's offer of its first major leaguer for the person's.
void OfferATrade()
{
    // The parties are the other way round from AskForAProspect: club 1 makes the offer as party 0,
    // and club 0, which StartSeason gives to a person, is party 1.
    TradeRecord offer{.aiTeams = {1, 0}};
    for (const int iParty : {0, 1}) {
        const TeamRecord& team = g_season.aTeams[offer.aiTeams[iParty]];
        const PlayerRecord* pPlayer = Team_GetPlayers(&team, LEVEL_MAJORS).front();
        offer.aIds[iParty][0] = pPlayer->id;
        offer.aiSlots[iParty][0] = Team_FindRosterSlot(&team, pPlayer->id);
    }
    // The dialog takes no arguments, so the offer is left in the season before it opens.
    g_season.tradeOffers.push_back(offer);
}

// These need the season that StartSeason loads, and are opened after SEASON_TOUR has closed its
// last screen.
constexpr void (*BEYOND_THE_SEASON_MENU[])() = {
    [] { CTradeAdvice_Dialog(AskForAProspect()).DoModal(); },
    [] {
        OfferATrade();
        CTradeOffered_Dialog().DoModal();
    },
};

/// A season of the default rosters with a played day and a seeded bracket, for the season's own screens.
void OpenSampleSeason()
{
    // Loaded first, since everything below writes over parts of the season it brings in.
    Shell_LoadDefaultRoster();
    SetMenuState(MENUSTATE_SEASON);
    g_pGame->bSeasonGame = true;
    g_season.aTeams[0].iManagedBy = MANAGED_BY_HUMAN;
    // Day 0 holds a finished game, 5 to 3 for the home club, and day 1 the return game without a
    // score. With cur_day at 1, the screens have one game behind them and one to come.
    g_season.aSchedule[0][0] = {.iHomeTeam = 0, .iVisitingTeam = 1, .nHomeRuns = 5, .nVisitingRuns = 3};
    g_season.aSchedule[1][0] = {.iHomeTeam = 1, .iVisitingTeam = 0};
    g_season.cur_day = 1;
    std::ranges::fill(g_season.playoffLengths, 7);
    const int aiTeams[] = {0, 14, 5, 19, 10, 25, 1, 15};
    Playoffs_SeedSeries(&g_season, aiTeams);
}

// Opened in this order over the season of OpenSampleSeason. The first news screen adds the injury
// that the later ones can show as well. The custom league screen frees the season, so it has to
// stay last: any screen after it would find the sample gone.
constexpr void (*SEASON_SCREENS[])() = {
    [] { CEditTeamNames_Dialog(0).DoModal(); },
    [] { CInterruptions_Dialog().DoModal(); },
    [] { CCalendarGameInfo_Dialog(&g_season.aSchedule[1][0], 1).DoModal(); },
    [] { CLeagueScores_Dialog().DoModal(); },
    [] { CCalendar_Dialog().DoModal(); },
    [] { CStandings_Dialog().DoModal(); },
    [] { CTeamSelSeason_Dialog(TEAMCONTROL_GENERAL_MANAGER).DoModal(); },
    [] { CTeamSelCustom_Dialog(TEAMCONTROL_GENERAL_MANAGER).DoModal(); },
    [] { CTeamSelPlayoffs_Dialog(8).DoModal(); },
    [] { CPlayoffBracket_Dialog().DoModal(); },
    [] { CPlayoffProgress_Dialog().DoModal(); },
    [] { CCustomSchedule_Dialog().DoModal(); },
    [] { CDrafting_Dialog(false).DoModal(); },
    [] { CDraftResults_Dialog("\nROUND: 1\n  PICK: 1 - Bos picks (SS) John Smith\n").DoModal(); },
    [] {
        // fValue is the length of the injury, 12 days.
        NewsItem injury{.iType = NEWS_INJURY, .iDay = 0, .iTeam = 0, .fValue = 12};
        injury.aIds[0] = Season_GetFirstPlayer(&g_season)->id;
        Text_Copy(injury.achText, "Strained hamstring");
        Season_AddNewsItem(&g_season, injury);
        CLeagueNews_Dialog(NEWS_VIEW_GENERAL).DoModal();
    },
    [] { CLeagueNews_Dialog(NEWS_VIEW_INJURIES).DoModal(); },
    [] { CLeagueNews_Dialog(NEWS_VIEW_AWARDS).DoModal(); },
    [] { CTeamSummary_Dialog().DoModal(); },
    [] { CManagerProfiles_Dialog().DoModal(); },
    [] {
        Season_Free(&g_season);
        CCustomLeague_Dialog().DoModal();
    },
};

// What the steps of the run share. Make starts the clock and Look reads it, so each Look measures
// from the latest move. A fault clears bSound and the tour carries on, so that one run reports as
// many faults as it can.
struct Tour {
    std::filesystem::path folder;
    Json times;
    // Class names of the screens already looked at; each is timed, checked and saved only the
    // first time.
    std::set<std::string> seen;
    // Only ever goes from true to false, and decides the result of the run together with the app's
    // exit code.
    bool bSound = true;
    double fMoveStart = 0;

    void Make(const Move& move)
    {
        fMoveStart = Bench_Seconds();
        if (move.iId >= ID_NEW_GAME) {
            // A command that is not offered is recorded as a fault, and whatever was up before
            // stays up.
            if (!Driver_ChooseMenu(move.iId))
                bSound = Bench_Fail("menu command " + std::to_string(move.iId) + " is not offered");
        } else if (const CWnd* pButton = Driver_TopDialog() ? Driver_TopDialog()->GetDlgItem(move.iId) : nullptr) {
            Driver_Click(*pButton);
        } else {
            // Reached both when no dialog is up and when the top one has no such button.
            bSound = Bench_Fail("there is no button " + std::to_string(move.iId));
        }
    }

    /// True once the screen has been seen, or given up on.
    bool Look(const std::string& name)
    {
        // Taken before the layout check and the screenshot, so that their cost is not part of the
        // screen's time.
        const double fSeconds = Bench_Seconds() - fMoveStart;
        const CDialog* pScreen = Driver_TopDialog();
        // While the screen is not up this returns false, and Driver_Until asks again. Once the
        // wait has passed the limit, the failure is recorded and the negation turns it into true,
        // so that the steps behind it are not held up for good.
        if (!pScreen || Driver_ClassName(*pScreen) != name)
            return fSeconds > LONGEST_WAIT_SECONDS && !(bSound = Bench_Fail(name + " did not open"));

        // A screen met again counts as seen at once, without a second picture or time.
        if (!seen.insert(name).second)
            return true;
        times.Number(name, fSeconds * 1000);
        // Each fault is reported, and the picture is still saved, which helps in finding them.
        for (const std::string& fault : Driver_FindLayoutFaults(*pScreen))
            bSound = Bench_Fail(name + ": " + fault);
        const std::vector<std::uint8_t> png = Driver_Screenshot().Encode("PNG");
        std::ofstream file(folder / (name + ".png"), std::ios::binary);
        if (!file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png)))
            bSound = Bench_Fail("the picture of " + name + " could not be saved");
        return true;
    }
};

bool IsAtMenu()
{
    // The cast of a null pointer is null, so having no dialog up counts as not being at the menu.
    return dynamic_cast<CMenu_Dialog*>(Driver_TopDialog()) != nullptr;
}

// Queues two steps. The first closes the top dialog each time it is asked, one layer after
// another, until the menu is on top; the second puts the menu itself back in its main state, as it
// may be showing the season's.
void ReturnToMainMenu()
{
    Driver_Until([] {
        if (IsAtMenu())
            return true;
        if (CDialog* pScreen = Driver_TopDialog())
            pScreen->EndDialog(IDCANCEL);
        return false;
    });
    Driver_Then([] { SetMenuState(MENUSTATE_MAIN); });
}

/// Looks at whatever the main menu's other entries open, so that a new screen there needs no line in the tour.
void VisitOtherEntries(Tour& tour)
{
    // Answers every question for a file with none, so that no file dialog is left waiting for a
    // person.
    Desktop_SetFileAnswerer([](const FileQuestion&) { return std::nullopt; });
    for (const MenuGroup& group : MAIN_MENU.groups) {
        for (const MenuChoice& choice : group.choices) {
            // Passes over choices with nothing to run and those that TOUR visits itself.
            if (!choice.run || std::ranges::count(TOUR, choice.iId, &Move::iId) > 0)
                continue;
            Driver_Then([&] { tour.Make({choice.iId}); });
            // Nobody knows beforehand what the entry opens, so whatever is on top is looked at
            // under its own class name. The names then agree and Look has nothing to wait for.
            Driver_Then([&] {
                if (IsAtMenu())
                    Driver_PressKey(VK_ESCAPE); // The entry may have opened a popup menu.
                else if (const CDialog* pScreen = Driver_TopDialog())
                    tour.Look(Driver_ClassName(*pScreen));
            });
            // Queued after each entry, so that the next command is chosen from the main menu
            // again.
            ReturnToMainMenu();
        }
    }
}

/// Opens each screen directly, looks at it and closes it.
void OpenEach(Tour& tour, std::span<void (*const)()> screens)
{
    for (const auto open : screens) {
        // The step runs long after this loop has ended, so the function pointer is captured by
        // value; the tour is held by reference because it lives in RunScreens. A modal dialog
        // keeps open() from returning, and the next step, which runs while the dialog is up, is
        // what ends it.
        Driver_Then([&tour, open] {
            // Make is not used here, so the clock has to be started by hand.
            tour.fMoveStart = Bench_Seconds();
            open();
        });
        // Look's answer can be dropped, as the name given is that of the screen on top. A screen
        // the tour has already seen, such as CHomeStadium_Dialog, is just closed again.
        Driver_Then([&] {
            tour.Look(Driver_ClassName(*Driver_TopDialog()));
            Driver_TopDialog()->EndDialog(IDCANCEL);
        });
    }
}

// Has to follow TOUR, whose game the first list uses. Loading the sample season is queued as a
// step of its own, so it happens between the two lists and not while they are being queued.
void VisitScreensBeyondTheMenus(Tour& tour)
{
    OpenEach(tour, BEYOND_THE_MENUS);
    Driver_Then(OpenSampleSeason);
    OpenEach(tour, SEASON_SCREENS);
}

// Queues each move and, if it should open something, a wait that holds back the next move until
// Look is satisfied. A move with a null pszOpens has no wait.
void MakeMoves(Tour& tour, std::span<const Move> moves)
{
    for (const Move& move : moves) {
        Driver_Then([&] { tour.Make(move); });
        if (move.pszOpens)
            Driver_Until([&] { return tour.Look(move.pszOpens); });
    }
}

void StartSeason()
{
    if (!Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true)) {
        Bench_Fail("the default league did not load");
        return;
    }
    g_season.iRosterLimit = 25;
    // Day 40 is well ahead of the trade deadline on day 100, so the trade screens are visited
    // while trading is still open.
    g_season.cur_day = 40;
    g_season.trade_deadline_day = 100;
    g_season.aTeams[0].iManagedBy = MANAGED_BY_HUMAN;
    SetMenuState(MENUSTATE_SEASON);
}

// Returning to the main menu closes what is left open. StartSeason then loads the league afresh,
// which it must, because the last of SEASON_SCREENS has freed the season.
void VisitSeasonScreens(Tour& tour)
{
    ReturnToMainMenu();
    Driver_Then(StartSeason);
    MakeMoves(tour, SEASON_TOUR);
    OpenEach(tour, BEYOND_THE_SEASON_MENU);
}

bool RunScreens(const BenchOptions& options, Json& result)
{
    // Declared outside the block that queues the steps, since they hold references to it until
    // app.Run returns.
    Tour tour;
    tour.folder = options.Text("--out", ".");
    std::error_code ignored;
    // A folder that cannot be made is not reported here; it shows when the pictures cannot be
    // saved.
    std::filesystem::create_directories(tour.folder, ignored);

    CGameApp app;
    // Everything up to app.Run only queues steps, which are carried out in that order once the app
    // is running. If the app does not start, nothing is queued and Run is skipped.
    if (app.InitInstance({})) {
        // A first run opens with the preferences.
        Driver_Until([fStart = Bench_Seconds()] { return Bench_Seconds() > fStart + START_SECONDS; });
        // Starts the clock again, so that the wait above is not counted in the menu's time.
        Driver_Then([&] { tour.fMoveStart = Bench_Seconds(); });
        ReturnToMainMenu();
        Driver_Until([&] { return tour.Look("CMenu_Dialog"); });
        // Comes before TOUR because TOUR ends with screens still open, while these entries need
        // the main menu.
        VisitOtherEntries(tour);
        MakeMoves(tour, TOUR);
        VisitScreensBeyondTheMenus(tour);
        VisitSeasonScreens(tour);
        Driver_Then([] { SetMenuState(MENUSTATE_MAIN); });
        // The last step: it ends app.Run, which would otherwise go on waiting.
        Driver_Then(Ui_PostQuit);
        app.Run();
    }
    result.Nested("screens", tour.times);
    // ExitInstance stands first so that it is called even when the tour has found faults.
    return app.ExitInstance() == EXIT_SUCCESS && tour.bSound;
}

const BenchCommand screens("screens", "--out DIR", RunScreens);

} // namespace
