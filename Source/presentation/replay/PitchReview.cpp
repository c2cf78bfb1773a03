/*
 * Keeps the pitches thrown to the current batter and flies them again, leaving a marker ball where
 * each one arrived. Pitches are stored at release and get their result later. In a review, each
 * step moves the live ball's path along and copies its position to a separate mesh, and an arrival
 * advances the index to the next pitch. The shared flag g_replay.bHeld stops the flight: mouse and
 * pad buttons both work by setting or clearing it, and the frame routine steps only while it is
 * clear.
 */
#include "presentation/replay/PitchReview.h"

#include "app/input/Input.h"
#include "app/input/Mouse.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/Mesh.h"
#include "field/ball/Ball.h"
#include "field/ball/PitchFlight.h"
#include "game/PitchBat.h"
#include "presentation/field/BallDisplay.h"
#include "presentation/overlays/BatterPanels.h"
#include "presentation/overlays/HudPanel.h"
#include "presentation/overlays/Labels.h"
#include "presentation/overlays/PitcherPanels.h"
#include "presentation/overlays/VcrLayout.h"
#include "presentation/replay/Replay.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int MAX_REVIEW_PITCHES = 20;
// Fast and slow pitches take the same half second here; only the text tells their speeds apart.
constexpr float REVIEW_FLIGHT_SECONDS = 0.5f;

/// By PitchType.
constexpr const char* PITCH_NAMES[] = {
    "", "Fastball", "Curve", "Slider", "Change-up", "Knuckleball", "Split Finger", "Sinker", "Forkball", "Screwball"};

// These values are also the indexes of REVIEW_BUTTONS and the numbers of the mouse regions pushed
// from it, so both orders must stay alike. Play and pause share one rectangle.
enum ReviewButton : int {
    REVIEW_NONE = -1,
    REVIEW_RESTART = 0,
    REVIEW_PREVIOUS = 1,
    REVIEW_PLAY = 2,
    REVIEW_PAUSE = 3,
    REVIEW_NEXT = 4,
    REVIEW_SHOW_ALL = 5,
};

constexpr struct {
    GameAction iAction;
    ReviewButton iButton;
} PAD_BUTTONS[] = {{ACTION_REPLAY_PLAY_PAUSE, REVIEW_PLAY},
                   {ACTION_REPLAY_SKIP_BACK, REVIEW_RESTART},
                   {ACTION_REPLAY_STEP_BACK, REVIEW_PREVIOUS},
                   {ACTION_REPLAY_STEP_FORWARD, REVIEW_NEXT},
                   {ACTION_REPLAY_SKIP_FORWARD, REVIEW_SHOW_ALL}};

struct PitchReviewEntry {
    PitchPath path;
    Vector3 vTurn{}; ///< Of its marker ball, radians.
    int iType = 0;
    int iMph = 0;
    int iResult = RESULT_STRIKE;
};

HudPanel panel(GROUP_2D_VCR);

// The newest index starts at -1, so the first pitch goes into slot 0 and a result that comes
// before any pitch is dropped.
struct {
    PitchReviewEntry aEntries[MAX_REVIEW_PITCHES];
    int nEntries = 0;
    int iNewest = -1;
} pitches;

struct {
    int iIndex = 0;     ///< The pitch to fly; those before it have their markers.
    int iDescribed = 0; ///< The pitch that the panel names.
    // Set once the pitch's path is loaded into the live ball; clearing it makes the next step load
    // a path from its start.
    bool bInFlight = false;
    // Fly a single pitch, then hold again. Buttons are ignored until it has arrived.
    bool bStepOne = false;
    bool bPanelUp = false;
    // The first frame after the panel comes up presses Play by itself.
    bool bStartPending = false;
    int iPressed = REVIEW_NONE;
    // Whether the review stood still before the current press, so that releasing Play starts it
    // instead of pausing it.
    bool bResume = false;
} review;

// The last ball is kept for the flight, while markers count up from the first. The array must hold
// more than MAX_REVIEW_PITCHES balls to keep the two apart.
KelmoMeshObject* FlyingBall()
{
    return g_world.apReplayBalls.back();
}

// Works on a copy, so the stored pitch keeps its own flight time and can be flown any number of
// times.
void Replay_LoadPitchPath(const PitchReviewEntry& entry)
{
    g_ball.path = entry.path;
    g_ball.path.fFlightTime = REVIEW_FLIGHT_SECONDS;
    g_ball.path.fElapsed = g_ball.path.fParameter = 0;
}

/// Leaves a marker for each of the pitches before this one.
void GoToPitch(int iIndex)
{
    review.iIndex = iIndex;
    // Names the pitch that arrived last, which is one before the index; at the start this is the
    // first pitch.
    Replay_SetPitchReviewTexts(std::max(iIndex - 1, 0));
    review.bInFlight = false;
    Ball_HideTrail();
    for (int iPitch = 0; iPitch < iIndex; ++iPitch) {
        const PitchReviewEntry& entry = pitches.aEntries[iPitch];
        KelmoMeshObject* pMarker = g_world.apReplayBalls[iPitch];
        KR_SetObjectPosition(pMarker, entry.path.vTarget);
        // Setting a fixed orientation before the stored turn gives the marker the same look
        // however often it is placed.
        KR_SetObjectOrientation(pMarker, {0, 0, 1}, {0, 1, 0});
        KR_RotateObject(pMarker, entry.vTurn.z, entry.vTurn.x, entry.vTurn.y);
        KR_SetObjectVisible(pMarker, true);
    }
}

// The ordinal needs only three special endings because the list stops at 20, short of a 21st. An
// unknown pitch type is clamped into the name table.
void DrawTexts(int iPitch)
{
    const PitchReviewEntry& entry = pitches.aEntries[iPitch];
    constexpr const char* FIRST_SUFFIXES[] = {"st", "nd", "rd"};
    panel.Text(Text_Format("%d%s pitch", iPitch + 1, iPitch < 3 ? FIRST_SUFFIXES[iPitch] : "th"), {15, 17});
    panel.Text(PITCH_NAMES[std::clamp<int>(entry.iType, 0, std::size(PITCH_NAMES) - 1)], {85, 17});
    panel.Text(Text_Format("%4d mph", entry.iMph), {15, 31});
    panel.Text(entry.iResult == RESULT_STRIKE ? "Result: Strike"
               : entry.iResult == RESULT_BALL ? "Result: Ball"
                                              : "Result: Foul",
               {85, 31});
}

void AddPicture(const char* pszName, int iButton)
{
    const CRect& rect = REVIEW_BUTTONS[iButton].rect;
    panel.Image(Text_Format("VCRControls/%s", pszName), {rect.left, rect.top}, HUD_BRIGHT);
}

void RefreshPanel()
{
    panel.Begin();
    for (int iPiece = 0; iPiece < REVIEW_PIECE_COUNT; ++iPiece) {
        const CRect piece = REVIEW_FIRST_PIECE.Moved(iPiece * REVIEW_FIRST_PIECE.Width(), 0);
        panel.Image(Text_Format("PitchReview%d", iPiece + 1), {piece.left, piece.top}, HUD_BRIGHT);
    }
    // The pause picture is laid over the background only while the review runs.
    if (!g_replay.bHeld)
        AddPicture("button_pause_reg", REVIEW_PAUSE);
    if (review.iPressed != REVIEW_NONE) {
        // A press on the shared rectangle arrives as Play; if the review was running, the pause
        // picture has to be shown pressed instead.
        const int iButton = review.iPressed == REVIEW_PLAY && !review.bResume ? REVIEW_PAUSE : review.iPressed;
        AddPicture(VCR_BUTTONS[REVIEW_BUTTONS[iButton].iLook].pszPressed, iButton);
    }
    if (review.iDescribed < pitches.nEntries)
        DrawTexts(review.iDescribed);
    panel.End();
}

// The press has already held the review. Restart, previous and show all therefore leave it
// standing still, while next and play let it go only if there is a pitch left to fly.
void Release(int iButton)
{
    const bool bMore = review.iIndex < pitches.nEntries;
    switch (iButton) {
    case REVIEW_RESTART: return GoToPitch(0);
    case REVIEW_PREVIOUS: return GoToPitch(std::max(review.iIndex - 1, 0));
    case REVIEW_SHOW_ALL: return GoToPitch(pitches.nEntries);
    case REVIEW_NEXT:
        review.bStepOne = bMore;
        g_replay.bHeld = !bMore;
        // The panel names the pitch that is about to fly, not the one that arrived last.
        if (bMore)
            Replay_SetPitchReviewTexts(review.iIndex);
        break;
    default: g_replay.bHeld = !(review.bResume && bMore); break;
    }
}

// A press holds the review at once and remembers whether it was held before. The release counts
// only on the button that was pressed; elsewhere it forgets the press and the review stays held.
void Replay_PitchReviewButton(int iButton, HotEvent event)
{
    if (review.bStepOne)
        return;
    if (event == HOT_LEFT_DOWN) {
        review.iPressed = iButton;
        review.bResume = std::exchange(g_replay.bHeld, true);
    } else if (event == HOT_LEFT_CLICK && std::exchange(review.iPressed, REVIEW_NONE) == iButton) {
        Release(iButton);
    }
}

void Click(int iButton)
{
    Replay_PitchReviewButton(iButton, HOT_LEFT_DOWN);
    Replay_PitchReviewButton(iButton, HOT_LEFT_CLICK);
}

} // namespace

void Replay_RecordPitch()
{
    if (!g_world.bBuilt)
        return;
    // The reset waits for the new batter's first pitch, so the previous batter's pitches can still
    // be reviewed until then.
    if (std::exchange(g_replay.bResetPitchList, false))
        pitches = {};
    pitches.iNewest = (pitches.iNewest + 1) % MAX_REVIEW_PITCHES;
    pitches.nEntries = std::min(pitches.nEntries + 1, MAX_REVIEW_PITCHES);

    const PitchPath& path = g_ball.path;
    const auto angle = [] { return RANDOM_Range(RANDOM_SHOW, 0, 2 * MATH_PI); };
    // A pitch that is put in play is never called, and one that comes up for review again was fouled off.
    pitches.aEntries[pitches.iNewest] = {.path = path,
                                         .vTurn = {angle(), angle(), angle()},
                                         .iType = g_pitch.plan.iType,
                                         .iMph = static_cast<int>(Ball_GetPitchSpeed() * MPH_PER_FOOT_PER_SECOND),
                                         .iResult = RESULT_FOUL};
}

void Replay_SetPitchReviewTexts(int iPitch)
{
    review.iDescribed = iPitch;
    if (Replay_IsPitchReviewPanelUp())
        RefreshPanel();
}

void Replay_SetPitchResult(int iResult)
{
    if (pitches.iNewest >= 0)
        pitches.aEntries[pitches.iNewest].iResult = iResult;
}

void Replay_CreatePitchReviewOverlays()
{
    pitches = {};
    review = {};
}

void Replay_DestroyPitchReviewOverlays()
{
    Replay_HidePitchReviewPanel();
}

void Replay_ShowPitchReviewPanel()
{
    // A second call must not push the mouse regions again, since hiding the panel pops them once.
    if (std::exchange(review.bPanelUp, true))
        return;
    review.bStartPending = true;
    review.iPressed = REVIEW_NONE;
    std::vector<CRect> regions;
    for (const auto& button : REVIEW_BUTTONS)
        regions.push_back(button.rect);
    Input_PushHotRegions(regions,
                         [](int iButton, HotEvent event, CPoint&) { Replay_PitchReviewButton(iButton, event); });
    Input_ShowCursor();
    panel.Show();
}

void Replay_HidePitchReviewPanel()
{
    if (!std::exchange(review.bPanelUp, false))
        return;
    Input_PopHotRegions();
    // The replay controls share the group.
    panel.Begin();
    panel.End();
    panel.Hide();
}

bool Replay_IsPitchReviewPanelUp()
{
    return review.bPanelUp;
}

void Replay_StartPitchReview()
{
    g_replay.iPitchReview = PITCH_REVIEW_RUNNING;
    Ball_SetPitchReview(true);
    review.bStepOne = false;
    GoToPitch(0);
}

bool Replay_PitchReviewStep()
{
    Hud_HideAtBatPanel(HUD_AT_ONCE);
    Hud_HideOnTheMound(HUD_AT_ONCE);
    Hud_HideStatsBar(HUD_AT_ONCE);
    if (review.iIndex >= pitches.nEntries)
        return false;
    // Only the first step of a pitch loads its path; later steps carry on from where the ball is.
    if (!std::exchange(review.bInFlight, true))
        Replay_LoadPitchPath(pitches.aEntries[review.iIndex]);
    const bool bArrived = Ball_StepPitchFlight();
    // The live ball only does the reckoning; the replay mesh is what appears in its place.
    g_ball.bVisible = false;
    if (!bArrived) {
        KR_SetObjectPosition(FlyingBall(), g_ball.vPosition);
        KR_SetObjectVisible(FlyingBall(), true);
        return true;
    }
    GoToPitch(review.iIndex + 1);
    const bool bMore = review.iIndex < pitches.nEntries;
    // Without the panel there would be no button to let the review go again, so it is not held and
    // the caller relies on the returned value.
    if (review.bPanelUp && (std::exchange(review.bStepOne, false) || !bMore))
        g_replay.bHeld = true;
    return bMore;
}

bool Replay_PitchReviewFrame(int iPad)
{
    if (Input_PadHasAction(iPad, ACTION_REPLAY_LEAVE) || (g_aPads[PAUSE_PAD].iTriggered & PAD_PAUSE)) {
        g_replay.bEndedByPause = true;
        return true;
    }
    if (!g_replay.bHeld)
        Replay_PitchReviewStep();
    // Drops a press whose button was let go outside the regions, which would otherwise keep its
    // pressed picture.
    if (!Input_IsMouseButtonHeld())
        review.iPressed = REVIEW_NONE;
    if (std::exchange(review.bStartPending, false))
        Click(REVIEW_PLAY);
    // The first matching action in table order wins, so at most one pad button acts in a frame.
    for (const auto& [iAction, iButton] : PAD_BUTTONS) {
        if (Input_PadHasAction(iPad, iAction)) {
            Click(iButton);
            break;
        }
    }
    RefreshPanel();
    return false;
}
