// The device, its listener and its reverb, and the sounds of static banks.
#pragma once

#include "Audio/SoundIds.h"

class BankFile;
struct Vector3;

/// False when the game has to run silent.
bool PdAudio_Init();
void PdAudio_Shutdown();

/// Whether the device can add the ballpark's echo.
bool PdAudio_IsEAXAvailable();

/// Switches the echo as the game settings say.
void PdAudio_ApplyEAXSetting();

void PdAudio_SetListener(const Vector3& vPosition, const Vector3& vDirection);

/// Reads every sound of the file; one that cannot be played stays silent.
void Sound_LoadStaticBank(SoundBank iBank, const BankFile& file);

/// From the start, as heard from the camera. `pPosition` may be null.
void Sound_PlayStatic(SoundBank iBank, int iSound, int iFlags, const Vector3* pPosition);

/// 20 for each foot to the right of the line of sight; the heading is in degrees.
int Sound_PanFromPosition(const Vector3& vPosition, const Vector3& vCamera, float fHeading);

/// The bank's attenuation, grown with the distance; a narrow field of view brings a sound closer.
int Sound_DistanceVolume(int iOffset, const Vector3& vPosition, const Vector3& vCamera, float fFov);
