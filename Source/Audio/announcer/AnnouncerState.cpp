/*
 * Keeps the announcer's memory of a game in the global g_announcer and wipes parts of it at fixed
 * moments: a new or resumed game, a half-inning, a plate appearance and a play. Announcer_NewGame
 * has to come first, since it sets the starting values and builds the tables that the rest reads.
 * The later resets then clear ever smaller sets of flags, while running maxima such as the best
 * win probability and the largest lead survive them. Between resets, small counting functions
 * record outs and pitches per team. Only the `saved` part goes through Announcer_SaveState and
 * Announcer_LoadState, so the rest must be rebuilt on a resume.
 */
#include "Audio/announcer/AnnouncerState.h"

#include "Audio/announcer/Announcer.h"
#include "Audio/announcer/CallGroups.h"
#include "Audio/announcer/Calls.h"
#include "Audio/announcer/SpeechQueue.h"
#include "base/Math.h"
#include "base/Trace.h"
#include "field/actors/Actor.h"
#include "field/park/ParkWalls.h"
#include "game/Manager.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>

AnnouncerState g_announcer{};

namespace {

constexpr float HARD_FASTBALL_MPH = 95.0f;
// Both bounds count as bad or good in Announcer_CountPitcherResult. A rating between them, such as
// 1.0, raises neither count.
constexpr float BAD_PITCH_RATING = 0.5f, GOOD_PITCH_RATING = 1.5f;
constexpr float LEFT_FIELD_LINE_DEGREES = 89.99f, RIGHT_FIELD_LINE_DEGREES = 0.001f;
constexpr int FILLER_START_CHOICES = 5;

// By outs, then by first + 2 x second + 4 x third.
constexpr float RUN_EXPECTANCY[3][8] = {
    {0.49f, 0.88f, 1.13f, 1.50f, 1.37f, 1.75f, 1.98f, 2.37f},
    {0.26f, 0.52f, 0.69f, 0.92f, 0.96f, 1.17f, 1.40f, 1.57f},
    {0.10f, 0.23f, 0.33f, 0.44f, 0.38f, 0.50f, 0.61f, 0.76f},
};

// The experience grades: games played, by a pitcher on the mound.
constexpr float ROOKIE_GAMES = 10, VETERAN_GAMES = 256;
// The limits themselves belong to the regular grade: a batter with 50 or 800 games is a regular,
// with 49 a rookie and with 801 a veteran.
constexpr float ROOKIE_BATTER_GAMES = 50, VETERAN_BATTER_GAMES = 800;

// Announcer_LoadState assigns into the same storage, so this reference stays valid after a load.
AnnouncerFlags& flags = g_announcer.saved.flags;

int FieldingTeam()
{
    // Sides are 0 and 1, so subtracting from 1 gives the other one.
    return 1 - g_pGame->iSideAtBat;
}

int RosterCount(const TeamBlock& team)
{
    // The per-player tables have ANNOUNCER_ROSTER entries per team. The clamp keeps the loops that
    // fill them inside a row whatever the team block holds.
    return std::clamp(team.nPlayers, 0, ANNOUNCER_ROSTER);
}

// Wipes the whole flag block and then puts back what must survive or start at something other than
// zero. A field added to the block is therefore cleared here by default.
void ClearNewGameFields()
{
    // This has to be a copy, taken before the wipe; a reference would read the zeros.
    const AnnouncerFlags kept = flags;
    flags = {};
    // Kept across games, or cleared only on a resume too.
    flags.bCountCallBlocked = kept.bCountCallBlocked;
    flags.bLandingCallSuppressed = kept.bLandingCallSuppressed;
    flags.bLandingCallMade = kept.bLandingCallMade;
    flags.bBallClearsWall = kept.bBallClearsWall;
    flags.iCatchCallFielder = -1;
    flags.abEjectedWhileFielding[SIDE_VISITORS] = 1;
    const int nSeasonGames = g_season.options.nGames;
    for (int iTeam = 0; iTeam < 2; ++iTeam) {
        flags.aiTeamsAheadDivision[iTeam] = flags.aiTeamsAheadWildCard[iTeam] = -1;
        // Until Announcer_ComputeRaceStatus runs, a club counts as having its whole season ahead
        // and an unknown number of teams in front. Playoff and non-season games skip that call and
        // keep these values.
        flags.aiMagicDivision[iTeam] = flags.aiMagicWildCard[iTeam] = flags.aiGamesLeft[iTeam] = nSeasonGames;
    }
    // The cast truncates, so a draw from 0 up to but not including 1 gives 0 to 4: 0.79 x 5 = 3.95
    // becomes 3.
    flags.iFillerCountdown = static_cast<int>(Announcer_Draw() * FILLER_START_CHOICES);
}

float WallDistance(float fDegrees)
{
    // The distance is taken in the ground plane from the origin; the height of the fence point
    // plays no part.
    const Vector3 vFence = Stadium_GetFencePoint(fDegrees);
    return std::hypot(vFence.x, vFence.z);
}

void ClearResumeFields()
{
    flags.aiConsecutiveOuts[0] = flags.aiConsecutiveOuts[1] = 0;
    flags.iOutStreakCalled = 0;
    flags.bOutStreakRemarkMade = 0;
}

void ClearHalfInningFields()
{
    flags.bBuntCalled = flags.bFullCountCalled = flags.bCatchCallMade = 0;
    flags.iCatchCallFielder = -1;
    flags.bPitcherLineCalled = 0;
    std::ranges::fill(flags.abRunnerCallInning, 0);
    flags.bSixHitInningCalled = flags.bEightHitInningCalled = flags.bFourHitInningCalled = 0;
    flags.bRunnersOnRemarkCalled = flags.bGapCalled = flags.iReserved252 = 0;
    flags.bDeepFlyCalled = flags.bHomeRunCalled = flags.bPopUp = 0;
    flags.bCatchCall1 = flags.bCatchCall2 = flags.bCatchCall3 = flags.bCatchCall4 = 0;
    // Clearing the pending flag too keeps a home run of the previous half-inning from carrying its
    // count into this one.
    flags.iHomeRunsInInning = flags.bHomeRunPending = flags.bGrandSlamRemarkDue = 0;
    flags.iOutCall = 0;
}

// Leaves bHomeRunPending alone, because Announcer_StartPlateAppearance tests it right after this
// call.
void ClearPlateAppearanceFields()
{
    flags.bFullCountCalled = flags.bCatchCallMade = 0;
    flags.iCatchCallFielder = -1;
    flags.bPreviousAtBatsCalled = flags.bIntentionalWalkCalled = 0;
    flags.iPaCallCount = flags.bIntentionalWalkSpoken = flags.bCountRemarkMade = 0;
    std::ranges::fill(flags.aiPickoffThrows, 0);
    flags.iFoulsInPlateAppearance = flags.iLongFoulsInPlateAppearance = 0;
    flags.bOutStreakRemarkMade = 0;
}

void ClearPlayFields()
{
    flags.bBuntCalled = flags.bCatchCallMade = 0;
    flags.iCatchCallFielder = -1;
    flags.bLandingCallSuppressed = flags.bPitcherLineCalled = flags.bLandingCallMade = 0;
    flags.bGrounderThroughCalled = flags.bWildPickoffCalled = flags.bGroundBall = flags.bFlyBall = 0;
    std::ranges::fill(flags.iPlayCall, 0);
    flags.bPickoffThrown = flags.bRunnerAdvancePending = 0;
    std::ranges::fill(flags.aiRunnerAdvanced, 0);
    flags.fRunnerAdvanceTime = 0.0f;
    flags.bGapCalled = flags.iReserved252 = flags.bDeepFlyCalled = flags.bHomeRunCalled = flags.bPopUp = 0;
    flags.bRunnerExtra1 = flags.bRunnerExtra2 = flags.bRunnerExtra3 = 0;
    flags.bTagUpPending = flags.bBallLaunched = flags.bHitByPitchCalled = 0;
    std::ranges::fill(flags.iReserved728, 0);
}

float DirectionTo(int iActor)
{
    const Vector3& v = Actor_Get(iActor).vPosition;
    // With x as the first argument, 0 degrees points along +z and 90 along +x. An actor at x =
    // 100, z = 100 is at 45 degrees; at x = -10, z = 10 the raw angle is -45, which wraps to 315.
    return MATH_WrapAngle360(std::atan2(v.x, v.z) * 180.0f / MATH_PI);
}

WinSituation CurrentSituation()
{
    WinSituation situation{.iInning = g_pGame->iInning,
                           .iScheduledInnings = g_pGame->settings.iInnings,
                           .iOuts = g_pGame->iOuts,
                           .aiRuns = {g_pGame->aiRuns[0], g_pGame->aiRuns[1]},
                           .iSideAtBat = g_pGame->iSideAtBat};
    for (int i = 0; i < 3; ++i)
        situation.abRunners[i] = g_pGame->apRunners[i] != nullptr;
    return situation;
}

void ZeroPitcherCounts(int iTeam)
{
    for (std::int32_t* aiCount : {flags.iFirstPitchStrikes, flags.iStrikeTwoCounts, flags.iFullCountPitches,
                                  flags.iCountSumFive, flags.iHardFastballs, flags.iBadPitches, flags.iGoodPitches})
        aiCount[iTeam] = 0;
    std::ranges::fill(flags.aiPitchKindStrike[iTeam], 0);
    std::ranges::fill(flags.aiPitchKindOther[iTeam], 0);
}

} // namespace

void Announcer_SaveState(AnnouncerSaveBlock* pOut)
{
    *pOut = g_announcer.saved;
}

void Announcer_LoadState(const AnnouncerSaveBlock* pIn)
{
    // Replaces the saved block only. Announcer_NewGame with bResume set keeps these flags and
    // totals, apart from the out-streak fields, and rebuilds the unsaved experience table.
    g_announcer.saved = *pIn;
}

void Announcer_NewGame(bool bResume)
{
    // On a resume all of this is skipped, so the loaded flags, wall distances and starting totals
    // stay as they were.
    if (!bResume) {
        ClearNewGameFields();
        flags.fWallDistanceLeft = WallDistance(LEFT_FIELD_LINE_DEGREES);
        flags.fWallDistanceRight = WallDistance(RIGHT_FIELD_LINE_DEGREES);
        Announcer_SnapshotSeasonTotals();
        // Has to follow ClearNewGameFields, which would otherwise wipe the race results.
        if (g_pGame->bSeasonGame && !g_pGame->bPlayoffGame) {
            for (int iTeam = 0; iTeam < 2; ++iTeam)
                Announcer_ComputeRaceStatus(g_pGame->aTeams[iTeam].iTeam, iTeam);
            flags.bWildCardRace = g_season.num_divisions == 3;
            // False only for a single league with a single division; one league with two divisions
            // gives true.
            flags.bDivisionRace = !(g_season.num_leagues == 1 && g_season.num_divisions == 1);
        }
    }
    // From here on the steps serve both a new and a resumed game. The remark markers and batter
    // pointers are not in the saved block, so they start afresh either way.
    ClearResumeFields();
    g_announcer.iHitlessRemarkHalf = g_announcer.iBatOnShoulderHalf = g_announcer.iFreeBaseRemarkHalf = -1;
    g_announcer.pIntroducedBatter = g_announcer.pReactingBatter = g_announcer.pControlRemarkPitcher = nullptr;
    Announcer_ClearQueue();
    Announcer_BuildExperienceTable();
}

// With bKeep set it only notes the fielding pitcher and empties the speech queue. Otherwise it
// also starts a half-inning: it records the score, the leadoff slot and the pitch count, and
// clears the half-inning's flags.
void Announcer_NewBatter(bool bKeep)
{
    g_announcer.pCurrentPitcher = g_pGame->pFielding->pPitcher;
    Announcer_ClearQueue();
    if (bKeep)
        return;
    const int iBatting = g_pGame->iSideAtBat;
    g_announcer.saved.aiStartRuns[0] = g_pGame->aiRuns[0];
    g_announcer.saved.aiStartRuns[1] = g_pGame->aiRuns[1];
    flags.bWindCalled = 0;
    flags.abLeverageCalled[iBatting] = 0;
    flags.iLeadoffSlot = g_pGame->pBatting->iBatter;
    // Starts from the value for bases empty and none out, 0.49; Announcer_StartPlateAppearance can
    // only raise it.
    flags.fMaxRunExpectancy = RUN_EXPECTANCY[0][0];
    const PlayerRecord* pPitcher = g_pGame->pFielding->pPitcher;
    flags.iPitcherPitchCount = pPitcher ? pPitcher->nPitchesThrown : 0;
    ClearHalfInningFields();
    for (int iTeam = 0; iTeam < 2; ++iTeam) {
        // Positive when this team trails. At 2 to 5, team 0 has a margin of 3 and its deficit
        // rises to at least 3, while team 1 has -3 and its lead does. The score is sampled only
        // here, so a lead gained and lost within one half-inning goes unnoticed.
        const int iMargin = g_pGame->aiRuns[1 - iTeam] - g_pGame->aiRuns[iTeam];
        flags.aiLargestDeficit[iTeam] = std::max(flags.aiLargestDeficit[iTeam], iMargin);
        flags.aiLargestLead[iTeam] = std::max(flags.aiLargestLead[iTeam], -iMargin);
    }
    // Announcer_AddInningPitching sums into this, so it must be empty before the half-inning's
    // first addition.
    g_announcer.saved.fInningPitching = {};
}

void Announcer_StartPlateAppearance()
{
    const bool abOn[3] = {g_pGame->apRunners[0] != nullptr, g_pGame->apRunners[1] != nullptr,
                          g_pGame->apRunners[2] != nullptr};
    flags.bRunnerOn1st = abOn[0];
    flags.bRunnerOn2nd = abOn[1];
    flags.bRunnerOn3rd = abOn[2];
    // A runner on second with none out gives 1.13; a later runner on first with one out is worth
    // 0.52 and leaves the maximum at 1.13.
    flags.fMaxRunExpectancy =
        std::max(flags.fMaxRunExpectancy, Announcer_RunExpectancy(g_pGame->iOuts, abOn[0], abOn[1], abOn[2]));

    const WinSituation situation = CurrentSituation();
    const float fWin = Manager_GetWinProbability(&situation);
    const int iBatting = g_pGame->iSideAtBat;
    flags.afMaxWinProb[iBatting] = std::max(flags.afMaxWinProb[iBatting], fWin);
    // The result is taken as the batting side's chance, and the fielding side gets the remainder:
    // 0.35 for one is 0.65 for the other.
    flags.afMaxWinProb[1 - iBatting] = std::max(flags.afMaxWinProb[1 - iBatting], 1.0f - fWin);

    const PlayerRecord* pBatter = g_pGame->pBatting->Batter();
    // Without a batter the totals are all zero, which leaves the cycle call blocked.
    const BattingTotals game = pBatter ? Stats_GetBatting(g_pGame->pStats, pBatter->id, YEAR_GAME) : BattingTotals{};
    const float fExtraBases = game.fDoubles + game.fTriples + game.fHomeRuns;
    // Singles are inferred from the hits left over. A double, a triple and a homer in 4 hits give
    // 3 < 4, a cycle; with 3 hits the single is missing.
    const bool bCycle = game.fDoubles > 0 && game.fTriples > 0 && game.fHomeRuns > 0 && fExtraBases < game.fHits;
    flags.bCycleCallBlocked = !bCycle;

    ClearPlateAppearanceFields();
    // A pending home run spares the inning's home run count for one plate appearance. Unless the
    // flag is set again before the next one starts, the count drops to zero then.
    if (flags.bHomeRunPending) {
        flags.bHomeRunPending = 0;
    } else {
        flags.iHomeRunsInInning = 0;
        flags.bGrandSlamRemarkDue = 0;
    }
}

void Announcer_ResetForPlay()
{
    g_announcer.iPlayOuts = g_pGame->iOuts;
    g_announcer.aiPlayRuns[0] = g_pGame->aiRuns[0];
    g_announcer.aiPlayRuns[1] = g_pGame->aiRuns[1];
    ClearPlayFields();
    Announcer_ClearRunnerCallFlags();
    // Taken as the play begins, before the outfielders' movement in the play can change the
    // angles.
    g_announcer.fDirLeftFielder = DirectionTo(LEFT_FIELDER);
    g_announcer.fDirCenterFielder = DirectionTo(CENTER_FIELDER);
    g_announcer.fDirRightFielder = DirectionTo(RIGHT_FIELDER);
}

void Announcer_AddInningPitching(const PitchingTotals& line)
{
    g_announcer.saved.fInningPitching += line;
}

void Announcer_GetStartScore(int iTeam, int* piRuns)
{
    if (iTeam != 0 && iTeam != 1) {
        DEBUG_Trace("Invalid team index in Announcer_GetStartScore");
        *piRuns = -1;
        // Returns before the array is indexed, with -1 already in the output.
        return;
    }
    *piRuns = g_announcer.saved.aiStartRuns[iTeam];
}

// The rating is held until the next call, and Announcer_CountPitcherResult reads it, so it must be
// set before that pitch is counted.
void Announcer_SetPitchRating(float fRating)
{
    g_announcer.fPitchRating = fRating;
}

void Announcer_CountOut()
{
    ++flags.aiConsecutiveOuts[g_pGame->iSideAtBat];
}

void Announcer_ResetOutCount(int iTeam)
{
    if (iTeam == 0 || iTeam == 1)
        flags.aiConsecutiveOuts[iTeam] = 0;
}

void Announcer_CountPitcherResult(int iPitchResult, int iPitchKind, float fPitchMph)
{
    const int iTeam = FieldingTeam();
    const TeamBlock& fielding = *g_pGame->pFielding;
    // The test for 1 relies on the pitch already being in the pitcher's total. Zeroing comes
    // before the counting below, so a reliever's first pitch is part of his own counts. The
    // starter is exempt.
    if (fielding.pPitcher && fielding.pPitcher->nPitchesThrown == 1 && fielding.pPitcher != fielding.pStartingPitcher)
        ZeroPitcherCounts(iTeam);
    if (iPitchKind == PITCH_FASTBALL && fPitchMph >= HARD_FASTBALL_MPH)
        ++flags.iHardFastballs[iTeam];

    // The tests below read the count as it stands after the pitch: a strike that leaves 0-1 was a
    // first-pitch strike, and one that leaves 0-2 or 1-2 reached two strikes early. A full count
    // is noted for any result.
    const int nBalls = g_pGame->iBalls, nStrikes = g_pGame->iStrikes;
    const bool bStrike = iPitchResult == 0;
    if (bStrike && nBalls == 0 && nStrikes == 1)
        ++flags.iFirstPitchStrikes[iTeam];
    else if (bStrike && nBalls <= 1 && nStrikes == 2)
        ++flags.iStrikeTwoCounts[iTeam];
    else if (nBalls == 3 && nStrikes == 2)
        ++flags.iFullCountPitches[iTeam];
    // Separate from the chain above, so 3-2 raises both this and iFullCountPitches. A count
    // standing at 2-3 or 4-1 would raise this one alone.
    if (nBalls + nStrikes == 5)
        ++flags.iCountSumFive[iTeam];

    if (g_announcer.fPitchRating <= BAD_PITCH_RATING)
        ++flags.iBadPitches[iTeam];
    else if (g_announcer.fPitchRating >= GOOD_PITCH_RATING)
        ++flags.iGoodPitches[iTeam];

    if (iPitchKind >= 0 && iPitchKind < ANNOUNCER_PITCH_KINDS)
        ++(bStrike ? flags.aiPitchKindStrike : flags.aiPitchKindOther)[iTeam][iPitchKind];
}

void Announcer_SnapshotSeasonTotals()
{
    // Clears the rows first, so that slots past a shorter roster hold zeros and not a player of an
    // earlier game.
    for (auto& row : g_announcer.saved.aStartTotals)
        std::ranges::fill(row, AnnouncerStartTotals{});
    for (int iTeam = 0; iTeam < 2; ++iTeam) {
        const TeamBlock& team = g_pGame->aTeams[iTeam];
        for (int j = 0; j < RosterCount(team); ++j) {
            const PlayerRecord& player = team.aPlayers[j];
            const BattingTotals batting = Stats_GetBatting(g_pGame->pStats, player.id, YEAR_CAREER);
            const PitchingTotals pitching = Stats_GetPitching(g_pGame->pStats, player.id, YEAR_CAREER);
            g_announcer.saved.aStartTotals[iTeam][j] = {.id = player.id,
                                                        .fHomeRuns = batting.fHomeRuns,
                                                        .fHits = batting.fHits,
                                                        .fStolenBases = batting.fStolenBases,
                                                        .fWins = Player_IsPitcher(&player) ? pitching.fWins : 0.0f,
                                                        .fAtBats = batting.fAtBats};
        }
    }
}

void Announcer_BuildExperienceTable()
{
    // Unused slots get id -1 and the regular grade, which Announcer_GetExperience can scan without
    // knowing the roster size.
    for (auto& row : g_announcer.aExperience)
        std::ranges::fill(row, ExperienceEntry{});
    for (int iTeam = 0; iTeam < 2; ++iTeam) {
        const TeamBlock& team = g_pGame->aTeams[iTeam];
        for (int j = 0; j < RosterCount(team); ++j) {
            const PlayerRecord& player = team.aPlayers[j];
            int iGrade = EXPERIENCE_REGULAR;
            if (Player_IsPitcher(&player)) {
                const float fGames = Stats_GetPitching(g_pGame->pStats, player.id, YEAR_CAREER).fGames;
                // Pitchers are graded by games pitched: 9 is a rookie, 10 to 256 a regular, 257 a
                // veteran.
                iGrade = fGames < ROOKIE_GAMES    ? EXPERIENCE_ROOKIE
                         : fGames > VETERAN_GAMES ? EXPERIENCE_VETERAN
                                                  : EXPERIENCE_REGULAR;
            } else {
                const float fGames = Stats_GetBatting(g_pGame->pStats, player.id, YEAR_CAREER).fGames;
                iGrade = fGames < ROOKIE_BATTER_GAMES    ? EXPERIENCE_ROOKIE
                         : fGames > VETERAN_BATTER_GAMES ? EXPERIENCE_VETERAN
                                                         : EXPERIENCE_REGULAR;
            }
            g_announcer.aExperience[iTeam][j] = {.id = player.id, .iGrade = iGrade};
        }
    }
}

int Announcer_GetExperience(int iTeam, const PlayerRecord* pPlayer)
{
    // Has to come before the loop, which indexes by team and reads the player's id.
    if (!pPlayer || iTeam < 0 || iTeam > 1)
        return EXPERIENCE_REGULAR;
    for (const ExperienceEntry& entry : g_announcer.aExperience[iTeam]) {
        if (entry.id == pPlayer->id)
            return entry.iGrade;
    }
    return EXPERIENCE_REGULAR;
}

float Announcer_RunExpectancy(int iOuts, bool bFirst, bool bSecond, bool bThird)
{
    // Each occupied base adds its own bit to the column. One out with runners on first and third
    // gives row 1, column 1 + 4 = 5, which is 1.17. The clamp makes three outs read the two-out
    // row.
    return RUN_EXPECTANCY[std::clamp(iOuts, 0, 2)][bFirst + 2 * bSecond + 4 * bThird];
}
