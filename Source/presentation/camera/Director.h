// The director chooses the camera's shots as the game unfolds.
#pragma once

#include "game/BattingViews.h"

void Camera_InitForGame();

/// Once a game frame, before Camera_Update.
void Camera_DirectFrame();

/// At the start of each half-inning.
void Camera_ClearPlayShotFlags();

/// Chooses how high the coming play is shown from.
void Camera_PickPlayStyle();

/// Jumps to the batting side's view of the pitch.
void Camera_ResetBattingView();
void Camera_GlideToBattingView(float fSeconds);
void Camera_JumpToHighView();

/// Jumps high behind the plate, for scenes with umpires and coaches.
void Camera_SetRaisedHomeView();

/// Tunes a batting view; `iField` counts x, y, z, heading, pitch and field of view from 0.
void Camera_SetBattingViewField(int iView, int iField, float fValue);

void Camera_ShotBallInPlay();

/// The ball is loose behind the plate.
void Camera_ShotBallToBackstop();

/// A batted ball has changed direction.
void Camera_TurnToBall();

/// Asks for a cut to the fielder who is about to play the ball.
void Camera_RequestFielderCut(int iActor, bool bForce);

/// Holds the view toward a base (0 home to 3 third) while a throw or a fielder goes there.
void Camera_SetBaseLookPoint(float fSeconds, int iBase);

void Camera_ShotAfterPlay();
void Camera_ShotInjury(int iActor);
void Camera_ShotCoachSigns();

/// Followed by Camera_FollowHomeRunTrot every frame.
void Camera_ShotHomeRunTrot();
void Camera_FollowHomeRunTrot();

/// Followed by Camera_AimAtBatter every frame. Side 1 is shot from the first-base line, any other from third.
void Camera_ShotHomePlateCelebration(int iSide, bool bSlow);
void Camera_AimAtBatter();
