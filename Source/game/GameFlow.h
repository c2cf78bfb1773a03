// The game step and the at-bat state machine, whose states are kept in the game record's GameStateBlock.
#pragma once

#include <cstdint>

struct GameRecord;
struct StepInputs;

/// How long a finished play is left standing before the game moves on.
enum PostPlayDelay {
    POST_PLAY_SHORT = 0,
    POST_PLAY_DEAD_BALL = 1, ///< A home run or ground-rule double in a normal game.
};

enum GameStartPhase {
    GAME_START_FIRST_FRAME = 0,
    GAME_START_WAITING = 1, ///< For the other machine.
    GAME_START_RUNNING = 2, ///< The audio clock is reset, the crowd and the announcer's intro have started.
};

/// The situation that a play started from.
struct PlayStart {
    int iOuts = 0;
    int iRuns = 0; ///< Of the batting side.
    int nRunners = 0;
    int iFirstEvent = 0; ///< Index into the event log.
    float fWinProbability = 0.5f;
};

struct GameFlowState {
    int iStartPhase = GAME_START_FIRST_FRAME; ///< GameStartPhase.
    bool bGameOver = false;                   ///< Ended, whatever the score says.
    bool bFinished = false;                   ///< The last scene is over too; the application may leave the game.
    bool bWalkOff = false;                    ///< The winning run has crossed the plate.
    bool bRainShortened = false;
    int iExtraInningAllowance = 1000; ///< Innings past the schedule after which a tie would stand.
    bool abQuitRequested[4] = {};     ///< By GameMode; set by the in-game menus.

    bool bStadiumSide = false; ///< The field-side flag: the home dugout is on the first-base line.
    bool bPreGameSide = false; ///< Umpires and coaches line up along the third-base side, not the first.
    int nMoundVisits = 0;      ///< In this half-inning.

    bool bNewBatter = true;         ///< The man coming up has not seen a pitch yet.
    bool bBenchesConsulted = false; ///< The managers have had their chance to make changes for him.
    int iPrePitchMs = 0;            ///< The pre-pitch countdown; a person's controls wait until it has run out.
    int iPhase = 0;                 ///< How far the current state has come,
    float fPhaseStart = 0.0f;       ///< the game time at which it got there,
    float fPhaseLength = 0.0f;      ///< and the seconds it may stay.
    float fPostPlayLeft = 0.0f;     ///< Seconds of quiet still needed to end the play.
    bool bBatterDone = false;       ///< The play just scored ended his turn.
    bool bSkipRequested = false;    ///< Set by the controls: a person has seen enough of the scene or the trot.
    PlayStart play;
    int iStateAfterScene = 0;    ///< AtBatState that follows an argument, a brawl or a visit to the mound,
    int iSubstateAfterScene = 0; ///< and its substate.
    bool bBenchesWarned = false;
    int iArguedUmpire = -1; ///< ActorId of the umpire in the argument under way.
    bool bBrawlPending = false;
    bool bChangingPitchers = false; ///< The scene on the mound is a change, not a visit.
    int anHitBatters[2] = {};       ///< By the side whose pitchers hit them.
    int nStalls = 0;                ///< Plays that never settled and were ended by the watchdog.

    bool bUnused = false;         ///< A spare byte: saved games hold one here.
    bool bMeetingInPlace = false; ///< The machines meet in the middle of a state, which goes on after the barrier.
};

extern GameFlowState g_flow;

/// A resumed game goes on with PreAtBat when this is set, else with Menus.
extern bool Game_PreAtBatPending;

/// Set when a half-inning starts, until its first batter is up.
extern bool Game_HalfInningStartPending;

/// A network game has ended normally.
extern bool bNetGameEnded;

/// The other player has gone; the game step clears it and stops the game.
extern bool bRemotePlayerLeft;

/// One 40 ms step of each kind of game.
void Game_FrameNormal();
void Game_FrameHomeRunDerby();
void Game_FrameBattingPractice();
void Game_FramePitchingPractice();

/// The parts of a step. Game_StepState begins a requested state, whose entry flag then holds for the whole step; the
/// frame time comes next; then Game_RunFrame does all the work on the inputs it is handed. A frame that is refused
/// before that changes nothing.
void Game_StepState();
void Game_RunFrame(const StepInputs& inputs);

/// Polls this machine's pads for a step played on it alone, to be turned by its own camera.
StepInputs Game_PollLocalInputs();

/// Where this machine's view looks, in degrees; the camera hands it over as it starts to follow play. Until then 0.
void Game_SetViewHeadingSource(float (*pSource)());

/// The whole step of a game played on this machine alone: the broadcast begins with the first one, then the pads are
/// read and the step's parts run in their order.
void Game_RunLocalStep();

/// The step that fits the current game; the logic timer's work.
void Game_Frame();

/// Asks for an AtBatState, and for ATBAT_SPECIAL its substate. It begins with the next step.
void Game_RequestState(int iState, int iSubstate = 0);

/// Restarts the wait that ends a play (a PostPlayDelay).
void Game_SetPostPlayDelay(int iKind);

/// True when the score has decided the game, or it was ended by force.
bool Game_IsOver();

/// Resets what the flow keeps between at-bats; a resumed game keeps its place in the half-inning.
void Game_ResetFlowState(bool bKeep);

/// Takes the field-side flag from the stadium table.
void Game_SetStadiumSideFlag();

/// Called by the play engine when a pickoff move turns out to be a balk.
void Game_OnBalk();

/// Called by the play engine when the holder throws.
void Game_OnThrow(int iThrower);

/// Called when a batter is hit: true when the umpire takes it for intended and warns both benches.
bool Game_CheckHitBatterWarning();
