/*
 * Fills in the about box with the program's version and starts the credits from its button, and
 * gives the fact sheet its picture and the backdrop its black cover.
 */
#include "shell/setup/AboutDialog.h"

#include "app/App.h"
#include "app/GameEngine.h"
#include "platform/ui/Theme.h"

namespace {

constexpr int IDC_VERSION = 1612;

constexpr ControlLayout ABOUT_CONTROLS[] = {
    {CONTROL_LABEL, IDC_STATIC, Box(24, 262, 56, 20), "Version"},
    {CONTROL_LABEL, IDC_VERSION, Box(80, 262, 48, 20), "Version#", STYLE_CENTER},
    {CONTROL_BUTTON, IDC_ABOUT_CREDITS, Box(360, 258, BUTTON_WIDTH, BUTTON_HEIGHT), "Credits"},
    {CONTROL_BUTTON, IDOK, Box(472, 258, BUTTON_WIDTH, BUTTON_HEIGHT), "OK"},
};

constexpr ControlLayout FACT_SHEET_CONTROLS[] = {
    {CONTROL_BUTTON, IDOK, Box(572, 518, BUTTON_WIDTH, BUTTON_HEIGHT), "OK"},
};

} // namespace

CAbout_Dialog::CAbout_Dialog() : CShellDialog({ABOUT_SIZE, ABOUT_CONTROLS}, "About.bmp") {}

void CAbout_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    // The label has to be attached to its control before its colours and text are set.
    version.SubclassDlgItem(IDC_VERSION, this);
    version.SetColors(COLOR_BLACK, COLOR_WHITE, true);
    version.SetText(App_GetVersionText());
    OnClick(IDC_ABOUT_CREDITS, [this] {
        // The box is told to close before the credits start, so that it doesn't stay open over
        // them.
        EndDialog(IDOK);
        GameEngine_StartCredits();
    });
}

CDemoFactSheet_Dialog::CDemoFactSheet_Dialog()
    : CShellDialog({FACT_SHEET_SIZE, FACT_SHEET_CONTROLS}, "demo_factSheet.bmp")
{
}

void CBackdrop_Dialog::OnPaint(CDC& dc)
{
    dc.FillRect(GetClientRect(), COLOR_BLACK);
}
