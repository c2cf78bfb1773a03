// The options of a game, a season and the playoffs. All three are stored and sent as they lie in memory.
#pragma once

#include <cstddef>
#include <cstdint>

enum DHRule { DH_RULE_AL_ONLY = 0, DH_RULE_NL_ONLY = 1, DH_RULE_BOTH = 2, DH_RULE_NONE = 3 };
enum GameSpeed { PACE_SLOWEST = 0, PACE_SLOW = 1, PACE_NORMAL = 2, PACE_FAST = 3, PACE_FASTEST = 4 };
enum TimeOfDay { TIME_NIGHT = 0, TIME_DAY = 1 };
enum SkillLevel { SKILL_ROOKIE = 0, SKILL_TRIPLE_A = 1, SKILL_PRO = 2, SKILL_ALL_STAR = 3, SKILL_MVP = 4 };

enum AutoReplays {
    REPLAYS_NONE = 0,
    REPLAYS_HOME_RUNS = 1,
    REPLAYS_HOME_RUNS_AND_STRIKEOUTS = 2,
    REPLAYS_FEW = 3,
    REPLAYS_MANY = 4,
};

constexpr int NUM_VOLUME_LEVELS = 8;
constexpr int MAX_VOLUME_LEVEL = 9;
constexpr int GAME_SETTINGS_MARK = 255;

struct GameSettings {
    std::int32_t iInnings = 9;
    std::int32_t iDHRule = DH_RULE_AL_ONLY;
    std::int32_t bUseDH = 0; ///< In this game; GameDay_SetDesignatedHitter decides.
    std::int32_t bWind = 1;
    std::int32_t bRain = 0;
    std::int32_t bInjuries = 1;
    std::int32_t bGuessPitch = 1;
    std::int32_t bErrors = 1;
    std::int32_t iGameSpeed = PACE_NORMAL;
    std::int32_t iHighlights = REPLAYS_MANY; ///< AutoReplays.
    std::int32_t bPitcherWarmup = 0;         ///< Pitcher fatigue and bullpen warm-ups.
    std::int32_t bOnePitchMode = 0;
    std::int32_t bVariableUmpire = 1;
    std::int32_t iDayNight = TIME_DAY;
    std::int32_t bBatterWalkUp = 1;
    std::int32_t bPlayerNames = 0;                                       ///< Labels on the fielders.
    std::int32_t aiVolume[NUM_VOLUME_LEVELS] = {5, 5, 5, 5, 5, 5, 5, 5}; ///< 0 to 9, by VolumeCategory.
    std::int32_t b3DSound = 0;
    std::int32_t bEAX = 0;
    std::int32_t iMark = GAME_SETTINGS_MARK; ///< Never anything else.
    std::int32_t bSimulated = 0;             ///< The game is played without its presentation.
    std::int32_t bAttract = 0;
    std::int32_t iAttractDelay = 30000;      ///< Milliseconds.
    std::int32_t iAttractRunLength = 120000; ///< Milliseconds.
    std::int32_t bAttractArmed = 0;
    std::int32_t aiAttractSpare[2] = {};
    std::int32_t bSeasonGame = 0;
    std::int32_t bPlayoffGame = 0;
    std::int32_t bMoveablePitcher = 0;
    std::int32_t bMoundVisits = 1;
    std::int32_t bCarryFatigue = 1; ///< Players bring their fatigue along; 0 outside season and playoff games.
};

/// Which levels a club keeps stocked with players.
enum KeptLevels { KEEP_MAJORS = 0, KEEP_MAJORS_AND_AAA = 1, KEEP_ALL_LEVELS = 2 };

/// The events that stop a run of simulated games.
enum Interruption {
    INTERRUPT_NOT_FIRST = 0,
    INTERRUPT_5_GAMES_BACK = 1,
    INTERRUPT_10_GAMES_BACK = 2,
    INTERRUPT_TRADE_OFFERED = 3,
    INTERRUPT_PLAYER_INJURED = 4,
    INTERRUPT_PLAYER_HEALED = 5,
    INTERRUPT_CPU_ROSTER_MOVES = 6,
    INTERRUPT_ROSTERS_EXPAND = 7,
    NUM_INTERRUPTIONS = 8,
};

struct SeasonOptions {
    std::int32_t iRosterSource = 0; ///< Position in the season options' roster list.
    std::int32_t nGames = 162;
    std::int32_t iSkill = SKILL_PRO;
    std::int32_t bCareerStats = 1;
    std::int32_t iKeptLevels = KEEP_ALL_LEVELS;
    std::int32_t bCpuTradeApproval = 1; ///< A computer-managed club has to accept a trade.
    std::int32_t bCpuTrades = 1;
    std::int32_t iRosterSize = 25; ///< In the Majors, until the rosters expand.
    GameSettings settings;         ///< What season and playoff games are played with.
    std::int32_t bCloseAfterPlayoffs = 1;
    std::int32_t bSaveBoxScores = 1;
    std::int32_t abInterrupt[NUM_INTERRUPTIONS] = {};
    std::int32_t bAutoManageMinors = 1; ///< For the clubs that people manage.
    /// An ejected man sits out the rest of his game alone, and no suspension is served. Stored this way round so
    /// that the options of older files, with 0 here, keep their suspensions.
    std::int32_t bNoSuspensions = 0;
    std::int32_t aiSpare[1] = {};
};

struct PlayoffOptions {
    SeasonOptions options;
    std::int32_t nHumanTeams = 1;
    std::int32_t nTeams = 8; ///< 2, 4 or 8.
};

static_assert(sizeof(GameSettings) == 156 && sizeof(SeasonOptions) == 240 && sizeof(PlayoffOptions) == 248);
static_assert(offsetof(GameSettings, aiVolume) == 64 && offsetof(GameSettings, bAttract) == 112);
static_assert(offsetof(SeasonOptions, settings) == 32 && offsetof(SeasonOptions, abInterrupt) == 196);

/// Copies what belongs to this machine and not to the game: volumes, sound switches and attract mode.
void Settings_CopyMachineSettings(GameSettings* pTarget, const GameSettings& source);
void Settings_CopyAttractSettings(GameSettings* pTarget, const GameSettings& source);

/// Whether a block from a file or a peer has every count and list position in range.
bool Settings_AreValid(const GameSettings& settings);
bool Settings_AreValid(const SeasonOptions& options);
