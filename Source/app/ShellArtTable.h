// The front end's pictures, as the game finds them and the data generator draws them.
#pragma once

#include "platform/ui/Geometry.h"

// Begins and ends with a backslash, so a picture's name is appended as it is: "Calendar.bmp"
// becomes "\Zov2u2\Shell\Calendar.bmp".
constexpr const char* SHELL_ART_FOLDER = "\\Zov2u2\\Shell\\";

// The size a row of BACKDROPS gets when it names none.
constexpr CSize FULL_SCREEN = {FRAME_WIDTH, FRAME_HEIGHT};

/// A full screen's title band ends here, and its row of buttons lies below BACKDROP_FOOTER_TOP.
constexpr int BACKDROP_HEADER_BOTTOM = 56;
// With the header's end at 56, this leaves 558 - 56 = 502 pixels of height for a screen's content.
constexpr int BACKDROP_FOOTER_TOP = 558;

// No row of BACKDROPS uses this size or the next one; the other popup sizes below each serve a row
// there.
constexpr CSize ABOUT_SIZE = {600, 300};
constexpr CSize FACT_SHEET_SIZE = {700, 560};
// Shell_PaintBackdrop stretches a picture over the client area, so a window whose client area
// differs from its popup size here shows its backdrop scaled.
constexpr CSize DOUBLE_SWITCH_SIZE = {484, 364};
constexpr CSize STADIUM_INFO_SIZE = {400, 408};
constexpr CSize HOME_STADIUM_SIZE = {400, 306};
constexpr CSize STADIUM_ANIMS_SIZE = {680, 484};
// Logos are drawn at the size of their files, without scaling, so a change to the files' size
// changes the space they take on screen.
constexpr CSize LARGE_LOGO = {114, 114};
constexpr CSize SMALL_LOGO = {56, 56};
// Shell_DrawPlayerPhoto doesn't scale either: the photo's file decides how far it reaches from the
// given position.
constexpr CSize PLAYER_PHOTO = {64, 85};
// Drawn from y = 79, so a height above 479 would run past BACKDROP_FOOTER_TOP into the row of
// buttons.
constexpr CSize SIDE_PICTURE = {110, 470};
constexpr CSize TRADE_ADVICE_SIZE = {440, 480};
constexpr CSize TRADE_OFFERED_SIZE = {600, 330};
constexpr CSize EDIT_TEAM_NAMES_SIZE = {380, 260};
constexpr CSize INTERRUPTIONS_SIZE = {520, 390};
constexpr CSize CALENDAR_GAME_INFO_SIZE = {400, 380};
// The smallest popup in BACKDROPS, in width and in height.
constexpr CSize PLAYOFF_PROGRESS_SIZE = {180, 130};
constexpr CSize DRAFT_RESULTS_SIZE = {520, 560};

/// The plate behind the champion's logo in the playoff bracket; the logo sits in its ring.
constexpr const char* BRACKET_CHAMPION_FILE = "bracketChampion.BMP";
constexpr CSize BRACKET_CHAMPION_SIZE = {160, 174};
// Measured from the plate's top left corner. It is halfway across, 160 / 2 = 80, but 20 below the
// middle of the height, 87. A LARGE_LOGO centred here covers x 23 to 137 and y 50 to 164, which
// stays on the plate.
constexpr CPoint BRACKET_CHAMPION_RING = {80, 107};

/// The portraits come in sets: each of the three skin tones without and with a beard.
constexpr int PHOTOS_PER_SET = 24;
// Three skin tones, each without and with a beard, make 6 sets and 144 photos, numbered 0 to 143.
// Shell_GetPortrait reaches the last one with (2 * 2 + 1) * 24 + 23 = 143. A change to
// PHOTOS_PER_SET moves the start of each set after the first, so the photo files would have to be
// renumbered with it.
constexpr int NUM_PLAYER_PHOTOS = 6 * PHOTOS_PER_SET;

// One backdrop file with the title and size that belong to it. Rows are filled by position, so the
// size can be left off but the title can't be skipped to reach it.
struct BackdropArt {
    // Relative to SHELL_ART_FOLDER and with its extension, in the form Shell_LoadShellBitmap
    // takes.
    const char* pszFile;
    // Empty where the backdrop carries no title of its own, as for BoxScore.bmp; a TitleArt band
    // serves such screens.
    const char* pszTitle;
    CSize size = FULL_SCREEN; ///< Anything smaller is a popup, with a band of DIALOG_TITLE_HEIGHT.
};

/// In the order of the file names.
constexpr BackdropArt BACKDROPS[] = {
    {"BattingPractice.bmp", "Batting Practice"},
    {"bg_calendarGameInfo.bmp", "Game Information", CALENDAR_GAME_INFO_SIZE},
    {"bg_edit_teamNames.bmp", "Edit Team Names", EDIT_TEAM_NAMES_SIZE},
    {"bg_homeStadium.bmp", "Home Stadiums", HOME_STADIUM_SIZE},
    {"bg_playerEditor.bmp", "Player Editor"},
    {"bg_stadiumInfo.bmp", "Stadium Info", STADIUM_INFO_SIZE},
    {"BoxScore.bmp", ""},
    {"Bullpen.bmp", "Bullpen"},
    {"Calendar.bmp", "Season Calendar"},
    {"CustomLeague.bmp", "Custom League"},
    {"CustomSchedule.bmp", "Schedule Options"},
    {"DoubleSwitch.bmp", "Double Switch", DOUBLE_SWITCH_SIZE},
    {"Drafting.bmp", "Draft"},
    {"DraftResults.bmp", "Draft Pick Results", DRAFT_RESULTS_SIZE},
    {"FindPlayer.bmp", "Player Search"},
    {"FreeAgents.bmp", "Free Agents"},
    {"GameOptions.bmp", "Game Options"},
    {"HRD_Options.bmp", "Home Run Derby"},
    {"HRD_Scores.bmp", "Derby Results"},
    {"Interruptions.bmp", "Interruptions", INTERRUPTIONS_SIZE},
    {"LeagueLeaders.bmp", "League Leaders"},
    {"Lineup.bmp", "Lineups"},
    {"ManagerProfiles.bmp", "Manager Profiles"},
    {"PitchPractice.bmp", "Pitching Practice"},
    {"PlayerDetails.bmp", "Player Card"},
    {"PlayerEd_Sel.bmp", "Player Editor"},
    {"PlayoffBracket.bmp", "Playoffs"},
    {"PlayoffOptions.bmp", "Playoff Options"},
    {"PlayoffProgress.bmp", "Simulating", PLAYOFF_PROGRESS_SIZE},
    {"PostGameHilites.bmp", ""},
    {"Preferences.bmp", "Preferences"},
    {"PreGameMatchup.bmp", "Today's Matchup"},
    {"Rotation.bmp", "Pitching Rotation"},
    {"SeasonLineups.bmp", "Season Lineups"},
    {"SeasonOptions.bmp", "Season Options"},
    {"StadiumAnims.bmp", "Stadium Animations", STADIUM_ANIMS_SIZE},
    {"TeamRosters.bmp", "Team Rosters"},
    {"TeamSelCustom.bmp", "Team Control"},
    {"TeamSelection.bmp", "Team Selection"},
    {"TeamSelPlayoffs.bmp", "Playoff Teams"},
    {"TeamSelSeason.bmp", "Team Control"},
    {"TradeAdvice.bmp", "Trade Advice", TRADE_ADVICE_SIZE},
    {"TradeOffered.bmp", "Trade Offered", TRADE_OFFERED_SIZE},
    {"Trades.bmp", "Trades"},
};

/// A title band for a screen whose backdrop has none.
struct TitleArt {
    // Relative to the art folder, as in BackdropArt.
    const char* pszFile;
    const char* pszTitle;
};

// Each band has a constant of its own, so a screen can name the one it needs without searching
// TITLES.
constexpr TitleArt TITLE_BOX_SCORE = {"boxScore_title.bmp", "Box Score"};
constexpr TitleArt TITLE_GAME_SUMMARY = {"gameSummary.bmp", "Game Summary"};
constexpr TitleArt TITLE_GAME_INFORMATION = {"gameInformation.bmp", "Game Information"};
constexpr TitleArt TITLE_BATTING_SUMMARY = {"bg_battingSummary_title.bmp", "Batting Practice Summary"};
constexpr TitleArt TITLE_PITCHING_SUMMARY = {"bg_pitchingSummary_title.bmp", "Pitching Practice Summary"};
constexpr TitleArt TITLE_HIGHLIGHTS = {"postGameHighlights_title.bmp", "Highlights"};
constexpr TitleArt TITLE_LEAGUE_SCORES = {"bg_leagueScores_title.bmp", "League Scores"};
constexpr TitleArt TITLE_LEAGUE_STANDINGS = {"bg_leagueStandings_title.bmp", "League Standings"};
constexpr TitleArt TITLE_NEWS_INJURIES = {"bg_leagueNews_injuries_title.bmp", "League News - Injuries"};
constexpr TitleArt TITLE_NEWS_SUSPENSIONS = {"bg_leagueNews_suspensions_title.bmp", "League News - Suspensions"};
constexpr TitleArt TITLE_NEWS_GENERAL = {"bg_leagueNews_general_title.bmp", "League News - General"};
constexpr TitleArt TITLE_NEWS_TRADES = {"bg_leagueNews_trades_title.bmp", "League News - Trades"};
constexpr TitleArt TITLE_NEWS_PENDING_TRADES = {"bg_leagueNews_pendingTrades_title.bmp", "Trades Pending"};
constexpr TitleArt TITLE_HALL_OF_FAME = {"bg_seasonAwards_hallOfFame_title.bmp", "Season Awards - Hall of Fame"};
constexpr TitleArt TITLE_SEASON_AWARDS = {"bg_seasonAwards_individual_title.bmp", "Season Awards - Individual"};
constexpr TitleArt TITLE_ALL_STAR_TEAMS = {"bg_seasonAwards_allStarTeams_title.bmp", "Season News - AllStar Teams"};
constexpr TitleArt TITLE_TEAM_SUMMARY = {"teamSummary.bmp", "Team Summary"};
// Holds copies of all the constants above, in an order of its own. A new band has to be added here
// as well, or code that walks the table will not meet it.
constexpr TitleArt TITLES[] = {TITLE_HIGHLIGHTS,          TITLE_BATTING_SUMMARY,  TITLE_PITCHING_SUMMARY,
                               TITLE_BOX_SCORE,           TITLE_GAME_SUMMARY,     TITLE_GAME_INFORMATION,
                               TITLE_LEAGUE_SCORES,       TITLE_LEAGUE_STANDINGS, TITLE_NEWS_INJURIES,
                               TITLE_NEWS_SUSPENSIONS,    TITLE_NEWS_GENERAL,     TITLE_NEWS_TRADES,
                               TITLE_NEWS_PENDING_TRADES, TITLE_HALL_OF_FAME,     TITLE_SEASON_AWARDS,
                               TITLE_ALL_STAR_TEAMS,      TITLE_TEAM_SUMMARY};

// A text file rather than a picture, given without a folder.
constexpr const char* GAME_INFORMATION_FILE = "Manual Errata.txt";

// The values are part of the file names: Shell_LoadButtonBitmaps writes the kind with three
// digits, so BUTTON_TRADE loads 039U.bmp and its three companions. Renumbering a kind makes it
// load another button's pictures. Each value is written out, so the gaps stay as they are when a
// kind is added or removed.
enum ButtonKind {
    BUTTON_OK = 0,
    BUTTON_MAIN_MENU = 1,
    BUTTON_BACK = 2,
    BUTTON_SWAP = 3,
    BUTTON_VIEW = 4,
    BUTTON_INFO = 5,
    BUTTON_TEAM_SETTINGS = 6,
    BUTTON_HOME_BULLPEN = 7,
    BUTTON_VISITOR_BULLPEN = 8,
    BUTTON_PLAY_BALL = 9,
    BUTTON_CANCEL = 10,
    // Has the same caption as BUTTON_MAIN_MENU but is a kind of its own, with its own four files.
    BUTTON_NETWORK_MAIN_MENU = 11,
    BUTTON_OPEN_CUSTOM = 12,
    BUTTON_SELECT_ALL = 13,
    BUTTON_CLEAR_ALL = 14,
    // The first value after a gap: 15 is unused. From here on a kind no longer equals its row
    // number in BUTTON_ART, where this one is row 15.
    BUTTON_PRINT = 16,
    BUTTON_DOUBLE_SWITCH = 17,
    BUTTON_PREFERENCES = 18,
    BUTTON_BOX_SCORE = 19,
    BUTTON_BATTERS = 20,
    BUTTON_PITCHERS = 21,
    BUTTON_SEND = 23,
    BUTTON_PLAY_GAME = 27,
    BUTTON_CONTINUE = 32,
    BUTTON_START = 33,
    BUTTON_DRAFT_PLAYER = 34,
    BUTTON_AUTO_DRAFT = 35,
    BUTTON_ACCEPT = 38,
    BUTTON_TRADE = 39,
    BUTTON_NEGOTIATE = 40,
    // The two DH kinds stand at the outer ends of these four. Going from DH to no DH is therefore
    // one step up for right-handers, 45 to 46, but one step down for left-handers, 48 to 47.
    BUTTON_VS_RIGHT_DH = 45,
    BUTTON_VS_RIGHT = 46,
    BUTTON_VS_LEFT = 47,
    BUTTON_VS_LEFT_DH = 48,
    BUTTON_CUT_PLAYER = 49,
    BUTTON_DECLINE = 50,
    BUTTON_SCOUTING_REPORT = 52,
    BUTTON_SAVE = 53,
    BUTTON_BOX_SCORES = 54,
    BUTTON_SIM_GAME = 56,
    BUTTON_SIM_ALL = 57,
    BUTTON_SIM_SERIES = 58,
    BUTTON_GO = 59,
    BUTTON_PRINT_SCOUTING_REPORT = 60,
    BUTTON_SAVE_TO_FILE = 61,
    BUTTON_NET_PLAY = 62,
    BUTTON_DRAFT_RESULTS = 63,
    BUTTON_TEAM_LINEUP = 64,
    BUTTON_TEAM_ROTATION = 65,
    BUTTON_ROSTER = 66,
    BUTTON_START_PRACTICE = 76,
    BUTTON_DERBY_RESULTS = 77,
    BUTTON_TOP_DISTANCES = 78,
    BUTTON_TOP_SCORES = 79,
    BUTTON_DELETE_GAME = 83,
    BUTTON_SKIP = 84,
    BUTTON_SCHEDULE = 86,
    BUTTON_STANDINGS = 87,
    BUTTON_RESTORE = 88,
    BUTTON_GAME_SUMMARY = 89,
    BUTTON_HIGHLIGHTS = 90,
    BUTTON_SHOW_HIGHLIGHTS = 91,
    BUTTON_RANDOM_PITCHES = 94,
    BUTTON_ADVICE = 95,
    BUTTON_CLEAR_SCORES = 97,
    BUTTON_BATTING_STATS = 98,
    BUTTON_PITCHING_STATS = 99,
    BUTTON_FIELDING_STATS = 100,
    // The highest kind. The three-digit file number has room up to 999.
    BUTTON_SAVE_AS_HTML = 101,
};

// The usual width, and the one height: ButtonArt has a field for width but none for height.
constexpr int BUTTON_WIDTH = 104, BUTTON_HEIGHT = 28;

// What is needed to draw one button's pictures. Loading them needs only the kind, so a changed
// caption shows on screen only once the picture files are drawn again.
struct ButtonArt {
    // Find a row by this field and not by its index, since the kinds have gaps and the table has
    // none.
    ButtonKind kind;
    const char* pszCaption;
    // Stands before bPrimary, so a row that sets bPrimary by position must state the width too,
    // even when it is the usual one.
    int iWidth = BUTTON_WIDTH;
    bool bPrimary = false; ///< The way onward, in gold.
};

// One row for each ButtonKind, in the order of the enum. The widths in use are 64, 104, 124 and
// 160, chosen row by row; nothing here derives them from the caption, so a longer caption may need
// a wider step.
constexpr ButtonArt BUTTON_ART[] = {
    {BUTTON_OK, "OK", BUTTON_WIDTH, true},
    {BUTTON_MAIN_MENU, "Main Menu"},
    {BUTTON_BACK, "Back"},
    {BUTTON_SWAP, "Swap HOME and AWAY", 160},
    {BUTTON_VIEW, "VIEW", 64},
    {BUTTON_INFO, "INFO", 64},
    {BUTTON_TEAM_SETTINGS, "Team Settings"},
    {BUTTON_HOME_BULLPEN, "Home Bullpen"},
    {BUTTON_VISITOR_BULLPEN, "Visitor Bullpen"},
    {BUTTON_PLAY_BALL, "PLAY BALL!", 124, true},
    {BUTTON_CANCEL, "Cancel"},
    {BUTTON_NETWORK_MAIN_MENU, "Main Menu"},
    {BUTTON_OPEN_CUSTOM, "Open Custom"},
    {BUTTON_SELECT_ALL, "Select All"},
    {BUTTON_CLEAR_ALL, "Clear All"},
    {BUTTON_PRINT, "Print"},
    {BUTTON_DOUBLE_SWITCH, "Double Switch"},
    {BUTTON_PREFERENCES, "Preferences"},
    {BUTTON_BOX_SCORE, "Box Score"},
    {BUTTON_BATTERS, "Batters"},
    {BUTTON_PITCHERS, "Pitchers"},
    {BUTTON_SEND, "Send", 64},
    {BUTTON_PLAY_GAME, "Play Game", BUTTON_WIDTH, true},
    {BUTTON_CONTINUE, "Continue", BUTTON_WIDTH, true},
    {BUTTON_START, "START", BUTTON_WIDTH, true},
    {BUTTON_DRAFT_PLAYER, "Draft Player"},
    {BUTTON_AUTO_DRAFT, "Auto Draft"},
    {BUTTON_ACCEPT, "Accept", BUTTON_WIDTH, true},
    {BUTTON_TRADE, "TRADE", BUTTON_WIDTH, true},
    {BUTTON_NEGOTIATE, "Negotiate"},
    {BUTTON_VS_RIGHT_DH, "vs. Right/DH"},
    {BUTTON_VS_RIGHT, "vs. Right"},
    {BUTTON_VS_LEFT, "vs. Left"},
    {BUTTON_VS_LEFT_DH, "vs. Left/DH"},
    {BUTTON_CUT_PLAYER, "Cut Player"},
    {BUTTON_DECLINE, "Decline"},
    {BUTTON_SCOUTING_REPORT, "Scouting Report", 124},
    {BUTTON_SAVE, "Save"},
    {BUTTON_BOX_SCORES, "Box Scores"},
    {BUTTON_SIM_GAME, "SIM Game"},
    {BUTTON_SIM_ALL, "SIM All"},
    {BUTTON_SIM_SERIES, "SIM Series"},
    {BUTTON_GO, "GO", 64, true},
    {BUTTON_PRINT_SCOUTING_REPORT, "Print Scouting Report", 160},
    {BUTTON_SAVE_TO_FILE, "Save To File"},
    {BUTTON_NET_PLAY, "Net Play"},
    {BUTTON_DRAFT_RESULTS, "Show Draft Pick Results", 160},
    {BUTTON_TEAM_LINEUP, "Team Lineup"},
    {BUTTON_TEAM_ROTATION, "Team Rotation"},
    {BUTTON_ROSTER, "Roster"},
    {BUTTON_START_PRACTICE, "Start Practice", 124, true},
    {BUTTON_DERBY_RESULTS, "Derby Results", 124},
    {BUTTON_TOP_DISTANCES, "Top 20 Distances", 124},
    {BUTTON_TOP_SCORES, "Top 20 Scores", 124},
    {BUTTON_DELETE_GAME, "Delete Game"},
    {BUTTON_SKIP, "Skip"},
    {BUTTON_SCHEDULE, "Schedule"},
    {BUTTON_STANDINGS, "Standings"},
    {BUTTON_RESTORE, "Restore"},
    {BUTTON_GAME_SUMMARY, "Game Summary"},
    {BUTTON_HIGHLIGHTS, "Highlights"},
    {BUTTON_SHOW_HIGHLIGHTS, "SHOW HIGHLIGHTS", 160, true},
    {BUTTON_RANDOM_PITCHES, "Random Pitches", 124},
    {BUTTON_ADVICE, "Advice"},
    {BUTTON_CLEAR_SCORES, "Clear Scores"},
    {BUTTON_BATTING_STATS, "Batting Stats"},
    {BUTTON_PITCHING_STATS, "Pitching Stats"},
    {BUTTON_FIELDING_STATS, "Fielding Stats"},
    {BUTTON_SAVE_AS_HTML, "Save as HTML"},
};

/// A button's four files end in these letters: up, down, focused, disabled.
constexpr const char* BUTTON_STATE_LETTERS = "UDFX";

// The numbers are file names: Shell_DrawResourceBitmap turns 778 into "Resources\778.bmp" under
// the art folder. They have to match the files there, and the order of the enumerators means
// nothing.
enum ResourceBitmap {
    IDB_RATING_UNKNOWN = 155,
    IDB_RATING_GROUND = 157, ///< Drawn first, under a level's bar.
    IDB_DAY_GAME = 778,
    IDB_NIGHT_GAME = 1353,
};

/// The bars of the levels 1 to 10, and their widths.
constexpr int RATING_BAR_RESOURCES[] = {152, 138, 139, 140, 141, 142, 144, 147, 135, 136};
// Both arrays are indexed by level - 1: level 1 is resource 152 with width 7, and level 10 is
// resource 136 with width 76. The widths grow by 7 or 8 a level, but the resource numbers don't
// rise with the level, so they must be looked up and can't be computed. Keep the arrays equally
// long, and keep a level within 1 to 10 before indexing.
constexpr int RATING_BAR_WIDTHS[] = {7, 15, 23, 30, 38, 45, 53, 61, 68, 76};
// Shared by the bars of all levels; only the width varies.
constexpr int RATING_BAR_HEIGHT = 10;
