/*
 * Runs the pitching practice setup screen around one block in g_pGame, which holds the chosen
 * pitcher and batter as pointers with their ids beside them. A roster load turns the ids into
 * pointers; a pick in the popup sets a pointer, and ShowPlayers then writes the ids back and
 * refreshes the controls. Painting reads the same block, so a handler changes the block and
 * invalidates instead of drawing. OK checks the choices, stores them, builds the game, saves the
 * preferences and starts the match, in that order.
 */
#include "shell/setup/PitchingPracticeDialog.h"

#include "league/PlayerIndex.h"
#include "league/Prefs.h"
#include "league/Roster.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Theme.h"
#include "shell/setup/PlayerSelectDialog.h"
#include "shell/setup/PracticeGames.h"

#include <algorithm>

namespace {

using enum CPitchingPractice_Dialog::ControlId;
using Shared = CPracticeSetup_Dialog;

// The cards are painted, not controls, while the buttons and headings that lie on them are placed
// in CONTROLS by their own coordinates. Moving a card therefore means moving its items too: the
// pitcher's card covers y 316 to 426, and his button sits at 366.
constexpr CRect PITCHER_CARD = Box(122, 316, 332, 110), BATTER_CARD = Box(122, 436, 332, 110);

/// As they lie on the pad, row by row.
constexpr struct {
    PitchType iType;
    const char* pszName;
} PITCH_KEYS[] = {
    {PITCH_SCREWBALL, "Screwball"}, {PITCH_CHANGE_UP, "Change Up"}, {PITCH_KNUCKLEBALL, "Knuckleball"},
    {PITCH_SLIDER, "Slider"},       {PITCH_FASTBALL, "Fastball"},   {PITCH_CURVE, "Curve"},
    {PITCH_SINKER, "Sinker"},       {PITCH_FORKBALL, "Forkball"},   {PITCH_SPLIT_FINGER, "Split Finger"},
};

constexpr ControlLayout Caption(int y, const char* pszCaption)
{
    return {CONTROL_LABEL, IDC_STATIC, Box(138, y, 100, 24), pszCaption};
}

// The right edge, 248 + 190 = 438, is also the edge that the Open Custom button is aligned to.
constexpr CRect Choice(int y)
{
    return Box(248, y, 190, 24);
}

// Entries without a caption or item list get their content later: the player buttons from
// ShowPlayers, and the device, roster and stadium boxes from InitSharedControls.
constexpr ControlLayout CONTROLS[] = {
    {CONTROL_BUTTON, IDOK, FooterButton(-1, 124), "Start Practice"},
    {CONTROL_BUTTON, IDCANCEL, FooterButton(0), "Cancel"},
    {CONTROL_HEADING, IDC_STATIC, Box(134, 326, 150, 24), "PITCHER"},
    {CONTROL_BUTTON, IDC_PITCHER, Box(134, 366, 150, 28)},
    {CONTROL_HEADING, IDC_THROWS, Box(288, 368, 24, 24), "-", STYLE_CENTER},
    {CONTROL_CHECK, IDC_USE_BATTER, Box(134, 446, 150, 24), "Use Batter?"},
    {CONTROL_BUTTON, IDC_BATTER, Box(134, 486, 150, 28)},
    {CONTROL_HEADING, IDC_BATS, Box(288, 488, 24, 24), "-", STYLE_CENTER},
    {CONTROL_PANEL, IDC_STATIC, Box(122, 70, 332, 236), "OPTIONS"},
    Caption(104, "Controller"),
    {CONTROL_COMBO, IDC_DEVICE, Choice(104)},
    Caption(136, "Game speed"),
    {CONTROL_COMBO, IDC_PACE, Choice(136), Shared::PACE_ITEMS},
    Caption(168, "Difficulty"),
    {CONTROL_COMBO, IDC_SKILL, Choice(168), Shared::SKILL_ITEMS},
    Caption(200, "Camera"),
    {CONTROL_COMBO, IDC_CAMERA, Choice(200), Shared::CAMERA_ITEMS},
    Caption(232, "Rosters"),
    {CONTROL_COMBO, IDC_ROSTER, Choice(232), Shared::ROSTER_ITEMS},
    {CONTROL_BUTTON, IDC_OPEN_CUSTOM, Box(438 - BUTTON_WIDTH, 266, BUTTON_WIDTH, BUTTON_HEIGHT), "Open Custom"},
    {CONTROL_COMBO, IDC_STADIUM, Box(472, 70, 306, 24)},
    {CONTROL_BUTTON, IDC_VIEW, Box(472, 260, BUTTON_WIDTH, BUTTON_HEIGHT), "VIEW"},
    {CONTROL_BUTTON, IDC_INFO, Box(778 - BUTTON_WIDTH, 260, BUTTON_WIDTH, BUTTON_HEIGHT), "INFO"},
};

// The block belongs to the game record and not to the dialog, so the choices outlast the screen.
PitchingPracticeBlock& Practice()
{
    return g_pGame->pitchingPractice;
}

} // namespace

CPitchingPractice_Dialog::CPitchingPractice_Dialog()
    : CPracticeSetup_Dialog(
          CONTROLS, "PitchPractice.bmp",
          {IDC_ROSTER, IDC_OPEN_CUSTOM, IDC_DEVICE, IDC_STADIUM, IDC_VIEW, IDC_INFO, IDC_PACE, IDC_SKILL, IDC_CAMERA})
{
}

void CPitchingPractice_Dialog::OnInitDialog()
{
    InitSharedControls(GAME_MODE_PITCHING_PRACTICE, SCREEN_PITCHING_PRACTICE);
    SetButtonKind(IDOK, BUTTON_START_PRACTICE);
    // Called by hand because the roster is already loaded when the screen opens; later calls come
    // from the base class after a successful LoadRoster.
    OnRosterLoaded();
    // While a practice is running the players are locked, and OK merely resumes it.
    EnableItems({IDC_PITCHER, IDC_BATTER, IDC_USE_BATTER}, !g_pGame->bInProgress);

    OnClick(IDC_PITCHER, [this] { SelectPlayer(true); });
    OnClick(IDC_BATTER, [this] { SelectPlayer(false); });
    OnClick(IDC_USE_BATTER, [this] { OnUseBatter(); });
}

/// The players are remembered by their ids, and looked for in whichever roster set is loaded.
void CPitchingPractice_Dialog::OnRosterLoaded()
{
    // A player who is in the season but on no club counts as missing, since the game is later
    // built from the clubs of the two players.
    const auto find = [](int id) {
        PlayerRecord* pPlayer = Season_FindPlayer(&g_season, id);
        return pPlayer && pPlayer->iTeam != NO_TEAM ? pPlayer : nullptr;
    };
    Practice().pPitcher = find(Practice().idPitcher);
    Practice().pBatter = find(Practice().idBatter);
    ShowPlayers();
}

// Has to run after any change of pPitcher or pBatter: the ids are what a later roster load
// searches by, so a stale id would bring the former player back.
void CPitchingPractice_Dialog::ShowPlayers()
{
    PitchingPracticeBlock& practice = Practice();
    practice.idPitcher = Player_GetId(practice.pPitcher);
    practice.idBatter = Player_GetId(practice.pBatter);
    ShowPlayerName(IDC_PITCHER, practice.pPitcher, "< Select Pitcher >");
    ShowPlayerName(IDC_BATTER, practice.pBatter, "< Select Batter >");
    Label(IDC_THROWS).SetWindowText(practice.pPitcher ? GetHandLetter(practice.pPitcher->iThrows) : "-");
    Label(IDC_BATS).SetWindowText(practice.pBatter ? GetHandLetter(practice.pBatter->iBats) : "-");
    // Without a batter the box shows unchecked even while bUseBatter is still true, as after
    // loading a roster that lacks him. The flag itself is left alone here.
    Button(IDC_USE_BATTER).SetCheck(practice.pBatter && practice.bUseBatter);
    Invalidate();
}

void CPitchingPractice_Dialog::SelectPlayer(bool bPitcher)
{
    // A reference to the pointer, so that the assignment below lands in the right field of the
    // block.
    PlayerRecord*& pChosen = bPitcher ? Practice().pPitcher : Practice().pBatter;
    int iTeam = pChosen ? pChosen->iTeam : NO_TEAM;
    int iSlot = Roster_FindSlotById(iTeam, Player_GetId(pChosen));
    // The popup writes iTeam and iSlot only when a row is chosen, so OK without one looks up the
    // same place again. Cancel skips the assignment.
    if (CPlayerSelect_Dialog(bPitcher, &iTeam, &iSlot).DoModal() == IDOK)
        pChosen = Shell_GetRosterPlayer(iTeam, iSlot);
    // Runs after Cancel as well: if the box was ticked but no batter was picked, the flag goes
    // back to false.
    if (!bPitcher)
        Practice().bUseBatter = pChosen != nullptr;
    ShowPlayers();
}

// Ticking the box opens the popup at once. Unticking leaves pBatter in place, so the popup opens
// on the same man when the box is ticked again.
void CPitchingPractice_Dialog::OnUseBatter()
{
    Practice().bUseBatter = Button(IDC_USE_BATTER).GetCheck();
    Item(IDC_BATTER).EnableWindow(Practice().bUseBatter);
    if (Practice().bUseBatter)
        SelectPlayer(false);
}

void CPitchingPractice_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    // Drawn ahead of the cards and keys so that they lie over it where they overlap; their panel
    // fill is translucent.
    Shell_DrawBullpenPicture(Practice().pPitcher ? Practice().pPitcher->iTeam : NO_TEAM, this);
    DrawStadiumPicture(dc, "", Box(480, 108, 289, 137));
    DrawPlayer(dc, Practice().pPitcher, PITCHER_CARD);
    DrawPlayer(dc, Practice().pBatter, BATTER_CARD);
    DrawPitchKeys(dc);
}

void CPitchingPractice_Dialog::DrawPlayer(CDC& dc, const PlayerRecord* pPlayer, const CRect& card)
{
    dc.FillRect(card, Translucent(THEME_PANEL, 220));
    dc.FrameRect(card, THEME_EDGE);
    if (!pPlayer)
        return;
    Shell_DrawTeamLogo(pPlayer->iTeam, true, card.right - 138, card.top + 28, this);
    Shell_DrawPlayerPhoto(this, pPlayer, card.right - 76, card.top + 12);
}

void CPitchingPractice_Dialog::DrawPitchKeys(CDC& dc)
{
    dc.SetFont({13, true});
    for (int iKey = 0; iKey < std::ssize(PITCH_KEYS); ++iKey) {
        // Three keys to a row. Curve, index 5, has column 2 and row 1, so it starts at x = 472 +
        // 208 = 680 and y = 316 + 79 = 395.
        const CRect key = Box(472 + 104 * (iKey % 3), 316 + 79 * (iKey / 3), 98, 72);
        // -1 stands for both no pitcher and a pitch outside his repertoire; such a key is dimmed
        // and gets no bar.
        const int iQuality =
            Practice().pPitcher ? Practice_GetPitchQuality(*Practice().pPitcher, PITCH_KEYS[iKey].iType) : -1;
        dc.FillRect(key, iQuality >= 0 ? THEME_RAISED : Translucent(THEME_PANEL, 220));
        dc.FrameRect(key, THEME_EDGE);
        dc.SetTextColor(iQuality >= 0 ? THEME_TEXT : THEME_DIM_TEXT);
        dc.DrawText(PITCH_KEYS[iKey].pszName, key.Shrunk(0, 14), DT_CENTER);
        const CPoint meter = {key.left + 11, key.top + 44};
        Shell_DrawResourceBitmap(this, iQuality >= 0 ? IDB_RATING_GROUND : IDB_RATING_UNKNOWN, meter.x, meter.y);
        // Qualities 0 and 1 share the first bar, and 10 takes index 9, so the table needs ten
        // entries.
        if (iQuality >= 0)
            Shell_DrawResourceBitmap(this, RATING_BAR_RESOURCES[std::max(iQuality, 1) - 1], meter.x, meter.y);
    }
}

void CPitchingPractice_Dialog::OnOK()
{
    // A running practice is resumed as it stands: nothing on the screen is checked, stored or
    // saved.
    if (g_pGame->bInProgress) {
        Shell_ResumeGame();
        EndDialog(IDOK);
        return;
    }
    if (!Practice().pPitcher) {
        Ui_MessageBox("You must select a pitcher.");
        return;
    }
    if (!CheckDevice())
        return;
    StoreSharedChoices();
    // Must come before the build, which puts the batter into the lineup only when this flag is
    // set.
    Practice().bUseBatter = Button(IDC_USE_BATTER).GetCheck();
    Practice_BuildPitchingGame();
    Prefs_SavePitchingPractice();
    StartGame();
}

void Shell_OpenPitchingPractice()
{
    CPitchingPractice_Dialog().DoModal();
}
