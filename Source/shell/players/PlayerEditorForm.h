// The player editor's form: the texts and choices of its boxes, and the rules that fill them from a player, keep
// them in range, check them and write them back, so that nothing reaches the player before it has passed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

struct PlayerRecord;

enum PlayerEditorControl {
    IDC_EDIT_FIRST_NAME = 1210,
    IDC_EDIT_LAST_NAME = 1211,
    IDC_EDIT_AGE = 1212,
    IDC_EDIT_ARM = 1213,
    IDC_EDIT_OUTFIELD_RANGE = 1214,
    IDC_EDIT_AT_FIRST_BASE = 1215,
    IDC_EDIT_AT_SECOND_BASE = 1216,
    IDC_EDIT_INFIELD_RANGE = 1217,
    IDC_EDIT_AT_THIRD_BASE = 1218,
    IDC_EDIT_AT_SHORTSTOP = 1219,
    IDC_EDIT_HANDS = 1220,
    IDC_EDIT_AT_LEFT_FIELD = 1221,
    IDC_EDIT_AT_CENTER_FIELD = 1222,
    IDC_EDIT_AT_RIGHT_FIELD = 1223,
    IDC_EDIT_AT_CATCHER = 1224,
    IDC_EDIT_SPEED = 1225,
    IDC_EDIT_BATS = 1226,
    IDC_EDIT_UNIFORM = 1227,
    IDC_EDIT_POSITION = 1228,
    IDC_EDIT_WEIGHT = 1230,
    IDC_EDIT_BODY_TYPE = 1231,
    IDC_EDIT_HEIGHT = 1232,
    IDC_EDIT_STANCE = 1069,
    IDC_EDIT_FACIAL_HAIR = 1070,
    IDC_EDIT_COMPLEXION = 1071,
    IDC_EDIT_THROWS = 1073,
    IDC_EDIT_DELIVERY = 1074,
    IDC_EDIT_PITCH_GROUND_BALLS = 1274,
    IDC_EDIT_ENDURANCE = 1279,
    IDC_EDIT_PULL = 1266,
    IDC_EDIT_MIDDLE = 1267,
    IDC_EDIT_OPPOSITE = 1268,
    IDC_EDIT_GROUND_BALLS = 1270,
    IDC_EDIT_PRINT = 1345,
    IDC_EDIT_BAT_AT_BATS = 1240,
    IDC_EDIT_BAT_HITS = 1241,
    IDC_EDIT_BAT_DOUBLES = 1242,
    IDC_EDIT_BAT_TRIPLES = 1243,
    IDC_EDIT_BAT_HOME_RUNS = 1244,
    IDC_EDIT_BAT_WALKS = 1245,
    IDC_EDIT_BAT_STRIKEOUTS = 1246,
    IDC_EDIT_BAT_AVG_VS_LEFT = 1247,
    IDC_EDIT_BAT_OBP_VS_LEFT = 1248,
    IDC_EDIT_BAT_SLG_VS_LEFT = 1249,
    IDC_EDIT_BAT_AVG_VS_RIGHT = 1250,
    IDC_EDIT_BAT_OBP_VS_RIGHT = 1251,
    IDC_EDIT_BAT_SLG_VS_RIGHT = 1252,
    IDC_EDIT_PITCH_AT_BATS = 1665,
    IDC_EDIT_PITCH_HITS = 1669,
    IDC_EDIT_PITCH_DOUBLES = 1667,
    IDC_EDIT_PITCH_TRIPLES = 1668,
    IDC_EDIT_PITCH_HOME_RUNS = 1666,
    IDC_EDIT_PITCH_WALKS = 1670,
    IDC_EDIT_PITCH_STRIKEOUTS = 1671,
    IDC_EDIT_PITCH_AVG_VS_LEFT = 1659,
    IDC_EDIT_PITCH_OBP_VS_LEFT = 1660,
    IDC_EDIT_PITCH_SLG_VS_LEFT = 1661,
    IDC_EDIT_PITCH_AVG_VS_RIGHT = 1662,
    IDC_EDIT_PITCH_OBP_VS_RIGHT = 1663,
    IDC_EDIT_PITCH_SLG_VS_RIGHT = 1664,
    IDC_EDIT_PITCH_KIND_1 = 1080,
    IDC_EDIT_PITCH_KIND_2 = 1673,
    IDC_EDIT_PITCH_KIND_3 = 1674,
    IDC_EDIT_PITCH_KIND_4 = 1675,
    IDC_EDIT_PITCH_KIND_5 = 1676,
    IDC_EDIT_PITCH_KIND_6 = 1677,
    IDC_EDIT_PITCH_SHARE_1 = 1294,
    IDC_EDIT_PITCH_SHARE_2 = 1295,
    IDC_EDIT_PITCH_SHARE_3 = 1296,
    IDC_EDIT_PITCH_SHARE_4 = 1297,
    IDC_EDIT_PITCH_SHARE_5 = 1298,
    IDC_EDIT_PITCH_SHARE_6 = 1299,
};

/// The boxes of one profile, in the order of a line and of the rates.
struct ProfileSection {
    const char* pszPrefix; ///< Of its messages.
    int iAtBats, iHits, iDoubles, iTriples, iHomeRuns, iWalks, iStrikeouts;
    int aiLeft[3], aiRight[3]; ///< Average, on-base and slugging against left- and right-handers.
};

inline constexpr ProfileSection BATTING_SECTION = {
    .pszPrefix = "Bat: ",
    .iAtBats = IDC_EDIT_BAT_AT_BATS,
    .iHits = IDC_EDIT_BAT_HITS,
    .iDoubles = IDC_EDIT_BAT_DOUBLES,
    .iTriples = IDC_EDIT_BAT_TRIPLES,
    .iHomeRuns = IDC_EDIT_BAT_HOME_RUNS,
    .iWalks = IDC_EDIT_BAT_WALKS,
    .iStrikeouts = IDC_EDIT_BAT_STRIKEOUTS,
    .aiLeft = {IDC_EDIT_BAT_AVG_VS_LEFT, IDC_EDIT_BAT_OBP_VS_LEFT, IDC_EDIT_BAT_SLG_VS_LEFT},
    .aiRight = {IDC_EDIT_BAT_AVG_VS_RIGHT, IDC_EDIT_BAT_OBP_VS_RIGHT, IDC_EDIT_BAT_SLG_VS_RIGHT},
};
inline constexpr ProfileSection PITCHING_SECTION = {
    .pszPrefix = "Pitch: ",
    .iAtBats = IDC_EDIT_PITCH_AT_BATS,
    .iHits = IDC_EDIT_PITCH_HITS,
    .iDoubles = IDC_EDIT_PITCH_DOUBLES,
    .iTriples = IDC_EDIT_PITCH_TRIPLES,
    .iHomeRuns = IDC_EDIT_PITCH_HOME_RUNS,
    .iWalks = IDC_EDIT_PITCH_WALKS,
    .iStrikeouts = IDC_EDIT_PITCH_STRIKEOUTS,
    .aiLeft = {IDC_EDIT_PITCH_AVG_VS_LEFT, IDC_EDIT_PITCH_OBP_VS_LEFT, IDC_EDIT_PITCH_SLG_VS_LEFT},
    .aiRight = {IDC_EDIT_PITCH_AVG_VS_RIGHT, IDC_EDIT_PITCH_OBP_VS_RIGHT, IDC_EDIT_PITCH_SLG_VS_RIGHT},
};

/// The kind lists and share boxes of the six pitches.
inline constexpr int PITCH_KIND_LISTS[] = {IDC_EDIT_PITCH_KIND_1, IDC_EDIT_PITCH_KIND_2, IDC_EDIT_PITCH_KIND_3,
                                           IDC_EDIT_PITCH_KIND_4, IDC_EDIT_PITCH_KIND_5, IDC_EDIT_PITCH_KIND_6};
inline constexpr int PITCH_SHARE_BOXES[] = {IDC_EDIT_PITCH_SHARE_1, IDC_EDIT_PITCH_SHARE_2, IDC_EDIT_PITCH_SHARE_3,
                                            IDC_EDIT_PITCH_SHARE_4, IDC_EDIT_PITCH_SHARE_5, IDC_EDIT_PITCH_SHARE_6};

/// The texts of the boxes and the choices of the lists, by control.
struct EditorForm {
    std::map<int, std::string> texts;
    std::map<int, int> choices;  ///< -1 for none.
    std::map<int, bool> enabled; ///< Of the share boxes and the body-type list; missing is enabled.

    std::string Text(int iId) const;
    int Choice(int iId) const;
    float Number(int iId) const;
    bool IsEnabled(int iId) const;
};

/// Leading blanks, a sign, digits and a fraction; anything else ends it, and no number at all is 0.
float PlayerEditor_ReadNumber(std::string_view text);

/// The text to put in a box whose number lies outside the range, or nothing when it lies inside.
std::optional<std::string> PlayerEditor_Clamp(std::string_view text, float fLeast, float fMost, bool bWhole);

/// Keeps letters, full stops and blanks.
std::string PlayerEditor_CleanName(std::string_view text);

/// 60 to 84; any text that is no entry of the list of heights gives 84.
int PlayerEditor_HeightFromText(std::string_view text);

/// The height, in inches, of an entry of the list of heights; none, or one past the end, gives the nearer end.
int PlayerEditor_HeightOfChoice(int iChoice);

/// The arm a player of this main position keeps at the least: a pitcher needs one.
float PlayerEditor_LeastArm(int iMainPosition);

/// What the boxes show of him; the profiles are projected over 600 plate appearances.
EditorForm PlayerEditor_Fill(const PlayerRecord& player);

/// A box of a line lost the focus: both columns of rates take the line's rates, keeping their ratio.
void PlayerEditor_LineToRates(EditorForm& form, const ProfileSection& section);

/// A box of the left column lost the focus: the right one follows so that the blend stays; and the other way.
void PlayerEditor_LeftToRight(EditorForm& form, const ProfileSection& section);
void PlayerEditor_RightToLeft(EditorForm& form, const ProfileSection& section);

/// The other share boxes give or take what the focused one leaves from or over 100.
void PlayerEditor_BalanceShares(EditorForm& form, int iFocusedBox);

/// The messages that stop OK, or an empty text when both profiles are sound.
std::string PlayerEditor_Validate(const EditorForm& form);

/// Writes what was edited: `shown` is the form as the editor filled it.
void PlayerEditor_Apply(const EditorForm& shown, const EditorForm& edited, PlayerRecord* pPlayer);
