// One player: who he is, what he can do, and his state in the game being played. The season's player index owns the
// records; a match works on copies. The record is stored and sent as it lies in memory, so a new field takes its
// place from one of the spare arrays.
#pragma once

#include <cstddef>
#include <cstdint>

enum PlayerPosition {
    POSITION_NONE = 0,
    POSITION_PITCHER = 1,
    POSITION_CATCHER = 2,
    POSITION_FIRST_BASE = 3,
    POSITION_SECOND_BASE = 4,
    POSITION_THIRD_BASE = 5,
    POSITION_SHORTSTOP = 6,
    POSITION_LEFT_FIELD = 7,
    POSITION_CENTER_FIELD = 8,
    POSITION_RIGHT_FIELD = 9,
    POSITION_DH = 10,
    POSITION_ANY = 11, ///< Only as a filter.
};

enum PlayerLevel {
    LEVEL_MAJORS = 0,
    LEVEL_AAA = 1,
    LEVEL_AA = 2,
    LEVEL_ROOKIE = 3,
    LEVEL_CUT = 4, ///< A free agent.
    LEVEL_ANY = 5, ///< Only as a filter.
    LEVEL_INACTIVE = 6,
    LEVEL_DISABLED = 7,
    LEVEL_ANY_MINOR = 50, ///< Only as a filter: every level but the Majors.
    LEVEL_DRAFT_POOL = 156,
};

enum PlayerStatus {
    STATUS_AVAILABLE = 0,
    STATUS_IN_GAME = 1,
    STATUS_DONE = 5, ///< Taken out; he may not come back.
    STATUS_WARMING_UP = 6,
    STATUS_INJURED = 7,
    STATUS_RESTING = 8, ///< Given the day off, but available.
    STATUS_EJECTED = 9,
};

enum PitcherRole { ROLE_NONE = 0, ROLE_STARTER = 1, ROLE_BENCH = 2, ROLE_RELIEVER = 3, ROLE_CLOSER = 4 };

/// How a player throws or bats; in rates and statistics, the opponent's hand.
enum Hand { HAND_LEFT = 0, HAND_RIGHT = 1, HAND_SWITCH = 2, HAND_BOTH = 2 };

enum PitchType {
    PITCH_NONE = 0,
    PITCH_FASTBALL = 1,
    PITCH_CURVE = 2,
    PITCH_SLIDER = 3,
    PITCH_CHANGE_UP = 4,
    PITCH_KNUCKLEBALL = 5,
    PITCH_SPLIT_FINGER = 6,
    PITCH_SINKER = 7,
    PITCH_FORKBALL = 8,
    PITCH_SCREWBALL = 9,
};

enum SkinTone { SKIN_NONE = 0, SKIN_LIGHT = 1, SKIN_MEDIUM = 2, SKIN_DARK = 3 };
enum BodyType { BODY_NORMAL = 0, BODY_BULKY = 2, BODY_MUSCULAR = 3 };

constexpr int NO_PLAYER = -1;
constexpr int NO_TEAM = -1;
constexpr int NO_NAME_SLOT = 255;
constexpr int MAX_PITCH_ROWS = 6;
constexpr int NUM_POSITIONS = 10;

/// The Majors, AAA, AA and Rookie.
constexpr int NUM_LEVELS = 4;

/// When a club meets itself, the visitors' copies have this added to their ids. Real players stay below it.
constexpr int MIRROR_ID_OFFSET = 10000;

/// Ids from here on are temporary All-Star copies.
constexpr int FIRST_ALL_STAR_ID = 20000;

/// From this much fatigue a player counts as tired.
constexpr float TIRED_FATIGUE = 0.01f;

/// Average, on-base and slugging, each indexed by the opponent's Hand.
struct RateSplits {
    float afAverage[2] = {};
    float afOnBase[2] = {};
    float afSlugging[2] = {};
};

/// One rate for both hands, by how often each is faced.
constexpr float Player_BlendHands(const float (&afRate)[2])
{
    return 0.728f * afRate[HAND_RIGHT] + 0.272f * afRate[HAND_LEFT];
}

/// The rate against a Hand, or for HAND_BOTH the blend.
constexpr float Player_RateAgainst(const float (&afRate)[2], int iHand)
{
    return iHand == HAND_BOTH ? Player_BlendHands(afRate) : afRate[iHand];
}

/// A typical season of a batter, or of the batters a pitcher faces. It gives the mix of extra-base hits and the share
/// of outs that are strikeouts; how often he hits and walks comes from the RateSplits.
struct ProfileLine {
    float fGames = 0;
    float fAtBats = 0;
    float fHits = 0;
    float fDoubles = 0;
    float fTriples = 0;
    float fHomeRuns = 0;
    float fWalks = 0;
    float fStrikeouts = 0;
};

/// One pitch of a repertoire.
struct PitchRow {
    std::uint8_t iType = PITCH_NONE; ///< PitchType.
    std::uint8_t aSpare[3] = {};
    float fUsage = 0;   ///< Share of his pitches; the rows add up to 1.
    RateSplits allowed; ///< What batters do against it.
};

struct PlayerRecord {
    char achLastName[16] = {};
    char achFirstName[16] = {};
    std::uint8_t iLastNameSlot = NO_NAME_SLOT; ///< In this game's announcer banks.
    std::uint8_t iFullNameSlot = NO_NAME_SLOT;
    std::int16_t id = NO_PLAYER;
    std::int16_t iPhoto = -1;    ///< -1 none.
    std::int8_t iTeam = NO_TEAM; ///< Season team index.
    std::int8_t iUniform = -1;   ///< -1 none.
    std::int8_t iAge = 0;
    std::uint8_t spare41 = 0;
    std::int16_t iHeadId = 0; ///< Appearance id of his own head; 0 takes a default one.

    float fRunProduction = 0; ///< Derived. Regulars reach about 10, stars 15 and more.
    float fOverall = 0;       ///< Derived. His worth now and in the years to come, on the same scale.
    float fGlove = 0;         ///< Derived. 0 is an average fielder, above 0.2 a good one.

    std::uint8_t iHeight = 0;             ///< Inches.
    std::int8_t iSkin = SKIN_NONE;        ///< SkinTone.
    std::uint8_t bFacialHair = 0;         ///< The looks flag.
    std::uint8_t iBodyType = BODY_NORMAL; ///< BodyType.
    std::int16_t iWeight = 0;             ///< Pounds.
    std::uint8_t iStance = 0;             ///< Batting style; 5 or more is a signature batter.
    std::uint8_t iBatterLook = 0;         ///< The model's batter style key; 0 counts as 1.

    std::int16_t nInjuryDays = 0;
    std::int16_t nLastAbsenceDays = 0; ///< Until the announcer has remarked on his return.
    std::int16_t nSuspensionDays = 0;
    std::uint8_t iInjury = 0; ///< InjuryKind of his last injury.
    std::uint8_t spare71 = 0;
    std::int16_t iDisabledListDay = 0; ///< The season day on which he last went on the disabled list.
    std::uint8_t aSpare74[3] = {};
    std::uint8_t iLevel = LEVEL_MAJORS; ///< PlayerLevel.
    std::int16_t iCallUpDay = 0;        ///< The season day on which he last came up to the Majors.
    float fFatigue = 0;                 ///< His condition: 0 is fresh.

    std::uint8_t iStatus = STATUS_AVAILABLE;     ///< PlayerStatus.
    std::uint8_t iRole = ROLE_NONE;              ///< PitcherRole.
    std::int8_t iMainPosition = POSITION_NONE;   ///< PlayerPosition.
    std::int8_t iSeasonPosition = POSITION_NONE; ///< Where the season lineup has him.
    std::uint8_t iThrows = HAND_RIGHT;
    std::uint8_t iBats = HAND_RIGHT;
    std::uint8_t aSpare90[2] = {};

    float fReaction = 0;                     ///< Derived, 0 to 10.
    float fArm = 0;                          ///< 1 to 10; a pitcher's velocity too.
    float fSpeed = 0;                        ///< On the bases, 1 to 10.
    float fFieldingSpeed = 0;                ///< Derived, 1 to 10.
    float fCatcherArm = 0;                   ///< Derived: the share of his arm that he has behind the plate, 0 to 1.
    float fInfieldRange = 0;                 ///< 1 to 10.
    float fOutfieldRange = 0;                ///< 1 to 10.
    float fHands = 0;                        ///< His fielding rating, or sure hands: 0 to 1.
    float afFamiliarity[NUM_POSITIONS] = {}; ///< 0 to 1, indexed by PlayerPosition less one.
    std::uint8_t aSpare164[72] = {};

    float fGroundBallShare = 0; ///< Of the balls he hits.
    float fPullShare = 0;
    float fMiddleShare = 0;
    float fOppositeShare = 0;
    RateSplits batting;
    ProfileLine battingLine;
    std::uint8_t aSpare308[36] = {};

    ProfileLine pitchingLine;
    float fEndurance = 0;            ///< Stamina, 1 to 10: good for 14 pitches a point.
    float fPitchGroundBallShare = 0; ///< Of the balls hit against him.

    // This game only.
    float fWarmUp = 0; ///< 0 cold, 1 ready.
    std::int16_t nPitchesThrown = 0;
    std::int16_t nBallsThrown = 0;
    std::uint8_t nGroundBalls = 0;
    std::uint8_t nFlyBalls = 0;
    std::int8_t iAppearanceOrder = 0;    ///< 1 for the starter, 2 for the first reliever; 0 has not pitched.
    std::uint8_t bMoundVisitAllowed = 0; ///< He may be visited again without being taken out.
    float fBattingOrderKey = 0;          ///< 1 to 9 for starters, a fraction more for each who followed; 0 none.
    float fWinProbabilityAdded = 0;
    std::uint8_t aSpare404[76] = {};

    std::uint8_t nPitchTypes = 0;
    std::uint8_t aSpare481[3] = {};
    PitchRow aPitches[MAX_PITCH_ROWS];
    std::int8_t iDelivery = 0; ///< Pitcher style; 4 or more is a signature pitcher.
    std::uint8_t aSpare677[3] = {};
    std::int32_t bSaveByLead = 0;     ///< He came into this game with a lead of 1 to 3 runs,
    std::int32_t bSaveByTyingRun = 0; ///< or with the tying run on base, at bat or on deck.
    std::int32_t bAlwaysStretch = 0;  ///< Works from the stretch even with the bases empty.
    std::uint8_t aSpare692[56] = {};

    // Where he plays in this game, and how well.
    std::int8_t iPosition = POSITION_NONE;
    std::uint8_t aSpare749[3] = {};
    float fPositionRange = 0;
    float fPositionFielding = 0;
    std::uint8_t aSpare760[8] = {};
};

static_assert(sizeof(PitchRow) == 32 && sizeof(PlayerRecord) == 768);
static_assert(offsetof(PlayerRecord, id) == 34 && offsetof(PlayerRecord, fRunProduction) == 44);
static_assert(offsetof(PlayerRecord, iSkin) == 57 && offsetof(PlayerRecord, nInjuryDays) == 64);
static_assert(offsetof(PlayerRecord, iLevel) == 77 && offsetof(PlayerRecord, iMainPosition) == 86);
static_assert(offsetof(PlayerRecord, fArm) == 96 && offsetof(PlayerRecord, battingLine) == 276);
static_assert(offsetof(PlayerRecord, fEndurance) == 376 && offsetof(PlayerRecord, nPitchesThrown) == 388);
static_assert(offsetof(PlayerRecord, aPitches) == 484 && offsetof(PlayerRecord, bSaveByLead) == 680);
static_assert(offsetof(PlayerRecord, iPosition) == 748 && offsetof(PlayerRecord, fPositionFielding) == 756);

enum PlayerKind { PLAYER_KIND_UNKNOWN = -1, PLAYER_KIND_BATTER = 0, PLAYER_KIND_PITCHER = 1 };

PlayerKind Player_GetKind(const PlayerRecord* pPlayer);

inline bool Player_IsPitcher(const PlayerRecord* pPlayer)
{
    return pPlayer->iMainPosition == POSITION_PITCHER;
}

/// Without a club, and neither waiting for the draft nor an All-Star copy: free to sign.
inline bool Player_IsFreeAgent(const PlayerRecord& player)
{
    return player.iTeam == NO_TEAM && player.iLevel != LEVEL_DRAFT_POOL && player.id < FIRST_ALL_STAR_ID;
}

/// NO_PLAYER for null.
inline int Player_GetId(const PlayerRecord* pPlayer)
{
    return pPlayer ? pPlayer->id : NO_PLAYER;
}

/// Whether he is done, injured or ejected, and so lost to the game being played.
bool Player_IsOutOfGame(const PlayerRecord* pPlayer);

/// Whether he still has days of an injury or a suspension to sit out.
bool Player_IsSidelined(const PlayerRecord* pPlayer);

/// The number of pitch types in his repertoire.
int Player_GetPitchCount(const PlayerRecord* pPlayer);
void Player_SetPitchCount(PlayerRecord* pPlayer, int nPitchTypes);

/// What batters do against all his pitches together, weighted by usage.
RateSplits Player_GetAllowedRates(const PlayerRecord* pPlayer);

/// Removes dots, blanks and quotes in place, as the photo files are named.
void Player_StripNameForFile(char* pszName);

/// Whether a record from a file or a peer is safe to use: texts end, codes and counts are in range, numbers finite.
bool Player_IsValid(const PlayerRecord& player);
