/*
 * Shows how a home run derby ended and the two top 20 tables, as three pages in one window.
 * Opening it saves the bests, then fills a column for each of four participants; ShowPage shows
 * either these columns or one text table and remembers the choice in iPage. OnPaint reads iPage to
 * draw places and photos on the results page, or just a heading on the others. Clearing the scores
 * goes through ShowPage again, so the visible table is rebuilt from the derby block.
 */
#include "shell/setup/HRDerbyResultsDialog.h"

#include "base/Text.h"
#include "field/park/StadiumTable.h"
#include "game/Derby.h"
#include "game/Sides.h"
#include "league/Prefs.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Theme.h"
#include "shell/setup/PracticeGames.h"

namespace {

using enum CHRDerbyResults_Dialog::ControlId;

constexpr const char* PLACES[] = {"1st", "2nd", "3rd", "4th"};
constexpr COLORREF WINNER_COLOR = RGB(255, 0, 0);
constexpr int PITCH_COLUMN_WIDTH = 60, DISTANCE_COLUMN_WIDTH = 102;
constexpr int PAGE_BUTTON_WIDTH = 124;
/// The best-swings table's team column, up to the stadium's.
constexpr std::size_t DERBY_TEAM_CHARS = 19;

constexpr CRect InColumn(int iParticipant, int y, int iHeight)
{
    return Box(22 + 192 * iParticipant, y, 180, iHeight);
}

constexpr ControlLayout Name(int i)
{
    return {CONTROL_LABEL, IDC_FIRST_NAME + i, InColumn(i, 68, 22), " < None >", STYLE_CENTER};
}

constexpr ControlLayout Results(int i)
{
    return {CONTROL_CANVAS, IDC_FIRST_LIST + i, InColumn(i, 186, ListHeight(18))};
}

constexpr ControlLayout Score(int i)
{
    return {CONTROL_LABEL, IDC_FIRST_SCORE + i, InColumn(i, 494, 56), "", STYLE_WRAP};
}

constexpr CRect PageButton(int iPlace)
{
    return FooterButton(0, PAGE_BUTTON_WIDTH).Moved(iPlace * (PAGE_BUTTON_WIDTH + 12), 0);
}

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
    {CONTROL_BUTTON, IDC_RESULTS, PageButton(0), "Derby Results"},
    {CONTROL_BUTTON, IDC_DISTANCES, PageButton(1), "Top 20 Distances"},
    {CONTROL_BUTTON, IDC_SCORES, PageButton(2), "Top 20 Scores"},
    {CONTROL_BUTTON, IDC_CLEAR, FooterButton(-2), "Clear Scores"},
    Name(0),
    Results(0),
    Score(0),
    Name(1),
    Results(1),
    Score(1),
    Name(2),
    Results(2),
    Score(2),
    Name(3),
    Results(3),
    Score(3),
    {CONTROL_TEXT_VIEW, IDC_TABLE, Box(22, 72, 756, 470)},
};

const PlayerRecord* GetParticipant(int i)
{
    return i < g_pGame->derby.nParticipants ? g_pGame->aTeams[SIDE_HOME].aLineup[i].pPlayer : nullptr;
}

// Pads with blanks up to the column but cuts nothing: a line already longer keeps its length and
// the text follows directly, so a long field pushes the rest to the right.
void AppendAt(std::string& line, std::size_t iColumn, std::string_view text)
{
    line.resize(std::max(line.size(), iColumn), ' ');
    line += text;
}

// Pitch numbers come from the slot, not from the row: with slot 1 not thrown, the list reads 1, 3,
// 4.
std::vector<CPlayerListRow> ListSwings(const DerbyParticipant& participant)
{
    std::vector<CPlayerListRow> rows;
    for (int i = 0; i < g_pGame->derby.nOuts; ++i) {
        const DerbySwing& swing = participant.aSwings[i];
        if (swing.nDistance == DERBY_NOT_THROWN)
            continue;
        const char* pszNote = swing.iResult == DERBY_HOME_RUN ? " (HR)" : swing.iResult == DERBY_FOUL ? " (Foul)" : "";
        CPlayerListRow& row = rows.emplace_back();
        row[STATCOL_PITCH] = static_cast<float>(i + 1);
        row.SetText(STATCOL_DISTANCE, Text_Format("%d%s", swing.nDistance, pszNote));
    }
    return rows;
}

} // namespace

CHRDerbyResults_Dialog::CHRDerbyResults_Dialog() : CShellDialog({FULL_SCREEN, CONTROLS}, "HRD_Scores.bmp") {}

void CHRDerbyResults_Dialog::OnInitDialog()
{
    Prefs_SaveHomeRunBests();
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDC_RESULTS, BUTTON_DERBY_RESULTS);
    SetButtonKind(IDC_DISTANCES, BUTTON_TOP_DISTANCES);
    SetButtonKind(IDC_SCORES, BUTTON_TOP_SCORES);
    SetButtonKind(IDC_CLEAR, BUTTON_CLEAR_SCORES);
    for (int i = 0; i < MAX_DERBY_PARTICIPANTS; ++i)
        FillParticipant(i);
    TextView(IDC_TABLE).SetWordWrap(false);
    ShowPage(IDC_RESULTS);

    for (const int iButton : {IDC_RESULTS, IDC_DISTANCES, IDC_SCORES})
        OnClick(iButton, [this, iButton] { ShowPage(iButton); });
    OnClick(IDC_CLEAR, [this] { OnClearScores(); });
}

// Runs for empty columns too, since every list needs its window and columns set up; only the rows,
// name and score depend on a participant.
void CHRDerbyResults_Dialog::FillParticipant(int iParticipant)
{
    const HomeRunDerbyBlock& derby = g_pGame->derby;
    CPlayerListCtrl& list = aLists[iParticipant];
    list.SubclassDlgItem(IDC_FIRST_LIST + iParticipant, this);
    list.bDragEnabled = list.bPopupsEnabled = false;
    list.SetSortable(false);
    list.ShowColumns(VIEW_DERBY);
    if (const PlayerRecord* pPlayer = GetParticipant(iParticipant)) {
        const DerbyParticipant& participant = derby.aParticipants[iParticipant];
        list.SetRows(ListSwings(participant));
        Label(IDC_FIRST_NAME + iParticipant).SetWindowText(Game_GetFullName(*pPlayer));
        Label(IDC_FIRST_SCORE + iParticipant)
            .SetWindowText(
                Text_Format(" %s\n %s\n Score: %d",
                            Derby_Leads(derby, iParticipant, &DerbyParticipant::nHomeRuns) ? "Most HRs: 500" : "",
                            Derby_Leads(derby, iParticipant, &DerbyParticipant::nLongest) ? "Distance: 500" : "",
                            participant.nScore));
        // With all scores at 0 nobody is coloured, not even the participant in first place.
        if (participant.nScore > 0 && Derby_FindParticipantByPlace(derby, 1) == iParticipant)
            for (const int iFirstLabel : {IDC_FIRST_NAME, IDC_FIRST_SCORE})
                Label(iFirstLabel + iParticipant).SetTextColor(WINNER_COLOR);
    }
    list.SetColumnWidth(0, PITCH_COLUMN_WIDTH);
    list.SetColumnWidth(1, DISTANCE_COLUMN_WIDTH);
}

// A page is named by its button, and the current one's button is disabled, which shows where the
// player is and prevents a useless rebuild. On the results page the text is filled too, with the
// best scores, but stays hidden.
void CHRDerbyResults_Dialog::ShowPage(int iButton)
{
    iPage = iButton;
    for (const int iOther : {IDC_RESULTS, IDC_DISTANCES, IDC_SCORES})
        Item(iOther).EnableWindow(iOther != iPage);
    for (int i = 0; i < MAX_DERBY_PARTICIPANTS; ++i)
        ShowItems({IDC_FIRST_NAME + i, IDC_FIRST_LIST + i, IDC_FIRST_SCORE + i}, iPage == IDC_RESULTS);

    const HomeRunDerbyBlock& derby = g_pGame->derby;
    const bool bDistances = iPage == IDC_DISTANCES;
    CRichEditCtrl& table = TextView(IDC_TABLE);
    table.ShowWindow(iPage != IDC_RESULTS);
    table.SetWindowText("");
    table.AppendText(Derby_BuildTop20Text(bDistances ? derby.bestDistances : derby.bestScores, bDistances),
                     {.iHeight = 12, .face = FONT_FIXED}, COLOR_BLACK);
    table.ScrollToTop();
    Invalidate();
}

// The base paints first, since the headings and photos go on top of its picture. A table page
// takes its heading from its own button's caption, so the two cannot differ.
void CHRDerbyResults_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    dc.SetFont({22, true, true});
    dc.SetTextColor(THEME_GOLD);
    if (iPage != IDC_RESULTS) {
        dc.DrawText(Item(iPage).GetWindowText(), {400, 0, 778, BACKDROP_HEADER_BOTTOM}, DT_RIGHT | DT_VCENTER);
        return;
    }
    // Goes by place, not by column: if participant 3, counted from 0, came second, "2nd" and the
    // photo go into the last column.
    for (int iPlace = 1; iPlace <= g_pGame->derby.nParticipants; ++iPlace) {
        const int iParticipant = Derby_FindParticipantByPlace(g_pGame->derby, iPlace);
        const CRect card = InColumn(iParticipant, 94, PLAYER_PHOTO.cy);
        Shell_DrawPlayerPhoto(this, GetParticipant(iParticipant), card.left + 20, card.top);
        dc.DrawText(PLACES[iPlace - 1], {card.Center().x, card.top, card.right, card.bottom}, DT_CENTER | DT_VCENTER);
    }
}

void CHRDerbyResults_Dialog::OnClearScores()
{
    if (Ui_MessageBox("Are you sure you want to clear all the Home Run Derby Top 20 scores?", MB_YESNO) != IDYES)
        return;
    // The copy allows a way back: if the emptied tables cannot be saved, the old ones return, so
    // the screen does not show scores as cleared when that was never stored.
    const HomeRunDerbyBlock before = g_pGame->derby;
    Prefs_ClearHomeRunBests();
    if (!Prefs_SaveHomeRunBests())
        g_pGame->derby = before;
    ShowPage(iPage);
}

// The headings start after a newline that takes up index 0, so their columns are one higher than
// the rows': PLAYER at 31 stands over names at 30, TEAM at 53 over clubs at 52. Moving one of a
// pair means moving the other as well.
std::string Derby_BuildTop20Text(const HomeRunDerbyBest& table, bool bDistances)
{
    std::string text = "\n";
    AppendAt(text, bDistances ? 18 : 19, bDistances ? "DISTANCE" : "SCORE");
    AppendAt(text, 31, "PLAYER");
    AppendAt(text, 53, "TEAM");
    AppendAt(text, 73, "STADIUM");
    text += "\n\n";
    // The rank counts empty entries too, so a skipped one leaves a gap in the numbers rather than
    // moving later ones up.
    for (int iRank = 0; const DerbyBestEntry& entry : table.aEntries) {
        ++iRank;
        if (entry.nValue == 0)
            continue;
        std::string line;
        AppendAt(line, 9, Text_Format(" %2d.", iRank));
        AppendAt(line, 18, Text_Format("%5d", entry.nValue));
        // An entry whose player is not found keeps its rank and value, and the rest of its line
        // stays empty.
        if (const PlayerRecord* pPlayer = Shell_GetRosterPlayer(entry.iTeam, entry.iRosterSlot)) {
            AppendAt(line, 30, Game_GetFullName(*pPlayer));
            AppendAt(line, 52, Season_ClubName(g_season, entry.iTeam, DERBY_TEAM_CHARS));
            AppendAt(line, 72, entry.iStadium < STADIUM_COUNT ? STADIUM_TABLE[entry.iStadium].pszName : "");
        }
        text += line + "\n";
    }
    return text;
}
