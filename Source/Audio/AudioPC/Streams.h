// The sounds of streamed banks. Each is read from its file as it starts and let go when it ends, so a slow frame
// cannot starve it. One may be chained to another, which then starts in its place.
#pragma once

#include "Audio/SoundBanks.h"

/// Keeps the file open.
void Sound_LoadStreamBank(SoundBank iBank, std::unique_ptr<BankFile> pFile, std::span<const int> aiIds);

/// Shared voices are handed out in strict rotation: the request is ignored while the next one is still held.
void Sound_PlayStream(SoundBank iBank, int iSound, int iFlags);

/// Gives the sound a voice, read from the start of its data: false when the bank's next shared voice is still held
/// or the sound cannot be played.
bool PdAudio_AttachStreamVoice(SoundBank iBank, BankSound& sound);

bool PdAudio_StartStreamVoice(BankSound& sound, bool bLoop);

/// Gives the voice back. False when the sound had none.
bool PdAudio_StopStreamVoice(BankSound& sound);

/// Whether the sound has a voice that has played to its end.
bool PdAudio_StreamNeedsService(const BankSound& sound);

/// Ignored without a voice; the volume is clamped to -10000..0.
void PdAudio_SetStreamVolume(BankSound& sound, int iVolume);
void PdAudio_SetStreamPan(BankSound& sound, int iPan);

/// SOUND_SILENT and the middle without a voice.
int PdAudio_GetStreamVolume(const BankSound& sound);
int PdAudio_GetStreamPan(const BankSound& sound);

/// Stops the sound for good, before its bank is closed.
void PdAudio_ReleaseStreamVoice(BankSound& sound);

/// Lets go of every sound record, the shared voices and the file.
void PdAudio_CloseBank(SoundBankState& bank);

/// Leaves its chain stored. Does nothing to a static sound.
void Sound_StopStream(SoundBank iBank, int iSound);

/// Retires a stream that has ended or whose bank was muted, and starts its chain. False when there was nothing to do.
bool Sound_ServiceStream(SoundBank iBank, int iSound);

/// Both banks must be loaded.
void Sound_SetChain(SoundBank iBank, int iSound, SoundBank iNextBank, int iNextSound);
std::optional<SoundRef> Sound_GetChain(SoundBank iBank, int iSound);
void Sound_ClearChain(SoundBank iBank, int iSound);

/// Forgets that the sound plays, for a queue that empties itself; its chain stays.
void Sound_ClearStreamFlags(SoundBank iBank, int iSound);
