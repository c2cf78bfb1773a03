// Shorthands of the play calls: saying a phrase of the generic bank, naming players, and the game facts that many
// calls read. Every call keeps the silence rule itself (Announcer_MaySpeak) before it uses these.
#pragma once

#include "Audio/announcer/AnnouncerState.h"
#include "Audio/announcer/Phrases.h"
#include "Audio/announcer/SpeechQueue.h"

struct PlayerRecord;

inline void Call_Say(int iPhrase, float fValid, float fDelay = 0.0f)
{
    Announcer_QueueSpeech(SOUND_BANK_ANNOUNCER_GENERIC, iPhrase, fValid, fDelay);
}

inline SoundRef Call_LastName(const PlayerRecord* pPlayer)
{
    return Announcer_NameOf(pPlayer, NAME_LAST);
}

inline SoundRef Call_FullName(const PlayerRecord* pPlayer)
{
    return Announcer_NameOf(pPlayer, NAME_FULL);
}

inline SoundRef Call_TeamSound(int iSound)
{
    return {SOUND_BANK_ANNOUNCER_TEAM_NAMES, iSound};
}

bool Call_HasLastName(const PlayerRecord* pPlayer);
bool Call_HasFullName(const PlayerRecord* pPlayer);

/// His last name and then the phrase; the phrase alone when his name was not recorded.
void Call_SayNameThen(const PlayerRecord* pPlayer, int iPhrase, float fValid, float fDelay = 0.0f);

/// Direction of a ground point from home plate, degrees in [0, 360): 0 down the right-field line, 90 down the left.
float Call_Direction(float fX, float fZ);

/// The player of a runner record (0 the batter-runner, 1 to 3 by the base on which he began the play), or null.
const PlayerRecord* Call_RunnerPlayer(int iRunner);

/// The fielding team's player at a fielder's place (actor 0 to 8), or null.
const PlayerRecord* Call_FielderPlayer(int iActor);

/// The phrase that names a fielder's position (actor 0 to 8).
int Call_PositionPhrase(int iActor);

/// Active runner records among those who began the play on base, and among all four.
int Call_CountRunnersOnBase();
int Call_CountActiveRunnerRecords();

/// The bases of the hit that the scorer has just ruled, or 0 when the play was no hit.
int Call_RuledHitBases();

/// Bases occupied as the plate appearance began.
int Call_BasesOccupiedAtStart();

int Call_BattingRuns();
int Call_FieldingRuns();

/// The wind is strong enough to remark on, blows in an open park, and is switched on.
bool Call_IsWindy();
