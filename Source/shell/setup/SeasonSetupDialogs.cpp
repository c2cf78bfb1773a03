/*
 * Builds and runs the pages that lead from the main menu into a new season, a custom league or
 * stand-alone playoffs, and reloads saved ones. An options page takes its starting values from the
 * stored options, and its OK stores them back, loads the roster set into g_season, then writes
 * rules, series lengths and mode flags over what the load left there. Only then does it close and
 * open the next page: schedule, team control, custom league or bracket. The bracket page draws
 * clubs for the open places and seeds the series. Both options pages share the roster helpers,
 * which keep a custom choice in achRosterPath.
 */
#include "shell/setup/SeasonSetupDialogs.h"

#include "app/App.h"
#include "app/SaveGame.h"
#include "app/Shell.h"
#include "app/ShellFiles.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/Prefs.h"
#include "league/SeasonRecord.h"
#include "league/SeasonResults.h"
#include "league/SeasonSlot.h"
#include "platform/Clock.h"
#include "platform/ui/Ui.h"
#include "shell/lineups/LeagueChecks.h"
#include "shell/lineups/Standings.h"
#include "shell/lineups/TeamOrder.h"
#include "shell/season/CustomLeagueDialog.h"
#include "shell/season/CustomScheduleDialog.h"
#include "shell/setup/RestoreGameDialog.h"
#include "shell/setup/TeamControlDialogs.h"

#include <algorithm>

namespace {

constexpr std::string_view END_OF_2000_FOLDER = "Stats\\Rom\\Season2000";
// Split at the bars to fill the roster combo. Shell_RosterFolderOf compares against these same
// texts, so a renamed entry must be renamed there too, or it is taken for a folder name under
// Stats\Rom.
constexpr const char* BUILT_IN_ROSTERS = "Start of 2001|End of 2000";
constexpr int FULL_SEASON_GAMES = 162;
// Each drawn club flickers through 15 names at 20 ms each, about 300 ms, before the real one
// stays; the pause follows once, after the last club.
constexpr int DRAW_ANIMATION_STEPS = 15, DRAW_STEP_MS = 20, DRAW_PAUSE_MS = 700;

/// A season rule shown as a check box; an inverted one is checked while its word is 0.
struct RuleSwitch {
    const char* pszCaption;
    // A function rather than a member pointer, because some rules lie directly in SeasonOptions
    // and others in its nested settings. It returns a reference, so the same entry serves to show
    // the rule and to store it.
    std::int32_t& (*field)(SeasonOptions& options);
    bool bInverted = false;
};

// The position in this table gives a rule both its control id, IDC_FIRST_SWITCH + i, and its place
// on the page. Inserting an entry shifts the ids and boxes of those after it.
constexpr RuleSwitch RULE_SWITCHES[] = {
    {"TRADE CONFIRMATION", [](SeasonOptions& o) -> std::int32_t& { return o.bCpuTradeApproval; }},
    {"COMPUTER TRADES", [](SeasonOptions& o) -> std::int32_t& { return o.bCpuTrades; }},
    {"INJURIES", [](SeasonOptions& o) -> std::int32_t& { return o.settings.bInjuries; }},
    {"GUESS PITCH", [](SeasonOptions& o) -> std::int32_t& { return o.settings.bGuessPitch; }},
    {"WIND", [](SeasonOptions& o) -> std::int32_t& { return o.settings.bWind; }},
    {"VARIABLE UMPIRE", [](SeasonOptions& o) -> std::int32_t& { return o.settings.bVariableUmpire; }},
    {"ERRORS", [](SeasonOptions& o) -> std::int32_t& { return o.settings.bErrors; }},
    {"PITCHER WARMUP", [](SeasonOptions& o) -> std::int32_t& { return o.settings.bPitcherWarmup; }},
    {"ONE-PITCH MODE", [](SeasonOptions& o) -> std::int32_t& { return o.settings.bOnePitchMode; }},
    {"SAVE BOX SCORES", [](SeasonOptions& o) -> std::int32_t& { return o.bSaveBoxScores; }},
    {"Batter walk up", [](SeasonOptions& o) -> std::int32_t& { return o.settings.bBatterWalkUp; }},
    {"AUTO-MANAGE MINOR LEAGUE PLAYERS", [](SeasonOptions& o) -> std::int32_t& { return o.bAutoManageMinors; }},
    {"SUSPENSIONS", [](SeasonOptions& o) -> std::int32_t& { return o.bNoSuspensions; }, true},
    {"Moveable Pitcher", [](SeasonOptions& o) -> std::int32_t& { return o.settings.bMoveablePitcher; }},
    {"Mound Visits", [](SeasonOptions& o) -> std::int32_t& { return o.settings.bMoundVisits; }},
    {"RAIN", [](SeasonOptions& o) -> std::int32_t& { return o.settings.bRain; }},
};
constexpr int NUM_RULE_SWITCHES = static_cast<int>(std::size(RULE_SWITCHES));

// Left half of a row on the season page: column 0 is the season panel and column 1 the games
// panel, 382 pixels further right. Caption(1, 2) starts at x 422, y 182.
constexpr CRect Caption(int iColumn, int iRow)
{
    return Box(40 + 382 * iColumn, 114 + 34 * iRow, 140, 26);
}

// The control beside the caption of the same column and row, 146 pixels to the right of the
// caption's left edge.
constexpr CRect Choice(int iColumn, int iRow, int iWidth = 190)
{
    return Box(186 + 382 * iColumn, 114 + 34 * iRow, iWidth, 26);
}

// Lays the rules out row by row in three columns of unequal width, to suit the longer captions on
// the right. Switch 4 falls in column 1 of row 1, at x 240, y 401. The sixteenth lands in row 5
// and ends at y 543, just inside the panel's lower edge at 548, so a seventh row would not fit.
constexpr CRect SwitchBox(int i)
{
    constexpr int LEFT[] = {40, 240, 480}, WIDTH[] = {190, 230, 290};
    return Box(LEFT[i % 3], 372 + 29 * (i / 3), WIDTH[i % 3], 26);
}

// The control list is built on the first call and kept for later ones, since the rule check boxes
// have to be appended from the table. The order of the texts in each combo matters: OnInitDialog
// and OnOK use the item numbers directly as rule values, or with an offset of one for the innings.
DialogLayout SeasonOptionsLayout()
{
    using enum CSeasonOptions_Dialog::ControlId;
    static const std::vector<ControlLayout> controls = [] {
        std::vector<ControlLayout> built = {
            {CONTROL_BUTTON, IDC_MAIN_MENU, FooterButton(0), "Main Menu"},
            {CONTROL_BUTTON, IDC_OK, FooterButton(-1), "OK"},
            {CONTROL_PANEL, IDC_STATIC, Box(24, 76, 370, 248), "THE SEASON"},
            {CONTROL_LABEL, IDC_STATIC, Caption(0, 0), "Rosters"},
            {CONTROL_COMBO, IDC_ROSTER, Choice(0, 0)},
            {CONTROL_BUTTON, IDC_OPEN_CUSTOM, Choice(0, 1, BUTTON_WIDTH), "Open Custom"},
            {CONTROL_LABEL, IDC_STATIC, Caption(0, 2), "Season length"},
            {CONTROL_COMBO, IDC_SEASON_LENGTH, Choice(0, 2), "Full Season|Custom..."},
            {CONTROL_LABEL, IDC_STATIC, Caption(0, 3), "Statistics"},
            {CONTROL_COMBO, IDC_STATISTICS, Choice(0, 3), "Single|Career"},
            {CONTROL_CHECK, IDC_DRAFT, Caption(0, 4), "DRAFT ORDER"},
            {CONTROL_COMBO, IDC_DRAFT_ORDER, Choice(0, 4), "Cycle|Snake|Random", STYLE_DISABLED},
            {CONTROL_LABEL, IDC_STATIC, Caption(0, 5), "Playoff series"},
            {CONTROL_COMBO, IDC_FIRST_ROUND, Choice(0, 5, 58), "1|3|5|7"},
            {CONTROL_COMBO, IDC_SECOND_ROUND, Choice(0, 5, 58).Moved(66, 0), "1|3|5|7"},
            {CONTROL_COMBO, IDC_FINAL_ROUND, Choice(0, 5, 58).Moved(132, 0), "1|3|5|7"},
            {CONTROL_PANEL, IDC_STATIC, Box(406, 76, 370, 248), "THE GAMES"},
            {CONTROL_LABEL, IDC_STATIC, Caption(1, 0), "Designated hitter"},
            {CONTROL_COMBO, IDC_DH_RULE, Choice(1, 0), "AL Only|NL Only|Both|None"},
            {CONTROL_LABEL, IDC_STATIC, Caption(1, 1), "Innings"},
            {CONTROL_COMBO, IDC_INNINGS, Choice(1, 1, 70), "1|2|3|4|5|6|7|8|9"},
            {CONTROL_LABEL, IDC_STATIC, Caption(1, 2), "Replays"},
            {CONTROL_COMBO, IDC_REPLAYS, Choice(1, 2), "None|Home Runs Only|HRs and Ks|Few|Many"},
            {CONTROL_LABEL, IDC_STATIC, Caption(1, 3), "Skill"},
            {CONTROL_COMBO, IDC_SKILL, Choice(1, 3), "Rookie|Triple A|Pro|All-Star|MVP"},
            {CONTROL_PANEL, IDC_STATIC, Box(24, 336, 752, 212), "RULES"},
        };
        for (int i = 0; i < NUM_RULE_SWITCHES; i++)
            built.push_back({CONTROL_CHECK, IDC_FIRST_SWITCH + i, SwitchBox(i), RULE_SWITCHES[i].pszCaption});
        return built;
    }();
    return {FULL_SCREEN, controls};
}

/// Starts the season from the chosen roster set, with the rules of the options; false after a message.
bool LoadNewSeason(const std::string& folder, const SeasonOptions& options)
{
    const CWaitCursor waiting;
    // Nothing but g_season is touched until this succeeds: on failure the roster path and the
    // game's mode flags keep their values, and the calling page stays open for another choice.
    if (!Season_LoadSlot(&g_season, folder, true)) {
        Ui_MessageBox("There was a problem reading in the Stats Data.\n\n" + Season_GetSlotError());
        return false;
    }
    achRosterPath = folder;
    g_pGame->bSeasonGame = true;
    g_pGame->bPlayoffGame = false;
    // Written after the load, so that the rules chosen on the page replace whatever the load left
    // in the season. The mode is set to a regular season here; the playoffs page changes it
    // afterwards.
    g_season.options = options;
    g_season.iSeasonTransition = SEASON_REGULAR;
    g_season.bFinished = 0;
    season_changed = true;
    return true;
}

/// A full season of the standard length with interleague play and an All-Star game, straight to the choice of clubs.
bool MakeFullSeason()
{
    constexpr const char* INTERLEAGUE = "Favor Interdivision";
    // Takes the standard length or the schedule generator's limit for this kind of interleague
    // play, whichever is smaller: with a limit of 150 the season gets 150 games. The two checks
    // below are made for that reduced length, and interleague play and the All-Star game are each
    // asked for only if their check allows it.
    const int nLength = std::min(FULL_SEASON_GAMES, Shell_GetScheduleLengthLimit(INTERLEAGUE, 1));
    const int iResult = Shell_GenerateSchedule(nLength, INTERLEAGUE,
                                               Shell_CheckInterleagueAllowed(nLength) == SCHEDULE_INTERLEAGUE_ALLOWED,
                                               Shell_CheckAllStarAllowed(nLength) == SCHEDULE_ALL_STAR_ALLOWED);
    if (iResult != SCHEDULE_GENERATED) {
        Ui_MessageBox("An error occured trying to generate the schedule.");
        return false;
    }
    // The series lengths are read from the season here, so the caller must have stored them in
    // g_season before calling this function.
    Shell_AfterScheduleMade(nLength, g_season.playoffLengths);
    return true;
}

// Puts the built-in sets first, so that item 0 is the default set ResetToFirstRoster relies on.
// The other roster helpers treat the last item as the custom source, so nothing may be added after
// it.
void FillRosters(CComboBox& combo)
{
    for (std::string_view rest = BUILT_IN_ROSTERS; !rest.empty();)
        combo.AddString(Text_TakeField(rest, '|'));
    Shell_FillRosterCombo(&combo, true);
    // The list names the built-in sets by what they are, not by their folders.
    for (const char* pszFolder : {"Demo_QTB", "Season2000"})
        if (const int iItem = combo.FindStringExact(pszFolder); iItem >= 0)
            combo.DeleteString(iItem);
}

/// Offers the season file chooser for a roster combo; on success its last item names the choice.
bool ChooseCustomRoster(CComboBox& combo)
{
    // A cancelled choice leaves the combo as it is; the callers decide whether to go back to the
    // first set.
    if (!Shell_ChooseSeasonFile())
        return false;
    // The last item is replaced, not added to, so the count stays the same and the last position
    // goes on meaning the custom source. Its text is then the file's name instead of
    // OPEN_CUSTOM_ITEM, which is how the pages tell that a choice has already been made.
    const int iLast = combo.GetCount() - 1;
    combo.DeleteString(iLast);
    combo.InsertString(iLast, Shell_GetFileName(achRosterPath));
    combo.SetCurSel(iLast);
    return true;
}

// Sets the combo and the path together. Item 0 must be the set that Shell_RosterFolderOf maps to
// DEFAULT_ROSTER_FOLDER, or the two would disagree.
void ResetToFirstRoster(CComboBox& combo)
{
    combo.SetCurSel(0);
    achRosterPath = DEFAULT_ROSTER_FOLDER;
}

// The last item's text is only a file name, so its full path comes from achRosterPath; the text of
// another item is enough to find its folder. Picking a listed set leaves achRosterPath alone, so
// going back to the custom item still finds the chosen file.
std::string ChosenRosterFolder(const CComboBox& combo)
{
    const int iItem = combo.GetCurSel();
    return iItem == combo.GetCount() - 1 ? achRosterPath : Shell_RosterFolderOf(combo.GetText(iItem));
}

// The playoff teams' page.

constexpr int SLOT_COLUMN_X[] = {30, 228, 428, 626};
// The bracket page has two rows of four places, so a place's column is its number modulo 4 and its
// row the number divided by 4. Place 5 has its combos at x 228, y 482 and its logo at x 243, y
// 361, above them.
constexpr int SLOT_ROW_Y[] = {228, 482};
constexpr int LOGO_X[] = {45, 243, 443, 641};
constexpr int LOGO_Y[] = {107, 361};

DialogLayout PlayoffTeamsLayout()
{
    static const std::vector<ControlLayout> controls = [] {
        std::vector<ControlLayout> built = {
            {CONTROL_BUTTON, IDCANCEL, FooterButton(0), "Main Menu"},
            {CONTROL_BUTTON, CTeamSelPlayoffs_Dialog::IDC_RANDOM_TEAMS, FooterButton(1, 160), "Select Random Teams"},
            {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
        };
        for (int iSlot = 0; iSlot < MAX_PLAYOFF_TEAMS; iSlot++) {
            const int x = SLOT_COLUMN_X[iSlot % 4], y = SLOT_ROW_Y[iSlot / 4];
            built.push_back({CONTROL_COMBO, CTeamSelPlayoffs_Dialog::SLOT_COMBOS[iSlot][0], Box(x, y, 150, 24)});
            built.push_back(
                {CONTROL_COMBO, CTeamSelPlayoffs_Dialog::SLOT_COMBOS[iSlot][1], Box(x, y + 30, 150, 24), "Human|CPU"});
        }
        return built;
    }();
    return {FULL_SCREEN, controls};
}

constexpr const char* OPEN_PLACE = "(Random)";

} // namespace

// "End of 2000" gives the Season2000 folder, "Start of 2001" or an empty text gives the default
// folder, and another name, say "Mine", becomes Stats\Rom\Mine. The text isn't checked against the
// disk, so a missing folder shows up only when the season is loaded.
std::string Shell_RosterFolderOf(std::string_view item)
{
    if (item == "End of 2000")
        return std::string(END_OF_2000_FOLDER);
    if (item == "Start of 2001" || item.empty())
        return std::string(DEFAULT_ROSTER_FOLDER);
    return "Stats\\Rom\\" + std::string(item);
}

// Works on its own copy of the stored options, so leaving by Main Menu drops the changes; OnOK
// copies them back.
CSeasonOptions_Dialog::CSeasonOptions_Dialog(SeasonSetupKind setupKind)
    : CShellDialog(SeasonOptionsLayout(), "SeasonOptions.bmp", ESCAPE_IGNORED), kind(setupKind),
      options(g_seasonOptions)
{
}

// Fills the combos before selecting in them, and limits stored values to the items on offer, so
// that an out-of-range value still selects something. Innings run from 1 to 9 but items from 0, so
// 9 innings is item 8. The click and selection handlers are attached last, after the starting
// values are in place.
void CSeasonOptions_Dialog::OnInitDialog()
{
    SetButtonKind(IDC_OK, BUTTON_OK);
    SetButtonKind(IDC_MAIN_MENU, BUTTON_MAIN_MENU);
    SetButtonKind(IDC_OPEN_CUSTOM, BUTTON_OPEN_CUSTOM);
    FillRosters(Combo(IDC_ROSTER));
    ResetToFirstRoster(Combo(IDC_ROSTER));
    Combo(IDC_SEASON_LENGTH).SetCurSel(kind == SETUP_CUSTOM_LEAGUE ? 1 : 0);
    Combo(IDC_STATISTICS).SetCurSel(options.bCareerStats ? 1 : 0);
    Combo(IDC_DRAFT_ORDER).SetCurSel(DRAFT_ORDER_SNAKE);
    int aiLengths[NUM_PLAYOFF_ROUNDS] = {};
    Shell_ShowPlayoffLengths(&Combo(IDC_FIRST_ROUND), &Combo(IDC_SECOND_ROUND), &Combo(IDC_FINAL_ROUND), aiLengths);
    Combo(IDC_DH_RULE).SetCurSel(std::clamp<int>(options.settings.iDHRule, 0, DH_RULE_NONE));
    Combo(IDC_INNINGS).SetCurSel(std::clamp(options.settings.iInnings, 1, 9) - 1);
    Combo(IDC_REPLAYS).SetCurSel(std::clamp<int>(options.settings.iHighlights, 0, REPLAYS_MANY));
    Combo(IDC_SKILL).SetCurSel(std::clamp<int>(options.iSkill, 0, SKILL_MVP));
    // Comparing with bInverted flips the inverted rule: bNoSuspensions at 0 gives false != true,
    // so SUSPENSIONS is checked. For an ordinary rule the box simply follows the word.
    for (int i = 0; i < NUM_RULE_SWITCHES; i++)
        Button(IDC_FIRST_SWITCH + i).SetCheck((RULE_SWITCHES[i].field(options) != 0) != RULE_SWITCHES[i].bInverted);
    // A custom league is built from the clubs it is given, and its length is always chosen.
    EnableItems({IDC_ROSTER, IDC_OPEN_CUSTOM, IDC_SEASON_LENGTH}, kind == SETUP_STANDARD_SEASON);

    // OK and Main Menu have this page's own ids here, so they are tied to OnOK and OnCancel by
    // hand.
    OnClick(IDC_OK, [this] { OnOK(); });
    OnClick(IDC_MAIN_MENU, [this] { OnCancel(); });
    // A cancelled chooser keeps the current roster selection when it was opened by this button.
    // The length combo is brought into line in either case.
    OnClick(IDC_OPEN_CUSTOM, [this] {
        OnOpenCustom();
        FollowRosterChoice();
    });
    OnSelect(IDC_ROSTER, [this] { OnSelChangeRoster(); });
    OnClick(IDC_DRAFT, [this] { EnableItems({IDC_DRAFT_ORDER}, Button(IDC_DRAFT).GetCheck()); });
}

bool CSeasonOptions_Dialog::OnOpenCustom()
{
    return ChooseCustomRoster(Combo(IDC_ROSTER));
}

// Opens the chooser only while the last item still has its placeholder text. Once a file has been
// chosen, selecting that item again simply takes the file, and the button is the way to pick
// another. Cancelling falls back to the first set, since the placeholder stands for no file.
void CSeasonOptions_Dialog::OnSelChangeRoster()
{
    CComboBox& roster = Combo(IDC_ROSTER);
    if (roster.GetCurSel() == roster.GetCount() - 1 && roster.GetText(roster.GetCurSel()) == OPEN_CUSTOM_ITEM &&
        !OnOpenCustom())
        ResetToFirstRoster(roster);
    FollowRosterChoice();
}

// A custom roster forces the custom length and locks the combo. Going back to a listed set unlocks
// it but leaves it on "Custom...", so the user has to select the full season again. In a custom
// league it stays locked throughout.
void CSeasonOptions_Dialog::FollowRosterChoice()
{
    const CComboBox& roster = Combo(IDC_ROSTER);
    const bool bCustomSource = roster.GetCurSel() == roster.GetCount() - 1;
    if (bCustomSource)
        Combo(IDC_SEASON_LENGTH).SetCurSel(1);
    EnableItems({IDC_SEASON_LENGTH}, !bCustomSource && kind == SETUP_STANDARD_SEASON);
}

void CSeasonOptions_Dialog::OnOK()
{
    options.bCareerStats = Combo(IDC_STATISTICS).GetCurSel() == 1;
    options.settings.iDHRule = Combo(IDC_DH_RULE).GetCurSel();
    options.settings.iInnings = Combo(IDC_INNINGS).GetCurSel() + 1;
    options.settings.iHighlights = Combo(IDC_REPLAYS).GetCurSel();
    options.iSkill = Combo(IDC_SKILL).GetCurSel();
    // The same comparison as in OnInitDialog, run backwards: a checked SUSPENSIONS box gives true
    // != true, which stores 0 in bNoSuspensions.
    for (int i = 0; i < NUM_RULE_SWITCHES; i++)
        RULE_SWITCHES[i].field(options) = Button(IDC_FIRST_SWITCH + i).GetCheck() != RULE_SWITCHES[i].bInverted;
    int aiLengths[NUM_PLAYOFF_ROUNDS] = {};
    Shell_StorePlayoffLengths(&Combo(IDC_FIRST_ROUND), &Combo(IDC_SECOND_ROUND), &Combo(IDC_FINAL_ROUND), aiLengths);
    // The order combo always has a selection, even while disabled, so the check box decides
    // whether it counts.
    const int iDraftOrder = Button(IDC_DRAFT).GetCheck() ? Combo(IDC_DRAFT_ORDER).GetCurSel() : NO_DRAFT_ORDER;
    options.iRosterSource = Combo(IDC_ROSTER).GetCurSel();
    // Stored before the roster set is loaded, so the choices are remembered even if that load
    // fails.
    g_seasonOptions = options;
    Prefs_SaveExhibition();

    if (kind == SETUP_CUSTOM_LEAGUE) {
        // A custom league has no roster set to load. The season is freed first and the options,
        // series lengths and draft order are written afterwards, so that freeing it can't take
        // them away.
        Season_Free(&g_season);
        g_season.options = options;
        std::ranges::copy(aiLengths, g_season.playoffLengths);
        g_season.draft.iDraftOrder = iDraftOrder;
        EndDialog(IDOK);
        CCustomLeague_Dialog().DoModal();
        return;
    }
    g_pGame->bCustomLeague = false;
    // On failure the page stays open with its settings. The series lengths and draft order go into
    // the season only after this load, for the same reason as the options.
    if (!LoadNewSeason(ChosenRosterFolder(Combo(IDC_ROSTER)), options))
        return;
    std::ranges::copy(aiLengths, g_season.playoffLengths);
    g_season.draft.iDraftOrder = iDraftOrder;
    EndDialog(IDOK);
    // The page has already been told to close, yet its combo is still read here, so the controls
    // must outlive EndDialog. The custom length goes on to the schedule page, which can find the
    // draft order only in g_season. The full season makes its schedule at once and chooses between
    // the draft and the ordinary start; without a schedule, the main menu returns.
    if (Combo(IDC_SEASON_LENGTH).GetCurSel() == 1) {
        Shell_OpenScheduleOptions();
    } else if (MakeFullSeason()) {
        Shell_OpenTeamControl(iDraftOrder == NO_DRAFT_ORDER ? TEAMCONTROL_SEASON_START : TEAMCONTROL_FANTASY_DRAFT);
    } else {
        SetMenuState(MENUSTATE_MAIN);
    }
}

void CSeasonOptions_Dialog::OnCancel()
{
    SetMenuState(MENUSTATE_MAIN);
    EndDialog(IDCANCEL);
}

// The playoff options.

namespace {

constexpr CRect PlayoffCaption(int iRow)
{
    return Box(200, 116 + 40 * iRow, 170, 26);
}

constexpr CRect PlayoffChoice(int iRow, int iWidth = 200)
{
    return Box(380, 116 + 40 * iRow, iWidth, 26);
}

constexpr ControlLayout PLAYOFF_OPTION_CONTROLS[] = {
    {CONTROL_BUTTON, CPlayoffOptions_Dialog::IDC_MAIN_MENU, FooterButton(0), "Main Menu"},
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
    {CONTROL_PANEL, IDC_STATIC, Box(176, 76, 448, 370), "THE PLAYOFFS"},
    {CONTROL_LABEL, IDC_STATIC, PlayoffCaption(0), "Rosters"},
    {CONTROL_COMBO, CPlayoffOptions_Dialog::IDC_ROSTER, PlayoffChoice(0)},
    {CONTROL_BUTTON, CPlayoffOptions_Dialog::IDC_OPEN_CUSTOM, PlayoffChoice(1, BUTTON_WIDTH), "Open Custom"},
    {CONTROL_LABEL, IDC_STATIC, PlayoffCaption(2), "Playoff teams"},
    {CONTROL_COMBO, CPlayoffOptions_Dialog::IDC_TEAMS, PlayoffChoice(2, 70), "2|4|8"},
    {CONTROL_LABEL, IDC_STATIC, PlayoffCaption(3), "Human teams"},
    {CONTROL_COMBO, CPlayoffOptions_Dialog::IDC_HUMAN_TEAMS, PlayoffChoice(3, 70), "1|2|3|4|5|6|7|8"},
    {CONTROL_LABEL, IDC_STATIC, PlayoffCaption(4), "Series (best of)"},
    {CONTROL_COMBO, CPlayoffOptions_Dialog::IDC_FIRST_ROUND, PlayoffChoice(4, 58), "1|3|5|7"},
    {CONTROL_COMBO, CPlayoffOptions_Dialog::IDC_SECOND_ROUND, PlayoffChoice(4, 58).Moved(66, 0), "1|3|5|7"},
    {CONTROL_COMBO, CPlayoffOptions_Dialog::IDC_FINAL_ROUND, PlayoffChoice(4, 58).Moved(132, 0), "1|3|5|7"},
    {CONTROL_LABEL, IDC_STATIC, PlayoffCaption(5), "Designated hitter"},
    {CONTROL_COMBO, CPlayoffOptions_Dialog::IDC_DH_RULE, PlayoffChoice(5), "AL Only|NL Only|Both|None"},
    {CONTROL_LABEL, IDC_STATIC, PlayoffCaption(6), "Innings"},
    {CONTROL_COMBO, CPlayoffOptions_Dialog::IDC_INNINGS, PlayoffChoice(6, 70), "1|2|3|4|5|6|7|8|9"},
    {CONTROL_LABEL, IDC_STATIC, PlayoffCaption(7), "Skill"},
    {CONTROL_COMBO, CPlayoffOptions_Dialog::IDC_SKILL, PlayoffChoice(7), "Rookie|Triple A|Pro|All-Star|MVP"},
};

// In the order of the combo's "2|4|8"; the item number is the index here.
constexpr int PLAYOFF_SIZES[] = {2, 4, 8};

// Rounds a stored size down to one on offer: 5 gives item 1, four teams, and anything below 4
// gives item 0, two teams.
int SizeItem(int nTeams)
{
    return nTeams >= 8 ? 2 : nTeams >= 4 ? 1 : 0;
}

} // namespace

CPlayoffOptions_Dialog::CPlayoffOptions_Dialog()
    : CShellDialog({FULL_SCREEN, PLAYOFF_OPTION_CONTROLS}, "PlayoffOptions.bmp", ESCAPE_IGNORED)
{
}

void CPlayoffOptions_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDC_MAIN_MENU, BUTTON_MAIN_MENU);
    SetButtonKind(IDC_OPEN_CUSTOM, BUTTON_OPEN_CUSTOM);
    const PlayoffOptions& playoffs = g_playoffOptions;
    FillRosters(Combo(IDC_ROSTER));
    ResetToFirstRoster(Combo(IDC_ROSTER));
    Combo(IDC_TEAMS).SetCurSel(SizeItem(playoffs.nTeams));
    Combo(IDC_HUMAN_TEAMS).SetCurSel(std::clamp(playoffs.nHumanTeams, 1, MAX_PLAYOFF_TEAMS) - 1);
    // Called after both combos are set, because the stored numbers may not fit together: 3 human
    // teams with a bracket of 2 raises the bracket to 4.
    OnHumanTeamsChanged();
    int aiLengths[NUM_PLAYOFF_ROUNDS] = {};
    Shell_ShowPlayoffLengths(&Combo(IDC_FIRST_ROUND), &Combo(IDC_SECOND_ROUND), &Combo(IDC_FINAL_ROUND), aiLengths);
    Combo(IDC_DH_RULE).SetCurSel(std::clamp<int>(playoffs.options.settings.iDHRule, 0, DH_RULE_NONE));
    Combo(IDC_INNINGS).SetCurSel(std::clamp(playoffs.options.settings.iInnings, 1, 9) - 1);
    Combo(IDC_SKILL).SetCurSel(std::clamp<int>(playoffs.options.iSkill, 0, SKILL_MVP));

    OnClick(IDC_MAIN_MENU, [this] { OnCancel(); });
    OnClick(IDC_OPEN_CUSTOM, [this] { OnOpenCustom(); });
    OnSelect(IDC_ROSTER, [this] {
        CComboBox& roster = Combo(IDC_ROSTER);
        if (roster.GetText(roster.GetCurSel()) == OPEN_CUSTOM_ITEM)
            OnOpenCustom();
    });
    OnSelect(IDC_TEAMS, [this] { OnTeamsChanged(); });
    OnSelect(IDC_HUMAN_TEAMS, [this] { OnHumanTeamsChanged(); });
}

// The combo the user has just changed wins and the other one gives way. Reducing the bracket from
// 8 to 4 with 6 human teams lowers those to 4.
void CPlayoffOptions_Dialog::OnTeamsChanged()
{
    const int nTeams = PLAYOFF_SIZES[Combo(IDC_TEAMS).GetCurSel()];
    if (Combo(IDC_HUMAN_TEAMS).GetCurSel() + 1 > nTeams)
        Combo(IDC_HUMAN_TEAMS).SetCurSel(nTeams - 1);
}

// The counterpart of OnTeamsChanged: a fifth human team in a bracket of 4 raises it to 8. The
// bracket never shrinks here. The loop can't run off the table, because the human combo ends at 8,
// the largest size.
void CPlayoffOptions_Dialog::OnHumanTeamsChanged()
{
    const int nHuman = Combo(IDC_HUMAN_TEAMS).GetCurSel() + 1;
    int iSize = Combo(IDC_TEAMS).GetCurSel();
    while (PLAYOFF_SIZES[iSize] < nHuman)
        iSize++;
    Combo(IDC_TEAMS).SetCurSel(iSize);
}

// Unlike the season page, this one goes back to the first set after a cancelled choice from the
// button as well as from the list.
void CPlayoffOptions_Dialog::OnOpenCustom()
{
    if (!ChooseCustomRoster(Combo(IDC_ROSTER)))
        ResetToFirstRoster(Combo(IDC_ROSTER));
}

// Writes straight into the stored playoff options and saves them before the load. The rules
// without a control on this page pass into the season as they are stored.
void CPlayoffOptions_Dialog::OnOK()
{
    PlayoffOptions& playoffs = g_playoffOptions;
    playoffs.nTeams = PLAYOFF_SIZES[Combo(IDC_TEAMS).GetCurSel()];
    playoffs.nHumanTeams = Combo(IDC_HUMAN_TEAMS).GetCurSel() + 1;
    playoffs.options.settings.iDHRule = Combo(IDC_DH_RULE).GetCurSel();
    playoffs.options.settings.iInnings = Combo(IDC_INNINGS).GetCurSel() + 1;
    playoffs.options.iSkill = Combo(IDC_SKILL).GetCurSel();
    Prefs_SaveExhibition();

    g_pGame->bCustomLeague = false;
    if (!LoadNewSeason(ChosenRosterFolder(Combo(IDC_ROSTER)), playoffs.options))
        return;
    // Everything from here to EndDialog must follow LoadNewSeason, which has just marked this as a
    // regular season: the lengths go into the loaded season, and the transition and both flags are
    // turned over to playoffs.
    Shell_StorePlayoffLengths(&Combo(IDC_FIRST_ROUND), &Combo(IDC_SECOND_ROUND), &Combo(IDC_FINAL_ROUND),
                              g_season.playoffLengths);
    g_season.iSeasonTransition = SEASON_PLAYOFFS;
    g_pGame->bSeasonGame = false;
    g_pGame->bPlayoffGame = true;
    EndDialog(IDOK);
    CTeamSelPlayoffs_Dialog(playoffs.nTeams).DoModal();
}

void CPlayoffOptions_Dialog::OnCancel()
{
    SetMenuState(MENUSTATE_MAIN);
    EndDialog(IDCANCEL);
}

// The playoff teams.

CTeamSelPlayoffs_Dialog::CTeamSelPlayoffs_Dialog(int nPlayoffTeams)
    : CShellDialog(PlayoffTeamsLayout(), "TeamSelPlayoffs.bmp", ESCAPE_IGNORED), nTeams(nPlayoffTeams)
{
}

void CTeamSelPlayoffs_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDCANCEL, BUTTON_MAIN_MENU);
    // There can't be more human places than the bracket has. With 4 teams and 2 humans, places 0
    // and 1 get the first two clubs as Human, places 2 and 3 stay open for the CPU, and places 4
    // to 7 are disabled.
    const int nHuman = std::clamp(g_playoffOptions.nHumanTeams, 1, nTeams);
    for (int iSlot = 0; iSlot < MAX_PLAYOFF_TEAMS; iSlot++) {
        CComboBox& team = Combo(SLOT_COMBOS[iSlot][0]);
        // Added before the clubs, so that item 0 means an open place and the clubs start at item
        // 1. OnPaint relies on this as well.
        team.AddString(OPEN_PLACE, NO_TEAM);
        Shell_FillTeamCombo(&team);
        // The clubs that people play are chosen here; the computer's are left to the draw.
        team.SetCurSel(iSlot < nHuman ? 1 + iSlot : 0);
        Combo(SLOT_COMBOS[iSlot][1]).SetCurSel(iSlot < nHuman ? 0 : 1);
        EnableItems({SLOT_COMBOS[iSlot][0], SLOT_COMBOS[iSlot][1]}, iSlot < nTeams);
        OnSelect(SLOT_COMBOS[iSlot][0], [this] { Invalidate(); });
    }
    OnClick(IDC_RANDOM_TEAMS, [this] { OnSelectRandomTeams(); });
}

// Reads only the places of this bracket, not the disabled ones. A combo without a selection counts
// as open, the same as item 0.
std::vector<PlayoffSlot> CTeamSelPlayoffs_Dialog::ReadSlots() const
{
    std::vector<PlayoffSlot> slots;
    for (int iSlot = 0; iSlot < nTeams; iSlot++) {
        const CComboBox& team = Combo(SLOT_COMBOS[iSlot][0]);
        const int iItem = team.GetCurSel();
        slots.push_back({.iTeam = iItem < 0 ? NO_TEAM : static_cast<int>(team.GetItemData(iItem)),
                         .bHuman = Combo(SLOT_COMBOS[iSlot][1]).GetCurSel() == 0});
    }
    return slots;
}

// Finds the club by its item data, since its position in the list need not be its number. iTeam
// must be a real club: it also indexes the season's teams, whose manager decides what the
// Human/CPU combo shows.
void CTeamSelPlayoffs_Dialog::ShowTeam(int iSlot, int iTeam)
{
    CComboBox& combo = Combo(SLOT_COMBOS[iSlot][0]);
    for (int iItem = 0; iItem < combo.GetCount(); iItem++)
        if (static_cast<int>(combo.GetItemData(iItem)) == iTeam)
            combo.SetCurSel(iItem);
    Combo(SLOT_COMBOS[iSlot][1]).SetCurSel(g_season.aTeams[iTeam].iManagedBy == MANAGED_BY_HUMAN ? 0 : 1);
    RedrawWindow();
    // Onto the screen now: the waits of the draw let nothing through, and OK closes the page right after the last.
    App_PumpMessages();
}

// Checks the chosen clubs, draws the rest with a short animation and seeds the series once the
// bracket is full. OnOK runs it too. Drawn clubs stay selected in the combos, so a later run reads
// them back as chosen clubs.
void CTeamSelPlayoffs_Dialog::OnSelectRandomTeams()
{
    std::string problem;
    std::vector<int> teams = Playoffs_CollectSlots(&g_season, ReadSlots(), &problem);
    if (!problem.empty()) {
        Ui_MessageBox(problem);
        return;
    }
    const CWaitCursor waiting;
    // ShowTeam and the closing pause both let messages through, so the controls are disabled to
    // keep a click from starting a second draw or changing a place during this one.
    EnableItems({IDC_RANDOM_TEAMS, IDCANCEL, IDOK}, false);
    for (const auto& slot : SLOT_COMBOS)
        EnableItems({slot[0], slot[1]}, false);

    // Taken before the draw, which is handed the same list. It is the first place for the
    // animation: with 2 clubs chosen, the first one drawn appears in place 2.
    const std::size_t nChosen = teams.size();
    const std::vector<int> drawn = Playoffs_DrawTeams(
        &g_season, teams, nTeams, League_GetDivisionBound(2 * 2 * DIVISIONS_PER_LEAGUE - 1), RANDOM_PLAY);
    for (std::size_t i = 0; i < drawn.size(); i++) {
        const int iSlot = static_cast<int>(nChosen + i);
        for (int iStep = 0; iStep < DRAW_ANIMATION_STEPS; iStep++) {
            // These names are for show and use RANDOM_SHOW, while the draw itself is made with
            // RANDOM_PLAY. The small amount taken off keeps a result of 1.0 within the list: 30
            // clubs give 29.99999, cut to 29.
            const int iShown = static_cast<int>(RANDOM_Uniform(RANDOM_SHOW) * (g_season.num_teams - 0.00001f));
            ShowTeam(iSlot, std::clamp(iShown, 0, g_season.num_teams - 1));
            App_BusyWait(DRAW_STEP_MS);
        }
        ShowTeam(iSlot, drawn[i]);
    }
    // The page stays alive through the pause, so that the last club drawn is seen before OK closes it.
    for (const std::int64_t end = Clock_Milliseconds() + (drawn.empty() ? 0 : DRAW_PAUSE_MS);
         Clock_Milliseconds() < end;) {
        App_PumpMessages();
        App_BusyWait(DRAW_STEP_MS);
    }
    // Seeds only a complete bracket. The shared list is cleared first, so that no clubs of an
    // earlier, larger bracket remain behind the ones copied in.
    if (std::ssize(teams) == nTeams) {
        std::ranges::fill(aiPlayoffGameTeams, NO_TEAM);
        std::ranges::copy(teams, aiPlayoffGameTeams);
        Playoffs_SeedSeries(&g_season, teams);
        bSeeded = true;
    }
    EnableItems({IDC_RANDOM_TEAMS, IDCANCEL, IDOK}, true);
    // Only this bracket's places are enabled again; those beyond it stay disabled, as OnInitDialog
    // left them.
    for (int iSlot = 0; iSlot < nTeams; iSlot++)
        EnableItems({SLOT_COMBOS[iSlot][0], SLOT_COMBOS[iSlot][1]}, true);
}

// The logos go on after the base class has painted, so that its drawing doesn't cover them. An
// open place, item 0, has no logo, and neither has a combo without a selection.
void CTeamSelPlayoffs_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    for (int iSlot = 0; iSlot < MAX_PLAYOFF_TEAMS; iSlot++) {
        const CComboBox& combo = Combo(SLOT_COMBOS[iSlot][0]);
        const int iItem = combo.GetCurSel();
        if (iItem > 0)
            Shell_DrawTeamLogo(static_cast<int>(combo.GetItemData(iItem)), false, LOGO_X[iSlot % 4], LOGO_Y[iSlot / 4],
                               this);
    }
}

// Fills any open places before going on, so OK also works without a press of the random button.
// While no bracket has been seeded, the page stays open.
void CTeamSelPlayoffs_Dialog::OnOK()
{
    OnSelectRandomTeams();
    if (!bSeeded)
        return;
    EndDialog(IDOK);
    SetMenuState(MENUSTATE_PLAYOFFS);
}

void CTeamSelPlayoffs_Dialog::OnCancel()
{
    SetMenuState(MENUSTATE_MAIN);
    EndDialog(IDCANCEL);
}

// The main menu's ways into seasons and playoffs.

void Shell_OpenNewSeason()
{
    // Set before the page runs, because DoModal returns only after the page has chosen the next
    // menu state; setting it afterwards would overwrite that choice.
    SetMenuState(MENUSTATE_SEASON_SCREEN);
    CSeasonOptions_Dialog(SETUP_STANDARD_SEASON).DoModal();
}

void Shell_OpenCustomLeague()
{
    SetMenuState(MENUSTATE_SEASON_SCREEN);
    CSeasonOptions_Dialog(SETUP_CUSTOM_LEAGUE).DoModal();
}

void Shell_OpenNewPlayoffs()
{
    SetMenuState(MENUSTATE_PLAYOFFS_SCREEN);
    CPlayoffOptions_Dialog().DoModal();
}

namespace {

// Shared by both kinds of saved slot. Without a chosen marker nothing changes. If the load fails,
// the mode flags, clinch list and menu stay as they were, though g_season has already been handed
// to the loader.
void LoadSlot(SlotKind slotKind, MenuState menu, SaveKind saveKind)
{
    const std::optional<std::string> marker = Shell_ChooseMarker(slotKind, false);
    if (!marker)
        return;
    {
        const CWaitCursor waiting;
        if (!Season_LoadSlot(&g_season, Shell_SeasonFolderFromMarker(*marker, slotKind))) {
            Ui_MessageBox("There was a problem reading in the Stats Data.\n\n" + Season_GetSlotError());
            return;
        }
    }
    // Exactly one of the two flags is set, according to the kind of slot, so nothing remains from
    // the mode played before.
    g_pGame->bSeasonGame = slotKind == SLOT_SEASON;
    g_pGame->bPlayoffGame = slotKind == SLOT_PLAYOFFS;
    // The slot doesn't keep who clinched: those of a season played before would be marked and counted again.
    Shell_ResetClinchList();
    // Clinched clubs are worked out anew only for a season whose playoffs are already seeded;
    // otherwise the list stays empty after the reset.
    if (slotKind == SLOT_SEASON && Season_PlayoffsSeeded(&g_season))
        Shell_UpdateClinchedTeams();
    SetMenuState(menu);
    // A draft or a game that was under way when the slot was saved takes up where it stopped.
    if (g_season.draft.iDraftSaved)
        Shell_OpenDraftScreen();
    else
        Shell_OfferSavedGame(saveKind);
}

} // namespace

void Shell_LoadSeason()
{
    LoadSlot(SLOT_SEASON, MENUSTATE_SEASON, SAVE_SEASON);
}

void Shell_LoadPlayoffs()
{
    LoadSlot(SLOT_PLAYOFFS, MENUSTATE_PLAYOFFS, SAVE_PLAYOFFS);
}
