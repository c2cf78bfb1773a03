// The player editor's rules: what the boxes accept, how the profiles and shares keep together, and what OK writes.
#include "shell/players/PlayerEditor.h"
#include "shell/players/EditorSelection.h"

#include "league/SmallLeague.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

namespace {

// A replacement of nullopt means the box keeps its text. The odd inputs show how text is read:
// "nan" counts as 0, which lies inside 0 to 1 and stays, while "inf" falls to the lower bound of 1
// to 10 instead of the upper one. "1e9" is left alone in a box that stops at 1, so it isn't taken
// for a billion.
TEST(PlayerEditor, BoxesClampAndNamesAreCleaned)
{
    const struct {
        const char* pszText;
        float fLeast, fMost;
        // Decides the form of the replacement as well: the bound 18 comes back as "18" in a
        // whole-number box, the bound 1 as "1.00" in the others.
        bool bWhole;
        std::optional<std::string> replaced;
    } cases[] = {
        {"12", 18, 44, true, "18"},    {"45", 18, 44, true, "44"},         {"30", 18, 44, true, std::nullopt},
        {"0", 1, 10, false, "1.00"},   {"abc", 150, 300, true, "150"},     {"nan", 0, 1, false, std::nullopt},
        {"inf", 1, 10, false, "1.00"}, {"1e9", 0, 1, false, std::nullopt},
    };
    for (const auto& [pszText, fLeast, fMost, bWhole, replaced] : cases)
        EXPECT_EQ(PlayerEditor_Clamp(pszText, fLeast, fMost, bWhole), replaced) << pszText;
    EXPECT_EQ(PlayerEditor_ReadNumber("nan"), 0) << "no text reads as a number that isn't one";
    // Letters, dots and spaces survive; the apostrophe, the hyphen and the digit are dropped
    // without a space in their place.
    EXPECT_EQ(PlayerEditor_CleanName("J.D. O'Neil-2"), "J.D. ONeil");
    EXPECT_EQ(PlayerEditor_HeightFromText("5' 10\""), 70);
    EXPECT_EQ(PlayerEditor_HeightFromText("7' 0\""), 84);
    // An empty text gives 84 inches, the same as seven feet, and not zero.
    EXPECT_EQ(PlayerEditor_HeightFromText(""), 84);
}

// Fills the share boxes in the order of PITCH_SHARE_BOXES, one per value, so it takes at most six
// shares.
EditorForm Shares(std::initializer_list<int> shares)
{
    EditorForm form;
    int k = 0;
    for (const int iShare : shares)
        form.texts[PITCH_SHARE_BOXES[k++]] = std::to_string(iShare);
    // Boxes beyond the given shares are disabled and get no text, which is how a form with fewer
    // than six pitches looks to the balancing and why ShareTexts passes over them.
    for (; k < 6; ++k)
        form.enabled[PITCH_SHARE_BOXES[k]] = false;
    return form;
}

// A box holding "0" is still listed and only an empty one is skipped. The result lines up with the
// box order as long as the empty boxes come last, as Shares leaves them.
std::vector<std::string> ShareTexts(const EditorForm& form)
{
    std::vector<std::string> texts;
    for (const int iBox : PITCH_SHARE_BOXES)
        if (!form.Text(iBox).empty())
            texts.push_back(form.Text(iBox));
    return texts;
}

TEST(PlayerEditor, SharesAlwaysAimAtOneHundred)
{
    // The shares add up to 101 with the fourth box as the one just edited. The edited box keeps
    // its value and the first box gives up the extra 1, so 60 becomes 59.
    EditorForm form = Shares({60, 30, 10, 1});
    PlayerEditor_BalanceShares(form, PITCH_SHARE_BOXES[3]);
    EXPECT_EQ(ShareTexts(form), (std::vector<std::string>{"59", "30", "10", "1"}));
    // Now 59 + 30 + 10 + 20 = 119, and the first box again pays the whole excess of 19: 59 - 19 =
    // 40.
    form.texts[PITCH_SHARE_BOXES[3]] = "20";
    PlayerEditor_BalanceShares(form, PITCH_SHARE_BOXES[3]);
    EXPECT_EQ(ShareTexts(form), (std::vector<std::string>{"40", "30", "10", "20"}));

    // With 100 typed into the second box the total is 170. The first box has only 40 of the 70 to
    // give, so the others are drawn down as well, and none goes below zero.
    form.texts[PITCH_SHARE_BOXES[1]] = "100";
    PlayerEditor_BalanceShares(form, PITCH_SHARE_BOXES[1]);
    EXPECT_EQ(ShareTexts(form), (std::vector<std::string>{"0", "100", "0", "0"}));

    // The opposite direction: switching off a pitch with no share leaves 70 in all, and the
    // missing 30 goes to the first box.
    EditorForm dropped = Shares({40, 30, 0});
    dropped.enabled[PITCH_SHARE_BOXES[2]] = false;
    PlayerEditor_BalanceShares(dropped, PITCH_SHARE_BOXES[2]);
    EXPECT_EQ(ShareTexts(dropped), (std::vector<std::string>{"70", "30", "0"}));
}

// Builds a form that passes validation, with 180 hits in 600 at-bats, a .300 average. Only the
// averages against left and right differ between callers.
EditorForm Profile(const char* pszAvgL, const char* pszAvgR)
{
    EditorForm form;
    const ProfileSection& s = BATTING_SECTION;
    const std::pair<int, const char*> texts[] = {{s.iAtBats, "600"},    {s.iHits, "180"},        {s.iDoubles, "30"},
                                                 {s.iTriples, "5"},     {s.iHomeRuns, "20"},     {s.iWalks, "60"},
                                                 {s.iStrikeouts, "90"}, {s.aiLeft[0], pszAvgL},  {s.aiLeft[1], ".350"},
                                                 {s.aiLeft[2], ".450"}, {s.aiRight[0], pszAvgR}, {s.aiRight[1], ".360"},
                                                 {s.aiRight[2], ".470"}};
    for (const auto& [iId, pszText] : texts)
        form.texts[iId] = pszText;
    // Six more boxes take the same rates, 1659 from 1247 up to 1664 from 1252. The loop above must
    // have run first, because it supplies the texts copied here.
    for (const int iId : {1659, 1660, 1661, 1662, 1663, 1664})
        form.texts[iId] = form.texts[iId - 1659 + 1247];
    const std::pair<int, const char*> pitching[] = {{1665, "200"}, {1669, "50"}, {1667, "10"}, {1668, "1"},
                                                    {1666, "5"},   {1670, "20"}, {1671, "30"}};
    for (const auto& [iId, pszText] : pitching)
        form.texts[iId] = pszText;
    return form;
}

TEST(PlayerEditor, RatesFollowTheLineAndEachOther)
{
    EditorForm form = Profile("0.250", "0.300");
    PlayerEditor_LineToRates(form, BATTING_SECTION);
    // Both averages are scaled by the same factor, about 1.047, until together they give the
    // line's 180 / 600 = .300: .250 becomes .262 and .300 becomes .314. The results fit a weight
    // of roughly 27 percent for the left side.
    EXPECT_EQ(form.Text(1247), "0.262");
    EXPECT_EQ(form.Text(1250), "0.314");

    form.texts[1247] = "0.280";
    PlayerEditor_LeftToRight(form, BATTING_SECTION);
    // The left average now stands as typed and the right one gives way, from .314 to .307, so the
    // pair still comes to .300: 0.27 x .280 + 0.73 x .307 is about .300.
    EXPECT_EQ(form.Text(1250), "0.307");
}

TEST(PlayerEditor, ValidationListsBadNumbersBeforeBrokenRules)
{
    EditorForm form = Profile("0.250", "0.300");
    EXPECT_EQ(PlayerEditor_Validate(form), "");

    const struct {
        int iId;
        const char* pszText;
        // A number outside its range is reported with the range, while text that isn't a usable
        // number, a negative rate among them, is reported by the name of its box alone.
        const char* pszLine;
    } cases[] = {
        {1250, "0.760", "Bat: AVG vs. R must be between 0.010 and 0.750\n"},
        {1246, "1.5x", "Bat: Strikeouts\n"},
        {1246, "nan", "Bat: Strikeouts\n"},
        {1246, "inf", "Bat: Strikeouts\n"},
        {1247, "-0.2", "Bat: AVG vs. L\n"},
        {1241, "700", "Bat: The number of hits cannot exceed the number of at-bats\n"},
    };
    for (const auto& [iId, pszText, pszLine] : cases) {
        // Each case breaks one box of a fresh copy, so a message can't come from the case before
        // it.
        EditorForm broken = form;
        broken.texts[iId] = pszText;
        // The text is searched for and not compared whole, because one bad value may bring further
        // messages with it.
        EXPECT_NE(PlayerEditor_Validate(broken).find(pszLine), std::string::npos) << pszText;
    }
    EditorForm walks = form;
    walks.texts[1245] = "400";
    EXPECT_EQ(PlayerEditor_Validate(walks), "") << "no rule involves walks";
}

class PlayerEditorTest : public SmallLeague {};

TEST_F(PlayerEditorTest, OkWritesOnlyWhatWasEdited)
{
    PlayerRecord* pPlayer = nullptr;
    // Takes the first catcher on the roster; empty slots hold null and have to be skipped.
    for (PlayerRecord* p : club.apRoster)
        if (p && p->iMainPosition == POSITION_CATCHER && !pPlayer)
            pPlayer = p;
    ASSERT_TRUE(pPlayer);
    // PlayerEditor_CleanName would strip this apostrophe, so the name shows later whether an
    // unedited box was written back.
    Text_Copy(pPlayer->achLastName, "O'Neil");
    pPlayer->iHeight = 72;
    pPlayer->iWeight = 200;
    pPlayer->iBodyType = BODY_NORMAL;
    pPlayer->fArm = 5.5f;
    // He stands in a major-league order and in the AAA one, so that the test can tell which of
    // them a change of position touches.
    club.aLineups[LINEUP_VS_LEFT][0].id = pPlayer->id;
    club.aLineups[LINEUP_AAA][0].id = pPlayer->id;

    const EditorForm shown = PlayerEditor_Fill(*pPlayer);
    EXPECT_FALSE(shown.IsEnabled(1231) == false) << "200 pounds at six feet is a heavy build";
    EditorForm edited = shown;
    // The choices count from zero and the positions from one.
    edited.choices[IDC_EDIT_POSITION] = POSITION_FIRST_BASE - 1;
    edited.texts[IDC_EDIT_FIRST_NAME] = "Bo-2";
    ASSERT_EQ(PlayerEditor_Validate(edited), "") << PlayerEditor_Validate(edited);
    PlayerEditor_Apply(shown, edited, pPlayer);

    EXPECT_STREQ(pPlayer->achLastName, "O'Neil") << "an untouched name is not cleaned";
    EXPECT_STREQ(pPlayer->achFirstName, "Bo");
    EXPECT_EQ(pPlayer->iBodyType, BODY_NORMAL) << "a body type that was only offered stays";
    EXPECT_EQ(pPlayer->iMainPosition, POSITION_FIRST_BASE);
    // The test leaves the arm box alone, so the step from 5.5 to 7 comes with the move from
    // catcher to first base.
    EXPECT_FLOAT_EQ(pPlayer->fArm, 7.0f);
    EXPECT_NE(club.aLineups[LINEUP_VS_LEFT][0].id, NO_PLAYER) << "the computer's pick took his place";
    EXPECT_EQ(club.aLineups[LINEUP_AAA][0].id, pPlayer->id) << "only the major-league orders";
    EXPECT_GE(pPlayer->nPitchTypes, 1);
    float fUsage = 0;
    for (const PitchRow& row : pPlayer->aPitches)
        fUsage += row.fUsage;
    EXPECT_NEAR(fUsage, 1, 1e-4);
}

TEST_F(PlayerEditorTest, TheDisabledListHoldsTheInjuredFromEveryLevel)
{
    PlayerRecord* pInjured = Team_GetPlayers(&club, LEVEL_AAA).front();
    pInjured->nInjuryDays = 12;
    const bool bPitcher = Player_IsPitcher(pInjured);
    const auto aaa = EditorSelection_CollectPlayers(club, EDITOR_AAA, bPitcher);
    const auto disabled = EditorSelection_CollectPlayers(club, EDITOR_DISABLED, bPitcher);
    EXPECT_EQ(std::ranges::count(aaa, pInjured), 0);
    // His level is still AAA; the injury days alone take him off that list and put him on this
    // one.
    EXPECT_EQ(disabled, std::vector<PlayerRecord*>{pInjured});
    EXPECT_EQ(EditorSelection_CollectPlayers(club, -1, false),
              EditorSelection_CollectPlayers(club, EDITOR_MAJORS, false));
}

TEST_F(PlayerEditorTest, APlayerWhoChangesPositionOrLeavesTheLeagueLeavesNoEmptyPlace)
{
    const auto regular = [this] {
        return Player(
            std::ranges::find(club.aLineups[LINEUP_VS_RIGHT], POSITION_LEFT_FIELD, &SeasonLineupSpot::iPosition)->id);
    };
    const auto starter = [this] { return Player(club.aRotations[LEVEL_MAJORS][2]); };
    const auto edit = [](PlayerRecord* pPlayer, int iPosition) {
        const EditorForm shown = PlayerEditor_Fill(*pPlayer);
        EditorForm edited = shown;
        edited.choices[IDC_EDIT_POSITION] = iPosition - 1;
        PlayerEditor_Apply(shown, edited, pPlayer);
    };
    const auto remove = [](PlayerRecord* pPlayer) { Season_RemovePlayer(&g_season, pPlayer->id); };
    const struct {
        const char* pszHow;
        bool bPitcher;
        // Two of the actions capture the edit helper, which a plain function pointer couldn't
        // hold.
        std::function<void(PlayerRecord*)> leave;
    } cases[] = {
        {"the editor makes the left fielder a centre fielder", false,
         [&](PlayerRecord* p) { edit(p, POSITION_CENTER_FIELD); }},
        {"the left fielder is deleted", false, remove},
        {"the editor makes a starter a left fielder", true, [&](PlayerRecord* p) { edit(p, POSITION_LEFT_FIELD); }},
        {"a starter is deleted", true, remove},
    };
    for (const auto& [pszHow, bPitcher, leave] : cases) {
        SCOPED_TRACE(pszHow);
        // Starts each case from a fresh league, since the one before has removed or moved a
        // player.
        SetUp();
        // A natural left fielder better than anyone waits on the bench, so he is the computer's pick for the hole.
        PlayerRecord* pBench = Sign(0, POSITION_LEFT_FIELD, -5);
        pBench->iLevel = LEVEL_MAJORS;
        pBench->iRole = ROLE_BENCH;
        PlayerRecord* pGoing = bPitcher ? starter() : regular();
        // The id is copied beforehand because two of the cases delete the player, after which his
        // record can't be read.
        const int idGoing = pGoing->id;
        std::vector<std::vector<SeasonLineupSpot>> before;
        for (const auto& lineup : club.aLineups)
            before.emplace_back(std::begin(lineup), std::end(lineup));
        const std::vector<int> rotation(std::begin(club.aRotations[LEVEL_MAJORS]),
                                        std::end(club.aRotations[LEVEL_MAJORS]));

        leave(pGoing);
        for (int iLineup = LINEUP_VS_LEFT; iLineup <= LINEUP_VS_RIGHT_DH; iLineup++) {
            for (int iSpot = 0; iSpot < LINEUP_SIZE; iSpot++) {
                const SeasonLineupSpot& was = before[iLineup][iSpot];
                const SeasonLineupSpot& now = club.aLineups[iLineup][iSpot];
                EXPECT_EQ(now.iPosition, was.iPosition) << iLineup << " " << iSpot;
                // Only the spots the leaving man held change hands, even when he stays with the
                // club at another position.
                EXPECT_EQ(now.id, was.id != idGoing ? was.id : pBench->id) << iLineup << " " << iSpot;
            }
        }
        const std::span<const int> now(club.aRotations[LEVEL_MAJORS]);
        EXPECT_EQ(std::ranges::count(now, NO_PLAYER), 0);
        EXPECT_EQ(std::ranges::count(now, idGoing), 0);
        // The remaining starters must each be there exactly once; their order isn't checked here.
        for (const int id : rotation)
            EXPECT_TRUE(id == idGoing || std::ranges::count(now, id) == 1) << id;
    }
}

} // namespace
