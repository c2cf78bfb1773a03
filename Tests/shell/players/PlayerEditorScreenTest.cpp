// The player editor worked with the mouse and keys, as a person works it.
#include "shell/players/PlayerEditor.h"

#include "base/Bytes.h"
#include "platform/Files.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"
#include "shell/rosters/SeasonUnderWay.h"

#include <memory>

namespace {

// Opens the real player editor on a season under way and works it with simulated clicks and keys,
// then reads the boxes and the player's record. Each helper runs the driver after its input, so
// the dialog has dealt with it before the test looks. Edits live in the dialog until OK writes
// them to the record; Cancel and view mode leave the record alone. SetUp gives one Majors pitcher
// a known repertoire of 40, 30 and 30 percent, on which the pitch tests build.
class PlayerEditorScreen : public SeasonUnderWay {
protected:
    void SetUp() override
    {
        SeasonUnderWay::SetUp();
        bPlayerEditAllowed = true;
        Ui_StartOffscreen();
        frame.Create("Test");
        frame.Show();
        pPitcher = FirstAt(PERSON, LEVEL_MAJORS, true);
        pPitcher->nPitchTypes = 3;
        // Set by hand so that the expected shares do not depend on the pitcher the season happens
        // to offer. The three usages add up to 1.
        const PitchType kinds[] = {PITCH_FASTBALL, PITCH_CURVE, PITCH_SLIDER};
        const float usages[] = {0.4f, 0.3f, 0.3f};
        for (int k = 0; k < 3; ++k) {
            pPitcher->aPitches[k].iType = static_cast<std::uint8_t>(kinds[k]);
            pPitcher->aPitches[k].fUsage = usages[k];
        }
    }

    void TearDown() override
    {
        // Null when a test fails before it opens an editor.
        if (pEditor)
            pEditor->EndDialog(IDCANCEL);
        Driver_Run();
        // A global that the view mode test turns off; it must not stay off for the tests that
        // follow.
        bPlayerEditAllowed = true;
        SeasonUnderWay::TearDown();
    }

    void Open(PlayerRecord* pPlayer)
    {
        // A second Open in one test replaces the earlier dialog, which is destroyed once the new
        // one is constructed.
        pEditor = std::make_unique<CPlayerEditor_Dialog>(pPlayer);
        pEditor->Create();
        Driver_Run();
    }

    std::string Text(int iId) const { return pEditor->Item(iId).GetWindowText(); }

    /// Types over the box's text, and leaves it with Tab.
    void TypeInto(int iId, std::string_view text, bool bLeave = true)
    {
        Driver_Click(pEditor->Item(iId));
        Driver_Run();
        // With the old text selected, the first typed character replaces it instead of being added
        // to it.
        pEditor->Edit(iId).SelectAll();
        Driver_Type(text);
        Driver_Run();
        // Some limits apply only on leaving the box and others while typing; bLeave lets a test
        // tell them apart.
        if (bLeave)
            Driver_PressKey(VK_TAB);
        Driver_Run();
    }

    void Choose(int iList, int iItem)
    {
        Driver_Choose(pEditor->Combo(iList), iItem);
        Driver_Run();
    }

    void Click(int iButton)
    {
        Driver_Click(pEditor->Item(iButton));
        Driver_Run();
    }

    std::vector<std::string> Shares() const
    {
        std::vector<std::string> shares;
        // Gives the six boxes from the top row down, with an empty text for a row without a pitch.
        for (const int iBox : PITCH_SHARE_BOXES)
            shares.push_back(Text(iBox));
        return shares;
    }

    // Declared before pEditor, so the editor is destroyed first and the frame after it.
    CFrameWnd frame;
    std::unique_ptr<CPlayerEditor_Dialog> pEditor;
    PlayerRecord* pPitcher = nullptr;
};

} // namespace

TEST_F(PlayerEditorScreen, BoxesKeepTheirRangesAsTheyAreTypedAndLeft)
{
    Open(pPitcher);
    // The rows run in order in one open editor. Ages are held to 18 through 44 on leaving, so 12
    // becomes 18 and 45 becomes 44. The decimal boxes are corrected without leaving: 11 becomes
    // 10.00, and a pitcher's arm of 5 is raised to 7.00. Names lose the apostrophe, the hyphen and
    // the digit, and a last name with nothing left, like "-2", goes back to the one he had.
    const struct {
        int iBox;
        const char* pszTyped;
        bool bLeave;
        const char* pszShown;
    } cases[] = {
        {IDC_EDIT_AGE, "12", true, "18"},
        {IDC_EDIT_AGE, "45", true, "44"},
        {IDC_EDIT_AGE, "30", true, "30"},
        {IDC_EDIT_UNIFORM, "0", true, "1"},
        {IDC_EDIT_WEIGHT, "120", true, "150"},
        {IDC_EDIT_INFIELD_RANGE, "0", false, "1.00"},
        {IDC_EDIT_HANDS, "12", false, "1.00"},
        {IDC_EDIT_ENDURANCE, "11", false, "10.00"},
        {IDC_EDIT_ARM, "5", false, "7.00"}, // he is a pitcher
        {IDC_EDIT_FIRST_NAME, "J.D. O'Neil-2", true, "J.D. ONeil"},
        {IDC_EDIT_LAST_NAME, "-2", true, pPitcher->achLastName},
    };
    for (const auto& [iBox, pszTyped, bLeave, pszShown] : cases) {
        TypeInto(iBox, pszTyped, bLeave);
        EXPECT_EQ(Text(iBox), pszShown) << "typed " << pszTyped << " into " << iBox;
    }
}

TEST_F(PlayerEditorScreen, AHeavyBuildOffersTheBodyTypeAndOnlyAChoiceIsWritten)
{
    pPitcher->iHeight = 72;
    pPitcher->iWeight = 180;
    pPitcher->iBodyType = BODY_BULKY;
    Open(pPitcher);
    EXPECT_FALSE(pEditor->Item(IDC_EDIT_BODY_TYPE).IsWindowEnabled());

    TypeInto(IDC_EDIT_WEIGHT, "200");
    EXPECT_TRUE(pEditor->Item(IDC_EDIT_BODY_TYPE).IsWindowEnabled());
    EXPECT_EQ(pEditor->Combo(IDC_EDIT_BODY_TYPE).GetCurSel(), 0) << "Muscle";

    // A shorter player of that weight is no longer heavy.
    Choose(IDC_EDIT_HEIGHT, 76 - 60);
    EXPECT_FALSE(pEditor->Item(IDC_EDIT_BODY_TYPE).IsWindowEnabled());
    Click(IDOK);
    EXPECT_TRUE(pEditor->bPlayerEdited);
    EXPECT_EQ(pPitcher->iWeight, 200);
    EXPECT_EQ(pPitcher->iHeight, 76);
    // The list showed its first item while it was enabled, but nobody chose it, so the old body
    // type stays.
    EXPECT_EQ(pPitcher->iBodyType, BODY_BULKY);
}

TEST_F(PlayerEditorScreen, PitchKindsShowTheRepertoireAndKeepTheSharesWhole)
{
    Open(pPitcher);
    const char* apszKinds[] = {"Fastball", "Curve", "Slider", "", "", ""};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(pEditor->Combo(PITCH_KIND_LISTS[k]).GetText(pEditor->Combo(PITCH_KIND_LISTS[k]).GetCurSel()),
                  apszKinds[k]);
    EXPECT_EQ(Shares(), (std::vector<std::string>{"40", "30", "30", "", "", ""}));

    // No pitch in the third row: its share goes to the first.
    Choose(PITCH_KIND_LISTS[2], PITCH_NONE);
    EXPECT_EQ(Shares(), (std::vector<std::string>{"70", "30", "0", "", "", ""}));
    EXPECT_FALSE(pEditor->Item(PITCH_SHARE_BOXES[2]).IsWindowEnabled());

    // A pitch in the fourth row starts at 1, taken from the first.
    Choose(PITCH_KIND_LISTS[3], PITCH_SINKER);
    // The first row gives up the 1, going from 70 to 69, so the total stays 100.
    EXPECT_EQ(Shares(), (std::vector<std::string>{"69", "30", "0", "1", "", ""}));
    EXPECT_TRUE(pEditor->Item(PITCH_SHARE_BOXES[3]).HasFocus());
    TypeInto(PITCH_SHARE_BOXES[3], "20", false);
    // The first row takes up the difference while the box is being typed in: 100 less 30 and 20
    // leaves it 50.
    EXPECT_EQ(Shares(), (std::vector<std::string>{"50", "30", "0", "20", "", ""}));
    TypeInto(PITCH_SHARE_BOXES[1], "100", false);
    // With 100 in the second row nothing is left for the others, so the fourth row's 20 goes too,
    // not just the first row's share.
    EXPECT_EQ(Shares(), (std::vector<std::string>{"0", "100", "0", "0", "", ""}));
    TypeInto(PITCH_SHARE_BOXES[1], "60");
    // What is freed goes to the first row alone; the fourth stays at 0.
    EXPECT_EQ(Shares(), (std::vector<std::string>{"40", "60", "0", "0", "", ""}));

    Click(IDOK);
    // The fourth row still has its box but a share of 0, so it is not written as a pitch. The
    // percentages go back into the record as fractions, 40 as 0.4.
    ASSERT_EQ(pPitcher->nPitchTypes, 2);
    EXPECT_EQ(pPitcher->aPitches[0].iType, PITCH_FASTBALL);
    EXPECT_EQ(pPitcher->aPitches[1].iType, PITCH_CURVE);
    EXPECT_FLOAT_EQ(pPitcher->aPitches[0].fUsage, 0.4f);
    EXPECT_FLOAT_EQ(pPitcher->aPitches[1].fUsage, 0.6f);
}

TEST_F(PlayerEditorScreen, TheOnlyPitchIsThrownEveryTime)
{
    pPitcher->nPitchTypes = 1;
    pPitcher->aPitches[0].fUsage = 0.5f;
    Open(pPitcher);
    EXPECT_EQ(Text(PITCH_SHARE_BOXES[0]), "50");
    // Nothing is typed; entering the box and leaving it is enough to bring a lone pitch to 100.
    Driver_Click(pEditor->Item(PITCH_SHARE_BOXES[0]));
    Driver_PressKey(VK_TAB);
    Driver_Run();
    EXPECT_EQ(Text(PITCH_SHARE_BOXES[0]), "100");
}

TEST_F(PlayerEditorScreen, PrintKeepsTheEditsAndOkWritesThem)
{
    PlayerRecord* pBatter = FirstAt(PERSON, LEVEL_MAJORS, false);
    const std::string firstName = pBatter->achFirstName;
    Open(pBatter);
    TypeInto(IDC_EDIT_LAST_NAME, "Quill");
    Driver_Click(pEditor->Item(IDC_EDIT_AGE));
    // Enter in a box must not act as OK, which would close the editor before the printing below.
    Driver_PressKey(VK_RETURN);
    Driver_Run();
    EXPECT_TRUE(pEditor->IsWindowVisible()) << "Enter moves on";

    const std::string path = FILE_GetWritablePath("\\editor.pdf");
    Desktop_PrintToFile(path);
    Click(IDC_EDIT_PRINT);
    Desktop_PrintToFile("");
    const std::optional<Bytes> pdf = FILE_ReadAll("\\editor.pdf", SIZE_MAX);
    ASSERT_TRUE(pdf);
    EXPECT_TRUE(Bytes_AsText(*pdf).starts_with("%PDF"));
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(pEditor->IsWindowVisible());
    // The new name is still in its box after printing, and is written to the record only by the OK
    // that follows.
    EXPECT_EQ(Text(IDC_EDIT_LAST_NAME), "Quill");

    Click(IDOK);
    EXPECT_TRUE(pEditor->bPlayerEdited);
    EXPECT_STREQ(pBatter->achLastName, "Quill");
    EXPECT_EQ(pBatter->achFirstName, firstName);
}

TEST_F(PlayerEditorScreen, CancelWritesNothingAndViewModeOnlyShows)
{
    PlayerRecord* pBatter = FirstAt(PERSON, LEVEL_MAJORS, false);
    // A copy of the whole record, since pBatter points at the one the editor could change.
    const PlayerRecord before = *pBatter;
    Open(pBatter);
    TypeInto(IDC_EDIT_LAST_NAME, "Quill");
    Click(IDCANCEL);
    EXPECT_FALSE(pEditor->bPlayerEdited);
    EXPECT_STREQ(pBatter->achLastName, before.achLastName);

    // Set before Open, so that the new editor comes up in view mode.
    bPlayerEditAllowed = false;
    Open(pBatter);
    for (const int iId :
         std::initializer_list<int>{IDC_EDIT_LAST_NAME, IDC_EDIT_AGE, IDC_EDIT_POSITION, BATTING_SECTION.iHits,
                                    PITCH_KIND_LISTS[0], PITCH_SHARE_BOXES[0], IDC_EDIT_AT_CATCHER})
        EXPECT_FALSE(pEditor->Item(iId).IsWindowEnabled()) << iId;
    // In view mode OK neither closes the editor nor marks the player as edited; Cancel is used to
    // leave it.
    Click(IDOK);
    EXPECT_TRUE(pEditor->IsWindowVisible());
    EXPECT_FALSE(pEditor->bPlayerEdited);
    Click(IDCANCEL);
    EXPECT_EQ(pBatter->fArm, before.fArm);
}
