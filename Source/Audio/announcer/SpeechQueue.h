// The announcer's speech queue: every call ends here. It speaks one sentence at a time, never lets two overlap, and
// drops what has grown stale. A sentence is a chain of phrases, a name and then a remark on the play for instance,
// linked before its first phrase is queued; the sound manager starts each part as the one before it ends.
//
// Times are seconds of game time, which stands still while the game is paused.
#pragma once

#include "Audio/SoundBanks.h"

#include <initializer_list>
#include <span>

struct PlayerRecord;

constexpr int SPEECH_QUEUE_SIZE = 20;
constexpr int SPEECH_CHAIN_SIZE = 20; ///< Parts of one sentence.

struct SpeechQueueEntry {
    SoundBank iBank = SOUND_BANK_ANNOUNCER_GENERIC;
    int iSound = 0;
    float fExpiry = 0.0f; ///< Dropped unplayed after this game time.
    float fDelay = 0.0f;  ///< Waits this long once it reaches the head.
    int iFlags = 0;       ///< SoundFlags.
};

/// Whether the announcer may speak at all: audio is up and the game is played, not simulated.
bool Announcer_MaySpeak();

/// The same, and the generic phrases are loaded.
bool Announcer_MaySpeakGeneric();

/// The announcer's random draw, in (0, 1], from the stream that cannot affect play.
float Announcer_Draw();

/// Game time, seconds.
float Announcer_Now();

/// Queues one phrase, when the announcer may speak.
void Announcer_Say(SoundBank iBank, int iSound, float fValidSeconds, float fDelaySeconds);

/// Queues without that test: for the calls, which make it first. A full queue is emptied and the phrase dropped.
void Announcer_QueueSpeech(SoundBank iBank, int iSound, float fValidSeconds, float fDelaySeconds);

/// Links the parts and queues the first. A part that comes round again ends the sentence before it, since each
/// phrase has one link; a part whose bank is not loaded is left out.
void Announcer_SaySentence(std::span<const SoundRef> parts, float fValidSeconds, float fDelaySeconds = 0.0f);
void Announcer_SaySentence(std::initializer_list<SoundRef> parts, float fValidSeconds, float fDelaySeconds = 0.0f);

/// Empties the queue; what is being said goes on.
void Announcer_ClearQueue();

/// Once a frame, before any call is made.
void Announcer_UpdateSpeechQueue();

/// A delayed head phrase whose delay has run out comes back at the tail, valid for a second.
void Announcer_RequeueDelayedPhrase(SoundBank iBank, int iSound);

/// The phrases waiting, head first.
std::span<const SpeechQueueEntry> Announcer_GetQueue();

/// A phrase of the generic bank.
constexpr SoundRef Announcer_Phrase(int iPhrase)
{
    return {SOUND_BANK_ANNOUNCER_GENERIC, iPhrase};
}

enum NameKind : int { NAME_FULL = 0, NAME_LAST = 1 };

/// The sound that names him, or his position on the field when his name was not recorded.
SoundRef Announcer_NameOf(const PlayerRecord* pPlayer, NameKind iKind);

/// Whether his last name was recorded for this game.
bool Announcer_HasNameSound(const PlayerRecord* pPlayer);

/// Tells an observer what the announcers say, for transcripts; null stops it.
struct SpeechObserver {
    void (*queued)(SoundRef phrase);                    ///< Every phrase queued, chained or played directly.
    void (*spoken)(std::span<const SoundRef> sentence); ///< A sentence as it starts.
};
void Announcer_SetSpeechObserver(const SpeechObserver* pObserver);

/// For the stadium announcer, who plays his sentences himself, past the queue.
void Announcer_ReportSpoken(std::span<const SoundRef> sentence);
