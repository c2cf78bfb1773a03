// The sound manager: loads the banks, and plays, stops and balances their sounds.
//
// Volumes are attenuations in hundredths of a decibel, 0 full and SOUND_SILENT inaudible. Without an audio device
// every call does nothing, and a bank that is not loaded ignores requests for its sounds.
#pragma once

#include "Audio/SoundIds.h"

#include <span>

struct Vector3;

constexpr int SOUND_SILENT = -10000;

enum SoundFlags : int {
    SOUND_PLAIN = 0,
    SOUND_LOOP = 1,
    SOUND_PANNED = 2,     ///< Panned by its position.
    SOUND_ATTENUATED = 4, ///< Quieter with its distance from the camera.
    SOUND_POSITIONED = SOUND_PANNED | SOUND_ATTENUATED,
};

void Sound_Init();
void Sound_Shutdown();

/// Drops every pending delay and fade, at the start and end of a game.
void Sound_Reset();

/// Restarts the audio clock at 0.
void Sound_ResetClock();

/// Once a game frame: delays, fades, streams, the listener, the crowd and the announcer.
void Sound_Update();

/// Every 200 ms while the front end is shown.
void Sound_UpdateMenu();

/// The clock, delays and fades, and at most four of the game's streams: banks 0 and 1 belong to the front end.
void Sound_StepGame();

/// The clock, delays and fades, and every stream of the front-end music, while that bank is loaded.
void Sound_StepMenu();

void Sound_LoadMenuBanks();
void Sound_UnloadMenuBanks();
void Sound_LoadGameBanks();
void Sound_UnloadGameBanks();
void Sound_LoadStadiumBanks();
void Sound_UnloadStadiumBanks();
void Sound_LoadStadiumSpecials();
void Sound_UnloadStadiumSpecials();
void Sound_LoadDerbyBank();
void Sound_UnloadDerbyBank();
void Sound_UnloadCreditsBank();

bool Sound_IsBankLoaded(SoundBank iBank);
bool Sound_IsBankMuted(SoundBank iBank);

/// Plays a sound after `fDelay` seconds. `iFlags` are SoundFlags; `pPosition` is a point in feet, or null.
void Sound_Play(SoundBank iBank, int iSound, int iFlags, const Vector3* pPosition, float fDelay);

/// Also cancels the sound's pending delay and fade. True when the device accepted the stop.
bool Sound_Stop(SoundBank iBank, int iSound);
/// Stops every sound, and drops those still waiting on a delay.
void Sound_StopAll();

/// Only streamed sounds are ever reported as playing.
bool Sound_IsPlaying(SoundBank iBank, int iSound);

void Sound_SetVolume(SoundBank iBank, int iSound, int iAttenuation);

/// `iPan` runs from -10000 (left) to 10000 (right).
void Sound_SetPan(SoundBank iBank, int iSound, int iPan);

/// Sounds that already play keep their volume until it is next set.
void Sound_SetBankVolume(SoundBank iBank, int iAttenuation);

/// Sets every loaded bank of a user volume row (a VolumeCategory) to the attenuation of a level 0-9. The bank table
/// files each bank under one row, and a bank loads at its row's level, so what the volume screens set is what loads.
void Sound_SetVolumeLevel(int iCategory, int iLevel);

/// Applies the banks' volumes to the streams that are playing.
void Sound_ApplyStreamVolumes();

/// The attenuation of a user volume level 0-9.
int Sound_LevelToAttenuation(int iLevel);

/// One of several takes, drawn from the random stream that does not affect play.
int Sound_RandomElement(std::span<const int> aiSounds);
