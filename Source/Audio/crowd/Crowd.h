// The crowd, as the rest of the game sees it: ambience, reactions to the play, and the sound track of a replay.
//
// Runners count 0 (the batter) to 3 by the base on which they began the play; bases count 1 to 4.
#pragma once

#include "Audio/SoundIds.h"

#include <cstdint>
#include <span>

/// Stands for an actor in a replay sound that comes from the ball.
constexpr int REPLAY_SOUND_AT_BALL = -1;

/// In a game's first frame.
void Crowd_Reset();

/// In a game's first frame and whenever play resumes.
void Crowd_StartAmbience(bool bNoOrgan);

void Crowd_BallCalled();
void Crowd_StrikeCalled();
void Crowd_HitByPitch();
void Crowd_BallCaught();
void Crowd_RunScored();

/// `iKind` is the scorer's kind of out.
void Crowd_OutMade(int iRunner, int iKind);

/// A safe call at a base, or a steal.
void Crowd_PlayAtBase(int iBase, int iRunner);

/// A runner was put out; the crowd reacts when he was within a step of the base.
void Crowd_CloseToBase(int iRunner);

/// The scorer credited a fielder. Kinds 0 and 4 draw the stronger reaction.
void Crowd_FieldingPlay(int iKind, int iFielder);

/// A tense moment: a pickoff, a rundown or a pitch that got away.
void Crowd_Murmur();

/// The quiet moment before a play.
void Crowd_HecklerBetweenPlays();

/// Empties the replay's sound track when a recording starts.
void Crowd_ResetReplaySounds();

/// Notes a sound just played, to be heard again at the actor (or REPLAY_SOUND_AT_BALL) in a replay.
void Crowd_RecordReplaySound(int iActor, SoundBank iBank, int iSound);

/// Plays the sounds whose replay frame has been reached.
void Crowd_PlayReplaySounds();

/// Finds the track's place again after a jump within the replay.
void Crowd_SeekReplaySounds();

constexpr int MAX_REPLAY_SOUNDS = 100;

/// As replay files store it.
struct ReplaySoundEvent {
    std::int32_t iBank, iSound, iActor, iFrame;
};

std::span<const ReplaySoundEvent> Crowd_GetReplaySounds();
void Crowd_SetReplaySounds(std::span<const ReplaySoundEvent> sounds);
