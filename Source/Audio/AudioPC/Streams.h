// The sounds of streamed banks. Each plays through a voice of a few seconds cut into segments: as each segment is
// heard it is refilled with the next part of the sound, from the open file or from the bank's copy in memory. When the
// data runs out the rest is silence, and once that has been heard the voice is given back and the sound chained to
// this one, if any, starts in the same step.
#pragma once

#include "Audio/SoundBanks.h"

struct SoundBankDesc;

/// Keeps the file open, or a copy of it in memory for the banks that ask.
void Sound_LoadStreamBank(SoundBank iBank, std::unique_ptr<BankFile> pFile, std::span<const int> aiIds);

/// Keeps the file (or its copy in memory) for the bank, makes its shared voices and a record for each of its
/// `nSounds` sounds: sound i of the bank is the file's sound `aiIds[i]`, or its sound i without a list.
void PdAudio_OpenStreamBank(SoundBankState& bank, std::unique_ptr<BankFile> pFile, std::span<const int> aiIds,
                            int nSounds, const SoundBankDesc& desc);

/// Shared voices are handed out in strict rotation: the request is ignored while the next one is still held.
void Sound_PlayStream(SoundBank iBank, int iSound, int iFlags);

/// Gives the sound a voice, read from the start of its data: false when the bank's next shared voice is still held
/// or the sound cannot be played.
bool PdAudio_AttachStreamVoice(SoundBank iBank, BankSound& sound);

/// Fills the whole voice from the start of the sound. False without a voice.
bool PdAudio_PrimeStream(const BankFile& file, BankSound& sound);

/// Fill `region` from the start of the sound's data, from the file or from the bank's copy in memory. A looping
/// sound repeats; another's region is completed with silence and its end marked.
void PdAudio_ReadStreamFile(const BankFile& file, BankSound& sound, std::span<std::uint8_t> region);
void PdAudio_ReadStreamMemory(const BankFile& file, BankSound& sound, std::span<std::uint8_t> region);

/// Refills the segment just heard with the next part of the sound.
void PdAudio_RefillStream(const BankFile& file, BankSound& sound);

/// Copies the next part of the sound from the file into `segment`; answers the bytes copied.
std::size_t PdAudio_RefillStreamFile(const BankFile& file, BankSound& sound, std::span<std::uint8_t> segment);

/// Silences the segment just heard and counts it off the tail that remains after the sound's end.
void PdAudio_FillStreamSilence(BankSound& sound);

/// Plays the voice `iHertz` higher (or lower), within 100 to 100000 samples a second.
void PdAudio_ShiftStreamPitch(BankSound& sound, int iHertz);

/// From the first segment; the voice plays on for as long as it is refilled.
bool PdAudio_StartStreamVoice(BankSound& sound);

/// Gives the voice back. False when the sound had none.
bool PdAudio_StopStreamVoice(BankSound& sound);

/// Whether a segment of the sound's voice has been heard and waits to be refilled.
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

/// Refills a segment that has been heard; retires a stream that has ended or whose bank was muted, and starts the loop
/// again or its chain. False when there was nothing to do.
bool Sound_ServiceStream(SoundBank iBank, int iSound);

/// Both banks must be loaded.
void Sound_SetChain(SoundBank iBank, int iSound, SoundBank iNextBank, int iNextSound);
std::optional<SoundRef> Sound_GetChain(SoundBank iBank, int iSound);
void Sound_ClearChain(SoundBank iBank, int iSound);

/// Forgets that the sound plays, for a queue that empties itself; its chain stays.
void Sound_ClearStreamFlags(SoundBank iBank, int iSound);
