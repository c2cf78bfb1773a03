/*
 * Converts a player record to a form of texts, choices and enabled flags, keeps the related boxes
 * of that form in agreement, and writes it back. PlayerEditor_Fill makes the form; the line, side
 * and share functions then change it in place as boxes are edited; PlayerEditor_Validate checks
 * the two profiles, and PlayerEditor_Apply stores the result. Apply does not validate, so the
 * caller must do that first. Numbers pass through the form as rounded text, which is why the rates
 * are recomputed from the counts shown, and why shares are normalized again when stored.
 */
#include "shell/players/PlayerEditorForm.h"

#include "base/Text.h"
#include "field/actors/Actor.h"
#include "game/Matchup.h"
#include "game/Pitcher.h"
#include "league/Ratings.h"
#include "league/Roster.h"
#include "league/SeasonRecord.h"
#include "shell/players/PlayerTexts.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// The weights of the two sides in an overall rate. They add up to 1, and the factors in
// PlayerEditor_LeftToRight and PlayerEditor_RightToLeft are their reciprocals, so all four numbers
// must change together.
constexpr float LEFT_SHARE = 0.272f, RIGHT_SHARE = 0.728f;
// Heights in inches; the height list starts at SHORTEST and ends at TALLEST.
constexpr int SHORTEST = 60, TALLEST = 84, USUAL_HEIGHT = 72;
constexpr float PITCHER_ARM = 7.0f;
// Shares are percentages in the form and fractions of 1 in the record.
constexpr float ALL_SHARES = 100;
constexpr int STRETCH_STYLES = 3; ///< The last styles of the table work from the stretch.

/// By PlayerPosition less one; the pitcher's familiarity is not edited.
constexpr int FAMILIARITY_BOXES[NUM_POSITIONS] = {0,
                                                  IDC_EDIT_AT_CATCHER,
                                                  IDC_EDIT_AT_FIRST_BASE,
                                                  IDC_EDIT_AT_SECOND_BASE,
                                                  IDC_EDIT_AT_THIRD_BASE,
                                                  IDC_EDIT_AT_SHORTSTOP,
                                                  IDC_EDIT_AT_LEFT_FIELD,
                                                  IDC_EDIT_AT_CENTER_FIELD,
                                                  IDC_EDIT_AT_RIGHT_FIELD,
                                                  0};

// Writes 73 as 6' 1", in the same spelling as the entries of the height list, which
// PlayerEditor_HeightFromText depends on.
std::string HeightText(int iInches)
{
    return Text_Format("%d' %d\"", iInches / 12, iInches % 12);
}

std::string Whole(float fValue)
{
    return Text_Format("%.0f", fValue);
}

std::string Thousandths(float fValue)
{
    return Text_Format("%.3f", fValue);
}

// The overall rate behind two split rates: 0.250 against left and 0.300 against right give 0.068 +
// 0.2184 = 0.2864.
float Blend(float fLeft, float fRight)
{
    return RIGHT_SHARE * fRight + LEFT_SHARE * fLeft;
}

// Average, on-base and slugging, in the order in which aiLeft and aiRight of a section list their
// boxes.
struct LineRates {
    float afRate[3];
};

// Works out the overall rates from the counts on the form. For 500 at-bats, 150 hits, 30 doubles,
// 5 triples, 20 home runs and 50 walks there are 95 singles, so the average is 0.300, on-base 200
// / 550 = 0.364 and slugging 250 / 500 = 0.500.
LineRates RatesFromLine(const EditorForm& form, const ProfileSection& s)
{
    const float fHits = form.Number(s.iHits), fAtBats = form.Number(s.iAtBats), fWalks = form.Number(s.iWalks);
    const float fDoubles = form.Number(s.iDoubles), fTriples = form.Number(s.iTriples);
    const float fHomeRuns = form.Number(s.iHomeRuns);
    // While counts are being edited the extra-base hits may exceed the hits; singles then count as
    // none rather than lowering the slugging.
    const float fSingles = std::max(0.0f, fHits - fDoubles - fTriples - fHomeRuns);
    return {{fHits / fAtBats, (fHits + fWalks) / (fAtBats + fWalks),
             (4 * fHomeRuns + 3 * fTriples + 2 * fDoubles + fSingles) / fAtBats}};
}

// Fills the boxes of one section. The counts shown are not the stored line itself but the one
// PB_BuildRateProfile projects from it and the blended split rates.
void FillLine(EditorForm& form, const ProfileSection& s, ProfileLine line, const float (&afLeft)[3],
              const float (&afRight)[3])
{
    ProfileLine projected;
    PB_BuildRateProfile(&line, Blend(afLeft[0], afRight[0]), Blend(afLeft[1], afRight[1]), Blend(afLeft[2], afRight[2]),
                        &projected);
    const std::pair<int, float> boxes[] = {{s.iAtBats, projected.fAtBats},        {s.iHits, projected.fHits},
                                           {s.iDoubles, projected.fDoubles},      {s.iTriples, projected.fTriples},
                                           {s.iHomeRuns, projected.fHomeRuns},    {s.iWalks, projected.fWalks},
                                           {s.iStrikeouts, projected.fStrikeouts}};
    for (const auto& [iId, fValue] : boxes)
        form.texts[iId] = Whole(fValue);
    for (int i = 0; i < 3; ++i) {
        form.texts[s.aiLeft[i]] = Thousandths(afLeft[i]);
        form.texts[s.aiRight[i]] = Thousandths(afRight[i]);
    }
    // The counts were rounded to whole numbers, so their rates differ slightly from the stored
    // ones. The splits are scaled to the counts on show, then each side is solved from the other.
    // The texts of both sides must already be in the form, since all three calls read them from
    // there.
    PlayerEditor_LineToRates(form, s);
    PlayerEditor_LeftToRight(form, s);
    PlayerEditor_RightToLeft(form, s);
}

void FillBio(EditorForm& form, const PlayerRecord& p)
{
    form.texts[IDC_EDIT_FIRST_NAME] = p.achFirstName;
    form.texts[IDC_EDIT_LAST_NAME] = p.achLastName;
    form.texts[IDC_EDIT_AGE] = std::to_string(p.iAge);
    form.texts[IDC_EDIT_UNIFORM] = std::to_string(p.iUniform);
    form.texts[IDC_EDIT_WEIGHT] = std::to_string(p.iWeight);
    form.texts[IDC_EDIT_ARM] = Thousandths(p.fArm);
    form.texts[IDC_EDIT_SPEED] = Thousandths(p.fSpeed);
    form.texts[IDC_EDIT_OUTFIELD_RANGE] = Text_Format("%.2f", p.fOutfieldRange);
    form.texts[IDC_EDIT_INFIELD_RANGE] = Text_Format("%.2f", p.fInfieldRange);
    form.texts[IDC_EDIT_HANDS] = Text_Format("%.3f", p.fHands);
    // A zero in the table marks a position without a box.
    for (int i = 0; i < NUM_POSITIONS; ++i)
        if (FAMILIARITY_BOXES[i])
            form.texts[FAMILIARITY_BOXES[i]] = Thousandths(p.afFamiliarity[i]);
    // A height outside the list is shown as 72 inches, index 12.
    const bool bKnownHeight = p.iHeight >= SHORTEST && p.iHeight <= TALLEST;
    form.choices[IDC_EDIT_HEIGHT] = (bKnownHeight ? p.iHeight : USUAL_HEIGHT) - SHORTEST;
    form.choices[IDC_EDIT_BODY_TYPE] = p.iBodyType == BODY_BULKY ? 1 : 0;
    form.enabled[IDC_EDIT_BODY_TYPE] = Actor_IsHeavyBuild(p.iHeight, p.iWeight);
    form.choices[IDC_EDIT_THROWS] = p.iThrows == HAND_LEFT ? 0 : 1;
    // Stored values start at 1 and list indexes at 0. The clamp keeps an odd stored value from
    // selecting an entry that does not exist.
    form.choices[IDC_EDIT_COMPLEXION] = std::clamp<int>(p.iSkin, SKIN_LIGHT, SKIN_DARK) - 1;
    form.choices[IDC_EDIT_FACIAL_HAIR] = p.bFacialHair ? 1 : 0;
    form.choices[IDC_EDIT_STANCE] = p.iStance;
    form.choices[IDC_EDIT_BATS] = std::min<int>(p.iBats, HAND_SWITCH);
    form.choices[IDC_EDIT_POSITION] = std::clamp<int>(p.iMainPosition, POSITION_PITCHER, POSITION_DH) - 1;
}

void FillProfiles(EditorForm& form, const PlayerRecord& p)
{
    const RateSplits& bat = p.batting;
    FillLine(form, BATTING_SECTION, p.battingLine, {bat.afAverage[0], bat.afOnBase[0], bat.afSlugging[0]},
             {bat.afAverage[1], bat.afOnBase[1], bat.afSlugging[1]});
    // Stored as fractions and shown as percentages, so 0.45 appears as "45.000". The ground ball
    // shares below are shown as stored.
    form.texts[IDC_EDIT_PULL] = Thousandths(100 * p.fPullShare);
    form.texts[IDC_EDIT_MIDDLE] = Thousandths(100 * p.fMiddleShare);
    form.texts[IDC_EDIT_OPPOSITE] = Thousandths(100 * p.fOppositeShare);
    form.texts[IDC_EDIT_GROUND_BALLS] = Thousandths(p.fGroundBallShare);

    // The record keeps allowed rates for each pitch, while the form has one set for the pitcher,
    // so a combined set is fetched here.
    const RateSplits allowed = Player_GetAllowedRates(&p);
    FillLine(form, PITCHING_SECTION, p.pitchingLine, {allowed.afAverage[0], allowed.afOnBase[0], allowed.afSlugging[0]},
             {allowed.afAverage[1], allowed.afOnBase[1], allowed.afSlugging[1]});
    form.choices[IDC_EDIT_DELIVERY] = p.iDelivery;
    form.texts[IDC_EDIT_PITCH_GROUND_BALLS] = Thousandths(p.fPitchGroundBallShare);
    form.texts[IDC_EDIT_ENDURANCE] = Thousandths(p.fEndurance);
    // Rows past the pitches he has, or past what the screen can show, get no kind, an empty share
    // and a disabled box.
    const int nPitches = std::min(Player_GetPitchCount(&p), MAX_PITCH_ROWS);
    for (int k = 0; k < MAX_PITCH_ROWS; ++k) {
        form.enabled[PITCH_SHARE_BOXES[k]] = k < nPitches;
        form.choices[PITCH_KIND_LISTS[k]] = k < nPitches ? p.aPitches[k].iType : int{PITCH_NONE};
        form.texts[PITCH_SHARE_BOXES[k]] = k < nPitches ? Whole(100 * p.aPitches[k].fUsage) : "";
    }
}

/// A profile box as the checks read it: -1 unless it holds a plain number, alone or followed by a blank.
float ReadCheckedNumber(std::string_view text)
{
    // This scan only checks the shape of the text; PlayerEditor_ReadNumber works out the value
    // afterwards. "12 abc" passes as 12, while "12abc", "1.2.3" and "." give -1.
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    std::size_t nDigits = 0;
    for (bool bFraction = false; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])))
            ++nDigits;
        else if (text[i] == '.' && !bFraction)
            bFraction = true;
        else
            break;
    }
    // An empty or blank box counts as 0, not as a mistake, so it is left to the range rules to
    // object to it.
    if (start == text.size())
        return 0;
    if (nDigits == 0 || (i < text.size() && text[i] != ' '))
        return -1;
    const float fValue = PlayerEditor_ReadNumber(text);
    return std::isfinite(fValue) ? fValue : -1;
}

// Checks one section in two stages and returns the message to show, or an empty string. Each stage
// lists all its failures together, with the section's prefix on every line.
std::string CheckSection(const EditorForm& form, const ProfileSection& s)
{
    const std::string prefix = s.pszPrefix;
    const auto value = [&](int iId) { return ReadCheckedNumber(form.Text(iId)); };
    const std::pair<int, const char*> tested[] = {
        {s.aiLeft[0], "AVG vs. L"},  {s.aiRight[0], "AVG vs. R"}, {s.aiLeft[1], "OBP vs. L"},
        {s.aiRight[1], "OBP vs. R"}, {s.aiLeft[2], "SLG vs. L"},  {s.aiRight[2], "SLG vs. R"},
        {s.iHits, "Hits"},           {s.iAtBats, "At-Bats"},      {s.iDoubles, "Doubles"},
        {s.iTriples, "Triples"},     {s.iHomeRuns, "Homeruns"},   {s.iStrikeouts, "Strikeouts"}};
    std::string bad;
    for (const auto& [iId, pszName] : tested)
        if (value(iId) < 0)
            bad += prefix + pszName + "\n";
    // The rules below must not run on unreadable boxes, as they would compare the -1 that stands
    // for them.
    if (!bad.empty())
        return "The following fields do not contain valid, non-negative number values:\n" + bad;

    const float avgL = value(s.aiLeft[0]), avgR = value(s.aiRight[0]), obpL = value(s.aiLeft[1]);
    const float obpR = value(s.aiRight[1]), slgL = value(s.aiLeft[2]), slgR = value(s.aiRight[2]);
    const float ab = value(s.iAtBats), h = value(s.iHits), k = value(s.iStrikeouts);
    const float xbh = value(s.iDoubles) + value(s.iTriples) + value(s.iHomeRuns);
    // An entry is true when its rule is broken, and a value equal to a limit passes. With an
    // average of 0.300 slugging may be anything from 0.300, all singles, to 1.200, all home runs.
    const std::pair<bool, const char*> rules[] = {
        {avgL < 0.010f || avgL > 0.750f, "AVG vs. L must be between 0.010 and 0.750"},
        {avgR < 0.010f || avgR > 0.750f, "AVG vs. R must be between 0.010 and 0.750"},
        {obpL < avgL || obpL > 0.760f, "OBP vs. L must be between AVG vs. L and 0.760"},
        {obpR < avgR || obpR > 0.760f, "OBP vs. R must be between AVG vs. R and 0.760"},
        {slgL < avgL || slgL > 4 * avgL, "SLG vs. L must be between AVG vs. L and 4*AVG vs. L"},
        {slgR < avgR || slgR > 4 * avgR, "SLG vs. R must be between AVG vs. R and 4*AVG vs. R"},
        {ab < 50, "At-bats must be at least 50"},
        {h > ab, "The number of hits cannot exceed the number of at-bats"},
        {xbh > h, "The combined total of extra-base hits cannot exceed the number of total hits"},
        {k + h > ab, "The combined total of strikeouts and hits cannot exceed the number of at-bats"}};
    std::string broken;
    for (const auto& [bBroken, pszLine] : rules)
        if (bBroken)
            broken += prefix + pszLine + "\n";
    return broken.empty() ? "" : "The following errors need to be fixed:\n\n" + broken;
}

void ApplyName(const EditorForm& shown, const EditorForm& edited, int iId, char (&achName)[16])
{
    // A name that nobody touched stays as stored, even where it holds characters that the box would clean away.
    if (edited.Text(iId) == shown.Text(iId))
        return;
    // Cleaned again here because the box may still have the focus when OK runs, as with Alt+F4,
    // and so may not have been cleaned on leaving. If nothing is left, the stored name stays.
    const std::string cleaned = PlayerEditor_CleanName(edited.Text(iId));
    if (!cleaned.empty())
        Text_Copy(achName, cleaned);
}

// Changes the position and frees the places that went with the old one. It leaves NO_PLAYER in
// them; PlayerEditor_Apply has them filled once the ratings are stored too.
void ApplyPosition(int iNewPosition, PlayerRecord* p)
{
    const int iOldPosition = p->iMainPosition;
    p->iMainPosition = static_cast<std::int8_t>(iNewPosition);
    if (iOldPosition == iNewPosition)
        return;
    if (iOldPosition != POSITION_PITCHER)
        p->fArm = std::max(p->fArm, PITCHER_ARM);
    // A player without a team holds no place in a rotation or batting order, so there is nothing
    // more to do.
    const int iTeam = Shell_GetPlayerTeamIndex(p);
    if (iTeam == NO_TEAM)
        return;
    TeamRecord& team = g_season.aTeams[iTeam];
    if (iOldPosition == POSITION_PITCHER) {
        std::ranges::replace(team.aRotations[LEVEL_MAJORS], static_cast<int>(p->id), NO_PLAYER);
    } else {
        // Covers each order from LINEUP_VS_LEFT to LINEUP_VS_RIGHT_DH, so those constants must
        // stay consecutive.
        for (int iOrder = LINEUP_VS_LEFT; iOrder <= LINEUP_VS_RIGHT_DH; ++iOrder)
            for (SeasonLineupSpot& spot : team.aLineups[iOrder])
                if (spot.id == p->id)
                    spot.id = NO_PLAYER;
    }
}

// Stores all but the two profiles. Numbers are clamped rather than refused, as
// PlayerEditor_Validate does not look at them, and the clamp also keeps them within the narrow
// integer types they are cast to.
void ApplyBio(const EditorForm& shown, const EditorForm& f, PlayerRecord* p)
{
    ApplyName(shown, f, IDC_EDIT_FIRST_NAME, p->achFirstName);
    ApplyName(shown, f, IDC_EDIT_LAST_NAME, p->achLastName);
    p->iAge = static_cast<std::int8_t>(std::clamp(f.Number(IDC_EDIT_AGE), 18.0f, 44.0f));
    p->iUniform = static_cast<std::int8_t>(std::clamp(f.Number(IDC_EDIT_UNIFORM), 1.0f, 99.0f));
    p->iHeight = static_cast<std::uint8_t>(PlayerEditor_HeightOfChoice(f.Choice(IDC_EDIT_HEIGHT)));
    p->iWeight = static_cast<std::int16_t>(std::clamp(f.Number(IDC_EDIT_WEIGHT), 150.0f, 300.0f));
    // The body type is written only when it was chosen, not merely offered.
    if (f.IsEnabled(IDC_EDIT_BODY_TYPE) && f.Choice(IDC_EDIT_BODY_TYPE) != shown.Choice(IDC_EDIT_BODY_TYPE))
        p->iBodyType = f.Choice(IDC_EDIT_BODY_TYPE) == 1 ? BODY_BULKY : BODY_MUSCULAR;
    // A list with nothing selected has the choice -1, which is taken as the first entry here and
    // for the lists below.
    p->iThrows = static_cast<std::uint8_t>(std::max(f.Choice(IDC_EDIT_THROWS), 0));
    // Must come before ApplyPosition, so that the limit is the one for the old position, as it was
    // while typing.
    p->fArm = std::clamp(f.Number(IDC_EDIT_ARM), PlayerEditor_LeastArm(p->iMainPosition), 10.0f);
    p->iSkin = static_cast<std::int8_t>(std::max(f.Choice(IDC_EDIT_COMPLEXION), 0) + 1);
    p->bFacialHair = static_cast<std::uint8_t>(std::max(f.Choice(IDC_EDIT_FACIAL_HAIR), 0));
    p->iStance = static_cast<std::uint8_t>(std::max(f.Choice(IDC_EDIT_STANCE), 0));
    p->iBats = static_cast<std::uint8_t>(std::max(f.Choice(IDC_EDIT_BATS), 0));
    p->fSpeed = std::clamp(f.Number(IDC_EDIT_SPEED), 1.0f, 10.0f);
    ApplyPosition(std::max(f.Choice(IDC_EDIT_POSITION), 0) + 1, p);
    p->fOutfieldRange = std::clamp(f.Number(IDC_EDIT_OUTFIELD_RANGE), 1.0f, 10.0f);
    p->fInfieldRange = std::clamp(f.Number(IDC_EDIT_INFIELD_RANGE), 1.0f, 10.0f);
    p->fHands = std::clamp(f.Number(IDC_EDIT_HANDS), 0.0f, 1.0f);
    for (int i = 0; i < NUM_POSITIONS; ++i)
        if (FAMILIARITY_BOXES[i])
            p->afFamiliarity[i] = std::clamp(f.Number(FAMILIARITY_BOXES[i]), 0.0f, 1.0f);
}

// The counts go in as the boxes read, with no clamp of their own.
void ApplyLine(const EditorForm& f, const ProfileSection& s, ProfileLine& line)
{
    line.fAtBats = f.Number(s.iAtBats);
    line.fHits = f.Number(s.iHits);
    line.fDoubles = f.Number(s.iDoubles);
    line.fTriples = f.Number(s.iTriples);
    line.fHomeRuns = f.Number(s.iHomeRuns);
    line.fWalks = f.Number(s.iWalks);
    line.fStrikeouts = f.Number(s.iStrikeouts);
}

void ApplyRates(const EditorForm& f, const ProfileSection& s, RateSplits& rates)
{
    // Regroups the record's arrays by rate and then by side, so that index i names the same rate
    // here as in aiLeft and aiRight.
    float* apfRates[3][2] = {{&rates.afAverage[0], &rates.afAverage[1]},
                             {&rates.afOnBase[0], &rates.afOnBase[1]},
                             {&rates.afSlugging[0], &rates.afSlugging[1]}};
    for (int i = 0; i < 3; ++i) {
        *apfRates[i][HAND_LEFT] = f.Number(s.aiLeft[i]);
        *apfRates[i][HAND_RIGHT] = f.Number(s.aiRight[i]);
    }
}

// Packs the chosen pitches to the front of the record. If rows 1 and 3 hold a pitch and row 2 is
// empty, they become entries 0 and 1.
void ApplyRepertoire(const EditorForm& f, PlayerRecord* p)
{
    int n = 0;
    for (int k = 0; k < MAX_PITCH_ROWS; ++k) {
        const int iKind = f.Choice(PITCH_KIND_LISTS[k]);
        const float fShare = f.Number(PITCH_SHARE_BOXES[k]);
        // A row counts only with a known kind and a share above zero; the others are skipped
        // without advancing n.
        if (iKind > PITCH_NONE && iKind <= PITCH_SCREWBALL && fShare > 0) {
            p->aPitches[n].iType = static_cast<std::uint8_t>(iKind);
            p->aPitches[n++].fUsage = fShare / 100;
        }
    }
    const bool bFromLists = n > 0;
    // A player must keep at least one pitch, so an empty selection becomes a fastball thrown every
    // time.
    if (!bFromLists) {
        p->aPitches[0].iType = PITCH_FASTBALL;
        p->aPitches[0].fUsage = 1.0f;
        n = 1;
    }
    Player_SetPitchCount(p, n);
    // Clears the share of entries no longer in use, which may still hold that of a dropped pitch.
    for (int k = n; k < MAX_PITCH_ROWS; ++k)
        p->aPitches[k].fUsage = 0;
    // Shares shown as whole percentages need not add up to 100: three equal pitches read 33 each,
    // or 99 together. The lone fastball already has the full share.
    if (bFromLists)
        Player_NormalizePitchMix(p);
}

// Stores both profiles, the delivery and the pitches. Shares typed as percentages become fractions
// again, reversing FillProfiles.
void ApplyProfiles(const EditorForm& f, PlayerRecord* p)
{
    ApplyLine(f, BATTING_SECTION, p->battingLine);
    ApplyRates(f, BATTING_SECTION, p->batting);
    p->fPullShare = 0.01f * f.Number(IDC_EDIT_PULL);
    p->fMiddleShare = 0.01f * f.Number(IDC_EDIT_MIDDLE);
    p->fOppositeShare = 0.01f * f.Number(IDC_EDIT_OPPOSITE);
    p->fGroundBallShare = f.Number(IDC_EDIT_GROUND_BALLS);

    ApplyLine(f, PITCHING_SECTION, p->pitchingLine);
    // Each entry gets the same allowed rates, since the form has one set. It therefore makes no
    // difference that ApplyRepertoire afterwards moves pitches to other entries.
    for (PitchRow& row : p->aPitches)
        ApplyRates(f, PITCHING_SECTION, row.allowed);
    const int iStyle = std::max(f.Choice(IDC_EDIT_DELIVERY), 0);
    p->iDelivery = static_cast<std::int8_t>(iStyle);
    // The style table ends with an empty name, so its length is found by walking it.
    int nStyles = 0;
    while (*Pitcher_GetStyleName(nStyles))
        ++nStyles;
    // The last three indexes qualify: with 10 styles these would be 7, 8 and 9. For other styles
    // the flag keeps its value.
    if (iStyle >= nStyles - STRETCH_STYLES)
        p->bAlwaysStretch = 1;
    p->fPitchGroundBallShare = std::clamp(f.Number(IDC_EDIT_PITCH_GROUND_BALLS), 0.0f, 1.0f);
    p->fEndurance = std::clamp(f.Number(IDC_EDIT_ENDURANCE), 1.0f, 10.0f);
    ApplyRepertoire(f, p);
}

} // namespace

// Missing ids are not errors in these lookups: text is empty, the number therefore 0, the choice
// -1, and the box counts as enabled.
std::string EditorForm::Text(int iId) const
{
    const auto it = texts.find(iId);
    return it == texts.end() ? "" : it->second;
}

int EditorForm::Choice(int iId) const
{
    const auto it = choices.find(iId);
    return it == choices.end() ? -1 : it->second;
}

float EditorForm::Number(int iId) const
{
    return PlayerEditor_ReadNumber(Text(iId));
}

bool EditorForm::IsEnabled(int iId) const
{
    const auto it = enabled.find(iId);
    return it == enabled.end() || it->second;
}

// Reads the number at the front of a text and ignores what follows, so "12abc" gives 12, ".5"
// gives 0.5 and "" gives 0. It accepts half-typed input, unlike ReadCheckedNumber.
float PlayerEditor_ReadNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    float fSign = 1;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        fSign = text[i++] == '-' ? -1.0f : 1.0f;
    // The whole part is held at 1e9, so a long run of digits cannot overflow. Each digit after the
    // point is worth a tenth of the one before: 12.5 is built as 1, 12 and then 5 * 0.1 more.
    double fValue = 0, fScale = 1;
    for (bool bFraction = false; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '.' && !bFraction) {
            bFraction = true;
        } else if (std::isdigit(static_cast<unsigned char>(ch))) {
            if (bFraction)
                fValue += (ch - '0') * (fScale /= 10);
            else
                fValue = std::min(fValue * 10 + (ch - '0'), 1e9);
        } else {
            break;
        }
    }
    return fSign * static_cast<float>(fValue);
}

// Returns the nearer limit as text, or nothing if the number is within range. The caller then
// leaves the box as typed, so "5." is not rewritten before its decimals follow. bWhole sets the
// format of the limit and does not round: an age of "25.5" passes, and the cast in ApplyBio makes
// it 25.
std::optional<std::string> PlayerEditor_Clamp(std::string_view text, float fLeast, float fMost, bool bWhole)
{
    const float fValue = PlayerEditor_ReadNumber(text);
    if (fValue >= fLeast && fValue <= fMost)
        return std::nullopt;
    return Text_Format(bWhole ? "%.0f" : "%.2f", fValue > fMost ? fMost : fLeast);
}

// Keeps unaccented letters, full stops and spaces; hyphens and apostrophes are dropped too.
std::string PlayerEditor_CleanName(std::string_view text)
{
    std::string cleaned;
    for (const char ch : text)
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '.' || ch == ' ')
            cleaned += ch;
    return cleaned;
}

int PlayerEditor_HeightOfChoice(int iChoice)
{
    // No selection, -1, gives 60 inches, and an index past the list gives 84.
    return SHORTEST + std::clamp(iChoice, 0, TALLEST - SHORTEST);
}

float PlayerEditor_LeastArm(int iMainPosition)
{
    return iMainPosition == POSITION_PITCHER ? PITCHER_ARM : 0.0f;
}

int PlayerEditor_HeightFromText(std::string_view text)
{
    // The loop can stop short of TALLEST, because that is also the answer for a text that matches
    // no height.
    for (int iInches = SHORTEST; iInches < TALLEST; ++iInches)
        if (text == HeightText(iInches))
            return iInches;
    return TALLEST;
}

EditorForm PlayerEditor_Fill(const PlayerRecord& player)
{
    EditorForm form;
    FillBio(form, player);
    FillProfiles(form, player);
    return form;
}

// Scales both sides by one factor, so that they blend to the rate of the counts and keep their
// proportion. With 0.250 and 0.300, which blend to 0.2864, and counts worth 0.300, they become
// 0.262 and 0.314.
void PlayerEditor_LineToRates(EditorForm& form, const ProfileSection& s)
{
    const LineRates line = RatesFromLine(form, s);
    for (int i = 0; i < 3; ++i) {
        const float fLeft = form.Number(s.aiLeft[i]), fRight = form.Number(s.aiRight[i]);
        const float fBlend = Blend(fLeft, fRight);
        form.texts[s.aiLeft[i]] = Thousandths(fLeft * line.afRate[i] / fBlend);
        form.texts[s.aiRight[i]] = Thousandths(fRight * line.afRate[i] / fBlend);
    }
}

// Solves the blend for the right side, 1.3736264 being 1 / 0.728. If the counts give 0.300 and the
// left box says 0.250, the right becomes (0.300 - 0.068) / 0.728 = 0.319.
void PlayerEditor_LeftToRight(EditorForm& form, const ProfileSection& s)
{
    const LineRates line = RatesFromLine(form, s);
    for (int i = 0; i < 3; ++i)
        form.texts[s.aiRight[i]] = Thousandths((line.afRate[i] - LEFT_SHARE * form.Number(s.aiLeft[i])) * 1.3736264f);
}

// The mirror image, with 3.6764703 for 1 / 0.272. The left side weighs less, so it has to move
// about 2.7 times as far: 0.320 against right leaves 0.246. An extreme entry can push it below
// zero, which CheckSection then refuses.
void PlayerEditor_RightToLeft(EditorForm& form, const ProfileSection& s)
{
    const LineRates line = RatesFromLine(form, s);
    for (int i = 0; i < 3; ++i)
        form.texts[s.aiLeft[i]] = Thousandths((line.afRate[i] - RIGHT_SHARE * form.Number(s.aiRight[i])) * 3.6764703f);
}

// Brings the shares to a total of 100 by changing boxes other than the focused one, in the order
// of PITCH_SHARE_BOXES. The focused share should be at most 100, or the others could not take up
// the excess.
void PlayerEditor_BalanceShares(EditorForm& form, int iFocusedBox)
{
    const float fFocused = form.Number(iFocusedBox);
    std::vector<int> others;
    for (const int iBox : PITCH_SHARE_BOXES)
        if (iBox != iFocusedBox)
            others.push_back(iBox);
    std::vector<float> shares;
    float fSum = fFocused;
    for (const int iBox : others)
        fSum += shares.emplace_back(form.Number(iBox));

    if (fFocused == ALL_SHARES) {
        std::ranges::fill(shares, 0.0f);
    } else if (fSum > ALL_SHARES) {
        float fExcess = fSum - ALL_SHARES;
        // Each box gives what it can before the next is touched: with 60 focused and others of 30
        // and 40, the excess of 30 empties the first and leaves 40.
        for (float& fShare : shares) {
            const float fTaken = std::min(fShare, fExcess);
            fShare -= fTaken;
            fExcess -= fTaken;
        }
    } else if (fSum < ALL_SHARES) {
        // The first enabled box gets everything that is missing. With no other pitch enabled the
        // total stays short, and OnBoxLeft sets the single pitch to 100.
        for (std::size_t i = 0; i < others.size(); ++i)
            if (form.IsEnabled(others[i])) {
                shares[i] += ALL_SHARES - fSum;
                break;
            }
    }
    // Disabled boxes at zero are left alone, so an empty one stays empty instead of showing a 0.
    for (std::size_t i = 0; i < others.size(); ++i)
        if (form.IsEnabled(others[i]) || shares[i] != 0)
            form.texts[others[i]] = Whole(shares[i]);
}

std::string PlayerEditor_Validate(const EditorForm& form)
{
    // Pitching is checked once batting has passed, so a message concerns one section at a time.
    if (std::string message = CheckSection(form, BATTING_SECTION); !message.empty())
        return message;
    return CheckSection(form, PITCHING_SECTION);
}

void PlayerEditor_Apply(const EditorForm& shown, const EditorForm& edited, PlayerRecord* pPlayer)
{
    // Taken before ApplyBio, which overwrites the position.
    const int iOldPosition = pPlayer->iMainPosition;
    ApplyBio(shown, edited, pPlayer);
    ApplyProfiles(edited, pPlayer);
    // A new position takes him out of the major-league rotation or batting orders; once he is rated as edited, each
    // place he held goes to the man the computer's order would put there, who may be himself.
    const int iTeam = Shell_GetPlayerTeamIndex(pPlayer);
    if (pPlayer->iMainPosition != iOldPosition && iTeam != NO_TEAM)
        Roster_FillLineupHoles(&g_season, iTeam);
}
