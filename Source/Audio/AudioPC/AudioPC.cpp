/*
 * Opens the sound device, places its listener, switches its reverb, and loads and plays the sounds
 * of static banks. Loading gives a sound one record and one buffer, then sets how far it carries
 * and whether it takes the echo. Playing finds the record, stops it, sets its place, pan and
 * volume, and starts it last, so that the settings hold from the first sample. With 3D sound on,
 * placed banks leave direction and distance to the device; otherwise both are worked out here from
 * the camera. The game record must exist before PdAudio_Init, which reads the echo setting from
 * it.
 */
#include "Audio/AudioPC/AudioPC.h"

#include "Audio/SoundBankTable.h"
#include "Audio/SoundBanks.h"
#include "base/Math.h"
#include "base/Trace.h"
#include "league/GameRecord.h"
#include "net/NetErrors.h"
#include "presentation/camera/Camera.h"

namespace {

constexpr int MAX_STATIC_SOUNDS = 999;
constexpr float PAN_PER_FOOT = 20.0f;
// Feet of distance times degrees of view at which a bank's attenuation has doubled, such as 49
// feet seen at 50 degrees.
constexpr float DOUBLING_FOOT_DEGREES = 2450.0f;
constexpr float USUAL_NEAR_FT = 50.0f, AUDIBLE_FT = 500.0f, FAR_SHARE = 1.1111111f;

/// How far from its place a sound keeps its full volume.
struct NearRange {
    SoundBank iBank;
    int iFirst, iLast;
    float fFeet;
};

// The first matching row wins, so a sound that falls in two rows takes the distance of the earlier
// one. A new special case must go above any wider range that holds it.
constexpr NearRange NEAR_RANGES[] = {
    {SOUND_BANK_GAME_SFX, SFX_BAT_TAP, SFX_BAT_CRUSHED, 70.0f},
    {SOUND_BANK_GAME_SFX, SFX_MITT_SOFT, SFX_GLOVE_HARD, 20.0f},
    {SOUND_BANK_GAME_SFX, SFX_WALL, SFX_WALL, 20.0f},
    {SOUND_BANK_GAME_SFX, SFX_HIT_BY_PITCH, SFX_HIT_BY_PITCH, 20.0f},
    {SOUND_BANK_GAME_SFX, SFX_RUNNER_START, SFX_SLIDE, 30.0f},
    {SOUND_BANK_GAME_SFX, SFX_BOUNCE, SFX_DELIVERY, 10.0f}, // Those not named above.
    {SOUND_BANK_GAME_SFX, 22, 23, 20.0f},
    {SOUND_BANK_GAME_SFX, 42, 42, 300.0f},
    {SOUND_BANK_UMPIRE_CALLS, 0, MAX_STATIC_SOUNDS, 40.0f},
    {SOUND_BANK_PLAYER_VOICES, 0, 9, 20.0f},
};

float GetNearDistance(SoundBank iBank, int iSound)
{
    for (const NearRange& range : NEAR_RANGES) {
        if (range.iBank == iBank && iSound >= range.iFirst && iSound <= range.iLast)
            return range.fFeet;
    }
    return USUAL_NEAR_FT;
}

SpeakerPoint ToPoint(const Vector3& v)
{
    return {v.x, v.y, v.z};
}

} // namespace

bool PdAudio_Init()
{
    if (!Speaker_Open()) {
        DEBUG_Trace("Audio not initialized. No devices found.\n");
        return false;
    }
    PdAudio_ApplyEAXSetting();
    return true;
}

void PdAudio_Shutdown()
{
    // The echo is taken away while the device is still open to receive the change.
    PdAudio_SetEAXEnvironment(EAX_ENVIRONMENT_NONE);
    Speaker_Close();
}

bool PdAudio_IsEAXAvailable()
{
    return Speaker_HasReverb();
}

void PdAudio_SetEAXEnvironment(int iEnvironment)
{
    // The number only switches the reverb on or off: 0 and 9 have the same effect. Without reverb
    // on the device the call does nothing.
    if (PdAudio_IsEAXAvailable())
        Speaker_SetReverb(iEnvironment >= 0);
}

void PdAudio_ApplyEAXSetting()
{
    PdAudio_SetEAXEnvironment(g_pGame->settings.bEAX ? EAX_ENVIRONMENT_ARENA : EAX_ENVIRONMENT_NONE);
}

void PdAudio_SetListener(const Vector3& vPosition, const Vector3& vDirection)
{
    Speaker_SetListener(ToPoint(vPosition), ToPoint(vDirection));
}

void Sound_LoadStaticBank(SoundBank iBank, const BankFile& file)
{
    // A file of 999 sounds is loaded; one of 1000 is refused whole and leaves the bank as it was.
    if (file.GetSoundCount() > MAX_STATIC_SOUNDS)
        return;
    SoundBankState& bank = Sound_GetBank(iBank);
    PdAudio_LoadStaticBank(file, bank);
    const bool b3D = SOUND_BANKS[iBank].iKind == BANK_STATIC_3D;
    for (int iSound = 0; iSound < std::ssize(bank.sounds); ++iSound)
        PdAudio_SetStaticDistances(bank.sounds[iSound], b3D, GetNearDistance(iBank, iSound), b3D);
}

void PdAudio_LoadStaticBank(const BankFile& file, SoundBankState& bank)
{
    for (int iSound = 0; iSound < file.GetSoundCount(); ++iSound) {
        // The record is added even when its buffer cannot be made, so that later sounds keep their
        // numbers. Records are appended, so the bank must be empty for its sound i to be the
        // file's sound i.
        BankSound& sound = bank.sounds.emplace_back();
        sound.pBuffer = file.LoadSound(iSound);
        if (sound.pBuffer)
            sound.pBuffer->SetVolume(bank.iVolumeOffset);
        else
            DxError_ShowDirectSoundError(SOUND_RESULT_BAD_SOUND, __FILE__, __LINE__);
    }
}

void PdAudio_SetStaticDistances(BankSound& sound, bool b3D, float fMinDistance, bool bReverb)
{
    if (!sound.pBuffer)
        return;
    // The far distance is 500 feet unless the near one exceeds 450: 70 gives max(77.8, 500) = 500,
    // while 600 would give about 667. This keeps the far limit beyond the near one.
    if (b3D)
        sound.pBuffer->SetDistances(fMinDistance, std::max(fMinDistance * FAR_SHARE, AUDIBLE_FT));
    else
        sound.pBuffer->SetPlace(std::nullopt);
    sound.pBuffer->SetReverbSend(bReverb);
}

void Sound_PlayStatic(SoundBank iBank, int iSound, int iFlags, const Vector3* pPosition)
{
    BankSound* pSound = Sound_Find(iBank, iSound);
    if (!pSound)
        return;
    const int iOffset = Sound_GetBank(iBank).iVolumeOffset;
    // A sound has a single buffer, so playing it again cuts off the earlier playing and begins
    // anew.
    PdAudio_StopStatic(*pSound);

    if (SOUND_BANKS[iBank].iKind == BANK_STATIC_3D) {
        if (g_pGame->settings.b3DSound) {
            // The device does the panning and fading of a placed sound, so SOUND_PANNED and
            // SOUND_ATTENUATED have no effect on this path.
            PdAudio_SetStaticVolume(*pSound, iOffset, true);
            PdAudio_SetSfx3D(*pSound, true, pPosition);
            PdAudio_PlayStatic(*pSound, iFlags);
            return;
        }
        // Clears any place left from a playing with 3D sound on, then goes on as for a flat bank.
        PdAudio_SetSfx3D(*pSound, false, nullptr);
    }
    const bool bPanned = pPosition && (iFlags & SOUND_PANNED);
    // The pan is written even when it is 0, because the buffer may still hold the one from an
    // earlier playing.
    PdAudio_SetStaticPan(*pSound,
                         bPanned ? Sound_PanFromPosition(*pPosition, Camera_GetPosition(), Camera_GetHeading()) : 0);
    if (pPosition && (iFlags & SOUND_ATTENUATED))
        PdAudio_SetStaticVolume(
            *pSound, Sound_DistanceVolume(iOffset, *pPosition, Camera_GetPosition(), Camera_GetFov()), false);
    else
        PdAudio_SetStaticVolume(*pSound, iOffset, true);
    PdAudio_PlayStatic(*pSound, iFlags);
}

bool Sound_StopStatic(SoundBank iBank, int iSound)
{
    BankSound* pSound = Sound_Find(iBank, iSound);
    return pSound && PdAudio_StopStatic(*pSound);
}

bool PdAudio_SetSfx3D(BankSound& sound, bool bEnable, const Vector3* pPosition)
{
    if (!sound.pBuffer) {
        DEBUG_Trace("ERROR: failed PdAudio_SetSfx3D\n");
        return false;
    }
    sound.pBuffer->SetPlace(bEnable && pPosition ? std::optional(ToPoint(*pPosition)) : std::nullopt);
    return true;
}

bool PdAudio_PlayStatic(BankSound& sound, int iFlags)
{
    if (sound.pBuffer && sound.pBuffer->Play(iFlags & SOUND_LOOP))
        return true;
    DEBUG_Trace("ERROR: failed DSbuffer play\n");
    return false;
}

bool PdAudio_StopStatic(BankSound& sound)
{
    if (!sound.pBuffer)
        return false;
    sound.pBuffer->Stop();
    return true;
}

bool PdAudio_SetStaticPan(BankSound& sound, int iPan)
{
    if (!sound.pBuffer)
        return false;
    sound.pBuffer->SetPan(iPan);
    return true;
}

bool PdAudio_SetStaticVolume(BankSound& sound, int iVolume, bool bAddOwnVolume)
{
    if (!sound.pBuffer)
        return false;
    sound.pBuffer->SetVolume(bAddOwnVolume ? iVolume + sound.iOwnVolume : iVolume);
    return true;
}

int PdAudio_GetStaticVolume(const BankSound* pSound)
{
    return pSound && pSound->pBuffer ? pSound->pBuffer->GetVolume() : SOUND_SILENT;
}

int PdAudio_GetStaticPan(const BankSound* pSound)
{
    return pSound && pSound->pBuffer ? pSound->pBuffer->GetPan() : 0;
}

void PdAudio_ReleaseStatic(BankSound& sound)
{
    // Only the buffer goes. The record stays in its bank, and calls that need the buffer then
    // answer false, or silence and the middle.
    sound.pBuffer.reset();
}

int Sound_PanFromPosition(const Vector3& vPosition, const Vector3& vCamera, float fHeading)
{
    const Vector3 vAway = vPosition - vCamera;
    // The angle runs from the z axis towards x, less the heading; its sine times the ground
    // distance is the sideways offset in feet. With heading 0, a sound 10 feet towards negative x
    // gives 10 * -1 * -20 = 200.
    const float fAngle = std::atan2(vAway.x, vAway.z) - fHeading * RADIANS_PER_DEGREE;
    return static_cast<int>(MATH_GroundLength(vAway) * std::sin(fAngle) * -PAN_PER_FOOT);
}

int Sound_DistanceVolume(int iOffset, const Vector3& vPosition, const Vector3& vCamera, float fFov)
{
    // With an offset of -600, a sound 49 feet away at 50 degrees has a growth of 1 and gets -1200;
    // at 25 degrees it gets -900. An offset of 0 stays 0 at any distance.
    const float fGrowth = MATH_Distance(vPosition, vCamera) * fFov / DOUBLING_FOOT_DEGREES;
    return static_cast<int>((fGrowth + 1.0f) * static_cast<float>(iOffset));
}
