// The match being played: the situation, the two teams, the settings and what the derby and the practices keep.
// Season_BuildGame fills it and the game flow advances it. league/RecordIO.cpp lists the fields that are stored.
#pragma once

#include "league/GameSettings.h"
#include "league/Stats.h"
#include "league/TeamRecord.h"

#include <span>

enum GameMode {
    GAME_MODE_NORMAL = 0, ///< An exhibition, season or playoff game.
    GAME_MODE_HOME_RUN_DERBY = 1,
    GAME_MODE_BATTING_PRACTICE = 2,
    GAME_MODE_PITCHING_PRACTICE = 3,
};

/// Indexes the two teams. The visitors bat in the top of an inning.
enum Side { SIDE_HOME = 0, SIDE_VISITORS = 1, NUM_SIDES = 2 };

enum AtBatState {
    ATBAT_PRE_AT_BAT = 0,
    ATBAT_MENUS = 1,
    ATBAT_PRE_PITCH = 2,
    ATBAT_POST_PITCH = 3, ///< The pitch, the ball in play and its result.
    ATBAT_TAKE_BASE = 4,
    ATBAT_SPECIAL = 5,     ///< A scene between plays; the substate says which.
    ATBAT_WAIT_REMOTE = 6, ///< A paused game sits here too.
    ATBAT_WAIT_LOCAL = 7,
    ATBAT_SYNCH = 8,
    ATBAT_NETWORK_PAUSE = 9,
};

enum SpecialSubstate {
    SPECIAL_PRE_GAME = 0,
    SPECIAL_POST_HALF_INNING = 1,
    SPECIAL_END_GAME = 2,
    SPECIAL_INJURY = 3,
    SPECIAL_BRAWL = 4,
    SPECIAL_PITCHING_CHANGE = 5,
    SPECIAL_ARGUMENT = 6,
    SPECIAL_MOUND_VISIT = 7,
};

/// The front-end screen that a running game has asked for.
enum InGameScreen {
    IN_GAME_SCREEN_NONE = 0, ///< When the game does hand over, the lineups from the pause page.
    IN_GAME_SCREEN_BULLPEN = 1,
    IN_GAME_SCREEN_PITCHING_CHANGE = 2, ///< The bullpen, returning as from the lineups.
    IN_GAME_SCREEN_LINEUP = 3,
    IN_GAME_SCREEN_FORCED_LINEUP = 4, ///< A player has to be replaced; a pitcher comes in without the cold penalty.
    IN_GAME_SCREEN_BATTING_PRACTICE = 5,
    IN_GAME_SCREEN_PITCHING_PRACTICE = 6,
};

constexpr int MAX_GAME_PLAYERS = 40;
constexpr int LINE_SCORE_SLOTS = 36;
constexpr int LINE_SCORE_LEFT_ON_BASE = 0;
constexpr int NUM_BATTING_CAMERAS = 8;
constexpr int FIELDING_CAMERA_RANDOM = 6;
constexpr int NO_CONTROLLER = -1;
constexpr int NO_PAD = -1;

/// The line score's slot for an inning; the last one takes every inning from there on.
constexpr int LineScore_Slot(int iInning)
{
    return iInning < LINE_SCORE_SLOTS ? iInning : LINE_SCORE_SLOTS - 1;
}

struct GameStateBlock {
    int iState = ATBAT_PRE_AT_BAT; ///< AtBatState.
    int iSubstate = 0;
    int iThirdLevel = 0;
    int iPreviousState = ATBAT_PRE_AT_BAT;
    int iPreviousSubstate = 0;
    int iPreviousThirdLevel = 0;
    int iNextState = ATBAT_PRE_AT_BAT; ///< Requested.
    int iNextSubstate = 0;
    int iSynchTarget = ATBAT_PRE_AT_BAT; ///< The state that follows a network barrier.
    int iCountdownMs = 0;
    bool bEntered = false; ///< The state changed: true during its first step.
    bool bSubstateChanged = false;
    bool bThirdLevelChanged = false;
    bool bOffenseMenusDone = false;
    bool bDefenseMenusDone = false;
};

struct LineupSlot {
    PlayerRecord* pPlayer = nullptr;
    int iPosition = POSITION_NONE;
};

/// One team's half of the match. Its player pointers point into its own `aPlayers`.
struct TeamBlock {
    int iTeam = 0; ///< Season team index.
    TeamNames names;
    int nWins = 0;
    int nLosses = 0;

    int iManagedBy = MANAGED_BY_COMPUTER;
    int bRemoteSide = 0; ///< Played from the other machine.
    int bManageOnly = 0;
    int iPad = NO_PAD;
    int iController = NO_CONTROLLER; ///< The input device.

    int nHits = 0;
    int nErrors = 0;
    int anLineScore[LINE_SCORE_SLOTS] = {}; ///< Runs by LineScore_Slot; slot 0 counts the men left on base.

    int nPlayers = 0;
    PlayerRecord aPlayers[MAX_GAME_PLAYERS];
    LineupSlot aLineup[LINEUP_SIZE];
    int aRotation[ROTATION_SIZE] = {-1, -1, -1, -1, -1}; ///< Player ids.
    int iBatter = 0;                                     ///< Who in the lineup is at the plate, or due up.
    PlayerRecord* pPitcher = nullptr;
    PlayerRecord* apWarmingUp[2] = {};
    PlayerRecord* pStartingPitcher = nullptr;

    // What the computer does for a person.
    int bAssistBatting = 0;
    int bAssistPitching = 0;
    int bAssistBaseRunning = 0; ///< Automatic baserunning.
    int bAssistFielding = 0;
    int bAssistThrowing = 0; ///< Automatic throwing.
    int bAssistAlignment = 1;
    int bAssistSubstitution = 0; ///< Mound visits too; the lineup is locked during the game.

    int iSkill = SKILL_PRO;
    int iFieldingCamera = 2;       ///< The play style, 0 to 6.
    int iBattingCamera = 0;        ///< 0 to 7.
    int bAltThrowingControls = 0;  ///< One button a base, not a direction.
    int bAltThrowingControls2 = 1; ///< The fielder-camera option: cuts to the fielder, fixed views of dead balls.

    float afProfile[NUM_TENDENCIES] = {};
    TeamAchievements achievements;
    BattingTotals batting; ///< The team's totals in this game; the scorer keeps them.
    PitchingTotals pitching;
    int bSetUp = 0;

    bool IsHuman() const { return iManagedBy == MANAGED_BY_HUMAN; }
    PlayerRecord* Batter() const { return aLineup[iBatter].pPlayer; }
    std::span<PlayerRecord> Players() { return {aPlayers, static_cast<std::size_t>(nPlayers)}; }
    std::span<const PlayerRecord> Players() const { return {aPlayers, static_cast<std::size_t>(nPlayers)}; }
};

constexpr int MAX_DERBY_PARTICIPANTS = 4;
constexpr int MAX_DERBY_SWINGS = 20;
constexpr int DERBY_BEST_ENTRIES = 20;

enum DerbyResult { DERBY_FOUL = 2, DERBY_OTHER = 3, DERBY_HOME_RUN = 4 };

struct DerbySwing {
    int iResult = DERBY_OTHER; ///< Also for a swing not yet taken.
    int bHomeRun = 0;
    int nPoints = 0;
    int nDistance = 0; ///< Feet.
};

struct DerbyParticipant {
    int iTeam = NO_TEAM;
    int iRosterSlot = -1;
    int nScore = 0;
    int nHomeRuns = 0;
    int nLongest = 0; ///< Feet.
    DerbySwing aSwings[MAX_DERBY_SWINGS];
};

struct DerbyBestEntry {
    int nValue = 0; ///< Feet or points; 0 is an empty entry.
    int iTeam = 0;
    int iRosterSlot = 0;
    int iStadium = 0;
    float afWind[3] = {};
};

/// Best first.
struct HomeRunDerbyBest {
    DerbyBestEntry aEntries[DERBY_BEST_ENTRIES];
};

struct HomeRunDerbyBlock {
    int nParticipants = 1;
    int nOuts = 10; ///< Pitches for each participant: 10, 15 or 20.
    DerbyParticipant aParticipants[MAX_DERBY_PARTICIPANTS];
    int aLongest[3] = {}; ///< Feet, longest first.
    HomeRunDerbyBest bestDistances;
    HomeRunDerbyBest bestScores;
};

/// Where a derby under way stands.
struct DerbyProgress {
    int nPitches = 0;
    int iParticipant = 0;
    int nLastDistance = 0; ///< Of the last home run, feet.
};

constexpr int NUM_PRACTICE_TARGETS = 17;

struct BattingPracticeBlock {
    int iBatterTeam = NO_TEAM;
    int iBatterSlot = -1;
    PlayerRecord PracticePitcher;
    int nPitcherQuality = 5; ///< 1 to 10.
    int nPitcherArm = 5;     ///< 1 to 10.

    /// Eight balls, then eight strikes, each clockwise from the top left; then the middle of the zone.
    int abTargets[NUM_PRACTICE_TARGETS] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

struct PitchingPracticeBlock {
    PlayerRecord* pBatter = nullptr; ///< Into the season's player index.
    PlayerRecord* pPitcher = nullptr;
    int bUseBatter = 0;
    int idBatter = NO_PLAYER;
    int idPitcher = NO_PLAYER;
};

static_assert(sizeof(HomeRunDerbyBlock) == 2500 && sizeof(BattingPracticeBlock) == 852);

struct GameRecord {
    int iMode = GAME_MODE_NORMAL;
    bool bReplayViewer = false; ///< A replay is shown, and the game step stands still.
    bool bSimulated = false;    ///< Built for quick simulation, or nobody manages either side.
    bool bComputerPlay = false;
    bool bAttractGame = false;
    bool bInProgress = false; ///< Started and not yet ended.
    bool bRaining = false;
    GameStateBlock state;

    bool bNetwork = false;
    bool bMaster = false; ///< This machine leads the lock step.
    bool bLockStepRunning = false;
    bool bEndGameRequested = false;

    int iActiveSide = SIDE_HOME; ///< Whose team slot is the current one.
    int nHumanSides = 1;
    int iPausingPad = 0;
    int iBullpenSide = SIDE_HOME;             ///< Whose bullpen the in-game screen shows.
    int iPendingScreen = IN_GAME_SCREEN_NONE; ///< InGameScreen.

    int iSideAtBat = SIDE_VISITORS;
    int iInning = 1;
    int iOuts = 0;
    int iBalls = 0;
    int iStrikes = 0;
    int aiRuns[NUM_SIDES] = {};
    int nRunners = 0;
    PlayerRecord* apRunners[3] = {};             ///< On first, second and third.
    PlayerRecord* apResponsiblePitchers[3] = {}; ///< Who is charged if that runner scores.

    TeamBlock aTeams[NUM_SIDES];
    TeamBlock* pBatting = &aTeams[SIDE_VISITORS];
    TeamBlock* pFielding = &aTeams[SIDE_HOME];
    GameSettings settings;

    bool bSeasonGame = false;
    bool bPlayoffGame = false;
    bool bWorldSeries = false;
    bool bAllStarGame = false;
    bool bCustomLeague = false;

    HomeRunDerbyBlock derby;
    DerbyProgress derbyProgress;
    BattingPracticeBlock battingPractice;
    PitchingPracticeBlock pitchingPractice;

    /// Where this game's lines are kept, under the key YEAR_GAME: the season's player statistics, or a quick game's
    /// own small tree from its start until its result is recorded.
    StatsTree* pStats = nullptr;
};

/// The one match; never null.
extern GameRecord* g_pGame;

/// Sets the side at bat together with `pBatting` and `pFielding`.
void Game_SetSideAtBat(GameRecord* pGame, int iSide);

/// Plain assignment leaves a copy's pointers in the original; these make them point into the copy.
void Game_CopyRecord(GameRecord* pDest, const GameRecord* pSource);
void Team_CopyBlock(TeamBlock* pDest, const TeamBlock* pSource);

/// Makes the record a new one.
void Game_ClearRecord(GameRecord* pGame);

/// The team's copy of a player, or null.
PlayerRecord* Team_FindPlayer(TeamBlock* pBlock, int id);
const PlayerRecord* Team_FindPlayer(const TeamBlock* pBlock, int id);
