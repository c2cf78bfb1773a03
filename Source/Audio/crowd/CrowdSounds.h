// The sounds of the crowd's banks, by what the home fans mean by them. Shared with the data generator.
#pragma once

/// SOUND_BANK_CROWD_GENERAL. Cheers, boos and groans each grow with their number.
enum CrowdReaction : int {
    CROWD_CLAPPING = 0,
    CROWD_APPLAUSE = 1,
    CROWD_CHEER_SMALL = 2,
    CROWD_CHEER = 3,
    CROWD_CHEER_BIG = 4,
    CROWD_ROAR = 5,
    CROWD_ROAR_BIG = 6,
    CROWD_OVATION = 7,
    CROWD_BOO_SMALL = 8,
    CROWD_BOO = 9,
    CROWD_BOO_BIG = 10,
    CROWD_SIGH = 11,
    CROWD_GROAN_SMALL = 12,
    CROWD_GROAN = 13,
    CROWD_GROAN_BIG = 14,
    CROWD_DISGUST = 15,
    CROWD_VISITOR_GROUNDER = 16,
    CROWD_HOME_WEAK_HIT = 17,
    CROWD_VISITOR_HIT = 18,
    CROWD_VISITOR_DRIVE = 19,
    CROWD_HOME_HIT = 20,
    CROWD_VISITOR_POP_UP = 23,
    CROWD_ROUTINE_CATCH = 24,
    CROWD_VISITOR_LONG_FLY = 28,
    CROWD_HOME_LONG_FLY = 29,
    CROWD_VISITOR_HOME_RUN = 30,
    CROWD_HOME_HOME_RUN = 32,
    CROWD_HOME_DRIVE = 33,
    CROWD_REACTION_COUNT = 34,
};

inline constexpr float CROWD_REACTION_SECONDS[CROWD_REACTION_COUNT] = {
    10.196f, 10.131f, 10.507f, 11.656f, 9.21f,   13.525f, 12.631f, 17.686f, 8.173f,  15.835f, 20.363f, 9.508f,
    14.373f, 7.523f,  7.0f,    17.6f,   10.356f, 5.63f,   7.418f,  11.182f, 7.639f,  7.546f,  8.689f,  7.825f,
    8.161f,  9.543f,  6.896f,  7.871f,  8.393f,  5.23f,   23.237f, 24.736f, 10.866f, 14.953f};

/// SOUND_BANK_CROWD_AMBIENT: loops, from the calmest to the most excited.
constexpr int AMBIENT_LOOP_COUNT = 8;

/// SOUND_BANK_CROWD_ORGAN. The pieces before ORGAN_DERBY are short charges.
enum OrganPiece : int {
    ORGAN_PRACTICE = 0,
    ORGAN_TRIPLE_PLAY = 5,
    ORGAN_DERBY = 9,
    ORGAN_PRE_GAME = 10,
    ORGAN_PRE_GAME_WALTZ = 11,
};

/// Takes of one remark in SOUND_BANK_CROWD_HECKLERS.
struct Heckle {
    int iFirst;
    int nTakes = 1;
};

constexpr Heckle HECKLE_THROW_IT_BACK = {0};
constexpr Heckle HECKLE_TAKE_THAT = {1};
constexpr Heckle HECKLE_HOME_RUN_ALLOWED = {2, 4};
constexpr Heckle HECKLE_RALLY = {6, 2};
constexpr Heckle HECKLE_HEADHUNTER = {9, 2};
constexpr Heckle HECKLE_SWING_AND_MISS = {11};
constexpr Heckle HECKLE_BRING_HIM_HOME = {13, 2};
constexpr Heckle HECKLE_OH_NO = {15, 2};
constexpr Heckle HECKLE_PITCH_TO_HIM = {17, 3};
constexpr Heckle HECKLE_UMPIRE = {20, 7};
constexpr Heckle HECKLE_ENCOURAGE = {35, 9};
constexpr Heckle HECKLE_NEED_RUNS = {45, 10};
constexpr Heckle HECKLE_VISITING_BATTER = {56, 16};
constexpr Heckle HECKLE_EASY_OUT = {73, 2};
constexpr Heckle HECKLE_VISITING_PITCHER = {75, 4};
constexpr Heckle HECKLE_SIT_DOWN = {80, 16};
constexpr Heckle HECKLE_GOOD_EYE = {97, 3};
constexpr Heckle HECKLE_TAKE_HIM_OUT = {100, 10};
constexpr Heckle HECKLE_THROW_STRIKES = {111, 3};
constexpr Heckle HECKLE_DROP_IT = {115, 3};
constexpr Heckle HECKLE_DELIGHT = {119, 3};
constexpr Heckle HECKLE_BIG_HIT_NOW = {122, 2};
constexpr Heckle HECKLE_RUN_ALLOWED = {126, 6};
constexpr Heckle HECKLE_SWING_THE_BAT = {133, 3};
constexpr Heckle HECKLE_DRIVE_ONE = {136, 2};
constexpr Heckle HECKLE_KEEP_RUNNING = {138};
constexpr Heckle HECKLE_THAT_WAS_OUTSIDE = {139};
constexpr Heckle HECKLE_NO_WAY = {140};
constexpr Heckle HECKLE_GOOD_CALL = {142};
constexpr Heckle HECKLE_WHERE_WAS_THAT = {143};
constexpr Heckle HECKLE_BOO = {144};
constexpr Heckle HECKLE_REGULAR = {146}; ///< The one fan who turns up once in two hundred games.
constexpr Heckle HECKLE_GLASSES = {147};

/// SOUND_BANK_CROWD_VENDORS: the calls, then the fans' answers 1 to 12.
constexpr int VENDOR_CALL_COUNT = 79;
constexpr int VENDOR_ANSWER_BASE = 79;

constexpr int WALK_UP_TUNE_COUNT = 77;
constexpr int STADIUM_SPECIAL_COUNT = 4;

/// SOUND_BANK_CROWD_FN_POSITIVE: sound i chants this first name, one that the default league's players are given.
inline constexpr const char* CHANTED_NAMES[] = {
    "Mike", "Chris", "Jorge", "Matt", "Johnny", "Dave", "Jason", "Carlos", "Brian", "Mark",   "Kevin", "Jeff",
    "Luis", "Scott", "Eric",  "Tony", "Steve",  "Juan", "Ryan",  "Danny",  "Joe",   "Miguel", "Tom"};
