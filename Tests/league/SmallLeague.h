// A season of two made-up clubs, the first in the American League, for the league's tests.
#pragma once

#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/MatchSetup.h"
#include "league/PlayerIndex.h"
#include "league/Roster.h"
#include "league/SeasonRecord.h"

#include <gtest/gtest.h>

// Both halves of each split get the same rate, so a player's figures do not depend on the hand he
// faces.
inline RateSplits EvenRates(float fAverage, float fOnBase, float fSlugging)
{
    return {{fAverage, fAverage}, {fOnBase, fOnBase}, {fSlugging, fSlugging}};
}

/// An average major leaguer, made worse by `iRank`.
inline PlayerRecord MakePlayer(int id, int iPosition, int iRank = 0)
{
    // The same step makes a batter hit less and a pitcher allow more: at rank 2 the one averages
    // 0.250 and the other allows 0.290, both from 0.270.
    const float fWorse = 0.01f * static_cast<float>(iRank);
    PlayerRecord player;
    Text_Copy(player.achLastName, Text_Format("Player%d", id));
    player.id = static_cast<std::int16_t>(id);
    player.iAge = 28;
    player.iMainPosition = static_cast<std::int8_t>(iPosition);
    // The index is one lower than the position, so iPosition must be at least 1.
    player.afFamiliarity[iPosition - 1] = 1;
    player.fArm = player.fSpeed = player.fInfieldRange = player.fOutfieldRange = player.fEndurance = 5.5f;
    player.fHands = 0.976f;
    player.batting = EvenRates(0.270f - fWorse, 0.345f - fWorse, 0.437f - fWorse);
    player.pitchingLine = {.fAtBats = 540, .fHits = 146, .fStrikeouts = 100};
    player.nPitchTypes = 1;
    player.aPitches[0] = {
        .iType = PITCH_FASTBALL, .fUsage = 1, .allowed = EvenRates(0.270f + fWorse, 0.345f + fWorse, 0.437f + fWorse)};
    return player;
}

// Works on the global season and game record, which each test gets refilled with 84 men a club.
class SmallLeague : public testing::Test {
protected:
    void SetUp() override
    {
        StartEmpty();
        g_season.aTeams[0].iLeague = LEAGUE_AMERICAN;
        for (int iTeam = 0; iTeam < 2; iTeam++) {
            g_season.aTeams[iTeam].iKey = iTeam;
            // Eight positions in turn, six men deep: ranks run from 0 to 5.
            for (int i = 0; i < 48; i++)
                Sign(iTeam, POSITION_CATCHER + i % 8, i / 8);
            // Pitchers come in threes of equal rank, 0 to 11, and alternate between long and short
            // endurance.
            for (int i = 0; i < 36; i++)
                Sign(iTeam, POSITION_PITCHER, i / 3)->fEndurance = i % 2 ? 2.0f : 7.0f;
            Roster_AutoManage(&g_season, iTeam, 0, false);
        }
    }

    /// The tests after this one load the real league when they find none.
    void TearDown() override
    {
        Season_Free(&g_season);
        Game_ClearRecord(g_pGame);
    }

    /// A season of two clubs without players.
    static void StartEmpty()
    {
        // A test may call SetUp again for each of its cases, so whatever is there goes first.
        Season_Free(&g_season);
        Game_ClearRecord(g_pGame);
        g_season.num_teams = 2;
        g_season.iYear = 2001;
    }

    static PlayerRecord* Sign(int iTeam, int iPosition, int iRank)
    {
        const int id = Season_GetFreePlayerId(&g_season);
        Season_AddPlayer(&g_season, MakePlayer(id, iPosition, iRank));
        // The roster must point at the season's own record, as the one made above is a temporary.
        PlayerRecord* pPlayer = Player(id);
        pPlayer->iTeam = static_cast<std::int8_t>(iTeam);
        TeamRecord& team = g_season.aTeams[iTeam];
        return team.apRoster[Team_FindFreeSlot(&team)] = pPlayer;
    }

    static PlayerRecord* Player(int id) { return Season_FindPlayer(&g_season, id); }

    static void Build(int iHome, int iVisitors, bool bRestForPeople = false)
    {
        const ScheduleGame entry{.iHomeTeam = iHome, .iVisitingTeam = iVisitors};
        Season_BuildGame(g_pGame, &g_season, &entry, 0, bRestForPeople);
    }

    // These bind before SetUp runs, so g_pGame must already point at its record and must not be
    // moved to another during a test.
    TeamRecord& club = g_season.aTeams[0];
    TeamBlock& home = g_pGame->aTeams[SIDE_HOME];
    TeamBlock& visitors = g_pGame->aTeams[SIDE_VISITORS];
};
