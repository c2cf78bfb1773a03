/*
 * Shows the log text in a fixed-width view and prints the same text on demand. It works on its own
 * copy, taken at construction, so picks logged while it is open don't appear.
 */
#include "shell/season/DraftResultsDialog.h"

#include "app/App.h"
#include "platform/ui/Theme.h"
#include "shell/controls/PrintEngine.h"

namespace {

using enum CDraftResults_Dialog::ControlId;

constexpr CFont TEXT_FONT = {.iHeight = 12, .face = FONT_FIXED};
constexpr int MARGIN = 16, BUTTONS_TOP = DRAFT_RESULTS_SIZE.cy - MARGIN - BUTTON_HEIGHT;

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_TEXT_VIEW, IDC_TEXT,
     Box(MARGIN, DIALOG_TITLE_HEIGHT + 12, DRAFT_RESULTS_SIZE.cx - 2 * MARGIN, BUTTONS_TOP - DIALOG_TITLE_HEIGHT - 24)},
    {CONTROL_BUTTON, IDC_PRINT, Box(MARGIN, BUTTONS_TOP, BUTTON_WIDTH, BUTTON_HEIGHT), "Print"},
    {CONTROL_BUTTON, IDOK, Box(DRAFT_RESULTS_SIZE.cx - MARGIN - BUTTON_WIDTH, BUTTONS_TOP, BUTTON_WIDTH, BUTTON_HEIGHT),
     "OK"},
};

} // namespace

CDraftResults_Dialog::CDraftResults_Dialog(std::string logText)
    : CShellDialog({DRAFT_RESULTS_SIZE, CONTROLS}, "DraftResults.bmp"), log(std::move(logText))
{
}

void CDraftResults_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDC_PRINT, BUTTON_PRINT);
    // With wrapping off, a log line wider than the view stays a single line.
    TextView(IDC_TEXT).SetWordWrap(false);
    TextView(IDC_TEXT).AppendText(log, TEXT_FONT, COLOR_BLACK);
    TextView(IDC_TEXT).ScrollToTop();
}

void CDraftResults_Dialog::OnPrint()
{
    CTextPrintJob job;
    job.title = "Draft Pick Results";
    job.footer = std::string("Printed by ") + PRODUCT_TITLE;
    // The job takes a pointer to the member the view was filled from, so screen and paper carry
    // the same text.
    job.Print(&log);
}
