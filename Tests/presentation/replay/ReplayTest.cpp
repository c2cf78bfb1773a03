/*
 * Checks recording and replaying of plays: packing a frame, files, automatic replays, the VCR
 * panel and the pitch review. Most tests play a computer game up to a wanted point, request a
 * replay, and then run game frames one by one while they watch the current frame number. Input is
 * fed through a device reader and through mouse messages, as if a person gave it. The game, the
 * clock step and the screen size are globals, so tests put back what they change. The fixture ends
 * any replay still showing before it closes the match.
 */
#include "presentation/replay/Replay.h"

#include "app/GameEngine.h"
#include "app/input/Input.h"
#include "app/input/Mouse.h"
#include "base/File.h"
#include "base/Random.h"
#include "field/ball/Ball.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "game/GameTime.h"
#include "game/Highlights.h"
#include "league/GameRecord.h"
#include "presentation/GfxOptions.h"
#include "presentation/camera/Camera.h"
#include "presentation/camera/CameraScripts.h"
#include "presentation/menus/Menu.h"
#include "presentation/menus/MenuPage.h"
#include "presentation/overlays/BatterPanels.h"
#include "presentation/overlays/ReplayControls.h"
#include "presentation/overlays/ScorePanels.h"
#include "presentation/overlays/VcrLayout.h"
#include "presentation/replay/PitchReview.h"
#include "presentation/replay/Recording.h"
#include "presentation/replay/ReplayFile.h"
#include "presentation/world/Glue.h"

#include <gtest/gtest.h>

namespace {

class Replay : public testing::Test {
protected:
    // One fixed choice, so that the game played with replays and the one played without are the
    // same game.
    const ComputerGame game = Game_PickComputerGame(5, 0);

    void OpenMatch(AutoReplays iLevel)
    {
        g_gfxOptions.bDirect3D = 0;
        ASSERT_TRUE(GLUE_InitApp() && Game_BuildComputerMatch(game));
        ASSERT_STREQ(GameEngine_OpenMatch(false), nullptr);
        Replay_SetAutoReplayLevel(iLevel);
    }

    /// Stops before the next pitch, with the last one recorded.
    void PlayUntil(bool (*isReached)())
    {
        OpenMatch(REPLAYS_NONE);
        // none
        while (!(isReached() && g_pGame->state.iState == ATBAT_MENUS) && !g_flow.bGameOver)
            Game_Frame();
    }

    // A replay left showing is ended as the person would end it, so the game record is back in live play.
    void TearDown() override
    {
        if (g_pGame->bReplayViewer)
            Replay_EndPlayback();
        GameEngine_CloseMatch();
    }
};

void RunFrames(int nFrames)
{
    while (nFrames-- > 0)
        Game_Frame();
}

// Hands the message straight to the input code, so it is dealt with before the call returns,
// without a frame of the game.
void Mouse(int iMessage, int x, int y)
{
    MSG msg{};
    msg.message = iMessage;
    msg.wParam = 1;
    msg.point = {x, y};
    Input_OnMouse(msg);
}

void Click(int x, int y)
{
    Mouse(WM_LBUTTONDOWN, x, y);
    Mouse(WM_LBUTTONUP, x, y);
}

// A global because the device readers below are lambdas without captures, which can reach nothing
// local to a test.
std::uint32_t iKeys = 0;
int iKeyDevice = KEYBOARD_DEVICE; ///< The device that iKeys is held on.

// Holds the keys for one frame and releases them for two, so that pressing the same key again
// counts as a new press.
void Press(std::uint32_t iBits)
{
    iKeys = iBits;
    RunFrames(1);
    iKeys = 0;
    RunFrames(2);
}

TEST(ReplayFrame, ComesBackWithinItsPrecision)
{
    ReplayStaging in;
    // Durations are kept in steps of 1/256 second: 0.04 is 10.24 of them and comes back as 10/256.
    in.fDuration = 0.04f;
    // The height of -2 is below what a frame can hold for the ball and comes back as 0, while x
    // and z return exactly.
    in.ball = {.bVisible = true, .fScale = 2.75f, .vPosition = {-300.5f, -2, 700.25f}};
    in.aMarkers[3] = {true, ACTOR_NONE, -12.5f, 300};
    in.aActors[MANAGER] = {.bActive = true, .iTask = 774, .iAnimTime = 9000, .fHeading = 270, .vBody = {-9, 1, 400}};
    // Nearly two full turns: the heading has to come back as it was, not wrapped into a single
    // turn.
    in.fCameraHeading = -675;
    in.fCameraFov = 17.75f;

    const ReplayStaging out = Replay_UnpackFrame(Replay_PackFrame(in));
    EXPECT_EQ(out.fDuration, 10.0f / 256);
    EXPECT_EQ(out.ball.vPosition, (Vector3{-300.5f, 0, 700.25f}));
    EXPECT_EQ(std::tuple(out.aMarkers[3].iActor, out.aMarkers[3].fX), std::tuple(-1, -12.5f));
    const ReplayActorSlot& actor = out.aActors[MANAGER];
    EXPECT_EQ(std::tuple(actor.iTask, actor.iAnimTime, actor.fHeading), std::tuple(774, 9000, 270.0f));
    EXPECT_EQ(actor.vBody, in.aActors[MANAGER].vBody);
    EXPECT_FALSE(out.aActors[PITCHER].bActive);
    EXPECT_EQ(std::tuple(out.fCameraHeading, out.fCameraFov), std::tuple(-675.0f, 17.75f));
}

TEST_F(Replay, AGameWithManyReplaysGoesExactlyAsOneWithNone)
{
    // Events, the state of the random numbers that play draws on, and the clock. A replay that
    // drew one such number or let the clock run would show here.
    const auto outcome = [] { return std::tuple(Game_HashEvents(), RANDOM_GetState(RANDOM_PLAY), g_time.fNow); };
    ASSERT_TRUE(Game_StartComputerGame(game));
    while (!g_flow.bGameOver)
        Game_Frame();
    const auto unseen = outcome();
    EXPECT_TRUE(g_recording.frames.empty());

    OpenMatch(REPLAYS_MANY);
    int nReplays = 0, nScripted = 0;
    for (int nFrames = 0; !g_flow.bGameOver;) {
        Game_Frame();
        // Counts the frames of the replay now showing and falls back to 0 in live play. It is 1
        // just on a replay's first frame, so each replay is counted once however long it lasts.
        nFrames = g_pGame->bReplayViewer ? nFrames + 1 : 0;
        nReplays += nFrames == 1;
        nScripted += nFrames == 1 && Camera_IsShowingReplay();
        ASSERT_LT(nFrames, 2 * MAX_REPLAY_FRAMES) << "a replay hangs";
    }
    EXPECT_EQ(outcome(), unseen);
    EXPECT_GT(nScripted, 3);
    EXPECT_GT(nReplays, nScripted);
}

TEST_F(Replay, ADamagedFileIsRefusedAndTheReelPassesOverIt)
{
    PlayUntil([] { return Register_GetPlayCount() == 3; });
    const std::string path = Replay_GetPlayPath(1);
    ASSERT_EQ(Replay_ReadFile(path), 0);
    // A copy, to compare with after each refused read.
    const ReplayRecording loaded = g_recording;
    const Bytes good = *FILE_ReadAll(path, SIZE_MAX);
    // Writing back what was read must give the same bytes, so reading loses nothing.
    ASSERT_EQ(Replay_WriteFile(path), 0);
    EXPECT_EQ(*FILE_ReadAll(path, SIZE_MAX), good);
    EXPECT_TRUE(Replay_BuildHighlightCaption()[0].starts_with("Top 1st, "));

    // Byte offsets into the file. The loop uses them to overwrite two bytes, and uses the file's
    // size and one more than it as signs to drop the last byte or to add one.
    constexpr std::size_t FRAME_COUNT = 88, FIRST_PITCHER = 92 + 32;
    for (const std::size_t iOffset : {FRAME_COUNT, FIRST_PITCHER, good.size(), good.size() + 1}) {
        Bytes bad = good;
        if (iOffset == good.size()) {
            bad.pop_back();
        } else if (iOffset > good.size()) {
            bad.push_back(0); // Not a replay that was written, however well its lists read.
        } else {
            // Read low byte first, these two bytes make 0x07FF, or 2047.
            bad[iOffset] = 0xFF;
            bad[iOffset + 1] = 0x07;
        }
        ASSERT_TRUE(FILE_WriteAll(path, bad));
        EXPECT_NE(Replay_ReadFile(path), 0) << iOffset;
        // A refused file must not leave its half-read frames behind: those of the last good read
        // are still there.
        EXPECT_EQ(g_recording.frames, loaded.frames);
    }

    // The second play's file is still the damaged one from the loop's last round, so the reel of
    // three shows two.
    Replay_PlayHighlights(3, true);
    int nShown = 0;
    for (int iFrame = 0; iFrame < 3 * MAX_REPLAY_FRAMES && !g_flow.bFinished; ++iFrame) {
        Game_Frame();
        // A replay passes frame 1 once, so this counts replays, not frames.
        nShown += g_pGame->bReplayViewer && Replay_GetCurrentFrame() == 1;
    }
    EXPECT_TRUE(g_flow.bFinished);
    EXPECT_EQ(nShown, 2);
}

TEST_F(Replay, ShowsEveryFrameInTurnHoweverFastTheClockRuns)
{
    const struct {
        int iStepMs;
        bool bLeavesFramesUndrawn;
    } cases[] = {{20, false}, {GAME_STEP_MS, false}, {GAME_MAX_STEP_MS, true}};
    PlayUntil([] { return g_recording.FrameCount() > 20; });
    for (const auto& [iStepMs, bLeavesFramesUndrawn] : cases) {
        g_replay.bRequested = true;
        Camera_Freeze();
        RunFrames(1);
        ASSERT_TRUE(g_pGame->bReplayViewer);
        // Set only once the replay is showing, so the game up to it is played with the usual step.
        Game_SetFixedStep(iStepMs);
        bool bUndrawn = false;
        // Remembers the frame shown before each step. The step that ends the replay is not
        // checked, as there is no next frame to compare.
        for (int iShown = Replay_GetCurrentFrame(); g_pGame->bReplayViewer; iShown = Replay_GetCurrentFrame()) {
            RunFrames(1);
            bUndrawn |= Replay_IsFrameHidden();
            if (g_pGame->bReplayViewer) {
                ASSERT_EQ(Replay_GetCurrentFrame(), iShown + 1) << iStepMs << " ms";
            }
        }
        Game_SetFixedStep(GAME_STEP_MS);
        EXPECT_EQ(bUndrawn, bLeavesFramesUndrawn) << iStepMs << " ms";
    }
}

TEST_F(Replay, SkippingTheThirdOutShowsTheFieldAsThePlayEnded)
{
    Input_SetDeviceReader([](int iDevice) { return iDevice == KEYBOARD_DEVICE ? iKeys : 0u; });
    OpenMatch(REPLAYS_MANY);
    Input_AttachDevice(0, KEYBOARD_DEVICE);
    // Waits for the middle of a long replay, at frame 30 of more than 60, so that the skip has
    // many frames to pass over.
    const auto isLongThirdOutReplay = [] {
        return g_pGame->bReplayViewer && g_pGame->iOuts == 3 && g_recording.FrameCount() > 60 &&
               Replay_GetCurrentFrame() == 30;
    };
    while (!isLongThirdOutReplay() && !g_flow.bGameOver)
        Game_Frame();
    ASSERT_FALSE(g_flow.bGameOver);

    iKeys = PAD_BUTTON_1;
    RunFrames(1);
    iKeys = 0;
    EXPECT_TRUE(g_pGame->bReplayViewer);
    // The skip goes to the frame before the last rather than ending at once. That frame puts the
    // ball where the play left it, and the next one ends the replay.
    EXPECT_EQ(Replay_GetCurrentFrame(), g_recording.LastFrame() - 1);
    Vector3 vFrameBall;
    Replay_GetFrameBallPosition(vFrameBall);
    EXPECT_EQ(g_ball.vPosition, vFrameBall);
    RunFrames(1);
    EXPECT_FALSE(g_pGame->bReplayViewer);
}

TEST_F(Replay, TheMouseWorksTheVcr)
{
    PlayUntil([] { return !Replay_IsEmpty(); });
    g_replay.bRequested = true;
    Camera_Freeze();
    Replay_SetVcrMode(true);
    Hud_OpenVcrPanel();
    const HudPoint at = Hud_GetVcrPanelOrigin();
    // Both helpers take places relative to the panel's corner, so the test does not depend on
    // where the panel opens.
    const auto click = [&](int x, int y) { Click(at.x + x, at.y + y); };
    const auto mouse = [&](int iMessage, int x, int y) { Mouse(iMessage, at.x + x, at.y + y); };
    RunFrames(5);
    click(150, 30);
    click(45, 30);
    // No frame runs between the clicks and this check, so the clicks themselves move the replay.
    EXPECT_EQ(Replay_GetCurrentFrame(), 9);

    click(80, 30);
    // Enough frames to play any recording through. In VCR mode the replay then stays open on its
    // last frame.
    RunFrames(MAX_REPLAY_FRAMES);
    EXPECT_TRUE(g_pGame->bReplayViewer);
    EXPECT_EQ(Replay_GetCurrentFrame(), g_recording.LastFrame());

    mouse(WM_LBUTTONDOWN, 163, 55);
    RunFrames(1);
    // The helper adds the panel's x, so it is taken off here: with the panel at 100, -150 is
    // passed and -50 arrives. The drag thus ends left of the screen and must stop at frame 0.
    mouse(WM_MOUSEMOVE, -50 - at.x, 55);
    mouse(WM_LBUTTONUP, -50 - at.x, 55);
    RunFrames(5);
    EXPECT_EQ(Replay_GetCurrentFrame(), 0);

    // The button is not released, so the zoom goes on for all 200 frames and has to stop at its
    // limit of 5.
    mouse(WM_LBUTTONDOWN, 350, 30);
    RunFrames(200);
    EXPECT_EQ(Camera_GetFov(), 5.0f);
}

TEST_F(Replay, AVcrThatFellBehindStillAnswersAndDrawsAtItsEnd)
{
    PlayUntil([] { return g_recording.FrameCount() > 20; });
    g_replay.bRequested = true;
    Camera_Freeze();
    Replay_SetVcrMode(true);
    Hud_OpenVcrPanel();
    const HudPoint at = Hud_GetVcrPanelOrigin();
    RunFrames(2);
    // Steps longer than the recorded ones leave it behind the clock, so that some frames go undrawn.
    Game_SetFixedStep(GAME_MAX_STEP_MS);
    Click(at.x + 80, at.y + 30);
    bool bFellBehind = false;
    // The count of frames bounds the loop in case the replay never reaches its end.
    for (int i = 0; i < MAX_REPLAY_FRAMES && Replay_GetCurrentFrame() < g_recording.LastFrame(); ++i) {
        RunFrames(1);
        bFellBehind |= Replay_IsFrameHidden();
    }
    ASSERT_TRUE(bFellBehind);
    RunFrames(20);
    EXPECT_TRUE(g_replay.bHeld) << "it pauses on its last frame";
    EXPECT_FALSE(Replay_IsFrameHidden()) << "the frame it holds is drawn";

    // Ten back, then play: it runs again and reaches its end again.
    Click(at.x + 20, at.y + 35);
    RunFrames(1);
    EXPECT_EQ(Replay_GetCurrentFrame(), g_recording.LastFrame() - 10);
    EXPECT_FALSE(Replay_IsFrameHidden());
    Click(at.x + 80, at.y + 30);
    RunFrames(30);
    EXPECT_EQ(Replay_GetCurrentFrame(), g_recording.LastFrame());

    Click(at.x + 367, at.y + 13);
    RunFrames(1);
    // The same place that went ten back before; with the panel closed the click must change
    // nothing.
    Click(at.x + 20, at.y + 35);
    RunFrames(1);
    EXPECT_EQ(Replay_GetCurrentFrame(), g_recording.LastFrame()) << "X took the panel away";
    Game_SetFixedStep(GAME_STEP_MS);
}

/// Opens the VCR from the pause menu on one device, steps it, and goes back to the game.
void WorkTheVcrFromThePauseMenu()
{
    Press(PAD_PAUSE);
    ASSERT_TRUE(Menu_IsOpen());
    // The game's clock must stand still from here until the menu is closed, through the whole
    // visit to the VCR.
    const float fPausedAt = g_time.fNow;
    // Finds the item by its text, so the order of the menu does not matter; twenty steps bound the
    // search.
    for (int i = 0; i < 20 && Menu_GetPage().items[Menu_GetCurrentItem()].text != "Replay VCR"; ++i)
        Press(PAD_DOWN);
    Press(PAD_BUTTON_1);
    RunFrames(30);
    Press(PAD_BUTTON_6);
    Press(PAD_BUTTON_3);
    EXPECT_TRUE(g_pGame->bReplayViewer);
    EXPECT_EQ(Replay_GetCurrentFrame(), 9);

    Press(PAD_PAUSE);
    RunFrames(5);
    EXPECT_FALSE(g_pGame->bReplayViewer);
    EXPECT_TRUE(Menu_IsOpen());
    EXPECT_EQ(g_time.fNow, fPausedAt);
    Press(PAD_PAUSE);
    RunFrames(5);
    EXPECT_FALSE(Menu_IsOpen());
    EXPECT_GT(g_time.fNow, fPausedAt);
}

TEST_F(Replay, TheVcrOpensFromThePauseMenuAndReturnsToIt)
{
    iKeyDevice = KEYBOARD_DEVICE;
    Input_SetDeviceReader([](int iDevice) { return iDevice == iKeyDevice ? iKeys : 0u; });
    PlayUntil([] { return !Replay_IsEmpty(); });
    Input_AttachDevicesToPads();
    WorkTheVcrFromThePauseMenu();
}

TEST_F(Replay, APersonOnAGamepadWorksTheVcrFromThePauseMenu)
{
    iKeyDevice = 1;
    Input_SetDeviceReader([](int iDevice) { return iDevice == iKeyDevice ? iKeys : 0u; });
    PlayUntil([] { return !Replay_IsEmpty(); });
    // The person takes the side only after a play has been recorded, so the computer has played
    // both sides up to here. The devices are attached after that, as they depend on who manages
    // the side.
    TeamBlock& home = g_pGame->aTeams[SIDE_HOME];
    home.iManagedBy = MANAGED_BY_HUMAN;
    home.iPad = 0;
    home.iController = 1; // the first gamepad, after the keyboard
    Input_AttachDevicesToPads();
    // With the keyboard off this pad, the presses that follow can only come from the gamepad.
    ASSERT_FALSE(g_aPads[0].abAttached[KEYBOARD_DEVICE]);
    WorkTheVcrFromThePauseMenu();
}

TEST_F(Replay, TheVcrOpensClearOfTheScoreTheCountTheBatterBarAndTheReplayTag)
{
    PlayUntil([] { return !Replay_IsEmpty(); });
    // Kept to be put back at the end, since the loop changes the world's screen size.
    const HudPoint played = Hud_ScreenSize();
    g_replay.bRequested = true;
    Camera_Freeze();
    Replay_SetVcrMode(true);
    Hud_OpenVcrPanel();
    RunFrames(2);
    ASSERT_TRUE(g_pGame->bReplayViewer);
    for (const HudPoint screen : {HudPoint{640, 480}, {800, 600}, {1024, 768}, {1600, 1200}}) {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        g_world.iScreenWidth = screen.x;
        g_world.iScreenHeight = screen.y;
        // Whatever else may be up at the end of a game or held up by its key.
        Hud_ShowLineScore();
        Hud_ShowRadar();
        Hud_ShowBatterBar();
        Hud_Update();
        const HudPoint at = Hud_GetVcrPanelFirstPlace(screen);
        const CRect vcr = Box(at.x, at.y, VCR_WIDTH, VCR_HEIGHT);
        EXPECT_TRUE(vcr.left >= 0 && vcr.top >= 0 && vcr.right <= screen.x && vcr.bottom <= screen.y);
        const struct {
            const char* pszName;
            CRect rect;
        } others[] = {{"line score", Hud_GetLineScoreBounds()},
                      {"radar", Hud_GetRadarBounds()},
                      {"batter bar", Hud_GetBatterBarBounds()},
                      {"replay tag", Hud_GetCaptionBounds()}};
        for (const auto& [pszName, rect] : others) {
            // An empty rectangle would meet nothing and let the check below pass without testing
            // anything.
            ASSERT_GT(rect.Width(), 0) << pszName << " was not drawn";
            // Edges that only touch do not count as meeting: a panel ending at 200 is clear of one
            // that starts at 200.
            const bool bMeets =
                vcr.left < rect.right && rect.left < vcr.right && vcr.top < rect.bottom && rect.top < vcr.bottom;
            EXPECT_FALSE(bMeets) << pszName << " at " << rect.left << ", " << rect.top << " to " << rect.right << ", "
                                 << rect.bottom;
        }
    }
    g_world.iScreenWidth = played.x;
    g_world.iScreenHeight = played.y;
}

TEST_F(Replay, ThePitchReviewKeyBeforeTheSetFliesTheAtBatsPitches)
{
    Input_SetDeviceReader([](int iDevice) { return iDevice == KEYBOARD_DEVICE ? iKeys : 0u; });
    PlayUntil([] { return g_pGame->iBalls + g_pGame->iStrikes == 2; });
    Input_AttachDevicesToPads();
    iKeys = PAD_PITCH_REVIEW;
    RunFrames(1);
    iKeys = 0;
    EXPECT_TRUE(g_replay.bRequested);
    EXPECT_EQ(g_replay.iPitchReview, PITCH_REVIEW_RUNNING);
    EXPECT_TRUE(Replay_IsPitchReviewPanelUp());
    // The key only requests the replay; it opens on the next frame.
    RunFrames(1);
    EXPECT_TRUE(g_pGame->bReplayViewer);
}

TEST_F(Replay, PitchReviewFliesEveryPitchAndLeavesTheBallAlone)
{
    PlayUntil([] { return g_pGame->iBalls + g_pGame->iStrikes == 2; });
    // A copy of the live ball, since the review flies its own pitches and has to give this one
    // back.
    const BallState ball = g_ball;
    Replay_ShowPitchReviewPanel();
    Replay_StartPitchReview();
    g_replay.bRequested = true;
    // After 20 frames the review is still flying, after 40 it has ended and holds. The batter is
    // out of the picture meanwhile.
    RunFrames(20);
    EXPECT_FALSE(g_replay.bHeld);
    EXPECT_FALSE(Actor_Get(BATTER).bActive);
    RunFrames(20);
    EXPECT_TRUE(g_replay.bHeld);
    Click(120, 55);
    EXPECT_TRUE(g_replay.bHeld) << "there is no next pitch";
    // Going back one pitch first makes a next one to go to, so the same click that did nothing now
    // starts a flight.
    Click(50, 55);
    Click(120, 55);
    EXPECT_FALSE(g_replay.bHeld);

    Replay_EndPlayback();
    EXPECT_TRUE(Actor_Get(BATTER).bActive);
    EXPECT_EQ(g_ball.vPosition, ball.vPosition);
    EXPECT_EQ(g_ball.path.fFlightTime, ball.path.fFlightTime);
    EXPECT_FALSE(Input_IsCursorShown());
}

} // namespace
