/*
 * Plays sounds through OpenAL by sharing a fixed pool of voices, one AL source each, between whole
 * sounds held in memory and streams fed segment by segment. Speaker_Open must succeed before a
 * sound or stream is constructed, since their constructors make no AL buffers without a context.
 * Settings are kept in the sound or stream and pushed to a source while it holds a voice, so they
 * can be changed at any time and outlast a Stop. A sound finds its voice through the owner pointer
 * in the pool, whereas a stream remembers the voice's index and reserves it until Stop.
 */
#include "platform/sound/Speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int VOICE_COUNT = 64;
constexpr float METRES_PER_FOOT = 0.3048f;
// A quarter turn, which puts a fully panned sound directly to one side of the listener.
constexpr float FULL_PAN_RADIANS = std::numbers::pi_v<float> / 2.0f;
constexpr float ARENA_DECAY_SECONDS = 2.2f, ARENA_GAIN = 0.2f, ARENA_FIRST_ECHO_SECONDS = 0.06f;
constexpr std::uint32_t MIN_RATE = 100, MAX_RATE = 192000;

struct Voice {
    // Generated when the speaker opens and kept until it closes; playing borrows the source and
    // does not create one.
    ALuint uSource = 0;
    // Stays set after the sound runs out, until its Stop or until another Play takes the voice
    // over.
    const SpeakerBuffer* pOwner = nullptr;
    bool bStreaming = false; ///< Held by a SpeakerStream from its Play to its Stop, even while it waits for data.
};

struct SpeakerState {
    ALCdevice* pDevice = nullptr;
    ALCcontext* pContext = nullptr;
    bool bLoopback = false;
    ALuint uEffect = 0;
    ALuint uSlot = 0;
    SpeakerPoint listener{};
    Voice aVoices[VOICE_COUNT];
};

SpeakerState speaker;
// Kept outside SpeakerState so that Speaker_Close, which resets that struct, does not forget the
// choice of loopback.
int nLoopbackRate = 0;

// Volumes are in hundredths of a decibel, so 0 gives a gain of 1 and -2000 gives 0.1. At
// SPEAKER_SILENT or below the result is exactly 0 and not merely very small.
float ToGain(int iVolume)
{
    return iVolume <= SPEAKER_SILENT ? 0.0f : std::pow(10.0f, static_cast<float>(iVolume) / 2000.0f);
}

/// A pan is the attenuation of the far speaker; this is the direction that gives the same balance.
float PanToRadians(int iPan)
{
    // The arctangent turns the far speaker's gain into an angle: equal gains give a share of 0,
    // straight ahead, and a silent far side gives 1. A pan of 600 gives a gain of about 0.50 and a
    // share of about 0.41, some 37 degrees to the right; -600 gives the same angle to the left.
    const float fShare = 1.0f - std::atan(ToGain(-std::abs(iPan))) * 4.0f / std::numbers::pi_v<float>;
    return std::copysign(fShare * FULL_PAN_RADIANS, static_cast<float>(iPan));
}

// Returns AL_NONE for a format that is refused. A format that passes has a non-zero block size,
// which the constructors rely on when they take a remainder by it. The block size must also agree
// with the other fields: 16-bit stereo needs 2 * 16 / 8 = 4.
ALenum ToDeviceFormat(const WaveFormat& format)
{
    const bool bWide = format.nBitsPerSample == 16;
    if (format.iTag != 1 || (!bWide && format.nBitsPerSample != 8) || format.nChannels < 1 || format.nChannels > 2 ||
        format.nBlockAlign != format.nChannels * format.nBitsPerSample / 8 || format.nSamplesPerSecond < MIN_RATE ||
        format.nSamplesPerSecond > MAX_RATE)
        return AL_NONE;
    if (format.nChannels == 1)
        return bWide ? AL_FORMAT_MONO16 : AL_FORMAT_MONO8;
    return bWide ? AL_FORMAT_STEREO16 : AL_FORMAT_STEREO8;
}

bool IsSounding(const Voice& voice)
{
    // Starts as stopped, so a query that fails and writes nothing counts as not sounding.
    ALint iState = AL_STOPPED;
    alGetSourcei(voice.uSource, AL_SOURCE_STATE, &iState);
    return iState == AL_PLAYING;
}

// A stream that has run dry is stopped too, so the flag is what keeps its voice from being given
// away. A finished sound's voice is free although its owner is still set.
bool IsFree(const Voice& voice)
{
    return !voice.bStreaming && !IsSounding(voice);
}

struct SourceSettings {
    int iVolume = 0;
    int iPan = 0;
    // Borrowed for the length of the call; null means the same as an empty place.
    const std::optional<SpeakerPoint>* pPlace = nullptr;
    float fMinDistance = 1.0f;
    float fMaxDistance = 1e9f;
    bool bReverb = false;
};

void ApplyToSource(ALuint uSource, const SourceSettings& settings)
{
    static const std::optional<SpeakerPoint> NOWHERE;
    const std::optional<SpeakerPoint>& place = settings.pPlace ? *settings.pPlace : NOWHERE;
    const float fAngle = PanToRadians(settings.iPan);
    // Without a place the pan becomes a point on the unit circle around the listener: pan 0 gives
    // (0, 0, -1), dead ahead, and a full pan to the right gives nearly (1, 0, 0).
    const SpeakerPoint point = place.value_or(SpeakerPoint{std::sin(fAngle), 0.0f, -std::cos(fAngle)});
    const SpeakerPoint& ear = speaker.listener;
    const bool bTooFar =
        place && std::hypot(point[0] - ear[0], point[1] - ear[1], point[2] - ear[2]) > settings.fMaxDistance;

    // An unplaced sound is positioned relative to the listener and has no rolloff, so neither the
    // listener's movement nor distance changes it. Both properties are set each time because the
    // source may last have served a placed sound.
    alSourcei(uSource, AL_SOURCE_RELATIVE, !place);
    alSourcefv(uSource, AL_POSITION, point.data());
    alSourcef(uSource, AL_ROLLOFF_FACTOR, place ? 1.0f : 0.0f);
    alSourcef(uSource, AL_REFERENCE_DISTANCE, settings.fMinDistance);
    // The AL distance model goes on fading with distance, so the cut-off beyond fMaxDistance is
    // made here by silencing the gain.
    alSourcef(uSource, AL_GAIN, bTooFar ? 0.0f : ToGain(settings.iVolume));
    // Slot 0 disconnects the send, which also clears one left by the voice's previous user.
    if (speaker.uSlot)
        alSource3i(uSource, AL_AUXILIARY_SEND_FILTER, settings.bReverb ? static_cast<ALint>(speaker.uSlot) : 0, 0, 0);
}

// Expects a non-null owner, as null would match a voice that nobody owns. A sound has at most one
// voice, because its Play stops it first. The voice found may already have finished.
Voice* FindVoice(const SpeakerBuffer* pOwner)
{
    const auto it = std::ranges::find(speaker.aVoices, pOwner, &Voice::pOwner);
    return it == std::end(speaker.aVoices) ? nullptr : it;
}

void CreateReverb()
{
    if (!alcIsExtensionPresent(speaker.pDevice, "ALC_EXT_EFX"))
        return;
    // Clears any earlier error, so that the check below reports on the effect calls alone.
    alGetError();
    alGenEffects(1, &speaker.uEffect);
    alEffecti(speaker.uEffect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    alEffectf(speaker.uEffect, AL_REVERB_DECAY_TIME, ARENA_DECAY_SECONDS);
    alEffectf(speaker.uEffect, AL_REVERB_GAIN, ARENA_GAIN);
    alEffectf(speaker.uEffect, AL_REVERB_REFLECTIONS_DELAY, ARENA_FIRST_ECHO_SECONDS);
    // If the effect could not be set up, uSlot stays 0, which the rest of the code reads as having
    // no reverb. The effect is not loaded into the slot here, so reverb is silent until
    // Speaker_SetReverb turns it on.
    if (alGetError() == AL_NO_ERROR)
        alGenAuxiliaryEffectSlots(1, &speaker.uSlot);
}

} // namespace

// Does nothing when already open. The loopback rate is read here, so a change made by
// Speaker_UseLoopback takes effect at the next opening.
bool Speaker_Open()
{
    if (speaker.pContext)
        return true;
    speaker.bLoopback = nLoopbackRate > 0;
    speaker.pDevice = speaker.bLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!speaker.pDevice)
        return false;

    // A zero-terminated attribute list; stereo 16-bit output is what Speaker_Render's buffer
    // expects.
    const ALCint aiLoopback[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 nLoopbackRate,
                                 0};
    speaker.pContext = alcCreateContext(speaker.pDevice, speaker.bLoopback ? aiLoopback : nullptr);
    if (!speaker.pContext || !alcMakeContextCurrent(speaker.pContext)) {
        // Also closes the device, and leaves the state empty so that opening can be tried again.
        Speaker_Close();
        return false;
    }
    for (Voice& voice : speaker.aVoices)
        alGenSources(1, &voice.uSource);
    CreateReverb();
    alListenerf(AL_METERS_PER_UNIT, METRES_PER_FOOT);
    return true;
}

void Speaker_Close()
{
    if (speaker.pContext) {
        // Sources go before the slot, since AL refuses to delete a slot that a source still sends
        // to. All of this needs the context to be current, so the context goes afterwards and the
        // device last.
        for (const Voice& voice : speaker.aVoices)
            alDeleteSources(1, &voice.uSource);
        if (speaker.uSlot)
            alDeleteAuxiliaryEffectSlots(1, &speaker.uSlot);
        if (speaker.uEffect)
            alDeleteEffects(1, &speaker.uEffect);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(speaker.pContext);
    }
    if (speaker.pDevice)
        alcCloseDevice(speaker.pDevice);
    // Clears the owners and the context pointer, so a SpeakerBuffer destroyed later finds no voice
    // and makes no AL call.
    speaker = {};
}

void Speaker_UseLoopback(int nSamplesPerSecond)
{
    nLoopbackRate = nSamplesPerSecond;
}

void Speaker_Render(std::span<std::int16_t> samples)
{
    // Samples are interleaved left and right while the call counts frames: 960 samples are 480
    // frames.
    if (speaker.pContext && speaker.bLoopback)
        alcRenderSamplesSOFT(speaker.pDevice, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

void Speaker_SetListener(const SpeakerPoint& position, const SpeakerPoint& front)
{
    if (!speaker.pContext)
        return;
    speaker.listener = position;
    alListenerfv(AL_POSITION, position.data());
    // Only the horizontal direction is used, with up fixed along y. A front pointing straight up
    // or down has no heading, so the previous orientation stays.
    if (front[0] != 0.0f || front[2] != 0.0f) {
        const ALfloat afOrientation[] = {front[0], 0.0f, front[2], 0.0f, 1.0f, 0.0f};
        alListenerfv(AL_ORIENTATION, afOrientation);
    }
}

bool Speaker_HasReverb()
{
    return speaker.uSlot != 0;
}

void Speaker_SetReverb(bool bOn)
{
    // Loading effect 0 empties the slot; the sources' sends stay connected, so turning reverb on
    // again needs no change to them.
    if (speaker.uSlot)
        alAuxiliaryEffectSloti(speaker.uSlot, AL_EFFECTSLOT_EFFECT, bOn ? static_cast<ALint>(speaker.uEffect) : 0);
}

SpeakerBuffer::SpeakerBuffer(const WaveFormat& format, std::span<const std::uint8_t> samples)
{
    const ALenum iFormat = ToDeviceFormat(format);
    if (!speaker.pContext || iFormat == AL_NONE || samples.size() < format.nBlockAlign)
        return;
    // Drops a partial block at the end: 1003 bytes with a block size of 4 become 1000.
    const auto nBytes = static_cast<ALsizei>(samples.size() - samples.size() % format.nBlockAlign);
    alGetError();
    alGenBuffers(1, &uBuffer);
    alBufferData(uBuffer, iFormat, samples.data(), nBytes, static_cast<ALsizei>(format.nSamplesPerSecond));
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &uBuffer);
        uBuffer = 0;
    }
}

SpeakerBuffer::~SpeakerBuffer()
{
    // The buffer must be detached from its source first, as AL does not delete one that is in use.
    Stop();
    if (uBuffer && speaker.pContext)
        alDeleteBuffers(1, &uBuffer);
}

bool SpeakerBuffer::Play(bool bLoop)
{
    if (!IsValid())
        return false;
    // Stopping first makes a repeated Play start over, and releases this sound's own voice for the
    // search below even when the others are busy. No playing sound is cut off to make room.
    Stop();
    const auto pVoice = std::ranges::find_if(speaker.aVoices, IsFree);
    if (pVoice == std::end(speaker.aVoices))
        return false;
    pVoice->pOwner = this;
    alSourcei(pVoice->uSource, AL_BUFFER, static_cast<ALint>(uBuffer));
    alSourcei(pVoice->uSource, AL_LOOPING, bLoop);
    // Must follow the setting of pOwner, through which the voice is found, and precede playing, so
    // that the sound does not start with the last user's settings.
    ApplySettings();
    alSourcePlay(pVoice->uSource);
    return true;
}

void SpeakerBuffer::Stop()
{
    if (Voice* pVoice = FindVoice(this)) {
        alSourceStop(pVoice->uSource);
        alSourcei(pVoice->uSource, AL_BUFFER, 0);
        pVoice->pOwner = nullptr;
    }
}

bool SpeakerBuffer::IsPlaying() const
{
    const Voice* pVoice = FindVoice(this);
    return pVoice && IsSounding(*pVoice);
}

void SpeakerBuffer::SetVolume(int iNewVolume)
{
    iVolume = std::clamp(iNewVolume, SPEAKER_SILENT, 0);
    ApplySettings();
}

void SpeakerBuffer::SetPan(int iNewPan)
{
    iPan = std::clamp(iNewPan, -SPEAKER_MAX_PAN, SPEAKER_MAX_PAN);
    ApplySettings();
}

void SpeakerBuffer::SetPlace(const std::optional<SpeakerPoint>& newPlace)
{
    place = newPlace;
    ApplySettings();
}

void SpeakerBuffer::SetDistances(float fNear, float fFar)
{
    fMinDistance = fNear;
    fMaxDistance = fFar;
    ApplySettings();
}

void SpeakerBuffer::SetReverbSend(bool bSend)
{
    bReverb = bSend;
    ApplySettings();
}

void SpeakerBuffer::ApplySettings() const
{
    if (const Voice* pVoice = FindVoice(this))
        ApplyToSource(pVoice->uSource, {iVolume, iPan, &place, fMinDistance, fMaxDistance, bReverb});
}

bool Speaker_CanPlay(const WaveFormat& format)
{
    return ToDeviceFormat(format) != AL_NONE;
}

SpeakerStream::SpeakerStream(const WaveFormat& newFormat, int nSegments, std::uint32_t nBytes)
    : format(newFormat), nSegmentBytes(nBytes), nFrequency(newFormat.nSamplesPerSecond)
{
    // A stream needs at least two segments, so one can be refilled while another plays, and each
    // must hold whole blocks. On refusal auBuffers stays empty.
    if (!speaker.pContext || !Speaker_CanPlay(format) || nSegments < 2 || nBytes < format.nBlockAlign ||
        nBytes % format.nBlockAlign != 0)
        return;
    auBuffers.resize(nSegments);
    alGetError();
    alGenBuffers(nSegments, auBuffers.data());
    if (alGetError() != AL_NO_ERROR)
        auBuffers.clear();
}

SpeakerStream::~SpeakerStream()
{
    Stop();
    if (!auBuffers.empty() && speaker.pContext)
        alDeleteBuffers(static_cast<ALsizei>(auBuffers.size()), auBuffers.data());
}

void SpeakerStream::Load(int iSegment, std::span<const std::uint8_t> bytes)
{
    // AL does not let a buffer's data be replaced while it is queued, so segments are filled here
    // before Play and through Requeue afterwards.
    if (IsValid() && !IsPlaying())
        alBufferData(auBuffers[iSegment], ToDeviceFormat(format), bytes.data(), static_cast<ALsizei>(bytes.size()),
                     static_cast<ALsizei>(format.nSamplesPerSecond));
}

// Queues all the segments in index order, so each should have been loaded beforehand.
bool SpeakerStream::Play()
{
    if (!IsValid())
        return false;
    Stop();
    const auto pVoice = std::ranges::find_if(speaker.aVoices, IsFree);
    if (pVoice == std::end(speaker.aVoices))
        return false;
    iVoice = static_cast<int>(pVoice - std::begin(speaker.aVoices));
    pVoice->bStreaming = true;
    pVoice->pOwner = nullptr; // A sound that played here before must no longer reach it.
    // A source that still holds a sound's single buffer does not accept a queue. Looping is turned
    // off because a looping source does not report its buffers as processed.
    alSourcei(pVoice->uSource, AL_BUFFER, 0);
    alSourcei(pVoice->uSource, AL_LOOPING, AL_FALSE);
    alSourceQueueBuffers(pVoice->uSource, static_cast<ALsizei>(auBuffers.size()), auBuffers.data());
    ApplySettings();
    alSourcePlay(pVoice->uSource);
    return true;
}

void SpeakerStream::Stop()
{
    if (iVoice < 0)
        return;
    Voice& voice = speaker.aVoices[iVoice];
    alSourceStop(voice.uSource);
    // Releases the whole queue, played or not, so the segments can be loaded again.
    alSourcei(voice.uSource, AL_BUFFER, 0);
    // SpeakerBuffer does not set the pitch, so it must be put back for the voice's next user.
    alSourcef(voice.uSource, AL_PITCH, 1.0f);
    voice.bStreaming = false;
    iVoice = -1;
    aiHeard.clear();
}

// Adds the segments finished on the source to those Requeue has already moved into aiHeard.
int SpeakerStream::CountPlayed() const
{
    ALint nPlayed = 0;
    if (iVoice >= 0)
        alGetSourcei(speaker.aVoices[iVoice].uSource, AL_BUFFERS_PROCESSED, &nPlayed);
    return nPlayed + static_cast<int>(aiHeard.size());
}

int SpeakerStream::CountWaiting() const
{
    ALint nQueued = 0;
    if (iVoice >= 0)
        alGetSourcei(speaker.aVoices[iVoice].uSource, AL_BUFFERS_QUEUED, &nQueued);
    // AL's queued count includes processed buffers, so those are subtracted: 4 queued with 1
    // processed leaves 3 waiting. aiHeard is taken out again because its segments are no longer on
    // the source.
    return nQueued - (CountPlayed() - static_cast<int>(aiHeard.size()));
}

// Gives the index of the oldest segment heard, to be refilled and passed to Requeue, or -1 when
// there is none. aiHeard comes first because its segments finished before any still on the source.
int SpeakerStream::TakePlayed()
{
    if (CountPlayed() == 0)
        return -1;
    if (!aiHeard.empty()) {
        const int iSegment = aiHeard.front();
        aiHeard.erase(aiHeard.begin());
        return iSegment;
    }
    ALuint uBuffer = 0;
    alSourceUnqueueBuffers(speaker.aVoices[iVoice].uSource, 1, &uBuffer);
    return static_cast<int>(std::ranges::find(auBuffers, uBuffer) - auBuffers.begin());
}

void SpeakerStream::Requeue(int iSegment, std::span<const std::uint8_t> bytes)
{
    if (iVoice < 0 || iSegment < 0 || iSegment >= GetSegmentCount())
        return;
    const ALuint uSource = speaker.aVoices[iVoice].uSource;
    // A voice that ran dry gives up what it has heard, so that playing again does not repeat it.
    const bool bDry = !IsSounding(speaker.aVoices[iVoice]);
    if (bDry) {
        // Restarting a stopped source plays its queue from the beginning. If segments 0 to 3 have
        // run out and 0 was taken for refilling, then 1, 2 and 3 are moved to aiHeard, only the
        // new 0 is played, and TakePlayed later hands out 1, 2 and 3.
        alSourceStop(uSource);
        for (int iHeard = CountPlayed() - static_cast<int>(aiHeard.size()); iHeard > 0; --iHeard) {
            ALuint uBuffer = 0;
            alSourceUnqueueBuffers(uSource, 1, &uBuffer);
            aiHeard.push_back(static_cast<int>(std::ranges::find(auBuffers, uBuffer) - auBuffers.begin()));
        }
    }
    alBufferData(auBuffers[iSegment], ToDeviceFormat(format), bytes.data(), static_cast<ALsizei>(bytes.size()),
                 static_cast<ALsizei>(format.nSamplesPerSecond));
    alSourceQueueBuffers(uSource, 1, &auBuffers[iSegment]);
    if (bDry)
        alSourcePlay(uSource);
}

void SpeakerStream::SetVolume(int iNewVolume)
{
    iVolume = std::clamp(iNewVolume, SPEAKER_SILENT, 0);
    ApplySettings();
}

void SpeakerStream::SetPan(int iNewPan)
{
    iPan = std::clamp(iNewPan, -SPEAKER_MAX_PAN, SPEAKER_MAX_PAN);
    ApplySettings();
}

void SpeakerStream::SetFrequency(std::uint32_t nNewFrequency)
{
    nFrequency = std::clamp(nNewFrequency, MIN_RATE, MAX_RATE);
    ApplySettings();
}

void SpeakerStream::ApplySettings() const
{
    if (iVoice < 0)
        return;
    const ALuint uSource = speaker.aVoices[iVoice].uSource;
    // The fields left out keep their defaults, so a stream has no place and no reverb send.
    ApplyToSource(uSource, {iVolume, iPan});
    // The frequency is reached by pitch: 11025 on a 22050 format gives 0.5, half speed and an
    // octave lower.
    alSourcef(uSource, AL_PITCH, static_cast<float>(nFrequency) / static_cast<float>(format.nSamplesPerSecond));
}
