/*
 * Holds the waiting phrases in a fixed array, first in, first out, and passes them to the sound
 * manager. Only the first phrase of a sentence takes a slot; the rest hang from it as links kept
 * by the sound manager, so links must be cleared before a phrase is used again.
 * Announcer_UpdateSpeechQueue takes at most one entry per call, and only when no part of the last
 * sentence is playing. A delayed entry passes through the queue twice: once to start its wait, and
 * again through RequeueAfterDelay to be spoken.
 */
#include "Audio/announcer/SpeechQueue.h"

#include "Audio/AudioPC/Streams.h"
#include "Audio/Fades.h"
#include "Audio/announcer/Announcer.h"
#include "Audio/announcer/AnnouncerNames.h"
#include "Audio/announcer/Phrases.h"
#include "base/Random.h"
#include "base/Trace.h"
#include "game/GameTime.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <vector>

namespace {

constexpr float REQUEUED_VALID_SECONDS = 1.0f;

struct SpeechQueue {
    SpeechQueueEntry aEntries[SPEECH_QUEUE_SIZE];
    int nEntries = 0;

    // The sentence being spoken: its head, and the parts linked behind it.
    std::optional<SoundRef> current;
    SoundRef aChain[SPEECH_CHAIN_SIZE] = {};
    int nChain = 0;
};

// The current sentence is never reset when it ends, so whether speech is under way is judged by
// what is playing, not by whether this is set.
SpeechQueue queue;
// Kept as a bare pointer, so the observer must outlive its registration.
const SpeechObserver* pObserver = nullptr;

void NotifyQueued(SoundRef phrase)
{
    if (pObserver && pObserver->queued)
        pObserver->queued(phrase);
}

/// Unlinks a sentence from its first part on, so that no part can later start another.
void Unlink(SoundRef head)
{
    std::optional<SoundRef> part = head;
    for (int nParts = 0; part && nParts <= SPEECH_CHAIN_SIZE; ++nParts) {
        // Read before the link is cleared, or the rest of the chain would be lost. The bound
        // allows the head and SPEECH_CHAIN_SIZE parts, 21 passes.
        const std::optional<SoundRef> next = Sound_GetChain(part->iBank, part->iSound);
        Sound_ClearChain(part->iBank, part->iSound);
        part = next;
    }
}

bool IsSaying(SoundRef phrase)
{
    return Sound_IsBankLoaded(phrase.iBank) && Sound_IsPlaying(phrase.iBank, phrase.iSound);
}

bool IsSentenceUnderWay()
{
    if (queue.current && IsSaying(*queue.current))
        return true;
    // Once the head has ended, a later part may be the one playing, so the listed parts are tested
    // too.
    return std::any_of(queue.aChain, queue.aChain + queue.nChain, IsSaying);
}

void Enqueue(SoundBank iBank, int iSound, float fValidSeconds, float fDelaySeconds)
{
    if (queue.nEntries == SPEECH_QUEUE_SIZE) {
        // Something has gone wrong with the talk: start afresh rather than fall ever further behind.
        DEBUG_Trace("ERROR! TOO MANY QUEUED SOUNDS");
        const SpeechQueueEntry& head = queue.aEntries[0];
        Sound_Stop(head.iBank, head.iSound);
        if (Sound_IsReady())
            Sound_ClearStreamFlags(head.iBank, head.iSound);
        // Each waiting entry is the head of its own sentence, so all are unlinked before the count
        // is reset.
        for (int i = 0; i < queue.nEntries; ++i)
            Unlink({queue.aEntries[i].iBank, queue.aEntries[i].iSound});
        queue.nEntries = 0;
        return;
    }
    // The delay is added because expiry counts from now: queued at 100 with 2 seconds valid and a
    // delay of 0.5, it expires at 102.5.
    queue.aEntries[queue.nEntries++] = {.iBank = iBank,
                                        .iSound = iSound,
                                        .fExpiry = Announcer_Now() + fValidSeconds + fDelaySeconds,
                                        .fDelay = fDelaySeconds,
                                        .iFlags = SOUND_PLAIN};
}

void RequeueAfterDelay(SoundBank iBank, int iSound, int, const Vector3*)
{
    Announcer_RequeueDelayedPhrase(iBank, iSound);
}

// Copies the links when the sentence starts, so that IsSentenceUnderWay and the observer can go
// through the parts without following the chain again.
void ListChain(SoundRef head)
{
    queue.current = head;
    queue.nChain = 0;
    std::optional<SoundRef> next = Sound_GetChain(head.iBank, head.iSound);
    while (next && queue.nChain < SPEECH_CHAIN_SIZE) {
        queue.aChain[queue.nChain++] = *next;
        next = Sound_GetChain(next->iBank, next->iSound);
    }
}

void Start(const SpeechQueueEntry& head)
{
    ListChain({head.iBank, head.iSound});
    if (head.fDelay > 0.0f) {
        // Not reported as spoken yet: the phrase returns with no delay and then takes the path
        // below.
        Sound_StartDelay(head.iBank, head.iSound, head.iFlags, head.fDelay, nullptr, RequeueAfterDelay);
        return;
    }
    Sound_Play(head.iBank, head.iSound, head.iFlags, nullptr, 0.0f);
    if (pObserver && pObserver->spoken) {
        std::vector<SoundRef> sentence{{head.iBank, head.iSound}};
        sentence.insert(sentence.end(), queue.aChain, queue.aChain + queue.nChain);
        pObserver->spoken(sentence);
    }
}

} // namespace

bool Announcer_MaySpeak()
{
    // Readiness is tested first, so the game record is not read while audio is down.
    return Sound_IsReady() && !g_pGame->settings.bSimulated;
}

bool Announcer_MaySpeakGeneric()
{
    return Announcer_MaySpeak() && Sound_IsBankLoaded(SOUND_BANK_ANNOUNCER_GENERIC);
}

float Announcer_Draw()
{
    return RANDOM_Uniform(RANDOM_SHOW);
}

float Announcer_Now()
{
    return g_time.fNow;
}

void Announcer_Say(SoundBank iBank, int iSound, float fValidSeconds, float fDelaySeconds)
{
    if (Announcer_MaySpeak())
        Announcer_QueueSpeech(iBank, iSound, fValidSeconds, fDelaySeconds);
}

void Announcer_QueueSpeech(SoundBank iBank, int iSound, float fValidSeconds, float fDelaySeconds)
{
    // Alone, whatever a sentence that was dropped left linked to it.
    Sound_ClearChain(iBank, iSound);
    NotifyQueued({iBank, iSound});
    Enqueue(iBank, iSound, fValidSeconds, fDelaySeconds);
}

void Announcer_SaySentence(std::span<const SoundRef> parts, float fValidSeconds, float fDelaySeconds)
{
    std::vector<SoundRef> sentence;
    for (const SoundRef& part : parts) {
        // Parts A, B, A, C become A, B: linking A again would overwrite its link to B and close a
        // loop.
        if (std::ranges::find(sentence, part) != sentence.end())
            break;
        if (Sound_IsBankLoaded(part.iBank))
            sentence.push_back(part);
    }
    if (sentence.empty())
        return;
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        NotifyQueued(sentence[i]);
        // Each part loses its old link before the one ahead is tied to it, so the last part ends
        // the sentence.
        Sound_ClearChain(sentence[i].iBank, sentence[i].iSound);
        if (i > 0)
            Sound_SetChain(sentence[i - 1].iBank, sentence[i - 1].iSound, sentence[i].iBank, sentence[i].iSound);
    }
    Enqueue(sentence[0].iBank, sentence[0].iSound, fValidSeconds, fDelaySeconds);
}

void Announcer_SaySentence(std::initializer_list<SoundRef> parts, float fValidSeconds, float fDelaySeconds)
{
    Announcer_SaySentence(std::span<const SoundRef>(parts.begin(), parts.size()), fValidSeconds, fDelaySeconds);
}

void Announcer_ClearQueue()
{
    // Links of the dropped sentences remain; they are cleared when their phrases are next queued
    // through Announcer_QueueSpeech or Announcer_SaySentence.
    queue.nEntries = 0;
}

void Announcer_FlushQueue()
{
    Announcer_ClearQueue();
}

void Announcer_UpdateSpeechQueue()
{
    if (!Announcer_MaySpeak() || queue.nEntries == 0 || IsSentenceUnderWay())
        return;
    // A copy, since the shift overwrites slot 0.
    const SpeechQueueEntry head = queue.aEntries[0];
    std::shift_left(queue.aEntries, queue.aEntries + queue.nEntries, 1);
    --queue.nEntries;
    // An entry that expires exactly now is still spoken. A stale one uses up this call, and the
    // next entry waits for the next.
    if (head.fExpiry >= Announcer_Now())
        Start(head);
    else
        Unlink({head.iBank, head.iSound});
}

// Enqueues directly because Announcer_QueueSpeech would clear the link and cut the sentence to its
// first phrase. The zero delay keeps it from waiting again.
void Announcer_RequeueDelayedPhrase(SoundBank iBank, int iSound)
{
    if (Announcer_MaySpeak())
        Enqueue(iBank, iSound, REQUEUED_VALID_SECONDS, 0.0f);
}

std::span<const SpeechQueueEntry> Announcer_GetQueue()
{
    return {queue.aEntries, static_cast<std::size_t>(queue.nEntries)};
}

SoundRef Announcer_NameOf(const PlayerRecord* pPlayer, NameKind iKind)
{
    // Plain ints, as Announcer_GetName writes through int pointers; the generic phrase stands if
    // it leaves them untouched.
    int iBank = SOUND_BANK_ANNOUNCER_GENERIC;
    int iSound = PHRASE_SOMEONE;
    Announcer_GetName(pPlayer, &iBank, &iSound, iKind);
    return {static_cast<SoundBank>(iBank), iSound};
}

void Announcer_SetSpeechObserver(const SpeechObserver* pNewObserver)
{
    pObserver = pNewObserver;
}

void Announcer_ReportSpoken(std::span<const SoundRef> sentence)
{
    if (!pObserver)
        return;
    // Reports the parts one by one first, as for a queued sentence; either callback may be null.
    for (const SoundRef& part : sentence)
        NotifyQueued(part);
    if (pObserver->spoken)
        pObserver->spoken(sentence);
}
