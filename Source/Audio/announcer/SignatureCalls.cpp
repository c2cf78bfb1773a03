// The announcer's special remarks: the situation as a batter steps in, streaks and records, the way a hit was struck,
// the pitcher's patterns, and colour lines on the ballpark, the clubs and the sky for the opening. Each lookup
// answers with a phrase, or with SIGNATURE_CALL_NONE, and Announcer_SaySignatureCall says it.
#include "Audio/announcer/CallGroups.h"
#include "Audio/announcer/CallKit.h"
#include "Audio/announcer/Calls.h"
#include "Audio/announcer/StarTables.h"
#include "field/ball/Ball.h"
#include "field/ball/PitchFlight.h"
#include "field/runners/Runner.h"
#include "game/Batter.h"
#include "game/EventLog.h"
#include "game/PitchBat.h"
#include "game/ScoreBook.h"
#include "game/Scoring.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Turns the state of the game into phrase numbers, with NO_CALL standing for silence.
// Announcer_TakePitchSnapshot stores the outs, runners and score as a plate appearance opens, and
// the score as a half-inning closes, in g_signature. The situation, hit, advance and inning
// lookups then set that snapshot against the live game, so it has to be taken before they run. The
// same memory gathers exit speed and pitch location during the plate appearance, and what has
// already been remarked on. A remark is marked as used when it is chosen, not when
// Announcer_SaySignatureCall speaks it.
constexpr int NO_CALL = SIGNATURE_CALL_NONE;
constexpr int LAST_RECORD_YEAR = 2000;
// In feet per second, about 51 miles an hour. A ball at exactly this speed still counts as soft.
constexpr float SOFT_CONTACT_FPS = 75.0f;
constexpr int NUM_STANDARD_CLUBS = 30;

/// The plate appearance as it began.
struct PlateAppearanceStart {
    bool bTaken = false;
    int aiRuns[NUM_SIDES] = {};
    int iOuts = 0;
    bool abOnBase[3] = {}; ///< First, second, third.
};

// Outlives single pitches and plate appearances. Announcer_TakePitchSnapshot clears the per-batter
// part, while the half-inning marks stay and go stale by themselves once the half-inning number
// moves on.
struct SignatureMemory {
    PlateAppearanceStart start;
    // Score of both sides when the last half-inning closed, which is also the score the current
    // one started from.
    int aiLastInningRuns[NUM_SIDES] = {};
    // Below zero means no exit speed has been recorded in this plate appearance, so readers must
    // test for -1 before comparing.
    float fLaunchSpeed = -1.0f;
    int nInsideInARow = 0;
    int nOutsideInARow = 0;
    int nInsideTotal = 0;
    int nOutsideTotal = 0;
    int iLastSituation = NO_CALL; ///< The last situation remark, either take, and its half-inning.
    int iSituationHalf = -1;
    const PlayerRecord* pHundredPitcher = nullptr; ///< Who has heard about his hundredth pitch.
    bool bBasesLoadedSaid = false;                 ///< In this plate appearance.
    int iThreeStraightHalf = -1;                   ///< The half-inning of the last three-straight remark.
    int iGettingAwayHalf = -1;                     ///< Likewise for the big-inning remark,
    int iLongInningHalf = -1;                      ///< and for the long-inning one.
};

SignatureMemory g_signature;

// Indexed by stadium number. An entry is the first of two takes and the second is the next number
// up, so index 0 yields 2167 or 2168. The order must follow the stadium numbering.
constexpr std::array<int, 45> STADIUM_LINES = {
    2167, 2149, 2207, 2189, 2199, 2205, 2153, 2197, 2155, 2159, 2145, 2163, 2157, 2123, 2201,
    2175, 2165, 2185, 2203, 2133, 2129, 2119, 2137, 2193, 2127, 2125, 2135, 2141, 2177, 2191,
    2169, 2143, 2147, 2161, 2195, 2173, 2179, 2151, 2131, 2139, 2121, 2181, 2171, 2183, 2187,
};

// Indexed by season team, with the same pairing of takes as the stadium lines: team 0 yields 2400
// or 2401.
constexpr std::array<int, NUM_STANDARD_CLUBS> CLUB_LINES = {
    2400, 2402, 2432, 2452, 2448, 2404, 2410, 2414, 2420, 2426, 2394, 2434, 2442, 2450, 2398,
    2416, 2428, 2430, 2436, 2406, 2408, 2418, 2424, 2438, 2446, 2396, 2412, 2422, 2440, 2444,
};

// Indexed by sky number. Several skies share a line, and these are single takes, so they must not
// go through Either.
constexpr std::array<int, 10> SKY_LINES = {
    PHRASE_SKY_DAY,  PHRASE_SKY_OVERCAST,       PHRASE_SKY_DAY,  PHRASE_SKY_OVERCAST, PHRASE_SKY_DAY,
    PHRASE_SKY_HAZE, PHRASE_SKY_LATE_AFTERNOON, PHRASE_SKY_HAZE, PHRASE_SKY_NIGHT,    PHRASE_SKY_NIGHT_DAMP,
};

/// One of two takes.
int Either(int iFirst)
{
    // Relies on the second take being numbered directly after the first; a phrase without such a
    // partner has to be returned as it is.
    return Announcer_Draw() < 0.5f ? iFirst : iFirst + 1;
}

/// One of n takes in a row.
int OneOf(int iFirst, int n)
{
    // The clamp matters when the draw comes out at exactly 1: with n = 3 the product is 3, one
    // past the last take, and min brings it back to 2. n must be at least 1, since 0 would give
    // iFirst - 1.
    return iFirst + std::min(static_cast<int>(Announcer_Draw() * n), n - 1);
}

bool Chance(float fProbability)
{
    return Announcer_Draw() < fProbability;
}

bool IsNormalGame()
{
    return g_pGame->iMode == GAME_MODE_NORMAL;
}

// Looks from third down to first, so the first occupied base found is the most advanced one. Reads
// the live runners, unlike StartRunnerCount, and returns 0 with the bases empty.
int LeadRunnerBase()
{
    for (int iBase = 3; iBase >= 1; --iBase) {
        if (g_pGame->apRunners[iBase - 1]) {
            return iBase;
        }
    }
    return 0;
}

// Counts from the snapshot, so the answer holds still while the runners move during the play.
int StartRunnerCount()
{
    const PlateAppearanceStart& start = g_signature.start;
    return start.abOnBase[0] + start.abOnBase[1] + start.abOnBase[2];
}

// A side with no pitcher set counts as not having its starter in; without that test two null
// pointers would compare equal.
bool IsStarterIn(int iSide)
{
    const TeamBlock& team = g_pGame->aTeams[iSide];
    return team.pPitcher && team.pPitcher == team.pStartingPitcher;
}

// ---- The situation as a batter steps in

struct Situation {
    // Positive when the batting team leads: batting 2, fielding 5 gives a = -3 and d = 3.
    int a; ///< Batting team's runs less the fielding team's.
    int d; ///< Its size.
    int R; ///< Runners as the plate appearance began.
    int n; ///< Base of the lead runner.
    int O; ///< Outs.
    int S; ///< Runs of this half-inning.
    bool bStarter;
    int iSlot;
};

// Mixes two sources: R comes from the snapshot, while the lead runner, outs and score are live. It
// is meaningful as the batter steps in, while the two still agree.
Situation ReadSituation()
{
    const GameRecord& game = *g_pGame;
    const int a = Call_BattingRuns() - Call_FieldingRuns();
    return {.a = a,
            .d = std::abs(a),
            .R = StartRunnerCount(),
            .n = LeadRunnerBase(),
            .O = game.iOuts,
            .S = g_scoring.halfInning.iRuns,
            .bStarter = IsStarterIn(1 - game.iSideAtBat),
            .iSlot = game.pBatting->iBatter};
}

// Innings one to three. Branches on the lead runner's base, then on outs, score and the runs
// already in. The order of the tests carries meaning, because later branches rely on what earlier
// ones have returned.
int EarlySituation(const Situation& s)
{
    if (s.n == 1 && s.O >= 2) {
        // Runs in the half-inning decide first. Two outs, S = 1 and a three-run gap gives the
        // three-run-game line, but with S = 3 the same gap gives the big-inning line.
        return s.S == 0   ? PHRASE_EARLY_TWO_OUT_RUNNER_ON_FIRST
               : s.S >= 3 ? Either(PHRASE_EARLY_BIG_INNING_TWO_OUTS)
               : s.d == 3 ? Either(PHRASE_EARLY_TWO_OUT_THREE_RUN_GAME)
                          : NO_CALL;
    }
    if (s.n == 1) {
        // Works on the size of the gap, so a team up by two and a team down by two get the same
        // lines. Every path in here returns, which takes gaps of two and three out of the tests
        // below.
        if (s.d == 2 || s.d == 3) {
            if (s.S == 0) {
                return Either(PHRASE_EARLY_CHANCE_WITH_RUNNER_ON);
            }
            if (s.S >= 3) {
                return s.bStarter ? PHRASE_EARLY_BIG_INNING_STARTER_IN : Either(PHRASE_EARLY_BIG_INNING_BULLPEN);
            }
            return Either(PHRASE_EARLY_SOMETHING_GOING);
        }
        if (s.a < 3) {
            if (s.a == 1 && s.S == 0) {
                return s.iSlot >= 1 && s.iSlot <= 5 ? Either(PHRASE_EARLY_UP_ONE_HEART_OF_ORDER)
                                                    : Either(PHRASE_EARLY_UP_ONE_RUNNER_ON);
            }
            return s.a == -1 && s.S == 0 ? Either(PHRASE_EARLY_TYING_RUN_ON_FIRST) : NO_CALL;
        }
        // With gaps of two and three gone and a < 3 returned above, the batting team leads by at
        // least four here.
        if (s.S > 2) {
            return s.bStarter ? Either(PHRASE_EARLY_BLOWING_IT_OPEN) : PHRASE_EARLY_PILING_ON_BULLPEN;
        }
        return NO_CALL;
    }
    if (s.n == 2) {
        if (s.a == 0) {
            return Either(PHRASE_EARLY_SCORING_POSITION_TIE);
        }
        if (s.a == 1) {
            return Either(PHRASE_EARLY_ADD_TO_ONE_RUN_LEAD);
        }
        if (s.a < -1) {
            return Either(PHRASE_EARLY_BEHIND_SCORING_POSITION);
        }
        if (s.a > 1) {
            return Either(PHRASE_EARLY_LOOKING_FOR_MORE);
        }
        // Ties, leads and deficits of two or more have returned, so the batting team is down by
        // exactly one.
        if (s.S == 0) {
            return Either(PHRASE_EARLY_TYING_RUN_IN_SCORING_POSITION);
        }
        return s.iSlot >= 2 && s.iSlot <= 4 ? Either(PHRASE_EARLY_TYING_RUN_MIDDLE_OF_ORDER) : NO_CALL;
    }
    if (s.n == 3) {
        // Compares the snapshot count, not the live bases. With a lead runner on third, R = 3
        // means the bases were loaded when the plate appearance began.
        if (s.R == 3) {
            if (s.O == 0) {
                return Either(PHRASE_EARLY_LOADED_NOBODY_OUT);
            }
            if (s.O == 1) {
                return s.S >= 3 ? Either(PHRASE_EARLY_LOADED_ONE_OUT_BIG_INNING) : Either(PHRASE_EARLY_LOADED_ONE_OUT);
            }
            return s.a < 0 && s.S == 0 ? Either(PHRASE_EARLY_LOADED_TWO_OUTS_TRAILING) : NO_CALL;
        }
        // Third is occupied but the bases are not full. With two outs this falls through to
        // silence.
        if (s.O < 2) {
            return s.a == -1  ? Either(PHRASE_EARLY_TYING_RUN_ON_THIRD)
                   : s.a == 0 ? Either(PHRASE_EARLY_GO_AHEAD_RUN_ON_THIRD)
                              : NO_CALL;
        }
    }
    return NO_CALL;
}

// From the seventh inning on, extra innings included. The lines lean on close scores, so several
// lopsided cases that speak earlier in the game are silent here.
int LateSituation(const Situation& s)
{
    if (s.n == 1) {
        if (s.O == 0 && s.d <= 1) {
            return Either(PHRASE_LATE_CLOSE_RUNNER_ON_NOBODY_OUT);
        }
        if (s.O < 2) {
            // A one-run game with nobody out has already returned, so these two lines are heard
            // with one out.
            return s.a == -1  ? Either(PHRASE_LATE_DOWN_ONE_TYING_RUN_ON)
                   : s.a == 1 ? Either(PHRASE_LATE_INSURANCE_RUNNER_ON)
                              : NO_CALL;
        }
        return NO_CALL;
    }
    if (s.n == 2) {
        // The lead runner is on second, and the snapshot adds the man on first. A deficit of one,
        // or any lead, matches nothing inside and goes on to the general lines below.
        if (g_signature.start.abOnBase[0]) {
            const bool bStarters = IsStarterIn(SIDE_HOME) && IsStarterIn(SIDE_VISITORS);
            const int iRuns = Call_BattingRuns();
            if (s.a < -2) {
                return Either(PHRASE_LATE_TWO_ON_LONG_WAY_BACK);
            }
            if (s.a == 0) {
                // The score is tied here, so the batting side's runs stand for both teams: 0 means
                // 0-0, and the next test accepts up to 3-3.
                if (bStarters && iRuns == 0) {
                    return Either(PHRASE_LATE_SCORELESS_STARTERS_GOING);
                }
                if (bStarters && iRuns <= 3) {
                    return Either(PHRASE_LATE_LOW_SCORING_STARTERS_GOING);
                }
                return Either(PHRASE_LATE_TIE_GO_AHEAD_IN_SCORING_POSITION);
            }
            if (s.a == -2) {
                return Either(PHRASE_LATE_DOWN_TWO_MEN_ON);
            }
        }
        // Ties and deficits of two or more reach this point with first base empty, since the block
        // above returns for them. Down by exactly one stays silent.
        return s.a == 0   ? Either(PHRASE_LATE_TIE_GO_AHEAD_IN_SCORING_POSITION)
               : s.a == 1 ? Either(PHRASE_LATE_INSURANCE_IN_SCORING_POSITION)
               : s.a < -1 ? Either(PHRASE_LATE_NEED_A_RALLY)
                          : NO_CALL;
    }
    if (s.n == 3) {
        if (s.R == 3) {
            if (s.O == 0) {
                return s.a == 0  ? Either(PHRASE_LATE_LOADED_NOBODY_OUT_TIE)
                       : s.a < 0 ? Either(PHRASE_LATE_LOADED_NOBODY_OUT_TRAILING)
                                 : NO_CALL;
            }
            if (s.O == 2 && s.S == 0) {
                return s.a < 0   ? Either(PHRASE_LATE_LOADED_TWO_OUTS_TRAILING)
                       : s.a > 0 ? Either(PHRASE_LATE_LOADED_TWO_OUTS_PUT_IT_AWAY)
                                 : NO_CALL;
            }
            return NO_CALL;
        }
        if (s.O < 2) {
            return s.a == -1  ? Either(PHRASE_LATE_TYING_RUN_ON_THIRD)
                   : s.a == 0 ? Either(PHRASE_LATE_GO_AHEAD_RUN_ON_THIRD)
                              : NO_CALL;
        }
    }
    return NO_CALL;
}

// Innings four to six with the lead runner on first. Nobody out in a one-run or tied game, and two
// outs in any game, return early; what follows covers one out, plus nobody out with a gap of two
// or more.
int MiddleRunnerOnFirst(const Situation& s)
{
    if (s.O == 0 && s.d <= 1) {
        return s.iSlot >= 1 && s.iSlot <= 4 ? Either(PHRASE_MIDDLE_NOBODY_OUT_HEART_OF_ORDER)
                                            : Either(PHRASE_MIDDLE_NOBODY_OUT_RUNNER_ON);
    }
    if (s.O >= 2) {
        if (s.d != 3) {
            // A tie with runs in this half-inning means the batting team trailed when it began:
            // down 2, scored 2, now level.
            return s.a == 0 && s.S > 0   ? Either(PHRASE_MIDDLE_TIED_IT_THIS_INNING)
                   : s.a != 0 && s.S > 2 ? Either(PHRASE_MIDDLE_BIG_INNING_TWO_OUTS)
                                         : NO_CALL;
        }
        return s.S < 3 ? Either(PHRASE_MIDDLE_TWO_OUT_THREE_RUN_GAME) : NO_CALL;
    }
    if (s.a == 1) {
        return Either(PHRASE_MIDDLE_UP_ONE_RUNNER_ON);
    }
    if ((s.a == 2 || s.a == 3) && s.S == 0 && s.bStarter) {
        return Either(PHRASE_MIDDLE_ADD_ON_AGAINST_STARTER);
    }
    // The deficit stays the same while the wording follows S: nothing in yet, one or two runs, or
    // three and more. Once a reliever is in, this block is skipped and S > 2 is judged below.
    if ((s.a == -2 || s.a == -3) && s.bStarter) {
        return s.S == 0   ? Either(PHRASE_MIDDLE_TRAILING_MAN_ON_AGAINST_STARTER)
               : s.S <= 2 ? OneOf(PHRASE_MIDDLE_CHIPPING_AWAY_A, 4)
                          : Either(PHRASE_MIDDLE_GETTING_TO_STARTER);
    }
    if (s.a == -1 && s.S == 0) {
        return Either(PHRASE_MIDDLE_TYING_RUN_ON_FIRST);
    }
    if (s.S > 2) {
        if (s.bStarter) {
            return s.a >= 3 ? Either(PHRASE_MIDDLE_POURING_IT_ON_STARTER) : NO_CALL;
        }
        // Leads of three or more are taken first, which leaves a lead of two or a deficit of two
        // or three for the second line.
        return s.a >= 3               ? Either(PHRASE_MIDDLE_POURING_IT_ON_BULLPEN)
               : s.d == 2 || s.d == 3 ? Either(PHRASE_MIDDLE_BULLPEN_NOT_HELPING)
                                      : NO_CALL;
    }
    return NO_CALL;
}

int MiddleSituation(const Situation& s)
{
    if (s.n == 1) {
        return MiddleRunnerOnFirst(s);
    }
    if (s.n == 2) {
        // Needs a wide gap as well as two men on with nobody out. Down by two, for instance,
        // matches neither test and gets the plain trailing line below.
        if (g_signature.start.abOnBase[0] && s.O == 0) {
            if (s.a < -2) {
                return Either(PHRASE_MIDDLE_TWO_ON_NOBODY_OUT_TRAILING);
            }
            if (s.a >= 3) {
                return Either(PHRASE_MIDDLE_TWO_ON_NOBODY_OUT_BLOW_IT_OPEN);
            }
        }
        return s.a < -1                ? Either(PHRASE_MIDDLE_TRAILING_SCORING_POSITION)
               : s.a == -1 && s.S == 0 ? PHRASE_MIDDLE_TYING_RUN_IN_SCORING_POSITION
                                       : NO_CALL;
    }
    if (s.n == 3) {
        if (s.R == 3) {
            if (s.O == 1 && s.S < 3) {
                return Either(PHRASE_MIDDLE_LOADED_ONE_OUT);
            }
            if (s.O == 2 && s.S == 0) {
                // A tied score goes with the need-a-hit line; any lead gets the add-on line. The
                // first is a single take, so it does not go through Either.
                return s.a < 1 ? PHRASE_MIDDLE_LOADED_TWO_OUTS_NEED_A_HIT
                               : Either(PHRASE_MIDDLE_LOADED_TWO_OUTS_ADD_ON);
            }
            return NO_CALL;
        }
        if (s.O < 2) {
            return s.a == -1  ? Either(PHRASE_MIDDLE_TYING_RUN_ON_THIRD)
                   : s.a == 0 ? Either(PHRASE_MIDDLE_GO_AHEAD_RUN_ON_THIRD)
                              : NO_CALL;
        }
    }
    return NO_CALL;
}

// ---- After a hit

bool IsInsidePitch(int iColumn, bool bBatsLeft)
{
    // Columns run from the third-base side to the first-base side. A left-handed batter stands on
    // the first-base side, so inside is at the high end for him and at the low end for a
    // right-hander.
    return bBatsLeft ? iColumn >= COLUMN_FIRST_SIDE : iColumn <= COLUMN_THIRD_SIDE;
}

// Excludes the middle explicitly, because "not inside" alone would count a pitch down the middle
// as outside.
bool IsOutsidePitch(int iColumn, bool bBatsLeft)
{
    return iColumn != COLUMN_MIDDLE && !IsInsidePitch(iColumn, bBatsLeft);
}

// Picks among three phrase groups: pulled, inside pitch hit the other way, outside pitch hit the
// other way. Small angles lie toward right field, so a left-hander pulls at 15 or less and goes
// the other way from 60 up. A left-handed hit at 40 is neither and gives NO_CALL, as does an
// opposite-field hit off a pitch down the middle. The pulled group must hold four takes.
int HitByDirection(int iPulled, int iInside, int iInsideCount, int iOutside, int iOutsideCount, float dir, int iColumn,
                   bool bBatsLeft)
{
    const bool bPulled = bBatsLeft ? dir <= 15.0f : dir > 30.0f && dir >= 75.0f;
    const bool bOpposite = bBatsLeft ? dir >= 60.0f : dir <= 30.0f;
    if (bPulled) {
        return OneOf(iPulled, 4);
    }
    if (bOpposite && IsInsidePitch(iColumn, bBatsLeft)) {
        return OneOf(iInside, iInsideCount);
    }
    if (bOpposite && IsOutsidePitch(iColumn, bBatsLeft)) {
        return OneOf(iOutside, iOutsideCount);
    }
    return NO_CALL;
}

/// Three batters in a row have reached base against the fielding team's pitcher.
bool ThreeStraightReached()
{
    const PlayerRecord* pPitcher = g_pGame->pFielding->pPitcher;
    int nEvents = 0;
    EventLog_GetCount(&nEvents);
    int iEnd = nEvents;
    // Walks the log backwards, one plate appearance per pass, with iEnd as the exclusive end of
    // the stretch still to be searched. The search goes by pitcher and batting side, not by
    // inning, so the three may reach back into an earlier half-inning. Once the next man's plate
    // appearance is logged, the answer is false until he too reaches.
    for (int nReached = 0; nReached < 3; ++nReached) {
        int iStart = -1;
        EventLog_FindLast(iEnd - 1, &iStart, EVENT_PLATE_APPEARANCE, Player_GetId(pPitcher), g_pGame->iSideAtBat);
        if (iStart < 0) {
            return false;
        }
        // Only his own plate appearance counts: what follows its end belongs to the other side's half-inning or
        // to the next man up.
        bool bReached = false;
        bool bEnded = false;
        for (int i = iStart + 1; i < iEnd && !bReached && !bEnded; ++i) {
            GameEvent event{};
            if (EventLog_GetEvent(i, &event)) {
                bEnded = event.iType == EVENT_PLATE_APPEARANCE_END || event.iType == EVENT_PLATE_APPEARANCE;
                // The range test relies on the hit events being numbered without a gap from the
                // single to the inside-the-park home run. An event type inserted between them
                // would count as reaching base.
                bReached = event.iSide == g_pGame->iSideAtBat &&
                           (event.iType == EVENT_WALK ||
                            (event.iType >= EVENT_SINGLE && event.iType <= EVENT_INSIDE_PARK_HOME_RUN));
            }
        }
        if (!bReached) {
            return false;
        }
        // The next pass stops short of this plate appearance, so the same batter is not counted
        // twice.
        iEnd = iStart;
    }
    return true;
}

// ---- Stars

/// One of the phrases of his record in the table, or NO_CALL when he has none.
int StarPhrase(const std::vector<StarRecord>& table, const PlayerRecord* pPlayer)
{
    const StarRecord* it = Announcer_FindStar(table, pPlayer);
    if (!it) {
        return NO_CALL;
    }
    const int nSounds = static_cast<int>(std::ranges::count_if(it->aiSounds, [](int i) { return i != STAR_NO_SOUND; }));
    // The draw covers the first nSounds slots, so a record's sounds must be packed at the front
    // with the unused slots behind them. The zero test is needed because OneOf(0, 0) gives -1, an
    // index before the array.
    return nSounds == 0 ? NO_CALL : it->aiSounds[OneOf(0, nSounds)];
}

const std::vector<StarRecord>& StarHitters()
{
    // Read on the first request and kept for the life of the program, so references into it stay
    // valid and later changes to the source table are not picked up.
    static const std::vector<StarRecord> table = Announcer_ReadStarTable(STAR_HITTER_TABLE);
    return table;
}

const std::vector<StarRecord>& StarPitchers()
{
    static const std::vector<StarRecord> table = Announcer_ReadStarTable(STAR_PITCHER_TABLE);
    return table;
}

} // namespace

// Speaks on a batter with no at-bat, walk or hit by pitch yet in this game, and then six times in
// ten. The chance is tested last, so no random number is spent on a batter who has already been
// up.
int Announcer_StarHitterCall(const PlayerRecord* pBatter)
{
    if (!pBatter) {
        return NO_CALL;
    }
    const BattingTotals game = Stats_GetBatting(g_pGame->pStats, pBatter->id, YEAR_GAME);
    if (game.fAtBats > 0 || game.fWalks > 0 || game.fHitByPitch > 0 || !Chance(0.6f)) {
        return NO_CALL;
    }
    return StarPhrase(StarHitters(), pBatter);
}

int Announcer_StarPlayerCall(const PlayerRecord* pPitcher)
{
    return StarPhrase(StarPitchers(), pPitcher);
}

// True tells the caller that a phrase was passed on to be said. Outside a normal game, or when the
// announcer may not speak, nothing is said and the answer is false.
bool Announcer_SaySignatureCall(int iCode)
{
    const int iPhrase = iCode & 0xFFFFFF;
    if (!IsNormalGame() || iPhrase == SIGNATURE_CALL_NONE || !Announcer_MaySpeak()) {
        return false;
    }
    Announcer_Say(SOUND_BANK_ANNOUNCER_GENERIC, iPhrase, 100.0f, 0.0f);
    return true;
}

void Announcer_ResetSignatureCalls()
{
    // Assigning a fresh value restores the defaults, -1 marks included, and drops the pitcher
    // pointer, which would otherwise carry over to the next use.
    g_signature = {};
}

// Does its work when bEntered is set and the state is one of two: the close of a half-inning,
// which saves the score, or the moment before an at-bat, which saves the situation and clears the
// per-batter memory.
void Announcer_TakePitchSnapshot()
{
    const GameStateBlock& state = g_pGame->state;
    if (!state.bEntered) {
        return;
    }
    if (state.iState == ATBAT_SPECIAL && state.iSubstate == SPECIAL_POST_HALF_INNING) {
        std::ranges::copy(g_pGame->aiRuns, g_signature.aiLastInningRuns);
    } else if (state.iState == ATBAT_PRE_AT_BAT) {
        PlateAppearanceStart& start = g_signature.start;
        start.bTaken = true;
        std::ranges::copy(g_pGame->aiRuns, start.aiRuns);
        start.iOuts = g_pGame->iOuts;
        for (int iBase = 1; iBase <= 3; ++iBase) {
            // Shifts from base numbers 1 to 3 to array slots 0 to 2; slot 0 is first base.
            start.abOnBase[iBase - 1] = Runner_Get(iBase).bActive;
        }
        g_signature.nInsideInARow = g_signature.nOutsideInARow = 0;
        g_signature.nInsideTotal = g_signature.nOutsideTotal = 0;
        g_signature.fLaunchSpeed = -1.0f;
        g_signature.bBasesLoadedSaid = false;
    }
}

void Announcer_RecordContact()
{
    ContactRecord& contact = g_announcer.contact;
    const PlayerRecord* pBatter = g_pGame->pBatting ? g_pGame->pBatting->Batter() : nullptr;
    // The id -1 marks a contact without a known batter.
    contact.idBatter = pBatter ? pBatter->id : -1;
    PB_GetPitchResult(&contact.afLaunch[0], &contact.iPitchResult, &contact.afLaunch[1]);
    contact.iSwingResult = g_pitch.iPlayResult;
    contact.iContactKind = g_batter.swing.bBunt ? CONTACT_BUNT : CONTACT_SWING;
    contact.iPitchKind = g_pitch.plan.iType;
}

void Announcer_RecordExitSpeed()
{
    float fAngle = 0.0f, fFlag = 0.0f;
    int iResult = 0;
    PB_GetPitchResult(&fAngle, &iResult, &fFlag);
    // Bunts are kept out because their low speed would otherwise pass for soft contact in the hit
    // remarks.
    if (g_ball.bBallHit && iResult != RESULT_SACRIFICE_BUNT && iResult != RESULT_BUNT && iResult != RESULT_NO_FLIGHT) {
        g_signature.fLaunchSpeed = MATH_Length(g_ball.launch.vVelocity);
    }
}

// Needs a runner on base, then hands the situation to the table for its part of the game: innings
// one to three, four to six, or seven and later.
int Announcer_SituationCall()
{
    if (!IsNormalGame()) {
        return NO_CALL;
    }
    const Situation s = ReadSituation();
    if (s.n == 0) {
        return NO_CALL;
    }
    const int I = g_pGame->iInning;
    const int iCall = I <= 3 ? EarlySituation(s) : I >= 7 ? LateSituation(s) : MiddleSituation(s);
    // The same remark for the next man up, in the same half-inning, would only drone.
    const int iHalf = I * 2 + g_pGame->iSideAtBat;
    if (iCall == NO_CALL) {
        return NO_CALL;
    }
    // A difference of one also counts as a repeat, because two takes of one remark are neighbours.
    // If take 500 was last, 501 is held back too. A suppressed or silent call leaves the memory as
    // it was.
    if (iHalf == g_signature.iSituationHalf && std::abs(iCall - g_signature.iLastSituation) <= 1) {
        return NO_CALL;
    }
    g_signature.iLastSituation = iCall;
    g_signature.iSituationHalf = iHalf;
    return iCall;
}

// The batting team must be down by exactly one. The runners come from the snapshot and the outs
// are live. A man on third is preferred to one on second, who has no line with nobody out.
int Announcer_TyingRunCall()
{
    if (!IsNormalGame() || Call_FieldingRuns() - Call_BattingRuns() != 1) {
        return NO_CALL;
    }
    const PlateAppearanceStart& start = g_signature.start;
    const int O = g_pGame->iOuts;
    if (start.abOnBase[2]) {
        return O == 0   ? PHRASE_TYING_RUN_AT_THIRD_NOBODY_OUT
               : O == 1 ? PHRASE_TYING_RUN_AT_THIRD_ONE_OUT
                        : PHRASE_TYING_RUN_AT_THIRD_TWO_OUTS;
    }
    if (start.abOnBase[1]) {
        return O == 1 ? PHRASE_TYING_RUN_AT_SECOND_ONE_OUT : O == 2 ? PHRASE_TYING_RUN_AT_SECOND_TWO_OUTS : NO_CALL;
    }
    return NO_CALL;
}

// For a hitter stepping in with a long hitting streak. Any earlier at-bat, walk, hit by pitch or
// sacrifice hit in this game rules it out, so it belongs to his first trip to the plate.
int Announcer_BatterMilestoneCall(const PlayerRecord* pBatter)
{
    if (!pBatter || Player_IsPitcher(pBatter)) {
        return NO_CALL;
    }
    const BattingTotals game = Stats_GetBatting(g_pGame->pStats, pBatter->id, YEAR_GAME);
    if (game.fAtBats > 0 || game.fWalks > 0 || game.fHitByPitch > 0 || game.fSacrificeHits > 0) {
        return NO_CALL;
    }
    const int nStreak = static_cast<int>(Stats_GetBatting(g_pGame->pStats, pBatter->id, YEAR_STREAK).fHits);
    const bool bRecordYears = g_season.iYear <= LAST_RECORD_YEAR;
    // Exact lengths only: a streak of 20 speaks and 21 does not. The lines at 55 and 56 lean on
    // the 56-game record and are limited to seasons up to LAST_RECORD_YEAR.
    switch (nStreak) {
    case 20: return PHRASE_STREAK_BRINGS_20;
    case 30: return PHRASE_STREAK_BRINGS_30;
    case 40: return PHRASE_STREAK_BRINGS_40;
    case 50: return PHRASE_STREAK_BRINGS_50;
    case 55: return bRecordYears ? PHRASE_STREAK_BRINGS_55 : NO_CALL;
    case 56: return bRecordYears ? PHRASE_STREAK_BRINGS_56 : NO_CALL;
    default: return NO_CALL;
    }
}

// Reads the same streak total as the remark for stepping in, but without the test for a first
// trip, since it answers a hit that has just been made.
int Announcer_HitMilestoneCall(const PlayerRecord* pBatter)
{
    if (!pBatter || Player_IsPitcher(pBatter)) {
        return NO_CALL;
    }
    const int nStreak = static_cast<int>(Stats_GetBatting(g_pGame->pStats, pBatter->id, YEAR_STREAK).fHits);
    const bool bRecordYears = g_season.iYear <= LAST_RECORD_YEAR;
    switch (nStreak) {
    case 20: return PHRASE_STREAK_REACHES_20;
    case 30: return PHRASE_STREAK_REACHES_30;
    case 40: return PHRASE_STREAK_REACHES_40;
    case 50: return PHRASE_STREAK_REACHES_50;
    case 56: return bRecordYears ? PHRASE_STREAK_TIES_RECORD : NO_CALL;
    case 57: return bRecordYears ? NO_CALL : PHRASE_STREAK_NEW_RECORD;
    default: return NO_CALL;
    }
}

int Announcer_StrikeoutRecordCall(const PlayerRecord* pPitcher)
{
    if (!pPitcher || g_season.iYear > LAST_RECORD_YEAR) {
        return NO_CALL;
    }
    const float fStrikeouts = Stats_GetPitching(g_pGame->pStats, pPitcher->id, YEAR_GAME).fStrikeouts;
    // Twenty has to match exactly, while 21 and everything above it gives the new-record line, so
    // repeated calls after the 21st strikeout return it again.
    return fStrikeouts == 20.0f   ? PHRASE_STRIKEOUTS_TIES_RECORD
           : fStrikeouts >= 21.0f ? PHRASE_STRIKEOUTS_NEW_RECORD
                                  : NO_CALL;
}

int Announcer_WinMilestoneCall(const PlayerRecord* pPitcher)
{
    if (!pPitcher || pPitcher != g_scoring.pPitcherOfRecord) {
        return NO_CALL;
    }
    const float fStreak = Stats_GetPitching(g_pGame->pStats, pPitcher->id, YEAR_STREAK).fWins;
    // The total does not yet include the win at hand, hence the added one: nine in a row plus this
    // one makes ten and speaks. Longer streaks speak as well.
    return fStreak + 1.0f >= 10.0f ? PHRASE_WIN_STREAK_DOUBLE_DIGITS : NO_CALL;
}

int Announcer_TeamSignatureCall()
{
    return NO_CALL;
}

// The bases were full with nobody out when the plate appearance began, and the batting team has
// not scored since. The remark is made at most once per plate appearance.
int Announcer_BasesLoadedCall()
{
    const PlateAppearanceStart& start = g_signature.start;
    if (!start.bTaken || StartRunnerCount() != 3 || start.iOuts != 0 ||
        Call_BattingRuns() != start.aiRuns[g_pGame->iSideAtBat]) {
        return NO_CALL;
    }
    if (g_signature.bBasesLoadedSaid) {
        return NO_CALL;
    }
    const int a = Call_BattingRuns() - Call_FieldingRuns();
    // A tie from the fifth inning on is left silent, and the remark is not marked as used.
    if (g_pGame->iInning >= 5 && a == 0) {
        return NO_CALL;
    }
    g_signature.bBasesLoadedSaid = true;
    if (g_pGame->iInning >= 5 && a < 0) {
        return OneOf(PHRASE_LOADED_NOBODY_OUT_TRAILING_A, 4);
    }
    return Either(PHRASE_LOADED_NOBODY_OUT);
}

// The tests run in order of priority and the first to succeed wins. Where a chance is involved, a
// failed draw falls through to the next test and leaves the mark unset, so a later call in the
// same half-inning may still make that remark.
int Announcer_InningSignatureCall()
{
    const GameRecord& game = *g_pGame;
    const PitchingTotals& half = g_announcer.saved.fInningPitching;
    const int s = game.iSideAtBat;
    const int iRuns = Call_BattingRuns();
    const int I = game.iInning;
    const int iHalf = I * 2 + s;
    // Each remark on how the half-inning is going is made once in it.
    if (half.fRuns >= 3.0f && iHalf != g_signature.iGettingAwayHalf && Chance(0.3f)) {
        g_signature.iGettingAwayHalf = iHalf;
        return Either(PHRASE_INNING_GETTING_AWAY);
    }
    // Uses the snapshot of the last plate appearance for the full bases. Runs equal to those at
    // the close of the previous half-inning mean that nobody scored in this one.
    if (game.iOuts == 3 && StartRunnerCount() == 3 && iRuns == g_signature.aiLastInningRuns[s]) {
        return OneOf(PHRASE_INNING_LEFT_THEM_LOADED_A, 3);
    }
    if (I == 3 && game.iOuts == 3 && iRuns == 0 && game.pBatting->nHits <= 3) {
        return Either(PHRASE_INNING_THREE_AND_NOTHING);
    }
    if (I == 6 && game.iOuts == 3 && iRuns == 0) {
        return Either(PHRASE_INNING_SIX_AND_NOTHING);
    }
    // The team's first run came in during this plate appearance, in the seventh or later. The
    // other side's score picks the wording: 2 or more is finally on the board, 0 breaks a
    // scoreless tie, 1 ties the game.
    if (I > 6 && g_signature.start.aiRuns[s] == 0 && iRuns == 1) {
        const int iOther = Call_FieldingRuns();
        return iOther > 1    ? Either(PHRASE_INNING_FINALLY_ON_THE_BOARD)
               : iOther == 0 ? Either(PHRASE_INNING_BREAKS_SCORELESS_TIE)
                             : OneOf(PHRASE_INNING_TIED_AT_ONE_A, 3);
    }
    if (half.fPitches > 20.0f && iHalf != g_signature.iLongInningHalf && Chance(0.3f)) {
        g_signature.iLongInningHalf = iHalf;
        return Either(PHRASE_INNING_LONG_ONE_FOR_THE_PITCHER);
    }
    const PlayerRecord* pPitcher = game.pFielding->pPitcher;
    // Remembers the pitcher rather than the half-inning, so he is not mentioned again while his
    // successor can still earn the remark.
    if (pPitcher && pPitcher != g_signature.pHundredPitcher &&
        Stats_GetPitching(game.pStats, pPitcher->id, YEAR_GAME).fPitches >= 100.0f && Chance(0.25f)) {
        g_signature.pHundredPitcher = pPitcher;
        return Either(PHRASE_INNING_OVER_A_HUNDRED_PITCHES);
    }
    // The mark is compared first, which spares the walk through the event log once the remark has
    // been made in this half-inning.
    if (iHalf != g_signature.iThreeStraightHalf && ThreeStraightReached()) {
        g_signature.iThreeStraightHalf = iHalf;
        // The traffic line needs men on base and fewer than two outs; otherwise the plain line is
        // used.
        return game.iOuts > 1 || Call_CountActiveRunnerRecords() == 0 ? PHRASE_INNING_THREE_STRAIGHT_REACHED
                                                                      : PHRASE_INNING_THREE_STRAIGHT_TRAFFIC;
    }
    // Goes on only from the sixth inning, and if the half-inning began within a run. A gap of
    // three or more now must have opened during it: 3-2 at the start and 5-2 now gives the
    // three-run line.
    if (I < 6 || std::abs(g_signature.aiLastInningRuns[0] - g_signature.aiLastInningRuns[1]) > 1) {
        return NO_CALL;
    }
    const int iDifference = std::abs(game.aiRuns[0] - game.aiRuns[1]);
    if (iDifference == 3 && Chance(0.3f)) {
        return Either(PHRASE_INNING_THREE_RUN_GAME);
    }
    if (iDifference >= 4 && Chance(0.3f)) {
        return OneOf(PHRASE_INNING_DISTANCE_BETWEEN_THEM_A, 3);
    }
    return NO_CALL;
}

// Chooses from the most particular case to the most general: full count, triple by a fast runner,
// then direction and contact. Outs and hits that match no case give NO_CALL.
int Announcer_HitSignatureCall()
{
    if (!g_ball.bBallHit || !g_ball.bHeldThisPlay || Scoring_GetFoulErrorFlag()) {
        return NO_CALL;
    }
    const GameRecord& game = *g_pGame;
    const int iColumn = Ball_ClassifyPitchLocation().iColumn;
    const float dir = Call_Direction(g_ball.vLanding.x, g_ball.vLanding.z);
    const int e = Call_RuledHitBases();
    if (e == 0) {
        return NO_CALL;
    }
    const bool bLeft = g_batter.bBatsLeft;
    const int k = StartRunnerCount();
    // Without the test for -1, a hit with no recorded speed would count as soft, since -1 is below
    // the limit.
    const bool bSoft = g_signature.fLaunchSpeed != -1.0f && g_signature.fLaunchSpeed <= SOFT_CONTACT_FPS;
    // A full-count hit that fits none of these, such as a double with a man on, goes on to the
    // ordinary remarks below.
    if (game.iBalls == 3 && game.iStrikes == 2) {
        if (e == 1 && k <= 1) {
            return OneOf(PHRASE_FULL_COUNT_SINGLE_A, 3);
        }
        if (e == 2 && k == 0) {
            return OneOf(PHRASE_FULL_COUNT_DOUBLE_A, 3);
        }
        if (e == 4 && k == 0) {
            return OneOf(PHRASE_FULL_COUNT_HOME_RUN_A, 3);
        }
    }
    const PlayerRecord* pBatter = Call_RunnerPlayer(BATTER_RUNNER);
    if (e == 3 && pBatter && pBatter->fSpeed >= 7.0f) {
        return OneOf(PHRASE_TRIPLE_WITH_SPEED_A, 3);
    }
    int iCall = NO_CALL;
    // A single on 0-2 with the bases empty has its own group, which takes precedence over both
    // soft contact and direction.
    const bool bNoRunnersOhTwo = game.iBalls == 0 && game.iStrikes == 2 && k == 0;
    if (e == 2) {
        iCall = HitByDirection(PHRASE_DOUBLE_PULLED_A, PHRASE_DOUBLE_INSIDE_OTHER_WAY_A, 3,
                               PHRASE_DOUBLE_OUTSIDE_OTHER_WAY_A, 3, dir, iColumn, bLeft);
    } else if (e == 1 && !bNoRunnersOhTwo) {
        iCall = bSoft ? OneOf(PHRASE_SINGLE_SOFT_A, 3)
                      : HitByDirection(PHRASE_SINGLE_PULLED_A, PHRASE_SINGLE_INSIDE_OTHER_WAY_A, 3,
                                       PHRASE_SINGLE_OUTSIDE_OTHER_WAY_A, 4, dir, iColumn, bLeft);
    } else if (e == 1) {
        iCall = OneOf(PHRASE_SINGLE_DOWN_OH_AND_TWO_A, 4);
    }
    // Singles on soft contact already have a phrase by now, so this serves softly hit extra-base
    // hits off inside pitches that found no other line.
    if (iCall == NO_CALL && bSoft && IsInsidePitch(iColumn, bLeft)) {
        iCall = OneOf(PHRASE_JAMMED_BUT_IT_FALLS_A, 3);
    }
    return iCall;
}

int Announcer_AdvanceSignatureCall()
{
    const PlateAppearanceStart& start = g_signature.start;
    const AnnouncerFlags& flags = Announcer_Flags();
    const bool bBatterRunner = Runner_Get(BATTER_RUNNER).bActive;
    if (Scoring_GetFoulErrorFlag() && bBatterRunner && Scoring_GetHitBases() == 1 && g_pGame->iOuts == start.iOuts &&
        flags.bRunnerAdvancePending) {
        const bool bFirstToThird = start.abOnBase[0] && Runner_Get(RUNNER_FROM_FIRST).iBase == 3;
        // Base 4 is home. The man from second counts only if first was empty, so that with both
        // on, the runner from first decides.
        const bool bSecondScored = !start.abOnBase[0] && start.abOnBase[1] && Runner_Get(RUNNER_FROM_SECOND).iBase == 4;
        if (bFirstToThird || bSecondScored) {
            const float dir = Call_Direction(g_ball.vLanding.x, g_ball.vLanding.z);
            return dir >= 30.0f ? Either(PHRASE_ADVANCE_RUNNERS_GOING_A) : Either(PHRASE_ADVANCE_RUNNERS_GOING_C);
        }
    }
    float fAngle = 0.0f, fFlag = 0.0f;
    int iResult = 0;
    PB_GetPitchResult(&fAngle, &iResult, &fFlag);
    const bool bFlyOut = g_ball.bBallHit && iResult == RESULT_FLY_OUT && fFlag == 1.0f;
    // With the third out there is no advance to speak of, and a batter still running means he was
    // not retired on the fly.
    if (!bFlyOut || g_pGame->iOuts >= 3 || bBatterRunner) {
        return NO_CALL;
    }
    // Compares where the runners stood at the start with where they are now; one man moving up a
    // base is enough, and from third that means scoring.
    const bool bAdvanced = (start.abOnBase[0] && Runner_Get(RUNNER_FROM_FIRST).iBase >= 2) ||
                           (start.abOnBase[1] && Runner_Get(RUNNER_FROM_SECOND).iBase >= 3) ||
                           (start.abOnBase[2] && Runner_Get(RUNNER_FROM_THIRD).iBase == 4);
    return bAdvanced ? OneOf(PHRASE_ADVANCE_ON_THE_FLY_A, 3) : NO_CALL;
}

// Counts the pitch as well as choosing a remark, so it must be called exactly once per pitch. A
// second call would turn one inside pitch into two in a row.
int Announcer_PitchLocationCall()
{
    const int iColumn = Ball_ClassifyPitchLocation().iColumn;
    const bool bLeft = g_batter.bBatsLeft;
    SignatureMemory& m = g_signature;
    if (iColumn == COLUMN_MIDDLE) {
        // A pitch down the middle breaks both runs; one to either side breaks the other side's
        // run.
        m.nInsideInARow = m.nOutsideInARow = 0;
    } else if (IsInsidePitch(iColumn, bLeft)) {
        ++m.nInsideInARow;
        ++m.nInsideTotal;
        m.nOutsideInARow = 0;
    } else {
        ++m.nOutsideInARow;
        ++m.nOutsideTotal;
        m.nInsideInARow = 0;
    }
    int iCall = NO_CALL;
    if (g_pGame->iBalls == 3 && g_pGame->iStrikes == 2) {
        iCall = OneOf(PHRASE_LOCATION_FULL_COUNT_A, 3);
    } else if (m.nInsideInARow == 2) {
        iCall = OneOf(PHRASE_LOCATION_INSIDE_TWICE_A, 3);
    } else if (m.nInsideInARow == 4) {
        iCall = OneOf(PHRASE_LOCATION_INSIDE_FOUR_A, 3);
    } else if (m.nOutsideInARow == 2 || m.nOutsideInARow == 4) {
        iCall = OneOf(PHRASE_LOCATION_OUTSIDE_A, 3);
    }
    // The phrase is dropped six times in ten, but the counts above stand whether or not anything
    // is said.
    return iCall != NO_CALL && Chance(0.4f) ? iCall : NO_CALL;
}

int Announcer_LineupSignatureCall(const PlayerRecord* pFielder)
{
    if (!pFielder || pFielder->fGlove <= 0.2f) {
        return NO_CALL;
    }
    // Four takes. The factor just under 4 keeps the index at 3 even for a draw of exactly 1, where
    // a plain 4 would run past the last take.
    return PHRASE_IN_FOR_HIS_GLOVE_A + static_cast<int>(Announcer_Draw() * 3.99999f);
}

int Announcer_StadiumSignatureCall(int iStadium)
{
    // An unknown stadium number is answered with silence instead of reading outside the table.
    if (iStadium < 0 || iStadium >= static_cast<int>(STADIUM_LINES.size())) {
        return NO_CALL;
    }
    return Either(STADIUM_LINES[iStadium]);
}

int Announcer_TeamSignatureIntro(int iSeasonTeam)
{
    // The table holds the standard clubs by number. In a custom league the same number may stand
    // for another team, so nothing is said.
    if (g_pGame->bCustomLeague || iSeasonTeam < 0 || iSeasonTeam >= NUM_STANDARD_CLUBS) {
        return NO_CALL;
    }
    return Either(CLUB_LINES[iSeasonTeam]);
}

int Announcer_SkySignatureCall(int iSky)
{
    if (iSky < 0 || iSky >= static_cast<int>(SKY_LINES.size())) {
        return NO_CALL;
    }
    return SKY_LINES[iSky];
}
