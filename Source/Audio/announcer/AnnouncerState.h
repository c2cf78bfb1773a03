// The announcer's memory of the game: which remarks he has made, the season context of both clubs, the players' totals
// at the first pitch and the counters that later remarks read. Every call of the announcer reads and writes it.
//
// The flags are cleared at fixed points of the game: a new game (G), also one that is resumed (R), the start of a
// half-inning (H), of a plate appearance (A), and of each play (P). Each field says where. Teams index by side: 0 the
// home team, 1 the visitors.
#pragma once

#include "Audio/SoundBanks.h"
#include "Audio/announcer/SpeechQueue.h"
#include "base/Math.h"
#include "league/Stats.h"

#include <cstddef>
#include <cstdint>

struct PlayerRecord;

constexpr int ANNOUNCER_ROSTER = 40;
constexpr int ANNOUNCER_PITCH_KINDS = 10;

/// The flag block of the saved state, in the order in which it is stored. Flags are 0 or 1.
struct AnnouncerFlags {
    std::int32_t bWindCalled;             ///< G, H.
    std::int32_t bCountCallBlocked;       ///< A count-based pitch line was said; cleared by the pre-pitch remark.
    std::int32_t bDesignatedHitterRemark; ///< G.
    std::int32_t iReserved12;
    std::int32_t bBuntCalled;      ///< G, H, P.
    std::int32_t bFullCountCalled; ///< G, H, A.
    std::int32_t iReserved24[4];
    std::int32_t bCatchCallMade;         ///< G, H, A, P: a fielding remark of this play was made.
    std::int32_t iCatchCallFielder;      ///< The fielder whose error the play's error call was about; -1 none.
    std::int32_t bLandingCallSuppressed; ///< P.
    std::int32_t bPitcherLineCalled;     ///< G, H, P.
    std::int32_t bLandingCallMade;       ///< P.
    std::int32_t bGrounderThroughCalled; ///< G, P.
    std::int32_t abStrikeoutMilestoneCalled[3][2]; ///< G: [10, 15, 20 strikeouts][fielding team].
    std::int32_t abLeverageCalled[2];              ///< G; H for the batting team.
    std::int32_t iReserved96[4];
    std::int32_t abRunnerCall[2];        ///< G: the eighth-inning remark on runners who would tie or lead.
    std::int32_t abRunnerCallInning[6];  ///< G, H: [remark kind x 2 + batting team], see the batter-up scene.
    std::int32_t bRunnerCall4;           ///< G.
    std::int32_t bSixHitInningCalled;    ///< H.
    std::int32_t bEightHitInningCalled;  ///< H.
    std::int32_t bFourHitInningCalled;   ///< H.
    std::int32_t bLeadoffHomerCalled;    ///< G.
    std::int32_t bRunnersOnRemarkCalled; ///< G, H.
    std::int32_t bPlatoonRemarkCalled;   ///< G.
    std::int32_t bComebackRemarkCalled;  ///< G.
    std::int32_t bWildPickoffCalled;     ///< G, P.
    std::int32_t bGroundBall;            ///< G, P: the batted ball is a grounder.
    std::int32_t bFlyBall;               ///< G, P.
    std::int32_t bBallClearsWall;        ///< The measured flight clears the wall with room to spare.
    std::int32_t bCycleCallBlocked;      ///< G; A recomputes: 0 only while the batter has hit for the cycle.
    std::int32_t abCycleWatchCalled[2];  ///< G.
    std::int32_t iPlayCall[4];           ///< G, P: one flag per run scored in the play.
    std::int32_t bPickoffThrown;         ///< G, P.
    std::int32_t bRunnerAdvancePending;  ///< P.
    std::int32_t aiRunnerAdvanced[4];    ///< P.
    float fRunnerAdvanceTime;            ///< P: game time of the first note.
    std::int32_t bGapCalled;             ///< G, H, P.
    std::int32_t iReserved252;
    std::int32_t bDeepFlyCalled;            ///< G, H, P.
    std::int32_t bHomeRunCalled;            ///< G, H, P.
    std::int32_t bPopUp;                    ///< G, H, P.
    std::int32_t bIdleRemarkMade;           ///< G.
    std::int32_t bRunnerExtra1;             ///< P: the batter going for second,
    std::int32_t bRunnerExtra2;             ///< for third,
    std::int32_t bRunnerExtra3;             ///< and a runner scoring.
    std::int32_t abSeasonTeamCalled[2];     ///< G.
    std::int32_t abPennantRaceCalled[2];    ///< G.
    std::int32_t bTagUpPending;             ///< P.
    std::int32_t bBallLaunched;             ///< P.
    std::int32_t bHitByPitchCalled;         ///< P.
    std::int32_t iEjections;                ///< G.
    std::int32_t aiOpponentRunsAtEntry[2];  ///< G.
    std::int32_t abEjectedWhileFielding[2]; ///< G, the visitors' to 1.

    // Per fielding team; G, and zeroed for a team at its relief pitcher's first pitch.
    std::int32_t iFirstPitchStrikes[2];
    std::int32_t iStrikeTwoCounts[2];
    std::int32_t iFullCountPitches[2];
    std::int32_t iCountSumFive[2];
    std::int32_t iHardFastballs[2];
    std::int32_t iBadPitches[2];
    std::int32_t iGoodPitches[2];
    std::int32_t aiPitchKindStrike[2][ANNOUNCER_PITCH_KINDS];
    std::int32_t aiPitchKindOther[2][ANNOUNCER_PITCH_KINDS];

    std::int32_t bBenchWarningIssued;    ///< G.
    std::int32_t bCatchCall1;            ///< H: a knock-down or a quick recovery,
    std::int32_t bCatchCall2;            ///< an error,
    std::int32_t bCatchCall3;            ///< a wild pitch,
    std::int32_t bCatchCall4;            ///< a passed ball.
    std::int32_t bPreviousAtBatsCalled;  ///< G, A.
    std::int32_t bRallyCalled;           ///< G.
    std::int32_t bIntentionalWalkCalled; ///< G, A.
    std::int32_t iPaCallCount;           ///< A.
    std::int32_t bIntentionalWalkSpoken; ///< A: an intentional walk was begun or completed aloud.
    std::int32_t bCountRemarkMade;       ///< G, A.
    std::int32_t iReserved592;

    // The season context, G.
    std::int32_t bWildCardRace;
    std::int32_t bDivisionRace;
    std::int32_t abClinchedDivision[2];
    std::int32_t abClinchedWildCard[2];
    std::int32_t abLostDivision[2];
    std::int32_t abLostWildCard[2];
    std::int32_t abCanClinchDivision[2];
    std::int32_t abCanLoseDivision[2];
    std::int32_t abCanClinchWildCard[2];
    std::int32_t abCanLoseWildCard[2];
    std::int32_t aiTeamsAheadDivision[2]; ///< -1 unknown.
    std::int32_t aiTeamsAheadWildCard[2]; ///< -1 without a wild-card race.
    std::int32_t aiMagicDivision[2];
    std::int32_t aiMagicWildCard[2]; ///< 100 without a wild-card race.
    std::int32_t aiGamesLeft[2];

    float fWallDistanceLeft;                  ///< G: feet to the wall along the left-field line.
    float fWallDistanceRight;                 ///< G.
    std::int32_t aiPickoffThrows[3];          ///< A: to first, second and third.
    std::int32_t iReserved728[12];            ///< P.
    std::int32_t iHomeRunsInInning;           ///< G, H; A unless a home run is pending.
    std::int32_t bHomeRunPending;             ///< G, H, A.
    std::int32_t bGrandSlamRemarkDue;         ///< G, H; A unless a home run is pending.
    std::int32_t iFoulsInPlateAppearance;     ///< A.
    std::int32_t iLongFoulsInPlateAppearance; ///< A.
    std::int32_t iFillerCountdown;            ///< G to 0-4: pitches until the next filler line.
    float fMaxRunExpectancy;                  ///< H: the highest run expectancy of the half-inning.
    std::int32_t aiLargestDeficit[2];         ///< G.
    std::int32_t aiLargestLead[2];            ///< G.
    float afMaxWinProb[2];                    ///< G.
    std::int32_t bRunnerOn1st;                ///< A sets: occupied as the plate appearance began.
    std::int32_t bRunnerOn2nd;
    std::int32_t bRunnerOn3rd;
    std::int32_t iPitcherPitchCount;   ///< H: the fielding pitcher's pitch count as the half-inning began.
    std::int32_t iOutCall;             ///< H.
    std::int32_t iLeadoffSlot;         ///< H: the batting order slot that led off the half-inning.
    std::int32_t aiConsecutiveOuts[2]; ///< R: per batting team, outs in a row since its last hit, walk or hit batter.
    std::int32_t iOutStreakCalled;     ///< R.
    std::int32_t bOutStreakRemarkMade; ///< R, A.
};
static_assert(sizeof(AnnouncerFlags) == 868);
static_assert(offsetof(AnnouncerFlags, bGroundBall) == 180 && offsetof(AnnouncerFlags, bIdleRemarkMade) == 268);
static_assert(offsetof(AnnouncerFlags, iFirstPitchStrikes) == 332 &&
              offsetof(AnnouncerFlags, bBenchWarningIssued) == 548);
static_assert(offsetof(AnnouncerFlags, bWildCardRace) == 596 && offsetof(AnnouncerFlags, fWallDistanceLeft) == 708);
static_assert(offsetof(AnnouncerFlags, iHomeRunsInInning) == 776 && offsetof(AnnouncerFlags, aiConsecutiveOuts) == 852);

/// A player's career totals at the start of the game; the milestone calls add the game's to them.
struct AnnouncerStartTotals {
    std::int32_t id;
    float fHomeRuns;
    float fHits;
    float fStolenBases;
    float fWins; ///< 0 for anyone who is not a pitcher.
    float fAtBats;
};

/// What the saved game stores of the announcer.
struct AnnouncerSaveBlock {
    AnnouncerFlags flags;
    std::int32_t aiStartRuns[2]; ///< Runs of each team as the half-inning began.
    AnnouncerStartTotals aStartTotals[2][ANNOUNCER_ROSTER];
    PitchingTotals fInningPitching; ///< The half-inning's pitching line; the scorer adds to it.
};
static_assert(sizeof(AnnouncerSaveBlock) == 2900);

enum ExperienceGrade : int { EXPERIENCE_ROOKIE = 0, EXPERIENCE_REGULAR = 1, EXPERIENCE_VETERAN = 2 };

struct ExperienceEntry {
    int id = -1;
    int iGrade = EXPERIENCE_REGULAR;
};

enum ContactKind : int { CONTACT_SWING = 0, CONTACT_BUNT = 1 };

/// The bat meeting the ball, as the pitch engine saw it.
struct ContactRecord {
    int idBatter = -1;
    int iPitchResult = 0;   ///< PitchResult of the batted ball.
    int iSwingResult = 0;   ///< The play-result state at contact.
    float afLaunch[2] = {}; ///< The hit angle in degrees and the result's flag.
    int iContactKind = CONTACT_SWING;
    int iPitchKind = 0; ///< PitchType.
};

/// The announcer's measure of the current batted ball, taken as it leaves the bat.
struct BattedBallFlight {
    float fDirection = 0.0f;   ///< Degrees from home plate to where it will land.
    float fLanding = 0.0f;     ///< Feet from home plate, with the wind.
    float fWall = 0.0f;        ///< Feet to the wall in that direction.
    float fHangTime = 0.0f;    ///< Seconds.
    float fWallHeight = 0.0f;  ///< Feet.
    float fLaunchSpeed = 0.0f; ///< Feet per second.
    float fTimeAtWall = -1.0f; ///< Seconds before landing at which it passes over the wall; -1 when it lands short.
    float fHeightAtWall = 0.0f;
    bool bFairQuadrant = false; ///< It lands between the foul lines.
    float fShallowLimit = 0.0f; ///< A quarter and three quarters of the way from the infield's edge to the wall.
    float fDeepLimit = 0.0f;
    int iNearestFielder = -1; ///< To where it lands, ActorId;
    float fNearestFielderDistance = 0.0f;
    int iNearestFielderPhrase = 0;  ///< and the phrase that names his position.
    float fStillAirDistance = 0.0f; ///< Feet from home plate to where it would land without the wind.
    Vector3 avFielderStart[9] = {}; ///< Where the fielders stood as it left the bat.
};

struct AnnouncerState {
    AnnouncerSaveBlock saved;

    // Not saved.
    int aiPlayRuns[2] = {};                        ///< P: runs as the play began.
    int iPlayOuts = 0;                             ///< P; the crowd writes it too.
    const PlayerRecord* pCurrentPitcher = nullptr; ///< The fielding pitcher, noted at every new batter.
    float fDirLeftFielder = 0.0f;                  ///< P: degrees from home plate to each outfielder as the play began.
    float fDirCenterFielder = 0.0f;
    float fDirRightFielder = 0.0f;
    ExperienceEntry aExperience[2][ANNOUNCER_ROSTER];
    float fPitchRating = 0.0f;
    ContactRecord contact;
    BattedBallFlight flight;
    bool bSeriesIntro = false; ///< The intro has series lines.
    bool bAllStarGame = false;
    int iSeriesPhraseKind = 0;                        ///< SeriesKind, for the intro's series lines.
    SoundRef aLineupSentence[SPEECH_CHAIN_SIZE] = {}; ///< Stopped when the next batted ball leaves the bat.
    int nLineupSentence = 0;
    int iHitlessRemarkHalf = -1;  ///< 2 x inning + batting side of the last remark on a hitless batter,
    int iBatOnShoulderHalf = -1;  ///< on a batter who took a pitch,
    int iFreeBaseRemarkHalf = -1; ///< and on a batter who was put on base.
    const PlayerRecord* pControlRemarkPitcher = nullptr; ///< Praised for his control, once.
    const PlayerRecord* pIntroducedBatter = nullptr;     ///< The last batter introduced: the same man is not introduced
                                                     ///< twice in a row, which only a stoppage in his turn would do.
    const PlayerRecord* pReactingBatter = nullptr; ///< The last batter whose reaction to a call was remarked on.
};

extern AnnouncerState g_announcer;

/// Shorthand for the flag block.
inline AnnouncerFlags& Announcer_Flags()
{
    return g_announcer.saved.flags;
}

void Announcer_SaveState(AnnouncerSaveBlock* pOut);
void Announcer_LoadState(const AnnouncerSaveBlock* pIn);

/// The scorer's share of the half-inning's pitching line.
void Announcer_AddInningPitching(const PitchingTotals& line);

/// -1 for any index but 0 and 1.
void Announcer_GetStartScore(int iTeam, int* piRuns);

/// The per-pitcher counts, for a pitch that was not put in play. `iPitchResult` 0 is a strike.
void Announcer_CountPitcherResult(int iPitchResult, int iPitchKind, float fPitchMph);

/// Fills the career totals of both rosters at the start of a game.
void Announcer_SnapshotSeasonTotals();
void Announcer_BuildExperienceTable();

/// The player's grade on his team's table; EXPERIENCE_REGULAR when he isn't on it.
int Announcer_GetExperience(int iTeam, const PlayerRecord* pPlayer);

/// The first column of the run expectancy table, by outs (0-2) and occupied bases.
float Announcer_RunExpectancy(int iOuts, bool bFirst, bool bSecond, bool bThird);
