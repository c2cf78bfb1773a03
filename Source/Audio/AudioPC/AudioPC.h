// The device, its listener and its reverb, and the sounds of static banks.
#pragma once

#include "Audio/SoundIds.h"

class BankFile;
struct BankSound;
struct SoundBankState;
struct Vector3;

constexpr int EAX_ENVIRONMENT_NONE = -1;
constexpr int EAX_ENVIRONMENT_ARENA = 9;

/// False when the game has to run silent.
bool PdAudio_Init();
void PdAudio_Shutdown();

/// Whether the device can add the ballpark's echo.
bool PdAudio_IsEAXAvailable();

/// An environment of 0 or more gives the park that echo; EAX_ENVIRONMENT_NONE takes the echo away.
void PdAudio_SetEAXEnvironment(int iEnvironment);

/// Switches the echo as the game settings say.
void PdAudio_ApplyEAXSetting();

void PdAudio_SetListener(const Vector3& vPosition, const Vector3& vDirection);

/// Reads every sound of the file and sets its distances and echo; one that cannot be played stays silent.
void Sound_LoadStaticBank(SoundBank iBank, const BankFile& file);

/// One buffer a sound, at the bank's volume. A sound that cannot be played is shown to the user and stays silent.
void PdAudio_LoadStaticBank(const BankFile& file, SoundBankState& bank);

/// Placed sounds are at full volume within `fMinDistance` feet; sounds of banks with `bReverb` carry the echo.
void PdAudio_SetStaticDistances(BankSound& sound, bool b3D, float fMinDistance, bool bReverb);

/// From the start, as heard from the camera. `pPosition` may be null.
void Sound_PlayStatic(SoundBank iBank, int iSound, int iFlags, const Vector3* pPosition);
bool Sound_StopStatic(SoundBank iBank, int iSound);

/// Heard from `pPosition` in the park; without a position or with `bEnable` false, between the speakers.
bool PdAudio_SetSfx3D(BankSound& sound, bool bEnable, const Vector3* pPosition);

/// From the start; `iFlags` are SoundFlags, of which only SOUND_LOOP counts here.
bool PdAudio_PlayStatic(BankSound& sound, int iFlags);
bool PdAudio_StopStatic(BankSound& sound);

/// False when the sound has no buffer.
bool PdAudio_SetStaticPan(BankSound& sound, int iPan);
bool PdAudio_SetStaticVolume(BankSound& sound, int iVolume, bool bAddOwnVolume);

/// SOUND_SILENT and the middle for a sound without a buffer.
int PdAudio_GetStaticVolume(const BankSound* pSound);
int PdAudio_GetStaticPan(const BankSound* pSound);

void PdAudio_ReleaseStatic(BankSound& sound);

/// 20 for each foot to the right of the line of sight; the heading is in degrees.
int Sound_PanFromPosition(const Vector3& vPosition, const Vector3& vCamera, float fHeading);

/// The bank's attenuation, grown with the distance; a narrow field of view brings a sound closer.
int Sound_DistanceVolume(int iOffset, const Vector3& vPosition, const Vector3& vCamera, float fFov);
