/*
 * Builds and runs the modal card of one player, with label texts beside three statistics lists
 * that share one place on the screen. The player travels through a file-level pointer, which has
 * to be set before the dialog is constructed, because the constructor copies it. OnInitDialog then
 * writes the labels once and fills the lists, and a change of the split fills the lists again.
 * Labels and rows come from free functions that need no window: they sum the season's statistics
 * and take derived ratings from a rated copy, so the stored record stays as it was.
 */
#include "shell/players/PlayerCard.h"

#include "app/Shell.h"
#include "base/Text.h"
#include "game/Batter.h"
#include "game/Pitcher.h"
#include "league/PlayerIndex.h"
#include "league/Ratings.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Ui.h"
#include "shell/players/PlayerTexts.h"
#include "shell/players/ScoutingReport.h"

#include <array>

namespace {

using enum CPlayerDetails_Dialog::ControlId;

// Counts the current season too: with a season of 2001 the rows reach from 2001 back to 1971.
constexpr int YEARS_SHOWN = 31;
// Used for the year rows and the career row alike, so that their averages can be compared. The
// fielding rows take no formulas.
constexpr StatFormulas CARD_FORMULAS = {.bSubtractSacrificeFlies = true, .bPerShownInnings = true};

// The order here is the order in which the rows are built, since ForEachYear walks this table in
// its outer loop. The text goes into the team column of the row.
constexpr struct {
    int iLevel;
    const char* pszText;
} LEVEL_PASSES[] = {{LEVEL_MAJORS, "MAJORS"}, {LEVEL_AAA, "AAA"}, {LEVEL_AA, "AA"}, {LEVEL_ROOKIE, " ROOKIE"}};

// By index into the record's pitches. The ids do not run on without gaps (1392, 1395, 1397 and so
// on), so a label can't be found by adding to IDC_PITCH_1.
constexpr int PITCH_LABELS[MAX_PITCH_ROWS] = {IDC_PITCH_1, IDC_PITCH_2, IDC_PITCH_3,
                                              IDC_PITCH_4, IDC_PITCH_5, IDC_PITCH_6};

/// By PlayerPosition less one.
constexpr int FAMILIARITY_LABELS[NUM_POSITIONS] = {
    IDC_AT_PITCHER,   IDC_AT_CATCHER,    IDC_AT_FIRST_BASE,   IDC_AT_SECOND_BASE, IDC_AT_THIRD_BASE,
    IDC_AT_SHORTSTOP, IDC_AT_LEFT_FIELD, IDC_AT_CENTER_FIELD, IDC_AT_RIGHT_FIELD, IDC_AT_DH};

// The place of "Total" in the split combo, counted from 0. The combo's index is handed on as the
// split itself, so the order of its items has to keep matching the values that the Stats_Sum
// functions expect.
constexpr int SPLIT_TOTAL = 2;

// Not owned. It is only the way into the next dialog, which keeps its own pointer from
// construction on, so a change here doesn't reach a card that is already open.
PlayerRecord* pPlayerCardPlayer = nullptr;

// The layout. Each value has its caption to the left of it.
constexpr int BIO_TOP = 126, ROW = 22, TENDENCY_TOP = 232;
constexpr int LIST_TOP = 382, LIST_BUTTONS_TOP = 346;

// A row is 22 high and its box 20, which leaves 2 between rows: row 2 of the top block starts at
// 126 + 2 * 22 = 170. Pass TENDENCY_TOP for the blocks below.
constexpr CRect Value(int x, int iRow, int iWidth, int iTop = BIO_TOP)
{
    return Box(x, iTop + iRow * ROW, iWidth, 20);
}

// The same sum as Value, so a caption and its value line up when they are given the same row and
// top. The widths leave a gap of 2: the caption "Age" ends at 20 + 62 = 82 and its value starts at
// 84.
constexpr CRect Caption(int x, int iRow, int iWidth, int iTop = BIO_TOP)
{
    return Box(x, iTop + iRow * ROW, iWidth, 20);
}

// Lays the ten positions out in two rows of five, 62 apart. The shortstop, position 6, has i = 5
// and so starts the second row at x = 470, y = 254; the designated hitter, i = 9, ends it at x =
// 718.
constexpr CRect FamiliarityCaption(int iPosition)
{
    const int i = iPosition - 1;
    return Box(470 + i % 5 * 62, TENDENCY_TOP + i / 5 * ROW, 26, 20);
}

// Starts where the caption ends, so the pair moves together. 26 for the caption and 34 for the
// value fill 60 of the 62 that a column has.
constexpr CRect FamiliarityValue(int iPosition)
{
    const CRect caption = FamiliarityCaption(iPosition);
    return Box(caption.right, caption.top, 34, 20);
}

// Most values start empty and are filled in by OnInitDialog through their ids, while captions
// share IDC_STATIC because nothing looks them up. The pitch labels start as "-", which is what
// stays on show for a slot without a pitch. The three lists lie in the same box and two start
// hidden; ShowList swaps them. The familiarities take up rows 0 and 1 of the fielding block, so
// the ranges there begin at row 2.
constexpr ControlLayout CONTROLS[] = {
    {CONTROL_HEADING, IDC_NAME, Box(92, 72, 520, 28), "", STYLE_NEW_GROUP},

    {CONTROL_LABEL, IDC_STATIC, Caption(20, 0, 62), "Age"},
    {CONTROL_LABEL, IDC_AGE, Value(84, 0, 48), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(20, 1, 62), "Throws"},
    {CONTROL_LABEL, IDC_THROWS, Value(84, 1, 48), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(20, 2, 62), "Bats"},
    {CONTROL_LABEL, IDC_BATS, Value(84, 2, 48), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(146, 0, 74), "Arm"},
    {CONTROL_LABEL, IDC_ARM, Value(222, 0, 48), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(146, 1, 74), "Position"},
    {CONTROL_LABEL, IDC_POSITION, Value(222, 1, 48), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(146, 2, 74), "Speed"},
    {CONTROL_LABEL, IDC_SPEED, Value(222, 2, 48), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(284, 0, 92), "Complexion"},
    {CONTROL_LABEL, IDC_COMPLEXION, Value(378, 0, 106), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(284, 1, 92), "Facial Hair"},
    {CONTROL_LABEL, IDC_FACIAL_HAIR, Value(378, 1, 106), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(284, 2, 92), "Stance"},
    {CONTROL_LABEL, IDC_STANCE, Value(378, 2, 106), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(498, 0, 58), "Height"},
    {CONTROL_LABEL, IDC_HEIGHT, Value(558, 0, 56), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(498, 1, 58), "Weight"},
    {CONTROL_LABEL, IDC_WEIGHT, Value(558, 1, 56), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(498, 2, 58), "Injured"},
    {CONTROL_LABEL, IDC_INJURED, Value(558, 2, 56), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(624, 2, 44), "Role"},
    {CONTROL_LABEL, IDC_ROLE, Value(670, 2, 110), "", STYLE_CENTER},

    {CONTROL_HEADING, IDC_STATIC, Box(20, 200, 160, 24), "BATTING"},
    {CONTROL_LABEL, IDC_STATIC, Caption(20, 0, 104, TENDENCY_TOP), "Pull %"},
    {CONTROL_LABEL, IDC_PULL, Value(126, 0, 48, TENDENCY_TOP), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(20, 1, 104, TENDENCY_TOP), "Middle %"},
    {CONTROL_LABEL, IDC_MIDDLE, Value(126, 1, 48, TENDENCY_TOP), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(20, 2, 104, TENDENCY_TOP), "Opposite %"},
    {CONTROL_LABEL, IDC_OPPOSITE, Value(126, 2, 48, TENDENCY_TOP), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(20, 3, 104, TENDENCY_TOP), "Ground Ball %"},
    {CONTROL_LABEL, IDC_GROUND_BALLS, Value(126, 3, 48, TENDENCY_TOP), "", STYLE_CENTER},

    {CONTROL_HEADING, IDC_STATIC, Box(196, 200, 200, 24), "PITCHING"},
    {CONTROL_LABEL, IDC_PITCH_1, Value(196, 0, 126, TENDENCY_TOP), "-", STYLE_CENTER},
    {CONTROL_LABEL, IDC_PITCH_2, Value(196, 1, 126, TENDENCY_TOP), "-", STYLE_CENTER},
    {CONTROL_LABEL, IDC_PITCH_3, Value(196, 2, 126, TENDENCY_TOP), "-", STYLE_CENTER},
    {CONTROL_LABEL, IDC_PITCH_4, Value(326, 0, 126, TENDENCY_TOP), "-", STYLE_CENTER},
    {CONTROL_LABEL, IDC_PITCH_5, Value(326, 1, 126, TENDENCY_TOP), "-", STYLE_CENTER},
    {CONTROL_LABEL, IDC_PITCH_6, Value(326, 2, 126, TENDENCY_TOP), "-", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(196, 3, 82, TENDENCY_TOP), "Endurance"},
    {CONTROL_LABEL, IDC_ENDURANCE, Value(280, 3, 40, TENDENCY_TOP), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(326, 3, 80, TENDENCY_TOP), "Ground %"},
    {CONTROL_LABEL, IDC_PITCH_GROUND_BALLS, Value(408, 3, 44, TENDENCY_TOP), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(196, 4, 82, TENDENCY_TOP), "Delivery"},
    {CONTROL_LABEL, IDC_DELIVERY, Value(280, 4, 172, TENDENCY_TOP), "", STYLE_CENTER},

    {CONTROL_HEADING, IDC_STATIC, Box(470, 200, 200, 24), "FIELDING"},
    {CONTROL_LABEL, IDC_STATIC, FamiliarityCaption(POSITION_PITCHER), "P"},
    {CONTROL_LABEL, IDC_AT_PITCHER, FamiliarityValue(POSITION_PITCHER), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, FamiliarityCaption(POSITION_CATCHER), "C"},
    {CONTROL_LABEL, IDC_AT_CATCHER, FamiliarityValue(POSITION_CATCHER), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, FamiliarityCaption(POSITION_FIRST_BASE), "1B"},
    {CONTROL_LABEL, IDC_AT_FIRST_BASE, FamiliarityValue(POSITION_FIRST_BASE), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, FamiliarityCaption(POSITION_SECOND_BASE), "2B"},
    {CONTROL_LABEL, IDC_AT_SECOND_BASE, FamiliarityValue(POSITION_SECOND_BASE), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, FamiliarityCaption(POSITION_THIRD_BASE), "3B"},
    {CONTROL_LABEL, IDC_AT_THIRD_BASE, FamiliarityValue(POSITION_THIRD_BASE), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, FamiliarityCaption(POSITION_SHORTSTOP), "SS"},
    {CONTROL_LABEL, IDC_AT_SHORTSTOP, FamiliarityValue(POSITION_SHORTSTOP), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, FamiliarityCaption(POSITION_LEFT_FIELD), "LF"},
    {CONTROL_LABEL, IDC_AT_LEFT_FIELD, FamiliarityValue(POSITION_LEFT_FIELD), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, FamiliarityCaption(POSITION_CENTER_FIELD), "CF"},
    {CONTROL_LABEL, IDC_AT_CENTER_FIELD, FamiliarityValue(POSITION_CENTER_FIELD), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, FamiliarityCaption(POSITION_RIGHT_FIELD), "RF"},
    {CONTROL_LABEL, IDC_AT_RIGHT_FIELD, FamiliarityValue(POSITION_RIGHT_FIELD), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, FamiliarityCaption(POSITION_DH), "DH"},
    {CONTROL_LABEL, IDC_AT_DH, FamiliarityValue(POSITION_DH), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(470, 2, 120, TENDENCY_TOP), "Infield Range"},
    {CONTROL_LABEL, IDC_INFIELD_RANGE, Value(592, 2, 60, TENDENCY_TOP), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(470, 3, 120, TENDENCY_TOP), "Outfield Range"},
    {CONTROL_LABEL, IDC_OUTFIELD_RANGE, Value(592, 3, 60, TENDENCY_TOP), "", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, Caption(470, 4, 120, TENDENCY_TOP), "Hands"},
    {CONTROL_LABEL, IDC_HANDS, Value(592, 4, 60, TENDENCY_TOP), "", STYLE_CENTER},

    {CONTROL_BUTTON, IDC_BATTING_STATS, Box(20, LIST_BUTTONS_TOP, BUTTON_WIDTH, BUTTON_HEIGHT), "Batting Stats"},
    {CONTROL_BUTTON, IDC_PITCHING_STATS, Box(132, LIST_BUTTONS_TOP, BUTTON_WIDTH, BUTTON_HEIGHT), "Pitching Stats"},
    {CONTROL_BUTTON, IDC_FIELDING_STATS, Box(244, LIST_BUTTONS_TOP, BUTTON_WIDTH, BUTTON_HEIGHT), "Fielding Stats"},
    {CONTROL_LABEL, IDC_STATIC, Box(620, LIST_BUTTONS_TOP + 2, 56, 24), "Split"},
    {CONTROL_COMBO, IDC_SPLIT, Box(680, LIST_BUTTONS_TOP + 2, 100, 24), "vs. L|vs. R|Total"},
    {CONTROL_CANVAS, IDC_BATTING_LIST, Box(20, LIST_TOP, 760, ListHeight(10))},
    {CONTROL_CANVAS, IDC_PITCHING_LIST, Box(20, LIST_TOP, 760, ListHeight(10)), "", STYLE_HIDDEN},
    {CONTROL_CANVAS, IDC_FIELDING_LIST, Box(20, LIST_TOP, 760, ListHeight(10)), "", STYLE_HIDDEN},

    {CONTROL_BUTTON, IDC_SCOUTING_REPORT, FooterButton(0, 124), "Scouting Report"},
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
};

std::string Tenths(float fValue)
{
    return Text_Format("%.1f", fValue);
}

// Makes the cells that all three lists have in common. The list's columns are made for players, so
// the year stands in the player column and the level in the team column. The grades come from the
// record passed in and not from that year's statistics, so they are the same in each row of a
// card.
CPlayerListRow YearRow(const PlayerRecord& player, std::string_view year, std::string_view level, int iAge)
{
    CPlayerListRow row;
    row.SetText(STATCOL_PLAYER, year);
    row.SetText(STATCOL_TEAM, level);
    row[STATCOL_AGE] = static_cast<float>(iAge);
    std::int8_t aiGrades[NUM_GRADES];
    Player_ComputeGrades(&player, aiGrades);
    const std::pair<StatColumn, PlayerGrade> grades[] = {
        {STATCOL_HITTING, GRADE_HITTING}, {STATCOL_POWER, GRADE_POWER},         {STATCOL_EYE, GRADE_EYE},
        {STATCOL_ARM, GRADE_ARM},         {STATCOL_FIELDING, GRADE_FIELDING},   {STATCOL_RUNNING, GRADE_RUNNING},
        {STATCOL_CONTROL, GRADE_CONTROL}, {STATCOL_ENDURANCE, GRADE_ENDURANCE}, {STATCOL_STUFF, GRADE_STUFF}};
    for (const auto& [kind, grade] : grades)
        row[kind] = aiGrades[grade];
    return row;
}

/// Rates him from his statistics and age, on a copy.
PlayerRecord Rated(const PlayerRecord& player)
{
    // Player_UpdateRatings works on the record it is pointed to, and looking at a card must not
    // change the season's own.
    PlayerRecord copy = player;
    Player_UpdateRatings(&copy);
    return copy;
}

// True as soon as one count differs from 0; an empty list gives false.
bool AnyOf(std::initializer_list<float> counts)
{
    for (const float fCount : counts)
        if (fCount != 0)
            return true;
    return false;
}

// A single count is enough: a line with one game and no at-bat still gets its row.
bool HasBatted(const BattingTotals& t)
{
    return AnyOf({t.fGames, t.fAtBats, t.fHits, t.fDoubles, t.fTriples, t.fHomeRuns, t.fRuns, t.fRunsBattedIn, t.fWalks,
                  t.fStrikeouts, t.fStolenBases, t.fCaughtStealing});
}

// Looks at more than outs, so a pitcher who gave up runs without getting anyone out still has a
// line.
bool HasPitched(const PitchingTotals& t)
{
    return AnyOf({t.fWins,          t.fLosses,   t.fSaves,     t.fBlownSaves,  t.fGames,          t.fGamesStarted,
                  t.fCompleteGames, t.fShutouts, t.fOuts,      t.fStrikeouts,  t.fWalks,          t.fHits,
                  t.fDoubles,       t.fTriples,  t.fHomeRuns,  t.fStolenBases, t.fCaughtStealing, t.fBalks,
                  t.fWildPitches,   t.fRuns,     t.fEarnedRuns});
}

// The caller sums one position at a time, so this answers for that position alone.
bool HasFielded(const FieldingTotals& t)
{
    return AnyOf({t.fGames, t.fPutouts, t.fAssists, t.fDoublePlays, t.fErrors});
}

/// Calls `visit(year, level pass)` for the rows of the card, in the order it shows them.
void ForEachYear(auto visit)
{
    // Levels outside, years inside: all seasons in the Majors come before the first one in AAA.
    // That makes 4 * 31 = 124 visits, whether or not he played, so the visitor has to drop the
    // empty ones.
    for (const auto& pass : LEVEL_PASSES)
        for (int iYear = g_season.iYear; iYear > g_season.iYear - YEARS_SHOWN; --iYear)
            visit(iYear, pass);
}

// The shared path of the batting and the pitching list. The caller names the totals type and
// passes the functions that sum it, test it for being empty and write it into a row; all three
// have to fit that type.
template <class Totals>
std::vector<CPlayerListRow> BuildRows(const PlayerRecord& player, int iSplit, auto sum, auto hasPlayed, auto fill)
{
    // Rated once and outside the loop, as the ratings don't depend on the year or level of a row.
    const PlayerRecord rated = Rated(player);
    std::vector<CPlayerListRow> rows;
    ForEachYear([&](int iYear, const auto& pass) {
        // New for each year and level, so nothing is carried over from the row before.
        Totals totals;
        sum(&g_season.playerStats, &totals, player.id, iSplit, iYear, pass.iLevel);
        if (!hasPlayed(totals))
            return;
        // His age in that season, counted back from today's: a player of 30 in 2001 gets 30 - 2001
        // + 1998 = 27 in the row for 1998.
        rows.push_back(YearRow(rated, std::to_string(iYear), pass.pszText, player.iAge - g_season.iYear + iYear));
        fill(rows.back(), totals, CARD_FORMULAS);
    });
    // Added without asking hasPlayed, so even a player with no statistics gets one row. It covers
    // the Majors only, so the minor-league rows above it don't add up into it.
    Totals career;
    sum(&g_season.playerStats, &career, player.id, iSplit, YEAR_CAREER, LEVEL_MAJORS);
    rows.push_back(YearRow(rated, "CAREER", "-", player.iAge));
    fill(rows.back(), career, CARD_FORMULAS);
    return rows;
}

/// A fielder keeps a repertoire for the day he is sent to the mound in a lost cause, but it is no part of who he is.
void AddPitchingTexts(std::vector<std::pair<int, std::string>>& texts, const PlayerRecord& rated)
{
    // Only these three labels are set to "-" here. The pitch labels get no entry at all and keep
    // the "-" of the layout.
    if (!Player_IsPitcher(&rated)) {
        for (const int iId : {IDC_ENDURANCE, IDC_PITCH_GROUND_BALLS, IDC_DELIVERY})
            texts.emplace_back(iId, "-");
        return;
    }
    texts.emplace_back(IDC_ENDURANCE, Tenths(rated.fEndurance));
    texts.emplace_back(IDC_PITCH_GROUND_BALLS, Tenths(100 * rated.fPitchGroundBallShare));
    texts.emplace_back(IDC_DELIVERY, Pitcher_GetStyleName(rated.iDelivery));
    // Stops at the number of labels, so a longer repertoire can't run past the end of
    // PITCH_LABELS.
    for (int i = 0; i < std::min<int>(rated.nPitchTypes, MAX_PITCH_ROWS); ++i) {
        const PitchRow& pitch = rated.aPitches[i];
        // The usage is a fraction: 0.35 shows as "35%". Each pitch is rounded by itself, so the
        // shares needn't add up to 100; three equal thirds read 33% each.
        texts.emplace_back(PITCH_LABELS[i],
                           Text_Format("%s %.0f%%", Shell_GetPitchName(pitch.iType), pitch.fUsage * 100));
    }
}

} // namespace

// Takes effect for dialogs constructed afterwards. The record has to outlive the card, which keeps
// the pointer.
void Shell_SetPlayerCardPlayer(PlayerRecord* pPlayer)
{
    pPlayerCardPlayer = pPlayer;
}

// Sets the player first because the dialog's constructor reads him. Returns when the card is
// closed.
void Shell_ShowPlayerCard(PlayerRecord* pPlayer)
{
    Shell_SetPlayerCardPlayer(pPlayer);
    CPlayerDetails_Dialog().DoModal();
}

// Gives pairs of control id and text, so the card's content can be had without a window. The first
// block, arm and speed included, is read from the record as stored; the shares, ranges, hands,
// familiarities and pitching values come from the rated copy.
std::vector<std::pair<int, std::string>> PlayerCard_GetLabelTexts(const PlayerRecord& player)
{
    // The height is kept in inches: 74 gives 74 / 12 = 6 and 74 % 12 = 2, shown as 6' 2". An
    // injury of 15 days reads "Yes, 15d", and 0 days "No".
    std::vector<std::pair<int, std::string>> texts = {
        {IDC_NAME, Text_Format(" %s %s", player.achFirstName, player.achLastName)},
        {IDC_AGE, std::to_string(player.iAge)},
        {IDC_THROWS, Shell_GetHandText(player.iThrows)},
        {IDC_BATS, Shell_GetHandText(player.iBats)},
        {IDC_ARM, Tenths(player.fArm)},
        {IDC_POSITION, Shell_GetPositionText(player.iMainPosition)},
        {IDC_SPEED, Tenths(player.fSpeed)},
        {IDC_COMPLEXION, Shell_GetComplexionText(player.iSkin)},
        {IDC_FACIAL_HAIR, player.bFacialHair ? "Yes" : "No"},
        {IDC_STANCE, Batter_GetStanceName(player.iStance)},
        {IDC_ROLE, Shell_GetRoleText(player.iRole)},
        {IDC_HEIGHT, Text_Format("%d' %d\"", player.iHeight / 12, player.iHeight % 12)},
        {IDC_WEIGHT, std::to_string(player.iWeight)},
        {IDC_INJURED, player.nInjuryDays > 0 ? Text_Format("Yes, %dd", player.nInjuryDays) : "No"},
    };

    const PlayerRecord rated = Rated(player);
    // The record keeps the shares as fractions; the card shows percentages.
    const std::pair<int, float> tenths[] = {
        {IDC_PULL, 100 * rated.fPullShare},         {IDC_MIDDLE, 100 * rated.fMiddleShare},
        {IDC_OPPOSITE, 100 * rated.fOppositeShare}, {IDC_GROUND_BALLS, 100 * rated.fGroundBallShare},
        {IDC_INFIELD_RANGE, rated.fInfieldRange},   {IDC_OUTFIELD_RANGE, rated.fOutfieldRange}};
    for (const auto& [iId, fValue] : tenths)
        texts.emplace_back(iId, Tenths(fValue));
    // Three decimals, because one would blur the differences: 0.975 and 0.982 would both read 1.0.
    texts.emplace_back(IDC_HANDS, Text_Format("%.3f", rated.fHands));
    AddPitchingTexts(texts, rated);
    // The familiarities and FAMILIARITY_LABELS share one index, the position less one, so the
    // order of that table matters.
    for (int i = 0; i < NUM_POSITIONS; ++i)
        texts.emplace_back(FAMILIARITY_LABELS[i], Tenths(rated.afFamiliarity[i]));
    return texts;
}

std::vector<CPlayerListRow> PlayerCard_BuildBattingRows(const PlayerRecord& player, int iSplit)
{
    return BuildRows<BattingTotals>(player, iSplit, Stats_SumBatting, HasBatted, Row_SetBatting);
}

std::vector<CPlayerListRow> PlayerCard_BuildPitchingRows(const PlayerRecord& player, int iSplit)
{
    return BuildRows<PitchingTotals>(player, iSplit, Stats_SumPitching, HasPitched, Row_SetPitching);
}

// Has its own loop instead of BuildRows because it needs the position around the years, and has
// neither a split nor a career row.
std::vector<CPlayerListRow> PlayerCard_BuildFieldingRows(const PlayerRecord& player)
{
    const PlayerRecord rated = Rated(player);
    std::vector<CPlayerListRow> rows;
    // The position is the outermost order: all levels and years of one position come before the
    // next, counting down to the pitcher. A player with games at two positions in one season gets
    // a row for each.
    for (int iPosition = POSITION_DH; iPosition >= POSITION_PITCHER; --iPosition) {
        ForEachYear([&](int iYear, const auto& pass) {
            FieldingTotals totals;
            Stats_SumFielding(&g_season.playerStats, &totals, player.id, iYear, iPosition, pass.iLevel);
            if (!HasFielded(totals))
                return;
            rows.push_back(YearRow(rated, std::to_string(iYear), pass.pszText, player.iAge - g_season.iYear + iYear));
            // The year rows of different positions look alike otherwise, so each has to carry its
            // position.
            rows.back().SetPosition(iPosition);
            Row_SetFielding(rows.back(), totals);
        });
    }
    return rows;
}

// The player is fixed here for the life of the dialog. He may be null; the card then opens with
// empty labels and lists.
CPlayerDetails_Dialog::CPlayerDetails_Dialog()
    : CShellDialog({FULL_SCREEN, CONTROLS}, "PlayerDetails.bmp"), pPlayer(pPlayerCardPlayer)
{
}

void CPlayerDetails_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDC_SCOUTING_REPORT, BUTTON_SCOUTING_REPORT);
    SetButtonKind(IDC_BATTING_STATS, BUTTON_BATTING_STATS);
    SetButtonKind(IDC_PITCHING_STATS, BUTTON_PITCHING_STATS);
    SetButtonKind(IDC_FIELDING_STATS, BUTTON_FIELDING_STATS);
    // Has to come before FillLists, which reads the selection to choose the split.
    Combo(IDC_SPLIT).SetCurSel(SPLIT_TOTAL);

    const std::pair<CPlayerListCtrl*, std::pair<int, ColumnView>> lists[] = {
        {&batting, {IDC_BATTING_LIST, VIEW_CAREER_BATTING}},
        {&pitching, {IDC_PITCHING_LIST, VIEW_LEADER_PITCHING}},
        {&fielding, {IDC_FIELDING_LIST, VIEW_LEADER_FIELDING}}};
    // Each list is tied to its canvas and given its columns before FillLists hands it rows.
    for (const auto& [pList, place] : lists) {
        pList->SubclassDlgItem(place.first, this);
        pList->ShowCareerColumns(place.second);
        pList->SortByColumn(0, false);
        // The rows are seasons of one player and not players, so there is nothing to drag or to
        // open a popup for.
        pList->bDragEnabled = pList->bPopupsEnabled = false;
    }
    if (pPlayer) {
        // Written only here: the label texts don't depend on the split, so a new choice in the
        // combo leaves them alone.
        for (const auto& [iId, text] : PlayerCard_GetLabelTexts(*pPlayer))
            Label(iId).SetWindowText(text);
        FillLists();
    }
    // A pitcher's card opens on his pitching, any other on batting. The null test comes first, so
    // Player_IsPitcher isn't asked about a missing player.
    ShowList(pPlayer && Player_IsPitcher(pPlayer) ? IDC_PITCHING_STATS : IDC_BATTING_STATS);

    OnClick(IDC_BATTING_STATS, [this] { ShowList(IDC_BATTING_STATS); });
    OnClick(IDC_PITCHING_STATS, [this] { ShowList(IDC_PITCHING_STATS); });
    OnClick(IDC_FIELDING_STATS, [this] { ShowList(IDC_FIELDING_STATS); });
    // Refills all three lists, hidden ones too, so the buttons only have to switch between lists
    // that are up to date.
    OnSelect(IDC_SPLIT, [this] { FillLists(); });
    OnClick(IDC_SCOUTING_REPORT, [this] { Shell_ShowScoutingReport(Player_GetId(pPlayer)); });
}

// Called when the card opens and again for each new split. SetRows gets complete new rows each
// time.
void CPlayerDetails_Dialog::FillLists()
{
    if (!pPlayer)
        return;
    // Shows the wait cursor until the function returns. The work is considerable: 125 sums each
    // for batting and pitching, and 10 positions * 124 = 1240 for fielding.
    const CWaitCursor waiting;
    // A negative index, for no selection, becomes 0, the first item of the combo.
    const int iSplit = std::max(Combo(IDC_SPLIT).GetCurSel(), 0);
    batting.SetRows(PlayerCard_BuildBattingRows(*pPlayer, iSplit));
    pitching.SetRows(PlayerCard_BuildPitchingRows(*pPlayer, iSplit));
    // Takes no split, so these rows are the same whatever the combo says.
    fielding.SetRows(PlayerCard_BuildFieldingRows(*pPlayer));
}

// Takes the id of a button, not of a list, and finds the list through the pairs. Going through all
// three each time leaves one list visible and its button disabled, whatever was on show before. An
// id that is none of the three would hide every list.
void CPlayerDetails_Dialog::ShowList(int iButtonId)
{
    const std::pair<int, int> pairs[] = {{IDC_BATTING_STATS, IDC_BATTING_LIST},
                                         {IDC_PITCHING_STATS, IDC_PITCHING_LIST},
                                         {IDC_FIELDING_STATS, IDC_FIELDING_LIST}};
    for (const auto& [iButton, iList] : pairs) {
        Item(iList).ShowWindow(iButton == iButtonId);
        // The button of the list on show stays down.
        Button(iButton).EnableWindow(iButton != iButtonId);
    }
}

void CPlayerDetails_Dialog::OnPaint(CDC& dc)
{
    // Comes first, so that the logo and the photo are drawn over what the base class paints.
    CShellDialog::OnPaint(dc);
    // The logo stands to the left of the name, whose heading begins at x = 92; the photo goes to
    // the right, above the role.
    Shell_DrawTeamLogo(Shell_GetPlayerTeamIndex(pPlayer), true, 20, 60, this);
    Shell_DrawPlayerPhoto(this, pPlayer, 716, 62);
}
