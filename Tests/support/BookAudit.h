// The official scorer's proof of a finished game, and the other sums a box score must satisfy, read from the game's
// statistics lines and its event log.
#pragma once

#include "game/EventLog.h"
#include "league/GameRecord.h"
#include "league/Stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

namespace book_audit {

struct SideBooks {
    BattingTotals batting;   ///< The side at bat.
    PitchingTotals pitching; ///< The other side's pitchers, against it.
    FieldingTotals fielding; ///< The other side's fielders.
};

inline SideBooks BooksOf(const GameRecord& game, int iSide)
{
    SideBooks books;
    for (const PlayerRecord& player : game.aTeams[iSide].Players()) {
        books.batting += Stats_GetBatting(game.pStats, player.id, YEAR_GAME);
    }
    for (const PlayerRecord& player : game.aTeams[1 - iSide].Players()) {
        books.pitching += Stats_GetPitching(game.pStats, player.id, YEAR_GAME);
        books.fielding += Stats_GetFielding(game.pStats, player.id, YEAR_GAME);
    }
    return books;
}

/// The outs made in each half-inning that a side batted, by inning, as the event log saw them.
inline std::array<int, 64> OutsByInning(int iSide)
{
    std::array<int, 64> aiOuts{};
    aiOuts.fill(-1);
    for (const GameEvent& event : EventLog_GetEvents()) {
        if (event.iSide == iSide && event.iInning > 0 && event.iInning < static_cast<int>(aiOuts.size())) {
            aiOuts[event.iInning] = std::max(aiOuts[event.iInning], event.iOuts);
        }
    }
    return aiOuts;
}

/// Which side a player took the field for.
inline int SideOf(const GameRecord& game, int id)
{
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
        for (const PlayerRecord& player : game.aTeams[iSide].Players()) {
            if (player.id == id) {
                return iSide;
            }
        }
    }
    return -1;
}

/// A save is earned by a reliever who finishes a win without being its winner, and who came in with a lead of three
/// runs or fewer and pitched an inning, or with the tying run on base, at bat or on deck, or pitched three innings.
inline void ExpectSaveInASaveSituation(const GameRecord& game, int iWinner)
{
    for (const PlayerRecord& player : game.aTeams[iWinner].Players()) {
        const PitchingTotals line = Stats_GetPitching(game.pStats, player.id, YEAR_GAME);
        if (line.fSaves == 0) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "save by " << player.achLastName);
        EXPECT_EQ(line.fSaves, 1);
        EXPECT_EQ(line.fWins, 0);
        EXPECT_EQ(line.fGamesStarted, 0);
        EXPECT_EQ(game.aTeams[iWinner].pPitcher, &player) << "a save goes to the man who finishes the game";
        const auto entry = std::ranges::find_if(EventLog_GetEvents(), [&](const GameEvent& event) {
            return event.iType == EVENT_RELIEF_PITCHER && event.idPlayerA == player.id;
        });
        ASSERT_NE(entry, EventLog_GetEvents().end());
        const int nLead = entry->aiRuns[iWinner] - entry->aiRuns[1 - iWinner];
        // Runners are those of his own half-inning only when he came in during it.
        const int nRunners = entry->iSide != iWinner ? entry->nRunners : 0;
        const bool bSmallLead = nLead <= 3 && line.fOuts >= 3;
        const bool bTyingRunClose = nLead <= nRunners + 2;
        EXPECT_GT(nLead, 0) << "he came in with his side ahead";
        EXPECT_TRUE(bSmallLead || bTyingRunClose || line.fOuts >= 9)
            << "lead " << nLead << ", " << nRunners << " on, " << line.fOuts << " outs";
    }
}

/// The proof of one side's batting against the other's fielding, and the sums that tie the lines to the line score.
inline void ExpectSideAddsUp(const GameRecord& game, int iSide)
{
    SCOPED_TRACE(iSide == SIDE_HOME ? "home at bat" : "visitors at bat");
    const TeamBlock& offense = game.aTeams[iSide];
    const TeamBlock& defense = game.aTeams[1 - iSide];
    const auto [batting, pitching, fielding] = BooksOf(game, iSide);
    const int nRuns = game.aiRuns[iSide];
    const int nLeftOnBase = offense.anLineScore[LINE_SCORE_LEFT_ON_BASE];

    EXPECT_EQ(std::accumulate(offense.anLineScore + 1, std::end(offense.anLineScore), 0), nRuns);
    EXPECT_EQ(batting.fRuns, nRuns);
    EXPECT_EQ(pitching.fRuns, nRuns);
    EXPECT_EQ(batting.fHits, offense.nHits);
    EXPECT_EQ(pitching.fHits, offense.nHits);
    EXPECT_EQ(batting.fWalks, pitching.fWalks);
    EXPECT_EQ(batting.fStrikeouts, pitching.fStrikeouts);
    EXPECT_EQ(batting.fHitByPitch, pitching.fHitBatters);
    EXPECT_EQ(fielding.fErrors, defense.nErrors);
    EXPECT_EQ(fielding.fPutouts, pitching.fOuts);
    EXPECT_LE(pitching.fEarnedRuns, pitching.fRuns);
    for (const PlayerRecord& player : defense.Players()) {
        const PitchingTotals line = Stats_GetPitching(game.pStats, player.id, YEAR_GAME);
        EXPECT_LE(line.fEarnedRuns, line.fRuns) << player.achLastName;
    }
    // Every man who came to the plate scored, was left on base or was put out.
    EXPECT_EQ(batting.PlateAppearances(), pitching.fOuts + batting.fRuns + static_cast<float>(nLeftOnBase));

    // Three outs end every half-inning but the game's last, which ends with the winning run.
    const auto aiOuts = OutsByInning(iSide);
    int nHalves = 0;
    int nOuts = 0;
    for (int iInning = 1; iInning < static_cast<int>(aiOuts.size()) && aiOuts[iInning] >= 0; ++iInning) {
        ++nHalves;
        nOuts += aiOuts[iInning];
    }
    EXPECT_EQ(pitching.fOuts, nOuts);
    for (int iInning = 1; iInning < nHalves; ++iInning) {
        EXPECT_EQ(aiOuts[iInning], 3) << "inning " << iInning;
    }
    const auto aiVisitorsOuts = OutsByInning(SIDE_VISITORS);
    const bool bHomeBattedLast = nHalves > 0 && aiVisitorsOuts[nHalves + 1] < 0;
    if (iSide == SIDE_HOME && bHomeBattedLast && nRuns > game.aiRuns[SIDE_VISITORS]) {
        const auto events = EventLog_GetEvents();
        const auto first = std::ranges::find_if(
            events, [&](const GameEvent& event) { return event.iSide == SIDE_HOME && event.iInning == nHalves; });
        const bool bBehindOrTied = first->aiRuns[SIDE_HOME] <= first->aiRuns[SIDE_VISITORS];
        EXPECT_FALSE(bBehindOrTied && aiOuts[nHalves] >= 3) << "the winning run came home after the third out";
    }
}

/// No run scores, nor anything else happens, once a half-inning has its third out.
inline void ExpectNothingAfterTheThirdOut()
{
    const auto events = EventLog_GetEvents();
    for (std::size_t i = 1; i < events.size(); ++i) {
        const GameEvent& event = events[i];
        const GameEvent& before = events[i - 1];
        const bool bSameHalf = event.iSide == before.iSide && event.iInning == before.iInning;
        const bool bPlayAfterTheOut = event.iType == EVENT_WILD_PITCH || event.iType == EVENT_PASSED_BALL ||
                                      event.iType == EVENT_STOLEN_BASE || event.iType == EVENT_PITCH;
        EXPECT_FALSE(bSameHalf && before.iOuts >= 3 && bPlayAfterTheOut)
            << "event " << event.iSequence << " of type " << event.iType << " after the third out";
    }
}

/// Ball four moves only the runners that it forces. Nobody else scores on it unless the pitch brought something more
/// (a steal, a pitch that got away, a balk or an error), and a forced man has not stolen the base the walk gave him.
inline void ExpectWalksMoveOnlyForcedRunners()
{
    const auto events = EventLog_GetEvents();
    std::size_t iPitch = 0;
    for (std::size_t iWalk = 0; iWalk < events.size(); ++iWalk) {
        const GameEvent& walk = events[iWalk];
        iPitch = walk.iType == EVENT_PITCH ? iWalk : iPitch;
        if (walk.iType != EVENT_WALK && walk.iType != EVENT_INTENTIONAL_WALK) {
            continue;
        }
        std::array<bool, 3> abForced{};
        for (int iBase = 0; iBase < 3; ++iBase) {
            abForced[iBase] = walk.aidRunners[iBase] != NO_PLAYER && (iBase == 0 || abForced[iBase - 1]);
        }
        std::size_t iEnd = iWalk;
        while (iEnd < events.size() && events[iEnd].iType != EVENT_PLATE_APPEARANCE_END) {
            ++iEnd;
        }
        const auto play = events.subspan(iPitch, iEnd - iPitch);
        const bool bMore = std::ranges::any_of(play, [](const GameEvent& event) {
            switch (event.iType) {
            case EVENT_STOLEN_BASE:
            case EVENT_WILD_PITCH:
            case EVENT_PASSED_BALL:
            case EVENT_BALK:
            case EVENT_FIELDING_ERROR:
            case EVENT_THROWING_ERROR:
            case EVENT_DROPPED_THROW: return true;
            default: return false;
            }
        });
        for (const GameEvent& event : play) {
            SCOPED_TRACE(testing::Message() << "walk at event " << walk.iSequence);
            const bool bForcedHome = abForced[2] && walk.aidRunners[2] == event.idPlayerA;
            EXPECT_FALSE(event.iType == EVENT_RUN && !bForcedHome && !bMore) << "a run scored on ball four alone";
            const int iFrom = event.iValue - 1;
            const bool bForcedThief = event.iType == EVENT_STOLEN_BASE && iFrom >= 1 && iFrom <= 3 &&
                                      walk.aidRunners[iFrom - 1] == event.idPlayerA && abForced[iFrom - 1];
            EXPECT_FALSE(bForcedThief) << "a steal of the base that the walk gave";
        }
    }
}

} // namespace book_audit

/// Everything an official scorer checks in a finished game's box score.
inline void ExpectBooksAddUp(const GameRecord& game)
{
    using namespace book_audit;
    ExpectSideAddsUp(game, SIDE_HOME);
    ExpectSideAddsUp(game, SIDE_VISITORS);
    ExpectNothingAfterTheThirdOut();
    ExpectWalksMoveOnlyForcedRunners();

    const int iWinner = game.aiRuns[SIDE_HOME] > game.aiRuns[SIDE_VISITORS] ? SIDE_HOME : SIDE_VISITORS;
    if (game.aiRuns[SIDE_HOME] == game.aiRuns[SIDE_VISITORS]) {
        ADD_FAILURE() << "a finished game has a winner";
        return;
    }
    const PitchingTotals winners = BooksOf(game, 1 - iWinner).pitching;
    const PitchingTotals losers = BooksOf(game, iWinner).pitching;
    EXPECT_EQ(std::tuple(winners.fWins, winners.fLosses), std::tuple(1, 0)) << "the winning side's pitchers";
    EXPECT_EQ(std::tuple(losers.fWins, losers.fLosses, losers.fSaves), std::tuple(0, 1, 0))
        << "the losing side's pitchers";
    ExpectSaveInASaveSituation(game, iWinner);
}

/// Every runner of a plate appearance's start is, at its end, on a base, home or out; only a walk-off cuts that short.
inline void CheckNobodyVanishes()
{
    GameEvent before{};
    for (const GameEvent& event : EventLog_GetEvents()) {
        if (event.iType == EVENT_PLATE_APPEARANCE) {
            before = event;
        } else if (event.iType == EVENT_PLATE_APPEARANCE_END && event.iOuts < 3 &&
                   event.iInning < g_pGame->settings.iInnings) {
            const int nGone = event.iOuts - before.iOuts + event.aiRuns[event.iSide] - before.aiRuns[event.iSide];
            EXPECT_EQ(before.nRunners + 1, event.nRunners + nGone) << "event " << event.iSequence;
        }
    }
}
