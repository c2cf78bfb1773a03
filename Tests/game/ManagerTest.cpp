#include "game/Manager.h"

#include "base/Random.h"
#include "game/Dugout.h"
#include "game/GameSetup.h"
#include "game/ManagerOrders.h"
#include "game/ScoreBook.h"
#include "game/Substitutions.h"
#include "league/Ratings.h"
#include "league/SeasonRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <vector>

namespace {

/// A game without the DH, before the first pitch.
struct ManagerTest : testing::Test {
    GameRecord& game = *g_pGame;
    TeamBlock& home = game.aTeams[SIDE_HOME];
    TeamBlock& visitors = game.aTeams[SIDE_VISITORS];

    void SetUp() override { Start(); }

    void Start()
    {
        ComputerGame setup = Game_PickComputerGame(1, 0);
        setup.settings.iDHRule = DH_RULE_NONE;
        ASSERT_TRUE(Game_StartComputerGame(setup));
    }

    /// Afresh, without warm-ups, in that inning with the home side fielding and leading by so many runs.
    void StartInning(int iInning, int iHomeLead)
    {
        Start();
        game.settings.bPitcherWarmup = 0;
        game.iInning = iInning;
        game.aiRuns[SIDE_VISITORS] = 5;
        game.aiRuns[SIDE_HOME] = 5 + iHomeLead;
    }

    /// How often in so many pitches the manager sends a man of that speed alone on first against a catcher of that arm.
    int CountStealTries(int nPitches, float fSpeed, float fCatcherArm)
    {
        LineupSlot& catcherSlot = *std::ranges::find(home.aLineup, POSITION_CATCHER, &LineupSlot::iPosition);
        catcher = *catcherSlot.pPlayer;
        catcher.fArm = fCatcherArm;
        catcher.fCatcherArm = 1.0f;
        catcherSlot.pPlayer = &catcher;
        runner = *visitors.aLineup[0].pPlayer;
        runner.fSpeed = fSpeed;
        game.apRunners[0] = &runner;
        game.nRunners = 1;
        g_manager.bPlanned = true;
        g_manager.bSacrifice = false;
        g_manager.nPickoffs = 0;
        RANDOM_Seed(7);
        int nTries = 0;
        for (int i = 0; i < nPitches; ++i) {
            Manager_MakePitchCalls(&game);
            nTries += Manager_GetOffenseCall() == OFFENSE_STEAL_SECOND;
        }
        return nTries;
    }

    PlayerRecord catcher;
    PlayerRecord runner;

    void Throw(int nPitches)
    {
        for (int i = 0; i < nPitches; ++i) {
            ++game.pFielding->pPitcher->nPitchesThrown;
            Manager_OnPitchThrown(&game);
        }
    }

    void NewBatter()
    {
        Game_SaveLineupSnapshot(&game);
        Manager_MakeSubstitutions(&game);
        Game_ApplySubstitutions(&game);
    }
};

} // namespace

TEST_F(ManagerTest, SpentStarterIsRelievedOnceSomebodyIsWarm)
{
    PlayerRecord* pStarter = home.pPitcher;
    pStarter->fEndurance = 7.0f;
    const float fFresh = Player_RunsAllowed(pStarter);
    game.iOuts = 1;
    Throw(60);
    NewBatter();
    EXPECT_EQ(pStarter->fFatigue, 0.0f);
    EXPECT_EQ(home.apWarmingUp[0], nullptr);

    Throw(60);
    EXPECT_GT(Player_RunsAllowed(pStarter), fFresh + 1.0f);
    home.afProfile[TENDENCY_PITCHING_CHANGE] = 0.4f;
    NewBatter();
    PlayerRecord* pWarming = home.apWarmingUp[0];
    ASSERT_NE(pWarming, nullptr);
    EXPECT_EQ(home.pPitcher, pStarter);

    Throw(11);
    NewBatter();
    EXPECT_EQ(home.pPitcher, pWarming);
    EXPECT_EQ(pWarming->fFatigue, 0.0f);
    EXPECT_EQ(Dugout_FindSlot(home, pStarter), nullptr);
    EXPECT_EQ(pStarter->iStatus, STATUS_DONE);
}

TEST_F(ManagerTest, CloserComesInOnlyToSave)
{
    const struct {
        int iInning, iLead;
        bool bCloser;
    } cases[] = {{9, 1, true}, {9, 3, true}, {12, 2, true}, {9, 6, false}, {9, -1, false}, {7, 1, false}};
    for (const auto& [iInning, iLead, bCloser] : cases) {
        StartInning(iInning, iLead);
        Throw(160);
        NewBatter();
        EXPECT_NE(home.pPitcher, home.pStartingPitcher);
        EXPECT_EQ(home.pPitcher->iRole == ROLE_CLOSER, bCloser) << "inning " << iInning << ", lead " << iLead;
    }
}

TEST_F(ManagerTest, AStarterStillStrongInTheNinthKeepsHisSaveGameUntilHeTires)
{
    // He has given up hits and a run: no gem keeps him in, only his arm.
    const struct {
        int nPitches, nRunners;
        bool bStarterStays;
    } cases[] = {{95, 0, true}, {105, 0, true}, {105, 3, false}, {140, 0, false}};
    for (const auto& [nPitches, nRunners, bStarterStays] : cases) {
        Start();
        game.settings.bPitcherWarmup = 0;
        game.iInning = 9;
        game.aiRuns[SIDE_VISITORS] = 1;
        game.aiRuns[SIDE_HOME] = 2;
        home.afProfile[TENDENCY_PITCHING_CHANGE] = 0.0f;
        PlayerRecord* pStarter = home.pPitcher;
        pStarter->fEndurance = 8.0f;
        ScoreBook_CreditPitching(pStarter, {.fOuts = 24, .fHits = 7, .fEarnedRuns = 1, .fRuns = 1});
        Throw(nPitches);
        if (nRunners > 0) {
            game.iOuts = 1;
            game.nRunners = nRunners;
        }
        NewBatter();
        EXPECT_EQ(home.pPitcher == pStarter, bStarterStays) << nPitches << " pitches, " << nRunners << " on";
        if (!bStarterStays) {
            EXPECT_EQ(home.pPitcher->iRole, ROLE_CLOSER) << nPitches << " pitches, " << nRunners << " on";
        }
    }
}

TEST_F(ManagerTest, AWorkhorseIsLetGoOnlyAFewPitchesPastTheCountEveryStarterIsHeldTo)
{
    // Tied in the eighth, nobody on, two runs given up: only the pitch count speaks. The workhorse's arm would bear
    // 133 pitches and the five-inning man's 84; their manager lets the one go to about 120 and the other past 90.
    const struct {
        float fEndurance;
        int nPitches;
        bool bStarterStays;
    } cases[] = {{9.5f, 110, true}, {9.5f, 130, false}, {6.0f, 90, true}, {6.0f, 100, false}};
    for (const auto& [fEndurance, nPitches, bStarterStays] : cases) {
        StartInning(8, 0);
        home.afProfile[TENDENCY_PITCHING_CHANGE] = 0.0f;
        PlayerRecord* pStarter = home.pPitcher;
        pStarter->fEndurance = fEndurance;
        ScoreBook_CreditPitching(pStarter, {.fOuts = 21, .fHits = 6, .fEarnedRuns = 2, .fRuns = 2});
        Throw(nPitches);
        NewBatter();
        EXPECT_EQ(home.pPitcher == pStarter, bStarterStays) << "endurance " << fEndurance << ", " << nPitches;
    }
}

TEST_F(ManagerTest, AStarterBehindOrEvenLateGoesByTheRunsHeHasGivenUp)
{
    // His arm bears 105 pitches, the count he is held to, and he has thrown 95. Where the pitcher bats, the manager of
    // a side behind or even waits for his turn at bat to hit for him; with the DH that turn never comes, and he goes
    // at the turn of the inning unless he is keeping the other side off the board. A first run is shrugged off, a
    // fifth weighs in any inning.
    const struct {
        bool bUseDH;
        int iInning, iLead, nRuns;
        bool bStarterStays;
    } cases[] = {{true, 8, 0, 2, false}, {true, 8, 0, 1, true}, {true, 8, -2, 3, false}, {false, 8, 0, 2, true},
                 {true, 3, -2, 3, true}, {true, 8, 1, 3, true}, {false, 6, 0, 5, false}};
    for (const auto& [bUseDH, iInning, iLead, nRuns, bStarterStays] : cases) {
        StartInning(iInning, iLead);
        game.settings.bUseDH = bUseDH;
        home.afProfile[TENDENCY_PITCHING_CHANGE] = 0.0f;
        PlayerRecord* pStarter = home.pPitcher;
        pStarter->fEndurance = 7.5f;
        const auto fRuns = static_cast<float>(nRuns);
        ScoreBook_CreditPitching(pStarter, {.fOuts = 21, .fHits = 6, .fEarnedRuns = fRuns, .fRuns = fRuns});
        Throw(iInning == 6 ? 90 : 95);
        NewBatter();
        EXPECT_EQ(home.pPitcher == pStarter, bStarterStays)
            << "DH " << bUseDH << ", inning " << iInning << ", lead " << iLead << ", " << nRuns << " runs";
    }
}

TEST_F(ManagerTest, AStarterGoingWellBatsForHimselfUntilHisSideIsBehindInTheLastTwoInnings)
{
    // The visitors' starter is due up with nobody on; his arm bears 105 pitches and he has thrown 95. Behind or even
    // from the seventh his manager wants runs, but a starter who has kept the other side to a run bats for himself
    // while the game is even, or before the eighth; behind in the last two innings his bat makes way, and so does one
    // who has been hit.
    const struct {
        int iInning, iLead, nRuns;
        bool bHitFor;
    } cases[] = {{7, 0, 1, false}, {8, 0, 1, false}, {7, -1, 1, false}, {7, 1, 1, false},
                 {8, -1, 1, true}, {7, 0, 3, true},  {7, -2, 4, true}};
    for (const auto& [iInning, iLead, nRuns, bHitFor] : cases) {
        Start();
        game.iInning = iInning;
        game.aiRuns[SIDE_HOME] = 5;
        game.aiRuns[SIDE_VISITORS] = 5 + iLead;
        visitors.afProfile[TENDENCY_PITCHING_CHANGE] = 0.0f;
        visitors.afProfile[TENDENCY_PINCH_HIT_FOR_PITCHER] = 0.0f;
        PlayerRecord* pStarter = visitors.pPitcher;
        pStarter->fEndurance = 7.5f;
        pStarter->nPitchesThrown = 95;
        const auto fRuns = static_cast<float>(nRuns);
        ScoreBook_CreditPitching(pStarter, {.fOuts = 18, .fHits = 6, .fEarnedRuns = fRuns, .fRuns = fRuns});
        LineupSlot* pSlot = Dugout_FindSlot(visitors, pStarter);
        ASSERT_NE(pSlot, nullptr);
        visitors.iBatter = static_cast<int>(pSlot - visitors.aLineup);
        NewBatter();
        EXPECT_EQ(pSlot->pPlayer != pStarter, bHitFor)
            << "inning " << iInning << ", lead " << iLead << ", " << nRuns << " runs";
    }
}

TEST_F(ManagerTest, ABigLeadInTheLastInningIsFinishedByAStarterStillStrong)
{
    // Four runs up; his arm bears 105 pitches, the count he is held to. In the ninth a man who has given up little is
    // let go past it to finish, through the inning and with a man on, but not once he is well past it or has been hit;
    // and a big lead in the eighth takes no one deeper.
    const struct {
        int iInning, nRuns, nPitches, nRunners;
        bool bStarterStays;
    } cases[] = {{9, 1, 115, 0, true},
                 {9, 1, 115, 2, true},
                 {9, 3, 113, 0, false},
                 {9, 1, 118, 0, false},
                 {8, 1, 113, 0, false}};
    for (const auto& [iInning, nRuns, nPitches, nRunners, bStarterStays] : cases) {
        StartInning(iInning, 4);
        home.afProfile[TENDENCY_PITCHING_CHANGE] = 0.0f;
        PlayerRecord* pStarter = home.pPitcher;
        pStarter->fEndurance = 7.5f;
        const auto fRuns = static_cast<float>(nRuns);
        ScoreBook_CreditPitching(pStarter, {.fOuts = 24, .fHits = 6, .fEarnedRuns = fRuns, .fRuns = fRuns});
        Throw(nPitches);
        if (nRunners > 0) {
            game.iOuts = 1;
            game.nRunners = nRunners;
        }
        NewBatter();
        EXPECT_EQ(home.pPitcher == pStarter, bStarterStays)
            << "inning " << iInning << ", " << nRuns << " runs, " << nPitches << " pitches, " << nRunners << " on";
    }
}

TEST_F(ManagerTest, ACloserGoesAThirdDayRunningAfterTwoShortOutingsButNeverAFourth)
{
    // One outing leaves a reliever 0.004 the next day, two short ones in a row 0.008, and three 0.012; a long outing
    // tires him beyond that.
    const struct {
        float fCloserFatigue;
        bool bCloser;
    } cases[] = {{0.0f, true}, {0.004f, true}, {0.008f, true}, {0.0105f, false}, {0.012f, false}};
    for (const auto& [fCloserFatigue, bCloser] : cases) {
        Start();
        game.settings.bPitcherWarmup = 0;
        game.iInning = 9;
        game.aiRuns[SIDE_VISITORS] = 2;
        game.aiRuns[SIDE_HOME] = 3;
        for (PlayerRecord& player : home.Players()) {
            if (player.iRole == ROLE_CLOSER) {
                player.fFatigue = fCloserFatigue;
            }
        }
        Throw(160);
        NewBatter();
        EXPECT_NE(home.pPitcher, home.pStartingPitcher);
        EXPECT_EQ(home.pPitcher->iRole == ROLE_CLOSER, bCloser) << "closer's fatigue " << fCloserFatigue;
    }
}

TEST_F(ManagerTest, ALeadTooBigForTheCloserIsKeptInTheNinthByAFreshArm)
{
    // The setup man pitched the inning before. A rout, or a lead with an inning still to come after this one, is his.
    const struct {
        int iInning, iLead;
        bool bChanged;
    } cases[] = {{9, 4, true}, {9, 6, true}, {9, 7, false}, {9, 9, false}, {8, 4, false}, {9, -4, false}};
    for (const auto& [iInning, iLead, bChanged] : cases) {
        StartInning(iInning, iLead);
        home.afProfile[TENDENCY_PITCHING_CHANGE] = 0.0f;
        const auto found = std::ranges::find(home.Players(), ROLE_RELIEVER, &PlayerRecord::iRole);
        ASSERT_NE(found, home.Players().end());
        PlayerRecord* pSetupMan = &*found;
        pSetupMan->fEndurance = 3.0f;
        Bullpen_BringIn(&game, SIDE_HOME, pSetupMan);
        ScoreBook_CreditPitching(pSetupMan, {.fOuts = 3, .fHits = 1});
        Throw(14);
        NewBatter();
        EXPECT_EQ(home.pPitcher != pSetupMan, bChanged) << "inning " << iInning << ", lead " << iLead;
        EXPECT_NE(home.pPitcher->iRole, ROLE_CLOSER) << "inning " << iInning << ", lead " << iLead;
    }
}

TEST_F(ManagerTest, InASeasonAManagerNoLongerTrustsACloseGameToARelieverWhoKeepsGettingHit)
{
    // The eighth, a run up, the starter spent: the best of the setup men comes in, unless his year has been a
    // beating. Outside a season the ratings alone decide.
    const StatsTree before = g_season.playerStats;
    const struct {
        bool bSeasonGame, bBeaten, bSameMan;
    } cases[] = {{true, false, true}, {true, true, false}, {false, true, true}};
    int idFirstChoice = NO_PLAYER;
    for (const auto& [bSeasonGame, bBeaten, bSameMan] : cases) {
        StartInning(8, 1);
        game.bSeasonGame = bSeasonGame;
        if (idFirstChoice == NO_PLAYER) {
            Throw(160);
            NewBatter();
            idFirstChoice = home.pPitcher->id;
            ASSERT_EQ(home.pPitcher->iRole, ROLE_RELIEVER);
            continue;
        }
        if (bBeaten) {
            Stats_AddPitching(&g_season.playerStats, {.fOuts = 150, .fEarnedRuns = 45}, idFirstChoice, HAND_BOTH,
                              g_season.iYear);
        }
        Throw(160);
        NewBatter();
        EXPECT_EQ(home.pPitcher->id == idFirstChoice, bSameMan) << "season " << bSeasonGame << ", beaten " << bBeaten;
        g_season.playerStats = before;
    }
    game.bSeasonGame = false;
}

TEST_F(ManagerTest, ASetupManWhoPitchedYesterdayIsRestedThoughTheNextManIsARunWorse)
{
    // The eighth, a run up, the starter spent. Every other reliever is the setup man's double but for a worse
    // pitch; one outing leaves a reliever 0.004 the next day, two in a row 0.008.
    constexpr float WORSE = 0.036f;
    const struct {
        float fSetupMan, fOthers;
        bool bSetupMan;
    } cases[] = {{0.0f, 0.0f, true}, {0.004f, 0.0f, false}, {0.004f, 0.008f, true}};
    for (const auto& [fSetupMan, fOthers, bSetupMan] : cases) {
        StartInning(8, 1);
        std::vector<PlayerRecord*> relievers;
        for (PlayerRecord& player : home.Players()) {
            if (player.iRole == ROLE_RELIEVER)
                relievers.push_back(&player);
        }
        ASSERT_GE(relievers.size(), 2u);
        PlayerRecord& setupMan = *relievers[0];
        setupMan.fFatigue = fSetupMan;
        for (PlayerRecord* pOther : std::span(relievers).subspan(1)) {
            std::ranges::copy(setupMan.aPitches, pOther->aPitches);
            pOther->nPitchTypes = setupMan.nPitchTypes;
            pOther->iThrows = setupMan.iThrows;
            pOther->fEndurance = setupMan.fEndurance;
            pOther->fFatigue = fOthers;
            for (PitchRow& row : pOther->aPitches) {
                for (const int iHand : {HAND_LEFT, HAND_RIGHT}) {
                    row.allowed.afAverage[iHand] += WORSE;
                    row.allowed.afOnBase[iHand] += WORSE;
                    row.allowed.afSlugging[iHand] += 1.5f * WORSE;
                }
            }
        }
        const auto runs = [](const PlayerRecord& p) {
            return Player_RunsPerGame(Player_GetAllowedRates(&p), HAND_BOTH);
        };
        const float fGap = runs(*relievers[1]) - runs(setupMan);
        ASSERT_TRUE(fGap > 1.0f && fGap < 1.5f) << fGap;
        Throw(160);
        NewBatter();
        EXPECT_EQ(home.pPitcher == &setupMan, bSetupMan) << "his fatigue " << fSetupMan << ", the others' " << fOthers;
    }
}

TEST_F(ManagerTest, TheCloserGetsLooseWhenTheMenOnAndTheBatterCouldMakeItASave)
{
    // With warm-ups on, a closer who starts throwing only once the lead is down to three is not ready to come in.
    const struct {
        int iInning, iLead, nRunners;
        bool bWarms;
    } cases[] = {{9, 2, 0, true},  {9, 4, 0, true},  {9, 4, 1, true},  {9, 5, 1, true},  {9, 7, 3, true},
                 {9, 5, 0, false}, {9, 6, 1, false}, {9, 8, 3, false}, {8, 5, 2, false}, {9, -2, 2, false}};
    for (const auto& [iInning, iLead, nRunners, bWarms] : cases) {
        StartInning(iInning, iLead);
        game.settings.bPitcherWarmup = 1;
        game.iOuts = 1;
        game.nRunners = nRunners;
        NewBatter();
        const bool bCloserWarming = std::ranges::any_of(
            home.apWarmingUp, [](const PlayerRecord* pPlayer) { return pPlayer && pPlayer->iRole == ROLE_CLOSER; });
        EXPECT_EQ(bCloserWarming, bWarms) << "inning " << iInning << ", lead " << iLead << ", " << nRunners << " on";
        EXPECT_EQ(home.pPitcher, home.pStartingPitcher) << "inning " << iInning << ", lead " << iLead;
    }
}

TEST_F(ManagerTest, PitcherWhoWasHitForGivesWayWhenHisSideTakesTheField)
{
    PlayerRecord* pStarter = visitors.pPitcher;
    LineupSlot* pSlot = Dugout_FindSlot(visitors, pStarter);
    pStarter->nPitchesThrown = 80;
    visitors.iBatter = static_cast<int>(pSlot - visitors.aLineup);
    game.iInning = 9;
    game.aiRuns[SIDE_HOME] = 1;
    NewBatter();
    PlayerRecord* pPinchHitter = pSlot->pPlayer;
    EXPECT_FALSE(Player_IsPitcher(pPinchHitter));

    Game_SetSideAtBat(&game, SIDE_HOME);
    NewBatter();
    EXPECT_NE(visitors.pPitcher, pStarter);
    EXPECT_EQ(pSlot->pPlayer, visitors.pPitcher);
    EXPECT_EQ(pPinchHitter->iStatus, STATUS_DONE);
}

TEST_F(ManagerTest, PitcherNamedWhileHisSideBatsIsTheOneWhoTakesTheMound)
{
    const PlayerRecord* pManagersChoice = Bullpen_ChooseReliever(&game, SIDE_VISITORS);
    PlayerRecord* pNamed = &*std::ranges::find_if(visitors.Players(), [&](const PlayerRecord& player) {
        return Player_IsPitcher(&player) && &player != visitors.pPitcher && &player != pManagersChoice;
    });
    Game_SaveLineupSnapshot(&game);
    Dugout_FindSlot(visitors, visitors.pPitcher)->pPlayer = pNamed;
    Game_ApplySubstitutions(&game);

    Game_SetSideAtBat(&game, SIDE_HOME);
    NewBatter();
    EXPECT_EQ(visitors.pPitcher, pNamed);
}

TEST_F(ManagerTest, NobodyLeavesWithoutAReplacement)
{
    for (const int iPosition : {POSITION_SHORTSTOP, POSITION_PITCHER}) {
        std::set<PlayerRecord*> gone;
        for (PlayerRecord* pPlayer;
             Manager_EjectPlayer(&game, SIDE_HOME, pPlayer = Side_GetFielder(home, iPosition));) {
            ASSERT_TRUE(gone.insert(pPlayer).second);
            EXPECT_GT(pPlayer->nSuspensionDays, 0);
        }
        PlayerRecord* pLast = Side_GetFielder(home, iPosition);
        EXPECT_GE(gone.size(), 3u);
        EXPECT_FALSE(Manager_CheckInjury(&game, SIDE_HOME, pLast, 1e6f));
        EXPECT_FALSE(Player_IsOutOfGame(pLast) || Player_IsSidelined(pLast));
    }

    game.settings.bInjuries = 0;
    PlayerRecord* pBatter = visitors.Batter();
    EXPECT_FALSE(Manager_CheckInjury(&game, SIDE_VISITORS, pBatter, 1e6f));
    game.settings.bInjuries = 1;
    EXPECT_TRUE(Manager_CheckInjury(&game, SIDE_VISITORS, pBatter, 1e6f));
    EXPECT_GT(pBatter->nInjuryDays, 0);
    EXPECT_NE(visitors.Batter(), pBatter);
}

TEST_F(ManagerTest, OrdersCombineAndCountOnlyForASideThatIsManaged)
{
    Menu_SetManageOnlyFlags(ORDER_TAKE_PITCH | ORDER_STEAL_SECOND | ORDER_STEAL_THIRD | ORDER_BEAN_BALL);
    visitors.iManagedBy = MANAGED_BY_HUMAN;
    visitors.bManageOnly = 1;
    Manager_MakePitchCalls(&game);
    EXPECT_EQ(Manager_GetOffenseCall(), OFFENSE_DOUBLE_STEAL);
    EXPECT_EQ(Manager_GetBatterCall(), BATTER_CALL_TAKE);
    EXPECT_EQ(Manager_GetDefensiveCall(), DEFENSE_NONE);

    Game_SetSideAtBat(&game, SIDE_HOME);
    Manager_MakePitchCalls(&game);
    EXPECT_EQ(Manager_GetOffenseCall(), OFFENSE_NONE);
    EXPECT_EQ(Manager_GetDefensiveCall(), DEFENSE_BEAN_BALL);
}

/// With a man on second, one out and the best bat up before the pitcher, late he passes him only in a close game: never
/// to put the tying or go-ahead run on, nor three runs down, where the walk only feeds the inning. Early even four
/// down he may still pass a good hitter for a poor one.
TEST_F(ManagerTest, AManagerWalksAManOnPurposeOnlyWhileTheGameIsHisToSave)
{
    constexpr int BATTERS = 400;
    const struct {
        int iInning;
        int iFieldingLead;
        bool bWalks;
    } cases[] = {
        {.iInning = 8, .iFieldingLead = -3, .bWalks = false}, {.iInning = 7, .iFieldingLead = -4, .bWalks = false},
        {.iInning = 9, .iFieldingLead = -2, .bWalks = true},  {.iInning = 8, .iFieldingLead = 0, .bWalks = true},
        {.iInning = 8, .iFieldingLead = 1, .bWalks = false},  {.iInning = 3, .iFieldingLead = -4, .bWalks = true},
        {.iInning = 3, .iFieldingLead = -5, .bWalks = false},
    };
    for (const auto& [iInning, iFieldingLead, bWalks] : cases) {
        StartInning(iInning, iFieldingLead);
        // The best bat up, the pitcher after him.
        LineupSlot* pBest = std::ranges::max_element(visitors.aLineup, {}, [](const LineupSlot& slot) {
            return Player_IsPitcher(slot.pPlayer) ? 0.0f : Player_BattingRuns(slot.pPlayer, HAND_RIGHT);
        });
        std::swap(visitors.aLineup[0].pPlayer, pBest->pPlayer);
        std::swap(visitors.aLineup[1].pPlayer, Dugout_FindSlot(visitors, visitors.pPitcher)->pPlayer);
        visitors.iBatter = 0;
        game.apRunners[1] = visitors.aLineup[5].pPlayer;
        game.nRunners = 1;
        game.iOuts = 1;
        RANDOM_Seed(7);
        int nWalks = 0;
        for (int i = 0; i < BATTERS; ++i) {
            g_manager.bPlanned = false;
            Manager_MakePitchCalls(&game);
            nWalks += Manager_GetDefensiveCall() == DEFENSE_INTENTIONAL_WALK;
        }
        EXPECT_TRUE(bWalks ? nWalks > BATTERS / 20 : nWalks == 0)
            << "inning " << iInning << ", fielding lead " << iFieldingLead << ": " << nWalks << " walks";
    }
}

TEST_F(ManagerTest, TheOutfieldPlaysASluggerDeepUnlessLateInACloseGameAFlyWouldScoreTheManOnThird)
{
    const struct {
        int iInning;
        int iBase; ///< Where the one runner stands, 0 for nobody.
        int iOuts;
        int iFieldingLead;
        std::uint32_t iDepth;
    } cases[] = {
        {.iInning = 8, .iBase = 0, .iOuts = 1, .iFieldingLead = 0, .iDepth = ALIGN_OF_DEPTH_DEEP},
        {.iInning = 8, .iBase = 2, .iOuts = 0, .iFieldingLead = 0, .iDepth = ALIGN_OF_DEPTH_DEEP},
        {.iInning = 8, .iBase = 3, .iOuts = 0, .iFieldingLead = 0, .iDepth = ALIGN_OF_DEPTH_NORMAL},
        {.iInning = 8, .iBase = 3, .iOuts = 1, .iFieldingLead = 1, .iDepth = ALIGN_OF_DEPTH_NORMAL},
        {.iInning = 8, .iBase = 3, .iOuts = 2, .iFieldingLead = 0, .iDepth = ALIGN_OF_DEPTH_DEEP},
        {.iInning = 8, .iBase = 3, .iOuts = 1, .iFieldingLead = 4, .iDepth = ALIGN_OF_DEPTH_DEEP},
        {.iInning = 4, .iBase = 3, .iOuts = 0, .iFieldingLead = 0, .iDepth = ALIGN_OF_DEPTH_DEEP},
        {.iInning = 4, .iBase = 3, .iOuts = 1, .iFieldingLead = 1, .iDepth = ALIGN_OF_DEPTH_DEEP},
    };
    for (const auto& [iInning, iBase, iOuts, iFieldingLead, iDepth] : cases) {
        StartInning(iInning, iFieldingLead);
        PlayerRecord* pBatter = visitors.aLineup[0].pPlayer;
        visitors.iBatter = 0;
        for (int iHand = 0; iHand < 2; ++iHand)
            pBatter->batting.afSlugging[iHand] = pBatter->batting.afAverage[iHand] + 0.3f;
        if (iBase)
            game.apRunners[iBase - 1] = visitors.aLineup[5].pPlayer;
        game.nRunners = iBase ? 1 : 0;
        game.iOuts = iOuts;
        EXPECT_EQ(Manager_ChooseAlignment(&game) & ALIGN_OF_DEPTH_MASK, iDepth)
            << "inning " << iInning << ", runner on " << iBase << ", " << iOuts << " out, fielding lead "
            << iFieldingLead;
    }
}

TEST_F(ManagerTest, TheInfieldTurnsTwoFromItsUsualDepthAndComesInOnlyForTheRunThatDecidesIt)
{
    // With a man on first and fewer than two out the infield shades for the double play where it plays anybody; only
    // the run on third that decides a close game late brings it in.
    const struct {
        int iInning;
        const char* pszBases;
        int iOuts;
        int iFieldingLead;
        std::uint32_t iDefense, iDepth;
    } cases[] = {
        {3, "---", 0, 0, ALIGN_IF_DEFENSE_NORMAL, ALIGN_IF_DEPTH_BACK},
        {3, "1--", 0, 0, ALIGN_IF_DEFENSE_DOUBLE_PLAY, ALIGN_IF_DEPTH_BACK},
        {3, "12-", 1, 0, ALIGN_IF_DEFENSE_DOUBLE_PLAY, ALIGN_IF_DEPTH_BACK},
        {3, "1-3", 0, 0, ALIGN_IF_DEFENSE_DOUBLE_PLAY, ALIGN_IF_DEPTH_BACK},
        {3, "1--", 2, 0, ALIGN_IF_DEFENSE_NORMAL, ALIGN_IF_DEPTH_BACK},
        {8, "1-3", 0, 0, ALIGN_IF_DEFENSE_NORMAL, ALIGN_IF_DEPTH_SHALLOW},
        {8, "1-3", 0, 4, ALIGN_IF_DEFENSE_DOUBLE_PLAY, ALIGN_IF_DEPTH_BACK},
    };
    for (const auto& [iInning, pszBases, iOuts, iFieldingLead, iDefense, iDepth] : cases) {
        StartInning(iInning, iFieldingLead);
        game.nRunners = 0;
        for (int iBase = 0; iBase < 3; ++iBase) {
            const bool bOn = pszBases[iBase] != '-';
            game.apRunners[iBase] = bOn ? visitors.aLineup[5 + iBase].pPlayer : nullptr;
            game.nRunners += bOn;
        }
        game.iOuts = iOuts;
        const std::uint32_t iAlignment = Manager_ChooseAlignment(&game);
        EXPECT_EQ(iAlignment & ALIGN_IF_DEFENSE_MASK, iDefense)
            << iInning << ": " << pszBases << ", " << iOuts << " out";
        EXPECT_EQ(iAlignment & ALIGN_IF_DEPTH_MASK, iDepth) << iInning << ": " << pszBases << ", " << iOuts << " out";
    }
}

TEST_F(ManagerTest, BetterHitterHasTheBetterChance)
{
    EXPECT_GT(Manager_GetMatchupWinProbability(&game, visitors.aLineup[2].pPlayer, home.pPitcher),
              Manager_GetMatchupWinProbability(&game, visitors.pPitcher, home.pPitcher) + 0.005f);
}

/// Where the pitcher bats a run is harder to come by, and the manager sends a quick man on first far more often.
TEST_F(ManagerTest, AManagerRunsMoreWhereThePitcherBats)
{
    constexpr int PITCHES = 4000;
    PlayerRecord runner = *visitors.aLineup[0].pPlayer;
    runner.fSpeed = 7.0f;
    int anSteals[2] = {};
    for (const bool bUseDH : {false, true}) {
        game.settings.bUseDH = bUseDH;
        game.apRunners[0] = &runner;
        game.nRunners = 1;
        RANDOM_Seed(7);
        for (int i = 0; i < PITCHES; ++i) {
            Manager_MakePitchCalls(&game);
            anSteals[bUseDH] += Manager_GetOffenseCall() == OFFENSE_STEAL_SECOND;
        }
    }
    EXPECT_GT(anSteals[true], PITCHES / 100);
    EXPECT_GT(anSteals[false], 1.3f * static_cast<float>(anSteals[true]));
}

/// Against a catcher whose arm takes 4.05 points off a runner's legs, a man of 9.6 has an edge of 5.55, past a burner's
/// 5.35. Past it more speed sends him no more often; below it the chance falls with the square of his edge, so that a
/// man of 8.0 (edge 3.95) goes (3.95 / 5.35)^2 = 0.55 times as often as the burner.
TEST_F(ManagerTest, PastABurnersEdgeMoreSpeedSendsARunnerNoMoreOften)
{
    constexpr int PITCHES = 4000;
    constexpr float BURNER_SPEED = 9.6f;
    constexpr float ORDINARY_ARM = 7.0f;
    const struct {
        float fSpeed;
        float fLeastShare, fMostShare; ///< Of the burner's tries.
    } cases[] = {
        {.fSpeed = 8.0f, .fLeastShare = 0.48f, .fMostShare = 0.64f},
        {.fSpeed = 10.0f, .fLeastShare = 1.0f, .fMostShare = 1.0f},
    };
    const int nBurnerTries = CountStealTries(PITCHES, BURNER_SPEED, ORDINARY_ARM);
    ASSERT_GT(nBurnerTries, PITCHES / 10);
    for (const auto& [fSpeed, fLeastShare, fMostShare] : cases) {
        const float fShare =
            static_cast<float>(CountStealTries(PITCHES, fSpeed, ORDINARY_ARM)) / static_cast<float>(nBurnerTries);
        EXPECT_GE(fShare, fLeastShare) << "speed " << fSpeed;
        EXPECT_LE(fShare, fMostShare) << "speed " << fSpeed;
    }
}

/// A thief is safe nearly every time against a weak arm and about half the time against a strong one: the manager sends
/// him against the strong arm far less often, and a man of ordinary legs hardly at all.
TEST_F(ManagerTest, AManagerGivesTheStealSignByTheRunnersChanceAgainstThatCatcher)
{
    constexpr int PITCHES = 4000;
    constexpr float WEAK_ARM = 5.0f, STRONG_ARM = 8.3f;
    const struct {
        float fSpeed;
        float fMostShare; ///< Of his tries against the weak arm.
    } cases[] = {{5.5f, 1.0f / 3.0f}, {6.5f, 0.5f}, {7.4f, 0.6f}};
    for (const auto& [fSpeed, fMostShare] : cases) {
        const int nAgainstWeak = CountStealTries(PITCHES, fSpeed, WEAK_ARM);
        const int nAgainstStrong = CountStealTries(PITCHES, fSpeed, STRONG_ARM);
        ASSERT_GT(nAgainstWeak, PITCHES / 80) << "speed " << fSpeed;
        EXPECT_LT(static_cast<float>(nAgainstStrong), fMostShare * static_cast<float>(nAgainstWeak))
            << "speed " << fSpeed << ": " << nAgainstWeak << " tries against a weak arm, " << nAgainstStrong
            << " against a strong one";
    }
}

TEST(WinProbability, AgreesWithBaseballExperience)
{
    const struct {
        WinSituation situation;
        float fChance, fTolerance;
    } cases[] = {
        {{}, 0.5f, 0.02f},
        {{.iInning = 9, .iOuts = 3, .aiRuns = {1, 0}}, 0.0f, 0.001f},
        {{.iInning = 11, .aiRuns = {4, 3}, .iSideAtBat = SIDE_HOME}, 1.0f, 0.001f},
        {{.iInning = 9, .iSideAtBat = SIDE_HOME}, 0.65f, 0.03f},
        {{.iInning = 9, .aiRuns = {0, 1}, .iSideAtBat = SIDE_HOME}, 0.2f, 0.03f},
        {{.iInning = 3, .iScheduledInnings = 3, .iSideAtBat = SIDE_HOME, .abRunners = {true, true, true}},
         0.93f,
         0.03f},
    };
    for (const auto& [situation, fChance, fTolerance] : cases) {
        EXPECT_NEAR(Manager_GetWinProbability(&situation), fChance, fTolerance);
    }
}

TEST(WinProbability, IsTheSameWhateverWasAskedBefore)
{
    // More situations than are remembered, so that some are worked out again and others are found.
    std::vector<WinSituation> situations;
    for (int iInning = 1; iInning <= 12; ++iInning) {
        for (int iOuts = 0; iOuts <= OUTS_PER_HALF_INNING; ++iOuts) {
            for (int iRuns = 0; iRuns <= 8; ++iRuns) {
                for (const int iSide : {SIDE_VISITORS, SIDE_HOME}) {
                    for (int iBases = 0; iBases < 8; ++iBases) {
                        situations.push_back({.iInning = iInning,
                                              .iOuts = iOuts,
                                              .aiRuns = {iRuns, 4},
                                              .iSideAtBat = iSide,
                                              .abRunners = {(iBases & 1) != 0, (iBases & 2) != 0, (iBases & 4) != 0}});
                    }
                }
            }
        }
    }
    std::vector<float> afForward;
    for (const WinSituation& situation : situations) {
        afForward.push_back(Manager_GetWinProbability(&situation));
    }
    for (size_t i = situations.size(); i-- > 0;) {
        ASSERT_EQ(Manager_GetWinProbability(&situations[i]), afForward[i]) << "situation " << i;
    }
}

TEST(InjuryRisk, APitchersRiskGrowsAsHisArmTires)
{
    // The batter and the men in the field run the ordinary risk. A starter of the usual stamina (7.5) runs 0.7 of a
    // risk that grows from three quarters of it with a fresh arm by 24 for each share of the way to a spent arm (0.06
    // of fatigue), and no further.
    const struct {
        int iRole;
        float fFatigue;
        float fRisk;
    } cases[] = {
        {INJURY_ROLE_BATTER, 0.06f, 1.0f},     {INJURY_ROLE_FIELDER, 0.06f, 1.0f},
        {INJURY_ROLE_PITCHER, 0.0f, 0.525f},   {INJURY_ROLE_PITCHER, 0.015f, 4.725f},
        {INJURY_ROLE_PITCHER, 0.03f, 8.925f},  {INJURY_ROLE_PITCHER, 0.06f, 17.325f},
        {INJURY_ROLE_PITCHER, 0.15f, 17.325f},
    };
    for (const auto& [iRole, fFatigue, fRisk] : cases) {
        PlayerRecord pitcher;
        pitcher.fEndurance = 7.5f;
        pitcher.fFatigue = fFatigue;
        EXPECT_NEAR(Manager_GetInjuryRisk(iRole, &pitcher), fRisk, 1e-4f) << "role " << iRole << ", " << fFatigue;
    }
    EXPECT_NEAR(Manager_GetInjuryRisk(INJURY_ROLE_PITCHER, nullptr), 0.525f, 1e-6f);

    // Each batter strains an arm by the share of its stamina he takes, three quarters of the way to in proportion: a
    // reliever's (2.6, and a closer's below it counts as his) runs (7.5 / 2.6)^0.75 = 2.21 times a usual starter's
    // risk, a workhorse's (9.5) 0.84 of it.
    const auto riskWith = [](float fEndurance) {
        PlayerRecord pitcher;
        pitcher.fEndurance = fEndurance;
        pitcher.fFatigue = 0.03f;
        return Manager_GetInjuryRisk(INJURY_ROLE_PITCHER, &pitcher);
    };
    EXPECT_NEAR(riskWith(2.6f) / riskWith(7.5f), 2.2133f, 1e-3f);
    EXPECT_EQ(riskWith(1.7f), riskWith(2.6f));
    EXPECT_NEAR(riskWith(9.5f) / riskWith(7.5f), 0.8376f, 1e-3f);

    // Each role comes up about as often, and always with its own risk.
    PlayerRecord tired;
    tired.fFatigue = 0.03f;
    RANDOM_Seed(5);
    std::array<int, INJURY_ROLES> anDrawn{};
    for (int i = 0; i < 3000; ++i) {
        const InjuryRisk risk = Manager_DrawInjuryRisk(&tired);
        ASSERT_TRUE(risk.iRole >= 0 && risk.iRole < INJURY_ROLES);
        EXPECT_EQ(risk.fRisk, Manager_GetInjuryRisk(risk.iRole, &tired));
        ++anDrawn[risk.iRole];
    }
    for (const int nDrawn : anDrawn) {
        EXPECT_NEAR(nDrawn, 1000, 100);
    }
}
