// The sound device: buffers that play panned between two speakers or placed around a listener, with optional reverb.
//
// Volumes are hundredths of a decibel (-10000 to 0), pans run from -10000 (left) to 10000, and points are feet in a
// right-handed world with y up. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

using SpeakerPoint = std::array<float, 3>;

constexpr int SPEAKER_SILENT = -10000;
constexpr int SPEAKER_MAX_PAN = 10000;

struct WaveFormat {
    std::uint16_t iTag = 1; ///< 1 is PCM.
    std::uint16_t nChannels = 1;
    std::uint32_t nSamplesPerSecond = 0;
    std::uint32_t nBytesPerSecond = 0;
    std::uint16_t nBlockAlign = 2;
    std::uint16_t nBitsPerSample = 16;

    bool operator==(const WaveFormat&) const = default;
};
static_assert(sizeof(WaveFormat) == 16);

/// Whether the device can play sounds of this format.
bool Speaker_CanPlay(const WaveFormat& format);

/// False when the machine has no sound.
bool Speaker_Open();

/// Every SpeakerBuffer must be gone by then.
void Speaker_Close();

/// Makes the next Speaker_Open give a device that plays only when Speaker_Render asks; 0 chooses the real one again.
void Speaker_UseLoopback(int nSamplesPerSecond);

/// Mixes the next stretch of sound, left and right interleaved.
void Speaker_Render(std::span<std::int16_t> samples);

void Speaker_SetListener(const SpeakerPoint& position, const SpeakerPoint& front);

bool Speaker_HasReverb();

/// Switches the echo of an arena on or off.
void Speaker_SetReverb(bool bOn);

/// One sound. It borrows one of the device's few voices while it plays, and keeps its settings between plays.
class SpeakerBuffer {
public:
    /// Check IsValid: the format or the samples may be unplayable.
    SpeakerBuffer(const WaveFormat& format, std::span<const std::uint8_t> samples);
    ~SpeakerBuffer();
    SpeakerBuffer(const SpeakerBuffer&) = delete;
    SpeakerBuffer& operator=(const SpeakerBuffer&) = delete;

    bool IsValid() const { return uBuffer != 0; }

    /// From the start.
    bool Play(bool bLoop);
    void Stop();
    bool IsPlaying() const;

    void SetVolume(int iNewVolume);
    void SetPan(int iNewPan);
    int GetVolume() const { return iVolume; }
    int GetPan() const { return iPan; }

    /// With a place the pan doesn't count.
    void SetPlace(const std::optional<SpeakerPoint>& newPlace);

    /// A placed sound is at full volume within the first distance and silent beyond the second.
    void SetDistances(float fNear, float fFar);
    void SetReverbSend(bool bSend);

private:
    void ApplySettings() const;

    unsigned uBuffer = 0;
    int iVolume = 0;
    int iPan = 0;
    std::optional<SpeakerPoint> place;
    float fMinDistance = 1.0f;
    float fMaxDistance = 1e9f;
    bool bReverb = false;
};

/// A voice that plays a ring of equal segments, each of which its owner fills again once it has been heard, so that a
/// sound of any length plays from a small buffer. It holds one of the device's voices from Play to Stop, and plays on
/// as long as it is refilled; a segment that is not refilled in time is heard late rather than twice.
class SpeakerStream {
public:
    /// Check IsValid: the format may be unplayable.
    SpeakerStream(const WaveFormat& format, int nSegments, std::uint32_t nSegmentBytes);
    ~SpeakerStream();
    SpeakerStream(const SpeakerStream&) = delete;
    SpeakerStream& operator=(const SpeakerStream&) = delete;

    bool IsValid() const { return !auBuffers.empty(); }
    const WaveFormat& GetFormat() const { return format; }
    int GetSegmentCount() const { return static_cast<int>(auBuffers.size()); }
    std::uint32_t GetSegmentBytes() const { return nSegmentBytes; }

    /// Sets what a segment holds before the voice plays.
    void Load(int iSegment, std::span<const std::uint8_t> bytes);

    /// Plays the segments in order from the first. False when every voice of the device is busy.
    bool Play();
    void Stop();
    bool IsPlaying() const { return iVoice >= 0; }

    /// Segments heard since they were last given back.
    int CountPlayed() const;

    /// Segments still waiting to be heard, the one being heard included.
    int CountWaiting() const;

    /// The oldest segment heard, which the caller must give back through Requeue; -1 when none has been heard.
    int TakePlayed();

    /// Sets what the segment holds and plays it after those still waiting.
    void Requeue(int iSegment, std::span<const std::uint8_t> bytes);

    void SetVolume(int iNewVolume);
    void SetPan(int iNewPan);
    int GetVolume() const { return iVolume; }
    int GetPan() const { return iPan; }

    /// Samples per second as played; the sound's own rate until changed.
    void SetFrequency(std::uint32_t nFrequency);
    std::uint32_t GetFrequency() const { return nFrequency; }

private:
    void ApplySettings() const;

    WaveFormat format;
    std::uint32_t nSegmentBytes = 0;
    std::vector<unsigned> auBuffers;
    std::vector<int> aiHeard; ///< Heard segments taken off a voice that ran dry, oldest first.
    int iVoice = -1;
    int iVolume = 0;
    int iPan = 0;
    std::uint32_t nFrequency = 0;
};
