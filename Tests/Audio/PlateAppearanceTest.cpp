// The announcer's talk around the plate appearance, in a real match with its phrases and names loaded: the scene,
// the remark before the pitch, the notes on the pitcher, and the pitcher's streaks in the pitch calls.
#include "Audio/Sound.h"
#include "Audio/announcer/Announcer.h"
#include "Audio/announcer/AnnouncerState.h"
#include "Audio/announcer/AnnouncerUpdate.h"
#include "Audio/announcer/Calls.h"
#include "Audio/announcer/Phrases.h"
#include "Audio/announcer/SpeechQueue.h"
#include "base/Timer.h"
#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "game/Batter.h"
#include "game/EventLog.h"
#include "game/GameSetup.h"
#include "game/PitchTypes.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "platform/sound/Speaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// Phrases queued since the last clear, in order. It is global because Hear is a free function with
// no state of its own; Situation empties it.
std::vector<SoundRef> heard;

void Hear(SoundRef phrase)
{
    heard.push_back(phrase);
}

// Only queuing is observed: a phrase counts as heard once it enters the queue, even if it is never
// spoken.
const SpeechObserver OBSERVER = {.queued = Hear, .spoken = nullptr};

// Phrases are compared by the sound they stand for, so Announcer_Phrase turns the number into its
// SoundRef first.
bool Heard(int iPhrase)
{
    return std::ranges::find(heard, Announcer_Phrase(iPhrase)) != heard.end();
}

bool HeardAnyOf(std::initializer_list<int> phrases)
{
    return std::ranges::any_of(phrases, Heard);
}

// Builds a real match for each test and records what the announcer queues. A test calls Situation
// first, then sets the flags or the count it needs, then calls one announcer function and looks
// through the heard phrases. Situation has to come first because it resets the count and forgets
// what was heard.
class PlateAppearance : public testing::Test {
protected:
    void SetUp() override
    {
        // The clock stands still at zero, so no time passes however many tries a test makes.
        TIMER_SetClock([] { return std::int64_t{0}; });
        Speaker_UseLoopback(22050);
        Sound_Init();
        ASSERT_TRUE(Sound_IsReady());
        ASSERT_TRUE(Game_BuildComputerMatch(Game_PickComputerGame(3, 0)));
        Sound_LoadGameBanks();
        Sound_LoadStadiumBanks();
        ASSERT_TRUE(Game_InitMatch(false));
        // The observer is set once the match is ready, so nothing queued during the set-up is
        // recorded.
        Announcer_SetSpeechObserver(&OBSERVER);
        ASSERT_TRUE(Announcer_MaySpeakGeneric());
        EventLog_Reset();
    }

    void TearDown() override
    {
        // The observer, the queue and the clock are global, so each is given back here; otherwise
        // the next test's set-up would still report to Hear.
        Announcer_SetSpeechObserver(nullptr);
        Announcer_ClearQueue();
        Sound_Shutdown();
        TIMER_SetClock(nullptr);
    }

    /// A fresh plate appearance: bases as given (first, second, third), score, inning and count.
    static void Situation(std::initializer_list<bool> bases, int nOwn, int nOther, int iInning, int nOuts = 0)
    {
        GameRecord& game = *g_pGame;
        const int iBatting = game.iSideAtBat;
        game.aiRuns[iBatting] = nOwn;
        // The sides are 0 and 1, so 1 - iBatting is the club in the field.
        game.aiRuns[1 - iBatting] = nOther;
        game.iInning = iInning;
        game.iOuts = nOuts;
        game.iBalls = game.iStrikes = 0;
        game.nRunners = 0;
        int iBase = 0;
        for (const bool bOn : bases) {
            // Players 20 to 22 of the batting club stand in as runners. The pointers and nRunners
            // have to agree: {false, true, true} gives null, player 21, player 22 and a count of
            // 2.
            game.apRunners[iBase] = bOn ? &game.pBatting->aPlayers[20 + iBase] : nullptr;
            game.nRunners += bOn;
            ++iBase;
        }
        // Opens the plate appearance only after the record is complete, then drops whatever that
        // queued. With no introduced batter remembered, the next Announcer_BatterUp introduces the
        // man at the plate, even if an earlier try already did.
        Announcer_StartPlateAppearance();
        Announcer_ClearQueue();
        g_announcer.pIntroducedBatter = nullptr;
        heard.clear();
    }

    static void Count(int nBalls, int nStrikes)
    {
        g_pGame->iBalls = nBalls;
        g_pGame->iStrikes = nStrikes;
    }

    static AnnouncerFlags& Flags() { return Announcer_Flags(); }
};

// The runners-and-outs phrases of the scene.
constexpr std::initializer_list<int> GENERAL_SCENE = {
    PHRASE_NOBODY_ON,  PHRASE_BASES_EMPTY, PHRASE_NO_ONE_ABOARD, PHRASE_ONE_ON,         PHRASE_RUNNER_ABOARD,
    PHRASE_TWO_ON,     PHRASE_TWO_ABOARD,  PHRASE_BASES_LOADED,  PHRASE_BASES_FULL,     PHRASE_BASES_JUICED,
    PHRASE_NOBODY_OUT, PHRASE_AND_NO_OUTS, PHRASE_ONE_OUT,       PHRASE_ONE_AWAY,       PHRASE_WITH_ONE_OUT,
    PHRASE_TWO_OUTS,   PHRASE_TWO_AWAY,    PHRASE_TWO_DOWN,      PHRASE_RUNNER_AT_FIRST};

TEST_F(PlateAppearance, TheLastChanceSceneNeverFallsBackOnRunnersAndOuts)
{
    struct Case {
        std::initializer_list<bool> bases;
        int nOwn, nOther, nOuts;
    };
    // The side at bat trails in each case, by 3, 1, 6 and 1 runs, with fewer than two out in the
    // ninth.
    const Case cases[] = {{{false, false, false}, 1, 4, 0},
                          {{true, false, false}, 2, 3, 1},
                          {{true, true, true}, 0, 6, 1},
                          {{false, true, true}, 3, 4, 0}};
    for (const Case& c : cases) {
        // What the announcer says varies from try to try, so one silent try would prove little.
        for (int iTry = 0; iTry < 60; ++iTry) {
            Situation(c.bases, c.nOwn, c.nOther, 9, c.nOuts);
            // Cleared for each try, so that none depends on what the one before left there.
            Flags().abRunnerCallInning[4 + g_pGame->iSideAtBat] = 0;
            Announcer_BatterUp();
            ASSERT_FALSE(HeardAnyOf(GENERAL_SCENE)) << c.nOwn << "-" << c.nOther;
        }
    }
    // Earlier in the game, with nothing at stake, the general scene is set now and then.
    bool bGeneral = false;
    // The counterpart to the silence above: it shows that the listed phrases can be heard at all,
    // and stops at the first one.
    for (int iTry = 0; iTry < 60 && !bGeneral; ++iTry) {
        Situation({true, false, false}, 2, 2, 3, 1);
        Announcer_BatterUp();
        bGeneral = HeardAnyOf(GENERAL_SCENE);
    }
    EXPECT_TRUE(bGeneral);
}

TEST_F(PlateAppearance, AStoppageInHisTurnDoesNotIntroduceTheBatterAgain)
{
    // Counts over everything heard since Situation, so the expected numbers below add up: 1, 2, 2,
    // 3. The bank is compared as well, because a sound number only has meaning within its bank.
    const auto introductions = [] {
        return std::ranges::count_if(heard, [](SoundRef phrase) {
            return phrase.iBank == SOUND_BANK_STADIUM_ANNOUNCER &&
                   (phrase.iSound == STADIUM_NOW_BATTING || phrase.iSound == STADIUM_NEXT_UP);
        });
    };
    Situation({false, false, false}, 0, 0, 2);
    Announcer_BatterUp();
    Announcer_BatterUp();
    EXPECT_EQ(introductions(), 1);
    // The next man is.
    g_pGame->pBatting->iBatter = (g_pGame->pBatting->iBatter + 1) % 9;
    Announcer_BatterUp();
    EXPECT_EQ(introductions(), 2);

    // Through the frame: a pickoff throw brings the state back, and the next man comes up with the throws to his
    // predecessor still counted, since his own plate appearance opens only with its first pitch.
    GameStateBlock& state = g_pGame->state;
    // Imitates the frame in which the at-bat state is entered. bEntered is true for a single
    // update and dropped again, as the state is entered once.
    const auto comeUp = [&] {
        state.iPreviousState = ATBAT_MENUS;
        state.iState = ATBAT_PRE_AT_BAT;
        state.bEntered = true;
        Announcer_Update();
        state.bEntered = false;
    };
    // The throw stays counted through both calls below. The same batter is not introduced again,
    // but the next one is, so a counted throw alone must not silence the introduction.
    ++Flags().aiPickoffThrows[0];
    comeUp();
    EXPECT_EQ(introductions(), 2);
    // The batting order wraps around: after index 8 comes index 0.
    g_pGame->pBatting->iBatter = (g_pGame->pBatting->iBatter + 1) % 9;
    comeUp();
    EXPECT_EQ(introductions(), 3);
}

TEST_F(PlateAppearance, TwoOutsInTheLastInningCallTheLastOutOncePerHalf)
{
    // Situation changes neither the side at bat nor the inning between tries, so all five fall in
    // the same half. Each try adds at most 1, and a sum of exactly 1 means that the call was made
    // and then remembered.
    int nLastOut = 0;
    for (int iTry = 0; iTry < 5; ++iTry) {
        Situation({false, false, false}, 1, 3, 9, 2);
        Announcer_BatterUp();
        nLastOut += HeardAnyOf({PHRASE_DOWN_TO_LAST_OUT, PHRASE_LAST_OUT_AT_PLATE});
    }
    EXPECT_EQ(nLastOut, 1);
}

/// Runs the remark before the pitch until one of the phrases is heard, or gives up.
template <typename Prepare>
bool RemarkComesUp(std::initializer_list<int> phrases, Prepare prepare, int nTries = 200)
{
    // The situation is prepared anew for each try, since a remark may leave flags behind and only
    // phrases of the current try should count. Callers that expect a phrase use the default 200
    // tries; those that expect silence pass 40 or 60, because they always run to the end.
    for (int iTry = 0; iTry < nTries; ++iTry) {
        prepare();
        Announcer_PrePitchRemark();
        if (HeardAnyOf(phrases))
            return true;
    }
    return false;
}

TEST_F(PlateAppearance, AnEvenCountKeepsTheOutStreakQuiet)
{
    const std::initializer_list<int> STREAK = {PHRASE_SIX_STRAIGHT_OUTS_FOR, PHRASE_EIGHT_OUTS_IN_A_ROW,
                                               PHRASE_TEN_STRAIGHT_OUTS,     PHRASE_TEN_OUTS_IN_A_ROW_NOW,
                                               PHRASE_TEN_STRAIGHT_RETIRED,  PHRASE_TWELVE_STRAIGHT_OUTS_FOR,
                                               PHRASE_FIFTEEN_OUTS_IN_A_ROW};
    g_pGame->pFielding->pPitcher->nPitchesThrown = 30;
    for (const int nOuts : {6, 8, 10, 12, 15}) {
        const auto prepare = [&](int nBalls, int nStrikes) {
            // The inner lambda copies the count, since prepare has returned by the time it runs.
            return [=] {
                Situation({false, false, false}, 0, 0, 4, 1);
                Count(nBalls, nStrikes);
                // The streak is kept under the side at bat, the one being retired. The mark of the
                // last streak called is cleared with it, so that an earlier try cannot silence
                // this one.
                Flags().aiConsecutiveOuts[g_pGame->iSideAtBat] = nOuts;
                Flags().iOutStreakCalled = 0;
            };
        };
        // The two checks differ only in the count: 1-1 must stay quiet in all 40 tries, while 2-1
        // must bring the line up at least once.
        EXPECT_FALSE(RemarkComesUp(STREAK, prepare(1, 1), 40)) << nOuts;
        EXPECT_TRUE(RemarkComesUp(STREAK, prepare(2, 1))) << nOuts;
    }
}

TEST_F(PlateAppearance, ATieLateWithRunnersOnIsABigSpot)
{
    const std::initializer_list<int> BIG_SPOT = {PHRASE_BIG_AT_BAT, PHRASE_BIG_SPOT_DANGEROUS_HITTER,
                                                 PHRASE_BIG_SPOT_POWER_THREAT, PHRASE_BIG_SPOT_NOT_THE_HITTER};
    // A reference to the player's own record, so the position and the production hold for all four
    // checks and only score and bases vary.
    PlayerRecord& batter = *g_pGame->pBatting->Batter();
    batter.iMainPosition = POSITION_FIRST_BASE;
    batter.fRunProduction = 12;
    const auto late = [](int nOwn, int nOther, std::initializer_list<bool> bases) {
        // The copy of an initializer_list shares its array and does not own it. The array lasts
        // until the end of the full expression that calls late, so the result must be used within
        // that expression, as it is below.
        return [=] {
            Situation(bases, nOwn, nOther, 9, 1);
            Count(1, 1);
        };
    };
    EXPECT_TRUE(RemarkComesUp(BIG_SPOT, late(3, 3, {true, false, false})));
    EXPECT_TRUE(RemarkComesUp(BIG_SPOT, late(2, 4, {true, true, false})));
    // Leading, or behind by more than the runners can make up, it is not.
    EXPECT_FALSE(RemarkComesUp(BIG_SPOT, late(4, 3, {true, false, false}), 60));
    // One on and four behind: even a home run brings in only two. At 2-4 with two on, it would
    // score three and take the lead.
    EXPECT_FALSE(RemarkComesUp(BIG_SPOT, late(1, 5, {true, false, false}), 60));
}

TEST_F(PlateAppearance, HisLastTripIsToldByHowItEnded)
{
    struct Trip {
        std::initializer_list<int> events; ///< After the plate appearance opened.
        int nRuns;                         ///< Scored in it.
        int iExpected;                     ///< 0: nothing is said.
    };
    const Trip trips[] = {
        {{EVENT_CALLED_STRIKE, EVENT_CALLED_STRIKE, EVENT_SWINGING_STRIKE}, 0, PHRASE_LAST_TIME_STRUCK_OUT},
        {{EVENT_BALL, EVENT_BALL, EVENT_BALL, EVENT_BALL, EVENT_WALK}, 0, PHRASE_LAST_TIME_WALKED},
        {{EVENT_BALL, EVENT_HOME_RUN}, 2, PHRASE_LAST_TIME_TWO_RUN_HOMER},
        {{EVENT_DOUBLE}, 0, PHRASE_LAST_TIME_DOUBLED},
        // A foul out after two strikes: the strikes before it say nothing of how it ended.
        {{EVENT_CALLED_STRIKE, EVENT_SWINGING_STRIKE, EVENT_FOUL_OUT}, 0, 0},
        {{EVENT_GROUND_BALL, EVENT_FORCE_OUT}, 0, 0},
    };
    // Holds two lines that no trip expects, about runners left on and a plain homer. Telling the
    // two-run homer as a plain one therefore counts as wrong.
    const std::initializer_list<int> ALL_TRIP_LINES = {PHRASE_LAST_TIME_STRUCK_OUT,    PHRASE_LAST_TIME_WALKED,
                                                       PHRASE_LAST_TIME_TWO_RUN_HOMER, PHRASE_LAST_TIME_DOUBLED,
                                                       PHRASE_LAST_TIME_LEFT_RUNNERS,  PHRASE_LAST_TIME_HOMERED};
    GameRecord& game = *g_pGame;
    for (const Trip& trip : trips) {
        bool bSaid = false, bWrong = false;
        // Stops as soon as the line is said; trips that expect silence go through all 40 tries.
        for (int iTry = 0; iTry < 40 && !bSaid; ++iTry) {
            EventLog_Reset();
            Situation({false, false, false}, 0, 0, 5, 0);
            // The score stands at 1 before the trip, so the two-run homer ends at 3, and only the
            // difference tells how many runs it brought.
            game.aiRuns[game.iSideAtBat] = 1;
            EventLog_Add(EVENT_PLATE_APPEARANCE);
            for (const int iType : trip.events) {
                // The strike is counted before its event is added, so the record already includes
                // it when EventLog_Add runs.
                if (iType == EVENT_CALLED_STRIKE || iType == EVENT_SWINGING_STRIKE)
                    ++game.iStrikes;
                EventLog_Add(iType);
            }
            game.aiRuns[game.iSideAtBat] += trip.nRuns;
            game.iBalls = game.iStrikes = 0;
            // The next batter in the same inning, then he comes up again.
            const int iBatter = game.pBatting->iBatter;
            // EventLog_Add is given only the type, so the man at the plate must be changed in the
            // record before the event that opens his turn.
            game.pBatting->iBatter = (iBatter + 1) % 9;
            EventLog_Add(EVENT_PLATE_APPEARANCE);
            game.pBatting->iBatter = iBatter;
            EventLog_Add(EVENT_PLATE_APPEARANCE);
            Stats_AddBatting(game.pStats, {.fAtBats = 1}, game.pBatting->Batter()->id, HAND_BOTH, YEAR_GAME);
            Count(1, 1);
            Flags().bPreviousAtBatsCalled = 0;
            // Forgets anything queued while the trip was built up, so that only the remark itself
            // is judged.
            heard.clear();
            Announcer_PrePitchRemark();
            // An expected 0 means silence and is never looked up as a phrase; the loop below then
            // counts each of the trip lines as wrong.
            bSaid = trip.iExpected && Heard(trip.iExpected);
            for (const int iPhrase : ALL_TRIP_LINES)
                bWrong |= iPhrase != trip.iExpected && Heard(iPhrase);
        }
        EXPECT_EQ(bSaid, trip.iExpected != 0) << trip.iExpected;
        EXPECT_FALSE(bWrong) << trip.iExpected;
    }
}

TEST_F(PlateAppearance, ThePitcherLineAfterAWalkFollowsHisControl)
{
    struct Case {
        float fWalks, fOuts;
        int iInning;
        bool bBasesLoaded;
        int iExpected;
    };
    // Three walks are told in three ways: after 27 outs in the ninth, after 15 in the sixth and
    // after 6 in the third. One walk after 6 outs in the third differs only by the bases, loaded
    // or not.
    const Case cases[] = {
        {7, 9, 4, false, PHRASE_STRUGGLING_WITH_CONTROL}, {8, 24, 8, false, PHRASE_UP_TO_EIGHT_WALKS},
        {1, 6, 3, true, PHRASE_AND_NOW_BASES_LOADED},     {3, 27, 9, false, PHRASE_THREE_WALKS_LONG_OUTING},
        {3, 15, 6, false, PHRASE_THREE_WALKS_ISSUED},     {3, 6, 3, false, PHRASE_WALKED_THREE_ALREADY},
        {1, 18, 7, false, PHRASE_GOOD_CONTROL_UNUSUAL},   {1, 6, 3, false, PHRASE_TAKES_HIS_BASE},
    };
    TeamBlock& fielding = *g_pGame->pFielding;
    int iPitcher = 0;
    for (const Case& c : cases) {
        // A pitcher of his own for each, so that the lines do not add up.
        PlayerRecord& pitcher = fielding.aPlayers[iPitcher++];
        fielding.pPitcher = &pitcher;
        Stats_AddPitching(g_pGame->pStats, {.fOuts = c.fOuts, .fWalks = c.fWalks}, pitcher.id, HAND_BOTH, YEAR_GAME);
        // First base is occupied in every case, as it is after a walk; the flag fills second and
        // third together.
        Situation({true, c.bBasesLoaded, c.bBasesLoaded}, 0, 0, c.iInning, 1);
        Announcer_PitcherLine();
        EXPECT_TRUE(Heard(c.iExpected)) << c.fWalks << " walks, " << c.fOuts << " outs";
        // Situation emptied the list, so a size of 1 means that the expected line was the only
        // thing queued.
        EXPECT_EQ(heard.size(), 1u);
        EXPECT_EQ(Flags().bPitcherLineCalled, 1);
    }
}

TEST_F(PlateAppearance, AGoodRunOfPitchesIsRemarkedOnceAtEachLevel)
{
    const int iFielding = 1 - g_pGame->iSideAtBat;
    g_batter.swing = {};
    bool bSaid = false;
    for (int iTry = 0; iTry < 30 && !bSaid; ++iTry) {
        Situation({false, false, false}, 0, 0, 3, 1);
        g_announcer.fPitchRating = 1.0f; // Neither good nor bad: the counters stay as set.
        // Set again for each try to one below 20, with the bad pitches kept low.
        Flags().iGoodPitches[iFielding] = 19;
        Flags().iBadPitches[iFielding] = 2;
        // With no swing, foul tip, batter's task or pending advance, the call has no other event
        // to talk about.
        Flags().bRunnerAdvancePending = 0;
        g_ball.bFoulTip = false;
        Actor_Get(BATTER).iCurrentTask = 0;
        Count(0, 1);
        Announcer_PitchCall(0, PITCH_CURVE, 80.0f);
        bSaid = HeardAnyOf({PHRASE_GREAT_STUFF, PHRASE_DEALING, PHRASE_IN_COMMAND});
        if (bSaid) {
            // The neutral pitch leaves the counter at 19, so the step to 20 belongs to the remark
            // and keeps the same level from being told again.
            EXPECT_EQ(Flags().iGoodPitches[iFielding], 20);
        }
    }
    EXPECT_TRUE(bSaid);
}

} // namespace

TEST_F(PlateAppearance, LateInTheSeasonTheRaceIsToldOncePerClub)
{
    struct Case {
        const char* pszWhat;
        int iDay;
        bool bWildCardRace;
        // Clubs ahead of the side at bat in each race, 0 being the lead. Cases without a wild card
        // race put -1 in the first.
        int nAheadForWildCard, nAheadInDivision;
        bool bBothClinched;
        int nMagic;
        std::initializer_list<int> expected; ///< Empty: nothing about the race.
    };
    // The last two cases differ only in the day, 150 against 80, so the date alone must silence
    // the magic number.
    const Case cases[] = {
        {"leads for the wild card", 150, true, 0, 3, false, 40, {PHRASE_LEAD_THE_WILD_CARD_RACE}},
        {"both clinched", 150, false, -1, 0, true, 0, {PHRASE_BOTH_CLUBS_CLINCHED}},
        {"magic number", 150, false, -1, 0, false, 5, {PHRASE_NUMBER_5, PHRASE_IS_THE_MAGIC_NUMBER_FOR}},
        {"too early", 80, false, -1, 0, false, 5, {}},
    };
    // The number phrase is left out, since a number by itself says nothing of the race. The line
    // about both clubs being in the thick of it is expected by no case, but it would break the
    // silence of the last one.
    const std::initializer_list<int> RACE = {PHRASE_LEAD_THE_WILD_CARD_RACE, PHRASE_BOTH_CLUBS_CLINCHED,
                                             PHRASE_IS_THE_MAGIC_NUMBER_FOR, PHRASE_BOTH_IN_THE_THICK_OF_IT};
    g_pGame->bSeasonGame = true;
    g_season.options.nGames = 162;
    const int s = g_pGame->iSideAtBat, o = 1 - s;
    for (const Case& c : cases) {
        bool bSaid = false;
        for (int iTry = 0; iTry < 40 && !bSaid; ++iTry) {
            Situation({false, false, false}, 0, 0, 1);
            Count(1, 1);
            g_season.cur_day = c.iDay;
            AnnouncerFlags& flags = Flags();
            flags.bDesignatedHitterRemark = 1;
            flags.bDivisionRace = 1;
            flags.bWildCardRace = c.bWildCardRace;
            flags.abPennantRaceCalled[0] = flags.abPennantRaceCalled[1] = 0;
            flags.aiTeamsAheadWildCard[s] = c.nAheadForWildCard;
            flags.aiTeamsAheadDivision[s] = c.nAheadInDivision;
            // Four clubs are ahead of the other side in every case, so only the side at bat can be
            // leading.
            flags.aiTeamsAheadDivision[o] = 4;
            flags.abClinchedDivision[s] = flags.abClinchedDivision[o] = c.bBothClinched;
            flags.aiMagicDivision[s] = c.nMagic;
            // With 30 games left, 100 is out of reach, and so is the division number of 40 in the
            // first case; the 5 is near enough to tell.
            flags.aiMagicWildCard[s] = 100;
            flags.aiGamesLeft[s] = 30;
            Announcer_PrePitchRemark();
            bSaid = HeardAnyOf(RACE);
            if (bSaid) {
                for (const int iPhrase : c.expected)
                    EXPECT_TRUE(Heard(iPhrase)) << c.pszWhat;
                EXPECT_EQ(flags.abPennantRaceCalled[s], 1);
                // The clinching line speaks for both clubs and uses up the remark of each. Any
                // other line leaves the club in the field its own turn.
                EXPECT_EQ(flags.abPennantRaceCalled[o], c.bBothClinched ? 1 : 0) << c.pszWhat;
            }
        }
        EXPECT_EQ(bSaid, c.expected.size() > 0) << c.pszWhat;
    }
    // TearDown does not reset these two, so they are put back here. The loop uses only EXPECT
    // checks, which do not leave the test early, so these lines are reached even after a failure.
    g_pGame->bSeasonGame = false;
    g_season.cur_day = 0;
}

TEST_F(PlateAppearance, APlateAppearanceThatOpenedWithThreeBallsIsNoticed)
{
    struct Case {
        const char* pszWhat;
        int nStrikes; ///< After the pitch, with three balls.
        bool bSwung;
        bool bThreeBallsFirst;
        int iExpected;
    };
    const Case cases[] = {
        {"swung through on three and oh", 1, true, true, PHRASE_GREEN_LIGHT_MISSES},
        {"called strike for a full count", 2, false, true, PHRASE_BACK_FROM_THREE_BALLS},
        {"a strike came first", 2, false, false, 0},
    };
    for (const Case& c : cases) {
        bool bSaid = false, bWrong = false;
        // All 40 tries run even after the line was heard.
        for (int iTry = 0; iTry < 40; ++iTry) {
            EventLog_Reset();
            Situation({false, false, false}, 0, 0, 4, 1);
            EventLog_Add(EVENT_PLATE_APPEARANCE);
            // Each row is one order of pitches, of which the first 3 + nStrikes are logged. Row 0
            // with one strike gives three balls and a strike, so it passes through 3-0. Row 1
            // opens with a strike and goes 0-1, 1-1, 2-1, 3-1, 3-2, never reaching 3-0.
            const int aiTypes[2][5] = {{EVENT_BALL, EVENT_BALL, EVENT_BALL, EVENT_CALLED_STRIKE, EVENT_CALLED_STRIKE},
                                       {EVENT_CALLED_STRIKE, EVENT_BALL, EVENT_BALL, EVENT_BALL, EVENT_CALLED_STRIKE}};
            for (int i = 0; i < 3 + c.nStrikes; ++i)
                EventLog_Add(aiTypes[c.bThreeBallsFirst ? 0 : 1][i]);
            Count(3, c.nStrikes);
            Flags().bFullCountCalled = 0;
            Flags().bRunnerAdvancePending = 0;
            g_ball.bFoulTip = false;
            Actor_Get(BATTER).iCurrentTask = 0;
            g_batter.swing = {};
            // The log holds called strikes in either row; whether he swung at this pitch is told
            // only here, on a swing that was cleared first.
            g_batter.swing.bSwung = c.bSwung;
            Announcer_PitchCall(0, PITCH_CURVE, 80.0f);
            bSaid |= c.iExpected && Heard(c.iExpected);
            // Counts only in the case that expects silence, where either of the two lines is
            // wrong.
            bWrong |= HeardAnyOf({PHRASE_GREEN_LIGHT_MISSES, PHRASE_BACK_FROM_THREE_BALLS}) && !c.iExpected;
        }
        EXPECT_EQ(bSaid, c.iExpected != 0) << c.pszWhat;
        EXPECT_FALSE(bWrong) << c.pszWhat;
    }
}
