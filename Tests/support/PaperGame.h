// A game played on paper: two small teams, and plays told straight to the score book.
#pragma once

#include "base/Text.h"
#include "game/BoxScoreKeeping.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/Scoring.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"

#include <algorithm>

/// Player n (1-12) of the home team is "Al H<n>", of the visitors "Al V<n>". The first nine bat in the order of their
/// positions.
struct PaperGame {
    // The constructor points the global record's pStats here, so that pointer holds only while
    // this object lives and stays in place.
    StatsTree stats;
    GameRecord& game = *g_pGame;
    PlayFacts& play = g_scoring.play;

    PaperGame()
    {
        // As a new game begins: the flow of one played before, over or not, says nothing of this one.
        Game_ClearRecord(g_pGame);
        Game_ResetFlowState(false);
        game.pStats = &stats;
        for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
            TeamBlock& team = game.aTeams[iSide];
            Text_Copy(team.names.achName, iSide == SIDE_HOME ? "Home" : "Away");
            team.nPlayers = 12;
            for (int i = 0; i < team.nPlayers; ++i) {
                // The side is part of the id, so the two teams never share one in the single stats
                // tree: index 4 is 5 on side 0 and 105 on side 1.
                team.aPlayers[i].id = static_cast<std::int16_t>(100 * iSide + i + 1);
                Text_Copy(team.aPlayers[i].achFirstName, "Al");
                Text_Copy(team.aPlayers[i].achLastName, Text_Format("%c%d", "HV"[iSide], i + 1));
            }
            for (int i = 0; i < LINEUP_SIZE; ++i) {
                // Slot i plays position i + 1, which makes slot 0 the pitcher's; Relieve counts on
                // that.
                team.aLineup[i] = {&team.aPlayers[i], i + 1};
            }
            team.pPitcher = &team.aPlayers[0];
        }
        EventLog_Reset();
        Game_NoteStarters(g_pGame);
        BoxScore_BeginGame(g_pGame);
        Scoring_InitForGame();
    }

    PlayerRecord* Home(int n) { return &game.aTeams[SIDE_HOME].aPlayers[n - 1]; }
    PlayerRecord* Visitor(int n) { return &game.aTeams[SIDE_VISITORS].aPlayers[n - 1]; }
    BattingTotals Batting(const PlayerRecord* pPlayer) { return Stats_GetBatting(&stats, pPlayer->id, YEAR_GAME); }
    PitchingTotals Pitching(const PlayerRecord* pPlayer) { return Stats_GetPitching(&stats, pPlayer->id, YEAR_GAME); }

    // Leaves the play open: the caller places the runners or enters outs, then calls EndPlay to
    // close it.
    void Pitch(int iAct = ACT_BATTED_BALL)
    {
        Scoring_OnPitch();
        ScoreBook_OpenPlay();
        play.iAct = iAct;
    }

    // Runner 0 is the batter, and 1 to 3 are the men who began the play on those bases. Reaching
    // home marks a run as waiting; any other base clears the mark.
    void Reach(int iRunner, int iBase)
    {
        play.aRunners[iRunner].iBase = iBase;
        play.aRunners[iRunner].bRunWaiting = iBase == PLAY_HOME_PLATE;
    }

    // Rebuilds the bases from where the play left its runners, then closes the book. The next man
    // comes up unless the ruling keeps the batter at bat, and the order wraps: index 8 of nine
    // goes to 0.
    PlayRuling EndPlay()
    {
        std::ranges::fill(game.apRunners, nullptr);
        game.nRunners = 0;
        for (const PlayRunner& runner : play.aRunners) {
            // Men put out or already home leave the bases, and empty slots are passed over. Base 1
            // is stored at index 0.
            if (runner.pPlayer && runner.iOutKind == OUT_NONE && runner.iBase > 0 && runner.iBase < PLAY_HOME_PLATE) {
                game.apRunners[runner.iBase - 1] = runner.pPlayer;
                ++game.nRunners;
            }
        }
        const PlayRuling iRuling = ScoreBook_ClosePlay();
        game.iStrikes = 0;
        game.pBatting->iBatter = (game.pBatting->iBatter + (iRuling != RULING_STILL_AT_BAT)) % LINEUP_SIZE;
        return iRuling;
    }

    /// Everybody moves up as many bases as the batter.
    void Hit(int nBases)
    {
        Pitch();
        play.bLeftPark = nBases == PLAY_HOME_PLATE;
        for (int iRunner = 0; iRunner < PLAY_RUNNERS; ++iRunner) {
            // On a double the man on first stops at third (1 + 2), while the man on second is held
            // at home plate.
            Reach(iRunner, std::min(iRunner + nBases, PLAY_HOME_PLATE));
        }
        EndPlay();
    }

    void Strikeout()
    {
        Pitch(ACT_NONE);
        game.iStrikes = 3;
        EventLog_Add(EVENT_SWINGING_STRIKE);
        ScoreBook_EnterOut(0, OUT_STRIKEOUT, 0, POSITION_CATCHER);
        EndPlay();
    }

    // Outs already made count, so with one out it takes two strikeouts. The outs and the side at
    // bat stay as they are; SkipTo resets them.
    void RetireSide()
    {
        while (game.iOuts < 3) {
            Strikeout();
        }
        Scoring_EndHalfInning();
    }

    /// Retires the rest of each side until that half-inning begins.
    void SkipTo(int iInning, int iSide)
    {
        // The target must lie ahead, or the loop does not end; if it is the present half-inning,
        // nothing happens.
        while (game.iInning != iInning || game.iSideAtBat != iSide) {
            RetireSide();
            // Must precede the change of side: the inning rises only after the home half.
            game.iInning += game.iSideAtBat == SIDE_HOME;
            Game_SetSideAtBat(g_pGame, 1 - game.iSideAtBat);
            game.iOuts = game.nRunners = 0;
            std::ranges::fill(game.apRunners, nullptr);
            Scoring_BeginHalfInning();
        }
    }

    void Relieve(int iSide, PlayerRecord* pReliever)
    {
        // The snapshot must hold the lineup from before the change, and scoring is told while
        // pPitcher still names the man leaving.
        Game_SaveLineupSnapshot(g_pGame);
        Scoring_OnPitchingChange(iSide, pReliever);
        game.aTeams[iSide].pPitcher = game.aTeams[iSide].aLineup[0].pPlayer = pReliever;
        Game_ApplySubstitutions(g_pGame);
    }
};
