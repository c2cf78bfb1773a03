#include "Audio/AudioPC/AudioPC.h"

#include "Audio/SoundBankTable.h"
#include "Audio/SoundBanks.h"
#include "base/Math.h"
#include "base/Trace.h"
#include "league/GameRecord.h"
#include "presentation/camera/Camera.h"

namespace {

constexpr int MAX_STATIC_SOUNDS = 999;
constexpr float PAN_PER_FOOT = 20.0f;
constexpr float DOUBLING_FOOT_DEGREES = 2450.0f;
constexpr float USUAL_NEAR_FT = 50.0f, AUDIBLE_FT = 500.0f;

/// How far from its place a sound keeps its full volume.
struct NearRange {
    SoundBank iBank;
    int iFirst, iLast;
    float fFeet;
};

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
    Speaker_Close();
}

bool PdAudio_IsEAXAvailable()
{
    return Speaker_HasReverb();
}

void PdAudio_ApplyEAXSetting()
{
    Speaker_SetReverb(g_pGame->settings.bEAX);
}

void PdAudio_SetListener(const Vector3& vPosition, const Vector3& vDirection)
{
    Speaker_SetListener(ToPoint(vPosition), ToPoint(vDirection));
}

void Sound_LoadStaticBank(SoundBank iBank, const BankFile& file)
{
    if (file.GetSoundCount() > MAX_STATIC_SOUNDS)
        return;
    SoundBankState& bank = Sound_GetBank(iBank);
    for (int iSound = 0; iSound < file.GetSoundCount(); ++iSound) {
        BankSound& sound = bank.sounds.emplace_back();
        sound.pBuffer = file.LoadSound(iSound);
        if (!sound.pBuffer)
            continue;
        sound.pBuffer->SetVolume(bank.iVolumeOffset);
        sound.pBuffer->SetDistances(GetNearDistance(iBank, iSound), AUDIBLE_FT);
        sound.pBuffer->SetReverbSend(SOUND_BANKS[iBank].iKind == BANK_STATIC_3D);
    }
}

void Sound_PlayStatic(SoundBank iBank, int iSound, int iFlags, const Vector3* pPosition)
{
    const BankSound* pSound = Sound_Find(iBank, iSound);
    if (!pSound || !pSound->pBuffer)
        return;
    SpeakerBuffer& buffer = *pSound->pBuffer;
    const int iOffset = Sound_GetBank(iBank).iVolumeOffset;
    buffer.Stop();
    buffer.SetPlace(std::nullopt);
    buffer.SetVolume(pSound->iOwnVolume + iOffset);

    if (SOUND_BANKS[iBank].iKind == BANK_STATIC_3D && g_pGame->settings.b3DSound) {
        if (pPosition)
            buffer.SetPlace(ToPoint(*pPosition));
    } else {
        const bool bPanned = pPosition && (iFlags & SOUND_PANNED);
        buffer.SetPan(bPanned ? Sound_PanFromPosition(*pPosition, Camera_GetPosition(), Camera_GetHeading()) : 0);
        if (pPosition && (iFlags & SOUND_ATTENUATED))
            buffer.SetVolume(Sound_DistanceVolume(iOffset, *pPosition, Camera_GetPosition(), Camera_GetFov()));
    }
    buffer.Play(iFlags & SOUND_LOOP);
}

int Sound_PanFromPosition(const Vector3& vPosition, const Vector3& vCamera, float fHeading)
{
    const Vector3 vAway = vPosition - vCamera;
    const float fAngle = std::atan2(vAway.x, vAway.z) - fHeading * RADIANS_PER_DEGREE;
    return static_cast<int>(MATH_GroundLength(vAway) * std::sin(fAngle) * -PAN_PER_FOOT);
}

int Sound_DistanceVolume(int iOffset, const Vector3& vPosition, const Vector3& vCamera, float fFov)
{
    const float fGrowth = MATH_Distance(vPosition, vCamera) * fFov / DOUBLING_FOOT_DEGREES;
    return static_cast<int>((fGrowth + 1.0f) * static_cast<float>(iOffset));
}
