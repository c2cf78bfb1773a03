// The two base coaches, and the others who wait in foul ground: the on-deck batter and the manager.
#pragma once

#include "base/Math.h"

#include <optional>

struct CoachLooks {
    int iAppearance;
    int iBodyKind;
    int iFlag;
    int iWeight; ///< Pounds.
    int iHeight; ///< Inches.
};

struct CoachState {
    bool abSignalled[4] = {}; ///< By runner: he has had his sign on this play.
    bool abWavedHome[4] = {}; ///< By runner: the sign was to go on home.
    bool bWavedToSecond = false;
};

extern CoachState g_coaches;

/// At game start: in their boxes when `bPlaced`, else in the pre-game line. Only a real game has coaches.
void Coach_PlaceForGame(bool bPlaced);

/// From the pre-game line to their boxes.
void Coach_WalkToBoxes();

/// Puts both in their boxes at once.
void Coach_PlaceBoth();

/// One game step: signs between pitches, and waving runners on or holding them.
void Coach_Update();

/// Before the ball is fielded: true when a runner rounding third wouldn't beat the throw home.
bool Coach_MustHoldRunner(int iRunner);

/// For a runner rounding third: whether the coach waved him home. Nothing when there is no coach or he gave no sign.
std::optional<bool> Coach_WavedHome(int iRunner);

enum CoachSignal : int { COACH_SIGNAL_GO = 0, COACH_SIGNAL_STOP = 1, COACH_SIGNAL_SLIDE = 2 };

/// The sign for a runner coming into third once a fielder has the ball.
CoachSignal Coach_ChooseSignalAfterFielding(int iRunner);

/// `iTeam` is a season team, `iCoach` 0 (first base) or 1 (third base).
const CoachLooks& Team_GetCoachLooks(int iTeam, int iCoach);
const CoachLooks& Team_GetManagerLooks(int iTeam);

/// The middle of a side's on-deck circle.
Vector3 Actor_GetOnDeckCircle(int iStadium, int iSide);

/// Call every game step: when a new batter comes up, the next one takes the on-deck circle.
void Actor_PlaceOnDeckBatter();

/// The on-deck batter's next warm-up task.
int Actor_ChooseOnDeckIdle();

/// The derby and the practice modes have neither.
void Actor_RemoveOnDeckInPractice();
void Actor_RemoveManagerInPractice();
