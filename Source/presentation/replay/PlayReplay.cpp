/*
 * Ties the replay and the between-plays camera to the game without the game calling them directly.
 * Moments of play drive the recorder, the pitch list and the camera shots, while a table of
 * callbacks, handed over during static initialisation, answers the broadcast flow. That flow asks
 * whether a play is worth showing, requests it, begins it, and then runs a frame at a time until
 * told that playback is over. The two paths meet in g_replay and in the recording.
 */
#include "presentation/replay/PlayReplay.h"

#include "field/ball/Ball.h"
#include "field/ball/Diamond.h"
#include "game/GameTime.h"
#include "game/PlayMoments.h"
#include "game/ReplayShow.h"
#include "presentation/camera/Camera.h"
#include "presentation/camera/CameraScripts.h"
#include "presentation/camera/Director.h"
#include "presentation/replay/PitchReview.h"
#include "presentation/replay/Replay.h"
#include "presentation/replay/ReplayFile.h"

namespace {

/// How long the camera stays with a home run before it turns to the batter.
constexpr float HOME_RUN_ADMIRED_SECONDS = 2.0f;

/// The camera has left the trot for the plate.
bool bAwaitingBatterAtHome = false;

bool IsPlayWorthReplay()
{
    return !Replay_IsEmpty() && Replay_ShouldAutoReplay(AUTO_REPLAY_WITH_LESSER_PLAYS);
}

/// A play without a script is seen as it was broadcast, except a home run, which the free camera follows.
void RequestAutoReplay()
{
    g_replay.bRequested = true;
    Replay_SetControlPad(Replay_GetControlPad());
    const CameraScriptCommand* pScript = Camera_ChooseReplayScript();
    Camera_StartReplayScript(pScript);
    // A frozen camera takes its position from the recorded frames, which gives the broadcast view.
    // A home run without a script leaves the camera free instead.
    if (!pScript && !Ball_IsDead(DEAD_HOME_RUN)) {
        Camera_Freeze();
    }
    if (Camera_IsPitchReviewScript(pScript)) {
        Replay_StartPitchReview();
    }
}

// Returns true when the playback has ended. The camera script runs after the frame has been
// applied, so it sees the actors and the ball where that frame puts them.
bool PlayFrame()
{
    if (!Replay_PlaybackFrame()) {
        Camera_RunScript();
        return false;
    }
    Replay_EndPlayback();
    return true;
}

bool NextReelPlay()
{
    // The order of the tests matters: a requested replay never advances the reel, and a reel ended
    // by pause does not load another highlight. A true result from Replay_NextHighlight also ends
    // the reel.
    const bool bReelOver = !g_replay.bRequested && (Replay_EndedByPause() || Replay_NextHighlight());
    g_replay.bViewingHighlights = !bReelOver;
    return !bReelOver;
}

bool KeepPlay(int iPlay)
{
    return !Replay_IsEmpty() && Replay_WriteFile(Replay_GetPlayPath(iPlay)) == 0;
}

// The comma expression exists for its call: it installs the callbacks while this variable is
// initialised, and the value itself is unused.
[[maybe_unused]] const bool bServesPlay = (Game_SetReplayShow({
                                               .isPlayWorthReplay = IsPlayWorthReplay,
                                               .requestReplay = RequestAutoReplay,
                                               .isRequested = [] { return g_replay.bRequested; },
                                               .beginPlayback = Replay_BeginPlayback,
                                               .playFrame = PlayFrame,
                                               .endedByPause = Replay_EndedByPause,
                                               .isShowingReel = [] { return g_replay.bViewingHighlights; },
                                               .nextReelPlay = NextReelPlay,
                                               .keepPlay = KeepPlay,
                                           }),
                                           true);

/// After a while with the ball, the camera follows the trot, and meets the batter at the plate.
void FollowHomeRunTrot(const Moment& moment)
{
    const float fTrot = moment.fValue - HOME_RUN_ADMIRED_SECONDS;
    if (fTrot < 0.0f) {
        return;
    }
    // True for one step only, the first past the two seconds, as long as the moment's time grows
    // by one step per call. With steps of 0.02, a value of 2.01 cuts to the trot and 2.03 merely
    // follows. Clearing the flag here readies it for this home run.
    if (fTrot < g_time.fStep) {
        bAwaitingBatterAtHome = false;
        Camera_ShotHomeRunTrot();
    }
    // The flag lets the cut to the plate happen once, though the batter is at or past third for
    // many steps.
    if (!bAwaitingBatterAtHome && moment.iBase >= BASE_THIRD) {
        bAwaitingBatterAtHome = true;
        Camera_ShotHomePlateCelebration(moment.iValue, false);
    }
    bAwaitingBatterAtHome ? Camera_AimAtBatter() : Camera_FollowHomeRunTrot();
}

} // namespace

void PlayReplay_Listen()
{
    Moments_Listen(PlayReplay_Hear);
}

void PlayReplay_Hear(const Moment& moment)
{
    switch (moment.iKind) {
    case MOMENT_GAME_READIED: Replay_ResetSession(); break;
    case MOMENT_GAME_OPENS: Camera_ResetBattingView(); break;
    case MOMENT_PITCHING_CHANGE_SCENE: Camera_SetRaisedHomeView(); break;
    case MOMENT_SIDES_CHANGE: Camera_ClearPlayShotFlags(); break;
    case MOMENT_NEW_BATTER: g_replay.bResetPitchList = true; break;
    case MOMENT_PLAY_STARTS: Replay_MarkPlayStart(); break;
    case MOMENT_STEP_READY: Replay_RecordFrame(); break;
    case MOMENT_HOME_RUN_AWARD: Camera_ShotAfterPlay(); break;
    case MOMENT_HOME_RUN_AWARD_STEP: FollowHomeRunTrot(moment); break;
    case MOMENT_PLAY_COMPLETE: Replay_StopRecording(); break;
    case MOMENT_PLAYER_GOES_DOWN: Camera_ShotInjury(moment.iActor); break;
    default: break;
    }
}
