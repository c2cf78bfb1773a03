// Batter control: stepping in, the stance, and the swing, check swing or bunt at each pitch.
#pragma once

struct GameRecord;
struct PlayerRecord;

enum BattingStance {
    STANCE_NORMAL = 0,
    STANCE_OPEN = 1,
    STANCE_CROUCHED = 2,
    STANCE_WIDE = 3,
    STANCE_CLOSED = 4,
};

/// Styles from here on are signature batters'.
constexpr int FIRST_SIGNATURE_STANCE = 5;
constexpr int NUM_SIGNATURE_BATTERS = 23;
constexpr int NUM_BATTING_STYLES = FIRST_SIGNATURE_STANCE + NUM_SIGNATURE_BATTERS;

enum SwingHeight {
    SWING_LOW = 0,
    SWING_LEVEL = 1,
    SWING_HIGH = 2,
};

/// The guessed pitch of a batter who made no guess.
constexpr int GUESS_NONE = 11;

/// The swing start time when there is no swing.
constexpr float NO_SWING = -1.0f;

/// Seconds from the start of a swing to the moment the bat crosses the plate.
constexpr float SWING_TO_CONTACT_SECONDS = 0.18333f;

/// What the batter does about one pitch; cleared before each.
struct SwingState {
    float fStartTime = NO_SWING; ///< Game time at which the swing began.
    bool bStarted = false;       ///< He has started a swing.
    bool bChecked = false;       ///< The check-swing mark: he held the swing back, so it is finished and meets nothing.
    bool bSwung = false;         ///< He has gone too far to hold back; the flag for Umpire_CallStrike.
    bool bAppeal = false;        ///< The check swing goes to a base umpire.
    bool bRuledSwing = false;    ///< The check swing counts as a swing.
    bool bTook = false;          ///< He let the pitch go by without starting a swing.
    bool bBunt = false;          ///< He has squared to bunt.
    bool bBunted = false;        ///< The bunt mark: the bunt met the ball.

    int iHeight = SWING_LEVEL;      ///< SwingHeight.
    float fBatHeight = 0.0f;        ///< Of the bat over the plate, feet, the swing's height included.
    bool bSwungOver = false;        ///< The bat passed above the ball.
    int iGuessedPitch = GUESS_NONE; ///< PitchType, or GUESS_NONE.

    bool bComputerSwings = false;        ///< The computer batter has decided to offer at the pitch,
    bool bComputerContact = false;       ///< and will meet it;
    bool bComputerChecks = false;        ///< or he will start and hold back.
    float fComputerSwingTime = NO_SWING; ///< Game time at which he starts.
};

struct BatterControl {
    bool bBatsLeft = false;      ///< Against this pitcher.
    bool bInBox = false;         ///< He stands at the plate; pitching practice can do without him.
    int iStance = STANCE_NORMAL; ///< BattingStance, a signature batter's nearest.
    int iStanceSet = -1;         ///< 0 or 1: which of the two alternative stance sets he uses; -1 the plain one.
    bool bSignature = false;     ///< He has his own group of tasks.
    int iSignature = 0;          ///< Which, counted from 1.
    int iFidgetMs = 0;           ///< Until his next fidget.

    bool bWalkUpPending = false; ///< His walk-up is about to start.
    bool bWalkUpShown = false;   ///< He is shown walking from the on-deck circle.
    bool bWalkUpDone = false;

    SwingState swing;
};

extern BatterControl g_batter;

void Batter_InitForGame();

/// Brings the batting side's current batter to the plate, with his walk-up when he is new and walk-ups are on.
void Batter_StepIn(GameRecord* pGame, bool bNewBatter);

/// Puts him in the box in his stance and forgets the last swing.
void Batter_ResetForPitch(GameRecord* pGame);

/// One game step of the man at the plate.
void Batter_Update(GameRecord* pGame);

/// A person's part of that step.
void Batter_ReadControls(GameRecord* pGame);

/// Starts a swing at a SwingHeight.
void Batter_StartSwing(int iHeight);

/// Holds back the swing under way, unless it has gone too far.
void Batter_CheckSwing();

/// Squares to bunt.
void Batter_SquareToBunt();

/// Whether a BatterCall is one of the bunts.
bool Batter_IsBuntCall(int iCall);

/// Forgets the last check swing and its appeal; called at the release.
void Batter_ResetCheckSwing();

/// Whether the current check swing goes to an appeal, and whether it is ruled a swing.
bool Batter_GetCheckSwingAppeal();
bool Batter_GetCheckSwingRuling();

/// Notes the player's stance, and whether it is a signature stance.
void Batter_RecognizeSignature(const PlayerRecord* pPlayer);

/// Requests the batter's stance task after a delay in seconds.
void Batter_ReturnToStance(float fDelay);

/// "Normal", "Open", "Crouched", "Wide", "Closed", then the signature stances; empty beyond the table.
const char* Batter_GetStanceName(int iStyle);
