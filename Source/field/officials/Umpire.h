// The four umpires: where they stand, and their signals and voices for strikes, fouls, outs and safe calls.
//
// They only show calls that the play engine and the scorer have made. Umpires count 0 (plate) to 3 (third base).
#pragma once

constexpr int UMPIRE_COUNT = 4;

enum UmpireRecovery : int {
    UMPIRE_RECOVER_IDLE = 0,    ///< Straight back to his idle.
    UMPIRE_RECOVER_REVERSE = 1, ///< The signal is played backward.
};

struct UmpireRecord {
    int iLooks = 0;
    int iWeight = 195; ///< Pounds.
    int iHeight = 72;  ///< Inches.
    bool bRecoveryPending = false;
    float fRecoveryTime = 0.0f; ///< Game time at which he drops his signal.
    UmpireRecovery iRecovery = UMPIRE_RECOVER_IDLE;
    float fLastCallTime = -1000.0f; ///< Game time of his last safe call.
};

struct UmpireState {
    UmpireRecord aRecords[UMPIRE_COUNT];
    float fResetTime = -1.0f; ///< Game time at which the plate umpire is put back at his spot; negative for never.
    int iStrikeThreeTask = 0; ///< This game's plate umpire's own way of calling strike three.
};

extern UmpireState g_umpires;

/// At game start: at their spots when `bPlaced`, else in the pre-game line. Pitching practice has only the plate
/// umpire, the derby and batting practice none.
void Umpire_PlaceForGame(bool bPlaced);

/// Puts all four at their spots at once.
void Umpire_PlaceAll();

/// Puts the plate umpire behind the catcher and cancels a scheduled reset.
void Umpire_PlaceAtPlate();

/// Moves the second-base umpire to suit the runners and the batter, and stands the three base umpires ready.
void Umpire_PositionBaseUmpires();

/// From the pre-game line to their spots.
void Umpire_WalkToSpots();

/// The base umpires stroll out beyond their spots.
void Umpire_WalkOutBaseUmpires();

void Umpire_Update();

/// Puts the plate umpire back at his spot after `fSeconds`.
void Umpire_ScheduleReset(float fSeconds);

/// Signals the strike that has just been counted; `bSwung` asks for the plain signal of a swing and a miss.
void Umpire_CallStrike(bool bSwung);

/// The umpire on the line points when the ball comes down near it.
void Umpire_SignalFairFoul();

/// The plate umpire calls a foul ball, together with the umpire on that line.
void Umpire_CallFoulBall();

/// The umpire nearest the ball calls it foul.
void Umpire_CallFoulNearest();

/// Signals an out of the scorer's kind `iKind`. A close one may arm an argument.
void Umpire_CallPlay(int iRunner, int iKind);

/// Signals a runner safe at base 1-4. A close call may arm an argument.
void Umpire_CallAtBase(int iBase, int iRunner);

/// The skin tone of one of the crew, who has no player record to give it.
void Umpire_SetLooks(int iUmpire, int iLooks);
int Umpire_GetLooks(int iUmpire);
void Umpire_SetWeight(int iUmpire, int iPounds);
void Umpire_SetHeight(int iUmpire, int iInches);
int Umpire_GetWeight(int iUmpire);
int Umpire_GetHeight(int iUmpire);
