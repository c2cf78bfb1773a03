// Empty bodies of operations that are declared but not built yet.
#include "Audio/announcer/Announcer.h"
#include "Audio/announcer/AnnouncerUpdate.h"
#include "Audio/announcer/Calls.h"

// clang-format off


void Announcer_ResetSignatureCalls() {}
void Announcer_GameIntro() {}
void Announcer_StopIntro() {}
void Announcer_GameOver() {}
void Announcer_LineupChange() {}
void Announcer_BullpenWarmupCall(const PlayerRecord*) {}
void Announcer_Ejection(EjectionCallKind) {}
void Announcer_Injury() {}
void Announcer_BatterReacts() {}
void Announcer_PlayerShout() {}
void Announcer_RecordContact() {}
void Announcer_RecordExitSpeed() {}
void Announcer_SuppressLandingCall() {}
void Announcer_BallComesDown() {}
void Announcer_BallOffWall() {}
void Announcer_HomeRunCall(HomeRunCallKind, bool) {}
void Announcer_InsideParkHomeRun() {}
void Announcer_GroundRuleDouble() {}
void Announcer_BallDeflected() {}
void Announcer_ErrorCall() {}
void Announcer_KnockDownCall() {}
void Announcer_QuickRecovery() {}
void Announcer_FielderCallsForBall(bool, bool) {}
void Announcer_Throw(int, float, float, float) {}
void Announcer_PickoffThrow(int) {}
void Announcer_WildPickoffThrow() {}
void Announcer_RunnerAdvance(int) {}
void Announcer_RunnerAdvanceExtra(int) {}
void Announcer_RunnerSlide(int) {}
void Announcer_PlayAtBase(int, int) {}
void Announcer_OutMade(int, int) {}
void Announcer_RunScored() {}
void Announcer_SafeHit(bool, int) {}
void Announcer_NoteRunnerAdvance(int) {}
void Announcer_StolenBaseCall(int, int) {}
bool Announcer_SaySignatureCall(int) { return false; }
int Announcer_StarPlayerCall(const PlayerRecord*) { return SIGNATURE_CALL_NONE; }
int Announcer_TeamSignatureCall() { return SIGNATURE_CALL_NONE; }
int Announcer_WinMilestoneCall(const PlayerRecord*) { return SIGNATURE_CALL_NONE; }
void Announcer_DerbyIntro() {}
void Announcer_DerbySwingResult(int) {}
void Announcer_TrackBattedBall() {}
void Announcer_GrounderThrough() {}
void Announcer_RunnerAdvanceOnPitch() {}
void Announcer_ComputeRaceStatus(int, int) {}
void Announcer_TeamRecordCall() {}
bool Announcer_StartedWithThreeBalls() { return false; }
float Announcer_GetSluggingPct(const PlayerRecord*) { return 0.0f; }
void Announcer_TakePitchSnapshot() {}
int Announcer_SituationCall() { return SIGNATURE_CALL_NONE; }
int Announcer_TyingRunCall() { return SIGNATURE_CALL_NONE; }
int Announcer_StarHitterCall(const PlayerRecord*) { return SIGNATURE_CALL_NONE; }
int Announcer_BatterMilestoneCall(const PlayerRecord*) { return SIGNATURE_CALL_NONE; }
int Announcer_PitchLocationCall() { return SIGNATURE_CALL_NONE; }
void Announcer_DerbyStatusCall() {}
// clang-format on
