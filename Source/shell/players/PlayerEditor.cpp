#include "shell/players/PlayerEditor.h"

#include "app/App.h"
#include "app/Shell.h"
#include "app/ShellArt.h"
#include "app/ShellText.h"
#include "base/Text.h"
#include "field/actors/Actor.h"
#include "game/Matchup.h"
#include "game/Pitcher.h"
#include "league/Ratings.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Ui.h"
#include "shell/controls/PrintEngine.h"
#include "shell/players/PlayerTexts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace {

constexpr float LEFT_SHARE = 0.272f, RIGHT_SHARE = 0.728f;
constexpr int SHORTEST = 60, TALLEST = 84, USUAL_HEIGHT = 72;
constexpr float PITCHER_ARM = 7.0f;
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

float Blend(float fLeft, float fRight)
{
    return RIGHT_SHARE * fRight + LEFT_SHARE * fLeft;
}

struct LineRates {
    float afRate[3];
};

LineRates RatesFromLine(const EditorForm& form, const ProfileSection& s)
{
    const float fHits = form.Number(s.iHits), fAtBats = form.Number(s.iAtBats), fWalks = form.Number(s.iWalks);
    const float fDoubles = form.Number(s.iDoubles), fTriples = form.Number(s.iTriples);
    const float fHomeRuns = form.Number(s.iHomeRuns);
    const float fSingles = std::max(0.0f, fHits - fDoubles - fTriples - fHomeRuns);
    return {{fHits / fAtBats, (fHits + fWalks) / (fAtBats + fWalks),
             (4 * fHomeRuns + 3 * fTriples + 2 * fDoubles + fSingles) / fAtBats}};
}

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
    for (int i = 0; i < NUM_POSITIONS; ++i)
        if (FAMILIARITY_BOXES[i])
            form.texts[FAMILIARITY_BOXES[i]] = Thousandths(p.afFamiliarity[i]);
    const bool bKnownHeight = p.iHeight >= SHORTEST && p.iHeight <= TALLEST;
    form.choices[IDC_EDIT_HEIGHT] = (bKnownHeight ? p.iHeight : USUAL_HEIGHT) - SHORTEST;
    form.choices[IDC_EDIT_BODY_TYPE] = p.iBodyType == BODY_BULKY ? 1 : 0;
    form.enabled[IDC_EDIT_BODY_TYPE] = Actor_IsHeavyBuild(p.iHeight, p.iWeight);
    form.choices[IDC_EDIT_THROWS] = p.iThrows == HAND_LEFT ? 0 : 1;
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
    form.texts[IDC_EDIT_PULL] = Thousandths(100 * p.fPullShare);
    form.texts[IDC_EDIT_MIDDLE] = Thousandths(100 * p.fMiddleShare);
    form.texts[IDC_EDIT_OPPOSITE] = Thousandths(100 * p.fOppositeShare);
    form.texts[IDC_EDIT_GROUND_BALLS] = Thousandths(p.fGroundBallShare);

    const RateSplits allowed = Player_GetAllowedRates(&p);
    FillLine(form, PITCHING_SECTION, p.pitchingLine, {allowed.afAverage[0], allowed.afOnBase[0], allowed.afSlugging[0]},
             {allowed.afAverage[1], allowed.afOnBase[1], allowed.afSlugging[1]});
    form.choices[IDC_EDIT_DELIVERY] = p.iDelivery;
    form.texts[IDC_EDIT_PITCH_GROUND_BALLS] = Thousandths(p.fPitchGroundBallShare);
    form.texts[IDC_EDIT_ENDURANCE] = Thousandths(p.fEndurance);
    const int nPitches = std::min<int>(p.nPitchTypes, MAX_PITCH_ROWS);
    for (int k = 0; k < MAX_PITCH_ROWS; ++k) {
        form.enabled[PITCH_SHARE_BOXES[k]] = k < nPitches;
        form.choices[PITCH_KIND_LISTS[k]] = k < nPitches ? p.aPitches[k].iType : int{PITCH_NONE};
        form.texts[PITCH_SHARE_BOXES[k]] = k < nPitches ? Whole(100 * p.aPitches[k].fUsage) : "";
    }
}

/// A profile box as the checks read it: -1 unless it holds a plain number, alone or followed by a blank.
float ReadCheckedNumber(std::string_view text)
{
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
    if (start == text.size())
        return 0;
    if (nDigits == 0 || (i < text.size() && text[i] != ' '))
        return -1;
    const float fValue = PlayerEditor_ReadNumber(text);
    return std::isfinite(fValue) ? fValue : -1;
}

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
    if (!bad.empty())
        return "The following fields do not contain valid, non-negative number values:\n" + bad;

    const float avgL = value(s.aiLeft[0]), avgR = value(s.aiRight[0]), obpL = value(s.aiLeft[1]);
    const float obpR = value(s.aiRight[1]), slgL = value(s.aiLeft[2]), slgR = value(s.aiRight[2]);
    const float ab = value(s.iAtBats), h = value(s.iHits), k = value(s.iStrikeouts);
    const float xbh = value(s.iDoubles) + value(s.iTriples) + value(s.iHomeRuns);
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
    const std::string cleaned = PlayerEditor_CleanName(edited.Text(iId));
    if (!cleaned.empty())
        Text_Copy(achName, cleaned);
}

void ApplyPosition(int iNewPosition, PlayerRecord* p)
{
    const int iOldPosition = p->iMainPosition;
    p->iMainPosition = static_cast<std::int8_t>(iNewPosition);
    if (iOldPosition == iNewPosition)
        return;
    TeamRecord* pTeam = Shell_GetPlayerTeam(p);
    if (iOldPosition == POSITION_PITCHER) {
        if (pTeam)
            std::ranges::replace(pTeam->aRotations[LEVEL_MAJORS], static_cast<int>(p->id), NO_PLAYER);
        return;
    }
    p->fArm = std::max(p->fArm, PITCHER_ARM);
    for (int iOrder = LINEUP_VS_LEFT; pTeam && iOrder <= LINEUP_VS_RIGHT_DH; ++iOrder)
        for (SeasonLineupSpot& spot : pTeam->aLineups[iOrder])
            if (spot.id == p->id)
                spot.id = NO_PLAYER;
}

void ApplyBio(const EditorForm& shown, const EditorForm& f, PlayerRecord* p)
{
    ApplyName(shown, f, IDC_EDIT_FIRST_NAME, p->achFirstName);
    ApplyName(shown, f, IDC_EDIT_LAST_NAME, p->achLastName);
    p->iAge = static_cast<std::int8_t>(std::clamp(f.Number(IDC_EDIT_AGE), 18.0f, 44.0f));
    p->iUniform = static_cast<std::int8_t>(std::clamp(f.Number(IDC_EDIT_UNIFORM), 1.0f, 99.0f));
    p->iHeight = static_cast<std::uint8_t>(SHORTEST + std::clamp(f.Choice(IDC_EDIT_HEIGHT), 0, TALLEST - SHORTEST));
    p->iWeight = static_cast<std::int16_t>(std::clamp(f.Number(IDC_EDIT_WEIGHT), 150.0f, 300.0f));
    // The body type is written only when it was chosen, not merely offered.
    if (f.IsEnabled(IDC_EDIT_BODY_TYPE) && f.Choice(IDC_EDIT_BODY_TYPE) != shown.Choice(IDC_EDIT_BODY_TYPE))
        p->iBodyType = f.Choice(IDC_EDIT_BODY_TYPE) == 1 ? BODY_BULKY : BODY_MUSCULAR;
    p->iThrows = static_cast<std::uint8_t>(std::max(f.Choice(IDC_EDIT_THROWS), 0));
    const float fLeastArm = p->iMainPosition == POSITION_PITCHER ? PITCHER_ARM : 0.0f;
    p->fArm = std::clamp(f.Number(IDC_EDIT_ARM), fLeastArm, 10.0f);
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
    float* apfRates[3][2] = {{&rates.afAverage[0], &rates.afAverage[1]},
                             {&rates.afOnBase[0], &rates.afOnBase[1]},
                             {&rates.afSlugging[0], &rates.afSlugging[1]}};
    for (int i = 0; i < 3; ++i) {
        *apfRates[i][HAND_LEFT] = f.Number(s.aiLeft[i]);
        *apfRates[i][HAND_RIGHT] = f.Number(s.aiRight[i]);
    }
}

void ApplyRepertoire(const EditorForm& f, PlayerRecord* p)
{
    int n = 0;
    for (int k = 0; k < MAX_PITCH_ROWS; ++k) {
        const int iKind = f.Choice(PITCH_KIND_LISTS[k]);
        const float fShare = f.Number(PITCH_SHARE_BOXES[k]);
        if (iKind > PITCH_NONE && iKind <= PITCH_SCREWBALL && fShare > 0) {
            p->aPitches[n].iType = static_cast<std::uint8_t>(iKind);
            p->aPitches[n++].fUsage = fShare / 100;
        }
    }
    const bool bFromLists = n > 0;
    if (!bFromLists) {
        p->aPitches[0].iType = PITCH_FASTBALL;
        p->aPitches[0].fUsage = 1.0f;
        n = 1;
    }
    Player_SetPitchCount(p, n);
    for (int k = n; k < MAX_PITCH_ROWS; ++k)
        p->aPitches[k].fUsage = 0;
    if (bFromLists)
        Player_NormalizePitchMix(p);
}

void ApplyProfiles(const EditorForm& f, PlayerRecord* p)
{
    ApplyLine(f, BATTING_SECTION, p->battingLine);
    ApplyRates(f, BATTING_SECTION, p->batting);
    p->fPullShare = 0.01f * f.Number(IDC_EDIT_PULL);
    p->fMiddleShare = 0.01f * f.Number(IDC_EDIT_MIDDLE);
    p->fOppositeShare = 0.01f * f.Number(IDC_EDIT_OPPOSITE);
    p->fGroundBallShare = f.Number(IDC_EDIT_GROUND_BALLS);

    ApplyLine(f, PITCHING_SECTION, p->pitchingLine);
    for (PitchRow& row : p->aPitches)
        ApplyRates(f, PITCHING_SECTION, row.allowed);
    const int iStyle = std::max(f.Choice(IDC_EDIT_DELIVERY), 0);
    p->iDelivery = static_cast<std::int8_t>(iStyle);
    int nStyles = 0;
    while (*Pitcher_GetStyleName(nStyles))
        ++nStyles;
    if (iStyle >= nStyles - STRETCH_STYLES)
        p->bAlwaysStretch = 1;
    p->fPitchGroundBallShare = std::clamp(f.Number(IDC_EDIT_PITCH_GROUND_BALLS), 0.0f, 1.0f);
    p->fEndurance = std::clamp(f.Number(IDC_EDIT_ENDURANCE), 1.0f, 10.0f);
    ApplyRepertoire(f, p);
}

} // namespace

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

float PlayerEditor_ReadNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    float fSign = 1;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        fSign = text[i++] == '-' ? -1.0f : 1.0f;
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

std::optional<std::string> PlayerEditor_Clamp(std::string_view text, float fLeast, float fMost, bool bWhole)
{
    const float fValue = PlayerEditor_ReadNumber(text);
    if (fValue >= fLeast && fValue <= fMost)
        return std::nullopt;
    return Text_Format(bWhole ? "%.0f" : "%.2f", fValue > fMost ? fMost : fLeast);
}

std::string PlayerEditor_CleanName(std::string_view text)
{
    std::string cleaned;
    for (const char ch : text)
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '.' || ch == ' ')
            cleaned += ch;
    return cleaned;
}

int PlayerEditor_HeightFromText(std::string_view text)
{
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

void PlayerEditor_LeftToRight(EditorForm& form, const ProfileSection& s)
{
    const LineRates line = RatesFromLine(form, s);
    for (int i = 0; i < 3; ++i)
        form.texts[s.aiRight[i]] = Thousandths((line.afRate[i] - LEFT_SHARE * form.Number(s.aiLeft[i])) * 1.3736264f);
}

void PlayerEditor_RightToLeft(EditorForm& form, const ProfileSection& s)
{
    const LineRates line = RatesFromLine(form, s);
    for (int i = 0; i < 3; ++i)
        form.texts[s.aiLeft[i]] = Thousandths((line.afRate[i] - RIGHT_SHARE * form.Number(s.aiRight[i])) * 3.6764703f);
}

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
        for (float& fShare : shares) {
            const float fTaken = std::min(fShare, fExcess);
            fShare -= fTaken;
            fExcess -= fTaken;
        }
    } else if (fSum < ALL_SHARES) {
        for (std::size_t i = 0; i < others.size(); ++i)
            if (form.IsEnabled(others[i])) {
                shares[i] += ALL_SHARES - fSum;
                break;
            }
    }
    for (std::size_t i = 0; i < others.size(); ++i)
        if (form.IsEnabled(others[i]) || shares[i] != 0)
            form.texts[others[i]] = Whole(shares[i]);
}

std::string PlayerEditor_Validate(const EditorForm& form)
{
    if (std::string message = CheckSection(form, BATTING_SECTION); !message.empty())
        return message;
    return CheckSection(form, PITCHING_SECTION);
}

void PlayerEditor_Apply(const EditorForm& shown, const EditorForm& edited, PlayerRecord* pPlayer)
{
    ApplyBio(shown, edited, pPlayer);
    ApplyProfiles(edited, pPlayer);
}

namespace {

constexpr CRect BioCaption(int iColumn, int iRow)
{
    return Box(16 + 200 * iColumn, 64 + 26 * iRow, 92, 22);
}

/// The last column is wider, for "Second Baseman" and "Center Fielder".
constexpr CRect BioField(int iColumn, int iRow)
{
    return Box(110 + 200 * iColumn, 64 + 26 * iRow, iColumn == 2 ? 124 : 100, 22);
}

constexpr int BATTING_TOP = 224, PITCHING_TOP = 360, FIELDING_TOP = 494;

constexpr CRect ProfileCaption(int iTop, int iColumn, int iRow)
{
    return Box(16 + 128 * iColumn, iTop + 26 * iRow, 72, 22);
}

constexpr CRect ProfileField(int iTop, int iColumn, int iRow, int iWidth = 50)
{
    return Box(90 + 128 * iColumn, iTop + 26 * iRow, iWidth, 22);
}

constexpr CRect FieldingCaption(int iColumn, int iRow)
{
    return Box(16 + 126 * iColumn, FIELDING_TOP + 26 * iRow, 74, 22);
}

constexpr CRect FieldingField(int iColumn, int iRow)
{
    return Box(92 + 126 * iColumn, FIELDING_TOP + 26 * iRow, 44, 22);
}

constexpr const char* PITCH_ITEMS =
    "|Fastball|Curve|Slider|Change Up|Knuckleball|Split Finger|Sinker|Forkball|Screwball";
constexpr const char* POSITION_ITEMS = "Pitcher|Catcher|First Baseman|Second Baseman|Third Baseman|Shortstop|Left "
                                       "Fielder|Center Fielder|Right Fielder|DH";
constexpr const char* HEIGHT_ITEMS = "5' 0\"|5' 1\"|5' 2\"|5' 3\"|5' 4\"|5' 5\"|5' 6\"|5' 7\"|5' 8\"|5' 9\"|5' 10\"|5' "
                                     "11\"|6' 0\"|6' 1\"|6' 2\"|6' 3\"|6' 4\"|6' 5\"|6' 6\"|6' 7\"|6' 8\"|6' 9\"|6' "
                                     "10\"|6' 11\"|7' 0\"";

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

#define PITCH_ROW(K)                                                                                                   \
    {CONTROL_COMBO, PITCH_KIND_LISTS[K], Box(656, BATTING_TOP + 26 * (K), 100, 22), PITCH_ITEMS},                      \
    {                                                                                                                  \
        CONTROL_EDIT, PITCH_SHARE_BOXES[K], Box(758, BATTING_TOP + 26 * (K), 30, 22)                                   \
    }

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
    float fLeast, fMost;
    bool bWhole;
};

constexpr Range TYPED_RANGES[] = {
    {IDC_EDIT_AT_FIRST_BASE, 0, 1, false},   {IDC_EDIT_AT_SECOND_BASE, 0, 1, false},
    {IDC_EDIT_AT_THIRD_BASE, 0, 1, false},   {IDC_EDIT_AT_SHORTSTOP, 0, 1, false},
    {IDC_EDIT_HANDS, 0, 1, false},           {IDC_EDIT_AT_LEFT_FIELD, 0, 1, false},
    {IDC_EDIT_AT_CENTER_FIELD, 0, 1, false}, {IDC_EDIT_AT_RIGHT_FIELD, 0, 1, false},
    {IDC_EDIT_AT_CATCHER, 0, 1, false},      {IDC_EDIT_PITCH_GROUND_BALLS, 0, 1, false},
    {IDC_EDIT_OUTFIELD_RANGE, 1, 10, false}, {IDC_EDIT_INFIELD_RANGE, 1, 10, false},
    {IDC_EDIT_SPEED, 1, 10, false},          {IDC_EDIT_ENDURANCE, 1, 10, false},
};

constexpr Range FOCUS_RANGES[] = {
    {IDC_EDIT_AGE, 18, 44, true}, {IDC_EDIT_WEIGHT, 150, 300, true}, {IDC_EDIT_UNIFORM, 1, 99, true}};

bool IsIn(std::span<const int> ids, int iId)
{
    return std::ranges::find(ids, iId) != ids.end();
}

} // namespace

std::string PlayerEditor_BuildPrintout(const EditorForm& form)
{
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
    for (int k = 0; k < 3; ++k)
        out += Text_Format("%d.\t", k + 1) + text(PITCH_KIND_LISTS[k]) + ":  \t" + text(PITCH_SHARE_BOXES[k]) +
               Text_Format("\t%d.\t", k + 4) + text(PITCH_KIND_LISTS[k + 3]) + ":  \t" +
               text(PITCH_SHARE_BOXES[k + 3]) + "\n";
    return out;
}

CPlayerEditor_Dialog::CPlayerEditor_Dialog(PlayerRecord* pEdited)
    : CShellDialog({FULL_SCREEN, CONTROLS}, "bg_playerEditor.bmp"), pPlayer(pEdited)
{
}

void CPlayerEditor_Dialog::OnInitDialog()
{
    season_changed = true;
    SetButtonKind(IDOK, BUTTON_OK);
    SetButtonKind(IDCANCEL, BUTTON_CANCEL);
    SetButtonKind(IDC_EDIT_PRINT, BUTTON_PRINT);
    Shell_FillStanceCombo(&Combo(IDC_EDIT_STANCE));
    Shell_FillDeliveryCombo(&Combo(IDC_EDIT_DELIVERY));
    // A layout's items skip empty ones, and a kind list's first entry is the empty one for no pitch.
    for (const int iList : PITCH_KIND_LISTS)
        Combo(iList).InsertString(PITCH_NONE, "");
    Edit(IDC_EDIT_AGE).LimitText(2);
    Edit(IDC_EDIT_FIRST_NAME).LimitText(15);
    Edit(IDC_EDIT_LAST_NAME).LimitText(15);
    Edit(IDC_EDIT_WEIGHT).LimitText(3);
    shown = PlayerEditor_Fill(*pPlayer);
    Show(shown);
    if (!bPlayerEditAllowed)
        for (const ControlLayout& control : CONTROLS)
            if (control.iId != IDC_STATIC && control.kind != CONTROL_BUTTON)
                Item(control.iId).EnableWindow(false);

    for (const ControlLayout& control : CONTROLS) {
        if (control.kind == CONTROL_EDIT) {
            MapCommand(control.iId, EN_KILLFOCUS, [this, iId = control.iId] { OnBoxLeft(iId); });
            MapCommand(control.iId, EN_SETFOCUS, [this, iId = control.iId] { OnBoxLeft(iId); });
            MapCommand(control.iId, EN_CHANGE, [this, iId = control.iId] { OnBoxChanged(iId); });
        }
    }
    for (const int iList : PITCH_KIND_LISTS) {
        OnSelect(iList, [this, iList] { OnPitchKindChanged(iList); });
        MapCommand(iList, CBN_DROPDOWN, [this, iList] {
            Item(PITCH_SHARE_BOXES[std::ranges::find(PITCH_KIND_LISTS, iList) - PITCH_KIND_LISTS]).EnableWindow(true);
        });
    }
    OnSelect(IDC_EDIT_HEIGHT, [this] { CheckBodyType(); });
    OnClick(IDC_EDIT_PRINT, [this] {
        CTextPrintJob job;
        job.title = "Player Editor";
        job.footer = std::string("Printed by ") + PRODUCT_TITLE;
        job.pSourceWindow = this;
        const std::string text = PlayerEditor_BuildPrintout(Read());
        job.Print(&text);
    });
}

void CPlayerEditor_Dialog::Show(const EditorForm& form)
{
    bFilling = true;
    for (const auto& [iId, text] : form.texts)
        Item(iId).SetWindowText(text);
    for (const auto& [iId, iChoice] : form.choices)
        Combo(iId).SetCurSel(iChoice);
    for (const auto& [iId, bEnabled] : form.enabled)
        Item(iId).EnableWindow(bEnabled && bPlayerEditAllowed);
    bFilling = false;
}

EditorForm CPlayerEditor_Dialog::Read() const
{
    EditorForm form;
    for (const ControlLayout& control : CONTROLS) {
        if (control.kind == CONTROL_EDIT)
            form.texts[control.iId] = Item(control.iId).GetWindowText();
        if (control.kind != CONTROL_COMBO)
            continue;
        form.choices[control.iId] = Combo(control.iId).GetCurSel();
        const int iChoice = form.choices[control.iId];
        form.texts[control.iId] = iChoice < 0 ? "" : Combo(control.iId).GetText(iChoice);
    }
    for (const int iBox : PITCH_SHARE_BOXES)
        form.enabled[iBox] = Item(iBox).IsWindowEnabled();
    form.enabled[IDC_EDIT_BODY_TYPE] = Item(IDC_EDIT_BODY_TYPE).IsWindowEnabled();
    return form;
}

void CPlayerEditor_Dialog::OnBoxLeft(int iId)
{
    if (bFilling)
        return;
    for (const Range& range : FOCUS_RANGES)
        if (range.iId == iId)
            if (const auto clamped = PlayerEditor_Clamp(Item(iId).GetWindowText(), range.fLeast, range.fMost, true))
                Item(iId).SetWindowText(*clamped);
    if (iId == IDC_EDIT_WEIGHT)
        CheckBodyType();
    if ((iId == IDC_EDIT_FIRST_NAME || iId == IDC_EDIT_LAST_NAME) && !Item(iId).HasFocus()) {
        const std::string cleaned = PlayerEditor_CleanName(Item(iId).GetWindowText());
        Item(iId).SetWindowText(cleaned.empty() ? shown.Text(iId) : cleaned);
    }
    if (CWnd::GetFocus() == &Item(iId))
        return;
    EditorForm form = Read();
    for (const ProfileSection* pSection : {&BATTING_SECTION, &PITCHING_SECTION}) {
        const ProfileSection& s = *pSection;
        const int line[] = {s.iAtBats, s.iHits, s.iDoubles, s.iTriples, s.iHomeRuns, s.iWalks};
        if (IsIn(line, iId))
            PlayerEditor_LineToRates(form, s);
        else if (IsIn(s.aiLeft, iId))
            PlayerEditor_LeftToRight(form, s);
        else if (IsIn(s.aiRight, iId))
            PlayerEditor_RightToLeft(form, s);
        else
            continue;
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

void CPlayerEditor_Dialog::OnBoxChanged(int iId)
{
    if (bFilling || !Item(iId).HasFocus())
        return;
    for (const Range& range : TYPED_RANGES)
        if (range.iId == iId)
            if (const auto clamped = PlayerEditor_Clamp(Item(iId).GetWindowText(), range.fLeast, range.fMost, false))
                Item(iId).SetWindowText(*clamped);
    if (iId == IDC_EDIT_ARM) {
        const float fLeast = pPlayer->iMainPosition == POSITION_PITCHER ? PITCHER_ARM : 0.0f;
        if (const auto clamped = PlayerEditor_Clamp(Item(iId).GetWindowText(), fLeast, 10, false))
            Item(iId).SetWindowText(*clamped);
    }
    if (!IsIn(PITCH_SHARE_BOXES, iId))
        return;
    if (const auto clamped = PlayerEditor_Clamp(Item(iId).GetWindowText(), 1, 100, true))
        Item(iId).SetWindowText(*clamped);
    EditorForm form = Read();
    PlayerEditor_BalanceShares(form, iId);
    bFilling = true;
    for (const int iBox : PITCH_SHARE_BOXES)
        if (iBox != iId)
            Item(iBox).SetWindowText(form.Text(iBox));
    bFilling = false;
}

void CPlayerEditor_Dialog::OnPitchKindChanged(int iList)
{
    const int iBox = PITCH_SHARE_BOXES[std::ranges::find(PITCH_KIND_LISTS, iList) - PITCH_KIND_LISTS];
    if (Combo(iList).GetCurSel() <= PITCH_NONE) {
        bFilling = true;
        Item(iBox).SetWindowText("0");
        Item(iBox).EnableWindow(false);
        EditorForm form = Read();
        PlayerEditor_BalanceShares(form, iBox);
        for (const int iOther : PITCH_SHARE_BOXES)
            if (iOther != iBox)
                Item(iOther).SetWindowText(form.Text(iOther));
        bFilling = false;
        return;
    }
    Item(iBox).EnableWindow(true);
    if (PlayerEditor_ReadNumber(Item(iBox).GetWindowText()) <= 0) {
        Item(iBox).SetFocus();
        Item(iBox).SetWindowText("1");
    }
}

void CPlayerEditor_Dialog::CheckBodyType()
{
    const int iHeight = SHORTEST + std::max(Combo(IDC_EDIT_HEIGHT).GetCurSel(), 0);
    const bool bHeavy =
        Actor_IsHeavyBuild(iHeight, static_cast<int>(PlayerEditor_ReadNumber(Item(IDC_EDIT_WEIGHT).GetWindowText())));
    Item(IDC_EDIT_BODY_TYPE).EnableWindow(bHeavy && bPlayerEditAllowed);
    if (bHeavy)
        Combo(IDC_EDIT_BODY_TYPE).SetCurSel(0);
}

void CPlayerEditor_Dialog::OnOK()
{
    if (!bPlayerEditAllowed)
        return;
    const EditorForm edited = Read();
    if (const std::string problems = PlayerEditor_Validate(edited); !problems.empty()) {
        Ui_MessageBox(problems);
        return;
    }
    PlayerEditor_Apply(shown, edited, pPlayer);
    bPlayerEdited = true;
    EndDialog(IDOK);
}

bool CPlayerEditor_Dialog::PreTranslateMessage(const MSG& msg)
{
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
        // Enter moves on to the next box rather than closing the editor.
        MSG tab = msg;
        tab.wParam = VK_TAB;
        return CShellDialog::PreTranslateMessage(tab);
    }
    if (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F4) {
        OnOK();
        Shell_ConfirmQuit();
        return true;
    }
    return CShellDialog::PreTranslateMessage(msg);
}

void CPlayerEditor_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    Shell_DrawPlayerPhoto(this, pPlayer, 700, 64);
}
