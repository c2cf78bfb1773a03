// A change that a person makes on his own machine during a network game reaches the other machine only as its outcome,
// and the other machine must come to the same players: the same match is played out on each machine in turn.
#include "app/input/Input.h"
#include "base/Random.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "game/GameStates.h"
#include "game/Manager.h"
#include "game/Sides.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"
#include "league/SeasonSlot.h"
#include "net/GameNetwork.h"
#include "net/Net.h"
#include "net/NetDispatch.h"
#include "net/NetMessages.h"
#include "net/NetSession.h"
#include "net/TwoPlayerSession.h"
#include "presentation/menus/Menu.h"
#include "presentation/overlays/Banners.h"
#include "shell/controls/PlayerListRow.h"
#include "shell/lineups/LineupModel.h"
#include "shell/lineups/Substitutions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr std::uint32_t LOCAL = 1, PEER = 2;
// Both machines build their match from the same seed, so they start with the same teams and
// players.
constexpr std::uint32_t SEED = 7;

// The records are copies, because the match of the second machine is built over the globals from
// which the first outcome was read.
struct Outcome {
    std::vector<PlayerRecord> players;
    int idPitcher;
    std::vector<GameEvent> events;
};

// One process plays both machines, one after the other, through the same globals. What the first
// one sends is caught in a buffer and later dispatched by hand to the second.
class ManagerialChanges : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true));
        Input_Init();
        Input_SetDeviceReader([](int) { return 0u; });
        Menu_CreatePausePanel();
    }

    void TearDown() override
    {
        Input_SetDeviceReader(nullptr);
        g_pNetSession->Close();
    }

    /// One machine: the seed's match under way, with the home team managed here or on the other machine.
    void StartMatch(bool bHomeHere, int iSideAtBat, std::uint32_t uSeed = SEED)
    {
        // A failed assertion returns only from this helper, so the tests call it inside
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(Game_BuildComputerMatch(Game_PickComputerGame(uSeed, 0)));
        ASSERT_TRUE(Game_InitMatch(false));
        Test_OpenTwoPlayerSession(bHomeHere, LOCAL, PEER, "Peer", [this](std::uint32_t, ByteSpan bytes, bool) {
            sent.assign(bytes.begin(), bytes.end());
            return NET_OK;
        });
        g_pGame->bNetwork = true;
        g_pGame->settings.bPitcherWarmup = 1;
        g_pGame->iSideAtBat = iSideAtBat;
        for (int iSide = 0; iSide < NUM_SIDES; ++iSide) {
            TeamBlock& team = g_pGame->aTeams[iSide];
            team.iManagedBy = MANAGED_BY_HUMAN;
            // With the home team here, home gives true != true, so it is local, and the visitors
            // give false != true, so they are remote. With the home team there, the two are the
            // other way round.
            team.bRemoteSide = (iSide == SIDE_HOME) != bHomeHere;
        }
        // Nobody has warmed up: whoever comes in, comes in cold.
        for (PlayerRecord& player : g_pGame->aTeams[SIDE_HOME].Players())
            if (&player != g_pGame->aTeams[SIDE_HOME].pPitcher)
                player.fWarmUp = 0.25f;
    }

    /// Both machines pause together and compare the teams with the lineups they had here when they go on.
    static void LeavePauseBarrier() { Game_OnSynchComplete(SYNCH_PAUSE); }

    /// Once both machines have left the pause.
    static Outcome HomeOutcome()
    {
        // The end of the pause comes first, because a change that was held during the pause shows
        // in the team only afterwards.
        Game_OnSynchComplete(SYNCH_ENDPAUSE);
        const TeamBlock& home = g_pGame->aTeams[SIDE_HOME];
        const std::span<const GameEvent> events = EventLog_GetEvents();
        return {.players = {home.aPlayers, home.aPlayers + home.nPlayers},
                .idPitcher = home.pPitcher->id,
                .events = {events.begin(), events.end()}};
    }

    /// The screens' changes go out when the game resumes.
    Bytes SendOutcome()
    {
        // The session's wire callback fills the buffer while these calls run, so it is read only
        // after the flush.
        Net_SendDefensiveAlignment();
        Net_FlushBundle(-1);
        return sent;
    }

    // Each packet replaces the one before it, so this holds the last one sent and not a history.
    Bytes sent;
};

/// The bullpen screen's change: a cold arm to the mound, the rotation left as it was.
void ChangePitcher()
{
    const std::vector<PlayerRecord*> arms = Shell_CollectBenchPlayers(SIDE_HOME, PLAYER_KIND_PITCHER);
    // The last arm is taken with back(), which needs a list that is not empty.
    ASSERT_FALSE(arms.empty());
    const std::vector<CPlayerListRow> mound = {CPlayerListRow(arms.back())};
    ASSERT_TRUE(Shell_CommitBullpen(SIDE_HOME, {.mound = mound}, nullptr));
}

/// The lineup screen's: a bench player in the fifth place of the order, whose man is done.
void Substitute()
{
    const std::vector<PlayerRecord*> bench = Shell_CollectBenchPlayers(SIDE_HOME, PLAYER_KIND_BATTER);
    ASSERT_FALSE(bench.empty());
    const TeamBlock& home = g_pGame->aTeams[SIDE_HOME];
    std::vector<CPlayerListRow> rows;
    // The rows follow the batting order, so the index of a row is the place in the order and
    // rows[4] is the fifth batter.
    for (const LineupSlot& slot : home.aLineup) {
        rows.emplace_back(slot.pPlayer);
        rows.back().SetPosition(slot.iPosition);
    }
    CPlayerListRow newcomer(bench.front());
    // The newcomer takes over the fielding position, and the old man is marked by his id, both
    // before rows[4] is overwritten. Afterwards neither could be read from the row.
    newcomer.SetPosition(rows[4].GetPosition());
    Shell_MarkPlayerDone(rows[4].GetId());
    rows[4] = newcomer;
    Shell_MatchOrderList(rows, SIDE_HOME);
}

// The records are compared byte by byte at the end, which takes in fields that nobody thought to
// name here. The single fields before that are there to say what differs when the bytes do not
// match.
void ExpectSameOutcome(const Outcome& learnt, const Outcome& made, const std::string& what)
{
    EXPECT_EQ(learnt.idPitcher, made.idPitcher) << what;
    // The loop below indexes both lists by the length of one, so a difference in length has to
    // stop the comparison here.
    ASSERT_EQ(learnt.players.size(), made.players.size()) << what;
    for (std::size_t i = 0; i < made.players.size(); ++i) {
        const PlayerRecord& a = made.players[i];
        const PlayerRecord& b = learnt.players[i];
        EXPECT_EQ(b.iStatus, a.iStatus) << what << ", player " << a.id;
        EXPECT_EQ(b.iPosition, a.iPosition) << what << ", player " << a.id;
        EXPECT_FLOAT_EQ(b.fEndurance, a.fEndurance) << what << ", player " << a.id;
        EXPECT_EQ(std::memcmp(&a, &b, sizeof(PlayerRecord)), 0) << what << ", player " << a.id;
    }
    ASSERT_EQ(learnt.events.size(), made.events.size()) << what;
    for (std::size_t i = 0; i < made.events.size(); ++i)
        EXPECT_EQ(std::memcmp(&learnt.events[i], &made.events[i], sizeof(GameEvent)), 0) << what << ", event " << i;
}

// Each case is played twice from its seed. The home side's machine makes the change and sends it,
// then the same match is built again as the other machine, which gets only the message and must
// end with equal players and events.
TEST_F(ManagerialChanges, TheOtherMachineComesToTheSamePlayersAndBooks)
{
    // This seed picks a match played with the DH, while the common seed picks one without.
    constexpr std::uint32_t DH_SEED = 1;
    const struct {
        const char* pszChange;
        void (*make)();
        int iSideAtBat;
        std::uint32_t uSeed;
        bool bUseDH;
        bool bNewPitcherOnMound;
    } cases[] = {
        {"a pitcher for the side in the field", ChangePitcher, SIDE_VISITORS, SEED, false, true},
        // He waits in the pitcher's place in the order until his side takes the field.
        {"a pitcher who waits while his side bats", ChangePitcher, SIDE_HOME, SEED, false, false},
        // Under the DH rule he has no place in the order to wait in.
        {"a pitcher of a side that bats with a DH", ChangePitcher, SIDE_HOME, DH_SEED, true, true},
        {"a pitcher for the side in the field with a DH", ChangePitcher, SIDE_VISITORS, DH_SEED, true, true},
        {"a substitution", Substitute, SIDE_HOME, SEED, false, false},
    };
    // The change may reach the other machine before it has left the barrier that began the pause, or after.
    for (const auto& [pszChange, make, iSideAtBat, uSeed, bUseDH, bNewPitcherOnMound] : cases) {
        // With true, the message is dispatched before the second machine passes the pause barrier,
        // so the lineups it had there must not undo the change. With false, it arrives when the
        // barrier is already behind.
        for (const bool bBeforePauseBarrier : {true, false}) {
            const std::string what =
                std::string(pszChange) + (bBeforePauseBarrier ? ", come early" : ", come in the pause");
            ASSERT_NO_FATAL_FAILURE(StartMatch(true, iSideAtBat, uSeed));
            // The cases depend on what the seeds pick. If the choice of a match ever changes, this
            // stops the test instead of letting a DH case run without a DH.
            ASSERT_EQ(g_pGame->settings.bUseDH != 0, bUseDH) << what;
            // The id is kept from before the change, as the new pitcher may take the starter's
            // place on the mound.
            const int idStarter = g_pGame->aTeams[SIDE_HOME].pPitcher->id;
            LeavePauseBarrier();
            make();
            const Bytes message = SendOutcome();
            const Outcome made = HomeOutcome();
            ASSERT_FALSE(message.empty()) << what;
            // The new man is not on the mound in two kinds of case: when his side bats without a
            // DH and he waits in the order, and when the change was a batter's substitution.
            EXPECT_EQ(made.idPitcher != idStarter, bNewPitcherOnMound) << what;
            EXPECT_FALSE(made.events.empty()) << what << ": the change is in the books";

            ASSERT_NO_FATAL_FAILURE(StartMatch(false, iSideAtBat, uSeed));
            if (!bBeforePauseBarrier)
                LeavePauseBarrier();
            Net_DispatchMessage(message, PEER);
            if (bBeforePauseBarrier)
                LeavePauseBarrier();
            // HomeOutcome ends the pause on the second machine too, so both outcomes are read at
            // the same point of the match.
            ExpectSameOutcome(HomeOutcome(), made, what);
        }
    }
}

// The second match here stands for the game in which the held change is still waiting when it is
// left.
TEST_F(ManagerialChanges, AChangeHeldFromAGameLeftInItsPauseIsNotTakenInTheNext)
{
    ASSERT_NO_FATAL_FAILURE(StartMatch(true, SIDE_VISITORS));
    LeavePauseBarrier();
    ChangePitcher();
    const Bytes message = SendOutcome();

    ASSERT_NO_FATAL_FAILURE(StartMatch(false, SIDE_VISITORS));
    LeavePauseBarrier();
    Net_DispatchMessage(message, PEER);
    const int idStarter = g_pGame->aTeams[SIDE_HOME].pPitcher->id;
    // The held change has to go before HomeOutcome ends the pause, since that is the moment when
    // it would be taken and the starter would lose his place.
    Net_DropHeldChanges();
    EXPECT_EQ(HomeOutcome().idPitcher, idStarter);
}

// The pitcher is looked up anew on each call, because an ejection or a substitution can change the
// pointer.
PlayerRecord* HomePitcher()
{
    return g_pGame->aTeams[SIDE_HOME].pPitcher;
}

PlayerRecord* HomeShortstop()
{
    TeamBlock& home = g_pGame->aTeams[SIDE_HOME];
    // The lineup must hold a shortstop, as the slot found is dereferenced at once.
    return std::ranges::find(home.aLineup, POSITION_SHORTSTOP, &LineupSlot::iPosition)->pPlayer;
}

// Special_Update is called once at the end of a half inning, with a man of the home side ejected
// or with nobody gone. The synch point and the pending screen must be the same on both machines,
// and only the state that follows the synch may differ.
TEST_F(ManagerialChanges, BothMachinesWaitWhileThePersonReplacesAManWhoHadToLeaveBeforeHisSideTakesTheField)
{
    const struct {
        const char* pszGone;
        // A function and not a pointer, since the players exist only once StartMatch has built the
        // match. It is null in the case where nobody leaves.
        PlayerRecord* (*gone)();
        NetSynchPoint iPoint;
        int iScreen;
    } cases[] = {
        {"the pitcher", HomePitcher, SYNCH_BULLPEN, IN_GAME_SCREEN_BULLPEN},
        {"the shortstop", HomeShortstop, SYNCH_LINEUP, IN_GAME_SCREEN_FORCED_LINEUP},
        {"nobody", nullptr, SYNCH_NEXTHALFINNING, IN_GAME_SCREEN_NONE},
    };
    for (const auto& [pszGone, gone, iPoint, iScreen] : cases) {
        for (const bool bHomeHere : {true, false}) {
            const std::string what = std::string(pszGone) + (bHomeHere ? ", home side here" : ", home side there");
            // The home side has batted; its person makes his own changes, the visitors leave theirs to the computer.
            ASSERT_NO_FATAL_FAILURE(StartMatch(bHomeHere, SIDE_HOME));
            g_pGame->aTeams[SIDE_HOME].bAssistSubstitution = 0;
            g_pGame->aTeams[SIDE_VISITORS].bAssistSubstitution = 1;
            g_pGame->iOuts = OUTS_PER_HALF_INNING;
            GameStateBlock& state = g_pGame->state;
            // Current and next state are set alike, so no change of state is pending when the
            // update begins.
            state.iState = state.iNextState = ATBAT_SPECIAL;
            state.iSubstate = state.iNextSubstate = SPECIAL_POST_HALF_INNING;
            PlayerRecord* pGone = gone ? gone() : nullptr;
            if (pGone) {
                ASSERT_TRUE(Manager_EjectPlayer(g_pGame, SIDE_HOME, pGone)) << what;
            }
            // Read after the ejection, so the check below compares what Special_Update does with
            // what the ejection left, whoever that is.
            const PlayerRecord* pPitcher = HomePitcher();

            // The skip lets the single update below finish the half inning, as the change of the
            // side at bat shows.
            g_flow.bSkipRequested = true;
            Special_Update(g_pGame);
            EXPECT_EQ(g_pGame->iSideAtBat, SIDE_VISITORS) << what;
            EXPECT_EQ(Net_GetSynchPoint(), iPoint) << what;
            // Neither machine goes to its waiting state directly. Both go through the synch first,
            // and iSynchTarget says where each goes from there.
            EXPECT_EQ(state.iNextState, ATBAT_SYNCH) << what;
            EXPECT_EQ(g_pGame->iPendingScreen, iScreen) << what;
            EXPECT_EQ(HomePitcher(), pPitcher) << what << ": the computer must not choose for him";
            // With nobody gone there is no one to choose and so no waiting state to check.
            if (iScreen == IN_GAME_SCREEN_NONE)
                continue;
            // Only the machine of the person who chooses shows the screen; the other waits as in a pause.
            EXPECT_EQ(state.iSynchTarget, bHomeHere ? ATBAT_WAIT_REMOTE : ATBAT_WAIT_LOCAL) << what;
            EXPECT_EQ(g_pGame->iBullpenSide, SIDE_HOME) << what;
        }
    }
}

// This goes on from the synch point where the test before stops: the other machine's message comes
// in, and the frames carry this one into its waiting state.
TEST_F(ManagerialChanges, WhileThePersonChoosesBothMachinesRunAloneAndTheOtherSaysWhatItWaitsFor)
{
    for (const bool bHomeHere : {true, false}) {
        const char* pszWhere = bHomeHere ? "home side here" : "home side there";
        ASSERT_NO_FATAL_FAILURE(StartMatch(bHomeHere, SIDE_HOME));
        // The machine with the home side is the master, so the two rounds cover the master and the
        // slave as well as the two sides.
        g_pGame->bMaster = bHomeHere;
        g_pGame->bLockStepRunning = true;
        g_pGame->aTeams[SIDE_HOME].bAssistSubstitution = 0;
        g_pGame->iOuts = OUTS_PER_HALF_INNING;
        g_flow.iStartPhase = GAME_START_RUNNING;
        // The banner is global and would otherwise stay from the round before.
        Hud_ClearBanner();
        GameStateBlock& state = g_pGame->state;
        state.iState = state.iNextState = ATBAT_SPECIAL;
        state.iSubstate = state.iNextSubstate = SPECIAL_POST_HALF_INNING;
        ASSERT_TRUE(Manager_EjectPlayer(g_pGame, SIDE_HOME, HomePitcher()));
        g_flow.bSkipRequested = true;
        Special_Update(g_pGame);
        ASSERT_EQ(Net_GetSynchPoint(), SYNCH_BULLPEN) << pszWhere;

        // The other machine arrives, or as master lets this one go.
        NetSynchMsg other = NetMsg_New<NetSynchMsg>(NETMSG_SYNCH);
        other.iPoint = SYNCH_BULLPEN;
        // The direction follows the role: a master hears that the slave has arrived, and a slave
        // hears that the master releases it.
        other.iCode = bHomeHere ? SYNCH_CODE_ARRIVAL : SYNCH_CODE_RELEASE;
        // The message carries this machine's own random state, so the two machines agree at the
        // synch point.
        other.uRandom = RANDOM_GetState(RANDOM_PLAY);
        Net_DispatchMessage(NetMsg_Bytes(other), PEER);
        // Up to here the wait is only the target of the synch. The frames take the match through
        // the synch until the wait is its current state.
        for (int iFrame = 0; iFrame < 3; ++iFrame)
            Game_FrameNetwork();
        EXPECT_EQ(state.iState, bHomeHere ? ATBAT_WAIT_REMOTE : ATBAT_WAIT_LOCAL) << pszWhere;
        // The person may take as long as he likes, so the frames of the two machines are no longer
        // tied to each other.
        EXPECT_FALSE(g_pGame->bLockStepRunning) << pszWhere;
        EXPECT_EQ(Hud_GetBanner(), bHomeHere ? BANNER_NONE : BANNER_REMOTE_LINEUP_CHANGE) << pszWhere;
    }
}

// Here the wait comes from an ordinary pause and not from a man who had to leave, and the banner
// must be a different one.
TEST_F(ManagerialChanges, TheMachineThatDidNotPauseSaysItWaitsForTheOther)
{
    for (const bool bPausedHere : {true, false}) {
        ASSERT_NO_FATAL_FAILURE(StartMatch(true, SIDE_HOME));
        g_pGame->bMaster = true;
        g_flow.iStartPhase = GAME_START_RUNNING;
        Hud_ClearBanner();
        // The waiting state is requested directly, without a message from the other machine.
        Game_RequestState(bPausedHere ? ATBAT_WAIT_REMOTE : ATBAT_WAIT_LOCAL);
        for (int iFrame = 0; iFrame < 2; ++iFrame)
            Game_FrameNetwork();
        // This stops the test if the wait was not reached, as the banner would then say nothing
        // about the pause.
        ASSERT_EQ(g_pGame->state.iState, bPausedHere ? ATBAT_WAIT_REMOTE : ATBAT_WAIT_LOCAL);
        EXPECT_EQ(Hud_GetBanner(), bPausedHere ? BANNER_NONE : BANNER_REMOTE_PAUSE)
            << (bPausedHere ? "paused here" : "paused there");
    }
}

TEST_F(ManagerialChanges, TheComputerReplacesAlikeOnBothMachinesForASideThatLeavesItToHim)
{
    // Indexed by bHomeHere: 1 is the machine with the home side, 0 the other one.
    const PlayerRecord* apChosen[2] = {};
    for (const bool bHomeHere : {true, false}) {
        ASSERT_NO_FATAL_FAILURE(StartMatch(bHomeHere, SIDE_VISITORS));
        g_pGame->aTeams[SIDE_HOME].bAssistSubstitution = 1;
        PlayerRecord* pEjected = HomePitcher();
        // With the help of the computer switched on, the ejection itself brings in the new
        // pitcher, and no update or screen is needed.
        ASSERT_TRUE(Manager_EjectPlayer(g_pGame, SIDE_HOME, pEjected));
        apChosen[bHomeHere] = HomePitcher();
        EXPECT_NE(apChosen[bHomeHere], pEjected) << (bHomeHere ? "home side here" : "home side there");
    }
    EXPECT_EQ(apChosen[0]->id, apChosen[1]->id);
}

} // namespace
