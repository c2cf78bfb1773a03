/*
 * Plays the sounds of streamed banks by feeding their voices one segment at a time.
 * Sound_PlayStream borrows a voice, fills it whole, sets pan, volume and pitch, and starts it.
 * From then on Sound_ServiceStream has to be called again and again: a call handles at most one
 * heard segment, first with more data, then with silence until the data still queued has been
 * heard. It then gives the voice back and starts the loop or the chained sound. The sound's record
 * carries the state between calls: read position, end mark and countdown.
 */
#include "Audio/AudioPC/Streams.h"

#include "Audio/SoundBankTable.h"
#include "base/Random.h"
#include "base/Trace.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int MAX_STREAMED_SOUNDS = 4999;
constexpr int MAX_SHARED_VOICES = 10;
constexpr int MIN_FREQUENCY = 100, MAX_FREQUENCY = 100000;
constexpr float PITCH_SPREAD_HZ = 200.0f;

using ReadBytes = bool (*)(const BankFile& file, std::size_t offset, std::span<std::uint8_t> dest);

// ReadFile and ReadMemory have the same shape, so that CopyData can work on either source.
bool ReadFile(const BankFile& file, std::size_t offset, std::span<std::uint8_t> dest)
{
    return file.ReadFromFile(offset, dest);
}

bool ReadMemory(const BankFile& file, std::size_t offset, std::span<std::uint8_t> dest)
{
    const std::span<const std::uint8_t> memory = file.GetMemory();
    if (offset > memory.size() || dest.size() > memory.size() - offset)
        return false;
    std::memcpy(dest.data(), memory.data() + offset, dest.size());
    return true;
}

BankSound* FindStream(SoundBank iBank, int iSound)
{
    BankSound* pSound = Sound_Find(iBank, iSound);
    // Static sounds count as not found, which makes the stream calls that look up their sound here
    // ignore them.
    return pSound && !Sound_GetBank(iBank).bStatic ? pSound : nullptr;
}

bool IsNextVoiceHeld(const SoundBankState& bank)
{
    // A record holds a shared voice as long as its iSharedVoice has that voice's number; giving
    // the voice back sets it to -1. Only the next voice in turn is looked at, even if others are
    // free.
    return std::ranges::find(bank.sounds, bank.iNextSharedVoice, &BankSound::iSharedVoice) != bank.sounds.end();
}

void FillSilence(std::span<std::uint8_t> region, int nBitsPerSample)
{
    // Samples of 8 bits are unsigned with their middle at 0x80, those of 16 bits are signed around
    // 0. Zeros in an 8-bit sound would be heard as a click.
    if (nBitsPerSample == 8)
        std::ranges::fill(region, std::uint8_t{0x80});
    else if (nBitsPerSample == 16)
        std::ranges::fill(region, std::uint8_t{0});
}

/// A quarter second or so of sound, in whole sample frames.
std::uint32_t SegmentBytes(const WaveFormat& format, const SoundBankDesc& desc)
{
    const std::uint32_t nBytes = static_cast<std::uint32_t>(format.nBlockAlign) * format.nSamplesPerSecond *
                                 static_cast<std::uint32_t>(desc.nBufferSeconds) /
                                 static_cast<std::uint32_t>(desc.nSegments);
    // Rounds up to a whole frame. At 22050 Hz, 16-bit mono, 2 seconds in 8 segments make 11025
    // bytes, which become 11026.
    return (nBytes + format.nBlockAlign - 1) / format.nBlockAlign * format.nBlockAlign;
}

std::unique_ptr<SpeakerStream> MakeVoice(const WaveFormat& format, const SoundBankDesc& desc, int iVolumeOffset)
{
    auto pVoice = std::make_unique<SpeakerStream>(format, desc.nSegments, SegmentBytes(format, desc));
    if (!pVoice->IsValid())
        return nullptr;
    pVoice->SetVolume(iVolumeOffset);
    return pVoice;
}

/// Copies the sound's data from its read position into `region`, going round again for a looping sound. Answers the
/// bytes copied; fewer than the region's once the data has run out. A read that fails ends the data.
std::size_t CopyData(const BankFile& file, BankSound& sound, std::span<std::uint8_t> region, ReadBytes read)
{
    std::size_t nCopied = 0;
    while (nCopied < region.size()) {
        if (sound.nRead >= sound.data.nBytes) {
            // The test for 0 bytes keeps a looping sound without data from going round for ever.
            if (!sound.bLooping || sound.data.nBytes == 0)
                break;
            sound.nRead = 0;
        }
        // A looping sound of 1000 bytes, read up to 900, fills a region of 500 with its last 100
        // bytes and then its first 400, which leaves nRead at 400.
        const std::size_t nPart = std::min(sound.data.nBytes - sound.nRead, region.size() - nCopied);
        if (!read(file, sound.data.start + sound.nRead, region.subspan(nCopied, nPart))) {
            // Makes IsDataOver true, so that the stream runs out through the normal end instead of
            // trying the same read again.
            sound.nRead = sound.data.nBytes;
            sound.bLooping = false;
            break;
        }
        nCopied += nPart;
        sound.nRead += nPart;
    }
    return nCopied;
}

/// Whether nothing of the sound is left to read.
bool IsDataOver(const BankSound& sound)
{
    return !sound.bLooping && sound.nRead >= sound.data.nBytes;
}

void ReadFromStart(const BankFile& file, BankSound& sound, std::span<std::uint8_t> region, ReadBytes read)
{
    sound.nRead = 0;
    const std::size_t nCopied = CopyData(file, sound, region, read);
    // A region filled to the last byte still counts as the end when no data is left after it.
    if (nCopied == region.size() && !IsDataOver(sound))
        return;
    FillSilence(region.subspan(nCopied), sound.data.format.nBitsPerSample);
    sound.bEndWritten = true;
    // For now this is the number of data bytes in the region; PdAudio_PrimeStream turns it into
    // the bytes that play before the last data segment.
    sound.nEndCountdown = nCopied;
}

/// Bytes of the voice still to be heard before the segment just queued.
std::size_t BytesAhead(const SpeakerStream& voice)
{
    // The segment just queued is itself among those waiting, hence the 1 taken off: three waiting
    // segments mean two ahead.
    return static_cast<std::size_t>(std::max(voice.CountWaiting() - 1, 0)) * voice.GetSegmentBytes();
}

} // namespace

void Sound_LoadStreamBank(SoundBank iBank, std::unique_ptr<BankFile> pFile, std::span<const int> aiIds)
{
    const int nSounds = aiIds.empty() ? pFile->GetSoundCount() : static_cast<int>(aiIds.size());
    // Nothing is loaded beyond the limit, and the file closes as `pFile` goes out of scope.
    if (nSounds > MAX_STREAMED_SOUNDS)
        return;
    PdAudio_OpenStreamBank(Sound_GetBank(iBank), std::move(pFile), aiIds, nSounds, SOUND_BANKS[iBank]);
}

void PdAudio_OpenStreamBank(SoundBankState& bank, std::unique_ptr<BankFile> pFile, std::span<const int> aiIds,
                            int nSounds, const SoundBankDesc& desc)
{
    if (desc.bWholeFile && !pFile->KeepInMemory())
        DEBUG_Trace("The whole of a bank could not be kept in memory; it streams from its file\n");
    // Shared voices take the format of the bank's first playable sound; sounds of any other format stay silent.
    if (const int nVoices = std::min(desc.nSharedVoices, MAX_SHARED_VOICES); nVoices > 0) {
        std::optional<BankSoundData> first;
        // Looks for the first playable sound in the bank's own order. If there is none, the shared
        // voices are null and no sound of the bank can attach.
        for (int i = 0; i < nSounds && !first; ++i)
            first = pFile->FindSound(aiIds.empty() ? i : aiIds[i]);
        for (int i = 0; i < nVoices; ++i)
            bank.apSharedVoices.push_back(first ? MakeVoice(first->format, desc, bank.iVolumeOffset) : nullptr);
    }
    // Handed over only now, because the search above still reads through `pFile`.
    bank.pFile = std::move(pFile);
    for (int i = 0; i < nSounds; ++i)
        bank.sounds.emplace_back().iFileSound = aiIds.empty() ? i : aiIds[i];
}

void Sound_PlayStream(SoundBank iBank, int iSound, int iFlags)
{
    BankSound* pSound = FindStream(iBank, iSound);
    if (!pSound || !Sound_IsReady())
        return;
    // Must come first: it gives back a voice this sound still holds, without which a bank with one
    // shared voice would refuse to replay it. It also clears bLooping, which therefore is set
    // afterwards, yet before attaching, since the first fill already depends on it.
    Sound_StopStream(iBank, iSound);
    pSound->bLooping = iFlags & SOUND_LOOP;
    if (!PdAudio_AttachStreamVoice(iBank, *pSound)) {
        pSound->bLooping = false;
        return;
    }
    PdAudio_SetStreamPan(*pSound, pSound->iPendingPan);
    // The sound's own volume counts for one playing and is then back at 0. Pan and volume need the
    // attached voice, as they are dropped without one.
    PdAudio_SetStreamVolume(*pSound, std::exchange(pSound->iOwnVolume, 0) + Sound_GetBank(iBank).iVolumeOffset);
    // For a draw between 0 and 1 the shift lies within 100 Hz up or down.
    if (SOUND_BANKS[iBank].bRandomPitch)
        PdAudio_ShiftStreamPitch(*pSound, static_cast<int>((RANDOM_Uniform(RANDOM_SHOW) - 0.5f) * PITCH_SPREAD_HZ));
    if (!PdAudio_StartStreamVoice(*pSound)) {
        Sound_StopStream(iBank, iSound);
        pSound->bLooping = false;
        return;
    }
    // Set only once the voice runs; refilling and servicing pass over a sound without this mark.
    pSound->bPlaying = true;
    pSound->bEndedByItself = false;
}

bool PdAudio_AttachStreamVoice(SoundBank iBank, BankSound& sound)
{
    SoundBankState& bank = Sound_GetBank(iBank);
    const auto data = bank.pFile->FindSound(sound.iFileSound);
    if (!data)
        return false;
    sound.data = *data;
    const SoundBankDesc& desc = SOUND_BANKS[iBank];
    const int nVoices = static_cast<int>(bank.apSharedVoices.size());
    if (nVoices > 0) {
        // A refusal leaves the rotation where it is, so the next request asks for the same voice
        // again.
        if (IsNextVoiceHeld(bank))
            return false;
        SpeakerStream* pShared = bank.apSharedVoices[bank.iNextSharedVoice].get();
        if (!pShared || pShared->GetFormat() != data->format)
            return false;
        sound.pVoice = pShared;
        // With three voices and the next one being 2, this sound takes 2 and the next in turn
        // becomes 0.
        sound.iSharedVoice = std::exchange(bank.iNextSharedVoice, (bank.iNextSharedVoice + 1) % nVoices);
    } else {
        // A voice of its own is made at the first playing and kept for later ones. If it cannot be
        // made, pVoice is null and priming fails below.
        if (!sound.pOwnVoice || sound.pOwnVoice->GetFormat() != data->format)
            sound.pOwnVoice = MakeVoice(data->format, desc, bank.iVolumeOffset);
        sound.pVoice = sound.pOwnVoice.get();
    }
    if (!PdAudio_PrimeStream(*bank.pFile, sound)) {
        PdAudio_StopStreamVoice(sound);
        return false;
    }
    return true;
}

bool PdAudio_PrimeStream(const BankFile& file, BankSound& sound)
{
    if (!sound.pVoice)
        return false;
    SpeakerStream& voice = *sound.pVoice;
    sound.bEndWritten = false;
    sound.nEndCountdown = 0;
    const std::size_t nSegment = voice.GetSegmentBytes();
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(voice.GetSegmentCount()) * nSegment);
    if (file.GetMemory().empty())
        PdAudio_ReadStreamFile(file, sound, buffer);
    else
        PdAudio_ReadStreamMemory(file, sound, buffer);
    // The segment that holds the end of a short sound holds nothing after it, so that the voice's turn ends as the
    // last byte is heard; the count left is what plays before that segment.
    const std::size_t nData = sound.bEndWritten ? sound.nEndCountdown : buffer.size();
    // With segments of 1000 bytes, 2500 bytes of data end in segment 2: it gets 500 bytes and the
    // countdown is 2000. The 1 taken off puts the end of exactly 2000 bytes in segment 1, not in
    // an empty segment 2.
    const std::size_t iEndSegment = nData == 0 ? 0 : (nData - 1) / nSegment;
    if (sound.bEndWritten)
        sound.nEndCountdown = iEndSegment * nSegment;
    for (int i = 0; i < voice.GetSegmentCount(); ++i) {
        const std::size_t start = static_cast<std::size_t>(i) * nSegment;
        // The last test makes a sound without data load a full segment of silence instead of an
        // empty one.
        const bool bEnd = sound.bEndWritten && static_cast<std::size_t>(i) == iEndSegment && nData > start;
        voice.Load(i, std::span(buffer).subspan(start, bEnd ? nData - start : nSegment));
    }
    return true;
}

void PdAudio_ReadStreamFile(const BankFile& file, BankSound& sound, std::span<std::uint8_t> region)
{
    ReadFromStart(file, sound, region, ReadFile);
}

void PdAudio_ReadStreamMemory(const BankFile& file, BankSound& sound, std::span<std::uint8_t> region)
{
    ReadFromStart(file, sound, region, ReadMemory);
}

void PdAudio_RefillStream(const BankFile& file, BankSound& sound)
{
    if (!sound.bPlaying || sound.bEndWritten || !sound.pVoice)
        return;
    SpeakerStream& voice = *sound.pVoice;
    const int iSegment = voice.TakePlayed();
    if (iSegment < 0)
        return;
    std::vector<std::uint8_t> segment(voice.GetSegmentBytes());
    if (IsDataOver(sound))
        DEBUG_Trace("pstream->cur_offset >= (pstream->offset + pstream->total_size\n");
    const std::size_t nCopied = file.GetMemory().empty() ? PdAudio_RefillStreamFile(file, sound, segment)
                                                         : CopyData(file, sound, segment, ReadMemory);
    // The second test catches data that ends exactly with this segment, so that the end is marked
    // now and not one segment later.
    if (nCopied < segment.size() || IsDataOver(sound)) {
        // As in priming, the segment ends with the data; one with none left is silence.
        FillSilence(std::span(segment).subspan(nCopied), sound.data.format.nBitsPerSample);
        sound.bEndWritten = true;
    }
    voice.Requeue(iSegment, nCopied > 0 ? std::span(segment).first(nCopied) : std::span(segment));
    // Counted after the requeue, because BytesAhead expects the new segment to be in the queue.
    if (sound.bEndWritten)
        sound.nEndCountdown = BytesAhead(voice);
}

std::size_t PdAudio_RefillStreamFile(const BankFile& file, BankSound& sound, std::span<std::uint8_t> segment)
{
    return CopyData(file, sound, segment, ReadFile);
}

void PdAudio_FillStreamSilence(BankSound& sound)
{
    if (!sound.pVoice)
        return;
    SpeakerStream& voice = *sound.pVoice;
    const int iSegment = voice.TakePlayed();
    if (iSegment < 0)
        return;
    // Takes off no more than is left, as the unsigned count would otherwise wrap round: 500 less a
    // segment of 1000 gives 0.
    sound.nEndCountdown -= std::min<std::size_t>(sound.nEndCountdown, voice.GetSegmentBytes());
    std::vector<std::uint8_t> segment(voice.GetSegmentBytes());
    FillSilence(segment, sound.data.format.nBitsPerSample);
    voice.Requeue(iSegment, segment);
}

void PdAudio_ShiftStreamPitch(BankSound& sound, int iHertz)
{
    if (!sound.pVoice)
        return;
    // Starts from the present frequency, so repeated shifts add up until the voice is stopped.
    const int iFrequency = static_cast<int>(sound.pVoice->GetFrequency()) + iHertz;
    sound.pVoice->SetFrequency(static_cast<std::uint32_t>(std::clamp(iFrequency, MIN_FREQUENCY, MAX_FREQUENCY)));
}

bool PdAudio_StartStreamVoice(BankSound& sound)
{
    return sound.pVoice && sound.pVoice->Play();
}

bool PdAudio_StopStreamVoice(BankSound& sound)
{
    sound.iSharedVoice = -1;
    SpeakerStream* pVoice = std::exchange(sound.pVoice, nullptr);
    if (!pVoice)
        return false;
    pVoice->Stop();
    // Undoes any pitch shift, so that the voice's next playing starts at its natural rate. Pan and
    // volume are left, since Sound_PlayStream sets both.
    pVoice->SetFrequency(pVoice->GetFormat().nSamplesPerSecond);
    return true;
}

bool PdAudio_StreamNeedsService(const BankSound& sound)
{
    return sound.pVoice && sound.pVoice->CountPlayed() > 0;
}

void PdAudio_SetStreamVolume(BankSound& sound, int iVolume)
{
    if (sound.pVoice)
        sound.pVoice->SetVolume(iVolume);
}

void PdAudio_SetStreamPan(BankSound& sound, int iPan)
{
    if (sound.pVoice)
        sound.pVoice->SetPan(iPan);
}

int PdAudio_GetStreamVolume(const BankSound& sound)
{
    return sound.pVoice ? sound.pVoice->GetVolume() : SOUND_SILENT;
}

int PdAudio_GetStreamPan(const BankSound& sound)
{
    return sound.pVoice ? sound.pVoice->GetPan() : 0;
}

void PdAudio_ReleaseStreamVoice(BankSound& sound)
{
    // The stop must come before the reset: pVoice may point to the sound's own voice and would be
    // left dangling.
    PdAudio_StopStreamVoice(sound);
    sound.pOwnVoice.reset();
    sound.bPlaying = false;
}

void PdAudio_CloseBank(SoundBankState& bank)
{
    // Assigning a fresh state destroys the old records, voices and file, and also puts the volume
    // offset and the voice rotation back to their defaults.
    bank = {};
}

void Sound_StopStream(SoundBank iBank, int iSound)
{
    BankSound* pSound = FindStream(iBank, iSound);
    if (!pSound)
        return;
    // bEndedByItself is not set here, which tells a stop on request from an end that
    // Sound_ServiceStream reached.
    pSound->bPlaying = false;
    pSound->bLooping = false;
    pSound->bEndWritten = false;
    PdAudio_StopStreamVoice(*pSound);
}

bool Sound_IsPlaying(SoundBank iBank, int iSound)
{
    const BankSound* pSound = FindStream(iBank, iSound);
    // Stays true through the silent tail until Sound_ServiceStream retires the sound.
    return pSound && pSound->bPlaying;
}

bool Sound_ServiceStream(SoundBank iBank, int iSound)
{
    BankSound* pSound = FindStream(iBank, iSound);
    if (!pSound || !pSound->bPlaying || !Sound_IsReady())
        return false;
    // Muting stops the sound without starting its chain, which stays stored.
    if (Sound_IsBankMuted(iBank)) {
        Sound_StopStream(iBank, iSound);
        return true;
    }
    if (!PdAudio_StreamNeedsService(*pSound))
        return false;
    if (!pSound->bEndWritten) {
        PdAudio_RefillStream(*Sound_GetBank(iBank).pFile, *pSound);
        return true;
    }
    // With 2500 bytes in segments of 1000 the countdown starts at 2000. The first two heard
    // segments bring it to 0, and the third, which held the last 500 bytes, leads to the
    // retirement below.
    if (pSound->nEndCountdown > 0) {
        PdAudio_FillStreamSilence(*pSound);
        return true;
    }

    // Copied because the stop clears it. Stopping before the next start also frees a shared voice
    // that the chained sound may need.
    const bool bLoop = pSound->bLooping;
    Sound_StopStream(iBank, iSound);
    // Must follow the stop and precede the restart, which clears the mark again. The chain is
    // taken out as it is used, so it starts its sound once.
    pSound->bEndedByItself = true;
    if (bLoop)
        Sound_PlayStream(iBank, iSound, SOUND_LOOP);
    else if (const auto next = std::exchange(pSound->chain, std::nullopt))
        Sound_PlayStream(next->iBank, next->iSound, SOUND_PLAIN);
    return true;
}

void Sound_SetChain(SoundBank iBank, int iSound, SoundBank iNextBank, int iNextSound)
{
    // Replaces an earlier chain. Only the next bank is checked here; the sound is looked up when
    // the chain starts, and a static one does nothing then.
    if (BankSound* pSound = FindStream(iBank, iSound); pSound && Sound_IsBankLoaded(iNextBank))
        pSound->chain = {iNextBank, iNextSound};
}

std::optional<SoundRef> Sound_GetChain(SoundBank iBank, int iSound)
{
    const BankSound* pSound = FindStream(iBank, iSound);
    return pSound ? pSound->chain : std::nullopt;
}

void Sound_ClearChain(SoundBank iBank, int iSound)
{
    if (BankSound* pSound = FindStream(iBank, iSound))
        pSound->chain.reset();
}

void Sound_ClearStreamFlags(SoundBank iBank, int iSound)
{
    // This is a full stop, so the voice is given back as well.
    Sound_StopStream(iBank, iSound);
}
