// Pitch review: flies the pitches of the current at-bat again, one by one.
#pragma once

/// Adds the pitch that has just been released.
void Replay_RecordPitch();

/// The newest pitch's result: 0 a strike, 1 a ball, anything else a foul.
void Replay_SetPitchResult(int iResult);

void Replay_CreatePitchReviewOverlays();
void Replay_DestroyPitchReviewOverlays();
void Replay_ShowPitchReviewPanel();
void Replay_HidePitchReviewPanel();

/// The panel names the pitch of this entry: its order, type, speed and result.
void Replay_SetPitchReviewTexts(int iPitch);
bool Replay_IsPitchReviewPanelUp();

/// Makes the coming playback a pitch review, from the first pitch.
void Replay_StartPitchReview();

/// Advances the pitch being shown by one frame; false once the last has arrived.
bool Replay_PitchReviewStep();

/// Once a frame while the panel is up; true when the review is left.
bool Replay_PitchReviewFrame(int iPad);
