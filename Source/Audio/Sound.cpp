/*
 * Runs the audio clock and sends each request for a sound to the static or the streamed side of
 * the device layer. Sound_Init must succeed before the updates do anything, since they test
 * audio.bReady. Each step reads the clock, gives the elapsed time to the delays and fades, and
 * then services streams. A delayed Sound_Play waits in a delay slot and comes back through
 * Sound_PlayDelayed.
 */
#include "Audio/Sound.h"

#include "Audio/AudioPC/AudioPC.h"
#include "Audio/AudioPC/Streams.h"
#include "Audio/Fades.h"
#include "Audio/announcer/AnnouncerUpdate.h"
#include "Audio/crowd/CrowdMixer.h"
#include "base/Random.h"
#include "base/Timer.h"
#include "base/Trace.h"
#include "game/GameFlow.h"
#include "league/GameRecord.h"
#include "presentation/camera/Camera.h"

#include <algorithm>
#include <climits>

namespace {

constexpr const char* AUDIO_TIMER = "AUDIO";
constexpr int MAX_SERVICES_PER_FRAME = 4;
constexpr float LISTENER_MOVE_FT = 10.0f, LISTENER_TURN = 0.1f;
// Indexed by volume level: level 0 is silent, 5 is 5.1 dB down and 9 is full. MAX_VOLUME_LEVEL
// must stay within the table.
constexpr int LEVEL_ATTENUATIONS[] = {SOUND_SILENT, -1907, -1305, -953, -703, -510, -351, -217, -101, 0};

struct SoundState {
    bool bReady = false;
    float fClock = 0.0f;
    Vector3 vListener{};
    Vector3 vListenerDirection{};
};

SoundState audio;

/// Calls `visit` with every sound of every loaded bank.
void ForEachSound(auto visit)
{
    for (int i = 0; i < SOUND_BANK_COUNT; ++i) {
        const auto iBank = static_cast<SoundBank>(i);
        const int nSounds = static_cast<int>(Sound_GetBank(iBank).sounds.size());
        for (int iSound = 0; iSound < nSounds; ++iSound)
            visit(iBank, iSound);
    }
}

/// Moves the audio clock on and counts the delays and fades down by the time that passed.
void StepClock()
{
    const float fPrevious = audio.fClock;
    TIMER_GetSeconds(AUDIO_TIMER, audio.fClock);
    // A timer that was restarted can read less than the previous clock. The max turns that into a
    // step of 0, so no delay is lengthened and no fade runs backwards.
    const float fSeconds = std::max(audio.fClock - fPrevious, 0.0f);
    Sound_UpdateDelays(fSeconds);
    Sound_UpdateFades(fSeconds);
}

/// Services the bank's streams that need it, while fewer than `nLimit` services have been made.
void ServiceBank(SoundBank iBank, int& nServices, int nLimit)
{
    const SoundBankState& bank = Sound_GetBank(iBank);
    if (bank.bStatic)
        return;
    const int nSounds = static_cast<int>(bank.sounds.size());
    // The count is passed by reference and shared by all banks of one step, so the limit holds for
    // the step and not for each bank. Lower-numbered banks are served first.
    for (int iSound = 0; iSound < nSounds && nServices < nLimit; ++iSound) {
        if (Sound_ServiceStream(iBank, iSound))
            ++nServices;
    }
}

float LargestComponent(const Vector3& v)
{
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

void FollowCamera()
{
    Vector3 vDirection;
    Camera_GetViewDirection(vDirection);
    // The comparison is with the last listener sent, not with the last frame, so slow drift adds
    // up: at 4 feet a frame along one axis, the third frame passes 10 and sends an update. Each
    // axis is judged alone, so a move of 7 feet on all three sends nothing.
    if (LargestComponent(Camera_GetPosition() - audio.vListener) <= LISTENER_MOVE_FT &&
        LargestComponent(vDirection - audio.vListenerDirection) <= LISTENER_TURN)
        return;
    audio.vListener = Camera_GetPosition();
    audio.vListenerDirection = vDirection;
    PdAudio_SetListener(audio.vListener, vDirection);
}

void Sound_PlayDelayed(SoundBank iBank, int iSound, int iFlags, const Vector3* pPosition)
{
    // The delay of 0 makes the sound start now instead of being scheduled again. Sound_Play also
    // checks anew that the bank is audible, as that may have changed during the wait.
    Sound_Play(iBank, iSound, iFlags, pPosition, 0.0f);
}

} // namespace

void Sound_Init()
{
    if (audio.bReady)
        return;
    audio = {.bReady = PdAudio_Init()};
    Sound_Reset();
    Sound_ResetClock();
}

void Sound_Shutdown()
{
    if (!audio.bReady)
        return;
    // Pending work goes first, then the banks, then the device that their sounds play on. The flag
    // is cleared last.
    Sound_Reset();
    for (int i = 0; i < SOUND_BANK_COUNT; ++i)
        Sound_UnloadBank(static_cast<SoundBank>(i));
    PdAudio_Shutdown();
    audio.bReady = false;
}

bool Sound_IsReady()
{
    return audio.bReady;
}

void Sound_Reset()
{
    Sound_ResetDelays();
    Sound_ResetFades();
}

void Sound_ResetClock()
{
    if (!audio.bReady)
        return;
    audio.fClock = 0.0f;
    // The first call creates the timer. Later ones find the name taken and restart the existing
    // timer.
    if (TIMER_Create(TIMER_COUNT_UP, 0, nullptr, AUDIO_TIMER) == TIMER_DUPLICATE)
        TIMER_Restart(AUDIO_TIMER);
    TIMER_SkipElapsed(AUDIO_TIMER);
}

float Sound_GetClock()
{
    return audio.fClock;
}

void Sound_Update()
{
    if (!audio.bReady)
        return;
    Sound_StepGame();
    // Delays, fades and streams already run while the game is starting. The listener, announcer
    // and crowd wait until it is running.
    if (g_flow.iStartPhase != GAME_START_RUNNING)
        return;
    if (g_pGame->settings.b3DSound)
        FollowCamera();
    Announcer_Update();
    Crowd_Update();
}

void Sound_StepGame()
{
    StepClock();
    int nServices = 0;
    for (int i = SOUND_BANK_GAME_SFX; i < SOUND_BANK_COUNT; ++i)
        ServiceBank(static_cast<SoundBank>(i), nServices, MAX_SERVICES_PER_FRAME);
}

void Sound_UpdateMenu()
{
    if (audio.bReady)
        Sound_StepMenu();
}

void Sound_StepMenu()
{
    if (!Sound_IsBankLoaded(SOUND_BANK_FRONTEND_MUSIC))
        return;
    StepClock();
    int nServices = 0;
    // INT_MAX lifts the limit on services per step.
    ServiceBank(SOUND_BANK_FRONTEND_MUSIC, nServices, INT_MAX);
}

void Sound_Play(SoundBank iBank, int iSound, int iFlags, const Vector3* pPosition, float fDelay)
{
    if (!Sound_IsBankAudible(iBank))
        return;
    // Muted or unloaded banks were turned away above, so they use up no delay slot. A position
    // matters only to static sounds; the stream call doesn't take one.
    if (fDelay != 0.0f) {
        if (!Sound_StartDelay(iBank, iSound, iFlags, fDelay, pPosition, Sound_PlayDelayed))
            DEBUG_Trace("Error - could not find an available delay controller\n");
    } else if (Sound_GetBank(iBank).bStatic) {
        Sound_PlayStatic(iBank, iSound, iFlags, pPosition);
    } else {
        Sound_PlayStream(iBank, iSound, iFlags);
    }
}

bool Sound_Stop(SoundBank iBank, int iSound)
{
    if (!Sound_Find(iBank, iSound))
        return false;
    // The delay is cancelled before the stop, or the sound could start again afterwards. An
    // unknown sound returns before this, with nothing cancelled.
    Sound_CancelDelay(iBank, iSound);
    Sound_CancelFade(iBank, iSound);
    if (Sound_GetBank(iBank).bStatic)
        return Sound_StopStatic(iBank, iSound);
    Sound_StopStream(iBank, iSound);
    return true;
}

void Sound_StopAll()
{
    ForEachSound([](SoundBank iBank, int iSound) {
        // Static sounds are never reported as playing, so they are stopped without asking.
        if (Sound_IsBankAudible(iBank) && (Sound_GetBank(iBank).bStatic || Sound_IsPlaying(iBank, iSound)))
            Sound_Stop(iBank, iSound);
    });
    // A sound still waiting on its delay would start after everything has stopped.
    Sound_ResetDelays();
}

void Sound_SetVolume(SoundBank iBank, int iSound, int iAttenuation)
{
    BankSound* pSound = Sound_Find(iBank, iSound);
    if (!pSound)
        return;
    const int iOffset = Sound_GetBank(iBank).iVolumeOffset;
    if (Sound_GetBank(iBank).bStatic) {
        pSound->iOwnVolume = iAttenuation;
        PdAudio_SetStaticVolume(*pSound, iOffset, true);
    } else if (Sound_IsPlaying(iBank, iSound)) {
        // A playing stream gets the whole sum at once: -300 in a bank at -500 plays at -800. An
        // idle stream only remembers its own part, in the branch below.
        pSound->iOwnVolume = 0;
        PdAudio_SetStreamVolume(*pSound, iAttenuation + iOffset);
    } else {
        pSound->iOwnVolume = iAttenuation;
    }
}

void Sound_SetPan(SoundBank iBank, int iSound, int iPan)
{
    BankSound* pSound = Sound_Find(iBank, iSound);
    if (!pSound || Sound_IsBankMuted(iBank))
        return;
    if (Sound_GetBank(iBank).bStatic) {
        PdAudio_SetStaticPan(*pSound, iPan);
        return;
    }
    // Kept as well as applied, so the stream still has the pan on record if it isn't playing yet.
    pSound->iPendingPan = iPan;
    PdAudio_SetStreamPan(*pSound, iPan);
}

void Sound_SetBankVolume(SoundBank iBank, int iAttenuation)
{
    if (Sound_IsBankLoaded(iBank))
        Sound_GetBank(iBank).iVolumeOffset = iAttenuation;
}

void Sound_ApplyStreamVolumes()
{
    ForEachSound([](SoundBank iBank, int iSound) {
        // An attenuation of 0 puts a playing stream at exactly its bank's offset, and clears the
        // stored volume of an idle one.
        if (!Sound_GetBank(iBank).bStatic)
            Sound_SetVolume(iBank, iSound, 0);
    });
}

int Sound_LevelToAttenuation(int iLevel)
{
    // Levels outside the range take the nearest end, so -2 is silent and 12 is full.
    return LEVEL_ATTENUATIONS[std::clamp(iLevel, 0, MAX_VOLUME_LEVEL)];
}

int Sound_RandomElement(std::span<const int> aiSounds)
{
    // An empty list gives 0 without drawing, as there is no index to draw.
    return aiSounds.empty() ? 0 : aiSounds[RANDOM_Index(RANDOM_SHOW, static_cast<int>(aiSounds.size()))];
}
