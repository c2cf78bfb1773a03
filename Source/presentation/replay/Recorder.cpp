// Records each play, and decides whether it deserves a second look.
#include "Audio/crowd/Crowd.h"
#include "field/ball/Ball.h"
#include "field/runners/Runner.h"
#include "game/NotablePlays.h"
#include "game/PitchBat.h"
#include "league/GameRecord.h"
#include "presentation/camera/CameraScripts.h"
#include "presentation/replay/Recording.h"
#include "presentation/replay/Replay.h"
#include "presentation/world/GameWorld.h"
#include "presentation/world/SceneEffects.h"

#include <algorithm>

ReplayRecording g_recording;

namespace {

// The outs and the total score when the play began; what the play brought is measured against
// them.
struct {
    int iOuts = 0;
    int nRuns = 0;
} playStart;

int TotalRuns()
{
    return g_pGame->aiRuns[SIDE_HOME] + g_pGame->aiRuns[SIDE_VISITORS];
}

// Begins a new recording over the last one. The players and the situation are taken once, as they
// stand at the pitch, because the frames do not carry them. The camera events, crowd sounds and
// effects start afresh with it, so that they belong to this play alone.
void StartRecording(const GameRecord& game)
{
    g_recording.bMade = g_recording.bRunning = true;
    g_recording.frames.clear();
    g_recording.iCurrent = 0;
    for (int iSlot = 0; iSlot < REPLAY_PLAYER_SLOTS; ++iSlot)
        g_recording.apPlayers[iSlot] = Actor_Get(Replay_GetSlotActor(iSlot)).pPlayer;
    g_recording.header = {.iSideAtBat = game.iSideAtBat,
                          .iInning = game.iInning,
                          .iOuts = game.iOuts,
                          .iBalls = game.iBalls,
                          .iStrikes = game.iStrikes,
                          .nHomeRuns = game.aiRuns[SIDE_HOME],
                          .nVisitorRuns = game.aiRuns[SIDE_VISITORS],
                          .nRunners = game.nRunners};
    Camera_ClearPlayEvents();
    Crowd_ResetReplaySounds();
    Scene_StartEffectLog();
}

// Two outs in one play, any run, a marked notable play or a logged throw is enough.
bool StoodOut()
{
    return Replay_GetOutsMade() > 1 || TotalRuns() > playStart.nRuns || Notable_IsAnyMarked() ||
           Camera_HasPlayEvent(PLAY_EVENT_THROW) || Camera_HasPlayEvent(PLAY_EVENT_RELAY_THROW);
}

/// An extra-base hit, or anything that happened on the bases without a hit.
bool IsLesserPlay()
{
    // Runner 0 is the batter, so after a hit ball he has to be on second base or beyond.
    if (g_ball.bBallHit)
        return Runner_Get(0).bActive && Runner_Get(0).iBase > 1;
    const auto moved = [](const RunnerRecord& runner) { return runner.bActive && runner.iBase != runner.iBaseAtPitch; };
    // The batter is left out here. A runner from first who now stands on second counts, as with a
    // steal.
    return Replay_GetOutsMade() > 0 || std::ranges::any_of(std::span(g_runners.aRecords).subspan(1), moved);
}

} // namespace

void Replay_MarkPlayStart()
{
    playStart = {g_pGame->iOuts, TotalRuns()};
}

void Replay_RecordFrame()
{
    if (!g_world.bBuilt)
        return;
    const GameStateBlock& state = g_pGame->state;
    // Recording starts on the step that enters the post-pitch state from the pre-pitch one. That
    // step stores no frame; the first comes with the next.
    if (state.bEntered && state.iState == ATBAT_POST_PITCH && state.iPreviousState == ATBAT_PRE_PITCH) {
        StartRecording(*g_pGame);
    } else if (g_recording.bRunning) {
        g_recording.frames.push_back(Replay_PackFrame(Replay_CaptureFrame()));
        // While recording, this stands one past the last stored frame.
        g_recording.iCurrent = g_recording.FrameCount();
        if (g_recording.iCurrent == MAX_REPLAY_FRAMES)
            Replay_StopRecording();
    }
}

void Replay_StopRecording()
{
    g_recording.bRunning = false;
    Camera_LogActorEvent(ACTOR_NONE, ACTOR_NONE, PLAY_EVENT_RECORDING_END);
}

// A recording counts as made from the moment it starts, so this can be false before the first
// frame is stored.
bool Replay_IsEmpty()
{
    return !g_recording.bMade || !g_world.bBuilt;
}

int Replay_GetCurrentFrame()
{
    return g_recording.iCurrent;
}

float Replay_GetFrameDuration()
{
    // Just after recording, the current index lies past the last frame, and the empty frame
    // returned for it gives a duration of 0.
    return Replay_GetFrame(g_recording.iCurrent).fDuration;
}

void Replay_SetAutoReplayLevel(int iLevel)
{
    g_pGame->settings.iHighlights = std::clamp<int>(iLevel, REPLAYS_NONE, REPLAYS_MANY);
}

int Replay_GetAutoReplayLevel()
{
    return g_pGame->settings.iHighlights;
}

bool Replay_IsUnintentionalWalk()
{
    // Relies on the order of the intents: those up to INTENT_WIDE_OF_LEFTY do not count.
    return g_pGame->iBalls >= 4 && g_pitch.plan.iIntent > INTENT_WIDE_OF_LEFTY;
}

int Replay_GetOutsMade()
{
    return g_pGame->iOuts - playStart.iOuts;
}

// The levels build on one another, so a higher setting keeps the reasons of the lower ones. A
// double play takes the outs from 0 to 2 and qualifies from REPLAYS_FEW up; a lesser play needs
// REPLAYS_MANY and a caller that asks for such plays.
bool Replay_ShouldAutoReplay(int iKind)
{
    const int iLevel = Replay_GetAutoReplayLevel();
    return (iLevel >= REPLAYS_HOME_RUNS && Ball_IsDead(DEAD_HOME_RUN)) ||
           (iLevel >= REPLAYS_HOME_RUNS_AND_STRIKEOUTS && g_pGame->iStrikes >= 3) ||
           (iLevel >= REPLAYS_FEW && StoodOut()) ||
           (iLevel >= REPLAYS_MANY &&
            (Replay_IsUnintentionalWalk() || (iKind == AUTO_REPLAY_WITH_LESSER_PLAYS && IsLesserPlay())));
}
