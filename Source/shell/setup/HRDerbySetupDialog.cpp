/*
 * Runs the setup screen for a home run derby, working straight on the derby record in g_pGame. A
 * card's check box and its name button both end in OnClickedPlayer, which fills or empties one
 * participant, and ShowParticipants then redraws the cards from the record. Pitches and wind go
 * into the record as soon as they change, while the choices shared with the other practice screens
 * are stored on OK. OK prepares the participants, checks the controller, saves the preferences,
 * builds the game and starts it, in that order.
 */
#include "shell/setup/HRDerbySetupDialog.h"

#include "league/Prefs.h"
#include "platform/ui/Theme.h"
#include "shell/setup/PlayerSelectDialog.h"
#include "shell/setup/PracticeGames.h"

#include <algorithm>

namespace {

using enum CHRDerbySetup_Dialog::ControlId;

/// Each participant's turn: every pitch he swings at or lets go by in the zone is one of them.
constexpr int OUTS[] = {10, 15, 20};
// Stands on the name button of a card without a player, both in the layout and when
// ShowParticipants finds nobody.
constexpr const char* NOBODY = " < Select Player >";

// Cards are 168 wide with a gap of 16, hence the step of 184. The last one starts at 40 + 184 * 3
// = 592 and ends at 760, in line with the right edge of the stadium column.
constexpr CRect Card(int iParticipant)
{
    return Box(40 + 184 * iParticipant, 76, 168, 186);
}

constexpr ControlLayout TakesPart(int i, const char* pszCaption)
{
    return {CONTROL_CHECK, IDC_FIRST_TAKES_PART + i, Box(Card(i).left + 36, 84, 110, 24), pszCaption};
}

constexpr ControlLayout Player(int i)
{
    return {CONTROL_BUTTON, IDC_FIRST_PLAYER + i, Box(Card(i).left + 8, 222, 152, 28), NOBODY};
}

// The items of the pitches combo must keep the order and number of OUTS, because the selected
// index is used directly as an index into that array.
constexpr ControlLayout CONTROLS[] = {
    TakesPart(0, "PLAYER 1"),
    Player(0),
    TakesPart(1, "PLAYER 2"),
    Player(1),
    TakesPart(2, "PLAYER 3"),
    Player(2),
    TakesPart(3, "PLAYER 4"),
    Player(3),
    {CONTROL_PANEL, IDC_STATIC, Box(40, 282, 352, 256), "THE DERBY"},
    {CONTROL_LABEL, IDC_STATIC, Box(60, 322, 110, 24), "Pitches"},
    {CONTROL_COMBO, IDC_OUTS, Box(180, 322, 192, 24), "10|15|20"},
    {CONTROL_LABEL, IDC_STATIC, Box(60, 362, 110, 24), "Controller"},
    {CONTROL_COMBO, IDC_DEVICE, Box(180, 362, 192, 24)},
    {CONTROL_CHECK, IDC_WIND, Box(180, 402, 192, 24), "WIND"},
    {CONTROL_LABEL, IDC_STATIC, Box(60, 442, 110, 24), "Rosters"},
    {CONTROL_COMBO, IDC_ROSTER, Box(180, 442, 192, 24), CPracticeSetup_Dialog::ROSTER_ITEMS},
    {CONTROL_BUTTON, IDC_OPEN_CUSTOM, Box(372 - BUTTON_WIDTH, 482, BUTTON_WIDTH, BUTTON_HEIGHT), "Open Custom"},
    {CONTROL_COMBO, IDC_STADIUM, Box(408, 282, 352, 24)},
    {CONTROL_BUTTON, IDC_VIEW, Box(760 - BUTTON_WIDTH, 318, BUTTON_WIDTH, BUTTON_HEIGHT), "VIEW"},
    {CONTROL_BUTTON, IDC_INFO, Box(760 - BUTTON_WIDTH, 356, BUTTON_WIDTH, BUTTON_HEIGHT), "INFO"},
    {CONTROL_BUTTON, IDC_START, FooterButton(-1), "OK"},
    {CONTROL_BUTTON, IDCANCEL, FooterButton(0), "Cancel"},
};

// Looks the player up afresh from team and roster slot. A null result means that nobody takes part
// here, and the callers rely on it for the placeholder text and the check mark.
const PlayerRecord* GetParticipant(int iParticipant)
{
    const DerbyParticipant& participant = g_pGame->derby.aParticipants[iParticipant];
    return Shell_GetRosterPlayer(participant.iTeam, participant.iRosterSlot);
}

} // namespace

CHRDerbySetup_Dialog::CHRDerbySetup_Dialog()
    : CPracticeSetup_Dialog(CONTROLS, "HRD_Options.bmp",
                            {IDC_ROSTER, IDC_OPEN_CUSTOM, IDC_DEVICE, IDC_STADIUM, IDC_VIEW, IDC_INFO})
{
}

void CHRDerbySetup_Dialog::OnInitDialog()
{
    InitSharedControls(GAME_MODE_HOME_RUN_DERBY, SCREEN_HOME_RUN_DERBY);
    SetButtonKind(IDC_START, BUTTON_OK);
    int& nOuts = g_pGame->derby.nOuts;
    // A count that is not among the choices would make the search below return 3, one past the
    // last item, so it falls back to 10 first.
    if (std::ranges::count(OUTS, nOuts) == 0)
        nOuts = OUTS[0];
    Combo(IDC_OUTS).SetCurSel(static_cast<int>(std::ranges::find(OUTS, nOuts) - OUTS));
    Button(IDC_WIND).SetCheck(g_pGame->settings.bWind);
    ShowParticipants();

    for (int i = 0; i < MAX_DERBY_PARTICIPANTS; ++i) {
        OnClick(IDC_FIRST_PLAYER + i, [this, i] { OnClickedPlayer(i, true); });
        // The handler reads the box after the click: a fresh check opens the player selection, a
        // removed one empties the place.
        OnClick(IDC_FIRST_TAKES_PART + i,
                [this, i] { OnClickedPlayer(i, Button(IDC_FIRST_TAKES_PART + i).GetCheck()); });
    }
    OnSelect(IDC_OUTS, [this] { g_pGame->derby.nOuts = OUTS[Combo(IDC_OUTS).GetCurSel()]; });
    OnClick(IDC_WIND, [this] { g_pGame->settings.bWind = Button(IDC_WIND).GetCheck(); });
    OnClick(IDC_START, [this] { OnOK(); });
}

void CHRDerbySetup_Dialog::OnClickedPlayer(int iParticipant, bool bTakesPart)
{
    DerbyParticipant& participant = g_pGame->derby.aParticipants[iParticipant];
    // The selection dialog writes through the two pointers into the record, so its result is not
    // read here.
    if (bTakesPart)
        CPlayerSelect_Dialog(false, &participant.iTeam, &participant.iRosterSlot).DoModal();
    else
        participant = {};
    ShowParticipants();
}

void CHRDerbySetup_Dialog::ShowParticipants()
{
    for (int i = 0; i < MAX_DERBY_PARTICIPANTS; ++i) {
        ShowPlayerName(IDC_FIRST_PLAYER + i, GetParticipant(i), NOBODY);
        // The check follows the record and not the click, so a box just checked goes blank again
        // if no player came out of the selection.
        Button(IDC_FIRST_TAKES_PART + i).SetCheck(GetParticipant(i));
    }
    Invalidate();
}

void CHRDerbySetup_Dialog::OnRosterLoaded()
{
    // Participants are kept as team and slot numbers, which could point at different players in
    // another roster, so they are all dropped.
    std::ranges::fill(g_pGame->derby.aParticipants, DerbyParticipant{});
    g_pGame->derby.nParticipants = 0;
    ShowParticipants();
}

void CHRDerbySetup_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    for (int i = 0; i < MAX_DERBY_PARTICIPANTS; ++i) {
        dc.FillRect(Card(i), Translucent(THEME_PANEL, 220));
        dc.FrameRect(Card(i), THEME_EDGE);
        Shell_DrawPlayerPhoto(this, GetParticipant(i), Card(i).Center().x - PLAYER_PHOTO.cx / 2, 122);
    }
    DrawStadiumPicture(dc, "", Box(408, 318, 228, 105));
    DrawStadiumPicture(dc, "Schematics\\", Box(408, 433, 228, 105));
}

void CHRDerbySetup_Dialog::OnOK()
{
    // Must come before the test below, which reads the participant count. The cards are shown
    // again because preparing works on the same entries they display.
    Derby_PrepareParticipants(&g_pGame->derby);
    ShowParticipants();
    if (g_pGame->derby.nParticipants == 0) {
        Ui_MessageBox("You must select at least one player.");
        return;
    }
    if (!CheckDevice())
        return;
    StoreSharedChoices();
    Prefs_SaveHomeRunDerby();
    Derby_BuildGame();
    StartGame();
}
