// Empty bodies of operations that are declared but not built yet.
#include "Audio/announcer/Announcer.h"
#include "Audio/announcer/AnnouncerUpdate.h"
#include "Audio/announcer/CallGroups.h"
#include "Audio/announcer/Calls.h"

// clang-format off


void Announcer_ResetSignatureCalls() {}
void Announcer_BatterUpNotes() {}
void Announcer_PitcherLine() {}
void Announcer_RecordContact() {}
void Announcer_RecordExitSpeed() {}
bool Announcer_SaySignatureCall(int) { return false; }
int Announcer_StarPlayerCall(const PlayerRecord*) { return SIGNATURE_CALL_NONE; }
int Announcer_TeamSignatureCall() { return SIGNATURE_CALL_NONE; }
int Announcer_WinMilestoneCall(const PlayerRecord*) { return SIGNATURE_CALL_NONE; }
void Announcer_TakePitchSnapshot() {}
int Announcer_SituationCall() { return SIGNATURE_CALL_NONE; }
int Announcer_TyingRunCall() { return SIGNATURE_CALL_NONE; }
int Announcer_StarHitterCall(const PlayerRecord*) { return SIGNATURE_CALL_NONE; }
int Announcer_BatterMilestoneCall(const PlayerRecord*) { return SIGNATURE_CALL_NONE; }
int Announcer_PitchLocationCall() { return SIGNATURE_CALL_NONE; }
int Announcer_StadiumSignatureCall(int) { return SIGNATURE_CALL_NONE; }
int Announcer_TeamSignatureIntro(int) { return SIGNATURE_CALL_NONE; }
int Announcer_SkySignatureCall(int) { return SIGNATURE_CALL_NONE; }
int Announcer_StrikeoutRecordCall(const PlayerRecord*) { return SIGNATURE_CALL_NONE; }
int Announcer_BasesLoadedCall() { return SIGNATURE_CALL_NONE; }
int Announcer_InningSignatureCall() { return SIGNATURE_CALL_NONE; }
int Announcer_HitMilestoneCall(const PlayerRecord*) { return SIGNATURE_CALL_NONE; }
int Announcer_HitSignatureCall() { return SIGNATURE_CALL_NONE; }
int Announcer_AdvanceSignatureCall() { return SIGNATURE_CALL_NONE; }
int Announcer_LineupSignatureCall(const PlayerRecord*) { return SIGNATURE_CALL_NONE; }
// clang-format on
