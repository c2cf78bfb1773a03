/*
 * Finds the players who meet every filled-in criterion and lists them with their batting and
 * pitching statistics. One table, FIND_CRITERIA, drives it all: the layout of the fields, the
 * reading of the form and the tests, and its index is also the slot of a request's entry. The
 * dialog reads its fields into a request, the search walks the candidates of the chosen level,
 * sums each one's statistics for the chosen period and keeps those who match. Two lists share one
 * place on the screen; the one shown also decides whose photo and logo are painted.
 */
#include "shell/players/PlayerSearch.h"

#include "app/ShellArt.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "league/PlayerIndex.h"
#include "league/Ratings.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Ui.h"
#include "shell/players/FreeAgents.h"
#include "shell/players/PlayerRows.h"
#include "shell/players/PlayerTexts.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

using enum CFindPlayer_Dialog::ControlId;

/// What the criteria compare: the player, and his totals for the period and level of the search.
struct SearchValues {
    // Borrowed from the season's records; the getters read ratings and names through it that the
    // sums don't hold.
    const PlayerRecord* pPlayer;
    BattingTotals batting, battingVsLeft, battingVsRight;
    PitchingTotals pitching;
    FieldingTotals fielding;
    std::int8_t aiGrades[NUM_GRADES];
};

using ValueGetter = float (*)(const SearchValues&);

/// Where a field stands on the screen: in one of the three columns of criteria, or above them.
enum FieldPlace { PLACE_TOP, PLACE_GRADES, PLACE_BATTING, PLACE_PITCHING };

// One row of the table behind both the screen and the search. The getter is null for the kinds
// that Holds tests straight from the player's record; each other kind calls it, so a new row of
// such a kind must supply one.
struct FindCriterion {
    int iControlId;
    CriterionKind kind;
    ValueGetter value;
    const char* pszCaption;
    FieldPlace place;
    int iRow;
    const char* pszItems = nullptr; ///< A list's items; null for a box to type into.
};

// A player without at-bats counts as 0 instead of dividing by zero, so he fails any positive
// minimum.
float Average(float fHits, float fAtBats)
{
    return fAtBats > 0 ? fHits / fAtBats : 0.0f;
}

/// Innings as the search compares them: never quite 0, so that an ERA always has a divisor.
float SearchInnings(const SearchValues& v)
{
    return v.pitching.fOuts > 0 ? v.pitching.fOuts / 3 : 0.000033333334f;
}

float AllowedAcrossPitches(const PlayerRecord& pitcher, auto rate)
{
    float fSum = 0;
    for (const PitchRow& row : pitcher.aPitches)
        fSum += row.fUsage * rate(row.allowed);
    return fSum;
}

// Being a template on the grade, it yields a plain function for each one, which fits the table's
// getter pointer without a lambda per row.
template <PlayerGrade grade>
float Grade(const SearchValues& v)
{
    return v.aiGrades[grade];
}

// Holds compares the chosen item's index with the player's main position, so the items must stay
// in the order of the position numbers.
constexpr const char* POSITION_ITEMS = "Any Position|Pitcher|Catcher|First Baseman|Second Baseman|Third "
                                       "Baseman|Shortstop|Left Fielder|Center Fielder|Right Fielder";

// clang-format off
constexpr FindCriterion FIND_CRITERIA[NUM_FIND_CRITERIA] = {
    {IDC_POSITION, CRIT_POSITION, nullptr, "Position", PLACE_TOP, 1, POSITION_ITEMS},
    {IDC_FIND_FIRST_NAME, CRIT_FIRST_NAME, nullptr, "First Name", PLACE_TOP, 0},
    {IDC_FIND_LAST_NAME, CRIT_LAST_NAME, nullptr, "Last Name", PLACE_TOP, 0},
    {IDC_PERIOD, CRIT_EQUALS, [](const SearchValues&) { return 0.0f; }, "Period", PLACE_TOP, 1,
     "Today|This Season|Last Season|Career"},
    {IDC_FIND_GRADE_HITTING, CRIT_AT_LEAST, Grade<GRADE_HITTING>, "Hitting", PLACE_GRADES, 0},
    {IDC_FIND_GRADE_POWER, CRIT_AT_LEAST, Grade<GRADE_POWER>, "Power", PLACE_GRADES, 1},
    {IDC_FIND_GRADE_EYE, CRIT_AT_LEAST, Grade<GRADE_EYE>, "Eye", PLACE_GRADES, 2},
    {IDC_FIND_GRADE_ARM, CRIT_AT_LEAST, Grade<GRADE_ARM>, "Arm", PLACE_GRADES, 3},
    {IDC_FIND_GRADE_CONTROL, CRIT_AT_LEAST, Grade<GRADE_CONTROL>, "Control", PLACE_GRADES, 4},
    {IDC_FIND_GRADE_ENDURANCE, CRIT_AT_LEAST, Grade<GRADE_ENDURANCE>, "Endurance", PLACE_GRADES, 5},
    {IDC_FIND_GRADE_STUFF, CRIT_AT_LEAST, Grade<GRADE_STUFF>, "Stuff", PLACE_GRADES, 6},
    {IDC_FIND_GRADE_FIELDING, CRIT_AT_LEAST, Grade<GRADE_FIELDING>, "Fielding", PLACE_GRADES, 7},
    {IDC_FIND_GRADE_RUNNING, CRIT_AT_LEAST, Grade<GRADE_RUNNING>, "Running", PLACE_GRADES, 8},
    {IDC_FIND_GRADE_THROWING, CRIT_AT_LEAST, Grade<GRADE_ARM>, "Throwing", PLACE_GRADES, 9},
    {IDC_FIND_BAT_BATS, CRIT_HAND, [](const SearchValues& v) { return float(v.pPlayer->iBats); }, "Bats", PLACE_BATTING, 0, "L|R|S"},
    {IDC_FIND_BAT_AT_BATS, CRIT_AT_LEAST, [](const SearchValues& v) { return v.batting.fAtBats; }, "At-Bats", PLACE_BATTING, 1},
    {IDC_FIND_BAT_RUNS, CRIT_AT_LEAST, [](const SearchValues& v) { return v.batting.fRuns; }, "Runs", PLACE_BATTING, 2},
    {IDC_FIND_BAT_RBI, CRIT_AT_LEAST, [](const SearchValues& v) { return v.batting.fRunsBattedIn; }, "RBI", PLACE_BATTING, 3},
    {IDC_FIND_BAT_WALKS, CRIT_AT_LEAST, [](const SearchValues& v) { return v.batting.fWalks; }, "Walks", PLACE_BATTING, 8},
    {IDC_FIND_BAT_STRIKEOUTS, CRIT_AT_LEAST, [](const SearchValues& v) { return v.batting.fStrikeouts; }, "Strikeouts", PLACE_BATTING, 9},
    {IDC_FIND_BAT_STOLEN_BASES, CRIT_AT_LEAST, [](const SearchValues& v) { return v.batting.fStolenBases; }, "Stolen Bases", PLACE_BATTING, 10},
    {IDC_FIND_BAT_HITS, CRIT_AT_LEAST, [](const SearchValues& v) { return v.batting.fHits; }, "Hits", PLACE_BATTING, 11},
    {IDC_FIND_BAT_HOME_RUNS, CRIT_AT_LEAST, [](const SearchValues& v) { return v.batting.fHomeRuns; }, "Home Runs", PLACE_BATTING, 4},
    {IDC_FIND_BAT_SLG_PLUS_AVG, CRIT_AT_LEAST,
     [](const SearchValues& v) {
         const ProfileLine& line = v.pPlayer->battingLine;
         // Total bases: each hit counts one, and the extra bases are added on top. 150 hits with
         // 30 doubles, 5 triples and 20 home runs make 150 + 30 + 10 + 60 = 250, which over 500
         // at-bats is a slugging of .500.
         const float fBases = line.fHits + line.fDoubles + 2 * line.fTriples + 3 * line.fHomeRuns;
         // The slugging half comes from the player's own batting line and the average half from
         // the sums of the period, so only the second changes with the period searched.
         return Average(fBases, line.fAtBats) + Average(v.batting.fHits, v.batting.fAtBats);
     },
     "SLG + AVG", PLACE_BATTING, 5},
    {IDC_FIND_BAT_AVG_VS_L, CRIT_AT_LEAST, [](const SearchValues& v) { return Average(v.battingVsLeft.fHits, v.battingVsLeft.fAtBats); },
     "AVG vs. L", PLACE_BATTING, 6},
    {IDC_FIND_BAT_AVG_VS_R, CRIT_AT_LEAST, [](const SearchValues& v) { return Average(v.battingVsRight.fHits, v.battingVsRight.fAtBats); },
     "AVG vs. R", PLACE_BATTING, 7},
    {IDC_FIND_BAT_OBP_VS_L, CRIT_AT_LEAST, [](const SearchValues& v) { return v.pPlayer->batting.afOnBase[HAND_LEFT]; }, "OBP vs. L", PLACE_BATTING, 12},
    {IDC_FIND_BAT_OBP_VS_R, CRIT_AT_LEAST, [](const SearchValues& v) { return v.pPlayer->batting.afOnBase[HAND_RIGHT]; }, "OBP vs. R", PLACE_BATTING, 13},
    {IDC_FIND_BAT_SLG_VS_L, CRIT_AT_LEAST, [](const SearchValues& v) { return v.pPlayer->batting.afSlugging[HAND_LEFT]; }, "SLG vs. L", PLACE_BATTING, 14},
    {IDC_FIND_BAT_SLG_VS_R, CRIT_AT_LEAST, [](const SearchValues& v) { return v.pPlayer->batting.afSlugging[HAND_RIGHT]; }, "SLG vs. R", PLACE_BATTING, 15},
    {IDC_FIND_PITCH_THROWS, CRIT_HAND, [](const SearchValues& v) { return float(v.pPlayer->iThrows); }, "Throws", PLACE_PITCHING, 0, "L|R"},
    {IDC_FIND_PITCH_GAMES, CRIT_AT_LEAST, [](const SearchValues& v) { return v.pitching.fGames; }, "Games", PLACE_PITCHING, 1},
    {IDC_FIND_PITCH_INNINGS, CRIT_AT_LEAST, SearchInnings, "Innings", PLACE_PITCHING, 2},
    {IDC_FIND_PITCH_ERA_AT_MOST, CRIT_AT_MOST, [](const SearchValues& v) { return v.pitching.fEarnedRuns * 9 / SearchInnings(v); },
     "ERA at most", PLACE_PITCHING, 9},
    {IDC_FIND_PITCH_STARTS, CRIT_AT_LEAST, [](const SearchValues& v) { return v.pitching.fGamesStarted; }, "Starts", PLACE_PITCHING, 3},
    {IDC_FIND_PITCH_SHUTOUTS, CRIT_AT_LEAST, [](const SearchValues& v) { return v.pitching.fShutouts; }, "Shutouts", PLACE_PITCHING, 4},
    {IDC_FIND_PITCH_STRIKEOUTS, CRIT_AT_LEAST, [](const SearchValues& v) { return v.pitching.fStrikeouts; }, "Strikeouts", PLACE_PITCHING, 5},
    {IDC_FIND_PITCH_WALKS_AT_MOST, CRIT_AT_MOST, [](const SearchValues& v) { return v.pitching.fWalks; }, "Walks at most", PLACE_PITCHING, 7},
    {IDC_FIND_PITCH_SAVES, CRIT_AT_LEAST, [](const SearchValues& v) { return v.pitching.fSaves; }, "Saves", PLACE_PITCHING, 6},
    {IDC_FIND_PITCH_OPPONENTS_AVG_VS_L, CRIT_AT_MOST,
     [](const SearchValues& v) { return AllowedAcrossPitches(*v.pPlayer, [](const RateSplits& r) { return r.afAverage[HAND_LEFT]; }); },
     "Opp. AVG vs. L", PLACE_PITCHING, 10},
    {IDC_FIND_PITCH_OPPONENTS_AVG_VS_R, CRIT_AT_MOST,
     [](const SearchValues& v) { return AllowedAcrossPitches(*v.pPlayer, [](const RateSplits& r) { return r.afAverage[HAND_RIGHT]; }); },
     "Opp. AVG vs. R", PLACE_PITCHING, 11},
    {IDC_FIND_PITCH_OPPONENTS_SLG, CRIT_AT_MOST,
     [](const SearchValues& v) {
         // Both sides count equally, whatever the mix of batters: .400 and .500 give .450 for the
         // pitch, before it is weighted by its usage.
         return AllowedAcrossPitches(*v.pPlayer, [](const RateSplits& r) { return (r.afSlugging[0] + r.afSlugging[1]) / 2; });
     },
     "Opp. SLG", PLACE_PITCHING, 12},
    {IDC_FIND_FIELDING_NOW, CRIT_AT_LEAST, [](const SearchValues& v) { return v.pPlayer->fPositionFielding; }, "Fielding Now", PLACE_GRADES, 11},
    {IDC_FIND_PUTOUTS, CRIT_AT_LEAST, [](const SearchValues& v) { return v.fielding.fPutouts; }, "Putouts", PLACE_GRADES, 12},
    {IDC_FIND_ASSISTS, CRIT_AT_LEAST, [](const SearchValues& v) { return v.fielding.fAssists; }, "Assists", PLACE_GRADES, 13},
    {IDC_FIND_DOUBLE_PLAYS, CRIT_AT_LEAST, [](const SearchValues& v) { return v.fielding.fDoublePlays; }, "Double Plays", PLACE_GRADES, 14},
};
// clang-format on

/// The pitching fields, which only a search that may find pitchers offers.
constexpr int PITCHING_FIELDS[] = {IDC_FIND_PITCH_THROWS,
                                   IDC_FIND_PITCH_GAMES,
                                   IDC_FIND_PITCH_INNINGS,
                                   IDC_FIND_PITCH_ERA_AT_MOST,
                                   IDC_FIND_PITCH_STARTS,
                                   IDC_FIND_PITCH_SHUTOUTS,
                                   IDC_FIND_PITCH_STRIKEOUTS,
                                   IDC_FIND_PITCH_WALKS_AT_MOST,
                                   IDC_FIND_PITCH_SAVES,
                                   IDC_FIND_PITCH_OPPONENTS_AVG_VS_L,
                                   IDC_FIND_PITCH_OPPONENTS_AVG_VS_R,
                                   IDC_FIND_PITCH_OPPONENTS_SLG};

// Pixels. The three columns and the gaps between them must end before LIST_LEFT, where the player
// lists begin.
constexpr int CRITERIA_TOP = 160, ROW = 24, CAPTION_WIDTH = 96, FIELD_WIDTH = 42, LIST_LEFT = 480;

constexpr int ColumnLeft(FieldPlace place)
{
    // Each column is 96 + 42 + 8 = 146 wide, so grades start at 16, batting at 162 and pitching at
    // 308. PLACE_TOP would land off the screen to the left, which is why FieldBoxes handles it
    // first.
    return 16 + (place - PLACE_GRADES) * (CAPTION_WIDTH + FIELD_WIDTH + 8);
}

// Gives the caption's box first and the field's second, the order in which BuildControls unpacks
// them.
constexpr std::pair<CRect, CRect> FieldBoxes(const FindCriterion& criterion)
{
    if (criterion.place == PLACE_TOP) {
        constexpr int LEFTS[] = {16, 260, 16, 526};
        const int iColumn = criterion.iControlId == IDC_FIND_LAST_NAME ? 1 : criterion.iControlId == IDC_PERIOD ? 3 : 0;
        // Row 0 lies at 66 and row 1 at 100; the Level caption and list among the fixed controls
        // use that same 100 to stand in line with Position and Period.
        const int y = 66 + criterion.iRow * 34;
        return {Box(LEFTS[iColumn], y, 84, 24), Box(LEFTS[iColumn] + 86, y, iColumn == 3 ? 160 : 150, 24)};
    }
    const int x = ColumnLeft(criterion.place), y = CRITERIA_TOP + criterion.iRow * ROW;
    // A list is a little wider than a typing box; its 46 still fit within the 8 pixels left
    // between columns.
    const int iWidth = criterion.pszItems ? 46 : FIELD_WIDTH;
    return {Box(x, y, CAPTION_WIDTH, 22), Box(x + CAPTION_WIDTH, y, iWidth, 22)};
}

// Must equal the number of entries in BuildControls' fixed array: a smaller number doesn't
// compile, and a larger one leaves empty controls at the end.
constexpr int NUM_FIXED_CONTROLS = 13;

// Lays out the whole dialog at compile time: a caption and a field for each criterion, then the
// fixed controls. The array's size counts two controls per criterion, so a new row in the table
// needs no change here.
constexpr std::array<ControlLayout, NUM_FIXED_CONTROLS + 2 * NUM_FIND_CRITERIA> BuildControls()
{
    std::array<ControlLayout, NUM_FIXED_CONTROLS + 2 * NUM_FIND_CRITERIA> controls{};
    int i = 0;
    for (const FindCriterion& criterion : FIND_CRITERIA) {
        const auto [caption, field] = FieldBoxes(criterion);
        controls[i++] = {CONTROL_LABEL, IDC_STATIC, caption, criterion.pszCaption};
        // Whether a criterion has items decides the control's kind; the initial dialog setup,
        // ReadRequest and OnClear make the same test to know which kind they face.
        controls[i++] = {criterion.pszItems ? CONTROL_COMBO : CONTROL_EDIT, criterion.iControlId, field,
                         criterion.pszItems ? criterion.pszItems : ""};
    }
    // The two list canvases take the same box, the pitching one hidden at first; ShowPitching
    // swaps them. The FIELDING heading stands at grid row 10, between the grades in rows 0 to 9
    // and the fielding fields from row 11 on.
    const ControlLayout fixed[NUM_FIXED_CONTROLS] = {
        {CONTROL_LABEL, IDC_STATIC, Box(260, 100, 84, 24), "Level"},
        {CONTROL_COMBO, IDC_LEVEL, Box(346, 100, 150, 24), "Majors|AAA|AA|Rookie-A|Inactive|DL|Free Agent|Any"},
        {CONTROL_HEADING, IDC_STATIC, Box(ColumnLeft(PLACE_GRADES), CRITERIA_TOP - 26, 140, 22), "AT LEAST"},
        {CONTROL_HEADING, IDC_STATIC, Box(ColumnLeft(PLACE_BATTING), CRITERIA_TOP - 26, 140, 22), "BATTING"},
        {CONTROL_HEADING, IDC_STATIC, Box(ColumnLeft(PLACE_PITCHING), CRITERIA_TOP - 26, 140, 22), "PITCHING"},
        {CONTROL_HEADING, IDC_STATIC, Box(ColumnLeft(PLACE_GRADES), CRITERIA_TOP + 10 * ROW, 140, 22), "FIELDING"},
        {CONTROL_BUTTON, IDC_SHOW_BATTING, Box(LIST_LEFT, CRITERIA_TOP - 2, 148, BUTTON_HEIGHT), "Show Batting Stats"},
        {CONTROL_BUTTON, IDC_SHOW_PITCHING, Box(LIST_LEFT + 156, CRITERIA_TOP - 2, 148, BUTTON_HEIGHT),
         "Show Pitching Stats"},
        {CONTROL_CANVAS, IDC_BATTING_LIST, Box(LIST_LEFT, CRITERIA_TOP + 34, 304, ListHeight(21))},
        {CONTROL_CANVAS, IDC_PITCHING_LIST, Box(LIST_LEFT, CRITERIA_TOP + 34, 304, ListHeight(21)), "", STYLE_HIDDEN},
        {CONTROL_BUTTON, IDC_FIND, FooterButton(0), "FIND"},
        {CONTROL_BUTTON, IDC_CLEAR, FooterButton(1), "CLEAR"},
        {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
    };
    for (const ControlLayout& control : fixed)
        controls[i++] = control;
    return controls;
}

constexpr auto CONTROLS = BuildControls();

// Separates whom to look at from which statistics to sum, since the two differ for free agents:
// they are found by their status, but their sums are taken over any level.
struct LevelChoice {
    int iScan;  ///< The PlayerLevel that the walk takes, or LEVEL_CUT and LEVEL_ANY for the whole index.
    int iStats; ///< The level key of the sums.
};

// Indexed by the selected item of the Level list, so its order must follow that list's items from
// Majors to Any.
constexpr LevelChoice LEVEL_CHOICES[] = {{LEVEL_MAJORS, LEVEL_MAJORS},
                                         {LEVEL_AAA, LEVEL_AAA},
                                         {LEVEL_AA, LEVEL_AA},
                                         {LEVEL_ROOKIE, LEVEL_ROOKIE},
                                         {LEVEL_INACTIVE, LEVEL_INACTIVE},
                                         {LEVEL_DISABLED, LEVEL_DISABLED},
                                         {LEVEL_CUT, LEVEL_ANY},
                                         {LEVEL_ANY, LEVEL_ANY}};

// Turns the chosen period into the year key of the statistics. Last season is the current year
// less one, and a value that matches no case is taken as the whole career.
int PeriodYear(int iPeriodItem)
{
    switch (iPeriodItem) {
    case PERIOD_TODAY: return YEAR_GAME;
    case PERIOD_THIS_SEASON: return g_season.iYear;
    case PERIOD_LAST_SEASON: return g_season.iYear - 1;
    default: return YEAR_CAREER;
    }
}

// Gathers everything a criterion could ask for in one go, whether or not it was filled in, so the
// getters stay simple lookups. It runs once for each candidate and is the costly part of a search.
SearchValues Sum(const PlayerRecord* pPlayer, int iYear, int iLevel)
{
    const StatsTree* pTree = &g_season.playerStats;
    SearchValues v{.pPlayer = pPlayer,
                   .batting = Stats_GetBatting(pTree, pPlayer->id, iYear, HAND_BOTH, iLevel),
                   .battingVsLeft = Stats_GetBatting(pTree, pPlayer->id, iYear, HAND_LEFT, iLevel),
                   .battingVsRight = Stats_GetBatting(pTree, pPlayer->id, iYear, HAND_RIGHT, iLevel),
                   .pitching = Stats_GetPitching(pTree, pPlayer->id, iYear, HAND_BOTH, iLevel),
                   .fielding = Stats_GetFielding(pTree, pPlayer->id, iYear, POSITION_ANY, iLevel),
                   .aiGrades = {}};
    Player_ComputeGrades(pPlayer, v.aiGrades);
    return v;
}

// Tests one entry that has text; MatchesAll leaves out the empty ones.
bool Holds(const FindCriterion& criterion, const CriterionEntry& entry, const SearchValues& v)
{
    const PlayerRecord& player = *v.pPlayer;
    switch (criterion.kind) {
    case CRIT_FIRST_NAME: return Text_EqualNoCase(entry.text, player.achFirstName);
    case CRIT_LAST_NAME: return Text_EqualNoCase(entry.text, player.achLastName);
    // Any Position, like no selection, lets everyone through; otherwise the item's index must be
    // the player's main position.
    case CRIT_POSITION: return entry.iSelection <= POSITION_NONE || entry.iSelection == player.iMainPosition;
    // The item's index is compared directly with the hand's value, so the items L, R and S must
    // keep the order of the hand constants.
    case CRIT_HAND: return static_cast<float>(entry.iSelection) == criterion.value(v);
    // Text that doesn't start with a number reads as 0. An entry of .300 keeps a player at .312
    // and one exactly at the limit, as the bound is inclusive here and in the next case.
    case CRIT_AT_LEAST: return std::strtof(entry.text.c_str(), nullptr) <= criterion.value(v);
    case CRIT_AT_MOST: return std::strtof(entry.text.c_str(), nullptr) >= criterion.value(v);
    // Serves the period, whose items read as 0 and whose getter returns 0, so it rejects nobody;
    // the period takes effect through PeriodYear instead.
    case CRIT_EQUALS: return std::strtof(entry.text.c_str(), nullptr) == criterion.value(v);
    }
    return false;
}

// An entry without text sets no condition. The first that fails ends the test, and the index pairs
// entry and table row, so both must keep the same order.
bool MatchesAll(const SearchRequest& request, const SearchValues& values)
{
    for (int iSlot = 0; iSlot < NUM_FIND_CRITERIA; ++iSlot)
        if (!request.entries[iSlot].text.empty() && !Holds(FIND_CRITERIA[iSlot], request.entries[iSlot], values))
            return false;
    return true;
}

// Every find goes into both lists, whatever his position, so switching between batting and
// pitching shows the same players in the same order.
void AddRows(SearchResult& result, PlayerRecord* pPlayer, const SearchValues& sums)
{
    const int iTeam = Shell_GetPlayerTeamIndex(pPlayer);
    const std::string team = iTeam == NO_TEAM ? "NONE" : Shell_GetTeamListName(iTeam);
    result.batting.push_back(PlayerRow_FillBatting(pPlayer, sums.batting, team, ""));
    result.pitching.push_back(PlayerRow_FillPitching(pPlayer, sums.pitching, team, ""));
}

/// Calls `visit(player)` for every player whom a search at this level looks at, in the order of the walk.
void ForEachCandidate(const LevelChoice& level, auto visit)
{
    // Free agents and Any are sought in the index of all players, since a man without a club
    // stands on no roster. Any leaves out the ids from FIRST_ALL_STAR_ID up.
    if (level.iScan == LEVEL_CUT || level.iScan == LEVEL_ANY) {
        for (auto& [id, player] : g_season.players.byId)
            if (level.iScan == LEVEL_ANY ? player.id < FIRST_ALL_STAR_ID : Player_IsFreeAgent(player))
                visit(&player);
        return;
    }
    // The other levels are sought on the clubs' rosters, where a slot may be empty and each player
    // carries his own level.
    for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam)
        for (PlayerRecord* pPlayer : g_season.aTeams[iTeam].apRoster)
            if (pPlayer && pPlayer->iLevel == level.iScan)
                visit(pPlayer);
}

} // namespace

SearchResult PlayerSearch_Run(const SearchRequest& request)
{
    SearchResult result;
    // A request without any text finds nobody rather than everybody. A chosen period or position
    // counts as text, though, so either alone lists everyone who passes it at that level.
    if (std::ranges::all_of(request.entries, &std::string::empty, &CriterionEntry::text))
        return result;
    // No selection comes as -1, which must not index the table; such a request searches the
    // Majors.
    const bool bKnownLevel = request.iLevelItem >= 0 && request.iLevelItem < std::ssize(LEVEL_CHOICES);
    const LevelChoice level = LEVEL_CHOICES[bKnownLevel ? request.iLevelItem : SEARCH_MAJORS];
    const int iYear = PeriodYear(request.iPeriodItem);
    ForEachCandidate(level, [&](PlayerRecord* pPlayer) {
        const SearchValues sums = Sum(pPlayer, iYear, level.iStats);
        if (MatchesAll(request, sums))
            AddRows(result, pPlayer, sums);
    });
    // The newest find goes on top.
    std::ranges::reverse(result.batting);
    // Reversed like the batting rows, so that a row number means the same player in both lists.
    std::ranges::reverse(result.pitching);
    return result;
}

CFindPlayer_Dialog::CFindPlayer_Dialog() : CShellDialog({FULL_SCREEN, CONTROLS}, "FindPlayer.bmp") {}

void CFindPlayer_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    // The lists must be attached to their canvases before their columns can be set up.
    batting.SubclassDlgItem(IDC_BATTING_LIST, this);
    pitching.SubclassDlgItem(IDC_PITCHING_LIST, this);
    batting.ShowColumns(VIEW_LEADER_BATTING);
    pitching.ShowColumns(VIEW_LEADER_PITCHING);
    // The rows here are only to be looked at: a player can't be dragged out of them, nor does a
    // popup open.
    for (CPlayerListCtrl* pList : {&batting, &pitching})
        pList->bDragEnabled = pList->bPopupsEnabled = false;
    Combo(IDC_POSITION).SetCurSel(POSITION_NONE);
    Combo(IDC_LEVEL).SetCurSel(SEARCH_MAJORS);
    Combo(IDC_PERIOD).SetCurSel(PERIOD_THIS_SEASON);
    // Number boxes take at most six characters, enough for 0.3125; the two name boxes keep their
    // full length.
    for (const FindCriterion& criterion : FIND_CRITERIA)
        if (!criterion.pszItems && criterion.kind != CRIT_FIRST_NAME && criterion.kind != CRIT_LAST_NAME)
            Edit(criterion.iControlId).LimitText(6);

    OnSelect(IDC_POSITION, [this] { OnPositionChanged(); });
    OnClick(IDC_FIND, [this] { OnFind(); });
    OnClick(IDC_CLEAR, [this] { OnClear(); });
    OnClick(IDC_SHOW_BATTING, [this] { ShowPitching(false); });
    OnClick(IDC_SHOW_PITCHING, [this] { ShowPitching(true); });
    // A click in a list can select another player, and the photo and logo are drawn by OnPaint, so
    // the dialog must be repainted.
    Shell_MapListSignal(this, WM_LBUTTONDOWN, [this] { Invalidate(); });
}

// The pitching fields are open only while the search may find pitchers. Closing one keeps its
// text, which counts again once the position allows it.
void CFindPlayer_Dialog::OnPositionChanged()
{
    const int iPosition = Combo(IDC_POSITION).GetCurSel();
    for (const int iId : PITCHING_FIELDS)
        Item(iId).EnableWindow(iPosition == POSITION_NONE || iPosition == POSITION_PITCHER);
}

// Copies the form into a request that the search can use without the dialog. Each entry goes into
// the slot of its row in the table.
SearchRequest CFindPlayer_Dialog::ReadRequest() const
{
    SearchRequest request;
    for (int iSlot = 0; iSlot < NUM_FIND_CRITERIA; ++iSlot) {
        const FindCriterion& criterion = FIND_CRITERIA[iSlot];
        const CWnd& field = Item(criterion.iControlId);
        // A disabled field keeps an empty entry, so a pitching limit typed earlier doesn't quietly
        // rule out every shortstop.
        if (!field.IsWindowEnabled())
            continue;
        CriterionEntry& entry = request.entries[iSlot];
        if (criterion.pszItems) {
            entry.iSelection = Combo(criterion.iControlId).GetCurSel();
            // An empty text marks a list without a selection as unused; the index alone couldn't,
            // because MatchesAll looks only at the text.
            entry.text = entry.iSelection < 0 ? "" : Combo(criterion.iControlId).GetText(entry.iSelection);
        } else {
            // Trimmed, so that a box holding nothing but blanks sets no condition.
            entry.text = std::string(Text_Trim(field.GetWindowText()));
        }
    }
    request.iLevelItem = Combo(IDC_LEVEL).GetCurSel();
    request.iPeriodItem = Combo(IDC_PERIOD).GetCurSel();
    return request;
}

void CFindPlayer_Dialog::OnFind()
{
    // Shows the wait cursor until the function returns, as the search and the filling of both
    // lists happen before that.
    const CWaitCursor waiting;
    SearchResult result = PlayerSearch_Run(ReadRequest());
    batting.SetRows(std::move(result.batting));
    pitching.SetRows(std::move(result.pitching));
    Invalidate();
}

// Empties the typed criteria, the two hand lists and the results. Position, level and period keep
// their choice, so the next search starts from the same group of players.
void CFindPlayer_Dialog::OnClear()
{
    for (const FindCriterion& criterion : FIND_CRITERIA)
        if (!criterion.pszItems)
            Item(criterion.iControlId).SetWindowText("");
    // These lists have no item for either hand, so only the absence of a selection lifts the
    // condition.
    for (const int iId : {IDC_FIND_BAT_BATS, IDC_FIND_PITCH_THROWS})
        Combo(iId).SetCurSel(-1);
    batting.SetRows({});
    pitching.SetRows({});
    Invalidate();
}

// Exactly one of the two lists is visible at a time. Each keeps its own selection, so the repaint
// may bring up another player's photo.
void CFindPlayer_Dialog::ShowPitching(bool bPitching)
{
    bShowPitching = bPitching;
    batting.ShowWindow(!bPitching);
    pitching.ShowWindow(bPitching);
    Invalidate();
}

void CFindPlayer_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    Shell_PaintSeasonDate(dc);
    const CPlayerListCtrl& shown = bShowPitching ? pitching : batting;
    // Without a selected row there is no player to draw, and -1 must not index the rows.
    if (shown.GetSelection() < 0)
        return;
    // The rows point to the season's own records, which therefore must outlive the results on
    // display.
    const PlayerRecord* pPlayer = shown.GetRows()[shown.GetSelection()].pSource;
    Shell_DrawPlayerPhoto(this, pPlayer, 700, 62);
    Shell_DrawTeamLogo(Shell_GetPlayerTeamIndex(pPlayer), true, 636, 80, this);
}
