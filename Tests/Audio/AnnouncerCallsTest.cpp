/*
 * Plays whole matches and staged moments and checks which announcer lines they queue. An observer,
 * installed by the fixture, appends the queued phrases to one shared list, which the tests read
 * directly or drain through Heard. Most tests start a computer game, overwrite the global game,
 * ball, fielder or announcer state and then call a single announcer function. Since that state is
 * global, a test has to set what its case depends on and empty the list between cases. Others run
 * the frame loop instead, up to the first hit or to the end of a game or derby.
 */
#include "Audio/AudioPC/Streams.h"
#include "Audio/Listening.h"
#include "Audio/announcer/AnnouncerNames.h"
#include "Audio/announcer/AnnouncerState.h"
#include "Audio/announcer/CallGroups.h"
#include "Audio/announcer/Calls.h"
#include "Audio/announcer/PhraseTexts.h"
#include "Audio/announcer/Phrases.h"
#include "Audio/announcer/SpeechQueue.h"
#include "Audio/announcer/StarTables.h"
#include "app/input/Input.h"
#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "field/fielders/FielderAI.h"
#include "field/park/Stadium.h"
#include "field/runners/Runner.h"
#include "game/Derby.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "game/GameTime.h"
#include "game/PitchBat.h"
#include "game/PitchTypes.h"
#include "game/ScoreBook.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "shell/setup/PracticeGames.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// The observer's callback captures nothing, so what it hears must go to a global. The list holds
// phrases as they are queued, whether or not they are spoken later, and grows until someone clears
// it.
std::vector<SoundRef> g_heard;

const SpeechObserver OBSERVER = {
    .queued = [](SoundRef phrase) { g_heard.push_back(phrase); },
    .spoken = nullptr,
};

// The observer goes in after the base fixture is set up and comes out before that is torn down, so
// it is attached only while the base fixture stands.
class AnnouncerCalls : public Listening {
protected:
    void SetUp() override
    {
        Listening::SetUp();
        Announcer_SetSpeechObserver(&OBSERVER);
    }

    void TearDown() override
    {
        Announcer_SetSpeechObserver(nullptr);
        Listening::TearDown();
    }

    // Returns void because ASSERT_TRUE leaves a function by a plain return. Whatever the start of
    // the game has queued is dropped at the end, so a test hears only what it causes itself.
    static void StartGame(int iInnings = 3)
    {
        ComputerGame game = Game_PickComputerGame(1, 0);
        game.settings.iInnings = iInnings;
        ASSERT_TRUE(Game_StartComputerGame(game));
        g_pGame->settings.bSimulated = 0;
        Announcer_ClearQueue();
        g_heard.clear();
    }

    /// The generic phrases heard since the last call, in order.
    static std::vector<int> Heard()
    {
        std::vector<int> phrases;
        for (const SoundRef& part : g_heard) {
            if (part.iBank == SOUND_BANK_ANNOUNCER_GENERIC)
                phrases.push_back(part.iSound);
        }
        // The list is cleared whole, so phrases of other banks are lost here too: a test that
        // wants them must read g_heard before it calls this. The queue goes with it, so that
        // nothing waiting carries over into the next case.
        g_heard.clear();
        Announcer_ClearQueue();
        return phrases;
    }

    static bool HeardAny(const std::vector<int>& heard, const std::vector<int>& phrases)
    {
        return std::ranges::any_of(heard, [&](int i) { return std::ranges::find(phrases, i) != phrases.end(); });
    }
};

} // namespace

TEST_F(AnnouncerCalls, EveryLineOfAWholeGameIsRecorded)
{
    StartGame(9);
    std::vector<SoundRef> all;
    // Each turn moves what was heard into the full record. The limit makes a game that does not
    // end fail after 20000 turns instead of hanging the test.
    for (int nSeconds = 0; !g_flow.bGameOver; ++nSeconds) {
        Listen(1.0f, Game_Frame);
        all.insert(all.end(), g_heard.begin(), g_heard.end());
        g_heard.clear();
        ASSERT_LT(nSeconds, 20000);
    }
    int nGeneric = 0;
    for (const SoundRef& part : all) {
        if (part.iBank != SOUND_BANK_ANNOUNCER_GENERIC && part.iBank != SOUND_BANK_ANNOUNCER_DERBY)
            continue;
        // Counts the lines of both banks, generic and derby.
        ++nGeneric;
        EXPECT_NE(Phrase_GetText(part.iBank, part.iSound), nullptr)
            << "bank " << part.iBank << " sound " << part.iSound;
        // With VN_TRANSCRIPT in the environment the game's lines are printed in order, to be read
        // through by eye.
        if (std::getenv("VN_TRANSCRIPT"))
            std::printf("%d %s\n", part.iSound, Phrase_GetText(part.iBank, part.iSound));
    }
    // Guards against a silent game, which would pass the loop above without a single check.
    EXPECT_GT(nGeneric, 100);

    // Every double or triple gets a call of its own, whatever it drove in.
    const std::vector<int> EXTRA_BASE_CALLS = {PHRASE_DOUBLE,         PHRASE_DOUBLE_INTO_SCORING_POSITION,
                                               PHRASE_STANDING_UP,    PHRASE_TRIPLE,
                                               PHRASE_LEADOFF_DOUBLE, PHRASE_LEADOFF_TRIPLE,
                                               PHRASE_RUN_SCORES_FOR, PHRASE_TWO_RUNS_SCORE_FOR};
    const auto nExtraBaseHits = [](const TeamBlock& team) { return team.batting.fDoubles + team.batting.fTriples; };
    // A game without a double or triple has nothing to show here. Otherwise one of these calls
    // anywhere in the game is enough.
    if (nExtraBaseHits(g_pGame->aTeams[SIDE_HOME]) + nExtraBaseHits(g_pGame->aTeams[SIDE_VISITORS]) > 0) {
        std::vector<int> generic;
        for (const SoundRef& part : all) {
            if (part.iBank == SOUND_BANK_ANNOUNCER_GENERIC)
                generic.push_back(part.iSound);
        }
        EXPECT_TRUE(HeardAny(generic, EXTRA_BASE_CALLS));
    }
}

TEST_F(AnnouncerCalls, TheContactRecordNamesTheBatterAndThePitchHeHit)
{
    StartGame(9);
    // Emptied so that whatever the record holds afterwards was written during this game.
    g_announcer.contact = {};
    int nSteps = 0;
    // Stops on the very frame that sees the ball hit, while the batter at the plate and the pitch
    // are still those of the contact. A game that ends without a hit fails at the assertion after
    // the loop.
    while (!g_ball.bBallHit && !g_flow.bGameOver) {
        Game_Frame();
        ASSERT_LT(++nSteps, 200000);
    }
    ASSERT_TRUE(g_ball.bBallHit);
    const ContactRecord& contact = g_announcer.contact;
    EXPECT_EQ(contact.idBatter, g_pGame->pBatting->Batter()->id);
    EXPECT_EQ(contact.iPitchKind, g_pitch.plan.iType);
    // Rules out two zeros agreeing above with nothing recorded.
    EXPECT_NE(contact.iPitchKind, 0);
    EXPECT_EQ(contact.iPitchResult, g_pitch.hit.iResult);
}

TEST_F(AnnouncerCalls, APerfectGameNeedsNoHitBatterNorWalkNorError)
{
    // The first case has no blemish. Each of the others adds just one, a hit batter, a walk or an
    // error, which leaves the no-hitter but costs the perfect game.
    const struct {
        float fHits, fWalks, fHitBatters;
        int nErrors, iExpected;
    } cases[] = {
        {0, 0, 0, 0, PHRASE_PERFECT_GAME},
        {0, 0, 1, 0, PHRASE_NO_HITTER},
        {0, 1, 0, 0, PHRASE_NO_HITTER},
        {0, 0, 0, 1, PHRASE_NO_HITTER},
    };
    for (const auto& c : cases) {
        StartGame(9);
        g_pGame->iInning = 9;
        Game_SetSideAtBat(g_pGame, SIDE_VISITORS);
        g_pGame->aiRuns[SIDE_HOME] = 1;
        g_pGame->aiRuns[SIDE_VISITORS] = 0;
        TeamBlock& home = g_pGame->aTeams[SIDE_HOME];
        // Errors are read from the team's own count, whereas hits, walks and hit batters go into
        // the pitcher's statistics below.
        home.nErrors = c.nErrors;
        // 27 outs are nine innings of three, all credited to the home pitcher, so the game is his
        // alone. The score of 1 to 0 makes his side the winner.
        Stats_AddPitching(g_pGame->pStats,
                          {.fOuts = 27, .fHits = c.fHits, .fWalks = c.fWalks, .fHitBatters = c.fHitBatters},
                          home.pPitcher->id, HAND_BOTH);
        Announcer_GameOver();
        const std::vector<int> heard = Heard();
        EXPECT_TRUE(std::ranges::find(heard, c.iExpected) != heard.end()) << "hit batters " << c.fHitBatters;
        // The comparison yields 1 or 0: the perfect-game line must come exactly once in its own
        // case and not at all in the others.
        EXPECT_EQ(std::ranges::count(heard, PHRASE_PERFECT_GAME), c.iExpected == PHRASE_PERFECT_GAME);
    }
}

TEST_F(AnnouncerCalls, FinalScoresUpToNineRunsHaveTheirOwnLine)
{
    // All four phrases lie between 75 and 117, the range that the ten-run final further down must
    // stay out of; 9 to 6 has the last of them.
    const struct {
        int W, L, iPhrase;
    } cases[] = {{3, 0, 78}, {4, 1, 87}, {9, 0, 84}, {9, 6, 117}};
    for (const auto& [W, L, iPhrase] : cases) {
        EXPECT_EQ(Announcer_FinalScorePhrase(W, L), iPhrase) << W << " to " << L;
        EXPECT_NE(Phrase_GetText(SOUND_BANK_ANNOUNCER_GENERIC, iPhrase), nullptr);
    }
    StartGame(9);
    // The loser has 6 runs as in the 9 to 6 case above, so only the winner's tenth run makes the
    // difference.
    g_pGame->aiRuns[SIDE_HOME] = 10;
    g_pGame->aiRuns[SIDE_VISITORS] = 6;
    Announcer_GameOver();
    for (int iPhrase : Heard())
        EXPECT_FALSE(iPhrase >= 75 && iPhrase <= 117) << "a ten-run final has no score line: " << iPhrase;
}

TEST_F(AnnouncerCalls, AnEliminationOnTheLastDayIsCalledAsLate)
{
    StartGame(9);
    g_pGame->bSeasonGame = true;
    g_pGame->aiRuns[SIDE_HOME] = 5;
    g_pGame->aiRuns[SIDE_VISITORS] = 1;
    // The visitors lose 5 to 1 here. The flag says that a wild card is still theirs to lose, and
    // no games left makes this the last day.
    Announcer_Flags().abCanLoseWildCard[SIDE_VISITORS] = 1;
    Announcer_Flags().aiGamesLeft[SIDE_VISITORS] = 0;
    Announcer_GameOver();
    const std::vector<int> heard = Heard();
    EXPECT_TRUE(std::ranges::find(heard, PHRASE_ELIMINATED) != heard.end());
}

TEST_F(AnnouncerCalls, ARunIsCalledOnceAndOnlyWithinThePlaysFourRuns)
{
    StartGame();
    const struct {
        int nRunsBefore, nRunsNow;
        bool bHomeRun, bSpoken;
    } cases[] = {
        {0, 1, false, true},  // The first run of the game.
        {3, 2, false, false}, // The scorer's count has gone back: no run of this play.
        {0, 5, false, false}, // A fifth run in one play has no place.
        {0, 1, true, false},  // The home-run call covers it.
    };
    for (const auto& c : cases) {
        Game_SetSideAtBat(g_pGame, SIDE_VISITORS);
        g_pGame->aiRuns[SIDE_HOME] = 0;
        g_pGame->aiRuns[SIDE_VISITORS] = c.nRunsNow;
        // The play's runs are the score now less this count: 1 - 0 = 1 gets a call, while 2 - 3 =
        // -1 and 5 - 0 = 5 get none.
        g_announcer.aiPlayRuns[SIDE_VISITORS] = c.nRunsBefore;
        // The cases share one game, so the marks of calls made in the case before have to be
        // wiped.
        std::ranges::fill(Announcer_Flags().iPlayCall, 0);
        Announcer_Flags().bHomeRunCalled = c.bHomeRun;
        Announcer_RunScored();
        // The repeat must add nothing: the count below covers both calls and may still be no more
        // than 1.
        Announcer_RunScored();
        int nParts = 0;
        for (const SoundRef& part : g_heard)
            nParts += part.iBank == SOUND_BANK_ANNOUNCER_GENERIC;
        // Called only to empty the list and the queue; the phrases were counted above.
        Heard();
        EXPECT_EQ(nParts, c.bSpoken ? 1 : 0) << c.nRunsBefore << " to " << c.nRunsNow;
    }
}

TEST_F(AnnouncerCalls, ADroppedFoulFlyIsPinnedOnTheFielderChargedOrNobody)
{
    StartGame();
    // Puts an error on a foul fly on the books. Who is blamed comes from the argument of the calls
    // below, where -1 stands for nobody.
    g_scoring.play.error = {.iEvent = EVENT_FIELDING_ERROR, .iValue = ERROR_ON_FOUL_FLY, .iPosition = 0};
    // The shortstop's two lines have to fall within these ranges, or withFielder stays empty and
    // the test stops there.
    const auto isFoulErrorLine = [](int i) { return (i >= 1736 && i <= 1747) || (i >= 1843 && i <= 1853); };
    std::vector<int> withFielder, withoutFielder;
    // The wording may differ from call to call, so one try would prove little: both ways are tried
    // 60 times.
    for (int i = 0; i < 60; ++i) {
        Announcer_SafeHit(true, POSITION_SHORTSTOP);
        for (int iPhrase : Heard())
            if (isFoulErrorLine(iPhrase))
                withFielder.push_back(iPhrase);
        Announcer_SafeHit(true, -1);
        for (int iPhrase : Heard())
            if (isFoulErrorLine(iPhrase))
                withoutFielder.push_back(iPhrase);
    }
    EXPECT_TRUE(withoutFielder.empty());
    // With no line collected the loop below would pass without having checked anything.
    ASSERT_FALSE(withFielder.empty());
    for (int iPhrase : withFielder)
        EXPECT_TRUE(iPhrase == PHRASE_FOUL_ERROR_BY_SHORTSTOP_A || iPhrase == PHRASE_FOUL_ERROR_BY_SHORTSTOP_B)
            << iPhrase;
}

namespace {

// Stages a ball in flight instead of simulating a swing. It left from above the origin at height 3
// and is now a quarter of the way to its landing point, 20 up: for a landing at (-30, 0, 40) it
// stands at (-7.5, 20, 10).
void Launch(const Vector3& vLanding, float fHangTime, const Vector3& vVelocity)
{
    g_ball.vLanding = vLanding;
    g_ball.fHangTime = fHangTime;
    g_ball.launch.vPosition = {0.0f, 3.0f, 0.0f};
    g_ball.launch.vVelocity = vVelocity;
    g_ball.vPosition = {vLanding.x / 4.0f, 20.0f, vLanding.z / 4.0f};
    // One test launches several balls, and each must start as one that has not been called yet.
    Announcer_Flags().bHomeRunCalled = Announcer_Flags().bDeepFlyCalled = 0;
    Announcer_TrackBattedBall();
}

} // namespace

TEST_F(AnnouncerCalls, TheFirstCallFollowsTheFlight)
{
    StartGame();
    const std::vector<int> POP_UPS = {PHRASE_POP_UP, PHRASE_POP_UP_SKY_HIGH, PHRASE_POP_UP_WAY_UP,
                                      PHRASE_POP_UP_YOUNGSTER_UNDER_IT};
    const std::vector<int> FOULS = {PHRASE_FOUL_FIRST_SIDE, PHRASE_FOUL_HOOKED_AWAY, PHRASE_FOUL_SLICED_AWAY,
                                    PHRASE_FOUL_OUT_OF_HERE, PHRASE_FOUL_OVER_FIRST_SIDE_STANDS};
    // The infielders placed below stand where x and z are both positive, so x = -30 is foul
    // ground. The ball goes up at 64 and outward at only about 16. Its height must win over its
    // direction: a pop-up call, not a foul call.
    Launch({-30.0f, 0.0f, 40.0f}, 4.0f, {-10.0f, 64.0f, 12.0f});
    const std::vector<int> popUp = Heard();
    EXPECT_TRUE(HeardAny(popUp, POP_UPS)) << "a pop-up over foul ground";
    EXPECT_FALSE(HeardAny(popUp, FOULS));
    EXPECT_TRUE(Announcer_Flags().bPopUp);

    // Goes out at 140 and up at only 16, yet must count as a fly and not as a grounder.
    Launch({0.0f, 0.0f, 140.0f}, 1.0f, {0.0f, 16.0f, 140.0f});
    EXPECT_TRUE(Announcer_Flags().bFlyBall) << "rising, with a second of hang time";
    EXPECT_FALSE(Announcer_Flags().bGroundBall);
    // Throws away the fly's own call, which would otherwise be taken for a word about the
    // comebacker.
    Heard();

    const struct {
        int iFielder;
        Vector3 vAt;
    } infield[] = {{FIRST_BASEMAN, {10, 0, 100}},
                   {SECOND_BASEMAN, {60, 0, 110}},
                   {SHORTSTOP, {110, 0, 60}},
                   {THIRD_BASEMAN, {100, 0, 12}},
                   {PITCHER, {43, 0, 43}}};
    for (const auto& [iFielder, vAt] : infield)
        Actor_Get(iFielder).vPosition = vAt;
    // The ball comes down at (40, 40), about 4 from the pitcher at (43, 43) and more than 65 from
    // each of the other four, so it is plainly his, as the chaser set here agrees.
    g_fielders.iChaser = PITCHER;
    Launch({40.0f, 0.0f, 40.0f}, 0.5f, {100.0f, -10.0f, 100.0f});
    EXPECT_TRUE(Announcer_Flags().bGroundBall);
    const std::vector<int> comebacker = Heard();
    // The message is built only when the check fails, so the first element is not read from an
    // empty list.
    EXPECT_TRUE(comebacker.empty()) << "a hard comebacker is too quick for a word: " << comebacker[0];
}

TEST_F(AnnouncerCalls, PinchRunnersAreEachPairedWithTheManTheyReplace)
{
    StartGame();
    // Must come before the lineup is touched: it preserves the men who are about to be replaced.
    Game_SaveLineupSnapshot(g_pGame);
    TeamBlock& batting = *g_pGame->pBatting;
    // Candidates are the men outside the lineup who are not pitchers; the test needs two of them.
    std::vector<PlayerRecord*> bench;
    for (PlayerRecord& player : batting.Players()) {
        const bool bInLineup =
            std::ranges::any_of(batting.aLineup, [&](const LineupSlot& s) { return s.pPlayer == &player; });
        if (!bInLineup && !Player_IsPitcher(&player))
            bench.push_back(&player);
    }
    ASSERT_GE(bench.size(), 2u);
    // Three and four places after the batter, so that he is not replaced himself. The remainder
    // wraps from the last slot of the lineup to the first.
    const int aiSlots[2] = {(batting.iBatter + 3) % LINEUP_SIZE, (batting.iBatter + 4) % LINEUP_SIZE};
    std::vector<std::pair<SoundRef, SoundRef>> expected;
    for (int i = 0; i < 2; ++i) {
        PlayerRecord* pOld = batting.aLineup[aiSlots[i]].pPlayer;
        PlayerRecord* pNew = bench[i];
        // Gives the four men different name slots, 10 and 11 for the old and 20 and 21 for the
        // new, so that a wrong pairing shows in the sounds.
        pOld->iFullNameSlot = static_cast<std::uint8_t>(10 + i);
        pNew->iFullNameSlot = static_cast<std::uint8_t>(20 + i);
        batting.aLineup[aiSlots[i]].pPlayer = pNew;
        // Index 0 is the runner on first base and 1 the one on second.
        g_pGame->apRunners[i] = pNew;
        expected.emplace_back(Announcer_NameOf(pNew, NAME_FULL), Announcer_NameOf(pOld, NAME_FULL));
    }
    g_pGame->nRunners = 2;

    // Either runner may be named first, since each pair is looked up among both expected ones;
    // repeating the call gives other orders and wordings a chance to appear.
    for (int iTry = 0; iTry < 16; ++iTry) {
        Announcer_ClearQueue();
        Announcer_LineupChange();
        // The whole announcement is one entry in the queue, its head; the other parts hang on it
        // as a chain.
        ASSERT_EQ(Announcer_GetQueue().size(), 1u);
        const SpeechQueueEntry& head = Announcer_GetQueue()[0];
        std::vector<SoundRef> sentence{{head.iBank, head.iSound}};
        // The bound ends the walk even if a chain leads back into itself.
        while (sentence.size() <= SPEECH_CHAIN_SIZE) {
            const auto next = Sound_GetChain(sentence.back().iBank, sentence.back().iSound);
            if (!next)
                break;
            sentence.push_back(*next);
        }
        // Two runners make three parts each: the new man, a joining phrase, the man he replaces.
        // The names are thus at 0 and 2 and at 3 and 5.
        ASSERT_EQ(sentence.size(), 6u);
        for (std::size_t i = 0; i < sentence.size(); i += 3) {
            EXPECT_NE(std::ranges::find(expected, std::pair(sentence[i], sentence[i + 2])), expected.end())
                << "runner " << sentence[i].iSound << " named with " << sentence[i + 2].iSound;
        }
        // The joining phrases of the two halves must differ, so that the sentence does not repeat
        // itself.
        EXPECT_NE(sentence[1], sentence[4]);
    }
}

TEST_F(AnnouncerCalls, DerbyLinesDoNotRepeatAndADomeOpensIndoors)
{
    StartGame();
    g_pGame->iMode = GAME_MODE_HOME_RUN_DERBY;
    g_stadium.iStadium = 4;
    Sound_LoadDerbyBank();
    for (int i = 0; i < 20; ++i) {
        Announcer_DerbyIntro();
        // An intro is two parts. Only the second is checked: it must be one of the two openings
        // allowed here, however often the intro is asked for.
        ASSERT_EQ(g_heard.size(), 2u);
        EXPECT_TRUE(g_heard[1].iSound == DERBY_OPENING_SHOW || g_heard[1].iSound == DERBY_OPENING_LONG_BALL);
        g_heard.clear();
    }
    Announcer_ClearQueue();
    // No sound has this number, so the first swing has nothing to repeat.
    int iLast = -1;
    for (int i = 0; i < 30; ++i) {
        Announcer_DerbySwingResult(LANDING_SWING_AND_MISS);
        ASSERT_EQ(g_heard.size(), 1u);
        EXPECT_NE(g_heard[0].iSound, iLast) << "swing " << i;
        iLast = g_heard[0].iSound;
        g_heard.clear();
        // Each swing is called with an empty queue, so a line is never missing merely because
        // another is waiting.
        Announcer_ClearQueue();
    }
    // A ball that was hit is no miss and no take: its flight has been called already.
    for (int iResult : {LANDING_FOUL, LANDING_FAIR, LANDING_HOME_RUN}) {
        Announcer_DerbySwingResult(iResult);
        EXPECT_TRUE(g_heard.empty()) << "result " << iResult << ": line " << g_heard[0].iSound;
        g_heard.clear();
    }
}

TEST_F(AnnouncerCalls, AStarHitterIsPraisedBeforeHisFirstTimeUpOnly)
{
    StartGame();
    const std::vector<StarRecord> stars = Announcer_ReadStarTable(STAR_HITTER_TABLE);
    ASSERT_EQ(stars.size(), 88u);
    PlayerRecord* pStar = nullptr;
    const StarRecord* pRecord = nullptr;
    for (TeamBlock& team : g_pGame->aTeams) {
        for (PlayerRecord& player : team.Players()) {
            // Once a star is found, the test of pStar comes first and skips the search, so pRecord
            // keeps the record of that man and is not overwritten by the next player's result.
            if (!pStar && (pRecord = Announcer_FindStar(stars, &player)) != nullptr)
                pStar = &player;
        }
    }
    ASSERT_NE(pStar, nullptr);
    int nCalls = 0;
    // Even a star may get no call on a given try, so 20 are made and one call is enough. Each call
    // made must be one of the two sounds in his record.
    for (int i = 0; i < 20; ++i) {
        const int iCall = Announcer_StarHitterCall(pStar);
        if (iCall == SIGNATURE_CALL_NONE)
            continue;
        ++nCalls;
        EXPECT_TRUE(iCall == pRecord->aiSounds[0] || iCall == pRecord->aiSounds[1]) << iCall;
        EXPECT_NE(Phrase_GetText(SOUND_BANK_ANNOUNCER_GENERIC, iCall), nullptr);
    }
    EXPECT_GT(nCalls, 0);
    // A single at-bat in the book ends the praise: the same 20 tries must now all yield nothing.
    Stats_AddBatting(g_pGame->pStats, {.fAtBats = 1}, pStar->id, HAND_BOTH);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Announcer_StarHitterCall(pStar), SIGNATURE_CALL_NONE);
}

TEST_F(AnnouncerCalls, TheDerbyCountsDownAParticipantsLastSwing)
{
    StartGame();
    Sound_LoadDerbyBank();
    g_pGame->iMode = GAME_MODE_HOME_RUN_DERBY;
    // Ten outs for each participant. The nine swings recorded below, none of them a home run, use
    // up nine, and 10 - 9 = 1 leaves the last swing to be announced.
    g_pGame->derby = {.nParticipants = 2, .nOuts = 10};
    g_pGame->derbyProgress = {};
    Announcer_DerbyIntro();
    g_heard.clear();
    for (int i = 0; i < 9; ++i)
        Derby_RecordSwing(g_pGame, DERBY_OTHER, 200);
    Announcer_DerbyStatusCall();
    ASSERT_EQ(g_heard.size(), 1u);
    EXPECT_TRUE(g_heard[0].iSound == DERBY_ONE_SWING_LEFT_A || g_heard[0].iSound == DERBY_ONE_SWING_LEFT_B);
    g_heard.clear();
    // Nothing has been swung since, so the same state must not be remarked on again.
    Announcer_DerbyStatusCall();
    EXPECT_TRUE(g_heard.empty()) << "one remark a swing";
}

TEST_F(AnnouncerCalls, ARunnerOffWithTheFullCountPitchIsNoThiefAndIsCalledOnce)
{
    StartGame();
    AnnouncerFlags& flags = Announcer_Flags();
    // Starts from a clean slate, so that the silence checked first can come only from the count.
    flags.bBallLaunched = flags.bHitByPitchCalled = flags.bWildPickoffCalled = 0;
    g_ball.iErrorKind = BALL_ERROR_NONE;
    g_time.fNow = 100.0f;
    flags.bRunnerAdvancePending = 1;
    flags.aiRunnerAdvanced[RUNNER_FROM_FIRST] = RUNNER_FROM_FIRST;
    // The runner left one second ago, 100 - 99, and is bound for second base.
    flags.fRunnerAdvanceTime = 99.0f;
    Runner_Get(RUNNER_FROM_FIRST).iTargetBase = 2;
    g_pGame->iBalls = 3;
    g_pGame->iStrikes = 2;
    Announcer_RunnerAdvanceOnPitch();
    // Silence must not use up the pending advance: the next call finds the same flags with only
    // the count changed, and has to speak.
    EXPECT_TRUE(Heard().empty());

    g_pGame->iBalls = g_pGame->iStrikes = 1;
    Announcer_RunnerAdvanceOnPitch();
    EXPECT_EQ(Heard().size(), 1u);
    // The ball is now in play and the runner has been called, so further frames must stay silent.
    flags.bBallLaunched = 1;
    for (int i = 0; i < 5; ++i)
        Announcer_RunnerAdvanceOnPitch();
    EXPECT_TRUE(Heard().empty());
}

TEST_F(AnnouncerCalls, EveryLineOfAWholeDerbyIsRecorded)
{
    // The match is only built here. The participants and the derby game must be in place before
    // Game_InitMatch starts play.
    ASSERT_TRUE(Game_BuildComputerMatch(Game_PickComputerGame(1, 0)));
    HomeRunDerbyBlock& derby = g_pGame->derby;
    derby.aParticipants[0] = {4, 0};
    derby.aParticipants[1] = {20, 0};
    Derby_PrepareParticipants(&derby);
    Derby_BuildGame();
    Sound_LoadDerbyBank();
    Input_Init();
    // Static, so that the reader below can use it without a capture; the loop changes it and the
    // reader passes it on as the keyboard's state.
    static std::uint32_t iKeys = 0;
    Input_SetDeviceReader([](int iDevice) { return iDevice == KEYBOARD_DEVICE ? iKeys : 0u; });
    Input_AttachDevicesToPads();
    ASSERT_TRUE(Game_InitMatch(false));
    g_pGame->settings.bSimulated = 0;
    g_heard.clear();
    // At most 40000 steps of 0.04 seconds, 1600 seconds of play. The list is not drained on the
    // way, so it holds the whole derby at the end.
    for (int iStep = 0; iStep < 40000 && !g_flow.bFinished; ++iStep) {
        // The button goes down 0.225 seconds before the ball reaches the plate: for a plate time
        // of 10.0, from 9.775 on. It is up at other times, so each pitch gets a press of its own.
        const bool bSwing =
            g_ball.iPhase == BALL_PITCH && g_ball.bPitchReleased && g_time.fNow >= g_ball.fPlateTime - 0.225f;
        iKeys = bSwing ? PAD_BUTTON_1 : 0u;
        Listen(0.04f, Game_Frame);
    }
    // Takes the scripted keyboard away again, so that later tests do not read its keys.
    Input_SetDeviceReader(nullptr);
    int nDerbyLines = 0, nLastSwingCalls = 0;
    for (const SoundRef& part : g_heard) {
        if (part.iBank == SOUND_BANK_ANNOUNCER_DERBY) {
            ++nDerbyLines;
            nLastSwingCalls += part.iSound == DERBY_ONE_SWING_LEFT_A || part.iSound == DERBY_ONE_SWING_LEFT_B;
            EXPECT_NE(Phrase_GetText(part.iBank, part.iSound), nullptr) << "derby line " << part.iSound;
        }
    }
    EXPECT_GT(nDerbyLines, 10);
    // Told between swings, once for each of the two participants.
    EXPECT_EQ(nLastSwingCalls, 2);
    EXPECT_TRUE(g_flow.bFinished);
    if (std::getenv("VN_TRANSCRIPT"))
        for (const SoundRef& part : g_heard)
            if (part.iBank == SOUND_BANK_ANNOUNCER_DERBY)
                std::printf("%d %s\n", part.iSound, Phrase_GetText(part.iBank, part.iSound));
}

TEST_F(AnnouncerCalls, FieldersWhoOnlyTradePlacesAreNotAnnounced)
{
    StartGame();
    Game_SaveLineupSnapshot(g_pGame);
    TeamBlock& fielding = *g_pGame->pFielding;
    int aiOutfield[2] = {-1, -1};
    for (int i = 0, n = 0; i < LINEUP_SIZE && n < 2; ++i) {
        const int iPosition = fielding.aLineup[i].iPosition;
        if (iPosition == POSITION_LEFT_FIELD || iPosition == POSITION_RIGHT_FIELD)
            aiOutfield[n++] = i;
    }
    // The array fills from the front, so a valid second slot means that both outfielders were
    // found.
    ASSERT_GE(aiOutfield[1], 0);
    // Only the positions change hands; both men keep their places in the lineup. It differs from
    // the snapshot, but nobody has come in or gone out.
    std::swap(fielding.aLineup[aiOutfield[0]].iPosition, fielding.aLineup[aiOutfield[1]].iPosition);
    Announcer_LineupChange();
    EXPECT_TRUE(Announcer_GetQueue().empty());
    // An empty queue alone could hide a sentence that was begun and then dropped.
    EXPECT_EQ(g_announcer.nLineupSentence, 0);
}

TEST_F(AnnouncerCalls, TheIntroHasTheVisitorsTakeOnTheHomeCity)
{
    StartGame();
    // Which recording stands behind the intro is settled as the stadium banks load, so every look
    // reloads them to take in names changed since. The result is -1 if the bank has no such sound.
    const auto introLine = [] {
        Sound_UnloadStadiumBanks();
        Sound_LoadStadiumBanks();
        const BankSound* pSound = Sound_Find(SOUND_BANK_ANNOUNCER_INTRO, GAME_INTRO_HOME_TEAM);
        return pSound ? pSound->iFileSound : -1;
    };
    const int iVisitors = g_pGame->aTeams[SIDE_VISITORS].iTeam;
    ASSERT_NE(iVisitors, g_pGame->aTeams[SIDE_HOME].iTeam);
    EXPECT_EQ(introLine(), Announcer_HomeTeamIntro(iVisitors));
    const std::string line = Phrase_GetText(SOUND_BANK_ANNOUNCER_INTRO, introLine());
    EXPECT_TRUE(line.ends_with(" take on")) << line << ": the home club's city follows";

    // A club of a custom league that no table knows is still introduced, and not as some other club.
    g_pGame->bCustomLeague = 1;
    // The names are changed in the season's record, under the visitors' team number, and the next
    // look must pick them up from there.
    TeamNames& names = g_season.aTeams[iVisitors].names;
    std::snprintf(names.achFullName, sizeof(names.achFullName), "Springfield Isotopes");
    EXPECT_EQ(introLine(), INTRO_VISITORS_TAKE_ON);
}

TEST_F(AnnouncerCalls, ACustomLeaguesClubIsNamedByHowItWasRecognised)
{
    StartGame();
    g_pGame->bCustomLeague = 1;
    const int iTeam = g_pGame->aTeams[SIDE_VISITORS].iTeam;
    TeamNames& names = g_season.aTeams[iTeam].names;
    struct Case {
        const char *pszFullName, *pszCity, *pszNickname;
        std::set<int> sounds;
    };
    // The full name decides first, then the nickname, then the city: "Devil Rays" as a nickname
    // alone gives 180 or 181 just as the full name does, and "New York" as a city alone gives 17.
    // A club recognised by none of them gets 33, and so does one with only "Tigers" to go by.
    const Case cases[] = {
        {"New York Yankees", "Gotham", "Knights", {188, 189}},
        {"Chicago White Sox", "Gotham", "Knights", {177, 178}},
        {"Tampa Bay Devil Rays", "Gotham", "Knights", {180, 181}},
        {"Gotham Knights", "Gotham", "Devil Rays", {180, 181}},
        {"Gotham Knights", "Gotham", "Cardinals", {175, 176}},
        {"Gotham Knights", "New York", "Knights", {17}},
        {"Gotham Knights", "Gotham", "Tigers", {33}},
        {"Gotham Knights", "Gotham", "Knights", {33}},
    };
    for (const Case& c : cases) {
        std::snprintf(names.achFullName, sizeof(names.achFullName), "%s", c.pszFullName);
        std::snprintf(names.achName, sizeof(names.achName), "%s", c.pszCity);
        std::snprintf(names.achNickname, sizeof(names.achNickname), "%s", c.pszNickname);
        std::set<int> heard;
        // Where there are two variants, 200 calls give both ample chance to turn up. The sets must
        // be equal, so a variant that is missing fails as surely as a wrong one.
        for (int i = 0; i < 200; ++i)
            heard.insert(Announcer_TeamNameVariant(iTeam, SIDE_VISITORS));
        EXPECT_EQ(heard, c.sounds) << c.pszFullName << " / " << c.pszCity << " / " << c.pszNickname;
    }
}

TEST_F(AnnouncerCalls, ThreeStraightReachedCountsOnlyThePitchersOwnBatters)
{
    // Each plate appearance is logged as the book keeps it: its opening, how it ended, its close.
    const auto Plate = [](int iSide, int iResult) {
        // The log entries are added without naming a side, so the right one must be at bat before
        // they are.
        Game_SetSideAtBat(g_pGame, iSide);
        EventLog_Add(EVENT_PLATE_APPEARANCE);
        EventLog_Add(iResult);
        EventLog_Add(EVENT_PLATE_APPEARANCE_END);
    };
    const int V = SIDE_VISITORS, H = SIDE_HOME;
    // Only the plates of the side that bats last count. In the fourth case the home side's fly out
    // drops out and leaves walk, walk, double: three in a row. In the third the visitors are left
    // with walk, out, home run, and their own out breaks the row.
    const struct {
        const char* pszName;
        std::vector<std::pair<int, int>> plates; ///< Side at bat, result; the last is the hit being called.
        bool bThreeStraight;
    } CASES[] = {
        {"walk, single, home run", {{V, EVENT_WALK}, {V, EVENT_SINGLE}, {V, EVENT_HOME_RUN}}, true},
        {"walk, out, home run", {{V, EVENT_WALK}, {V, EVENT_FLY_OUT}, {V, EVENT_HOME_RUN}}, false},
        {"the other side's hits do not count",
         {{V, EVENT_WALK}, {V, EVENT_FLY_OUT}, {H, EVENT_SINGLE}, {H, EVENT_DOUBLE}, {V, EVENT_HOME_RUN}},
         false},
        {"a half-inning between does not break it",
         {{V, EVENT_WALK}, {V, EVENT_WALK}, {H, EVENT_FLY_OUT}, {V, EVENT_DOUBLE}},
         true},
    };
    for (const auto& test : CASES) {
        StartGame();
        // Plates and calls left from the case before would count towards this one.
        EventLog_Reset();
        Announcer_ResetSignatureCalls();
        for (const auto& [iSide, iResult] : test.plates) {
            Plate(iSide, iResult);
        }
        const int iCall = Announcer_InningSignatureCall();
        // Either wording will do. Where three straight is not expected, some other remark on the
        // inning is still allowed.
        EXPECT_EQ(iCall == PHRASE_INNING_THREE_STRAIGHT_REACHED || iCall == PHRASE_INNING_THREE_STRAIGHT_TRAFFIC,
                  test.bThreeStraight)
            << test.pszName;
    }
}

TEST_F(AnnouncerCalls, AFieldersErrorIsWeighedByHisDayAndByWhatItCostsLate)
{
    const struct {
        const char* pszName;
        int iInning;
        int nErrors;            ///< His in this game, this one included.
        int iDeficit;           ///< Of the batting side.
        bool bRunnerNowOnThird; ///< Nobody was there as the plate appearance began.
        int iExpected;          ///< -1: none of these remarks.
    } CASES[] = {
        {"his first error", 3, 1, 0, false, -1},
        {"another one early", 3, 2, 0, false, PHRASE_ANOTHER_ERROR},
        {"another one late", 7, 2, 0, false, PHRASE_ANOTHER_ERROR_LATE},
        {"last inning, the error brings the tying run to third", 9, 1, 1, true, PHRASE_ERROR_PUTS_RUNNER_ON_THIRD},
        {"last inning, but the game is out of reach", 9, 1, 4, true, -1},
    };
    // No case expects the line about second base; it is listed so that it is checked to stay
    // silent.
    const std::vector<int> REMARKS = {PHRASE_ANOTHER_ERROR, PHRASE_ANOTHER_ERROR_LATE,
                                      PHRASE_ERROR_PUTS_RUNNER_ON_THIRD, PHRASE_ERROR_PUTS_RUNNER_ON_SECOND};
    for (const auto& test : CASES) {
        StartGame(9);
        GameRecord& game = *g_pGame;
        game.iInning = test.iInning;
        // The sides are 0 and 1, so 1 - iSideAtBat is the side in the field, which gets the lead.
        // One run behind, the man on third is the tying run; four behind, he is not.
        game.aiRuns[game.iSideAtBat] = 0;
        game.aiRuns[1 - game.iSideAtBat] = test.iDeficit;
        const PlayerRecord* pFielder = Actor_Get(SHORTSTOP).pPlayer;
        ASSERT_NE(pFielder, nullptr);
        // The errors must be in the book before the call, which weighs a total that already
        // includes the present one. Beware of the two constants: SHORTSTOP selects the actor,
        // POSITION_SHORTSTOP the place in the statistics.
        Stats_AddFielding(game.pStats, {.fErrors = static_cast<float>(test.nErrors)}, pFielder->id, POSITION_SHORTSTOP);
        if (test.bRunnerNowOnThird) {
            // Index 2 is third base. Any man will do, since only the occupied base matters.
            game.apRunners[2] = game.pBatting->aLineup[0].pPlayer;
        }
        Announcer_Flags().bCatchCallMade = true;
        Announcer_Flags().iCatchCallFielder = SHORTSTOP;
        Announcer_SafeHit(true, POSITION_SHORTSTOP);
        const std::vector<int> heard = Heard();
        for (int iRemark : REMARKS) {
            // The expected remark must come exactly once and the others not at all. An expected
            // value of -1 matches no phrase, so all four must then be absent.
            EXPECT_EQ(std::ranges::count(heard, iRemark), iRemark == test.iExpected ? 1 : 0)
                << test.pszName << ", phrase " << iRemark;
        }
    }
}
