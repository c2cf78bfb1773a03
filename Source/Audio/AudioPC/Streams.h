// The sounds of streamed banks. Each is read from its file as it starts and let go when it ends, so a slow frame
// cannot starve it. One may be chained to another, which then starts in its place.
#pragma once

#include "Audio/SoundBanks.h"

/// Keeps the file open.
void Sound_LoadStreamBank(SoundBank iBank, std::unique_ptr<BankFile> pFile, std::span<const int> aiIds);

/// Shared voices are handed out in strict rotation: the request is ignored while the next one is still held.
void Sound_PlayStream(SoundBank iBank, int iSound, int iFlags);

/// Leaves its chain stored. Does nothing to a static sound.
void Sound_StopStream(SoundBank iBank, int iSound);

/// Retires a stream that has ended or whose bank was muted, and starts its chain. False when there was nothing to do.
bool Sound_ServiceStream(SoundBank iBank, int iSound);

/// Both banks must be loaded.
void Sound_SetChain(SoundBank iBank, int iSound, SoundBank iNextBank, int iNextSound);
std::optional<SoundRef> Sound_GetChain(SoundBank iBank, int iSound);
void Sound_ClearChain(SoundBank iBank, int iSound);
