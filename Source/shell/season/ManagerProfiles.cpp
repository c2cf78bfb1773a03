/*
 * Edits the tendency values of one club at a time on thirteen sliders and converts between slider
 * stops and the floats kept in afProfile. The Profile_ functions do the conversion and work on
 * season data alone; the dialog reads and writes sliders and passes them arrays of stops. Control
 * runs from the record through Profile_ReadStops to ShowStops, and back through ReadSliders to
 * Profile_StoreStops. iShownTeam ties the two ends together: it must name the club whose values
 * the sliders hold whenever they are stored.
 */
#include "shell/season/ManagerProfiles.h"

#include "app/ShellArt.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Ui.h"
#include "shell/lineups/TeamOrder.h"

namespace {

using enum CManagerProfiles_Dialog::ControlId;

// The order here is the row order of UPPER_STOPS, so a new scale goes before NUM_SCALES together
// with its row there.
enum ProfileScale { SCALE_A, SCALE_B, SCALE_C, SCALE_D, SCALE_F, SCALE_J, NUM_SCALES };

/// The values from the neutral stop up; below it every scale but C runs from -0.9 to -0.1.
constexpr float UPPER_STOPS[NUM_SCALES][PROFILE_NEUTRAL_STOP] = {
    {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f},
    {0.0389f, 0.0778f, 0.1167f, 0.1556f, 0.1945f, 0.2334f, 0.2723f, 0.3112f, 0.35f},
    {0.0444f, 0.0888f, 0.1332f, 0.1776f, 0.222f, 0.2664f, 0.3108f, 0.3552f, 0.4f},
    {0.0556f, 0.1112f, 0.1668f, 0.2224f, 0.278f, 0.3336f, 0.3892f, 0.4448f, 0.5f},
    {0.0333f, 0.0666f, 0.0999f, 0.1332f, 0.1665f, 0.1998f, 0.2331f, 0.2664f, 0.3f},
    {0.0666f, 0.1332f, 0.1998f, 0.2664f, 0.333f, 0.3996f, 0.4662f, 0.5328f, 0.6f},
};
// The scales are lopsided: on scale F stop 0 gives -0.9 while stop 18 gives only 0.3. Both lower
// tables rise toward zero, so stop 0 is the strongest negative value and stop 8 the weakest.
constexpr float LOWER_STOPS[PROFILE_NEUTRAL_STOP] = {-0.9f, -0.8f, -0.7f, -0.6f, -0.5f, -0.4f, -0.3f, -0.2f, -0.1f};
constexpr float LOWER_STOPS_C[PROFILE_NEUTRAL_STOP] = {-0.273f, -0.243f, -0.213f, -0.183f, -0.153f,
                                                       -0.123f, -0.093f, -0.063f, -0.033f};

// A row is found by its position, which is also the index into afProfile, the slider ids and the
// value ids. Moving a row here without the others would give a tendency the wrong scale or name.
struct Tendency {
    ManagerTendency tendency;
    ProfileScale scale;
    const char* pszName;
};

constexpr Tendency TENDENCIES[NUM_TENDENCIES] = {
    {TENDENCY_PINCH_HIT_FOR_PITCHER, SCALE_F, "Pinch hit for the pitcher"},
    {TENDENCY_PINCH_HIT, SCALE_F, "Pinch hit for weaker hitters"},
    {TENDENCY_DEFENSIVE_SUBSTITUTION, SCALE_F, "Defensive substitutions"},
    {TENDENCY_PITCHING_CHANGE, SCALE_C, "Pitching changes"},
    {TENDENCY_PITCH_OUT, SCALE_A, "Pitchouts"},
    {TENDENCY_INTENTIONAL_WALK, SCALE_D, "Intentional walks"},
    {TENDENCY_BLOWOUT_SUBSTITUTION, SCALE_F, "Substitutions in a blowout"},
    {TENDENCY_PICKOFF, SCALE_J, "Pickoff throws"},
    {TENDENCY_PINCH_RUN, SCALE_A, "Pinch runners"},
    {TENDENCY_STEAL, SCALE_B, "Stolen bases"},
    {TENDENCY_HIT_AND_RUN, SCALE_B, "Hit and run"},
    {TENDENCY_SACRIFICE, SCALE_A, "Sacrifice bunts"},
    {TENDENCY_SQUEEZE, SCALE_A, "Squeeze play"},
};

/// The slider of tendency 11 skips an id, which its value label has.
constexpr int SLIDER_IDS[NUM_TENDENCIES] = {1451, 1452, 1453, 1454, 1455, 1456, 1457,
                                            1458, 1459, 1460, 1461, 1463, 1464};
// Row 0 takes 1462, the id left out of the slider list, and the other rows run on from 1465.
// Because of that gap a label's id cannot be worked out from its slider's id, so both lists are
// looked up by row.
constexpr int VALUE_IDS[NUM_TENDENCIES] = {1462, 1465, 1466, 1467, 1468, 1469, 1470,
                                           1471, 1472, 1473, 1474, 1475, 1476};

// Thirteen rows fit above the footer: the last starts at 104 + 12 * 32 = 488 and is 24 high, so it
// ends at 512.
constexpr int ROW_TOP = 104, ROW_PITCH = 32;

// The three box functions take the same row number and share one top, which keeps a row's name,
// slider and value in line.
constexpr CRect NameBox(int i)
{
    return Box(150, ROW_TOP + i * ROW_PITCH, 250, 24);
}

// Ends at 410 + 290 = 700, ten pixels short of the value label.
constexpr CRect SliderBox(int i)
{
    return Box(410, ROW_TOP + i * ROW_PITCH, 290, 24);
}

// Wide enough for the bracketed offset that ShowValue writes.
constexpr CRect ValueBox(int i)
{
    return Box(710, ROW_TOP + i * ROW_PITCH, 64, 24);
}

// A row is a name, a slider and a value label. The names need no id of their own because nothing
// addresses them later; the "[ 0 ]" texts stand just until OnInitDialog calls ShowStops.
constexpr ControlLayout CONTROLS[] = {
    {CONTROL_HEADING, IDC_STATIC, Box(410, 64, 120, 24), "TEAM", STYLE_RIGHT},
    {CONTROL_COMBO, IDC_TEAM, Box(540, 64, 240, 24)},
    {CONTROL_LABEL, IDC_STATIC, NameBox(0), TENDENCIES[0].pszName},
    {CONTROL_SLIDER, SLIDER_IDS[0], SliderBox(0)},
    {CONTROL_LABEL, VALUE_IDS[0], ValueBox(0), "[ 0 ]", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, NameBox(1), TENDENCIES[1].pszName},
    {CONTROL_SLIDER, SLIDER_IDS[1], SliderBox(1)},
    {CONTROL_LABEL, VALUE_IDS[1], ValueBox(1), "[ 0 ]", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, NameBox(2), TENDENCIES[2].pszName},
    {CONTROL_SLIDER, SLIDER_IDS[2], SliderBox(2)},
    {CONTROL_LABEL, VALUE_IDS[2], ValueBox(2), "[ 0 ]", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, NameBox(3), TENDENCIES[3].pszName},
    {CONTROL_SLIDER, SLIDER_IDS[3], SliderBox(3)},
    {CONTROL_LABEL, VALUE_IDS[3], ValueBox(3), "[ 0 ]", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, NameBox(4), TENDENCIES[4].pszName},
    {CONTROL_SLIDER, SLIDER_IDS[4], SliderBox(4)},
    {CONTROL_LABEL, VALUE_IDS[4], ValueBox(4), "[ 0 ]", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, NameBox(5), TENDENCIES[5].pszName},
    {CONTROL_SLIDER, SLIDER_IDS[5], SliderBox(5)},
    {CONTROL_LABEL, VALUE_IDS[5], ValueBox(5), "[ 0 ]", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, NameBox(6), TENDENCIES[6].pszName},
    {CONTROL_SLIDER, SLIDER_IDS[6], SliderBox(6)},
    {CONTROL_LABEL, VALUE_IDS[6], ValueBox(6), "[ 0 ]", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, NameBox(7), TENDENCIES[7].pszName},
    {CONTROL_SLIDER, SLIDER_IDS[7], SliderBox(7)},
    {CONTROL_LABEL, VALUE_IDS[7], ValueBox(7), "[ 0 ]", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, NameBox(8), TENDENCIES[8].pszName},
    {CONTROL_SLIDER, SLIDER_IDS[8], SliderBox(8)},
    {CONTROL_LABEL, VALUE_IDS[8], ValueBox(8), "[ 0 ]", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, NameBox(9), TENDENCIES[9].pszName},
    {CONTROL_SLIDER, SLIDER_IDS[9], SliderBox(9)},
    {CONTROL_LABEL, VALUE_IDS[9], ValueBox(9), "[ 0 ]", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, NameBox(10), TENDENCIES[10].pszName},
    {CONTROL_SLIDER, SLIDER_IDS[10], SliderBox(10)},
    {CONTROL_LABEL, VALUE_IDS[10], ValueBox(10), "[ 0 ]", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, NameBox(11), TENDENCIES[11].pszName},
    {CONTROL_SLIDER, SLIDER_IDS[11], SliderBox(11)},
    {CONTROL_LABEL, VALUE_IDS[11], ValueBox(11), "[ 0 ]", STYLE_CENTER},
    {CONTROL_LABEL, IDC_STATIC, NameBox(12), TENDENCIES[12].pszName},
    {CONTROL_SLIDER, SLIDER_IDS[12], SliderBox(12)},
    {CONTROL_LABEL, VALUE_IDS[12], ValueBox(12), "[ 0 ]", STYLE_CENTER},
    {CONTROL_BUTTON, IDC_DEFAULT, FooterButton(0), "Default"},
    {CONTROL_BUTTON, IDC_DEFAULT_ALL_TEAMS, FooterButton(0, 160).Moved(112, 0), "Default All Teams"},
    {CONTROL_BUTTON, IDC_APPLY_TO_ALL_TEAMS, FooterButton(0, 160).Moved(280, 0), "Apply To All Teams"},
    {CONTROL_BUTTON, IDOK, FooterButton(-1), "OK"},
};

} // namespace

// Splits the slider into lower table, zero and upper table. For stolen bases, on scale B, stop 12
// reads column 12 - 9 - 1 = 2 and gives 0.1167, while stop 6 reads the shared lower table and
// gives -0.3. iTendency is not checked and must lie below NUM_TENDENCIES.
float Profile_StopValue(int iTendency, int iStop)
{
    const ProfileScale scale = TENDENCIES[iTendency].scale;
    // A stop outside 0 to 18 takes the value of the nearer end instead of reading past a table.
    const int iClamped = std::clamp(iStop, 0, PROFILE_STOPS - 1);
    if (iClamped < PROFILE_NEUTRAL_STOP)
        return scale == SCALE_C ? LOWER_STOPS_C[iClamped] : LOWER_STOPS[iClamped];
    if (iClamped == PROFILE_NEUTRAL_STOP)
        return 0.0f;
    // The neutral stop has no column, hence the extra one taken off: stop 10 reads column 0 and
    // stop 18 reads column 8.
    return UPPER_STOPS[scale][iClamped - PROFILE_NEUTRAL_STOP - 1];
}

// Exact comparison of floats works here because stored values come from the very tables it
// searches. A value from elsewhere, say 0.25 on scale F, shows as neutral, and storing the sliders
// afterwards writes 0 in its place.
int Profile_ValueToStop(int iTendency, float fValue)
{
    int iFound = PROFILE_NEUTRAL_STOP;
    for (int iStop = 0; iStop < PROFILE_STOPS; iStop++)
        if (Profile_StopValue(iTendency, iStop) == fValue)
            iFound = iStop;
    return iFound;
}

// The inverse of Profile_StoreStops for values taken from the tables.
ProfileStops Profile_ReadStops(const TeamRecord& team)
{
    ProfileStops stops;
    for (int i = 0; i < NUM_TENDENCIES; i++)
        stops[i] = Profile_ValueToStop(i, team.afProfile[i]);
    return stops;
}

// Overwrites the whole profile, so the caller must supply a stop for all thirteen tendencies.
void Profile_StoreStops(TeamRecord* pTeam, const ProfileStops& stops)
{
    for (int i = 0; i < NUM_TENDENCIES; i++)
        pTeam->afProfile[i] = Profile_StopValue(i, stops[i]);
}

// Stops travel rather than floats, so each club gets its values from the same tables. The second
// bound keeps the loop inside aTeams whatever num_teams holds.
void Profile_ApplyToAllTeams(SeasonRecord* pSeason, const ProfileStops& stops)
{
    for (int iTeam = 0; iTeam < pSeason->num_teams && iTeam < MAX_TEAMS; iTeam++)
        Profile_StoreStops(&pSeason->aTeams[iTeam], stops);
}

// Zero is the neutral stop on every scale, so the records can be filled without consulting the
// tables.
void Profile_DefaultAllTeams(SeasonRecord* pSeason)
{
    for (TeamRecord& team : pSeason->aTeams)
        std::ranges::fill(team.afProfile, 0.0f);
}

CManagerProfiles_Dialog::CManagerProfiles_Dialog() : CShellDialog({FULL_SCREEN, CONTROLS}, "ManagerProfiles.bmp") {}

// The slider ranges are set before ShowStops positions them, and the team list is filled before a
// club is selected in it.
void CManagerProfiles_Dialog::OnInitDialog()
{
    SetButtonKind(IDOK, BUTTON_OK);
    for (int i = 0; i < NUM_TENDENCIES; i++) {
        Slider(SLIDER_IDS[i]).SetRange(0, PROFILE_STOPS - 1);
        // The row number is captured by value, so a moved slider refreshes its own label and no
        // other.
        MapCommand(SLIDER_IDS[i], TBN_MOVED, [this, i] { ShowValue(i); });
    }
    Shell_FillTeamCombo(&Combo(IDC_TEAM));
    // A negative answer falls back to club 0.
    iShownTeam = std::max(Season_GetFirstHumanTeam(), 0);
    Combo(IDC_TEAM).SetCurSel(Shell_TranslateTeamIndex(iShownTeam, TO_LIST_POSITION));
    // The selection is read back through the opposite translation, so iShownTeam follows what the
    // list really has selected. The clamp turns a failed lookup into a usable index.
    iShownTeam = std::clamp(Shell_TranslateTeamIndex(Combo(IDC_TEAM).GetCurSel(), TO_LEAGUE_ORDER), 0, MAX_TEAMS - 1);
    ShowStops(Profile_ReadStops(g_season.aTeams[iShownTeam]));
    OnSelect(IDC_TEAM, [this] { OnSelchangeTeam(); });
    OnClick(IDC_DEFAULT, [this] { OnDefault(); });
    OnClick(IDC_DEFAULT_ALL_TEAMS, [this] { OnDefaultAllTeams(); });
    OnClick(IDC_APPLY_TO_ALL_TEAMS, [this] { OnApplyToAllTeams(); });
}

// Reads positions only; nothing reaches the season until the result is passed to a Profile_
// function.
ProfileStops CManagerProfiles_Dialog::ReadSliders() const
{
    ProfileStops stops;
    for (int i = 0; i < NUM_TENDENCIES; i++)
        stops[i] = Slider(SLIDER_IDS[i]).GetPos();
    return stops;
}

// Refreshes each label itself instead of relying on a moved message from the slider.
void CManagerProfiles_Dialog::ShowStops(const ProfileStops& stops)
{
    for (int i = 0; i < NUM_TENDENCIES; i++) {
        Slider(SLIDER_IDS[i]).SetPos(stops[i]);
        ShowValue(i);
    }
}

// Shows the distance from neutral, not the stored float: position 12 reads "[ +3 ]", 9 reads "[ 0
// ]" and 4 reads "[ -5 ]".
void CManagerProfiles_Dialog::ShowValue(int iTendency)
{
    const int iOffset = Slider(SLIDER_IDS[iTendency]).GetPos() - PROFILE_NEUTRAL_STOP;
    Label(VALUE_IDS[iTendency]).SetWindowText(Text_Format(iOffset > 0 ? "[ +%d ]" : "[ %d ]", iOffset));
}

// Marks the season changed even when no slider was moved.
void CManagerProfiles_Dialog::StoreSliders()
{
    Profile_StoreStops(&g_season.aTeams[iShownTeam], ReadSliders());
    season_changed = true;
}

void CManagerProfiles_Dialog::OnSelchangeTeam()
{
    // The old club's sliders must be stored before iShownTeam moves on; the other way round they
    // would land in the new club's record.
    StoreSliders();
    iShownTeam = std::clamp(Shell_TranslateTeamIndex(Combo(IDC_TEAM).GetCurSel(), TO_LEAGUE_ORDER), 0, MAX_TEAMS - 1);
    ShowStops(Profile_ReadStops(g_season.aTeams[iShownTeam]));
    // The picture drawn by OnPaint depends on the club shown.
    Invalidate();
}

// Moves the sliders only. The club's record follows when StoreSliders next runs, on OK or a change
// of team.
void CManagerProfiles_Dialog::OnDefault()
{
    ProfileStops neutral;
    neutral.fill(PROFILE_NEUTRAL_STOP);
    ShowStops(neutral);
}

void CManagerProfiles_Dialog::OnDefaultAllTeams()
{
    if (Ui_MessageBox("Are you sure you want to set all of the Manager Profiles for all teams to the default values?",
                      MB_YESNO) != IDYES)
        return;
    Profile_DefaultAllTeams(&g_season);
    season_changed = true;
    // The sliders must go to neutral too, or the next StoreSliders would write their old positions
    // back over the shown club.
    OnDefault();
}

void CManagerProfiles_Dialog::OnApplyToAllTeams()
{
    if (Ui_MessageBox("Are you sure you want to set all of the Manager Profiles for all teams to these values?",
                      MB_YESNO) != IDYES)
        return;
    // Takes the positions as they stand on screen, including moves not yet stored for the shown
    // club.
    Profile_ApplyToAllTeams(&g_season, ReadSliders());
    season_changed = true;
}

void CManagerProfiles_Dialog::OnOK()
{
    StoreSliders();
    EndDialog(IDOK);
}

// The base class paints first so that the date and the club's picture lie on top of the
// background.
void CManagerProfiles_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    Shell_PaintSeasonDate(dc);
    Shell_DrawBullpenPicture(Shell_TeamOrderFromName(iShownTeam, g_pGame->bCustomLeague), this);
}
