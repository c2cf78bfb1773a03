/*
 * Plays the crowd's reactions and a pair of ambient loops through ten slots, each holding one
 * sound. Crowd_QueueSound only marks a slot as pending; Crowd_Mix, run once a frame, frees slots
 * whose sound has ended, fades out those below the top priority, and starts or ages the rest. When
 * no reaction above the background is left, or the longest one nears its end, the loops are queued
 * again to suit g_crowd.fLevel. Organ pieces and other sounds sent straight to Crowd_Play take no
 * slot, so priorities do not touch them.
 */
#include "Audio/crowd/CrowdMixer.h"

#include "Audio/Fades.h"
#include "Audio/SoundBanks.h"
#include "Audio/crowd/Crowd.h"
#include "field/ball/Ball.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"

#include <algorithm>

namespace {

constexpr int SLOT_COUNT = 10;
constexpr int FADED_VOLUME = -2500;
constexpr int AMBIENT_PAN = 7000;
constexpr int OPENING_LOOP = 3;
constexpr float CROSSFADE_SECONDS = 2.0f;
constexpr float TAIL_SECONDS = 3.0f; ///< A reaction's last seconds, in which the loops return.
constexpr float REACTION_TRIM_SECONDS = 0.3f;
// The number of thresholds at or below the level is the left loop. A level of 0.72 gives loops 3
// and 4, and 1.0 gives 6 and 7, the last of the bank.
constexpr float LOOP_LEVELS[] = {0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f};
constexpr int FIRST_SCENE_BIT = 5, WAIT_BIT = 10, FIRST_BALL_BIT = 11;

// A freed slot returns to these defaults. Their background priority matters, because
// GetTopPriority looks at free slots too.
struct CrowdSlot {
    bool bActive = false;
    bool bPending = false;
    float fStartTime = 0.0f;
    CrowdCue cue;
};

struct Mixer {
    CrowdSlot aSlots[SLOT_COUNT];
    int iNextSlot = 0;
    int iLeftLoop = OPENING_LOOP; ///< The right one is the next sound.
};

Mixer mixer;

bool IsHeld(SoundBank iBank, int iSound)
{
    return std::ranges::any_of(mixer.aSlots, [&](const CrowdSlot& slot) {
        return slot.bActive && slot.cue.iBank == iBank && slot.cue.iSound == iSound;
    });
}

// Frees the slot at once while the sound fades on without it. A cue that is still pending is
// dropped without being started. The slot is cleared last because `cue` refers into it.
void Release(CrowdSlot& slot, float fSeconds)
{
    const CrowdCue& cue = slot.cue;
    // With no fade to spare it has to stop now: a loop would never end.
    if (Sound_IsPlaying(cue.iBank, cue.iSound) &&
        Sound_StartFade(cue.iBank, cue.iSound, FADE_VOLUME, FADED_VOLUME, fSeconds, FADE_END_STOP) < 0)
        Sound_Stop(cue.iBank, cue.iSound);
    slot = {};
}

void Start(CrowdSlot& slot)
{
    const CrowdCue& cue = slot.cue;
    slot.bPending = false;
    // An earlier release may have left the same sound fading, so it is stopped and its volume
    // reset before it plays again.
    Sound_Stop(cue.iBank, cue.iSound);
    Sound_SetVolume(cue.iBank, cue.iSound, cue.iStartVolume);
    Crowd_Play(cue.iBank, cue.iSound, cue.iFlags);
    if (cue.iEndVolume != cue.iStartVolume &&
        Sound_StartFade(cue.iBank, cue.iSound, FADE_VOLUME, cue.iEndVolume, cue.fFadeSeconds, FADE_END_KEEP) < 0)
        Sound_SetVolume(cue.iBank, cue.iSound, cue.iEndVolume);
}

/// Returns the seconds for which the slot's sound will still fill the park.
float Advance(CrowdSlot& slot)
{
    const bool bLoop = slot.cue.iFlags & SOUND_LOOP;
    // A cheer of 11.656 seconds is held as 11.356; queued at clock 100, it has 2.356 left at 109.
    // Loops have no length, so they do not use this value.
    const float fLeft = slot.fStartTime + slot.cue.fLength - Sound_GetClock();
    if (slot.bPending) {
        Start(slot);
        return bLoop ? TAIL_SECONDS : fLeft;
    }
    if (Crowd_StopMaskMet(slot.cue.iStopMask)) {
        Release(slot, CROSSFADE_SECONDS);
        // Two seconds is less than TAIL_SECONDS, so a reaction cut short lets the loops return
        // while it fades.
        return bLoop ? 0.0f : CROSSFADE_SECONDS;
    }
    if (bLoop)
        return 0.0f;
    // The fade lasts as long as the sound has left, so both end together.
    if (fLeft < TAIL_SECONDS)
        Release(slot, fLeft);
    return fLeft;
}

CrowdPriority GetTopPriority()
{
    CrowdPriority iTop = CROWD_BACKGROUND;
    for (const CrowdSlot& slot : mixer.aSlots)
        iTop = std::max(iTop, slot.cue.iPriority);
    return iTop;
}

/// `iSide` is 0 for the left loop and 1 for the right.
void QueueLoop(int iSide, int iStartVolume, int iEndVolume, float fFadeSeconds)
{
    const int iLoop = mixer.iLeftLoop + iSide;
    Sound_SetPan(SOUND_BANK_CROWD_AMBIENT, iLoop, iSide == 0 ? -AMBIENT_PAN : AMBIENT_PAN);
    Crowd_QueueSound({.iBank = SOUND_BANK_CROWD_AMBIENT,
                      .iSound = iLoop,
                      .iStartVolume = iStartVolume,
                      .iEndVolume = iEndVolume,
                      .fFadeSeconds = fFadeSeconds,
                      .iFlags = SOUND_LOOP});
}

// The level is looked at only when a side has dropped out, so a running pair stays the same
// however the excitement changes.
void KeepLoopsRunning()
{
    for (const int iSide : {0, 1}) {
        if (IsHeld(SOUND_BANK_CROWD_AMBIENT, mixer.iLeftLoop + iSide))
            continue;
        mixer.iLeftLoop = static_cast<int>(std::ranges::upper_bound(LOOP_LEVELS, g_crowd.fLevel) - LOOP_LEVELS);
        QueueLoop(iSide, FADED_VOLUME, static_cast<int>(-500.0f + 500.0f * g_crowd.fLevel), CROSSFADE_SECONDS);
    }
}

/// A sound stopped from outside the mixer, as everything is while a screen is shown, lets its slot go.
void FreeEndedSlots()
{
    for (CrowdSlot& slot : mixer.aSlots) {
        // A pending cue is not playing yet, so without that test it would be lost before its
        // start.
        if (slot.bActive && !slot.bPending && !Sound_IsPlaying(slot.cue.iBank, slot.cue.iSound))
            slot = {};
    }
}

void PlayOpeningPiece()
{
    struct Opening {
        OrganPiece iPiece;
        float fSwellSeconds;
    };
    const auto [iPiece, fSwellSeconds] = []() -> Opening {
        if (g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY)
            return {ORGAN_DERBY, 10.0f};
        if (g_pGame->iMode != GAME_MODE_NORMAL)
            return {ORGAN_PRACTICE, 10.0f};
        const bool bWaltzPark = g_iStadium == 3 || g_iStadium == 16;
        return bWaltzPark ? Opening{ORGAN_PRE_GAME_WALTZ, 12.0f} : Opening{ORGAN_PRE_GAME, 13.0f};
    }();
    Sound_SetVolume(SOUND_BANK_CROWD_ORGAN, iPiece, -1000);
    Crowd_Play(SOUND_BANK_CROWD_ORGAN, iPiece);
    Sound_StartFade(SOUND_BANK_CROWD_ORGAN, iPiece, FADE_VOLUME, -200, fSwellSeconds, FADE_END_KEEP);
}

} // namespace

bool Crowd_IsPresent()
{
    return Sound_IsReady() && !g_pGame->settings.bSimulated;
}

bool Crowd_IsAudible()
{
    return Crowd_IsPresent() && Sound_IsBankAudible(SOUND_BANK_CROWD_GENERAL);
}

bool Crowd_IsHomeBatting()
{
    return g_pGame->iSideAtBat == SIDE_HOME;
}

void Crowd_ResetMixer()
{
    mixer = {};
}

void Crowd_StartAmbience(bool bNoOrgan)
{
    if (!Crowd_IsAudible())
        return;
    // Loops stopped by a screen would still count as held, and QueueLoop's cues would be refused.
    FreeEndedSlots();
    mixer.iLeftLoop = OPENING_LOOP;
    for (const int iSide : {0, 1})
        QueueLoop(iSide, -1000, -500, 8.0f);
    if (!bNoOrgan)
        PlayOpeningPiece();
}

void Crowd_QueueSound(const CrowdCue& cue)
{
    if (!Crowd_IsAudible() || IsHeld(cue.iBank, cue.iSound))
        return;
    // The ring passes over sounds that still play, unless it is full of them.
    for (int i = 0; i < SLOT_COUNT && mixer.aSlots[mixer.iNextSlot].bActive; ++i)
        mixer.iNextSlot = (mixer.iNextSlot + 1) % SLOT_COUNT;
    CrowdSlot& slot = mixer.aSlots[mixer.iNextSlot];
    mixer.iNextSlot = (mixer.iNextSlot + 1) % SLOT_COUNT;

    slot = {.bActive = true, .bPending = true, .fStartTime = Sound_GetClock(), .cue = cue};
    if (cue.iBank == SOUND_BANK_CROWD_GENERAL) {
        const bool bKnown = cue.iSound >= 0 && cue.iSound < CROWD_REACTION_COUNT;
        // Only the general bank's reactions have a known length; an unknown number gets 0.
        slot.cue.fLength = bKnown ? CROWD_REACTION_SECONDS[cue.iSound] - REACTION_TRIM_SECONDS : 0.0f;
    }
}

void Crowd_Mix()
{
    if (!Crowd_IsAudible())
        return;
    FreeEndedSlots();

    const CrowdPriority iTop = GetTopPriority();
    float fLongestLeft = 0.0f;
    for (CrowdSlot& slot : mixer.aSlots) {
        if (slot.bActive && slot.cue.iPriority < iTop)
            Release(slot, CROSSFADE_SECONDS);
        else if (slot.bActive)
            fLongestLeft = std::max(fLongestLeft, Advance(slot));
    }
    // The priority is read again because the pass above may have released the last reaction.
    if (GetTopPriority() == CROWD_BACKGROUND || fLongestLeft < TAIL_SECONDS)
        KeepLoopsRunning();
}

bool Crowd_StopMaskMet(int iMask)
{
    const auto has = [iMask](int iBit) { return (iMask >> iBit & 1) != 0; };
    const GameStateBlock& state = g_pGame->state;
    if (state.iState == ATBAT_SPECIAL) {
        // A mound visit shares the pre-game scene's bit. During a scene only the scene bits count,
        // not those of the ball.
        const int iScene = state.iSubstate == SPECIAL_MOUND_VISIT ? SPECIAL_PRE_GAME : state.iSubstate;
        return iScene <= SPECIAL_BRAWL && has(FIRST_SCENE_BIT + iScene);
    }
    const bool bWaiting = state.iState == ATBAT_WAIT_REMOTE || state.iState == ATBAT_WAIT_LOCAL;
    // CROWD_STOP_AT_PITCH, 0x800, is bit 11 and so the ball's phase 0; CROWD_STOP_WHEN_HELD,
    // 0x4000, is bit 14 and so phase 3. The limits on state and phase keep higher values from
    // reading bits that belong to something else.
    return (state.iState < ATBAT_SPECIAL && has(state.iState)) || (bWaiting && has(WAIT_BIT)) ||
           (g_ball.iPhase <= BALL_FIELDING && has(FIRST_BALL_BIT + g_ball.iPhase));
}

void Crowd_Play(SoundBank iBank, int iSound, int iFlags, float fDelay)
{
    const bool bPractice = g_pGame->iMode >= GAME_MODE_BATTING_PRACTICE;
    if (!bPractice || (iBank != SOUND_BANK_CROWD_HECKLERS && iBank != SOUND_BANK_CROWD_VENDORS))
        Sound_Play(iBank, iSound, iFlags, nullptr, fDelay);
}
