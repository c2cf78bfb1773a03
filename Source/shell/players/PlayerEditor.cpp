/*
 * Lays out and runs the screen that edits one player record. A single table of controls builds the
 * dialog and also drives the disabling of boxes, the wiring of handlers and the reading back of
 * what is on screen. Opening fills a form from the record and keeps it as the baseline. After that
 * an edit clamps its own box, and where other boxes depend on it the screen is read into a fresh
 * form, the form rules adjust it, and the results are written back under a flag that keeps the
 * handlers quiet. OK reads everything once more, checks it, and passes baseline and edits on to be
 * stored.
 */
#include "shell/players/PlayerEditor.h"

#include "app/App.h"
#include "app/Shell.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "field/actors/Actor.h"
#include "league/SeasonRecord.h"
#include "shell/controls/PrintEngine.h"

#include <algorithm>

namespace {

// A grid cell of 200 by 26. The caption of column 0 runs from x 16 to 108 and its field starts at
// 110, so the two do not overlap. Row 4, the last in use, ends at y 190, just above the BATTING
// heading at 196.
constexpr CRect BioCaption(int iColumn, int iRow)
{
    return Box(16 + 200 * iColumn, 64 + 26 * iRow, 92, 22);
}

/// The last column is wider, for "Second Baseman" and "Center Fielder".
constexpr CRect BioField(int iColumn, int iRow)
{
    // Column 2 may be wider because no further column follows it: it runs from x 510 to 634, and
    // the pitch lists and the photo start to the right of that.
    return Box(110 + 200 * iColumn, 64 + 26 * iRow, iColumn == 2 ? 124 : 100, 22);
}

// The y of each section's first row; its heading sits 28 higher. Four rows bring the batting
// section down to 224 + 3 * 26 + 22 = 324 and the PITCHING heading starts at 332, so a fifth row
// would need the sections below to move.
constexpr int BATTING_TOP = 224, PITCHING_TOP = 360, FIELDING_TOP = 494;

// Columns are 128 apart: caption from x 16 to 88, field from 90 to 140, next caption at 144.
constexpr CRect ProfileCaption(int iTop, int iColumn, int iRow)
{
    return Box(16 + 128 * iColumn, iTop + 26 * iRow, 72, 22);
}

// The delivery list passes a width of 140, which takes it from x 602 to 742, under the pitch rows.
// That works because the last pitch row ends at y 376 and this one starts at 412.
constexpr CRect ProfileField(int iTop, int iColumn, int iRow, int iWidth = 50)
{
    return Box(90 + 128 * iColumn, iTop + 26 * iRow, iWidth, 22);
}

// A tighter step than the profile sections use, so that six columns fit: the last field ends at 92
// + 126 * 5 + 44 = 766.
constexpr CRect FieldingCaption(int iColumn, int iRow)
{
    return Box(16 + 126 * iColumn, FIELDING_TOP + 26 * iRow, 74, 22);
}

constexpr CRect FieldingField(int iColumn, int iRow)
{
    return Box(92 + 126 * iColumn, FIELDING_TOP + 26 * iRow, 44, 22);
}

// The index of a name is stored as the pitch type: FillProfiles selects by iType and
// ApplyRepertoire writes the chosen index back. The leading bar marks the empty entry for
// PITCH_NONE, which OnInitDialog has to insert itself. The order must therefore follow the pitch
// type constants.
constexpr const char* PITCH_ITEMS =
    "|Fastball|Curve|Slider|Change Up|Knuckleball|Split Finger|Sinker|Forkball|Screwball";
// The index is the position less one; FillBio subtracts the one and ApplyBio adds it again, so
// this order must follow the position constants.
constexpr const char* POSITION_ITEMS = "Pitcher|Catcher|First Baseman|Second Baseman|Third Baseman|Shortstop|Left "
                                       "Fielder|Center Fielder|Right Fielder|DH";
// One entry per inch from 60 to 84, 25 in all, so index 13 is 6' 1" or 73 inches.
// PlayerEditor_HeightOfChoice turns an index into inches from SHORTEST and TALLEST, which must
// change together with this list.
constexpr const char* HEIGHT_ITEMS = "5' 0\"|5' 1\"|5' 2\"|5' 3\"|5' 4\"|5' 5\"|5' 6\"|5' 7\"|5' 8\"|5' 9\"|5' 10\"|5' "
                                     "11\"|6' 0\"|6' 1\"|6' 2\"|6' 3\"|6' 4\"|6' 5\"|6' 6\"|6' 7\"|6' 8\"|6' 9\"|6' "
                                     "10\"|6' 11\"|7' 0\"";

// The boxes that batting and pitching share, with ids taken from the section S so that the form
// rules find the same boxes. Columns 0 and 1 hold the rates against left and right, columns 2 and
// 3 the counts. The last entry has no comma after it because the place of use supplies it.
#define PROFILE_BOXES(S, TOP)                                                                                          \
    {CONTROL_LABEL, IDC_STATIC, ProfileCaption(TOP, 0, 0), "AVG vs. L"},                                               \
        {CONTROL_EDIT, (S).aiLeft[0], ProfileField(TOP, 0, 0)},                                                        \
        {CONTROL_LABEL, IDC_STATIC, ProfileCaption(TOP, 0, 1), "OBP vs. L"},                                           \
        {CONTROL_EDIT, (S).aiLeft[1], ProfileField(TOP, 0, 1)},                                                        \
        {CONTROL_LABEL, IDC_STATIC, ProfileCaption(TOP, 0, 2), "SLG vs. L"},                                           \
        {CONTROL_EDIT, (S).aiLeft[2], ProfileField(TOP, 0, 2)},                                                        \
        {CONTROL_LABEL, IDC_STATIC, ProfileCaption(TOP, 1, 0), "AVG vs. R"},                                           \
        {CONTROL_EDIT, (S).aiRight[0], ProfileField(TOP, 1, 0)},                                                       \
        {CONTROL_LABEL, IDC_STATIC, ProfileCaption(TOP, 1, 1), "OBP vs. R"},                                           \
        {CONTROL_EDIT, (S).aiRight[1], ProfileField(TOP, 1, 1)},                                                       \
        {CONTROL_LABEL, IDC_STATIC, ProfileCaption(TOP, 1, 2), "SLG vs. R"},                                           \
        {CONTROL_EDIT, (S).aiRight[2], ProfileField(TOP, 1, 2)},                                                       \
        {CONTROL_LABEL, IDC_STATIC, ProfileCaption(TOP, 2, 0), "At-Bats"},                                             \
        {CONTROL_EDIT, (S).iAtBats, ProfileField(TOP, 2, 0)},                                                          \
        {CONTROL_LABEL, IDC_STATIC, ProfileCaption(TOP, 2, 1), "Hits"},                                                \
        {CONTROL_EDIT, (S).iHits, ProfileField(TOP, 2, 1)},                                                            \
        {CONTROL_LABEL, IDC_STATIC, ProfileCaption(TOP, 2, 2), "Doubles"},                                             \
        {CONTROL_EDIT, (S).iDoubles, ProfileField(TOP, 2, 2)},                                                         \
        {CONTROL_LABEL, IDC_STATIC, ProfileCaption(TOP, 2, 3), "Triples"},                                             \
        {CONTROL_EDIT, (S).iTriples, ProfileField(TOP, 2, 3)},                                                         \
        {CONTROL_LABEL, IDC_STATIC, ProfileCaption(TOP, 3, 0), "Homeruns"},                                            \
        {CONTROL_EDIT, (S).iHomeRuns, ProfileField(TOP, 3, 0)},                                                        \
        {CONTROL_LABEL, IDC_STATIC, ProfileCaption(TOP, 3, 1), "Walks"},                                               \
        {CONTROL_EDIT, (S).iWalks, ProfileField(TOP, 3, 1)},                                                           \
        {CONTROL_LABEL, IDC_STATIC, ProfileCaption(TOP, 3, 2), "Strikeouts"},                                          \
    {                                                                                                                  \
        CONTROL_EDIT, (S).iStrikeouts, ProfileField(TOP, 3, 2)                                                         \
    }

// Puts the kind list and the share box of pitch K on one line. Both arrays are indexed by the same
// K, and the handlers rely on that pairing to get from a list to its box.
#define PITCH_ROW(K)                                                                                                   \
    {CONTROL_COMBO, PITCH_KIND_LISTS[K], Box(656, BATTING_TOP + 26 * (K), 100, 22), PITCH_ITEMS},                      \
    {                                                                                                                  \
        CONTROL_EDIT, PITCH_SHARE_BOXES[K], Box(758, BATTING_TOP + 26 * (K), 30, 22)                                   \
    }

// Besides building the dialog, this table decides what OnInitDialog wires and disables and what
// Read collects, so an edit box added here gets its focus and change handlers and its place in the
// form without more code. The stance and delivery lists have no items here, since OnInitDialog
// fills them.
constexpr ControlLayout CONTROLS[] = {
    {CONTROL_LABEL, IDC_STATIC, BioCaption(0, 0), "First Name"},
    {CONTROL_EDIT, IDC_EDIT_FIRST_NAME, BioField(0, 0)},
    {CONTROL_LABEL, IDC_STATIC, BioCaption(0, 1), "Last Name"},
    {CONTROL_EDIT, IDC_EDIT_LAST_NAME, BioField(0, 1)},
    {CONTROL_LABEL, IDC_STATIC, BioCaption(0, 2), "Age"},
    {CONTROL_EDIT, IDC_EDIT_AGE, BioField(0, 2)},
    {CONTROL_LABEL, IDC_STATIC, BioCaption(0, 3), "Uniform"},
    {CONTROL_EDIT, IDC_EDIT_UNIFORM, BioField(0, 3)},
    {CONTROL_LABEL, IDC_STATIC, BioCaption(0, 4), "Weight"},
    {CONTROL_EDIT, IDC_EDIT_WEIGHT, BioField(0, 4)},
    {CONTROL_LABEL, IDC_STATIC, BioCaption(1, 0), "Bats"},
    {CONTROL_COMBO, IDC_EDIT_BATS, BioField(1, 0), "Left|Right|Switch"},
    {CONTROL_LABEL, IDC_STATIC, BioCaption(1, 1), "Throws"},
    {CONTROL_COMBO, IDC_EDIT_THROWS, BioField(1, 1), "Left|Right"},
    {CONTROL_LABEL, IDC_STATIC, BioCaption(1, 2), "Complexion"},
    {CONTROL_COMBO, IDC_EDIT_COMPLEXION, BioField(1, 2), "Light|Medium|Dark"},
    {CONTROL_LABEL, IDC_STATIC, BioCaption(1, 3), "Facial Hair"},
    {CONTROL_COMBO, IDC_EDIT_FACIAL_HAIR, BioField(1, 3), "No|Yes"},
    {CONTROL_LABEL, IDC_STATIC, BioCaption(1, 4), "Body Type"},
    {CONTROL_COMBO, IDC_EDIT_BODY_TYPE, BioField(1, 4), "Muscle|Bulk"},
    {CONTROL_LABEL, IDC_STATIC, BioCaption(2, 0), "Arm"},
    {CONTROL_EDIT, IDC_EDIT_ARM, BioField(2, 0)},
    {CONTROL_LABEL, IDC_STATIC, BioCaption(2, 1), "Speed"},
    {CONTROL_EDIT, IDC_EDIT_SPEED, BioField(2, 1)},
    {CONTROL_LABEL, IDC_STATIC, BioCaption(2, 2), "Stance"},
    {CONTROL_COMBO, IDC_EDIT_STANCE, BioField(2, 2)},
    {CONTROL_LABEL, IDC_STATIC, BioCaption(2, 3), "Position"},
    {CONTROL_COMBO, IDC_EDIT_POSITION, BioField(2, 3), POSITION_ITEMS},
    {CONTROL_LABEL, IDC_STATIC, BioCaption(2, 4), "Height"},
    {CONTROL_COMBO, IDC_EDIT_HEIGHT, BioField(2, 4), HEIGHT_ITEMS},

    {CONTROL_HEADING, IDC_STATIC, Box(16, BATTING_TOP - 28, 300, 24), "BATTING"},
    PROFILE_BOXES(BATTING_SECTION, BATTING_TOP),
    {CONTROL_LABEL, IDC_STATIC, ProfileCaption(BATTING_TOP, 4, 0), "Pull %"},
    {CONTROL_EDIT, IDC_EDIT_PULL, ProfileField(BATTING_TOP, 4, 0)},
    {CONTROL_LABEL, IDC_STATIC, ProfileCaption(BATTING_TOP, 4, 1), "Middle %"},
    {CONTROL_EDIT, IDC_EDIT_MIDDLE, ProfileField(BATTING_TOP, 4, 1)},
    {CONTROL_LABEL, IDC_STATIC, ProfileCaption(BATTING_TOP, 4, 2), "Opposite %"},
    {CONTROL_EDIT, IDC_EDIT_OPPOSITE, ProfileField(BATTING_TOP, 4, 2)},
    {CONTROL_LABEL, IDC_STATIC, ProfileCaption(BATTING_TOP, 4, 3), "Ground Ball"},
    {CONTROL_EDIT, IDC_EDIT_GROUND_BALLS, ProfileField(BATTING_TOP, 4, 3)},

    {CONTROL_HEADING, IDC_STATIC, Box(656, BATTING_TOP - 28, 126, 24), "PITCHES"},
    PITCH_ROW(0),
    PITCH_ROW(1),
    PITCH_ROW(2),
    PITCH_ROW(3),
    PITCH_ROW(4),
    PITCH_ROW(5),

    {CONTROL_HEADING, IDC_STATIC, Box(16, PITCHING_TOP - 28, 300, 24), "PITCHING"},
    PROFILE_BOXES(PITCHING_SECTION, PITCHING_TOP),
    {CONTROL_LABEL, IDC_STATIC, ProfileCaption(PITCHING_TOP, 4, 0), "Ground Ball"},
    {CONTROL_EDIT, IDC_EDIT_PITCH_GROUND_BALLS, ProfileField(PITCHING_TOP, 4, 0)},
    {CONTROL_LABEL, IDC_STATIC, ProfileCaption(PITCHING_TOP, 4, 1), "Endurance"},
    {CONTROL_EDIT, IDC_EDIT_ENDURANCE, ProfileField(PITCHING_TOP, 4, 1)},
    {CONTROL_LABEL, IDC_STATIC, ProfileCaption(PITCHING_TOP, 4, 2), "Delivery"},
    {CONTROL_COMBO, IDC_EDIT_DELIVERY, ProfileField(PITCHING_TOP, 4, 2, 140)},

    {CONTROL_HEADING, IDC_STATIC, Box(16, FIELDING_TOP - 28, 300, 24), "FIELDING"},
    {CONTROL_LABEL, IDC_STATIC, FieldingCaption(0, 0), "Infield"},
    {CONTROL_EDIT, IDC_EDIT_INFIELD_RANGE, FieldingField(0, 0)},
    {CONTROL_LABEL, IDC_STATIC, FieldingCaption(0, 1), "Outfield"},
    {CONTROL_EDIT, IDC_EDIT_OUTFIELD_RANGE, FieldingField(0, 1)},
    {CONTROL_LABEL, IDC_STATIC, FieldingCaption(1, 0), "Hands"},
    {CONTROL_EDIT, IDC_EDIT_HANDS, FieldingField(1, 0)},
    {CONTROL_LABEL, IDC_STATIC, FieldingCaption(1, 1), "Catcher"},
    {CONTROL_EDIT, IDC_EDIT_AT_CATCHER, FieldingField(1, 1)},
    {CONTROL_LABEL, IDC_STATIC, FieldingCaption(2, 0), "First Base"},
    {CONTROL_EDIT, IDC_EDIT_AT_FIRST_BASE, FieldingField(2, 0)},
    {CONTROL_LABEL, IDC_STATIC, FieldingCaption(2, 1), "Second"},
    {CONTROL_EDIT, IDC_EDIT_AT_SECOND_BASE, FieldingField(2, 1)},
    {CONTROL_LABEL, IDC_STATIC, FieldingCaption(3, 0), "Third"},
    {CONTROL_EDIT, IDC_EDIT_AT_THIRD_BASE, FieldingField(3, 0)},
    {CONTROL_LABEL, IDC_STATIC, FieldingCaption(3, 1), "Shortstop"},
    {CONTROL_EDIT, IDC_EDIT_AT_SHORTSTOP, FieldingField(3, 1)},
    {CONTROL_LABEL, IDC_STATIC, FieldingCaption(4, 0), "Left Field"},
    {CONTROL_EDIT, IDC_EDIT_AT_LEFT_FIELD, FieldingField(4, 0)},
    {CONTROL_LABEL, IDC_STATIC, FieldingCaption(4, 1), "Center"},
    {CONTROL_EDIT, IDC_EDIT_AT_CENTER_FIELD, FieldingField(4, 1)},
    {CONTROL_LABEL, IDC_STATIC, FieldingCaption(5, 0), "Right Field"},
    {CONTROL_EDIT, IDC_EDIT_AT_RIGHT_FIELD, FieldingField(5, 0)},

    {CONTROL_BUTTON, IDCANCEL, FooterButton(0), "Cancel"},
    {CONTROL_BUTTON, IDC_EDIT_PRINT, FooterButton(1), "Print"},
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
};

#undef PROFILE_BOXES
#undef PITCH_ROW

/// What the boxes clamp while they are typed into: least, most, whole.
struct Range {
    int iId;
    // Both ends are allowed values: PlayerEditor_Clamp leaves a number that equals either one
    // alone.
    float fLeast, fMost;
    bool bWhole;
};

// Applied by OnBoxChanged at every change in the focused box. An empty box reads as 0, so clearing
// Speed puts "1.00" there at once, while a cleared Hands box stays empty because 0 is within its
// range. ApplyBio and ApplyProfiles clamp to the same limits when storing.
constexpr Range TYPED_RANGES[] = {
    {IDC_EDIT_AT_FIRST_BASE, 0, 1, false},   {IDC_EDIT_AT_SECOND_BASE, 0, 1, false},
    {IDC_EDIT_AT_THIRD_BASE, 0, 1, false},   {IDC_EDIT_AT_SHORTSTOP, 0, 1, false},
    {IDC_EDIT_HANDS, 0, 1, false},           {IDC_EDIT_AT_LEFT_FIELD, 0, 1, false},
    {IDC_EDIT_AT_CENTER_FIELD, 0, 1, false}, {IDC_EDIT_AT_RIGHT_FIELD, 0, 1, false},
    {IDC_EDIT_AT_CATCHER, 0, 1, false},      {IDC_EDIT_PITCH_GROUND_BALLS, 0, 1, false},
    {IDC_EDIT_OUTFIELD_RANGE, 1, 10, false}, {IDC_EDIT_INFIELD_RANGE, 1, 10, false},
    {IDC_EDIT_SPEED, 1, 10, false},          {IDC_EDIT_ENDURANCE, 1, 10, false},
};

// These are checked when the focus comes or goes, not during typing: the 2 that starts an age of
// 25 is below 18 and would be replaced before the 5 could follow.
constexpr Range FOCUS_RANGES[] = {
    {IDC_EDIT_AGE, 18, 44, true}, {IDC_EDIT_WEIGHT, 150, 300, true}, {IDC_EDIT_UNIFORM, 1, 99, true}};

// Tells which group a box belongs to, such as the counts, the rates of one side or the pitch
// shares.
bool IsIn(std::span<const int> ids, int iId)
{
    return std::ranges::find(ids, iId) != ids.end();
}

} // namespace

// Builds plain text with tabs between the columns, and works on the form alone, so it prints what
// the screen shows and not what the record holds. The kinds and other list choices come out as
// words because Read stores the text of each list's selection beside its index.
std::string PlayerEditor_BuildPrintout(const EditorForm& form)
{
    // Gives N/A for an empty box and also for an id that the form does not hold, since Text
    // returns an empty string for both.
    const auto text = [&](int iId) {
        const std::string shown = form.Text(iId);
        return shown.empty() ? std::string("N/A") : shown;
    };
    std::string out = (form.Text(IDC_EDIT_LAST_NAME).empty() ? "Last" : form.Text(IDC_EDIT_LAST_NAME)) + ", " +
                      (form.Text(IDC_EDIT_FIRST_NAME).empty() ? "First" : form.Text(IDC_EDIT_FIRST_NAME));
    out += "\n\n\n---- General Info ----\n\n";
    out += "AGE:\t\t" + text(IDC_EDIT_AGE) + "\tCOMPLEXION:\t" + text(IDC_EDIT_COMPLEXION) + "\tBATTING:\t\t" +
           text(IDC_EDIT_BATS) + "\n";
    out += "THROWS:\t\t" + text(IDC_EDIT_THROWS) + "\tFACIAL HAIR:\t" + text(IDC_EDIT_FACIAL_HAIR) +
           "\tBASERUNNING SPEED:\t" + text(IDC_EDIT_SPEED) + "\n";
    out += "ARM STRENGTH:\t" + text(IDC_EDIT_ARM) + "\tMAIN POSITION:\t" + text(IDC_EDIT_POSITION) + "\tUNIFORM:\t" +
           text(IDC_EDIT_UNIFORM) + "\n";
    out += "HEIGHT:\t\t" + text(IDC_EDIT_HEIGHT) + "\tWEIGHT:\t\t" + text(IDC_EDIT_WEIGHT) + "\tBODY TYPE:\t\t" +
           text(IDC_EDIT_BODY_TYPE) + "\n\n";
    out += "FIELDING/FAMILIARITY\n";
    out += "Outfield Range\t" + text(IDC_EDIT_OUTFIELD_RANGE) + "\tInfield Range\t" + text(IDC_EDIT_INFIELD_RANGE) +
           "\tHands\t" + text(IDC_EDIT_HANDS) + "\n";
    out += "First Base\t" + text(IDC_EDIT_AT_FIRST_BASE) + "\tThird Base\t" + text(IDC_EDIT_AT_THIRD_BASE) +
           "\tLeft Field\t" + text(IDC_EDIT_AT_LEFT_FIELD) + "\tRight Field\t" + text(IDC_EDIT_AT_RIGHT_FIELD) + "\n";
    out += "Second Base\t" + text(IDC_EDIT_AT_SECOND_BASE) + "\tShortstop\t" + text(IDC_EDIT_AT_SHORTSTOP) +
           "\tCenter Field\t" + text(IDC_EDIT_AT_CENTER_FIELD) + "\tCatcher\t\t" + text(IDC_EDIT_AT_CATCHER) + "\n";
    // Both sections go through the same lines, with the ids taken from the section; the spray and
    // ground ball figures are added for batting alone.
    for (const ProfileSection* pSection : {&BATTING_SECTION, &PITCHING_SECTION}) {
        const ProfileSection& s = *pSection;
        out += pSection == &BATTING_SECTION ? "\n---- Batting Info ----\n\nPERFORMANCE STATS\n"
                                            : "\n---- Pitching Info ----\n\nPERFORMANCE STATS\n";
        out += "At Bats:\t" + text(s.iAtBats) + "\tWalks:\t\t" + text(s.iWalks) + "\tStrikeouts:\t" +
               text(s.iStrikeouts) + "\nHits:\t\t" + text(s.iHits) + "\tDoubles:\t" + text(s.iDoubles) +
               "\tTriples:\t" + text(s.iTriples) + "\nHomeruns:\t" + text(s.iHomeRuns);
        out += "\n\nVS. Left\nAVG:\t\t" + text(s.aiLeft[0]) + "\tOBP:\t\t" + text(s.aiLeft[1]) + "\tSLG:\t\t" +
               text(s.aiLeft[2]) + "\nVS. Right\nAVG:\t\t" + text(s.aiRight[0]) + "\tOBP:\t\t" + text(s.aiRight[1]) +
               "\tSLG:\t\t" + text(s.aiRight[2]);
        if (pSection == &BATTING_SECTION)
            // The pull share is labelled for what it is.
            out += "\n\nACTUAL (CAREER) STATS\nPull:\t\t" + text(IDC_EDIT_PULL) + "\tMiddle:\t\t" +
                   text(IDC_EDIT_MIDDLE) + "\tOpposite Field:\t" + text(IDC_EDIT_OPPOSITE) +
                   "\n\nGENERAL STATS\nGround Ball %:\t" + text(IDC_EDIT_GROUND_BALLS) + "\n";
    }
    out += "\n\nACTUAL (DISPLAYED) STATS\nOuts Pitched:\t";
    out += "\n\nGENERAL STATS\nPitching Style:\t" + text(IDC_EDIT_DELIVERY) + "\nGround Ball %:\t" +
           text(IDC_EDIT_PITCH_GROUND_BALLS) + "\tEndurance:\t" + text(IDC_EDIT_ENDURANCE) + "\n\nPITCHES\n";
    // Two pitches to a line, read down the columns: the first line has numbers 1 and 4, the last 3
    // and 6.
    for (int k = 0; k < 3; ++k)
        out += Text_Format("%d.\t", k + 1) + text(PITCH_KIND_LISTS[k]) + ":  \t" + text(PITCH_SHARE_BOXES[k]) +
               Text_Format("\t%d.\t", k + 4) + text(PITCH_KIND_LISTS[k + 3]) + ":  \t" +
               text(PITCH_SHARE_BOXES[k + 3]) + "\n";
    return out;
}

// The record is not copied. It is read while the dialog opens, types and paints, and written by
// OnOK, so it has to outlive the dialog.
CPlayerEditor_Dialog::CPlayerEditor_Dialog(PlayerRecord* pEdited)
    : CShellDialog({FULL_SCREEN, CONTROLS}, "bg_playerEditor.bmp"), pPlayer(pEdited)
{
}

void CPlayerEditor_Dialog::OnInitDialog()
{
    // Set when the editor opens, not when OK writes the player.
    season_changed = true;
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDCANCEL, BUTTON_CANCEL);
    SetButtonKind(IDC_EDIT_PRINT, BUTTON_PRINT);
    // Both lists must have their entries before Show selects one of them by index.
    Shell_FillStanceCombo(&Combo(IDC_EDIT_STANCE));
    Shell_FillDeliveryCombo(&Combo(IDC_EDIT_DELIVERY));
    // A layout's items skip empty ones, and a kind list's first entry is the empty one for no pitch.
    for (const int iList : PITCH_KIND_LISTS)
        Combo(iList).InsertString(PITCH_NONE, "");
    // The limits fit the widest legal values: two digits for an age up to 44, three for a weight
    // up to 300, and 15 characters for a name, which with its terminator fill the 16 bytes of the
    // record's field.
    Edit(IDC_EDIT_AGE).LimitText(2);
    Edit(IDC_EDIT_FIRST_NAME).LimitText(15);
    Edit(IDC_EDIT_LAST_NAME).LimitText(15);
    Edit(IDC_EDIT_WEIGHT).LimitText(3);
    // Kept unchanged while the dialog is open. OnBoxLeft takes a name from it when the typed one
    // cleans down to nothing, and PlayerEditor_Apply compares against it to see which names and
    // body type were really edited.
    shown = PlayerEditor_Fill(*pPlayer);
    Show(shown);
    // For viewing alone, the edit boxes and lists are disabled and the buttons stay usable.
    // IDC_STATIC is skipped because all the labels and headings share it.
    if (!bPlayerEditAllowed)
        for (const ControlLayout& control : CONTROLS)
            if (control.iId != IDC_STATIC && control.kind != CONTROL_BUTTON)
                Item(control.iId).EnableWindow(false);

    // Wired after Show, so the first fill is not taken for typing. Gaining and losing the focus
    // share one handler, which finds out from the current focus which of the two happened.
    for (const ControlLayout& control : CONTROLS) {
        if (control.kind == CONTROL_EDIT) {
            MapCommand(control.iId, EN_KILLFOCUS, [this, iId = control.iId] { OnBoxLeft(iId); });
            MapCommand(control.iId, EN_SETFOCUS, [this, iId = control.iId] { OnBoxLeft(iId); });
            MapCommand(control.iId, EN_CHANGE, [this, iId = control.iId] { OnBoxChanged(iId); });
        }
    }
    for (const int iList : PITCH_KIND_LISTS) {
        OnSelect(iList, [this, iList] { OnPitchKindChanged(iList); });
        // The share box opens as soon as the list drops down. If the choice then made is no pitch,
        // OnPitchKindChanged disables it again.
        MapCommand(iList, CBN_DROPDOWN, [this, iList] {
            Item(PITCH_SHARE_BOXES[std::ranges::find(PITCH_KIND_LISTS, iList) - PITCH_KIND_LISTS]).EnableWindow(true);
        });
    }
    // Height and weight together decide whether a body type can be chosen; the weight half is
    // called from OnBoxLeft.
    OnSelect(IDC_EDIT_HEIGHT, [this] { CheckBodyType(); });
    // Prints the boxes as they stand, including edits that OK has not yet checked or stored.
    OnClick(IDC_EDIT_PRINT, [this] {
        CTextPrintJob job;
        job.title = "Player Editor";
        job.footer = std::string("Printed by ") + PRODUCT_TITLE;
        job.pSourceWindow = this;
        const std::string text = PlayerEditor_BuildPrintout(Read());
        job.Print(&text);
    });
}

// Puts a whole form on screen. While bFilling is set, OnBoxLeft and OnBoxChanged return at once,
// so the texts written here are neither clamped nor balanced against each other halfway through.
void CPlayerEditor_Dialog::Show(const EditorForm& form)
{
    bFilling = true;
    for (const auto& [iId, text] : form.texts)
        Item(iId).SetWindowText(text);
    for (const auto& [iId, iChoice] : form.choices)
        Combo(iId).SetCurSel(iChoice);
    // A box that the form enables still stays closed when editing is not allowed.
    for (const auto& [iId, bEnabled] : form.enabled)
        Item(iId).EnableWindow(bEnabled && bPlayerEditAllowed);
    bFilling = false;
}

// Collects the screen into a new form without changing anything. Labels, headings and buttons are
// passed over.
EditorForm CPlayerEditor_Dialog::Read() const
{
    EditorForm form;
    for (const ControlLayout& control : CONTROLS) {
        if (control.kind == CONTROL_EDIT)
            form.texts[control.iId] = Item(control.iId).GetWindowText();
        if (control.kind != CONTROL_COMBO)
            continue;
        // A list with nothing selected gives a negative index, which is kept as the choice and
        // gets an empty text.
        form.choices[control.iId] = Combo(control.iId).GetCurSel();
        const int iChoice = form.choices[control.iId];
        form.texts[control.iId] = iChoice < 0 ? "" : Combo(control.iId).GetText(iChoice);
    }
    // The enabled state is recorded just for the boxes that can open and close during editing; for
    // other ids EditorForm::IsEnabled answers true.
    for (const int iBox : PITCH_SHARE_BOXES)
        form.enabled[iBox] = Item(iBox).IsWindowEnabled();
    form.enabled[IDC_EDIT_BODY_TYPE] = Item(IDC_EDIT_BODY_TYPE).IsWindowEnabled();
    return form;
}

// Runs when a box gains the focus as well as when it loses it. Clamping is done both times,
// cleaning a name and recomputing related boxes on leaving alone.
void CPlayerEditor_Dialog::OnBoxLeft(int iId)
{
    if (bFilling)
        return;
    for (const Range& range : FOCUS_RANGES)
        if (range.iId == iId)
            if (const auto clamped = PlayerEditor_Clamp(Item(iId).GetWindowText(), range.fLeast, range.fMost, true))
                Item(iId).SetWindowText(*clamped);
    // Comes after the clamp so that the build is judged by the corrected weight.
    if (iId == IDC_EDIT_WEIGHT)
        CheckBodyType();
    // Digits, apostrophes and the like are dropped, so "O'Neil3" becomes "ONeil". A name of which
    // nothing is left, such as "123", goes back to the one shown when the editor opened.
    if ((iId == IDC_EDIT_FIRST_NAME || iId == IDC_EDIT_LAST_NAME) && !Item(iId).HasFocus()) {
        const std::string cleaned = PlayerEditor_CleanName(Item(iId).GetWindowText());
        Item(iId).SetWindowText(cleaned.empty() ? shown.Text(iId) : cleaned);
    }
    // A box that has just gained the focus stops here, since nothing in it has been edited yet.
    if (CWnd::GetFocus() == &Item(iId))
        return;
    EditorForm form = Read();
    for (const ProfileSection* pSection : {&BATTING_SECTION, &PITCHING_SECTION}) {
        const ProfileSection& s = *pSection;
        // Strikeouts are left out because none of the three rates depends on them.
        const int line[] = {s.iAtBats, s.iHits, s.iDoubles, s.iTriples, s.iHomeRuns, s.iWalks};
        // Whatever was edited is kept and the rest gives way: new counts rescale both sides, new
        // rates against left are answered by those against right, and the other way round. The
        // other rates of the edited side stay as they are in the second and third case.
        if (IsIn(line, iId))
            PlayerEditor_LineToRates(form, s);
        else if (IsIn(s.aiLeft, iId))
            PlayerEditor_LeftToRight(form, s);
        else if (IsIn(s.aiRight, iId))
            PlayerEditor_RightToLeft(form, s);
        else
            continue;
        // All six rates are written back, including unchanged ones, so the handlers must stay
        // quiet for the whole loop.
        bFilling = true;
        for (const int iRate : {s.aiLeft[0], s.aiLeft[1], s.aiLeft[2], s.aiRight[0], s.aiRight[1], s.aiRight[2]})
            Item(iRate).SetWindowText(form.Text(iRate));
        bFilling = false;
    }
    // A single pitch is thrown every time.
    const auto isEnabled = [&](int iBox) { return form.IsEnabled(iBox); };
    if (IsIn(PITCH_SHARE_BOXES, iId) && std::ranges::count_if(PITCH_SHARE_BOXES, isEnabled) == 1)
        Item(*std::ranges::find_if(PITCH_SHARE_BOXES, isEnabled)).SetWindowText("100");
}

// Handles typing. The focus test leaves out texts set by the program in other boxes, and bFilling
// leaves out those set in bulk. A corrected text lies within its range, so a change raised by the
// correction finds nothing more to clamp.
void CPlayerEditor_Dialog::OnBoxChanged(int iId)
{
    if (bFilling || !Item(iId).HasFocus())
        return;
    for (const Range& range : TYPED_RANGES)
        if (range.iId == iId)
            if (const auto clamped = PlayerEditor_Clamp(Item(iId).GetWindowText(), range.fLeast, range.fMost, false))
                Item(iId).SetWindowText(*clamped);
    if (iId == IDC_EDIT_ARM) {
        // The lower bound follows the stored position, not the one picked in the list. ApplyBio
        // does the same, because it clamps the arm before it changes the position.
        const float fLeast = PlayerEditor_LeastArm(pPlayer->iMainPosition);
        if (const auto clamped = PlayerEditor_Clamp(Item(iId).GetWindowText(), fLeast, 10, false))
            Item(iId).SetWindowText(*clamped);
    }
    if (!IsIn(PITCH_SHARE_BOXES, iId))
        return;
    // Must precede the balancing: with the typed share at 100 or less, the other boxes can absorb
    // the whole excess.
    if (const auto clamped = PlayerEditor_Clamp(Item(iId).GetWindowText(), 1, 100, true))
        Item(iId).SetWindowText(*clamped);
    EditorForm form = Read();
    // With shares of 60, 30 and 10, typing 70 in the first takes 10 from the second and gives 70,
    // 20 and 10; typing 50 instead gives 50, 40 and 10. The box being typed in is skipped when the
    // results are written back.
    PlayerEditor_BalanceShares(form, iId);
    bFilling = true;
    for (const int iBox : PITCH_SHARE_BOXES)
        if (iBox != iId)
            Item(iBox).SetWindowText(form.Text(iBox));
    bFilling = false;
}

// Opens or closes the share box that belongs to a kind list. The position of the list in
// PITCH_KIND_LISTS is the position of its box in PITCH_SHARE_BOXES.
void CPlayerEditor_Dialog::OnPitchKindChanged(int iList)
{
    const int iBox = PITCH_SHARE_BOXES[std::ranges::find(PITCH_KIND_LISTS, iList) - PITCH_KIND_LISTS];
    // Also true when nothing is selected, as the index is then negative.
    if (Combo(iList).GetCurSel() <= PITCH_NONE) {
        bFilling = true;
        Item(iBox).SetWindowText("0");
        Item(iBox).EnableWindow(false);
        // The zero has to be in the box before this, because the balancing counts the dropped
        // pitch by the number read here. Dropping the 10 from 60, 30 and 10 then gives 70, 30 and
        // 0.
        EditorForm form = Read();
        PlayerEditor_BalanceShares(form, iBox);
        for (const int iOther : PITCH_SHARE_BOXES)
            if (iOther != iBox)
                Item(iOther).SetWindowText(form.Text(iOther));
        bFilling = false;
        return;
    }
    Item(iBox).EnableWindow(true);
    // A pitch whose kind is merely swapped keeps its share. A new one starts at 1, and the order
    // matters: the box must be enabled to take the focus, and must have the focus before the text
    // is set, or OnBoxChanged would ignore it and the others would not make room. A lone pitch at
    // 100 drops to 99.
    if (PlayerEditor_ReadNumber(Item(iBox).GetWindowText()) <= 0) {
        Item(iBox).SetFocus();
        Item(iBox).SetWindowText("1");
    }
}

// Opens the body type list for a heavy build, as Actor_IsHeavyBuild judges it from the height
// chosen and the weight typed, not from the record.
void CPlayerEditor_Dialog::CheckBodyType()
{
    const int iHeight = PlayerEditor_HeightOfChoice(Combo(IDC_EDIT_HEIGHT).GetCurSel());
    const bool bHeavy =
        Actor_IsHeavyBuild(iHeight, static_cast<int>(PlayerEditor_ReadNumber(Item(IDC_EDIT_WEIGHT).GetWindowText())));
    Item(IDC_EDIT_BODY_TYPE).EnableWindow(bHeavy && bPlayerEditAllowed);
    if (bHeavy)
        Combo(IDC_EDIT_BODY_TYPE).SetCurSel(0);
}

void CPlayerEditor_Dialog::OnOK()
{
    // Without permission to edit, OK neither writes nor closes the dialog.
    if (!bPlayerEditAllowed)
        return;
    const EditorForm edited = Read();
    // This covers the batting and pitching profiles. The other numbers need no message, since they
    // are clamped when they are stored.
    if (const std::string problems = PlayerEditor_Validate(edited); !problems.empty()) {
        Ui_MessageBox(problems);
        return;
    }
    PlayerEditor_Apply(shown, edited, pPlayer);
    // Set before the dialog ends, so the caller can tell a stored edit from a cancelled one.
    bPlayerEdited = true;
    EndDialog(IDOK);
}

bool CPlayerEditor_Dialog::PreTranslateMessage(const MSG& msg)
{
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
        // Enter moves on to the next box rather than closing the editor.
        MSG tab = msg;
        // Only the key is changed in the copy; the base class then treats it like a real Tab.
        tab.wParam = VK_TAB;
        return CShellDialog::PreTranslateMessage(tab);
    }
    // Alt+F4 arrives as a system key message. OnOK runs first, so valid edits are in the record
    // before the question about quitting appears.
    if (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F4) {
        OnOK();
        Shell_ConfirmQuit();
        return true;
    }
    return CShellDialog::PreTranslateMessage(msg);
}

void CPlayerEditor_Dialog::OnPaint(CDC& dc)
{
    // The base class paints first, so that the photo is drawn on top of the background.
    CShellDialog::OnPaint(dc);
    Shell_DrawPlayerPhoto(this, pPlayer, 700, 64);
}
