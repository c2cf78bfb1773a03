// The crowd's mood, and the mixer that crossfades its reactions with its two ambient loops.
#pragma once

#include "Audio/SoundIds.h"
#include "Audio/crowd/CrowdSounds.h"

/// When a sound in the mixer is cut short. Bits 0 to 4 are the at-bat states, 5 to 9 the scenes between plays, 10 the
/// waits, and 11 to 15 the ball's phases.
enum CrowdStopMask : int {
    CROWD_STOP_NEVER = 0,
    CROWD_STOP_AT_NEW_BATTER = 0x1,
    CROWD_STOP_AT_PITCH = 0x800,
    CROWD_STOP_WHEN_HELD = 0x4000,
};

/// A sound drives out those of lower priority.
enum CrowdPriority : int { CROWD_BACKGROUND = 0, CROWD_PASSING = 1, CROWD_EVENT = 2 };

/// Volumes are relative to the bank's.
struct CrowdCue {
    SoundBank iBank = SOUND_BANK_CROWD_GENERAL;
    int iSound = 0;
    int iStartVolume = 0;
    int iEndVolume = 0;
    float fFadeSeconds = 2.0f;
    float fLength = 0.0f; ///< Seconds; a reaction's is known.
    CrowdPriority iPriority = CROWD_BACKGROUND;
    int iFlags = 0;
    int iStopMask = CROWD_STOP_NEVER;
};

/// What the fans know and feel. Nothing in it affects play.
struct CrowdMood {
    float fLevel = 0.0f;   ///< Excitement, 0 to 1.
    float fTension = 0.0f; ///< What hangs on this plate appearance, in percentage points of the chance to win.

    int aiRunsAtHalfInning[2] = {}; ///< By side, at its start.
    int nStrikeoutsInHalf = 0;
    int aiRunsAtBatter[2] = {}; ///< When the batter came up,
    int nRunnersAtBatter = 0;   ///< with this many on base,
    bool bScoringPositionAtBatter = false;
    int iBattedBall = 0; ///< FielderPlayState as the ball took off.
    bool bOutJustHandled = false;
};

extern CrowdMood g_crowd;

// ---- For the sound manager

void Crowd_LoadStadiumBank();
void Crowd_UnloadStadiumBank();

/// Once a game frame.
void Crowd_Update();

// ---- The mixer

/// There is sound, and the game is not a simulated one.
bool Crowd_IsPresent();

/// Present, and its reactions can be heard.
bool Crowd_IsAudible();

bool Crowd_IsHomeBatting();

void Crowd_ResetMixer();

/// Does nothing when the mixer holds the sound already.
void Crowd_QueueSound(const CrowdCue& cue);
void Crowd_Mix();
bool Crowd_StopMaskMet(int iMask);

/// Sound_Play, but hecklers and vendors stay away from practice.
void Crowd_Play(SoundBank iBank, int iSound, int iFlags = 0, float fDelay = 0.0f);

// ---- Voices in the stands

void Crowd_ResetStands();

/// Fly-ball and pitch heckles, the organ, walk-up music, vendors and the park's own noises.
void Crowd_UpdateStands(bool bNewBatter);

/// True when a heckler may speak now; the next one then has to wait.
bool Crowd_HecklerReady();

struct CrowdSeat {
    int iPan;
    int iVolume;
};

/// Never the middle, and quieter toward the sides.
CrowdSeat Crowd_RandomSidePan();
void Crowd_PlayFromSeat(SoundBank iBank, int iSound, CrowdSeat seat, float fDelay);

/// One of the takes, from a random seat. The first waits its turn, the second speaks regardless.
bool Crowd_Heckle(Heckle heckle, float fDelay = 0.0f);
void Crowd_HeckleAtOnce(Heckle heckle, float fDelay = 0.0f);

/// The park's own salute to a home run, if it has one.
void Crowd_PlayStadiumSalute(int iVolume, bool bGrandSlam);

// ---- Reactions

/// Once a frame: the batted ball's flight, and runners reaching bases.
void Crowd_StateReactions();
void Crowd_BatterUp();
void Crowd_GrounderThrough();
