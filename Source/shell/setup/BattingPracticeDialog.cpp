/*
 * Sets up batting practice and starts it, or changes a practice already under way. LoadFromGame
 * copies the saved choices into the controls, and from then on the check boxes hold the pitches
 * and targets until OnOK takes them. The batter is the exception: his team and slot live in the
 * game's practice block and are read from there each time. OnOK checks the choices and then goes
 * one of two ways: a running practice takes only new pitches and targets, while a new one stores
 * everything, builds the game and starts it.
 */
#include "shell/setup/BattingPracticeDialog.h"

#include "app/ShellText.h"
#include "base/Random.h"
#include "game/Pitcher.h"
#include "league/Prefs.h"
#include "platform/ui/Theme.h"
#include "shell/setup/PlayerSelectDialog.h"
#include "shell/setup/PracticeGames.h"

namespace {

using enum CBattingPractice_Dialog::ControlId;
using Shared = CPracticeSetup_Dialog;

constexpr const char* NOBODY = "< Select Player >";
constexpr int LEAST_RATING = 1, MOST_RATING = 10;
constexpr CRect TARGET_PLATE = Box(606, 290, 180, 256);
// The middle of the strike zone; every target's box and the zone's frame are placed from this
// point.
constexpr CPoint TARGET_CENTER = {696, 414};
constexpr int TARGET_SPACING = 32;

constexpr ControlLayout Caption(int y, const char* pszCaption)
{
    return {CONTROL_LABEL, IDC_STATIC, Box(134, y, 84, 24), pszCaption};
}

constexpr CRect Choice(int y)
{
    return Box(222, y, 150, 24);
}

// The ids run on from IDC_FIRST_PITCH in the order of the pitch constants, and PitchBox relies on
// the same sum to find a box again. Each type sits 21 pixels below the one before.
constexpr ControlLayout Pitch(int iType, const char* pszName)
{
    return {CONTROL_CHECK, IDC_FIRST_PITCH + iType - PITCH_FASTBALL, Box(410, 298 + 21 * iType, 170, 21), pszName};
}

// Column and row count from the centre. Target 0 at (-2, -2) gets its corner at 696 - 64 - 9 = 623
// and 414 - 64 - 10 = 340. The number is also the index into `abTargets`, so renumbering would
// change what saved targets mean.
constexpr ControlLayout Target(int iTarget, int iColumn, int iRow)
{
    return {CONTROL_CHECK, IDC_FIRST_TARGET + iTarget,
            Box(TARGET_CENTER.x + TARGET_SPACING * iColumn - 9, TARGET_CENTER.y + TARGET_SPACING * iRow - 10, 20, 20)};
}

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_BUTTON, IDOK, FooterButton(-1, 124), "Start Practice"},
    {CONTROL_BUTTON, IDCANCEL, FooterButton(0), "Cancel"},
    {CONTROL_BUTTON, IDC_BATTER, Box(196, 70, 160, 28), NOBODY},
    {CONTROL_HEADING, IDC_BATS, Box(360, 72, 24, 24), "-", STYLE_CENTER},
    {CONTROL_COMBO, IDC_ROSTER, Box(196, 104, 188, 24), Shared::ROSTER_ITEMS},
    {CONTROL_BUTTON, IDC_OPEN_CUSTOM, Box(196, 134, BUTTON_WIDTH, BUTTON_HEIGHT), "Open Custom"},
    {CONTROL_PANEL, IDC_STATIC, Box(122, 172, 262, 196), "OPTIONS"},
    Caption(204, "Controller"),
    {CONTROL_COMBO, IDC_DEVICE, Choice(204)},
    Caption(236, "Game speed"),
    {CONTROL_COMBO, IDC_PACE, Choice(236), Shared::PACE_ITEMS},
    Caption(268, "Difficulty"),
    {CONTROL_COMBO, IDC_SKILL, Choice(268), Shared::SKILL_ITEMS},
    Caption(300, "Camera"),
    {CONTROL_COMBO, IDC_CAMERA, Choice(300), Shared::CAMERA_ITEMS},
    {CONTROL_CHECK, IDC_WIND, Box(134, 334, 84, 24), "WIND"},
    {CONTROL_CHECK, IDC_PITCH_PREVIEW, Choice(334), "PITCH PREVIEW"},
    {CONTROL_PANEL, IDC_STATIC, Box(122, 378, 262, 168), "PITCHER"},
    Caption(412, "Throws"),
    {CONTROL_COMBO, IDC_HAND, Choice(412), "Left|Right"},
    Caption(444, "Delivery"),
    {CONTROL_COMBO, IDC_DELIVERY, Choice(444)},
    Caption(478, "Quality"),
    {CONTROL_SLIDER, IDC_QUALITY, Choice(478)},
    Caption(510, "Arm"),
    {CONTROL_SLIDER, IDC_ARM, Choice(510)},
    {CONTROL_PANEL, IDC_STATIC, Box(396, 290, 198, 256), "PITCHES"},
    Pitch(PITCH_FASTBALL, "Fastball"),
    Pitch(PITCH_CURVE, "Curve"),
    Pitch(PITCH_SLIDER, "Slider"),
    Pitch(PITCH_CHANGE_UP, "Change Up"),
    Pitch(PITCH_KNUCKLEBALL, "Knuckleball"),
    Pitch(PITCH_SPLIT_FINGER, "Split Finger"),
    Pitch(PITCH_SINKER, "Sinker"),
    Pitch(PITCH_FORKBALL, "Forkball"),
    Pitch(PITCH_SCREWBALL, "Screwball"),
    {CONTROL_BUTTON, IDC_RANDOM_PITCHES, Box(495 - BUTTON_WIDTH / 2, 512, BUTTON_WIDTH, BUTTON_HEIGHT),
     "Random Pitches"},
    Target(0, -2, -2),
    Target(1, 0, -2),
    Target(2, 2, -2),
    Target(3, 2, 0),
    Target(4, 2, 2),
    Target(5, 0, 2),
    Target(6, -2, 2),
    Target(7, -2, 0),
    Target(8, -1, -1),
    Target(9, 0, -1),
    Target(10, 1, -1),
    Target(11, 1, 0),
    Target(12, 1, 1),
    Target(13, 0, 1),
    Target(14, -1, 1),
    Target(15, -1, 0),
    Target(16, 0, 0),
    {CONTROL_BUTTON, IDC_SELECT_ALL, Box(696 - BUTTON_WIDTH / 2, 512, BUTTON_WIDTH, BUTTON_HEIGHT), "Select All"},
    {CONTROL_COMBO, IDC_STADIUM, Box(396, 70, 390, 24)},
    {CONTROL_BUTTON, IDC_VIEW, Box(396, 250, BUTTON_WIDTH, BUTTON_HEIGHT), "VIEW"},
    {CONTROL_BUTTON, IDC_INFO, Box(786 - BUTTON_WIDTH, 250, BUTTON_WIDTH, BUTTON_HEIGHT), "INFO"},
};

BattingPracticeBlock& Practice()
{
    return g_pGame->battingPractice;
}

// Looks the batter up afresh on each call, so a new choice or roster shows at once. The result is
// null when nobody is chosen, and callers test for that.
const PlayerRecord* GetBatter()
{
    return Shell_GetRosterPlayer(Practice().iBatterTeam, Practice().iBatterSlot);
}

constexpr int PitchBox(int iType)
{
    return IDC_FIRST_PITCH + iType - PITCH_FASTBALL;
}

} // namespace

CBattingPractice_Dialog::CBattingPractice_Dialog()
    : CPracticeSetup_Dialog(
          CONTROLS, "BattingPractice.bmp",
          {IDC_ROSTER, IDC_OPEN_CUSTOM, IDC_DEVICE, IDC_STADIUM, IDC_VIEW, IDC_INFO, IDC_PACE, IDC_SKILL, IDC_CAMERA})
{
}

void CBattingPractice_Dialog::OnInitDialog()
{
    InitSharedControls(GAME_MODE_BATTING_PRACTICE, SCREEN_BATTING_PRACTICE);
    SetButtonKind(IDOK, BUTTON_START_PRACTICE);
    SetButtonKind(IDC_RANDOM_PITCHES, BUTTON_RANDOM_PITCHES);
    SetButtonKind(IDC_SELECT_ALL, BUTTON_SELECT_ALL);
    // The delivery list and the sliders' ranges must be in place before LoadFromGame selects and
    // positions them.
    Shell_FillDeliveryCombo(&Combo(IDC_DELIVERY));
    Slider(IDC_QUALITY).SetRange(LEAST_RATING, MOST_RATING);
    Slider(IDC_ARM).SetRange(LEAST_RATING, MOST_RATING);
    LoadFromGame();
    // These choices are fixed once a practice is running. The pitches and targets stay open
    // because OnOK can hand them to the running game.
    EnableItems({IDC_BATTER, IDC_WIND, IDC_PITCH_PREVIEW, IDC_HAND, IDC_DELIVERY, IDC_QUALITY, IDC_ARM},
                !g_pGame->bInProgress);

    OnClick(IDC_BATTER, [this] {
        // The chooser is given the addresses of the batter's team and slot in the practice block,
        // so ShowBatter only has to read them again.
        CPlayerSelect_Dialog(false, &Practice().iBatterTeam, &Practice().iBatterSlot).DoModal();
        ShowBatter();
    });
    OnClick(IDC_RANDOM_PITCHES, [this] { OnRandomPitches(); });
    OnClick(IDC_SELECT_ALL, [this] {
        for (int i = 0; i < NUM_PRACTICE_TARGETS; ++i)
            Button(IDC_FIRST_TARGET + i).SetCheck(true);
    });
}

void CBattingPractice_Dialog::LoadFromGame()
{
    const PlayerRecord& pitcher = Practice().PracticePitcher;
    Button(IDC_WIND).SetCheck(g_pGame->settings.bWind);
    Button(IDC_PITCH_PREVIEW).SetCheck(g_pitcher.bPitchPreview);
    Combo(IDC_HAND).SetCurSel(pitcher.iThrows);
    Combo(IDC_DELIVERY).SetCurSel(pitcher.iDelivery);
    Slider(IDC_QUALITY).SetPos(Practice().nPitcherQuality);
    Slider(IDC_ARM).SetPos(Practice().nPitcherArm);
    // A quality of 0 or more means the pitcher throws that pitch; a negative one means he doesn't.
    for (int iType = PITCH_FASTBALL; iType <= PITCH_SCREWBALL; ++iType)
        Button(PitchBox(iType)).SetCheck(Practice_GetPitchQuality(pitcher, iType) >= 0);
    // A pitcher without any pitch starts with the fastball ticked, as FindProblem would refuse an
    // empty set.
    if (GetPitchTypes().empty())
        Button(PitchBox(PITCH_FASTBALL)).SetCheck(true);
    for (int i = 0; i < NUM_PRACTICE_TARGETS; ++i)
        Button(IDC_FIRST_TARGET + i).SetCheck(Practice().abTargets[i]);
    ShowBatter();
}

// Used for a new practice only. Targets are stored by OnOK itself, and the hand, delivery and
// pitches go straight to Practice_BuildBattingGame.
void CBattingPractice_Dialog::StoreToGame() const
{
    StoreSharedChoices();
    g_pGame->settings.bWind = Button(IDC_WIND).GetCheck();
    g_pitcher.bPitchPreview = Button(IDC_PITCH_PREVIEW).GetCheck();
    Practice().nPitcherQuality = Slider(IDC_QUALITY).GetPos();
    Practice().nPitcherArm = Slider(IDC_ARM).GetPos();
}

// The Invalidate is needed because OnPaint draws the batter's photo and his club's picture.
void CBattingPractice_Dialog::ShowBatter()
{
    ShowPlayerName(IDC_BATTER, GetBatter(), NOBODY);
    Label(IDC_BATS).SetWindowText(GetBatter() ? GetHandLetter(GetBatter()->iBats) : "-");
    Invalidate();
}

// The old team and slot could point at a different player in the new roster, so the choice is
// cleared and the person has to pick again.
void CBattingPractice_Dialog::OnRosterLoaded()
{
    Practice().iBatterTeam = NO_TEAM;
    Practice().iBatterSlot = -1;
    ShowBatter();
}

void CBattingPractice_Dialog::OnRandomPitches()
{
    // Old ticks must go first, or they would count towards the full set. GetPitchTypes returns its
    // own list, so unticking boxes inside the loop doesn't disturb it.
    for (const int iType : GetPitchTypes())
        Button(PitchBox(iType)).SetCheck(false);
    // Draws until MAX_PITCH_ROWS different pitches are ticked. A repeated draw ticks a box that is
    // already on and adds nothing, hence a loop on the count and not a fixed number of draws. It
    // can end only while that limit is no more than the nine pitches offered.
    while (GetPitchTypes().size() < MAX_PITCH_ROWS)
        Button(PitchBox(PITCH_FASTBALL + RANDOM_Index(RANDOM_PLAY, PITCH_SCREWBALL))).SetCheck(true);
}

// Reads the boxes themselves, so the answer is current even before OK. The types come in ascending
// order without duplicates.
std::vector<int> CBattingPractice_Dialog::GetPitchTypes() const
{
    std::vector<int> kinds;
    for (int iType = PITCH_FASTBALL; iType <= PITCH_SCREWBALL; ++iType)
        if (Button(PitchBox(iType)).GetCheck())
            kinds.push_back(iType);
    return kinds;
}

void CBattingPractice_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    Shell_DrawBullpenPicture(GetBatter() ? Practice().iBatterTeam : NO_TEAM, this);
    dc.FrameRect(Box(121, 73, PLAYER_PHOTO.cx + 2, PLAYER_PHOTO.cy + 2), THEME_EDGE);
    Shell_DrawPlayerPhoto(this, GetBatter(), 122, 74);
    DrawStadiumPicture(dc, "", Box(446, 104, 289, 137));

    dc.FillRect(TARGET_PLATE, Translucent(THEME_PANEL, 220));
    dc.FrameRect(TARGET_PLATE, THEME_EDGE);
    dc.SetFont({13, true});
    dc.SetTextColor(THEME_GOLD);
    dc.TextOut(TARGET_PLATE.left + 12, TARGET_PLATE.top + 6, "TARGETS");
    // One and a half spacings, 48 pixels, puts the frame around the nine targets at columns and
    // rows -1 to 1. The outer eight stand 64 pixels away in at least one direction and fall
    // outside as balls.
    constexpr int HALF_ZONE = TARGET_SPACING * 3 / 2;
    dc.FrameRect(Box(TARGET_CENTER.x - HALF_ZONE, TARGET_CENTER.y - HALF_ZONE, 2 * HALF_ZONE, 2 * HALF_ZONE),
                 THEME_GOLD);
}

// Returns null when the pitches and targets will do, else the message for the first thing wrong.
// The batter is not checked here.
const char* CBattingPractice_Dialog::FindProblem() const
{
    if (GetPitchTypes().empty())
        return "You must have at least one pitch type.";
    if (GetPitchTypes().size() > MAX_PITCH_ROWS)
        return "You can't have more than 6 pitch types.";
    // One ticked target is enough, so the search stops at the first.
    for (int i = 0; i < NUM_PRACTICE_TARGETS; ++i)
        if (Button(IDC_FIRST_TARGET + i).GetCheck())
            return nullptr;
    return "You must have at least one ball or strike target selected.";
}

void CBattingPractice_Dialog::OnOK()
{
    // The controller is checked only once there is a batter; without one, the message about the
    // batter comes first.
    if (GetBatter() && !CheckDevice())
        return;
    if (const char* pszProblem = GetBatter() ? FindProblem() : "You must select a batter.") {
        Ui_MessageBox(pszProblem);
        return;
    }
    // Stored before the two ways part, because a running practice and a new one both take the
    // targets.
    for (int i = 0; i < NUM_PRACTICE_TARGETS; ++i)
        Practice().abTargets[i] = Button(IDC_FIRST_TARGET + i).GetCheck();
    // A running practice gets the pitches and carries on. StoreToGame is skipped, so the other
    // settings stay as they were when it began.
    if (g_pGame->bInProgress) {
        Practice_StorePitchTypes(GetPitchTypes());
        Shell_ResumeGame();
        EndDialog(IDOK);
        return;
    }
    // Comes before the build, which isn't passed the quality and arm: they have to be in the
    // practice block by then.
    StoreToGame();
    Practice_BuildBattingGame(Combo(IDC_HAND).GetCurSel(), Combo(IDC_DELIVERY).GetCurSel(), GetPitchTypes());
    Prefs_SaveBattingPractice();
    StartGame();
}

void Shell_OpenBattingPractice()
{
    CBattingPractice_Dialog().DoModal();
}
