// Pitcher control: the signs, the set position, the delivery and the pickoff move.
#pragma once

#include "game/Pads.h"

struct GameRecord;
struct PlayerRecord;
struct Vector3;

enum DeliveryStyle {
    DELIVERY_OVERHAND = 0,
    DELIVERY_THREE_QUARTERS = 1,
    DELIVERY_SIDEARM = 2,
    DELIVERY_SUBMARINER = 3,
};

/// Styles from here on are signature pitchers'.
constexpr int FIRST_SIGNATURE_DELIVERY = 4;
constexpr int NUM_SIGNATURE_PITCHERS = 11;
constexpr int NUM_PITCHER_STYLES = FIRST_SIGNATURE_DELIVERY + NUM_SIGNATURE_PITCHERS;

struct PitcherControl {
    bool bSignature = false; ///< He has his own group of tasks.
    int iSignature = 0;      ///< Which, counted from 1.
    bool bStretch = false;   ///< Runners are on: his fidgets end in the stretch (352), not the wind-up stance (351).
    int iFidgetMs = 0;       ///< Until his next fidget.

    int iPickoffBase = -1;        ///< Of the pickoff throw under way, -1 none.
    int iPickoffRunner = -1;      ///< The runner it is aimed at, -1 none.
    float fThrowStartTime = 0.0f; ///< Game time at which it began.

    int iChosenIntent = -1; ///< The PitchIntent a person has asked for while he is still coming set, -1 none.
    PadDirection iTappedArrow = PAD_DIR_NONE; ///< The arrow a person last pressed while choosing; none after a choice.
    float fDiagonalAt = 0.0f;                 ///< Game time at which he last held a diagonal.
    bool bPitchPreview = false;               ///< Shows a person the path of his pitch; off in network games.
};

extern PitcherControl g_pitcher;

void Pitcher_InitForGame();

/// He takes the rubber and looks in for the signs.
void Pitcher_ResetForPitch(const GameRecord* pGame);

/// One game step of the man on the mound.
void Pitcher_Update(GameRecord* pGame);

/// A person's part of that step: he fills the pitch plan and sets bDefenseMenusDone, then delivers or throws over.
void Pitcher_ReadControls(GameRecord* pGame);

/// Delivers the planned pitch.
void Pitcher_StartDelivery(GameRecord* pGame);

/// Enters a pitch in the books, the clock and the pitcher's arm.
void Pitcher_CountPitch(GameRecord* pGame);

/// Where the pitch leaves his hand.
Vector3 Pitcher_GetReleasePoint();

/// The pitch that a person picks by holding a PadDirection, as the pitch key lays them out; with none held, the
/// fastball.
int Pitcher_PitchForDirection(int iDirection);

/// Throws over to base 1 to 3; false when no runner is there.
bool Pitcher_StartPickoff(GameRecord* pGame, int iBase);

/// The chance that a throw over is a balk, in 3D and in the quick game alike.
constexpr float PITCHER_BALK_CHANCE = 0.019f;

/// Notes whether this pitcher has a signature delivery, and which.
void Pitcher_RecognizeSignature(const PlayerRecord* pPlayer);

/// The DeliveryStyle of a player's style number, signature styles included.
int Pitcher_GetDeliveryStyle(int iStyle);

/// "Overhand", "Three Quarters", "Sidearm", "Submariner", then the signature styles; empty beyond the table.
const char* Pitcher_GetStyleName(int iStyle);
